// editor/editor_session.cpp -- the level set as last saved, kept as its file
// image, against which the editor knows what is unsaved.
#include "editor/editor_session.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/host/host.h"
#include "gameplay/level_set.h"

namespace {

std::vector<uint8_t>& savedImage() {
    static std::vector<uint8_t> image;
    return image;
}

}  // namespace

void beginEditorSession() { savedImage() = serializeLevels(levelSet); }

bool editorHasUnsavedChanges() { return serializeLevels(levelSet) != savedImage(); }

bool saveEditedLevels() {
    errno = 0;
    if (saveLevels()) {
        savedImage() = serializeLevels(levelSet);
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

bool editorMayLeave() {
    if (!editorHasUnsavedChanges()) return true;
    switch (hostAskSaveChanges(levelsSavePath())) {
    case HostSaveAnswer::Save: return saveEditedLevels();
    case HostSaveAnswer::Discard: discardEditorChanges(); return true;
    case HostSaveAnswer::Cancel: break;
    }
    return false;
}
