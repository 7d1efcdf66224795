// tools/levels/level_measure.cpp -- a table of what each level asks of the
// player, for shaping the order and difficulty of the shipped levels.
//
//   level_measure LEVEL_FILE...
//
// One row a file: won with no input, the choices the best run needs, the
// wrong turns off that run that end in a crash (of those tried), the par
// time, and the share of 100 careless runs (a random way at every
// junction) that lose a life.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "gameplay/level_measure.h"
#include "tools/levels/level_text.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: level_measure LEVEL_FILE...\n";
        return 2;
    }
    std::printf("%-28s %-8s %7s %11s %7s %8s\n", "level", "no input", "choices", "wrong:crash", "par s", "careless");
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        LevelText text;
        std::string message;
        const std::string name = std::string(argv[i]).substr(std::string(argv[i]).find_last_of('/') + 1);
        if (!in || !parseLevelText(buffer.str(), text, message)) {
            std::cerr << name << ": " << (in ? message : "cannot be read") << "\n";
            status = 1;
            continue;
        }
        const LevelMeasure m = measureLevel(text.level);
        if (!m.check.completable) {
            std::printf("%-28s %s\n", name.c_str(), m.check.faults.empty() ? "not won" : m.check.faults[0].c_str());
            status = 1;
            continue;
        }
        std::printf("%-28s %-8s %7d %5d of %-3d %7.1f %7d%%\n", name.c_str(),
                    m.check.completesWithoutInput ? "won" : "-", m.check.choices, m.crashingWrongTurns, m.wrongTurns,
                    parSeconds(m.check.parSteps), m.carelessRuns ? 100 * m.carelessCrashes / m.carelessRuns : 0);
        std::fflush(stdout);
    }
    return status;
}
