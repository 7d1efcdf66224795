// gameplay/play_frame.cpp -- starting (or restarting) a level, and drawing
// one frame of play through the page's draw list.
#include "base/persistent_state.h"
#include "base/settings.h"
#include "gameplay/items.h"
#include "gameplay/level_set.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"

namespace {
constexpr int kPromptX = 408, kPromptY = 384;
}

void startLevel(int i) {
    persistentState.level = i;
    loadBoard(i);
    const LevelRecord& level = levelSet.levels[i];
    // A start direction outside the four would index past the step table.
    const int direction =
        level.startDirection >= DirLeft && level.startDirection <= DirDown ? level.startDirection : DirRight;
    placeTrain(level.startRow * kBoardColumns + level.startColumn, direction);
    pressDirection(direction);
    heldArrows = 0;
    const int difficulty = persistentState.difficulty;
    const double full = difficulty == 0 ? kSpeedEasy : difficulty == 2 ? kSpeedHard : kSpeedNormal;
    // The speed assist slows the difficulty's speed, and with it every
    // effect reckoned from it; a game that played any level so is assisted.
    const int percent = clampSpeedPercent(gameSettings.speedPercent);
    persistentState.baseSpeed = full * percent / kFullSpeedPercent;
    if (percent < kFullSpeedPercent) currentGameAssisted = true;
    persistentState.speed = persistentState.baseSpeed;
    composePlayCanvas(i);
}

void drawPlayFrame() {
    DrawList& list = drawLists[playState.parity];
    eraseList(list, SpritePlayCanvas);
    drawTrain(list);
    if (playState.hintOn && playState.train.nextCell != -1) drawHint(list);
    drawItems(list, playState.playTime);
    if (playState.paused) pushFirstFrame(list, SpriteTextPressKey, kPromptX, kPromptY);
    updatePanel(list, persistentState.lives, persistentState.score);
    drawEffectIndicators(list, playState.playTime);
}
