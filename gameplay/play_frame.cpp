// gameplay/play_frame.cpp -- starting (or restarting) a level, and drawing
// one frame of play through the page's draw list.
#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "gameplay/items.h"
#include "gameplay/level_set.h"
#include "gameplay/play_feedback.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"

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
    persistentState.baseSpeed = difficulty == 0 ? kSpeedEasy : difficulty == 2 ? kSpeedHard : kSpeedNormal;
    persistentState.speed = persistentState.baseSpeed;
    composePlayCanvas(i);
    beginLevelFeedback();
}

void drawPlayFrame() {
    DrawList& list = drawLists[playState.parity];
    eraseList(list, SpritePlayCanvas);
    int joltX = 0, joltY = 0;
    trainJolt(frameClock.now, joltX, joltY);
    drawTrain(list, joltX, joltY);
    if (playState.hintOn && playState.train.nextCell != -1) drawHint(list);
    drawItems(list, playState.playTime);
    // The prompt waits on the side panel: the whole board stays in view.
    if (playState.paused) drawPausePrompt(list);
    updatePanel(list, persistentState.lives, persistentState.score);
    drawEffectIndicators(list, playState.playTime);
    drawFeedback(list, frameClock.now);
}
