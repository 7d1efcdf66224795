// tools/levels/level_compiler.cpp -- turns the level text files into
// levels.dat, checking every level, and turns a levels.dat back into text.
//
//   level_compiler compile   LEVEL_FOLDER OUTPUT_FILE
//   level_compiler decompile LEVELS_DAT   OUTPUT_FOLDER
//
// compile reads every *.txt file of the folder in the order of their names
// (so name them 001-..., 002-...), checks each level and writes the file only
// when all pass; a fault names the file and stops the build. decompile writes
// one file a level, 001.txt, 002.txt ..., so that levels made in the editor
// can be kept with the sources; the files read back to the same bytes.
//
// The text form of one level, a line at a time:
//
//   # a comment; blank lines are ignored
//   title Over the river           (free text, for the reader only)
//   dead-ends                      (optional: the level means its dead ends)
//   start COLUMN ROW DIRECTION     (optional: see the start marker below)
//   grid                           (then exactly 15 rows of 17 characters)
//   deco KIND X Y                  (up to 32, drawn in this order)
//
// Grid characters, a picture of the board row by row from the top:
//   .  no track              #  plain track
//   W  a wagon               S  the stretch item
//   C  the compact item      F  the speed item
//   L  an extra life
//   >  <  ^  v  the start cell (plain track) and the train's direction
// Track joins every track neighbour, so parallel lines need a gap between
// them. Give the start either as a marker or, when the start cell holds an
// item, as a start line; columns count 0..16 from the left, rows 0..14 from
// the top, directions are left, right, up or down.
//
// KIND is a name (oak pine bush house church station windmill tower barn
// bridge tunnel flowers pond fence signal birch) or the frame of the
// decoration sprite; X and Y, the centre of the picture, are in level
// units, 40 to a cell (the centre of column c, row r is 40c + 20, 40r + 20);
// the play screen shows them 1.2 times larger. A decoration must lie on the
// board, and the body of its picture off the rails.
//
// The check is the game's level checker: the start cell, the cell behind it
// and the one ahead are straight track along the start direction and the
// cell after that is track; there is at least one wagon; every item can be
// reached from the start without reversing; no track cell is alone or,
// unless dead-ends is given, a dead end; and a search over the arrows held
// at the junctions finds a run that wins the level.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "gameplay/level_checker.h"
#include "tools/levels/level_text.h"

namespace fs = std::filesystem;

namespace {

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

bool writeFile(const fs::path& path, const void* data, size_t length) {
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(length));
        if (!out) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

int compile(const fs::path& folder, const fs::path& output) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (error) {
        std::cerr << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    std::sort(files.begin(), files.end());
    if (files.empty() || files.size() > static_cast<size_t>(kMaxLevels)) {
        std::cerr << folder.string() << ": between 1 and 256 level files are needed\n";
        return 1;
    }
    static LevelSet set;
    bool ok = true;
    for (const fs::path& file : files) {
        std::string text, message;
        LevelText level;
        if (!readFile(file, text)) {
            std::cerr << file.filename().string() << ": cannot be read\n";
            ok = false;
            continue;
        }
        if (!parseLevelText(text, level, message)) {
            std::cerr << file.filename().string() << ": " << message << "\n";
            ok = false;
            continue;
        }
        std::vector<std::string> faults = checkLevel(level);
        // A level that keeps the rules must also be won by some steering:
        // the game's own checker searches for a winning run.
        if (faults.empty()) {
            const LevelCheck check = checkLevelRecord(level.level);
            if (!check.completable) faults = check.faults;
        }
        for (const std::string& fault : faults) {
            std::cerr << file.filename().string() << ": " << fault << "\n";
            ok = false;
        }
        set.levels[set.count++] = level.level;
    }
    if (!ok) return 1;
    const std::vector<uint8_t> image = serializeLevels(set);
    if (!writeFile(output, image.data(), image.size())) {
        std::cerr << output.string() << ": cannot be written\n";
        return 1;
    }
    return 0;
}

int decompile(const fs::path& input, const fs::path& folder) {
    std::string image;
    static LevelSet set;
    if (!readFile(input, image) || !parseLevels(reinterpret_cast<const uint8_t*>(image.data()), image.size(), set)) {
        std::cerr << input.string() << ": not a levels file\n";
        return 1;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    for (int i = 0; i < set.count; ++i) {
        LevelText level;
        level.level = set.levels[i];
        char name[16];
        std::snprintf(name, sizeof name, "%03d.txt", i + 1);
        const std::string text = formatLevelText(level);
        if (!writeFile(folder / name, text.data(), text.size())) {
            std::cerr << (folder / name).string() << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "compile") return compile(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "decompile") return decompile(argv[2], argv[3]);
    std::cerr << "usage: level_compiler compile LEVEL_FOLDER OUTPUT_FILE\n"
                 "       level_compiler decompile LEVELS_DAT OUTPUT_FOLDER\n";
    return 2;
}
