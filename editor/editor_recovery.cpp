// editor/editor_recovery.cpp -- writing the unsaved level set to the recovery
// file when the program ends without asking, and offering it back.
#include "editor/editor_recovery.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "base/files.h"
#include "host/host.h"
#include "editor/editor_session.h"
#include "gameplay/level_set.h"

namespace {

constexpr char kRecoveryName[] = "/levels.recovery.dat";

// Reads and checks the recovery file into set; false, with why, for a file
// that cannot be read or that the levels loader refuses.
bool readRecovery(const std::string& path, LevelSet& set, std::string& why) {
    std::unique_ptr<unsigned char[]> image;
    const int length = readWholeFile(path, image);
    if (length < 0) {
        why = "cannot be read";
        return false;
    }
    return parseLevels(image.get(), static_cast<size_t>(length), set, &why);
}

}  // namespace

std::string editorRecoveryPath() { return userDataFolder() + kRecoveryName; }

bool keepEditorRecovery() {
    if (!editorSessionOpen() || !editorHasUnsavedChanges()) return true;
    if (!makeFolders(userDataFolder())) return false;
    const std::vector<uint8_t> image = serializeLevels(levelSet);
    return writeWholeFile(editorRecoveryPath(), image.data(), static_cast<int>(image.size()));
}

void offerEditorRecovery() {
    const std::string path = editorRecoveryPath();
    if (!isRegularFile(path) || !fileExists(path)) return;
    // The set is large; the scratch copy keeps the editor's set whole until
    // the file has been read and checked in full.
    auto recovered = std::make_unique<LevelSet>();
    std::string why;
    if (!readRecovery(path, *recovered, why))
        std::fprintf(stderr, "ferrowick: %s refused: %s\n", path.c_str(), why.c_str());
    else if (hostOfferRecovery(path))
        restoreEditorLevels(*recovered);
    std::remove(path.c_str());
}
