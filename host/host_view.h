// host/host_view.h -- the Qt widget that shows the game's surface at the
// largest size of its shape that fits, centred on black, repainting only
// what changed, and turns the keyboard and mouse input it gets into SDL
// events; its scene holds the size of the display area that pointer
// positions are given in.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRegion>
#include <QWidget>

#include <SDL.h>

#include <memory>

#include "host/host_changes.h"
#include "host/host_keys.h"
#include "host/host_picture.h"
#include "host/host_present_link.h"
#include "host/host_shared_picture.h"

// The display area behind the view: pointer positions are reported in its
// pixels. A size of 0 follows the widget's own size.
class HostScene {
public:
    virtual ~HostScene() = default;
    virtual void setSceneSize(int width, int height);
    int sceneWidth() const { return width_; }
    int sceneHeight() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
};

// A position in the view's pixels (widgetSize) mapped to the scene's pixels
// through the picture's rectangle (sceneSize; 0 means the size of that
// rectangle), clamped to the scene. `onPicture`, when given, tells whether
// the position lies on the picture rather than on a bar. devicePixelRatio
// is the view's device pixels per view pixel.
QPoint hostMapToScene(QPointF position, QSize widgetSize, QSize sceneSize, bool* onPicture = nullptr,
                      qreal devicePixelRatio = 1.0);

// What a new view shows its picture through instead of Qt's backing store:
// by default the X server's shared-memory puts when Qt runs on a local X
// display, unless FERROWICK_SHARED_PRESENT=0 is set (=copy: never straight
// from the screen's pages); null, Qt's backing store.
using HostPresentLinkMaker = std::unique_ptr<HostPresentLink> (*)();

class HostView : public QWidget {
    Q_OBJECT
public:
    explicit HostView(QWidget* parent = nullptr);
    ~HostView() override;

    HostScene* sdlScene() { return &scene_; }

    // Shows a new picture at once and keeps it for later repaints; its
    // pixels must stay as they are until the next present. `changed` lists
    // the areas (in the picture's pixels) where it differs from the picture
    // shown before; null means anywhere. Only those areas are drawn again.
    void presentChanges(const QImage& picture, const ChangeRegion* changed);
    void presentNow(const QImage& picture) { presentChanges(picture, nullptr); }
    // What later repaints show, without painting now: the same pixels as
    // the picture shown, kept elsewhere.
    void keepShown(const QImage& picture);
    // Forgets a kept picture whose pixels are about to go away.
    void forgetShown();

    // Where the picture lies in the view, in device pixels.
    PictureRect pictureRect() const;
    // The picture as the view shows it inside that rectangle.
    QImage shownPicture() const;
    // Whether the picture is shown pixel for pixel: a repainted pixel then
    // costs about what comparing it would, and far more when scaled.
    bool showsOneToOne() const { return !scaling(); }
    // Device pixels repainted by the last present (a test's and the
    // benchmark's measure of the work saved); a present that puts changed
    // rectangles straight from a page counts pixels where they overlap
    // once for each.
    long long lastPresentArea() const { return lastPresentArea_; }

    void setSystemCursorVisible(bool visible);

    // Whether the picture goes to the window through memory shared with
    // the X server rather than through Qt's painting.
    bool presentsShared() const { return shared_ != nullptr; }
    // Views made from now on take their link from `maker` (a test's fake);
    // null restores the default.
    static void setPresentLinkMakerForTesting(HostPresentLinkMaker maker);

    // The view that presents the game: the last one built and still alive.
    static HostView* current();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // None while the picture goes out through shared memory: Qt then never
    // paints the view, nor flushes a stale copy of it over the window.
    QPaintEngine* paintEngine() const override;
    void resizeEvent(QResizeEvent* event) override;
    // What a paint event draws: the kept picture in its rectangle and black
    // bars around it, inside `region` (view pixels; empty means all).
    void paintPicture(QPainter& painter, const QRegion& region = QRegion());
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPoint toScene(QPointF position, bool* onPicture = nullptr) const;
    void pushButton(QMouseEvent* event, bool press);
    void pushMotion(QPoint at, Qt::MouseButtons buttons);
    QSize deviceSize() const;
    bool scaling() const;
    // Brings the scaled picture up to date: the areas given, or all of it
    // when the size changed or nothing says what changed. Returns the
    // device-pixel areas redrawn, or an empty list for all of it.
    bool updateScaled(const ChangeRegion* changed, QRegion& redrawn);
    QRegion toViewPixels(const QRegion& device) const;
    QRegion toDevicePixels(const QRegion& view) const;
    // The shared picture's present, false when it is not (or no longer)
    // used; its whole write (bars, and the picture scaled or copied); its
    // puts; and the return to Qt's painting when the server refuses it.
    bool presentShared(const ChangeRegion* changed);
    void writeSharedWhole();
    void putShared(const QRegion& device);
    bool fitShared();
    void dropShared();
    // Whether the shown picture goes out straight from its page: it fills
    // the view one to one and lies in memory the server reads.
    bool putsFromPage() const;
    void presentFromPage(const ChangeRegion* changed);

    HostScene scene_;
    QImage shown_;
    // When the picture is shared, the scaled picture lies in it.
    QImage scaled_;
    std::unique_ptr<HostSharedPicture> shared_;
    // A page may have been drawn into while the server still read it: the
    // next present from a page puts it whole.
    bool pageTorn_ = true;
    bool scaledValid_ = false;
    PictureScaler scaler_;
    long long lastPresentArea_ = 0;
    Uint8 pressedButtons_ = 0;
    bool cursorVisible_ = true;
    HostKeyboardState keyboard_;
    QPoint lastPointer_{-1, -1};
};
