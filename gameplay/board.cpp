// gameplay/board.cpp -- the turn rules, the junction look-ahead and the board's
// pictures: the static canvas, the animated items and the hint arrow.
#include "gameplay/board.h"

#include "base/settings.h"

#include "gameplay/board_geometry.h"
#include "gameplay/level_set.h"
#include "gameplay/play_state.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
#include "graphics/page_words.h"
#include "graphics/sprite_bank.h"
#include "graphics/text.h"

// Indexed by tileMask's four bits. Masks with fewer than two bits set have no picture and give -1;
// the other eleven take frames 0 to 10 in order, so mask 5 is frame 1.
const int kPlayTileFrames[16] = {-1, -1, -1, 0, -1, 1, 2, 3, -1, 4, 5, 6, 7, 8, 9, 10};
// The row is the side entered from and the column the side left by, both direction values, so the
// order must match them. The diagonal is -1 because a train does not leave by the side it came in.
const int kHintFrames[4][4] = {
    // leaves left, right, up, down
    {-1, 1, 0, 2},    // entered from the left
    {7, -1, 8, 6},    // from the right
    {5, 3, -1, 4},    // from above
    {9, 11, 10, -1},  // from below
};

namespace {

// The extra lives of a level survive the lottery once in this many starts.
constexpr int kLifeDivisorEasy = 5;
constexpr int kLifeDivisorNormal = 9;
constexpr int kLifeDivisorHard = 15;

constexpr int kCanvasCentreX = 512, kCanvasCentreY = 384;
constexpr int kPanelX = 950;
constexpr int kPanelTopY = 55;
constexpr int kLevelTextY = 110, kScoreTextY = 180, kBonusTextY = 260, kLivesTextY = 340;
constexpr int kLevelNumberY = 140;
constexpr int kItemFramesPerSecond = 48;
constexpr int kItemFrameCount = 50;
constexpr int kItemCellStagger = 7;

// Clockwise order for the mouse click.
constexpr int kClockwise[4] = {DirLeft, DirUp, DirRight, DirDown};

// First direction of the preference list, other than the side, leading from
// cell to track; -1 when none does.
int firstPreferredExit(const PlayState& game, int cell, int side) {
    for (int d : game.preferences)
        if (d != side && trackAhead(game.board.cells, cell, d)) return d;
    return -1;
}

}  // namespace

// The range tests stand before stepOnBoard and the step table, so neither is reached with a bad
// cell or direction. Callers may pass -1 and get -1 back.
int neighbourCell(int cell, int d) {
    if (cell < 0 || cell >= kBoardCells || d < 0 || d > 3 || !stepOnBoard(cell, d)) return -1;
    return cell + kDirectionStep[d];
}

bool trackAhead(const int32_t* cells, int cell, int d) {
    const int n = neighbourCell(cell, d);
    return n >= 0 && cells[n] != CellEmpty;
}

void loadBoard(int levelIndex) {
    const LevelRecord& level = levelSet.levels[levelIndex];
    for (int i = 0; i < kBoardCells; ++i) playState.board.cells[i] = level.grid[i];
    const int difficulty = playState.difficulty;
    const int divisor = difficulty == 0 ? kLifeDivisorEasy : difficulty == 1 ? kLifeDivisorNormal : kLifeDivisorHard;
    // One draw decides for the whole board: all its lives stay or all become plain track. On hard,
    // only a 0 out of 0 to 14 keeps them. The draw is made even when the level has no life, so
    // playState.rng advances alike for every level.
    if (pcg32Below(playState.rng, divisor) != 0)
        for (int32_t& cell : playState.board.cells)
            if (cell == CellLife) cell = CellTrack;
}

// Moves d to the front and its opposite to the back, the other two keeping their order. From left,
// up, right, down, pressing right gives right, left, up, down and then right, up, down, left.
void pressDirection(int d) {
    int32_t* p = playState.preferences;
    int at = 0;
    while (at < 4 && p[at] != d) ++at;
    if (at == 4) return;
    for (int k = at; k > 0; --k) p[k] = p[k - 1];
    p[0] = d;
    const int back = kOppositeDirection[d];
    at = 0;
    while (at < 4 && p[at] != back) ++at;
    if (at == 4) return;
    for (int k = at; k < 3; ++k) p[k] = p[k + 1];
    p[3] = back;
}

// Unlike a press, this only brings u to the front and does not send its opposite last: up, left,
// right, down with u right becomes right, up, left, down. While an arrow is held the player's
// order stands.
void preferArrival(int u) {
    int32_t* p = playState.preferences;
    if (p[0] == u || playState.heldArrows != 0) return;
    int at = 0;
    while (at < 4 && p[at] != u) ++at;
    if (at == 4) return;
    for (int k = at; k > 0; --k) p[k] = p[k - 1];
    p[0] = u;
}

void cyclePreference() {
    const Train& train = playState.train;
    if (train.nextCell < 0) return;
    int start = 0;
    while (start < 4 && kClockwise[start] != playState.preferences[0]) ++start;
    // Starts one past the current first preference and comes round to it last. With up first it
    // tries right, down, left, then up, skipping the entry side and sides without track.
    for (int k = 1; k <= 4; ++k) {
        const int d = kClockwise[(start + k) % 4];
        if (d != train.nextEntrySide && trackAhead(playState.board.cells, train.nextCell, d)) {
            pressDirection(d);
            return;
        }
    }
}

// The answer is the way out of the neighbour reached by going e, not out of cell itself. Turning
// back is never offered, so a dead end gives kNoExit just as the board's edge does.
int chooseExit(int cell, int e) {
    const int n = neighbourCell(cell, e);
    if (n < 0) return kNoExit;
    const int back = kOppositeDirection[e];
    for (int d : playState.preferences)
        if (d != back && trackAhead(playState.board.cells, n, d)) return d;
    return kNoExit;
}

void findNextJunction(int cell, int u) {
    Train& train = playState.train;
    // A target not yet reached is kept, so calls made on the way there do not look ahead again or
    // disturb the preferences.
    if (cell != train.nextCell && train.nextCell != -1) return;
    // The limit ends the walk on a closed loop, where each cell has one way on and no junction
    // would ever stop it.
    for (int steps = 0; steps < kLookAheadLimit; ++steps) {
        const int n = neighbourCell(cell, u);
        if (n < 0) break;
        cell = n;
        train.nextCell = cell;
        train.nextEntrySide = kOppositeDirection[u];
        int exits = 0, only = -1;
        for (int d : {DirUp, DirDown, DirLeft, DirRight}) {
            if (d != train.nextEntrySide && trackAhead(playState.board.cells, cell, d)) {
                ++exits;
                only = d;
            }
        }
        // One exit is plain track and is followed. None is a dead end and two or more a junction;
        // both stop here with u still the direction of arrival, so going straight on becomes the
        // first preference.
        if (exits != 1) break;
        u = only;
    }
    preferArrival(u);
}

// Uses the same preference order and the same ban on turning back as chooseExit, so the arrow
// agrees with the turn. Entered from the left with down preferred, it is frame 2; with no target
// or no exit it falls back to 0.
int hintFrame(const PlayState& game) {
    const Train& train = game.train;
    if (train.nextCell < 0) return 0;
    const int d = firstPreferredExit(game, train.nextCell, train.nextEntrySide);
    if (d < 0) return 0;
    const int frame = kHintFrames[train.nextEntrySide][d];
    return frame < 0 ? 0 : frame;
}

int trackTileFrame(const uint8_t* grid, int cell) {
    if (cell < 0 || cell >= kBoardCells || grid[cell] < CellTrack || grid[cell] > CellLife) return -1;
    return kPlayTileFrames[tileMask(grid, cell)];
}

void drawBoardPicture(int levelIndex, SDL_Surface* target) {
    const SpriteHold board(SpriteBackPlay);  // decoded for the canvas only
    drawFrame(spriteBank[SpriteBackPlay], kCanvasCentreX, kCanvasCentreY, 0, target);
    const LevelRecord& level = levelSet.levels[levelIndex];
    for (int i = 0; i < kBoardCells; ++i) {
        const int frame = trackTileFrame(level.grid, i);
        if (frame >= 0) drawFrame(spriteBank[SpriteTrackTiles], playCellCentreX(i), playCellCentreY(i), frame, target);
    }
    // The record's count is capped at the array's size, so a larger number cannot read past the
    // decorations.
    const int decorations = level.decorationCount < kMaxDecorations ? level.decorationCount : kMaxDecorations;
    for (int d = 0; d < decorations; ++d) {
        const Decoration& deco = level.decorations[d];
        drawFrame(spriteBank[SpriteDecorations], decorationPlayPixel(deco.x), decorationPlayPixel(deco.y), deco.kind,
                  target);
    }
    drawFrame(spriteBank[SpritePanelTop], kPanelX, kPanelTopY, 0, target);
    drawFrame(spriteBank[SpriteTextLevel], kPanelX, kLevelTextY, 0, target);
    drawFrame(spriteBank[SpriteTextScore], kPanelX, kScoreTextY, 0, target);
    drawFrame(spriteBank[SpriteTextBonus], kPanelX, kBonusTextY, 0, target);
    drawFrame(spriteBank[SpriteTextLives], kPanelX, kLivesTextY, 0, target);
    drawNumber(kPanelX, kLevelNumberY, levelIndex + 1, target);
}

void composePlayCanvas(int levelIndex) {
    const Sprite& canvas = spriteBank[SpritePlayCanvas];
    if (canvas.surfaces.empty() || canvas.surfaces[0] == nullptr) return;
    drawBoardPicture(levelIndex, canvas.surfaces[0]);
}

int itemFrame(int cell, int playTime) {
    // The stagger sets neighbouring cells 7 frames apart so they do not move in step. Cell 3 at
    // 1000 ms is 48 + 21 = 69, which wraps to frame 19.
    return (playTime * kItemFramesPerSecond / 1000 + kItemCellStagger * cell) % kItemFrameCount;
}

void drawItems(const PlayState& game, DrawList& list) {
    const int32_t* cells = game.board.cells;
    for (int i = 0; i < kBoardCells; ++i) {
        const int v = cells[i];
        if (v < CellWagon || v > CellLife) continue;
        // The cell's value itself picks the sprite, so the item cells and their sprites must keep
        // the same order.
        pushFrame(list, v + kItemSpriteOffset, itemFrame(i, game.playTime), playCellCentreX(i), playCellCentreY(i));
    }
}

void drawHint(const PlayState& game, DrawList& list) {
    const int cell = game.train.nextCell;
    if (cell < 0 || !game.hintOn) return;
    pushFrame(list, SpriteHintArrows, hintFrame(game), playCellCentreX(cell), playCellCentreY(cell));
}
