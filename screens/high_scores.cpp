// screens/high_scores.cpp -- the high-score screen: the table of the eight
// best scores in view mode, and after a game the insertion of its score with
// the name entry.
#include <cstdio>
#include <cstring>

#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "graphics/text.h"
#include "screens/high_score_table.h"
#include "screens/screens.h"

namespace {

constexpr int kViewMode = 0;
constexpr int kTitleY = 134;
constexpr int kFooterY = 618;
constexpr int kFirstRowY = 204;
constexpr int kRowStepY = 51;
constexpr int kRankX = 182;
constexpr int kNameX = 252;
constexpr int kScoreRightX = 852;
constexpr const char* kEmptyNameFiller = ". . . . . . . . . . . . . .";
constexpr int kNumberTextSize = 16;

// The name's glyphs lie above the text's y: this band is what the entry
// wipes each frame before drawing the name again. It reaches as far right as
// the widest name the entry takes, so a Backspace leaves no glyph behind.
constexpr int kNameBandTop = 58;
constexpr int kNameBandBottom = 25;
constexpr int kNameBandRight = kNameX + kMaxNameWidth;
// The arrows framing the name stand at the band's middle height, level with
// the glyphs, not on the text's baseline below them.
constexpr int kNameArrowDropFromTop = (kNameBandTop + kNameBandBottom) / 2;
constexpr int kLeftArrowX = 222;
constexpr int kRightArrowGap = 40;  // from the name's end to the right arrow

struct HighScoreRun {
    int mode;
    int row;     // the inserted row; kNoHighScoreRow in view mode
    int length;  // of the name being typed
};

int rowY(int row) { return kFirstRowY + kRowStepY * row; }

void composeRows(const HighScoreRun& run) {
    SDL_Surface* canvas = menuCanvas();
    for (int i = 0; i < kHighScoreCount; ++i) {
        HighScoreEntry& entry = persistentState.highScores[i];
        // A damaged preferences file must not make a name run past its row.
        entry.name[kMaxNameLength] = '\0';
        const int y = rowY(i);
        char text[kNumberTextSize];
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(i + 1));
        drawText(kRankX, y, text, canvas);
        if (i != run.row) drawText(kNameX, y, entry.name[0] ? entry.name : kEmptyNameFiller, canvas);
        std::snprintf(text, sizeof text, "%i", entry.score);
        drawText(kScoreRightX - textWidth(text), y, text, canvas);
    }
}

void setUpPage(MenuState&, const HighScoreRun& run) {
    setHotspots(hotspotTable);
    // One rectangle over the whole picture: any click is Return.
    hotspotTable[0] = Hotspot{0, 0, kScreenWidth, kScreenHeight, 0, 1};
    endHotspots(1);
    drawOnCanvas(SpriteBackHighScores, kScreenCentreX, kScreenCentreY);
    drawOnCanvas(SpriteTextHighScoreTitle, kScreenCentreX, kTitleY);
    drawOnCanvas(SpriteTextPressKey, kScreenCentreX, kFooterY);
    composeRows(run);
}

ScreenState onKey(MenuState&, const SDL_keysym& key, void* context) {
    HighScoreRun& run = *static_cast<HighScoreRun*>(context);
    if (run.mode == kViewMode) return ScreenState::MainMenu;
    char (&name)[kHighScoreNameSize] = persistentState.highScores[run.row].name;
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_ESCAPE:
    case SDLK_KP_ENTER:
        return ScreenState::MainMenu;  // the name stays as typed
    case SDLK_BACKSPACE:
        if (run.length > 0) name[--run.length] = '\0';
        return ScreenState::Stay;
    default:
        appendNameCharacter(name, run.length, key.unicode);
        return ScreenState::Stay;
    }
}

void drawFrame(MenuState& menu, void* context) {
    const HighScoreRun& run = *static_cast<HighScoreRun*>(context);
    if (run.mode == kViewMode) return;
    const int y = rowY(run.row);
    const char* name = persistentState.highScores[run.row].name;
    if (SDL_Surface* canvas = menuCanvas())
        restoreRect(spriteBank[SpriteMenuCanvas], kNameX, y - kNameBandBottom, kNameBandRight, y - kNameBandTop,
                    canvas);
    drawText(kNameX, y, name);  // erased by the band above two frames later
    const int arrowY = y - kNameArrowDropFromTop;
    const int f = selectorFrame();
    DrawList& list = drawLists[menu.parity & 1];
    pushFrame(list, SpriteSelectorLeft, boundedFrame(SpriteSelectorLeft, f), kLeftArrowX, arrowY);
    pushFrame(list, SpriteSelectorRight, boundedFrame(SpriteSelectorRight, f),
              kNameX + kRightArrowGap + textWidth(name), arrowY);
}

}  // namespace

int insertHighScore(HighScoreEntry (&table)[kHighScoreCount], int32_t score) {
    int row = kNoHighScoreRow;
    for (int n = kHighScoreCount - 1; n >= 0; --n)
        if (table[n].score < score) row = n;
    if (row == kNoHighScoreRow) return row;
    for (int n = kHighScoreCount - 1; n > row; --n) table[n] = table[n - 1];
    table[row].score = score;
    std::memset(table[row].name, 0, sizeof table[row].name);
    return row;
}

bool appendNameCharacter(char (&name)[kHighScoreNameSize], int& length, int unicode) {
    if (length < 0 || length >= kMaxNameLength) return false;
    const char ch = typedCharacter(unicode);
    if (!isTypeable(ch)) return false;
    name[length] = ch;
    name[length + 1] = '\0';
    if (textWidth(name) > kMaxNameWidth) {
        name[length] = '\0';
        return false;
    }
    ++length;
    return true;
}

ScreenState runHighScoreScreen(MenuState& menu, int mode) {
    HighScoreRun run{mode, kNoHighScoreRow, 0};
    if (mode != kViewMode) {
        run.row = insertHighScore(persistentState.highScores, persistentState.score);
        if (run.row == kNoHighScoreRow) return ScreenState::MainMenu;
    }
    setUpPage(menu, run);
    presentPage(menu);
    // No pointer on this page.
    const ScreenState next = runScreenLoop({&menu, onKey, drawFrame, &run, false});
    // The new row and its name are on disk as soon as the entry ends, not
    // only when the program ends well.
    if (mode != kViewMode) savePreferences();
    return next;
}
