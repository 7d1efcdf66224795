// gameplay/play_frame.cpp -- drawing one frame of play through a page's draw
// list, from the running game, which drawing only reads.
#include "gameplay/items.h"
#include "gameplay/play_state.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_ids.h"

namespace {
constexpr int kPromptX = 408, kPromptY = 384;
// The hint, the prompt and the three effect indicators.
constexpr int kFewPictures = 5;
}  // namespace

// Every picture of a frame is recorded, to be erased two frames later, from
// the longest train on a board full of items.
static_assert(kDrawListCapacity >= 3 * kCarCapacity + kBoardCells + kFewPictures);

void drawPlayFrame(const PlayState& game, DrawList& list) {
    eraseList(list, SpritePlayCanvas);
    drawTrain(game, list);
    if (game.hintOn && game.train.nextCell != -1) drawHint(game, list);
    drawItems(game, list);
    if (game.paused) pushFirstFrame(list, SpriteTextPressKey, kPromptX, kPromptY);
    updatePanel(list, game.lives, game.score);
    drawEffectIndicators(game, list);
}
