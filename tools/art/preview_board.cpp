// tools/art/preview_board.cpp -- review tool: composes a play board from the
// board's sprites with the game's own placement rules (track tiles by their
// neighbour mask, items, decorations, a train along a curve at the headings
// and frames the game computes, the side panel, a line of font text) and
// saves PNG pictures for looking at, with a few measured checks on stdout.
//   preview_board <assets folder> <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/art/gameplay_decorations.h"
#include "tools/art/paint_common.h"
#include "tools/art/sprite_makers.h"

namespace {

constexpr int kColumns = 17, kRows = 15, kCell = 48;
constexpr double kCurveLength = 31.416;
constexpr double kPi = 3.14159265358979323846;

// The review board: '#' track, letters items (w wagon, s stretch, c compact,
// f speed, l life). Every tile kind appears: four curves, four T junctions,
// both straights and a crossing.
const char* const kLayout[kRows] = {
    ".................", ".#w#####s#####...", ".#.....#.....#...", ".#.....#.....c...", ".#.....#.....#...",
    ".#####w#######...", ".#.....#.....#...", ".#.....#.....#...", ".#.....#.....#...", ".#.....#.....#...",
    ".#l#####f####w...", ".................", ".................", ".................", ".................",
};

int cellValue(int c, int r) {
    if (c < 0 || r < 0 || c >= kColumns || r >= kRows) return 0;
    switch (kLayout[r][c]) {
    case '#': return 1;
    case 'w': return 2;
    case 's': return 3;
    case 'c': return 4;
    case 'f': return 5;
    case 'l': return 6;
    default: return 0;
    }
}

int tileMask(int c, int r) {
    auto on = [](int v) { return v >= 1 && v <= 6; };
    return (on(cellValue(c, r - 1)) ? 8 : 0) | (on(cellValue(c, r + 1)) ? 4 : 0) | (on(cellValue(c - 1, r)) ? 2 : 0) |
           (on(cellValue(c + 1, r)) ? 1 : 0);
}

constexpr int kPlayTileFrame[16] = {-1, -1, -1, 0, -1, 1, 2, 3, -1, 4, 5, 6, 7, 8, 9, 10};

void drawFrame(QPainter& p, const ArtSprite& sprite, int frame, int x, int y) {
    if (frame < 0 || frame >= static_cast<int>(sprite.size())) return;
    const ArtFrame& f = sprite[static_cast<size_t>(frame)];
    p.drawImage(x - f.hotX, y - f.hotY, f.image);
}

// --- the text rules of the game ---

int glyphOf(char ch) {
    static const char upper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-!?*+<>%$()&;";
    static const char lower[] = "abcdefghijklmnopqrstuvwxyz0123456789,_|?*+<>%$[]&;";
    for (int i = 0; i < 50; ++i)
        if (ch == upper[i] || ch == lower[i]) return i;
    return -1;
}

void drawText(QPainter& p, const ArtSprite& font, int x, int y, const char* text) {
    for (const char* c = text; *c; ++c) {
        const int g = glyphOf(*c);
        if (g >= 0) {
            const int w = font[static_cast<size_t>(g)].image.width();
            drawFrame(p, font, g, x + w / 2, y);
            x += w + 2;
        } else if (*c == ' ') {
            x += 28;
        }
    }
}

int numberWidth(const ArtSprite& digits, int n) {
    int w = 0;
    bool first = true;
    do {
        w += digits[static_cast<size_t>(n % 10)].image.width() + (first ? 0 : 1);
        first = false;
        n /= 10;
    } while (n > 0);
    return w;
}

void drawNumber(QPainter& p, const ArtSprite& digits, int x, int y, int n) {
    int r = x + numberWidth(digits, n) / 2;
    for (;;) {
        const int d = n % 10;
        const int w = digits[static_cast<size_t>(d)].image.width();
        drawFrame(p, digits, d, r - w / 2, y);
        n /= 10;
        if (n == 0) break;
        r -= w + 1;
    }
}

// --- the train, placed as the game places it ---

enum Side { Left = 0, Right = 1, Up = 2, Down = 3 };

struct PathCell {
    int c, r;
    Side entry, exit;
    double end = 0;
};

bool straight(const PathCell& e) {
    return (e.entry == Left && e.exit == Right) || (e.entry == Right && e.exit == Left) ||
           (e.entry == Up && e.exit == Down) || (e.entry == Down && e.exit == Up);
}

QPointF sideVector(Side s) {
    switch (s) {
    case Left: return {-1, 0};
    case Right: return {1, 0};
    case Up: return {0, -1};
    default: return {0, 1};
    }
}

QPoint positionAt(const std::vector<PathCell>& path, double x) {
    size_t j = path.size() - 1;
    while (j > 0 && x < path[j - 1].end) --j;
    const PathCell& e = path[j];
    double c = e.end - x;
    if (c == 0) c = 0.048;
    const QPointF centre(kCell * e.c + 24.0, kCell * e.r + 24.0);
    const QPointF uExit = sideVector(e.exit), uEntry = sideVector(e.entry);
    QPointF pt;
    if (straight(e)) {
        pt = centre + uExit * 24.0 - uExit * c;
    } else {
        const QPointF corner = centre + (uExit + uEntry) * 24.0;
        const double theta = c * (kPi / 2) / kCurveLength;
        pt = corner + (-uEntry * std::cos(theta) - uExit * std::sin(theta)) * 24.0;
    }
    return {static_cast<int>(pt.x()), static_cast<int>(pt.y())};
}

struct CarShape {
    int front, rear, length, reach;
};

CarShape shapeOf(int kind) { return kind == 1 ? CarShape{11, 33, 44, 18} : CarShape{11, 37, 48, 20}; }

void drawTrain(QPainter& p, const std::vector<PathCell>& path, double nose, const std::vector<int>& kinds,
               double spacing, const std::vector<ArtSprite>& cars, const ArtSprite& puff, int puffFrame) {
    double a = 0;
    QPoint P;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const CarShape s = shapeOf(kinds[i]);
        const QPoint f = positionAt(path, nose - (a + s.front));
        const QPoint r = positionAt(path, nose - (a + s.rear));
        double h = std::atan2(r.x() - f.x(), r.y() - f.y()) * 180.0 / kPi;
        if (h < 0) h += 360.0;
        const int code = static_cast<int>(h);
        const double phi = h * kPi / 180.0;
        const int mx = (f.x() + r.x()) / 2, my = (f.y() + r.y()) / 2;
        if (i > 0) {
            p.setPen(QPen(Qt::white, 1));
            p.drawLine(24 + mx - static_cast<int>(s.reach * std::sin(phi)),
                       24 + my - static_cast<int>(s.reach * std::cos(phi)), 24 + P.x(), 24 + P.y());
        }
        int frame;
        if (code == 0)
            frame = (my + 20) % 40;
        else if (code == 180)
            frame = (my + 20) % 40 + 40;
        else if (code == 90)
            frame = (mx + 20) % 40 + 80;
        else if (code == 270)
            frame = (mx + 20) % 40 + 120;
        else
            frame = std::min(319, 160 + static_cast<int>(h * 160 / 360));
        drawFrame(p, cars[static_cast<size_t>(kinds[i])], frame, 24 + mx, 24 + my);
        if (i + 1 == kinds.size() && puffFrame >= 0) drawFrame(p, puff, puffFrame, 24 + mx, 24 + my);
        P = QPoint(mx - static_cast<int>(s.reach * std::sin(kPi + phi)),
                   my - static_cast<int>(s.reach * std::cos(kPi + phi)));
        a += s.length + spacing;
    }
}

// The route: along the bottom row leftwards, round the corner, then up.
std::vector<PathCell> bottomCornerRoute() {
    std::vector<PathCell> path;
    for (int c = 10; c >= 2; --c) path.push_back({c, 10, Right, Left});
    path.push_back({1, 10, Right, Up});
    for (int r = 9; r >= 7; --r) path.push_back({1, r, Down, Up});
    double d = 0;
    for (PathCell& e : path) e.end = d += straight(e) ? 48.0 : kCurveLength;
    return path;
}

// --- checks ---

// Largest alpha step across the joint of two tiles that meet, against the
// largest step one pixel inside either tile: a seam shows as the former
// exceeding the latter.
void checkSeams(const ArtSprite& tiles) {
    const int masks[11] = {3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
    int worstJoint = 0, worstInside = 0;
    for (int a = 0; a < 11; ++a)
        for (int b = 0; b < 11; ++b) {
            const QImage& A = tiles[static_cast<size_t>(a)].image;
            const QImage& B = tiles[static_cast<size_t>(b)].image;
            const bool horizontal = (masks[a] & 1) && (masks[b] & 2);
            const bool vertical = (masks[a] & 4) && (masks[b] & 8);
            for (int k = 0; k < kCell; ++k) {
                if (horizontal) {
                    worstJoint = std::max(worstJoint, std::abs(qAlpha(A.pixel(47, k)) - qAlpha(B.pixel(0, k))));
                    worstInside = std::max(worstInside, std::abs(qAlpha(A.pixel(46, k)) - qAlpha(A.pixel(47, k))));
                }
                if (vertical) {
                    worstJoint = std::max(worstJoint, std::abs(qAlpha(A.pixel(k, 47)) - qAlpha(B.pixel(k, 0))));
                    worstInside = std::max(worstInside, std::abs(qAlpha(A.pixel(k, 46)) - qAlpha(A.pixel(k, 47))));
                }
            }
        }
    std::printf("track joints: largest alpha step across a joint %d, beside it %d\n", worstJoint, worstInside);
}

void checkGlyphs(const ArtSprite& font, const ArtSprite& digits) {
    int bad = 0;
    for (const ArtFrame& f : font)
        if (f.hotY - f.image.height() < 25 || f.hotY > 58 || f.hotX != f.image.width() / 2) ++bad;
    for (const ArtFrame& f : digits)
        if (f.image.height() != digits[0].image.height() || f.hotY != f.image.height() / 2) ++bad;
    std::printf("font: %zu glyphs, %d outside the band or off their hot spot; digit height %d\n", font.size(), bad,
                digits[0].image.height());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: preview_board <assets> <output>\n");
        return 2;
    }
    setAssetsFolder(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    std::vector<ArtSprite> cars;
    for (int k = 0; k < 6; ++k) cars.push_back(makeCarSprite(k));
    std::vector<ArtSprite> items;
    for (int k = 2; k <= 6; ++k) items.push_back(makeItemSprite(k));
    const ArtSprite puff = makePuffSprite(), life = makeLifeIconSprite(), panel = makePanelTopSprite();
    const ArtSprite tiles = makeTrackTileSprite(), hints = makeHintArrowSprite();
    const ArtSprite font = makeFontSprite(), digits = makeDigitSprite();
    const ArtSprite decorations = makeDecorationSprite(), pointer = makePointerSprite();
    const ArtSprite selLeft = makeSelectorSprite(false), selRight = makeSelectorSprite(true);
    const ArtSprite buttons = makeArrowButtonSprite();

    QImage board(1024, 768, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&board);
    // The play backdrop and the side panel's words, as the level start
    // composes them (English pictures).
    const ArtSprite backdrop = makeGameSprite(40);
    if (backdrop.empty())
        p.drawImage(0, 0, paint::feltTexture(1024, 768, 5u));
    else
        drawFrame(p, backdrop, 0, 512, 384);
    const std::vector<ArtSprite> words = makeLanguagePictures(0);

    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (cellValue(c, r)) drawFrame(p, tiles, kPlayTileFrame[tileMask(c, r)], 48 * c + 48, 48 * r + 48);

    // Decorations in the loop's quarters and beside it (game coordinates x, y
    // mapped as the play screen maps them).
    const int places[DecorationKindCount][2] = {{100, 80},  {150, 100}, {120, 140}, {260, 90}, {120, 330}, {380, 180},
                                                {250, 330}, {300, 150}, {380, 330}, {560, 60}, {560, 160}, {180, 210},
                                                {570, 300}, {250, 250}, {640, 390}, {600, 230}};
    for (int k = 0; k < DecorationKindCount; ++k)
        drawFrame(p, decorations, k, static_cast<int>(24 + 1.2 * places[k][0]),
                  static_cast<int>(24 + 1.2 * places[k][1]));
    // The rest of the board: a village, a forest.
    const int more[][3] = {{0, 700, 520}, {1, 740, 560},  {15, 690, 600}, {1, 780, 500}, {3, 120, 610},
                           {8, 300, 620}, {11, 200, 560}, {13, 420, 600}, {2, 520, 640}, {0, 560, 570}};
    for (const auto& m : more) drawFrame(p, decorations, m[0], m[1], m[2]);

    const int playTime = 1000;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int v = cellValue(c, r), i = r * kColumns + c;
            if (v >= 2)
                drawFrame(p, items[static_cast<size_t>(v - 2)], (playTime * 48 / 1000 + 7 * i) % 50, 48 * c + 48,
                          48 * r + 48);
        }

    const std::vector<PathCell> route = bottomCornerRoute();
    drawTrain(p, route, route.back().end - 20.0, {0, 1, 2, 3, 4, 5}, 13.0, cars, puff, 12);
    // The hint at the junction ahead (cell (1, 5), entered from below, turning right).
    drawFrame(p, hints, 11, 48 * 1 + 48, 48 * 5 + 48);

    // Side panel.
    drawFrame(p, panel, 0, 950, 55);
    // Pictures 45, 48, 47 and 46: level, score, bonus, lives.
    const int wordAt[4][2] = {{0, 110}, {3, 180}, {2, 260}, {1, 340}};
    if (words.size() >= 4)
        for (const auto& w : wordAt) drawFrame(p, words[static_cast<size_t>(w[0])], 0, 950, w[1]);
    drawNumber(p, digits, 950, 140, 12);
    drawNumber(p, digits, 950, 215, 104730);
    drawFrame(p, items[1], 0, 940, 295);
    drawFrame(p, items[2], 0, 935, 295);
    drawFrame(p, items[3], 0, 985, 295);
    for (int k = 0; k < 5; ++k) drawFrame(p, life, 0, 932 + 44 * (k % 2), 384 + 46 * (k / 2));
    // Text in the font, as a name on the high-score page would be drawn.
    drawText(p, font, 60, 740, "Ferrowick 2026: A-Z, 0-9 & (%$!?) <+*>;");
    drawFrame(p, pointer, 0, 700, 420);
    drawFrame(p, buttons, 1, 442, 700);
    drawFrame(p, buttons, 5, 582, 700);
    drawFrame(p, selLeft, 0, 480, 650);
    drawFrame(p, selRight, 0, 544, 650);
    p.end();
    board.save(out + "/board.png");

    // The same with the font's band marked: every glyph must lie between the
    // two lines (y - 58 and y - 25).
    QImage marked = board.copy();
    QPainter m(&marked);
    m.setPen(QColor(255, 0, 255));
    m.drawLine(40, 740 - 58, 1000, 740 - 58);
    m.drawLine(40, 740 - 25, 1000, 740 - 25);
    m.end();
    marked.save(out + "/board_band.png");

    // The volume rows of the options page: engine and wagon running right,
    // 39 px apart, one step of the wheels per pixel.
    QImage volume(520, 90, QImage::Format_ARGB32_Premultiplied);
    volume.fill(QColor::fromRgb(paint::kOakFloor));
    QPainter v(&volume);
    for (int k = 0; k < 12; ++k) {
        const int x = 30 + 39 * k;
        drawFrame(v, cars[static_cast<size_t>(k == 11 ? 0 : 2)], 120 + (x + 20) % 40, x, 45);
    }
    v.end();
    volume.save(out + "/volume.png");

    checkSeams(tiles);
    checkGlyphs(font, digits);
    std::printf("decorations: %d kinds\n", static_cast<int>(decorations.size()));
    for (int k = 0; k < static_cast<int>(decorations.size()); ++k)
        std::printf("  %2d %-12s %dx%d\n", k, decorationName(k), decorations[static_cast<size_t>(k)].image.width(),
                    decorations[static_cast<size_t>(k)].image.height());
    return 0;
}
