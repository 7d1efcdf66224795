// editor/editor_session.cpp -- the level set as last saved, kept as its file
// image, against which the editor knows what is unsaved.
#include "editor/editor_session.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "host/host.h"
#include "editor/editor_check.h"
#include "editor/editor_recovery.h"
#include "gameplay/level_packs.h"
#include "gameplay/level_set.h"

namespace {

// Never destroyed: the exit tasks armed at the start keep the unsaved edits
// when the process ends through exit() (the display lost), and they run
// after the destructors of every static made since they were armed, which
// this one, first made when the editor first opens, would be among. Read
// after its destructor, the image compared equal to the edited set whenever
// the allocator handed its freed block to the set's new image.
std::vector<uint8_t>& savedImage() {
    static auto* image = new std::vector<uint8_t>;
    return *image;
}

bool sessionOpen = false;

}  // namespace

void beginEditorSession() {
    savedImage() = serializeLevels(levelSet);
    sessionOpen = true;
}

void endEditorSession() { sessionOpen = false; }

bool editorSessionOpen() { return sessionOpen; }

void restoreEditorLevels(const LevelSet& levels) {
    levelSet.count = levels.count;
    for (int i = 0; i < levels.count && i < kMaxLevels; ++i) copyLevel(levelSet.levels[i], levels.levels[i]);
}

bool editorHasUnsavedChanges() { return serializeLevels(levelSet) != savedImage(); }

namespace {

// A level that cannot be won is saved only when the designer says so.
bool mayWriteLevels() {
    const std::vector<uint8_t>& image = savedImage();
    const auto saved = std::make_unique<LevelSet>();
    if (!image.empty()) parseLevels(image.data(), image.size(), *saved);
    LevelCheck answer;
    const int unwinnable = firstUnwinnableChangedLevel(*saved, answer);
    if (unwinnable < 0) return true;
    return hostAskSaveUnwinnable(unwinnable + 1, answer.faults.empty() ? std::string() : answer.faults.front());
}

}  // namespace

bool saveEditedLevels() {
    if (!mayWriteLevels()) return false;
    errno = 0;
    if (saveLevels()) {
        savedImage() = serializeLevels(levelSet);
        // What the designer saved is what the game plays from now on, with
        // the scores won in it.
        playOwnLevelSet();
        return true;
    }
    const int reason = errno;
    if (!levelsSaveRefusal().empty())
        hostReportSaveFailure(levelsSavePath(), levelsSaveRefusal());
    else
        hostReportSaveFailure(levelsSavePath(), reason != 0 ? std::strerror(reason) : "");
    return false;
}

void discardEditorChanges() {
    const std::vector<uint8_t>& image = savedImage();
    // The image was made from a set that fits the model, so it always parses.
    if (!image.empty()) parseLevels(image.data(), image.size(), levelSet);
}

// The system's end (or a failure's) is never asked about, nor refused: the
// edits wait in the recovery file for the next visit.
bool endingForTheSystem() {
    if (hostEndRequest() < HostEndCause::System) return false;
    keepEditorRecovery();
    return true;
}

bool editorMayLeave() {
    if (!editorHasUnsavedChanges() || endingForTheSystem()) return true;
    const HostSaveAnswer answer = hostAskSaveChanges(levelsSavePath());
    // A signal while the box was open closed it: its answer does not count.
    if (endingForTheSystem()) return true;
    switch (answer) {
    case HostSaveAnswer::Save: return saveEditedLevels();
    case HostSaveAnswer::Discard: discardEditorChanges(); return true;
    case HostSaveAnswer::Cancel: break;
    }
    return false;
}
