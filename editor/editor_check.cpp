// editor/editor_check.cpp -- the last check's answer and what it was asked
// about, so the tray shows it only for that level as it was.
#include "editor/editor_check.h"

#include <cstring>

#include "editor/editor_tools.h"
#include "gameplay/level_set.h"

namespace {

struct KeptCheck {
    bool held = false;
    int index = 0;
    LevelRecord level;
    LevelCheck answer;
};

KeptCheck& kept() {
    static KeptCheck check;
    return check;
}

// Whether two levels play alike: the same cells and the same start (the
// decorations play no part).
bool samePlay(const LevelRecord& a, const LevelRecord& b) {
    return std::memcmp(a.grid, b.grid, sizeof a.grid) == 0 && a.startColumn == b.startColumn &&
           a.startRow == b.startRow && a.startDirection == b.startDirection;
}

}  // namespace

void checkShownLevel() {
    KeptCheck& check = kept();
    check.index = editedLevelIndex();
    check.level = editedLevel();
    check.answer = checkLevelRecord(check.level);
    check.held = true;
}

const LevelCheck* shownLevelCheck() {
    const KeptCheck& check = kept();
    if (!check.held || check.index != editedLevelIndex() || !samePlay(check.level, editedLevel())) return nullptr;
    return &check.answer;
}

void forgetLevelCheck() { kept().held = false; }

int firstUnwinnableChangedLevel(const LevelSet& saved, LevelCheck& answer) {
    for (int i = 0; i < levelSet.count && i < kMaxLevels; ++i) {
        const LevelRecord& level = levelSet.levels[i];
        if (i < saved.count && samePlay(level, saved.levels[i])) continue;
        // The Check key's answer for this very level serves again.
        const KeptCheck& check = kept();
        answer =
            check.held && check.index == i && samePlay(check.level, level) ? check.answer : checkLevelRecord(level);
        if (!answer.completable) return i;
    }
    return -1;
}
