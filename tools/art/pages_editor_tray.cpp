// tools/art/pages_editor_tray.cpp -- the level editor's picture (sprite 19):
// the whole felt board from the screen's corner with a faint cell grid, the
// tray beside it with the level plate, a slot and key cap for every tool and
// the current tool's well, and the strip of the other keys below the board,
// each key with a picture of what it does. Frames 1 and 2 are the rings that
// mark the current tool's slot (a tool's, the decorations'), frame 3 the
// mark of unsaved changes, 4 and 5 the marks of a check passed and failed,
// 6 the ring round the cell a failed check names.
#include <QPainter>
#include <QPainterPath>

#include "editor/editor_tray_layout.h"
#include "tools/art/pages_common.h"
#include "tools/art/pages_scenery.h"
#include "tools/art/sprite_makers.h"

namespace {

using namespace paint;
using namespace pages;
namespace et = editor_tray;

QRectF rect(const et::Box& b) { return QRectF(b.x, b.y, b.width, b.height); }

void paintFeltBoard(QPainter& p) {
    const QRectF board(0, 0, et::kBoardRight, et::kBoardBottom);
    QPainterPath felt;
    felt.addRect(board);
    fillFelt(p, felt, 1901u);
    QRadialGradient lamp(QPointF(200, 150), 900);
    lamp.setColorAt(0.0, QColor(255, 240, 200, 28));
    lamp.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillRect(board, lamp);
    // A faint stitched grid, so the designer sees the cells.
    QPen seam(QColor(20, 40, 18, 46), 1.0);
    p.setPen(seam);
    for (int c = 1; c < 17; ++c) p.drawLine(QPointF(c * 48 + 0.5, 0), QPointF(c * 48 + 0.5, et::kBoardBottom));
    for (int r = 1; r < 15; ++r) p.drawLine(QPointF(0, r * 48 + 0.5), QPointF(et::kBoardRight, r * 48 + 0.5));
    p.setPen(Qt::NoPen);
}

// A felt-lined well sunk into the tray's wood.
void paintWell(QPainter& p, const QRectF& box, uint32_t seed, double radius = 8) {
    const QPainterPath well = roundedBox(box, radius);
    fillFelt(p, well, seed, shade(kFeltGreen, 0.72).rgba());
    paintSunkenEdges(p, well, 12, 120);
    strokeWalnut(p, well, 1.3);
}

// An ivory key cap with its legend in walnut.
void paintKeyCap(QPainter& p, const QRectF& box, const QString& legend) {
    const QPainterPath cap = roundedBox(box, 5);
    paintSoftShadow(p, cap, QPointF(2, 3), 2, 0.45);
    p.fillPath(cap, QColor::fromRgb(0xFFF6EBD2));
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0.0, QColor(255, 255, 255, 90));
    face.setColorAt(0.6, QColor(255, 255, 255, 0));
    face.setColorAt(1.0, QColor(120, 80, 40, 70));
    p.fillPath(cap, face);
    strokeWalnut(p, cap, 1.3);
    const QFont font = fittedFont(FontFace::Sans, legend, box.width() - 8, 17, 9);
    QPainterPath text = textPath(font, legend);
    text.translate(box.center() - text.boundingRect().center());
    p.fillPath(text, QColor::fromRgb(kWalnut));
}

// A small board in its beech frame with a piece of track: a level, in the
// pictures of the level keys.
QRectF paintSheet(QPainter& p, const QPointF& centre, uint32_t seed) {
    const QRectF sheet(centre.x() - 16, centre.y() - 13, 32, 26);
    const QPainterPath frame = roundedBox(sheet, 3);
    paintSoftShadow(p, frame, QPointF(2, 2), 2, 0.4);
    fillBeech(p, frame, seed);
    strokeWalnut(p, frame, 1.2);
    const QPainterPath felt = roundedBox(sheet.adjusted(3.5, 3.5, -3.5, -3.5), 1.5);
    fillFelt(p, felt, seed + 1, shade(kFeltGreen, 1.25).rgba());
    p.fillRect(QRectF(sheet.left() + 3.5, centre.y() + 2, sheet.width() - 7, 3), QColor::fromRgb(kBeechBody));
    return sheet;
}

void paintMark(QPainter& p, const QPainterPath& mark, QRgb colour) { paintOutlinedPath(p, mark, 1.6, colour, true); }

QPainterPath plusPath(const QPointF& c, double arm, double half) {
    QPainterPath plus;
    plus.addRect(QRectF(c.x() - arm, c.y() - half, 2 * arm, 2 * half));
    plus.addRect(QRectF(c.x() - half, c.y() - arm, 2 * half, 2 * arm));
    return plus.simplified();
}

QPainterPath turnArrow(const QPointF& c, bool clockwise) {
    // A hooked arrow: an arc over the top, its head pointing down-left
    // (undo) or down-right (redo).
    const double s = clockwise ? 1 : -1;
    QPainterPath arc;
    arc.moveTo(c + QPointF(-11 * s, 6));
    arc.cubicTo(c + QPointF(-13 * s, -10), c + QPointF(9 * s, -12), c + QPointF(10 * s, 0));
    QPainterPathStroker stroker;
    stroker.setWidth(5);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath shape = stroker.createStroke(arc);
    QPainterPath head;
    head.moveTo(c + QPointF(4 * s, -1));
    head.lineTo(c + QPointF(16 * s, -1));
    head.lineTo(c + QPointF(10 * s, 8));
    head.closeSubpath();
    return shape.united(head);
}

void paintActionPicture(QPainter& p, et::StripAction action, const QPointF& c) {
    switch (action) {
    case et::ActionSaveAndTest: {
        // A little engine's go: a green lacquered triangle on a level sheet.
        paintSheet(p, c + QPointF(-8, 0), 1910u);
        QPainterPath play;
        play.moveTo(c + QPointF(2, -13));
        play.lineTo(c + QPointF(22, 0));
        play.lineTo(c + QPointF(2, 13));
        play.closeSubpath();
        paintSoftShadow(p, play, QPointF(2, 2), 2, 0.4);
        paintLacquered(p, play, kLacquerGreen, 2);
        strokeWalnut(p, play, 1.3);
        break;
    }
    case et::ActionCheck: {
        // A magnifying glass held over a level sheet.
        paintSheet(p, c + QPointF(-6, 2), 1914u);
        const QPointF lens = c + QPointF(2, -3);
        QPainterPath handle;
        handle.moveTo(lens + QPointF(6, 6));
        handle.lineTo(lens + QPointF(16, 16));
        QPainterPathStroker stroker;
        stroker.setWidth(5);
        stroker.setCapStyle(Qt::RoundCap);
        const QPainterPath grip = stroker.createStroke(handle);
        paintSoftShadow(p, grip, QPointF(2, 2), 2, 0.4);
        paintLacquered(p, grip, kLacquerRed, 1.5);
        strokeWalnut(p, grip, 1.1);
        QPainterPath rim;
        rim.addEllipse(lens, 10, 10);
        QPainterPath glass;
        glass.addEllipse(lens, 7, 7);
        p.fillPath(glass, QColor(220, 240, 255, 110));
        paintOutlinedPath(p, rim.subtracted(glass), 1.1, kBrass, true);
        break;
    }
    case et::ActionInsert:
        paintSheet(p, c, 1911u);
        paintOutlinedPath(p, plusPath(c + QPointF(6, -5), 8, 3.2), 1.2, kLacquerGreen, true);
        break;
    case et::ActionDelete: {
        paintSheet(p, c, 1912u);
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(45);
        turn.translate(-c.x(), -c.y());
        paintOutlinedPath(p, turn.map(plusPath(c, 9, 3.2)), 1.2, kLacquerRed, true);
        break;
    }
    case et::ActionClear: {
        // An empty sheet and a rubber block sweeping it.
        paintSheet(p, c + QPointF(-4, 2), 1913u);
        QPainterPath rubber;
        rubber.addRoundedRect(QRectF(-6, -5, 16, 10), 2, 2);
        QTransform t;
        t.translate(c.x() + 8, c.y() - 6);
        t.rotate(-30);
        const QPainterPath block = t.map(rubber);
        paintSoftShadow(p, block, QPointF(2, 2), 2, 0.4);
        paintLacquered(p, block, 0xFFE58FA0, 2);
        strokeWalnut(p, block, 1.2);
        break;
    }
    case et::ActionUndo:
    case et::ActionRedo: paintMark(p, turnArrow(c, action == et::ActionRedo), kLacquerYellow); break;
    case et::ActionLeave: {
        // An open door with an arrow going out through it.
        const QRectF frame(c.x() - 20, c.y() - 22, 26, 44);
        const QPainterPath doorway = roundedBox(frame, 3);
        p.fillPath(doorway, QColor(40, 26, 16));
        strokeWalnut(p, doorway, 1.3);
        QPainterPath door;
        door.moveTo(frame.topLeft());
        door.lineTo(frame.left() + 12, frame.top() + 6);
        door.lineTo(frame.left() + 12, frame.bottom() + 4);
        door.lineTo(frame.bottomLeft());
        door.closeSubpath();
        paintLacquered(p, door, kLacquerBlue, 1.5);
        strokeWalnut(p, door, 1.2);
        QPainterPath arrow;
        arrow.addRect(QRectF(c.x() - 2, c.y() - 3, 18, 6));
        arrow.moveTo(c + QPointF(14, -10));
        arrow.lineTo(c + QPointF(26, 0));
        arrow.lineTo(c + QPointF(14, 10));
        arrow.closeSubpath();
        paintMark(p, arrow.simplified(), kLacquerYellow);
        break;
    }
    }
}

// An arrow pointing one way, for the level plate's Page Down and Page Up.
void paintPageArrow(QPainter& p, const QPointF& c, bool right) {
    const double s = right ? 1 : -1;
    QPainterPath a;
    a.moveTo(c + QPointF(-5 * s, -8));
    a.lineTo(c + QPointF(6 * s, 0));
    a.lineTo(c + QPointF(-5 * s, 8));
    a.closeSubpath();
    paintMark(p, a, kCream);
}

void paintTray(QPainter& p) {
    const QRectF tray = rect(et::kTray).adjusted(0, -10, 10, 10);
    paintBoard(p, tray, 0, 1920u, kBeechBody, false);
    // The wood's rim along the board, lit from the top left.
    QLinearGradient rim(QPointF(et::kBoardRight, 0), QPointF(et::kBoardRight + 8, 0));
    rim.setColorAt(0.0, QColor(0, 0, 0, 90));
    rim.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(et::kBoardRight, 0, 8, et::kScreenHeight), rim);

    // The level plate: number / count, and the keys that turn the pages.
    paintWell(p, rect(et::kLevelPlate), 1921u, 10);
    const QFont slashFont = artFont(FontFace::Rounded, 34);
    paintOutlinedText(p, slashFont, QStringLiteral("/"), QPointF(et::kLevelSlashX, et::kLevelDigitsY));
    for (const auto& [box, right] : {std::pair{et::kPageDownKey, false}, std::pair{et::kPageUpKey, true}}) {
        const QRectF key = rect(box);
        const QRectF cap = right ? QRectF(key.left() + 22, key.top(), key.width() - 22, key.height())
                                 : QRectF(key.left(), key.top(), key.width() - 22, key.height());
        paintKeyCap(p, cap, right ? QStringLiteral("PgUp") : QStringLiteral("PgDn"));
        paintPageArrow(p, QPointF(right ? key.left() + 10 : key.right() - 10, key.center().y()), right);
    }

    // The tools: a well for each, its key cap at the left.
    for (int i = 0; i < et::kSlotCount; ++i) {
        paintWell(p, rect(et::slotBox(i)), 1930u + static_cast<uint32_t>(i));
        const QString legend = QString::fromUtf8(et::kSlots[i].key);
        if (i == et::kSlotCount - 1) {
            paintKeyCap(p, rect(et::slotKeyBox(i)), legend.left(1));
            paintKeyCap(p, rect(et::kNextKindKey), legend.right(1));
            // The decorations' kind shows large in the current tool's well;
            // here a small tree stands for them all.
            paintToyTree(p, QPointF(et::slotIconX(i), et::slotIconY(i)), 34, 1940u);
        } else {
            paintKeyCap(p, rect(et::slotKeyBox(i)), legend);
        }
    }

    // The current tool, large, in a well of its own.
    paintWell(p, rect(et::kCurrentTool), 1950u, 12);
}

void paintStrip(QPainter& p) {
    const QRectF strip = rect(et::kStrip).adjusted(-10, 0, 0, 10);
    paintBoard(p, strip, 0, 1960u, kBeechBody, false);
    QLinearGradient rim(QPointF(0, et::kBoardBottom), QPointF(0, et::kBoardBottom + 8));
    rim.setColorAt(0.0, QColor(0, 0, 0, 90));
    rim.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, et::kBoardBottom, et::kBoardRight, 8), rim);
}

// The other keys: along the strip, and Escape at the tray's foot.
void paintOtherKeys(QPainter& p) {
    for (int i = 0; i < et::kStripCount; ++i) {
        const et::StripKey& key = et::kStripKeys[i];
        const QRectF box = rect(et::stripKeyBox(i));
        paintWell(p, box, 1970u + static_cast<uint32_t>(i));
        if (i == et::kStripCount - 1) {
            // Leaving: the key above its door, at the tray's foot.
            paintKeyCap(p, QRectF(box.center().x() - key.keyWidth / 2.0 - 30, box.center().y() - 14, key.keyWidth, 28),
                        QString::fromUtf8(key.key));
            paintActionPicture(p, key.action, QPointF(box.center().x() + 34, box.center().y()));
        } else {
            paintKeyCap(p, QRectF(box.left() + 6, box.center().y() - 13, key.keyWidth, 26), QString::fromUtf8(key.key));
            const double pictureX = box.left() + 6 + key.keyWidth + (box.width() - 12 - key.keyWidth) / 2.0;
            paintActionPicture(p, key.action, QPointF(pictureX, box.center().y()));
        }
    }
}

// The ring round the current tool's slot; the last slot is the wide one.
ArtFrame slotRing(int slot) {
    const et::Box b = et::slotBox(slot);
    const int m = 6;
    QImage image = newArtImage(b.width + 2 * m, b.height + 2 * m);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(m - 1.5, m - 1.5, b.width + 3, b.height + 3);
    p.setPen(QPen(QColor::fromRgb(kLacquerYellow), 4.0));
    p.drawRoundedRect(ring, 10, 10);
    p.setPen(QPen(withAlpha(kWalnut, 0.7), 1.2));
    p.drawRoundedRect(ring.adjusted(-2.5, -2.5, 2.5, 2.5), 12, 12);
    p.end();
    ArtFrame frame;
    frame.image = image;
    frame.hotX = m;
    frame.hotY = m;
    return frame;
}

ArtFrame unsavedMark() {
    // A red lacquered pencil tip: the set has changes not yet saved.
    QImage image = newArtImage(24, 24);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath dot;
    dot.addEllipse(QPointF(11, 11), 7, 7);
    paintSoftShadow(p, dot, QPointF(1.5, 2), 1.5, 0.45);
    paintLacquered(p, dot, kLacquerRed, 1.5);
    strokeWalnut(p, dot, 1.2);
    p.end();
    return centredFrame(image);
}

// A lacquered badge at the Check key: a tick on green when the level can be
// won, a cross on red when it cannot.
ArtFrame checkMark(bool passed) {
    QImage image = newArtImage(26, 26);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath dot;
    dot.addEllipse(QPointF(12, 12), 10, 10);
    paintSoftShadow(p, dot, QPointF(1.5, 2), 1.5, 0.45);
    paintLacquered(p, dot, passed ? kLacquerGreen : kLacquerRed, 1.5);
    strokeWalnut(p, dot, 1.2);
    QPainterPath sign;
    if (passed) {
        sign.moveTo(7, 12.5);
        sign.lineTo(10.5, 16);
        sign.lineTo(17, 8);
    } else {
        sign.moveTo(8, 8);
        sign.lineTo(16, 16);
        sign.moveTo(16, 8);
        sign.lineTo(8, 16);
    }
    p.setPen(QPen(QColor::fromRgb(kCream), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(sign);
    p.end();
    return centredFrame(image);
}

// A red ring round a whole cell, for the cell a failed check names.
ArtFrame faultRing() {
    const int size = et::kCell + 8;
    QImage image = newArtImage(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(4, 4, et::kCell, et::kCell);
    p.setPen(QPen(QColor(0, 0, 0, 80), 5.0));
    p.drawEllipse(ring.translated(1.5, 2));
    p.setPen(QPen(QColor::fromRgb(kLacquerRed), 4.0));
    p.drawEllipse(ring);
    p.setPen(QPen(withAlpha(kWalnut, 0.7), 1.2));
    p.drawEllipse(ring.adjusted(-2.5, -2.5, 2.5, 2.5));
    p.end();
    return centredFrame(image);
}

}  // namespace

ArtSprite makeEditorSprite() {
    QImage image = newPageImage(et::kScreenWidth, et::kScreenHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The wood first: the felt laid over it then keeps every cell clear of
    // the tray's rim and outline.
    paintStrip(p);
    paintTray(p);
    paintOtherKeys(p);
    paintFeltBoard(p);
    p.end();
    return ArtSprite{opaqueFrame(image, et::kScreenWidth / 2, et::kScreenHeight / 2),
                     slotRing(0),
                     slotRing(et::kSlotCount - 1),
                     unsavedMark(),
                     checkMark(true),
                     checkMark(false),
                     faultRing()};
}
