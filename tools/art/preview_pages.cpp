// tools/art/preview_pages.cpp -- composes the pages the way the game's
// screens do, with the real sprites and the game's coordinates, and saves
// them as PNG files for review.
//   preview_pages <assets folder> <sprites.dat or -> <output folder> [codes...]
// The pictures of this family are painted afresh; the others (font, digits,
// arrows, cars, track, pointer ...) are read from a generated sprites.dat
// when one is given, and left out otherwise.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <map>

#include "graphics/sprite_format.h"
#include "graphics/sprite_ids.h"
#include "tools/art/sprite_makers.h"

namespace {

// Draws mock screens on blank canvases and saves each as a PNG, fetching pictures by sprite index
// from this one shared map. main fills it in order: the optional sprite file first, then freshly
// painted pages and flags, then one language's pictures at a time just before composeLanguage
// draws with them. Later writes replace earlier ones at the same index, so the order decides which
// picture is seen. Drawing an index that holds nothing is skipped, which lets pages come out
// without a sprite file.
std::map<int, ArtSprite> gSprites;

// Decodes sprites.dat's records into frames (RGBA bytes back into images).
void loadSpriteFile(const QString& path) {
    // Records carry no index of their own: the position in the file is the key. A failed read
    // returns at once, keeping the sprites already stored and dropping the one in progress.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    ByteReader reader{reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()), 0};
    for (int index = 0; index < kSpriteFileCount; ++index) {
        unsigned count = 0;
        if (!reader.readU16(count)) return;
        ArtSprite sprite;
        for (unsigned f = 0; f < count; ++f) {
            SpriteFrameHeader h{};
            if (!readSpriteFrameHeader(reader, h)) return;
            const uchar* pixels = reinterpret_cast<const uchar*>(reader.data + reader.position);
            // The view only borrows the bytes of the file. The row length is passed because rows
            // are packed without padding, while QImage would otherwise expect 32-bit alignment: a
            // 5 px RGB row takes 15 bytes, not 16.
            const QImage view(pixels, static_cast<int>(h.width), static_cast<int>(h.height),
                              static_cast<qsizetype>(h.width * h.bytesPerPixel),
                              h.bytesPerPixel == 3 ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
            ArtFrame frame;
            // Converting to another format gives the frame its own pixels, which must outlive the
            // file's byte array.
            frame.image = view.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            frame.hotX = static_cast<int>(h.hotX);
            frame.hotY = static_cast<int>(h.hotY);
            frame.opaque = h.bytesPerPixel == 3;
            // QImage read through a pointer and did not move the reader, so the pixels are stepped
            // over here to reach the next header.
            reader.position += static_cast<size_t>(h.width) * h.height * h.bytesPerPixel;
            sprite.push_back(frame);
        }
        gSprites[index] = sprite;
    }
}

// Looks up with find rather than the map's [] so that asking for a missing sprite adds no entry.
// Missing ones share a single empty sprite, so the returned reference is valid either way.
const ArtSprite& sprite(int index) {
    static const ArtSprite none;
    auto it = gSprites.find(index);
    return it == gSprites.end() ? none : it->second;
}

// Null stands for a missing sprite as well as a frame out of range, and callers test for it. The
// pointer leads into gSprites, so do not keep it across a new assignment to that index.
const ArtFrame* frameOf(int index, int f) {
    const ArtSprite& s = sprite(index);
    if (f < 0 || f >= static_cast<int>(s.size())) return nullptr;
    return &s[static_cast<size_t>(f)];
}

// One canvas with the drawing rules of a page. Each draw opens and closes its own painter, so none
// is active on the image when the screen is saved or returned. Later draws cover earlier ones, so
// backdrops must come first.
struct Screen {
    QImage image{1024, 768, QImage::Format_RGB32};
    Screen() { image.fill(Qt::black); }
    // (x, y) is where the frame's hot spot lands, not its corner: with a hot spot of (24, 24),
    // drawing at (48, 48) puts the top left pixel at (24, 24).
    void draw(int index, int f, int x, int y) {
        const ArtFrame* frame = frameOf(index, f);
        if (!frame) return;
        QPainter p(&image);
        p.drawImage(x - frame->hotX, y - frame->hotY, frame->image);
    }
    // Measures frame 0 and gives 0 for a missing sprite, so arrows placed from it close in around
    // the centre instead of failing.
    int width(int index) const {
        const ArtFrame* f = frameOf(index, 0);
        return f ? f->image.width() : 0;
    }
    int height(int index) const {
        const ArtFrame* f = frameOf(index, 0);
        return f ? f->image.height() : 0;
    }
    // The bitmap font's layout: glyphs above y, 2 px apart, spaces of 28.
    void text(int x, int y, const char* s) {
        // Both tables index the same 50 glyphs, so a character found in either one picks the
        // picture at that position: 'a' and 'A' give 0, '.' and ',' both give 36.
        static const char upper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-!?*+<>%$()&;";
        static const char lower[] = "abcdefghijklmnopqrstuvwxyz0123456789,_|?*+<>%$[]&;";
        for (; *s; ++s) {
            int g = -1;
            for (int i = 0; i < 50; ++i)
                if (upper[i] == *s || lower[i] == *s) g = i;
            if (*s == ' ') x += 28;
            const ArtFrame* f = g >= 0 ? frameOf(SpriteFont, g) : nullptr;
            // Spaces end here too, after their advance; a character in neither table draws nothing
            // and takes no room.
            if (!f) continue;
            // x is kept at the glyph's left edge while draw wants the hot spot, which lies at half
            // the width.
            draw(SpriteFont, g, x + f->image.width() / 2, y);
            x += f->image.width() + 2;
        }
    }
    // Lets a caller right-align text by subtracting the result from the right edge. The gap is
    // left out after the last character: two 20 px digits measure 20 + 2 + 20 = 42.
    int textWidth(const char* s) {
        static const char upper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-!?*+<>%$()&;";
        int w = 0;
        for (const char* c = s; *c; ++c) {
            // Small letters are folded to capitals, 32 lower in ASCII, and the distance from the
            // table's start is the glyph number.
            const char* at = std::strchr(upper, *c >= 'a' && *c <= 'z' ? *c - 32 : *c);
            const ArtFrame* f = at && *c ? frameOf(SpriteFont, static_cast<int>(at - upper)) : nullptr;
            if (f)
                w += f->image.width() + (c[1] ? 2 : 0);
            else if (*c == ' ')
                w += 30;
        }
        return w;
    }
    // Digits centred on (x, y), 1 px apart.
    void number(int x, int y, int n) {
        const QString digits = QString::number(n);
        int total = 0;
        for (QChar c : digits) {
            const ArtFrame* f = frameOf(SpriteDigits, c.digitValue());
            total += f ? f->image.width() : 0;
        }
        // One pixel for each gap between digits, one fewer than there are digits.
        total += static_cast<int>(digits.size()) - 1;
        // r is the right edge of the digit about to be drawn, and the loop runs from the last
        // digit to the first. For 17 with 20 px digits the total is 41, so r starts at x + 20, the
        // 7 is centred at x + 10 and the 1 at x - 11.
        int r = x + total / 2;
        for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
            const ArtFrame* f = frameOf(SpriteDigits, digits[i].digitValue());
            if (!f) return;
            draw(SpriteDigits, digits[i].digitValue(), r - f->image.width() / 2, y);
            r -= f->image.width() + 1;
        }
    }
    // The selector arrows around the item whose picture is at (cx, cy),
    // mirrored about the column `mirror`.
    void selectorMirrored(int index, int cx, int cy, int mirror) {
        // The left arrow stands 25 px outside the picture's left edge and the right one is its
        // reflection. A 200 px picture at 809 mirrored about 809 has its edge at 709, giving
        // arrows at 684 and 934, both 125 px from the middle.
        const int x1 = cx - width(index) / 2;
        draw(SpriteSelectorLeft, 0, x1 - 25, cy);
        draw(SpriteSelectorRight, 0, 2 * mirror - (x1 - 25), cy);
    }
    void save(const QString& path) const { image.save(path); }
};

// A sample level: a loop with a siding, some items on it.
void drawSampleBoard(Screen& s, int originX, int originY, bool editor) {
    static const char* rows[15] = {
        ".................", ".#############...", ".#...........#...", ".#...........#...", ".#...#####...#...",
        ".#...#...#...#...", ".#...#...#...#...", ".#############...", ".#...#.......#...", ".#...#.......#...",
        ".#...#.......#...", ".#...#########...", ".#...........#...", ".#############...", ".................",
    };
    // Indexed by the neighbour mask: up 8, down 4, left 2, right 1. Masks with fewer than two
    // neighbours give -1 and draw nothing in play, whereas the editor shows frame 10, the
    // crossing, so that a lone or end cell stays visible.
    static const int playFrames[16] = {-1, -1, -1, 0, -1, 1, 2, 3, -1, 4, 5, 6, 7, 8, 9, 10};
    static const int editorFrames[16] = {10, 10, 10, 0, 10, 1, 2, 3, 10, 4, 5, 6, 7, 8, 9, 10};
    // The bounds are tested before the lookup, so neighbours beyond the board's edge count as
    // empty and the mask needs no special case there.
    auto track = [&](int c, int r) { return c >= 0 && c < 17 && r >= 0 && r < 15 && rows[r][c] == '#'; };
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 17; ++c) {
            if (!track(c, r)) continue;
            // The loop's top left cell (1, 1) has track below and to the right: 4 + 1 = 5, which
            // picks frame 1 in both tables.
            const int mask = (track(c, r - 1) ? 8 : 0) | (track(c, r + 1) ? 4 : 0) | (track(c - 1, r) ? 2 : 0) |
                             (track(c + 1, r) ? 1 : 0);
            const int f = editor ? editorFrames[mask] : playFrames[mask];
            if (f >= 0) s.draw(SpriteTrackTiles, f, originX + 48 * c + 24, originY + 48 * r + 24);
        }
    // Items go on after all tiles, or the track would cover them. The 24 added to each coordinate
    // moves from the cell's corner to its centre.
    s.draw(SpriteItemWagon, 0, originX + 48 * 9 + 24, originY + 48 * 1 + 24);
    s.draw(SpriteItemStretch, 0, originX + 48 * 13 + 24, originY + 48 * 5 + 24);
    s.draw(SpriteItemSpeed, 0, originX + 48 * 5 + 24, originY + 48 * 9 + 24);
    s.draw(SpriteItemLife, 0, originX + 48 * 7 + 24, originY + 48 * 13 + 24);
    s.draw(SpriteDecorations, 0, originX + 48 * 8 + 24, originY + 48 * 4 + 24);
    s.draw(SpriteDecorations, 1, originX + 48 * 15 + 24, originY + 48 * 8 + 24);
    // The train heading right along the top row.
    s.draw(SpriteEngine, 120, originX + 48 * 6 + 24, originY + 48 * 1 + 24);
    // Frame 120 starts the group of forty wheel steps for a car heading right. The cars simply sit
    // one to a cell, 48 px apart, not at the spacing computed for a moving train.
    s.draw(SpriteStartingCar, 120, originX + 48 * 5 + 24, originY + 48 * 1 + 24);
    s.draw(SpriteWagonFirst, 120, originX + 48 * 4 + 24, originY + 48 * 1 + 24);
    s.draw(SpriteWagonFirst + 1, 120, originX + 48 * 3 + 24, originY + 48 * 1 + 24);
}

// Builds the whole play page afresh on each call, so a caller can draw more on top without
// affecting another picture.
Screen playScreen(bool paused) {
    Screen s;
    s.draw(SpriteBackPlay, 0, 512, 384);
    drawSampleBoard(s, 24, 24, false);
    s.draw(SpritePanelTop, 0, 950, 55);
    s.draw(SpriteTextLevel, 0, 950, 110);
    s.draw(SpriteTextScore, 0, 950, 180);
    s.draw(SpriteTextBonus, 0, 950, 260);
    s.draw(SpriteTextLives, 0, 950, 340);
    s.number(950, 140, 12);
    s.number(950, 215, 4830);
    s.draw(SpriteItemStretch, 0, 935, 295);
    s.draw(SpriteItemSpeed, 7, 985, 295);
    // Two columns filled row by row: the fifth icon, k = 4, lands at x = 932, y = 384 + 46 * 2 =
    // 476.
    for (int k = 0; k < 5; ++k) s.draw(SpriteLifeIcon, 0, 932 + 44 * (k % 2), 384 + 46 * (k / 2));
    if (paused) s.draw(SpriteTextPressKey, 0, 408, 384);
    return s;
}

// The start-level and difficulty pages' background: table, panel, plaque.
Screen levelPage() {
    Screen s;
    s.draw(SpriteBackPages, 0, 512, 384);
    s.draw(SpriteMenuPanel, 0, 512, 424);
    s.draw(SpriteLevelPageTop, 0, 512, 149);
    return s;
}

// Takes the sign pictures from gSprites, so the language's set must be stored there before the
// call. The code serves only to name the output files; a wrong one would mislabel the pages, not
// change them.
void composeLanguage(const QString& out, const QString& code) {
    // Main menu.
    {
        Screen s;
        s.draw(SpriteBackMainMenu, 0, 512, 384);
        const int items[5] = {SpriteTextPlay, SpriteTextHighScores, SpriteTextOptions, SpriteTextCredits,
                              SpriteTextQuit};
        for (int i = 0; i < 5; ++i) s.draw(items[i], 0, 809, 334 + 70 * i);
        s.selectorMirrored(items[0], 809, 334, 809);
        s.draw(SpritePointer, 0, 700, 420);
        s.save(out + "/main_menu_" + code + ".png");
    }
    // Start level.
    {
        Screen s = levelPage();
        s.draw(SpriteTextStartFirst, 0, 512, 309);
        s.draw(SpriteTextContinueAt, 0, 512, 404);
        s.draw(SpriteTextBack, 0, 512, 539);
        s.draw(SpriteArrowButtons, 1, 442, 464);
        s.draw(SpriteArrowButtons, 3, 582, 464);
        s.number(512, 464, 17);
        s.selectorMirrored(SpriteTextContinueAt, 512, 404, 512);
        s.save(out + "/start_level_" + code + ".png");
    }
    // Difficulty.
    {
        Screen s = levelPage();
        s.draw(SpriteTextEasy, 0, 512, 309);
        s.draw(SpriteTextNormal, 0, 512, 424);
        s.draw(SpriteTextHard, 0, 512, 539);
        s.selectorMirrored(SpriteTextNormal, 512, 424, 512);
        s.save(out + "/difficulty_" + code + ".png");
    }
    // High scores.
    {
        Screen s;
        s.draw(SpriteBackHighScores, 0, 512, 384);
        s.draw(SpriteTextHighScoreTitle, 0, 512, 134);
        s.draw(SpriteTextPressKey, 0, 512, 618);
        const char* names[8] = {"Alice", "Bob the builder", "", "Zoe 2", "Martin", "", "Quentin-Xavier", ""};
        const int scores[8] = {128450, 98000, 45210, 30000, 1250, 800, 90, 0};
        for (int i = 0; i < 8; ++i) {
            const int y = 204 + 51 * i;
            s.text(182, y, QByteArray::number(i + 1).constData());
            // An empty name shows a dotted line, while its rank and score are still drawn.
            s.text(252, y, names[i][0] ? names[i] : ". . . . . . . . . . . . . .");
            // Held in a variable because the pointer from constData is needed by both the
            // measuring and the drawing below.
            const QByteArray score = QByteArray::number(scores[i]);
            s.text(852 - s.textWidth(score.constData()), y, score.constData());
        }
        s.save(out + "/high_scores_" + code + ".png");
    }
    // Play, paused, and the pause menu over it.
    {
        Screen s = playScreen(true);
        s.save(out + "/play_paused_" + code + ".png");
        // Starts from an unpaused page so that the press-key text does not show beneath the menu.
        Screen menu = playScreen(false);
        menu.draw(SpriteMenuPanel, 0, 462, 384);
        menu.draw(SpriteTextContinue, 0, 462, 269);
        menu.draw(SpriteTextOptions, 0, 462, 384);
        menu.draw(SpriteTextEndGame, 0, 462, 499);
        menu.selectorMirrored(SpriteTextContinue, 462, 269, 462);
        menu.save(out + "/pause_menu_" + code + ".png");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object is built, since Qt chooses its platform plugin
    // then; offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: preview_pages <assets> <sprites.dat or -> <output> [language codes]\n");
        return 2;
    }
    setAssetsFolder(QString::fromLocal8Bit(argv[1]));
    if (QString(argv[2]) != "-") loadSpriteFile(QString::fromLocal8Bit(argv[2]));
    const QString out = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(out);
    QStringList codes;
    for (int i = 4; i < argc; ++i) codes << QString::fromLocal8Bit(argv[i]);
    if (codes.isEmpty()) codes = {"en", "de", "el", "ru", "zh", "ja"};

    // Painted after the file is loaded, so these replace any pictures the file holds at the same
    // indices.
    gSprites[SpriteLevelPageTop] = makeLevelPageTopSprite();
    gSprites[SpriteMenuPanel] = makeMenuPanelSprite();
    // Relies on the background ids being consecutive from the main menu to the play page.
    for (int i = SpriteBackMainMenu; i <= SpriteBackPlay; ++i) gSprites[i] = makeBackgroundSprite(i);
    gSprites[SpriteLoading] = makeLoadingAnimationSprite();

    const std::vector<LanguageInfo>& languages = shippedLanguages();
    for (int lang = 0; lang < static_cast<int>(languages.size()); ++lang)
        gSprites[SpriteFlagFirst + lang] = makeFlagSprite(lang);

    // The language page: three columns filled top to bottom.
    {
        Screen s;
        s.draw(SpriteBackLanguage, 0, 512, 384);
        // The row count is n / 3 rounded up, and the step leaves equal space above and below. With
        // 20 flags there are 7 rows 96 px apart, and i = 8 falls in the second column, second row,
        // at (511, 192). With no flags the loop never divides by rows.
        const int n = static_cast<int>(languages.size()), rows = (n + 2) / 3, step = 768 / (rows + 1);
        for (int i = 0; i < n; ++i) {
            const int x = 341 * (i / rows) + 170, y = (i % rows + 1) * step;
            s.draw(SpriteFlagFirst + i, 0, x, y);
            // The second flag is shown as the selected one, with arrows 5 px beyond its edges.
            if (i == 1) {
                s.draw(SpriteSelectorLeft, 0, x - s.width(SpriteFlagFirst + i) / 2 - 5, y);
                s.draw(SpriteSelectorRight, 0, x + s.width(SpriteFlagFirst + i) / 2 + 5, y);
            }
        }
        s.save(out + "/language_page.png");
    }
    // The editor's view of the backdrop.
    {
        Screen s;
        s.draw(SpriteBackPlay, 0, 400, 300);
        drawSampleBoard(s, 0, 0, true);
        s.number(880, 130, 3);
        s.draw(SpriteTrackTiles, 0, 950, 200);
        s.draw(SpritePointer, 0, 300, 260);
        s.save(out + "/editor.png");
    }
    // The loading animation as the start-up shows it: frames drawn over each
    // other on black; a strip of every fourth frame.
    {
        Screen s;
        s.draw(SpriteLoading, 0, 400, 300);
        s.save(out + "/loading.png");
        const ArtSprite& anim = sprite(SpriteLoading);
        // The strip takes its cell size from frame 0, so an empty animation must be skipped.
        if (!anim.empty()) {
            const int w = anim[0].image.width(), h = anim[0].image.height();
            // Four cells of every fourth frame make 16 frames to a row, rounded up. For 40 frames
            // that is 55 / 16 = 3 rows, and frame 36 lands in row 2, column 1, counting from 0.
            QImage strip(w * 4, h * static_cast<int>((anim.size() + 15) / 16), QImage::Format_RGB32);
            strip.fill(Qt::black);
            QPainter p(&strip);
            for (size_t i = 0; i < anim.size(); i += 4)
                p.drawImage(static_cast<int>((i / 4) % 4) * w, static_cast<int>(i / 16) * h, anim[i].image);
            p.end();
            strip.save(out + "/loading_strip.png");
        }
    }
    for (const QString& code : codes) {
        // Stays -1 for a code that no shipped language has; such a code is passed over and the
        // rest still run.
        int lang = -1;
        for (int i = 0; i < static_cast<int>(languages.size()); ++i)
            if (languages[static_cast<size_t>(i)].code == code) lang = i;
        if (lang < 0) continue;
        const std::vector<ArtSprite> pictures = makeLanguagePictures(lang);
        // Each language overwrites the one before at the same indices, so its pages have to be
        // composed before the next turn of the loop.
        for (size_t k = 0; k < pictures.size(); ++k) gSprites[kFirstLanguageSprite + static_cast<int>(k)] = pictures[k];
        composeLanguage(out, code);
        // Every picture of the language on one sheet, each with its frame's
        // box, to judge sizes and letters side by side.
        QImage sheet(1024, 1400, QImage::Format_RGB32);
        sheet.fill(QColor(96, 110, 96));
        QPainter p(&sheet);
        int x = 8, y = 8, rowHeight = 0;
        for (const ArtSprite& picture : pictures) {
            const QImage& image = picture[0].image;
            // Starts a new row when the picture would cross the 8 px right margin: at x = 900 a
            // 150 px picture would end at 1050, past 1016. The row just closed was as tall as its
            // tallest picture.
            if (x + image.width() > 1016) {
                x = 8;
                y += rowHeight + 8;
                rowHeight = 0;
            }
            p.drawImage(x, y, image);
            p.setPen(QColor(255, 0, 255, 120));
            // A one pixel outline reaches one pixel past the given size, so the 1 is taken off to
            // keep it on the picture's own border pixels.
            p.drawRect(x, y, image.width() - 1, image.height() - 1);
            x += image.width() + 8;
            rowHeight = std::max(rowHeight, image.height());
        }
        p.end();
        // Cuts the sheet below the last row, whose height has not yet been added to y.
        sheet.copy(0, 0, 1024, y + rowHeight + 8).save(out + "/signs_" + code + ".png");
    }
    return 0;
}
