// core/level_commands.cpp -- --check-levels, --export-levels and
// --import-levels: the level checker and the packs on the command line.
#include "core/level_commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/files.h"
#include "gameplay/level_checker.h"
#include "gameplay/level_packs.h"
#include "gameplay/level_set.h"

namespace {

// Runs the level tools over pack and level files and returns an exit status for each. Checking and
// exporting both put levels through checkLevelRecord, but exporting also collects the proofs and
// writes only after the whole set has passed. Importing leaves the checking to importPackFile,
// then selects the stored pack. Input or output that cannot be used ends in kCommandRefused,
// mostly through refuse, which prints the reason.
int refuse(const std::string& file, const std::string& why) {
    std::fprintf(stderr, "ferrowick: %s: %s\n", file.c_str(), why.c_str());
    return kCommandRefused;
}

std::string loginName() {
    const char* name = std::getenv("USER");
    return name != nullptr ? name : "";
}

}  // namespace

int checkLevelsCommand(const std::string& file) {
    LevelPack levels;
    bool isPack = false;
    std::string why;
    if (!readLevelFile(file, levels, isPack, why)) return refuse(file, why);
    int status = kCommandDone;
    for (size_t i = 0; i < levels.levels.size(); ++i) {
        const LevelCheck check = checkLevelRecord(levels.levels[i]);
        std::printf("%s\n", levelCheckLine(static_cast<int>(i) + 1, check).c_str());
        // Sent out at once, so that results show as they come even when the output is a pipe,
        // which would otherwise be buffered.
        std::fflush(stdout);
        if (!check.completable) status = kCommandFailed;
    }
    return status;
}

int exportLevelsCommand(const std::string& file, const std::string& title, const std::string& author) {
    LevelPack pack;
    std::string why;
    const std::string chosen = chosenLevelSet();
    // A chosen set that cannot be read is not an error here: the export falls back to the levels
    // loadLevels provides, and the partly filled pack is replaced below.
    if (chosen.empty() || !readPackFile(packsFolder() + "/" + chosen, pack, why)) {
        if (!loadLevels()) return kCommandRefused;  // the loader has said which file and why
        pack = LevelPack{};
        pack.levels.assign(levelSet.levels, levelSet.levels + levelSet.count);
        pack.title = std::filesystem::path(file).stem().string();
        pack.author = loginName();
    }
    if (pack.levels.empty()) return refuse(file, "not written: there is no level to export");
    if (!title.empty()) pack.title = title;
    if (!author.empty()) pack.author = author;
    // The minimum matters: resizing straight to the limit would pad a shorter text with null
    // characters.
    pack.title.resize(std::min(pack.title.size(), kMaxPackText));
    pack.author.resize(std::min(pack.author.size(), kMaxPackText));
    // The proofs are made anew below, one for each level in the same order, so those read with the
    // pack must go first.
    pack.proofs.clear();
    int status = kCommandDone;
    for (size_t i = 0; i < pack.levels.size(); ++i) {
        const LevelCheck check = checkLevelRecord(pack.levels[i]);
        if (!check.completable) {
            std::printf("%s\n", levelCheckLine(static_cast<int>(i) + 1, check).c_str());
            // The loop goes on after a failure, so one run names all the levels that cannot be won
            // before the export is given up.
            status = kCommandFailed;
        }
        pack.proofs.push_back(check.proof);
    }
    if (status != kCommandDone) {
        std::fprintf(stderr, "ferrowick: %s not written: a pack holds only levels that can be won\n", file.c_str());
        return status;
    }
    const std::vector<uint8_t> image = serializePack(pack);
    if (image.empty()) return refuse(file, "the levels do not fit in a pack");
    if (!writeWholeFile(file, image.data(), static_cast<int>(image.size()))) return refuse(file, std::strerror(errno));
    std::printf("exported %zu levels to %s\n", pack.levels.size(), file.c_str());
    return kCommandDone;
}

int importLevelsCommand(const std::string& file) {
    std::string name, why;
    // The import fills in name, which the steps below use to find the stored pack and choose it;
    // the path given by the user is no longer needed.
    if (!importPackFile(file, name, why)) return refuse(file, why);
    LevelPack pack;
    readPackFile(packsFolder() + "/" + name, pack, why);
    chooseLevelSet(name);
    std::printf("imported %zu levels of \"%s\" by %s as %s\n", pack.levels.size(), pack.title.c_str(),
                pack.author.empty() ? "an unnamed author" : pack.author.c_str(), name.c_str());
    return kCommandDone;
}
