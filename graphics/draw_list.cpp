// graphics/draw_list.cpp -- the two page records of moving pictures, their
// erasing from the background canvas, and the play screen's side panel.
#include "graphics/draw_list.h"

#include <algorithm>

#include "base/screen_surface.h"
#include "graphics/blit.h"
#include "graphics/run_blit.h"
#include "graphics/sprite_bank.h"
#include "graphics/text.h"

// Draws on the current screen and keeps in a DrawList what must later be undone there. Each push
// draws first, then records the picture; eraseList walks the entries, copies the background back
// over them and empties the list for the next pushes. The side panel stays outside the entries:
// updatePanel compares the list's icon count and score with the wanted ones and changes only the
// difference. Drawing goes to `screen`, so the list passed must belong to the page `screen` then
// stands for.
DrawList drawLists[2];

namespace {

// Three hearts, two above one; lives beyond them are counted as "+N" in the
// fourth place, so a heart taken always shows and the panel never fills.
constexpr int kMaxPanelIcons = 3;
constexpr int kMaxExtraLives = 99;
constexpr int kPanelIconX = 932;
constexpr int kPanelIconY = 384;
constexpr int kPanelIconColumnStep = 44;
constexpr int kPanelIconRowStep = 46;
constexpr int kPanelIconColumns = 2;
constexpr int kPanelScoreX = 950;
constexpr int kPanelScoreY = 215;
constexpr int kNoScore = -1;
// The "+N" stands centred where a fourth heart would; its band is what is
// wiped before it changes, clear of the third heart to its left.
constexpr int kExtraLivesX = kPanelIconX + kPanelIconColumnStep;
constexpr int kExtraLivesY = kPanelIconY + kPanelIconRowStep;
constexpr int kExtraLivesLeft = kExtraLivesX - 24, kExtraLivesRight = kExtraLivesX + 40;
constexpr int kExtraLivesTop = kExtraLivesY - 20, kExtraLivesBottom = kExtraLivesY + 20;
constexpr int kGlyphCentreAboveText = 41;  // the font's glyphs lie above the text's y
constexpr int kPlusGap = 2;

SDL_Surface* firstSurfaceOf(int number) {
    const Sprite* sprite = findSprite(number);
    if (!sprite || sprite->frameCount <= 0 || sprite->surfaces.empty()) return nullptr;
    return sprite->surfaces[0];
}

void record(DrawList& list, const DrawEntry& entry) {
    // Past the capacity the picture is on screen but will not be erased: a
    // smear for a frame is better than a write past the list.
    if (list.count < 0 || list.count >= kDrawListCapacity) return;
    list.entries[list.count++] = entry;
}

// Fills rows of two from the left: k = 3 gives x = 932 + 44 * 1 = 976 and y = 384 + 46 * 1 = 430.
void panelIconPosition(int k, int& x, int& y) {
    x = kPanelIconX + kPanelIconColumnStep * (k % kPanelIconColumns);
    y = kPanelIconY + kPanelIconRowStep * (k / kPanelIconColumns);
}

void drawExtraLives(int extra) {
    const int plusWidth = textWidth("+");
    const int width = plusWidth + kPlusGap + numberWidth(extra);
    const int left = kExtraLivesX - width / 2;
    drawText(left, kExtraLivesY + kGlyphCentreAboveText, "+");
    drawNumber(left + plusWidth + kPlusGap + numberWidth(extra) / 2, kExtraLivesY, extra);
}

void updateExtraLives(DrawList& list, int extra) {
    if (extra == list.panelExtraLives) return;
    if (list.panelExtraLives > 0)
        if (SDL_Surface* canvas = firstSurfaceOf(SpritePlayCanvas))
            restoreRect(spriteBank[SpritePlayCanvas], kExtraLivesLeft, kExtraLivesTop, kExtraLivesRight,
                        kExtraLivesBottom, canvas);
    list.panelExtraLives = extra;
    if (extra > 0) drawExtraLives(extra);
}

}  // namespace

void pushFrame(DrawList& list, int sprite, int frame, int x, int y) {
    const Sprite* s = findSprite(sprite);
    if (s) drawFrame(*s, x, y, frame);
    // Recorded even when the sprite is not found; eraseList looks it up again and skips it.
    record(list, DrawEntry{sprite, frame, x, y, 0, 0});
}

void pushFrameFaded(DrawList& list, int sprite, int frame, int x, int y, int opacity) {
    const Sprite* s = findSprite(sprite);
    if (s) drawFrameFaded(*s, x, y, frame, opacity);
    record(list, DrawEntry{sprite, frame, x, y, 0, 0});
}

void pushFirstFrame(DrawList& list, int sprite, int x, int y) { pushFrame(list, sprite, 0, x, y); }

void pushLine(DrawList& list, int x1, int y1, int x2, int y2) {
    drawLine(x1, y1, x2, y2);
    // Both ends are kept because the erase restores the box they span.
    record(list, DrawEntry{SpriteLineMarker, 0, x1, y1, x2, y2});
}

void eraseList(DrawList& list, int backgroundSprite) {
    SDL_Surface* background = firstSurfaceOf(backgroundSprite);
    const int count = list.count < kDrawListCapacity ? list.count : kDrawListCapacity;
    if (background) {
        const Sprite& guard = spriteBank[backgroundSprite];
        // Nothing is drawn until every rectangle is restored: a pixel two of
        // them share is copied once.
        beginRestoreBatch(background, screen);
        for (int i = 0; i < count; ++i) {
            const DrawEntry& e = list.entries[i];
            if (e.sprite == SpriteLineMarker) {
                restoreRect(guard, e.x, e.y, e.x2, e.y2, background);
            } else if (const Sprite* s = findSprite(e.sprite)) {
                restoreFrameArea(*s, e.x, e.y, e.frame, background);
            }
        }
        // Must close before anything is drawn: an open batch skips columns it has already copied,
        // so a later restore would leave new pixels standing.
        endRestoreBatch();
    }
    list.count = 0;
}

void resetPage(DrawList& list, int backgroundSprite) {
    if (const Sprite* background = findSprite(backgroundSprite); background && background->frameCount > 0) {
        const SpriteFrame& f = background->frames[0];
        drawFrame(*background, f.width / 2, f.height / 2, 0);
    }
    list.count = 0;
    list.panelIcons = 0;
    list.panelExtraLives = 0;
    list.panelScore = kNoScore;
}

void updatePanel(DrawList& list, int lives, int score) {
    if (score != list.panelScore) {
        if (list.panelScore != kNoScore) eraseNumber(kPanelScoreX, kPanelScoreY, list.panelScore);
        list.panelScore = score;
        drawNumber(kPanelScoreX, kPanelScoreY, score);
    }
    const int shown = lives < kMaxPanelIcons ? lives : kMaxPanelIcons;
    const Sprite* icon = findSprite(SpriteLifeIcon);
    SDL_Surface* canvas = firstSurfaceOf(SpritePlayCanvas);
    int x, y;
    while (list.panelIcons > shown && list.panelIcons > 0) {
        const int k = list.panelIcons - 1;
        panelIconPosition(k, x, y);
        if (icon && canvas) restoreFrameArea(*icon, x, y, 0, canvas);
        list.panelIcons = k;
    }
    while (list.panelIcons < shown) {
        const int k = list.panelIcons;
        panelIconPosition(k, x, y);
        if (icon) drawFrame(*icon, x, y, 0);
        list.panelIcons = k + 1;
    }
    updateExtraLives(list, lives > kMaxPanelIcons ? std::min(lives - kMaxPanelIcons, kMaxExtraLives) : 0);
}
