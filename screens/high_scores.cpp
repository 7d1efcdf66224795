// screens/high_scores.cpp -- the high-score screen: the table of the eight
// best scores in view mode, and after a game the insertion of its score with
// the name entry.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/frame_clock.h"
#include "base/persistent_state.h"
#include "base/replay_links.h"
#include "base/screen_surface.h"
#include "base/settings.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
#include "graphics/page_words.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "graphics/text.h"
#include "screens/high_score_table.h"
#include "screens/name_letters.h"
#include "screens/screens.h"

namespace {

constexpr int kViewMode = 0;
constexpr int kFirstNonAscii = 0x80;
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
// The left arrow's tip stands just before the name, clear of the rank's
// digits; the right one as far after the name's end.
constexpr int kLeftArrowX = kNameX - 2;
constexpr int kRightArrowGap = 6;  // from the name's end to the right arrow
// An empty row's dots stop this far before its score, however wide it is.
constexpr int kFillerGapBeforeScore = 24;
// The mark of a game played with the speed assist, beside its name, and
// the line under the table that says what it means.
constexpr const char* kAssistedMark = "*";
constexpr int kAssistedMarkGap = 12;
constexpr int kLegendY = 690;
constexpr int kLegendTextDrop = 42;
// The dots of the characters still free stand this far after the name,
// and stop where the wiped band does.
constexpr int kLimitDotsGap = 8;

// The pad's letter at the cursor blinks, shown three quarters of the time,
// so it reads as not yet part of the name.
constexpr int kPadLetterBlinkMs = 150;
constexpr int kPadLetterBlinkPhases = 4;

// The row a game just entered, shown lit when the table follows its name
// entry: its slot of the board lit (the board's frame kHighScoreLitRowFrame,
// centred on the slot), the selector arrows beside it.
constexpr int kLitSlotX = 518;
constexpr int kLitSlotAboveText = 41;  // the slot's middle above the row's text y
constexpr int kLitBandLeft = kRankX - 24, kLitBandRight = kScoreRightX + 26;
constexpr int kLitArrowGap = 26;  // from the slot's ends to the arrows' tips

struct HighScoreRun {
    int mode;
    int row;     // the inserted row; kNoHighScoreRow in view mode
    int length;  // of the name being typed
    PadNameEntry pad;
    int limit = 0;              // the characters the name may hold
    int lit = kNoHighScoreRow;  // view mode: the row just entered
    // In view mode: the recorded game of each row (empty for none) and the
    // row chosen to be watched, kNoHighScoreRow until Up or Down chooses one.
    std::string recorded[kHighScoreCount] = {};
    int chosen = kNoHighScoreRow;
};

// The next row, up (-1) or down (+1), that has a recorded game; the same row
// when there is none that way.
int nextRecordedRow(const HighScoreRun& run, int step) {
    int row = run.chosen;
    if (row == kNoHighScoreRow) row = step > 0 ? -1 : kHighScoreCount;
    for (int r = row + step; r >= 0 && r < kHighScoreCount; r += step)
        if (!run.recorded[r].empty()) return r;
    return run.chosen;
}

// Up and Down choose a recorded row, Return watches it; any other key, or
// Return with none chosen, leaves as before.
ScreenState onViewKey(HighScoreRun& run, SDLKey sym) {
    if (sym == SDLK_UP || sym == SDLK_DOWN) {
        const int row = nextRecordedRow(run, sym == SDLK_UP ? -1 : 1);
        if (row != kNoHighScoreRow) {
            run.chosen = row;
            return ScreenState::Stay;
        }
    }
    if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && run.chosen != kNoHighScoreRow) {
        chosenReplay.path = run.recorded[run.chosen];
        chosenReplay.name = persistentState.highScores[run.chosen].name;
        chosenReplay.back = ScreenState::HighScores;
        chosenReplay.level = -1;
        return ScreenState::WatchReplay;
    }
    return ScreenState::MainMenu;
}

int rowY(int row) { return kFirstRowY + kRowStepY * row; }

// The dots of an empty name, as many as end clear of the row's score.
void drawFiller(int y, int scoreLeft, SDL_Surface* canvas) {
    char filler[sizeof ". . . . . . . . . . . . . ."];
    std::snprintf(filler, sizeof filler, "%s", kEmptyNameFiller);
    size_t length = std::strlen(filler);
    while (length > 1 && kNameX + textWidth(filler) > scoreLeft - kFillerGapBeforeScore) {
        length -= 2;  // one dot and its space
        filler[length] = '\0';
    }
    drawText(kNameX, y, filler, canvas);
}

// The width a row's name may take: what the entry allows, and never into the
// gap before the row's score.
int nameRoom(int scoreLeft) { return std::min(kMaxNameWidth, scoreLeft - kFillerGapBeforeScore - kNameX); }

void composeRows(const HighScoreRun& run) {
    SDL_Surface* canvas = menuCanvas();
    bool anyAssisted = false;
    for (int i = 0; i < kHighScoreCount; ++i) {
        HighScoreEntry& entry = persistentState.highScores[i];
        // A damaged preferences file must not make a name run past its row.
        entry.name[kMaxNameLength] = '\0';
        const int y = rowY(i);
        char text[kNumberTextSize];
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(i + 1));
        drawText(kRankX, y, text, canvas);
        std::snprintf(text, sizeof text, "%i", entry.score);
        const int scoreLeft = kScoreRightX - textWidth(text);
        if (i != run.row) {
            // A name the entry never measured (the preferences file is the
            // player's to edit) is cut where its row ends, before the score.
            char shown[kHighScoreNameSize];
            fitName(entry.name, nameRoom(scoreLeft), shown);
            if (shown[0])
                drawText(kNameX, y, shown, canvas);
            else
                drawFiller(y, scoreLeft, canvas);
            // A game played below full speed: its mark beside the name.
            if (isAssistedRow(gameSettings, persistentState.highScores, i)) {
                drawText(kNameX + (shown[0] ? textWidth(shown) + kAssistedMarkGap : 0), y, kAssistedMark, canvas);
                anyAssisted = true;
            }
        }
        drawText(scoreLeft, y, text, canvas);
    }
    // What the mark means, under the table, once it stands in it.
    if (anyAssisted) {
        const int wordWidth = spriteFrameWidth(SpritePageWords, WordSpeedAssist);
        const int markWidth = textWidth(kAssistedMark);
        const int left = kScreenCentreX - (markWidth + kAssistedMarkGap + wordWidth) / 2;
        drawText(left, kLegendY + kLegendTextDrop, kAssistedMark, canvas);
        drawOnCanvas(SpritePageWords, left + markWidth + kAssistedMarkGap + wordWidth / 2, kLegendY, WordSpeedAssist);
    }
}

void setUpPage(MenuState&, const HighScoreRun& run) {
    setHotspots(hotspotTable);
    // One rectangle over the whole picture: any click is Return.
    hotspotTable[0] = Hotspot{0, 0, kScreenWidth, kScreenHeight, 0, 1};
    endHotspots(1);
    drawOnCanvas(SpriteBackHighScores, kScreenCentreX, kScreenCentreY);
    drawOnCanvas(SpriteTextHighScoreTitle, kScreenCentreX, kTitleY);
    // The entry asks for a name; the table alone waits for any key.
    drawOnCanvas(run.mode == kViewMode ? SpriteTextPressKey : SpriteTextTypeName, kScreenCentreX, kFooterY);
    if (run.lit >= 0 && run.lit < kHighScoreCount)
        drawOnCanvas(SpriteBackHighScores, kLitSlotX, rowY(run.lit) - kLitSlotAboveText, kHighScoreLitRowFrame);
    composeRows(run);
}

ScreenState onKey(MenuState& menu, const SDL_keysym& key, void* context) {
    HighScoreRun& run = *static_cast<HighScoreRun*>(context);
    if (run.mode == kViewMode) {
        const ScreenState next = onViewKey(run, key.sym);
        // Back from the recorded game it shows, the table has that row
        // chosen still.
        if (next == ScreenState::WatchReplay) keepItem(menu, KeptPage::HighScores, run.chosen);
        return next;
    }
    char(&name)[kHighScoreNameSize] = persistentState.highScores[run.row].name;
    if (const HostPadControl control = hostPadControlOf(key); control != HostPadNone)
        return padNameKey(run.pad, name, run.length, key.sym, control) ? ScreenState::HighScores : ScreenState::Stay;
    run.pad.letter = -1;  // the keyboard types on its own
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_ESCAPE:
    case SDLK_KP_ENTER: return ScreenState::HighScores;  // the name stays as typed
    case SDLK_BACKSPACE:
        if (run.length > 0) name[--run.length] = '\0';
        return ScreenState::Stay;
    default: appendNameCharacter(name, run.length, key.unicode); return ScreenState::Stay;
    }
}

void drawFrame(MenuState& menu, void* context) {
    const HighScoreRun& run = *static_cast<HighScoreRun*>(context);
    if (run.mode == kViewMode) {
        DrawList& list = drawLists[menu.parity & 1];
        const int f = selectorFrame();
        if (run.lit >= 0 && run.lit < kHighScoreCount) {
            const int arrowY = rowY(run.lit) - kNameArrowDropFromTop;
            pushFrame(list, SpriteSelectorLeft, boundedFrame(SpriteSelectorLeft, f), kLitBandLeft - kLitArrowGap,
                      arrowY);
            pushFrame(list, SpriteSelectorRight, boundedFrame(SpriteSelectorRight, f), kLitBandRight + kLitArrowGap,
                      arrowY);
        }
        // The chosen row's arrow points at its name.
        if (run.chosen != kNoHighScoreRow)
            pushFrame(list, SpriteSelectorLeft, boundedFrame(SpriteSelectorLeft, f), kLeftArrowX,
                      rowY(run.chosen) - kNameArrowDropFromTop);
        return;
    }
    const int y = rowY(run.row);
    const char* typed = persistentState.highScores[run.row].name;
    // The name with the pad's letter at its cursor, when one is shown and
    // would fit; the arrows frame both.
    char shown[kHighScoreNameSize];
    int shownLength = run.length;
    std::snprintf(shown, sizeof shown, "%s", typed);
    if (run.pad.letter >= 0 && run.pad.letter < kPadLetterCount)
        appendNameCharacter(shown, shownLength, kPadLetters[run.pad.letter]);
    const bool letterLit = (frameClock.now / kPadLetterBlinkMs) % kPadLetterBlinkPhases != 0;
    const char* name = shown;
    if (SDL_Surface* canvas = menuCanvas())
        restoreRect(spriteBank[SpriteMenuCanvas], kNameX, y - kNameBandBottom, kNameBandRight, y - kNameBandTop,
                    canvas);
    drawText(kNameX, y, letterLit ? shown : typed);  // erased by the band above two frames later
    // A dot for each character still free: the field shows where it ends.
    const int dotsX = kNameX + textWidth(name) + kLimitDotsGap;
    char dots[2 * kHighScoreNameSize + 1] = {};
    for (int free = run.limit - shownLength, i = 0; free > 0; --free) {
        const int at = i;
        if (i > 0) dots[i++] = ' ';
        dots[i++] = '.';
        dots[i] = '\0';
        if (dotsX + textWidth(dots) > kNameBandRight) {
            dots[at] = '\0';
            break;
        }
    }
    const int dotsWidth = dots[0] ? textWidth(dots) + kLimitDotsGap : 0;
    drawText(dotsX, y, dots);
    const int arrowY = y - kNameArrowDropFromTop;
    const int f = selectorFrame();
    DrawList& list = drawLists[menu.parity & 1];
    pushFrame(list, SpriteSelectorLeft, boundedFrame(SpriteSelectorLeft, f), kLeftArrowX, arrowY);
    pushFrame(list, SpriteSelectorRight, boundedFrame(SpriteSelectorRight, f),
              kNameX + kRightArrowGap + textWidth(name) + dotsWidth, arrowY);
}

// The new row and its name are on disk as soon as the entry ends, not only
// when the program ends well. The assisted mark follows the row by what it
// holds, so it is made once the name is final, whatever ended the entry.
// Ended by the player, the entry is followed by the table, its new row lit,
// so the place won is seen.
void endNameEntry(MenuState& menu, ScreenState next, void* context) {
    savePreferences();
    const HighScoreRun& ended = *static_cast<const HighScoreRun*>(context);
    if (currentGameAssisted) markAssistedRow(gameSettings, persistentState.highScores, ended.row);
    saveGameSettings();
    // The game just recorded is tied to the name typed for its score.
    linkRecordedGame(persistentState.highScores[ended.row].name, persistentState.highScores[ended.row].score);
    if (next == ScreenState::HighScores) menu.litHighScoreRow = ended.row;
}

}  // namespace

bool padNameKey(PadNameEntry& pad, char (&name)[kHighScoreNameSize], int& length, SDLKey sym, HostPadControl control) {
    const bool shown = pad.letter >= 0;
    switch (control) {
    case HostPadStart: return true;
    case HostPadBack:
        if (shown)
            pad.letter = -1;
        else if (length > 0)
            name[--length] = '\0';
        return false;
    case HostPadAccept:
        if (!shown) return true;  // nothing at the cursor: the name is done
        break;
    case HostPadDirection:
        if (sym == SDLK_UP || sym == SDLK_DOWN) {
            const int step = sym == SDLK_UP ? 1 : kPadLetterCount - 1;
            pad.letter = shown ? (pad.letter + step) % kPadLetterCount : pad.last;
            return false;
        }
        if (sym != SDLK_RIGHT || !shown) return false;
        break;
    default: return false;
    }
    // Right or the first button: the letter goes into the name, and the next
    // one starts from it.
    pad.last = pad.letter;
    appendNameCharacter(name, length, kPadLetters[pad.letter]);
    pad.letter = -1;
    return false;
}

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

void fitName(const char* name, int width, char (&fitted)[kHighScoreNameSize]) {
    std::snprintf(fitted, sizeof fitted, "%s", name);
    size_t length = std::strlen(fitted);
    while (length > 0 && textWidth(fitted) > width) fitted[--length] = '\0';
}

int nameCharacterLimit() {
    // The widest step any character takes, followed by another.
    char widest = ' ';
    int widestStep = 0;
    for (int c = ' '; c < kFirstNonAscii; ++c) {
        if (!isTypeable(c)) continue;
        const char one[] = {static_cast<char>(c), '\0'};
        const char two[] = {static_cast<char>(c), static_cast<char>(c), '\0'};
        const int step = textWidth(two) - textWidth(one);
        if (step > widestStep) {
            widestStep = step;
            widest = static_cast<char>(c);
        }
    }
    char run[kHighScoreNameSize] = {};
    int limit = 0;
    while (limit < kMaxNameLength) {
        run[limit] = widest;
        if (textWidth(run) > kMaxNameWidth) break;
        ++limit;
    }
    return limit;
}

bool appendNameCharacter(char (&name)[kHighScoreNameSize], int& length, int unicode) {
    const char* letters = nameLettersOf(unicode);
    if (!letters || !letters[0] || length < 0) return false;
    const int count = static_cast<int>(std::strlen(letters));
    // A letter that stands for two (ß, Ж) goes in whole or not at all.
    if (length + count > nameCharacterLimit()) return false;
    for (int i = 0; i < count; ++i)
        if (!isTypeable(letters[i])) return false;
    std::memcpy(name + length, letters, static_cast<size_t>(count));
    length += count;
    name[length] = '\0';
    return true;
}

std::unique_ptr<Screen> highScoreScreen(MenuState& menu, int mode) {
    auto run = std::make_shared<HighScoreRun>(HighScoreRun{mode, kNoHighScoreRow, 0, {}, nameCharacterLimit()});
    if (mode != kViewMode) {
        run->row = insertHighScore(persistentState.highScores, persistentState.score);
        if (run->row == kNoHighScoreRow) return endingScreen(ScreenState::MainMenu);
        // A marked row the new one pushed out takes its mark with it.
        forgetStaleAssistedScores(gameSettings, persistentState.highScores);
    } else {
        // The table after a name entry lights the row just entered, once.
        run->lit = menu.litHighScoreRow;
        menu.litHighScoreRow = kNoHighScoreRow;
        for (int r = 0; r < kHighScoreCount; ++r) {
            const HighScoreEntry& entry = persistentState.highScores[r];
            if (entry.name[0] != '\0') run->recorded[r] = recordedGameOf(entry.name, entry.score);
        }
        const int32_t kept = keptItem(menu, KeptPage::HighScores, kHighScoreCount, kNoHighScoreRow);
        if (kept != kNoHighScoreRow && !run->recorded[kept].empty()) run->chosen = kept;
        keepItem(menu, KeptPage::HighScores, kNoKeptItem);  // opened another way, it starts unchosen
    }
    setUpPage(menu, *run);
    presentPage(menu);
    // No pointer on this page.
    ScreenLoop loop{&menu, onKey, drawFrame, run.get(), false};
    if (mode != kViewMode) loop.onEnd = endNameEntry;
    // The name is typed on the keyboard; the pad's chosen buttons still move.
    loop.typesText = [](void* context) { return static_cast<const HighScoreRun*>(context)->mode != kViewMode; };
    return menuScreen(loop, run);
}

ScreenState runHighScoreScreen(MenuState& menu, int mode) { return runScreens(highScoreScreen(menu, mode)); }
