// editor/editor_history.cpp -- the editor's ring of undoable steps and how
// each kind of step is taken back and made again on the level set.
#include "editor/editor_history.h"

#include "editor/level_editor.h"
#include "gameplay/level_set.h"

namespace {

enum class StepKind { Change, Insert, Remove };

// A step holds the level records it needs to go both ways: a change its
// level before and after, an insert the new level, a remove the old one.
struct EditStep {
    StepKind kind;
    int index;
    LevelRecord before;
    LevelRecord after;
    int currentBefore;
    int currentAfter;
};

struct History {
    EditStep steps[kEditorHistorySteps];
    int oldest = 0;   // ring position of the oldest step
    int stored = 0;   // steps kept, applied or undone
    int applied = 0;  // of those, the ones in effect; the rest can be redone
};

History history;

EditStep& stepAt(int n) { return history.steps[(history.oldest + n) % kEditorHistorySteps]; }

// Opens a place at index and fills it; the levels from there move up.
void putLevelAt(int index, const LevelRecord& level) {
    if (index < 0 || index > levelSet.count || levelSet.count >= kMaxLevels) return;
    for (int k = levelSet.count; k > index; --k) copyLevel(levelSet.levels[k], levelSet.levels[k - 1]);
    copyLevel(levelSet.levels[index], level);
    ++levelSet.count;
}

EditStep& newStep() {
    // A new edit drops what could still be redone.
    history.stored = history.applied;
    if (history.stored == kEditorHistorySteps) {
        history.oldest = (history.oldest + 1) % kEditorHistorySteps;
        --history.stored;
    }
    EditStep& step = stepAt(history.stored);
    ++history.stored;
    history.applied = history.stored;
    return step;
}

EditStep& pushStep(StepKind kind, int index, int currentBefore, int currentAfter) {
    EditStep& step = newStep();
    step.kind = kind;
    step.index = index;
    step.currentBefore = currentBefore;
    step.currentAfter = currentAfter;
    return step;
}

bool inSlots(int index) { return index >= 0 && index < kMaxLevels; }

}  // namespace

void clearEditorHistory() { history.oldest = history.stored = history.applied = 0; }

bool sameLevel(const LevelRecord& a, const LevelRecord& b) {
    for (int i = 0; i < kBoardCells; ++i)
        if (a.grid[i] != b.grid[i]) return false;
    if (a.startColumn != b.startColumn || a.startRow != b.startRow || a.startDirection != b.startDirection ||
        a.decorationCount != b.decorationCount)
        return false;
    for (int d = 0; d < a.decorationCount && d < kMaxDecorations; ++d) {
        const Decoration &x = a.decorations[d], &y = b.decorations[d];
        if (x.kind != y.kind || x.x != y.x || x.y != y.y) return false;
    }
    return true;
}

void recordLevelChange(int index, const LevelRecord& before, const LevelRecord& after, int currentBefore,
                       int currentAfter) {
    if (!inSlots(index) || sameLevel(before, after)) return;
    EditStep& step = pushStep(StepKind::Change, index, currentBefore, currentAfter);
    copyLevel(step.before, before);
    copyLevel(step.after, after);
}

void recordLevelInserted(int index, const LevelRecord& inserted, int currentBefore, int currentAfter) {
    if (!inSlots(index)) return;
    copyLevel(pushStep(StepKind::Insert, index, currentBefore, currentAfter).after, inserted);
}

void recordLevelRemoved(int index, const LevelRecord& removed, int currentBefore, int currentAfter) {
    if (!inSlots(index)) return;
    copyLevel(pushStep(StepKind::Remove, index, currentBefore, currentAfter).before, removed);
}

bool undoEdit() {
    if (history.applied == 0) return false;
    const EditStep& step = stepAt(--history.applied);
    switch (step.kind) {
    case StepKind::Change: copyLevel(levelSet.levels[step.index], step.before); break;
    case StepKind::Insert: deleteLevel(step.index); break;
    case StepKind::Remove: putLevelAt(step.index, step.before); break;
    }
    levelEditor.currentLevel = step.currentBefore;
    return true;
}

bool redoEdit() {
    if (history.applied == history.stored) return false;
    const EditStep& step = stepAt(history.applied++);
    switch (step.kind) {
    case StepKind::Change: copyLevel(levelSet.levels[step.index], step.after); break;
    case StepKind::Insert: putLevelAt(step.index, step.after); break;
    case StepKind::Remove: deleteLevel(step.index); break;
    }
    levelEditor.currentLevel = step.currentAfter;
    return true;
}

int undoableSteps() { return history.applied; }
int redoableSteps() { return history.stored - history.applied; }
