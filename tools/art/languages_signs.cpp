// tools/art/languages_signs.cpp -- the 21 word pictures of each language
// (sprites 45 to 65, the prompt 49 followed by the first levels' signs, and
// the replay sign as 45's second frame): stained wooden boards with the words
// in cream, sized so that the signs of one menu share their height and width;
// picture 56 holds the play's signs, one a frame; and the words of the later
// pages, one frame each, as labels, values, signs or prompts.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "graphics/page_words.h"
#include "graphics/sprite_ids.h"
#include "screens/controls_layout.h"
#include "tools/art/languages_common.h"
#include "tools/art/languages_table.h"
#include "tools/art/pages_common.h"

namespace {

using paint::FontFace;

// Which menu a sign belongs to; the signs of a menu are painted alike.
// Picture 56 holds the play's signs, painted on their own (makePlaySigns).
// The name entry's prompt (65) is painted like the pause prompt (49).
// The pause menu's own items (50 continue, 52 end the game) may be wider
// than the main menu's, since the pause column has the panel's room; its
// third item is the main menu's options sign (51), so their letters are never
// larger than the main menu's.
enum SignGroup { GroupPanel, GroupPrompt, GroupMenu, GroupTitle, GroupStart, GroupDifficulty, GroupPause, kGroupCount };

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
    /* GroupPause */ {paint::kLacquerBlue, 54, 30.0, 200, 400, pages::kShadowMargin},
};

static_assert(sizeof kStyles / sizeof kStyles[0] == kGroupCount);

// The back sign (61) also stands on the options page with its left edge at
// x = 662 and the selector arrows on both sides.
constexpr int kBackSignMaxFrameWidth = 300;
constexpr int kBackSign = 61 - kFirstLanguageSprite;
constexpr int kTitleSign = 55 - kFirstLanguageSprite;
constexpr int kPlaySigns = 56 - kFirstLanguageSprite;
constexpr size_t kLessonSprite = 49 - kFirstLanguageSprite;
// The replay sign is the level sign's second frame.
constexpr int kReplaySignSprite = 45 - kFirstLanguageSprite;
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
                   uint32_t seed, bool pegs = true, double padding = -1) {
    const QStringList lines = linesOf(words);
    const int m = style.margin;
    const int boardHeight = style.boardHeight + (lines.size() - 1) * static_cast<int>(style.fontPixels * 1.05);
    QImage image = newArtImage(boardWidth + 2 * m, boardHeight + 2 * m);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF board(m, m, boardWidth, boardHeight);
    pages::paintPaintedBoard(p, board, std::min(10.0, style.boardHeight * 0.22), seed, style.paint);
    const double pad = padding >= 0 ? padding : endPadding(style);
    const double pegRadius = std::max(2.5, style.boardHeight * 0.075);
    const double pegX = pad * 0.42;
    if (pegs) {
        pages::paintPeg(p, QPointF(board.left() + pegX, board.center().y()), pegRadius, seed + 1u);
        pages::paintPeg(p, QPointF(board.right() - pegX, board.center().y()), pegRadius, seed + 2u);
    }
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

// The play's signs (picture 56), one a frame as the play draws them:
// 0 the prompt on the side panel, a blue board in the panel's tray that
//   the board is never hidden by;
// 1 the level-complete card's title;
// 2 to 5 the card's rows (wagons, items, points, time), one width, one size;
// 6 the crash's "lives left";
// 7 the last crash's "game over", on the lives card in its stead.
constexpr int SignPrompt = PlaySignPrompt, SignCompleteTitle = PlaySignCompleteTitle, SignFirstRow = PlaySignWagons,
              SignLivesLeft = PlaySignLivesLeft, SignGameOver = PlaySignGameOver;

// The prompt's lines sit close between narrow ends: the tray is 124 px.
const SignStyle kPromptStyle = {paint::kLacquerBlue, 30, 19.0, 108, 124, 8};
constexpr double kPromptEndPadding = 5.0;
// The card is 440 px wide: its title at most 400, its rows' words 250.
const SignStyle kCardTitleStyle = {paint::kLacquerRed, 50, 32.0, 240, 400, pages::kShadowMargin};
const SignStyle kCardRowStyle = {paint::kLacquerBlue, 36, 22.0, 150, 250, 8};

double fittingSizeWithin(const QString& words, FontFace face, double startSize, double room) {
    const QStringList lines = linesOf(words);
    double size = startSize;
    while (size > 9.0 && widestLine(paint::artFont(face, size), lines) > room) size -= 1.0;
    return size;
}

// A lesson sign is a few short lines in the panel's tray below the prompt:
// at most this many lines, the tray's width, the lines broken where they fit.
constexpr int kLessonMaxLines = 6;
constexpr double kLessonLargestPixels = 15.0, kLessonSmallestPixels = 10.0;

// Marks and small kana that a line written without spaces never begins
// with: each stays on the line of the character before it.
bool neverStartsALine(QChar c) {
    static const QString kMarks = QString::fromUtf8("、。，．！？：；）」』ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ");
    return kMarks.contains(c);
}

// The pieces laid on lines no wider than `room`, each line as full as fits.
QStringList fillLines(const QStringList& pieces, const QString& gap, const QFont& font, double room) {
    QStringList lines;
    QString line;
    for (const QString& piece : pieces) {
        const QString longer = line.isEmpty() ? piece : line + gap + piece;
        if (!line.isEmpty() && pages::inkWidth(font, longer) > room) {
            lines << line;
            line = piece;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// The words broken into lines no wider than `room`: between words, or
// between characters for a language written without spaces (whose "|"
// marks, the table's own line breaks, are then no spaces at all). Such a
// text's lines are made even, so that none ends with a lone character.
QString wrappedLines(const QString& words, const QFont& font, double room) {
    const bool spaced = words.contains(' ');
    QStringList pieces;
    if (spaced) {
        pieces = QString(words).replace('|', ' ').split(' ', Qt::SkipEmptyParts);
    } else {
        const QString unbroken = QString(words).remove('|');
        for (const QChar c : unbroken) {
            if (!pieces.isEmpty() && neverStartsALine(c))
                pieces.back() += c;
            else
                pieces << QString(c);
        }
    }
    const QString gap = spaced ? " " : "";
    QStringList lines = fillLines(pieces, gap, font, room);
    if (!spaced && lines.size() > 1) {
        // The narrowest room that still needs no more lines.
        double low = 0, high = room;
        for (int step = 0; step < 24; ++step) {
            const double middle = (low + high) / 2;
            (fillLines(pieces, gap, font, middle).size() <= lines.size() ? high : low) = middle;
        }
        lines = fillLines(pieces, gap, font, high);
    }
    return lines.join('|');
}

ArtFrame paintLessonSign(const QString& words, FontFace face, uint32_t seed) {
    SignStyle style = {paint::kLacquerRed, 22, kLessonLargestPixels, 108, 124, 8};
    const int width = style.maxFrameWidth - 2 * style.margin;
    const double room = width - 2 * kPromptEndPadding;
    QString lines = wrappedLines(words, paint::artFont(face, style.fontPixels), room);
    while (linesOf(lines).size() > kLessonMaxLines && style.fontPixels > kLessonSmallestPixels) {
        style.fontPixels -= 1.0;
        lines = wrappedLines(words, paint::artFont(face, style.fontPixels), room);
    }
    if (linesOf(lines).size() > kLessonMaxLines) {
        std::fprintf(stderr, "gen_sprites: the lesson \"%s\" does not fit the panel\n", qPrintable(words));
        std::exit(1);
    }
    const double size = fittingSizeWithin(lines, face, style.fontPixels, room);
    return paintSign(lines, face, style, width, size, seed, false, kPromptEndPadding);
}

ArtSprite makePlaySigns(const QString& code, FontFace face, int language) {
    const int frames = pictureFrameCount(kPlaySigns);
    if (frames <= SignGameOver) {
        std::fprintf(stderr, "gen_sprites: picture 56 needs %d frames, the table has %d\n", SignGameOver + 1, frames);
        std::exit(1);
    }
    const uint32_t seed = 7400u + static_cast<uint32_t>(language * 16);
    ArtSprite sprite;
    // The prompt: as wide as the tray lets it, its letters as large as fit.
    {
        const SignStyle& style = kPromptStyle;
        const int width = style.maxFrameWidth - 2 * style.margin;
        const QString words = pictureWords(code, kPlaySigns, SignPrompt);
        const double size = fittingSizeWithin(words, face, style.fontPixels, width - 2 * kPromptEndPadding);
        sprite.push_back(paintSign(words, face, style, width, size, seed, false, kPromptEndPadding));
    }
    {
        const SignStyle& style = kCardTitleStyle;
        const QString words = pictureWords(code, kPlaySigns, SignCompleteTitle);
        const QFont font = paint::artFont(face, style.fontPixels);
        const int need = static_cast<int>(std::ceil(widestLine(font, linesOf(words)) + 2.0 * endPadding(style)));
        const int width = std::clamp(need, style.minBoardWidth, style.maxFrameWidth - 2 * style.margin);
        sprite.push_back(paintSign(words, face, style, width, fittingSize(words, face, style, width), seed + 1u));
    }
    // The card's rows share one board width and one size, so the labels
    // stand as an even column; the lives left stands alone on its own card,
    // so a long wording there never makes the tally's labels smaller.
    const SignStyle& style = kCardRowStyle;
    const QFont font = paint::artFont(face, style.fontPixels);
    const auto boardWidthFor = [&](int first, int last) {
        int width = style.minBoardWidth;
        for (int f = first; f <= last; ++f)
            width = std::max(width,
                             static_cast<int>(std::ceil(widestLine(font, linesOf(pictureWords(code, kPlaySigns, f))) +
                                                        2.0 * endPadding(style))));
        return std::min(width, style.maxFrameWidth - 2 * style.margin);
    };
    const auto paintRun = [&](int first, int last) {
        const int width = boardWidthFor(first, last);
        double size = style.fontPixels;
        for (int f = first; f <= last; ++f)
            size = std::min(size, fittingSize(pictureWords(code, kPlaySigns, f), face, style, width));
        for (int f = first; f <= last; ++f)
            sprite.push_back(paintSign(pictureWords(code, kPlaySigns, f), face, style, width, size,
                                       seed + 2u + static_cast<uint32_t>(f)));
    };
    paintRun(SignFirstRow, SignLivesLeft - 1);
    paintRun(SignLivesLeft, SignLivesLeft);
    paintRun(SignGameOver, SignGameOver);
    return sprite;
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
        if (k == kPlaySigns) continue;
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
        widths[k] = 0;
        if (k == kPlaySigns) continue;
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
        if (k == kPlaySigns) {
            pictures.push_back(makePlaySigns(code, face, language));
            continue;
        }
        const SignGroup g = groupOf(k);
        const uint32_t seed = 7000u + static_cast<uint32_t>(language * 64 + k);
        ArtFrame frame = paintSign(pictureWords(code, k), face, kStyles[g], widths[k], groupSize[g], seed);
        if (k == kTitleSign) frame.hotY = frame.image.height() - kTitleHotFromBottom;
        pictures.push_back(ArtSprite{frame});
    }
    // The first levels' signs stand in the panel's tray under the prompt, so
    // the board stays whole in view.
    for (int n = 0; n < kLessonSignCount; ++n) {
        const uint32_t seed = 7900u + static_cast<uint32_t>(language * 8 + n);
        pictures[kLessonSprite].push_back(paintLessonSign(lessonWords(code, n), face, seed));
    }
    // The replay sign stands in the side panel under the others, painted as
    // they are and as wide as they are, its letters no larger than theirs.
    const QString replay = replayWords(code);
    const SignStyle& panel = kStyles[GroupPanel];
    const int panelWidth = widths[kReplaySignSprite];
    const double size = std::min(groupSize[GroupPanel], fittingSize(replay, face, panel, panelWidth));
    pictures[kReplaySignSprite].push_back(
        paintSign(replay, face, panel, panelWidth, size, 7000u + static_cast<uint32_t>(language * 64 + 63)));
    return pictures;
}

namespace {

// The room each style of page word has, and its letters' size: a label
// fits the options page's column left of the row's arrows, a value the
// room between them, a timer's line the side panel, a key's name the key's
// window on the controls page.
struct WordStyleRoom {
    double fontPixels;
    int maxWidth;
    double heightPerPixel = 1.7;  // the frame's height for each pixel of the letters
};
constexpr WordStyleRoom kWordRooms[] = {
    /* WordStyleLabel */ {27.0, 226},
    /* WordStyleValue */ {26.0, 330},
    /* WordStyleSign */ {30.0, 300},
    /* WordStylePrompt */ {28.0, 780},
    /* WordStylePanel */ {21.0, 124},
    // Words of any script with descenders, some in the CJK face: more room
    // below the letters.
    /* WordStylePanelLine */ {16.0, 124, 2.1},
    /* WordStyleKeyName */ {25.0, 2 * kControlsKeyHalfWidth - 8, 2.0},
};
static_assert(sizeof kWordRooms / sizeof kWordRooms[0] == WordStyleKeyName + 1);

// Cream letters with the walnut outline and a soft shadow, straight on the
// page's wood, cut to their ink.
ArtFrame paintPageLetters(const QString& words, FontFace face, const WordStyleRoom& room) {
    double size = room.fontPixels;
    while (size > 11.0 && pages::inkWidth(paint::artFont(face, size), words) > room.maxWidth - 16) size -= 1.0;
    const QFont font = paint::artFont(face, size);
    requireFontCovers(font, words);
    const int width = static_cast<int>(std::ceil(pages::inkWidth(font, words))) + 16;
    const int height = static_cast<int>(std::ceil(room.fontPixels * room.heightPerPixel));
    QImage image = newArtImage(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    pages::paintSignText(p, font, words, QPointF(width / 2.0, height / 2.0), std::clamp(size * 0.075, 1.6, 2.6));
    p.end();
    return centredFrame(image);
}

// A key's name small for the side panel: on one line where its letters can
// stay large enough to read, else on two, broken between its words (or its
// characters), the largest size that fits the panel's room.
ArtFrame paintPanelKeyName(const QString& words, FontFace face) {
    constexpr double kLargest = 16.0, kSmallest = 10.0, kLineStep = 1.1;
    constexpr double kTwoLinesBelow = 13.0;  // a size at which two lines read better
    constexpr int kEdge = 5;                 // the outline and shadow on each side
    const double room = kPanelKeyNameWidth - 2 * kEdge;
    QStringList lines;
    double size = kLargest;
    for (; size >= kSmallest; size -= 1.0) {
        const QFont font = paint::artFont(face, size);
        if (size >= kTwoLinesBelow && pages::inkWidth(font, words) <= room) {
            lines = QStringList{words};
            break;
        }
        const QStringList two = linesOf(wrappedLines(words, font, room));
        if (two.size() <= 2 && widestLine(font, two) <= room && size * kLineStep * two.size() <= kPanelKeyNameHeight) {
            lines = two;
            break;
        }
    }
    if (lines.isEmpty()) {
        std::fprintf(stderr, "gen_sprites: the key name \"%s\" does not fit the panel\n", qPrintable(words));
        std::exit(1);
    }
    const QFont font = paint::artFont(face, size);
    requireFontCovers(font, words);
    const int width = static_cast<int>(std::ceil(widestLine(font, lines))) + 2 * kEdge;
    const int height = kPanelKeyNameHeight + 14;
    QImage image = newArtImage(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double step = size * kLineStep;
    const double firstY = height / 2.0 - step * (lines.size() - 1) / 2.0;
    for (int i = 0; i < lines.size(); ++i)
        pages::paintSignText(p, font, lines[i], QPointF(width / 2.0, firstY + i * step),
                             std::clamp(size * 0.075, 1.2, 2.0));
    p.end();
    return centredFrame(image);
}

// An arrow key small for the side panel, in the cream and walnut of its
// letters: 0 up, 1 down, 2 left, 3 right.
ArtFrame paintPanelArrow(int way) {
    constexpr int kSide = 36;
    QImage image = newArtImage(kSide, kSide);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Pointing up about the middle, then turned.
    QPainterPath arrow;
    arrow.moveTo(0, -11);
    arrow.lineTo(9, -1);
    arrow.lineTo(3.5, -1);
    arrow.lineTo(3.5, 11);
    arrow.lineTo(-3.5, 11);
    arrow.lineTo(-3.5, -1);
    arrow.lineTo(-9, -1);
    arrow.closeSubpath();
    const double turns[] = {0.0, 180.0, -90.0, 90.0};
    QTransform turn;
    turn.translate(kSide / 2.0, kSide / 2.0);
    turn.rotate(turns[std::clamp(way, 0, 3)]);
    paint::paintOutlinedPath(p, turn.map(arrow), 1.8, paint::kCream, true);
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
    for (int w = WordKeySpace; w <= WordKeypadEquals; ++w)
        frames.push_back(paintPanelKeyName(pageWords(code, static_cast<PageWord>(w)), face));
    for (int n = 1; n <= kPanelPadNumberCount; ++n) frames.push_back(paintPanelKeyName(QString::number(n), face));
    for (int way = 0; way < kPanelArrowCount; ++way) frames.push_back(paintPanelArrow(way));
    return frames;
}
