// gameplay/play_frame.cpp -- drawing one frame of play through a page's draw
// list, from the running game, which drawing only reads.
#include "gameplay/items.h"
#include "gameplay/play_feedback.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"

namespace {
// The hint, the prompt, the lesson, the three effect indicators, and a card
// with its signs, digits and puffs (the tally card: 6 signs, at most 21
// digits and a colon).
constexpr int kFewPictures = 6 + 28;
}  // namespace

// Every picture of a frame is recorded, to be erased two frames later, from
// the longest train on a board full of items.
static_assert(kDrawListCapacity >= 3 * kCarCapacity + kBoardCells + kFewPictures);

void drawPlayFrame(const PlayState& game, DrawList& list) {
    eraseList(list, SpritePlayCanvas);
    int joltX = 0, joltY = 0;
    trainJolt(game, joltX, joltY);
    drawTrain(game, list, joltX, joltY);
    // The hint points the way on: while the train stands after a crash or
    // a completed level there is none, and the arrow would stand in the
    // puff or over the card.
    if (game.hintOn && game.train.nextCell != -1 && game.train.stopUntil == -1) drawHint(game, list);
    drawItems(game, list);
    // The prompt, and the first levels' lesson under it, wait on the side
    // panel: the whole board stays in view.
    if (game.paused) {
        drawPausePrompt(list);
        drawLessonSign(game.level, list);
    }
    updatePanel(list, game.lives, game.score);
    drawEffectIndicators(game, list);
    drawFeedback(game, list);
}
