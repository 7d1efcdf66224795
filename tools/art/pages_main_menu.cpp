// tools/art/pages_main_menu.cpp -- the main menu's scene (sprite 36): the
// railway set on the playroom floor, the title on a wooden sign, and on the
// right a calm signpost that the five item signs hang on (x = 809, y = 334
// to 614).
#include <QPainter>
#include <cmath>

#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/pages_scenes.h"

namespace pages {

using namespace paint;

namespace {

constexpr double kPostX = 809.0;
const QRectF kMat(26, 196, 604, 546);
const QRectF kTitle(40, 28, 560, 132);

// The layout of the set: an oval with a branch line across it.
QPainterPath mainLoop() {
    QPainterPath loop;
    loop.addRoundedRect(QRectF(76, 246, 504, 446), 150, 150);
    return loop;
}

QPainterPath branchLine() {
    QPainterPath branch;
    branch.moveTo(76, 470);
    branch.cubicTo(76, 380, 220, 360, 330, 470);
    branch.cubicTo(440, 580, 580, 560, 580, 470);
    return branch;
}

void paintMat(QPainter& p) {
    const QPainterPath mat = roundedBox(kMat, 26);
    paintSoftShadow(p, mat, QPointF(5, 7), 6, 0.35);
    fillFelt(p, mat, 3601u);
    QRadialGradient lamp(kMat.topLeft() + QPointF(120, 80), 700);
    lamp.setColorAt(0.0, QColor(255, 240, 200, 36));
    lamp.setColorAt(1.0, QColor(0, 0, 0, 50));
    p.fillPath(mat, lamp);
    // A stitched hem a little inside the edge.
    QPen stitch(QColor(255, 244, 220, 70), 1.6, Qt::DashLine);
    p.setPen(stitch);
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundedBox(kMat.adjusted(9, 9, -9, -9), 18));
    strokeWalnut(p, mat, 1.4);
}

void paintTrain(QPainter& p, const QPainterPath& track, double at) {
    // Cars spaced by their length along the track, the engine first.
    const double length = track.length();
    const QRgb colours[] = {kLacquerBlue, kLacquerYellow, kLacquerGreen};
    for (int i = 3; i >= 0; --i) {
        const double s = at - i * 52.0;
        const double t = track.percentAtLength(std::fmod(s + length, length));
        const QPointF c = track.pointAtPercent(t);
        const double heading = -track.angleAtPercent(t);
        if (i == 0)
            paintToyEngine(p, c, heading);
        else
            paintToyWagon(p, c, heading, colours[i - 1]);
    }
}

void paintTitle(QPainter& p) {
    paintBoard(p, kTitle, 18, 3610u);
    paintPeg(p, QPointF(kTitle.left() + 24, kTitle.top() + 24), 6, 3611u);
    paintPeg(p, QPointF(kTitle.right() - 24, kTitle.top() + 24), 6, 3612u);
    paintPeg(p, QPointF(kTitle.left() + 24, kTitle.bottom() - 24), 6, 3613u);
    paintPeg(p, QPointF(kTitle.right() - 24, kTitle.bottom() - 24), 6, 3614u);
    const QString name = QStringLiteral("Ferrowick");
    const QFont font = fittedFont(FontFace::Rounded, name, kTitle.width() - 110, 92);
    // The name in lacquered red letters with a cream rim, as painted toys are.
    QPainterPath path = textPath(font, name);
    const QRectF ink = path.boundingRect();
    path.translate(kTitle.center() - ink.center() + QPointF(0, -4));
    paintOutlinedPath(p, path, 4.0, kCream, true);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, QColor::fromRgb(kLacquerRed));
    paintTopLight(p, path, 0.9);
    strokeWalnut(p, path, 1.4);
    p.restore();
}

void paintSignpost(QPainter& p) {
    // A round post from behind the first sign down to a heavy foot block.
    const QRectF post(kPostX - 13, 286, 26, 400);
    const QPainterPath shape = roundedBox(post, 12);
    paintSoftShadow(p, shape, QPointF(6, 6), 4, 0.35);
    fillBeech(p, shape, 3620u);
    QLinearGradient round(post.topLeft(), post.topRight());
    round.setColorAt(0.0, QColor(255, 240, 210, 90));
    round.setColorAt(0.45, QColor(255, 240, 210, 0));
    round.setColorAt(1.0, QColor(40, 20, 5, 110));
    p.fillPath(shape, round);
    strokeWalnut(p, shape, 1.5);
    QPainterPath cap;
    cap.addEllipse(QPointF(kPostX, 290), 17, 17);
    paintLacquered(p, cap, kLacquerRed, 3);
    const QPainterPath foot = roundedBox(QRectF(kPostX - 58, 672, 116, 44), 8);
    paintSoftShadow(p, foot, QPointF(6, 8), 5, 0.35);
    paintLacquered(p, foot, kLacquerGreen, 6);
}

}  // namespace

ArtSprite makeMainMenuScene() {
    QImage image = newPageImage(kScreenWidth, kScreenHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, kScreenWidth, kScreenHeight);
    paintOakFloor(p, all, 112.0, 3600u);
    paintRoomLight(p, all, 50, 60, 0.4);
    paintMat(p);
    const QPainterPath loop = mainLoop(), branch = branchLine();
    paintTrackAlong(p, branch);
    paintTrackAlong(p, loop);
    // The village inside the loop and the woods around it.
    paintToyHouse(p, QPointF(214, 560), 70, 56, kLacquerRed, 3630u);
    paintToyHouse(p, QPointF(300, 600), 54, 46, kLacquerBlue, 3631u);
    paintToyHouse(p, QPointF(440, 350), 64, 52, kLacquerYellow, 3632u);
    paintToyTree(p, QPointF(190, 360), 74, 3640u);
    paintToyTree(p, QPointF(262, 318), 52, 3641u);
    paintToyTree(p, QPointF(520, 616), 66, 3642u);
    paintToyTree(p, QPointF(420, 632), 48, 3643u);
    paintToyTree(p, QPointF(600, 222), 56, 3644u);
    paintToyTree(p, QPointF(52, 726), 60, 3645u);
    paintToySignal(p, QPointF(120, 330), 0.9);
    paintTrain(p, loop, loop.length() * 0.62);
    paintTitle(p);
    paintSignpost(p);
    // Blocks scattered on the floor at the right, clear of the signs.
    paintToyBlock(p, QPointF(940, 120), 46, 14, kLacquerYellow);
    paintToyBlock(p, QPointF(986, 176), 34, -12, kLacquerRed);
    paintToyBlock(p, QPointF(900, 178), 30, 36, kLacquerGreen);
    p.end();
    return ArtSprite{opaqueFrame(image, kScreenWidth / 2, kScreenHeight / 2)};
}

}  // namespace pages
