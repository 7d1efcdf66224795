// base/replay_links.cpp -- the index of recorded games by name and score: one
// line a named game, "file<TAB>score<TAB>name", appended as names are entered.
#include "base/replay_links.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/files.h"

// Ties recorded games to high-score rows through an append-only text index. noteRecordedGame holds
// one game in memory until linkRecordedGame writes its line, so the note has to come first.
// Lookups read the index afresh through eachLink, and the last matching line wins.
ChosenReplay chosenReplay;

namespace {

constexpr char kIndexName[] = "/index.tsv";

std::string lastRecorded;
int32_t lastRecordedScore = 0;

// The part after the last slash, or the whole path when it has none.
std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Each line of the index as file, score and name, newest last; a line that
// does not read so is passed over.
template <typename Visit>
void eachLink(Visit visit) {
    std::ifstream in(replaysFolder() + kIndexName);
    for (std::string line; std::getline(in, line);) {
        const size_t a = line.find('\t');
        const size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        const std::string file = line.substr(0, a);
        // The name is later joined to the replays folder, so a slash could lead out of it.
        if (file.empty() || file.find('/') != std::string::npos) continue;
        char* end = nullptr;
        const long score = std::strtol(line.c_str() + a + 1, &end, 10);
        // The number must end exactly at the second tab: "12x" is passed over.
        if (end != line.c_str() + b) continue;
        visit(file, static_cast<int32_t>(score), line.substr(b + 1));
    }
}

}  // namespace

std::string replaysFolder() { return userDataFolder() + "/replays"; }

void noteRecordedGame(const std::string& path, int32_t score) {
    lastRecorded = path;
    lastRecordedScore = score;
}

void linkRecordedGame(const char* name, int32_t score) {
    // A score other than the noted one belongs to another game and writes nothing.
    if (lastRecorded.empty() || score != lastRecordedScore || name == nullptr) return;
    std::string clean(name);
    for (char& c : clean)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    std::FILE* index = std::fopen((replaysFolder() + kIndexName).c_str(), "a");
    if (index == nullptr) return;
    std::fprintf(index, "%s\t%d\t%s\n", baseName(lastRecorded).c_str(), static_cast<int>(score), clean.c_str());
    std::fclose(index);
    // Forgetting the game keeps a second entry with an equal score from claiming the same file.
    lastRecorded.clear();
}

std::string recordedGameOf(const char* name, int32_t score) {
    std::string found;
    forEachRecordedGame([&](const std::string& path, int32_t s, const std::string& n) {
        // Overwriting at each match leaves the newest file that still exists.
        if (s == score && n == name) found = path;
    });
    return found;
}

std::string nameOfRecordedGame(const std::string& path) {
    std::string found;
    const std::string file = baseName(path);
    // Compares file names alone and, unlike forEachRecordedGame, does not ask whether the file is
    // still there.
    eachLink([&](const std::string& f, int32_t, const std::string& n) {
        if (f == file) found = n;
    });
    return found;
}

void forEachRecordedGame(const std::function<void(const std::string&, int32_t, const std::string&)>& visit) {
    eachLink([&](const std::string& file, int32_t score, const std::string& name) {
        const std::string path = replaysFolder() + "/" + file;
        if (isRegularFile(path)) visit(path, score, name);
    });
}
