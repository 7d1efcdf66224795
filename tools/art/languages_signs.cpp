// tools/art/languages_signs.cpp -- the 21 word signs of each language
// (sprites 45 to 65): stained wooden boards with the words in cream, sized
// so that the signs of one menu share their height and width; and the words
// of the later pages, one frame each, as labels, values, signs or prompts.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "graphics/page_words.h"
#include "tools/art/languages_common.h"
#include "tools/art/languages_table.h"
#include "tools/art/pages_common.h"

namespace {

using paint::FontFace;

// Which menu a sign belongs to; the signs of a menu are painted alike.
// The spare picture (56 level editor) is painted like the menu signs but
// sized on its own, so its long words never shrink the main menu's. The name
// entry's prompt (65) is painted like the pause prompt (49).
// The pause menu's own items (50 continue, 52 end the game) may be wider
// than the main menu's, since the pause column has the panel's room; its
// third item is the main menu's options sign (51), so their letters are never
// larger than the main menu's.
enum SignGroup {
    GroupPanel,
    GroupPrompt,
    GroupMenu,
    GroupTitle,
    GroupStart,
    GroupDifficulty,
    GroupSpare,
    GroupPause,
    kGroupCount
};

struct SignStyle {
    QRgb paint;
    int boardHeight;
    double fontPixels;
    int minBoardWidth;
    int maxFrameWidth;
    int margin;  // room for the shadow around the board
};

// Side panel words: the panel's tray floor is 124 px wide, its word boards
// at most 108 so that room stays on both sides.
// Main menu and pause menu: at most 300 px with selector arrows beside them.
// Start-level and difficulty pages: inside the 520 px panel.
const SignStyle kStyles[] = {
    /* GroupPanel */ {paint::kLacquerRed, 34, 21.0, 104, 124, 8},
    /* GroupPrompt */ {paint::kLacquerRed, 50, 28.0, 300, 780, pages::kShadowMargin},
    /* GroupMenu */ {paint::kLacquerBlue, 54, 30.0, 200, 300, pages::kShadowMargin},
    /* GroupTitle */ {paint::kLacquerRed, 66, 40.0, 360, 640, pages::kShadowMargin},
    /* GroupStart */ {paint::kLacquerBlue, 54, 30.0, 240, 400, pages::kShadowMargin},
    /* GroupDifficulty */ {paint::kLacquerBlue, 54, 30.0, 240, 400, pages::kShadowMargin},
    /* GroupSpare */ {paint::kLacquerBlue, 54, 30.0, 200, 360, pages::kShadowMargin},
    /* GroupPause */ {paint::kLacquerBlue, 54, 30.0, 200, 400, pages::kShadowMargin},
};

static_assert(sizeof kStyles / sizeof kStyles[0] == kGroupCount);

// The back sign (61) also stands on the options page with its left edge at
// x = 662 and the selector arrows on both sides.
constexpr int kBackSignMaxFrameWidth = 300;
constexpr int kBackSign = 61 - kFirstLanguageSprite;
constexpr int kTitleSign = 55 - kFirstLanguageSprite;
// The title's visible pixels end above the first row of the high-score
// table: its hot spot is this far above the frame's bottom edge, and it is
// drawn at y = 134, so its last row is y = 143.
constexpr int kTitleHotFromBottom = 10;

SignGroup groupOf(int k) {
    const int sprite = kFirstLanguageSprite + k;
    if (sprite <= 48) return GroupPanel;
    if (sprite == 49 || sprite == 65) return GroupPrompt;
    if (sprite == 55) return GroupTitle;
    if (sprite >= 59 && sprite <= 61) return GroupStart;
    if (sprite >= 62 && sprite <= 64) return GroupDifficulty;
    if (sprite == 56) return GroupSpare;
    if (sprite == 50 || sprite == 52) return GroupPause;
    return GroupMenu;  // 51, 53, 54, 57, 58
}

int maxFrameWidth(int k) {
    const int limit = kStyles[groupOf(k)].maxFrameWidth;
    return k == kBackSign ? std::min(limit, kBackSignMaxFrameWidth) : limit;
}

// Room between the board's ends and its words: the pegs sit there.
double endPadding(const SignStyle& style) { return style.boardHeight * 0.62; }

// A word no font can show would paint a box: the generator stops there.
void requireFontCovers(const QFont& font, const QString& words) {
    QString missing;
    if (!pages::fontsCover(font, words, missing)) {
        std::fprintf(stderr, "gen_sprites: no font has the letter %s of \"%s\"\n", qPrintable(missing),
                     qPrintable(words));
        std::exit(1);
    }
}

// A text's lines ("|" breaks a long sign in two).
QStringList linesOf(const QString& words) { return words.split('|'); }

double widestLine(const QFont& font, const QStringList& lines) {
    double w = 0;
    for (const QString& line : lines) w = std::max(w, pages::inkWidth(font, line));
    return w;
}

// The largest size (not above the style's) at which every line fits the
// room between the pegs.
double fittingSize(const QString& words, FontFace face, const SignStyle& style, int boardWidth) {
    const QStringList lines = linesOf(words);
    const double room = boardWidth - 2.0 * endPadding(style);
    double size = style.fontPixels;
    while (size > 9.0 && widestLine(paint::artFont(face, size), lines) > room) size -= 1.0;
    return size;
}

ArtFrame paintSign(const QString& words, FontFace face, const SignStyle& style, int boardWidth, double size,
                   uint32_t seed) {
    const QStringList lines = linesOf(words);
    const int m = style.margin;
    const int boardHeight = style.boardHeight + (lines.size() - 1) * static_cast<int>(style.fontPixels * 1.05);
    QImage image = newArtImage(boardWidth + 2 * m, boardHeight + 2 * m);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF board(m, m, boardWidth, boardHeight);
    pages::paintPaintedBoard(p, board, std::min(10.0, style.boardHeight * 0.22), seed, style.paint);
    const double pad = endPadding(style);
    const double pegRadius = std::max(2.5, style.boardHeight * 0.075);
    const double pegX = pad * 0.42;
    pages::paintPeg(p, QPointF(board.left() + pegX, board.center().y()), pegRadius, seed + 1u);
    pages::paintPeg(p, QPointF(board.right() - pegX, board.center().y()), pegRadius, seed + 2u);
    const QFont font = paint::artFont(face, size);
    requireFontCovers(font, words);
    const double lineStep = style.fontPixels * 1.05;
    const double firstY = board.center().y() - lineStep * (lines.size() - 1) / 2.0;
    const double outline = std::clamp(size * 0.075, 1.6, 2.8);
    for (int i = 0; i < lines.size(); ++i)
        pages::paintSignText(p, font, lines[i], QPointF(board.center().x(), firstY + i * lineStep), outline);
    p.end();
    return centredFrame(image);
}

}  // namespace

std::vector<ArtSprite> makeLanguagePictures(int language) {
    const std::vector<LanguageInfo>& languages = shippedLanguages();
    if (language < 0 || language >= static_cast<int>(languages.size())) return {};
    const QString code = languages[static_cast<size_t>(language)].code;
    const FontFace face = languageFace(language);

    // Each group's board width: the widest sign of the group at full size,
    // within the group's limits, so that a menu's column of signs is even.
    int groupWidth[kGroupCount] = {};
    for (int k = 0; k < kLanguageImageCount; ++k) {
        const SignGroup g = groupOf(k);
        const SignStyle& style = kStyles[g];
        const QFont font = paint::artFont(face, style.fontPixels);
        const double need = widestLine(font, linesOf(pictureWords(code, k))) + 2.0 * endPadding(style);
        groupWidth[g] = std::max(groupWidth[g], static_cast<int>(std::ceil(need)));
    }
    // The pause menu's signs are at least as wide as the options sign among them.
    const SignStyle& menu = kStyles[GroupMenu];
    groupWidth[GroupPause] =
        std::max(groupWidth[GroupPause], std::min(groupWidth[GroupMenu], menu.maxFrameWidth - 2 * menu.margin));
    // Each sign's board width, then one letter size for the whole group: the
    // largest at which every sign of the menu fits, so no word looks louder.
    int widths[kLanguageImageCount];
    double groupSize[kGroupCount];
    for (double& size : groupSize) size = 99.0;
    for (int k = 0; k < kLanguageImageCount; ++k) {
        const SignGroup g = groupOf(k);
        const SignStyle& style = kStyles[g];
        int width = std::max(groupWidth[g], style.minBoardWidth);
        // The title and the prompt fit their own words; a column of menu
        // signs shares one width.
        if (g == GroupTitle || g == GroupPrompt) {
            const QFont font = paint::artFont(face, style.fontPixels);
            width = std::max(style.minBoardWidth,
                             static_cast<int>(std::ceil(widestLine(font, linesOf(pictureWords(code, k))) +
                                                        2.0 * endPadding(style))));
        }
        widths[k] = std::min(width, maxFrameWidth(k) - 2 * style.margin);
        groupSize[g] = std::min(groupSize[g], fittingSize(pictureWords(code, k), face, style, widths[k]));
    }
    groupSize[GroupPause] = std::min(groupSize[GroupPause], groupSize[GroupMenu]);
    std::vector<ArtSprite> pictures;
    for (int k = 0; k < kLanguageImageCount; ++k) {
        const SignGroup g = groupOf(k);
        const uint32_t seed = 7000u + static_cast<uint32_t>(language * 64 + k);
        ArtFrame frame = paintSign(pictureWords(code, k), face, kStyles[g], widths[k], groupSize[g], seed);
        if (k == kTitleSign) frame.hotY = frame.image.height() - kTitleHotFromBottom;
        pictures.push_back(ArtSprite{frame});
    }
    return pictures;
}

namespace {

// The room each style of page word has, and its letters' size: a label
// fits the options page's column left of the row's arrows, a value the
// room between them.
struct WordStyleRoom {
    double fontPixels;
    int maxWidth;
};
constexpr WordStyleRoom kWordRooms[] = {
    /* WordStyleLabel */ {27.0, 226},
    /* WordStyleValue */ {26.0, 330},
    /* WordStyleSign */ {30.0, 300},
    /* WordStylePrompt */ {28.0, 780},
    /* WordStylePanel */ {21.0, 124},
};

// Cream letters with the walnut outline and a soft shadow, straight on the
// page's wood, cut to their ink.
ArtFrame paintPageLetters(const QString& words, FontFace face, const WordStyleRoom& room) {
    double size = room.fontPixels;
    while (size > 11.0 && pages::inkWidth(paint::artFont(face, size), words) > room.maxWidth - 16) size -= 1.0;
    const QFont font = paint::artFont(face, size);
    requireFontCovers(font, words);
    const int width = static_cast<int>(std::ceil(pages::inkWidth(font, words))) + 16;
    const int height = static_cast<int>(std::ceil(room.fontPixels * 1.7));
    QImage image = newArtImage(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    pages::paintSignText(p, font, words, QPointF(width / 2.0, height / 2.0), std::clamp(size * 0.075, 1.6, 2.6));
    p.end();
    return centredFrame(image);
}

}  // namespace

ArtSprite makePageWords(int language) {
    const std::vector<LanguageInfo>& languages = shippedLanguages();
    if (language < 0 || language >= static_cast<int>(languages.size())) return {};
    const QString code = languages[static_cast<size_t>(language)].code;
    const FontFace face = languageFace(language);
    // The signs share one width, as a menu's column does.
    const SignStyle& signStyle = kStyles[GroupStart];
    int signWidth = signStyle.minBoardWidth;
    for (int w = 0; w < kPageWordCount; ++w) {
        if (pageWordStyle(static_cast<PageWord>(w)) != WordStyleSign) continue;
        const QFont font = paint::artFont(face, signStyle.fontPixels);
        const double need =
            pages::inkWidth(font, pageWords(code, static_cast<PageWord>(w))) + 2.0 * endPadding(signStyle);
        signWidth = std::max(signWidth, static_cast<int>(std::ceil(need)));
    }
    signWidth = std::min(signWidth, kWordRooms[WordStyleSign].maxWidth - 2 * signStyle.margin);
    ArtSprite frames;
    for (int w = 0; w < kPageWordCount; ++w) {
        const PageWord word = static_cast<PageWord>(w);
        const QString words = pageWords(code, word);
        const PageWordStyle style = pageWordStyle(word);
        const uint32_t seed = 7600u + static_cast<uint32_t>(language * 64 + w);
        if (style == WordStyleSign) {
            frames.push_back(
                paintSign(words, face, signStyle, signWidth, fittingSize(words, face, signStyle, signWidth), seed));
        } else if (style == WordStylePanel) {
            // As wide as the panel's own signs (45 to 48), to stand in their
            // column, the letters smaller where the word needs it.
            const SignStyle& panel = kStyles[GroupPanel];
            int width = panel.minBoardWidth;
            const QFont font = paint::artFont(face, panel.fontPixels);
            for (int k = 0; k < kLanguageImageCount; ++k)
                if (groupOf(k) == GroupPanel)
                    width =
                        std::max(width, static_cast<int>(std::ceil(widestLine(font, linesOf(pictureWords(code, k))) +
                                                                   2.0 * endPadding(panel))));
            width = std::min(width, panel.maxFrameWidth - 2 * panel.margin);
            frames.push_back(paintSign(words, face, panel, width, fittingSize(words, face, panel, width), seed));
        } else {
            frames.push_back(paintPageLetters(words, face, kWordRooms[style]));
        }
    }
    return frames;
}
