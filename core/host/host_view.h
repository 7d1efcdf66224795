// core/host/host_view.h -- the Qt widget that shows the game's surface scaled
// to its size and turns the keyboard and mouse input it gets into SDL events;
// its scene holds the size of the display area that pointer positions are
// given in.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QWidget>

#include "core/host/host_keys.h"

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
// (sceneSize; 0 means the same as the widget), clamped to the area.
QPoint hostMapToScene(QPointF position, QSize widgetSize, QSize sceneSize);

class HostView : public QWidget {
    Q_OBJECT
public:
    explicit HostView(QWidget* parent = nullptr);
    ~HostView() override;

    HostScene* sdlScene() { return &scene_; }

    // Paints the picture at once (the caller may change its pixels right
    // after) and keeps it for later repaints.
    void presentNow(const QImage& picture);
    // What later repaints show, without painting now.
    void keepShown(const QImage& picture);
    // Forgets a kept picture whose pixels are about to go away.
    void forgetShown();

    void setSystemCursorVisible(bool visible);

    // The view that presents the game: the last one built and still alive.
    static HostView* current();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // What a paint event draws: the kept picture scaled to the view.
    void paintPicture(QPainter& painter);
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPoint toScene(QPointF position) const;
    void pushButton(QMouseEvent* event, bool press);
    void pushMotion(QPoint at, Qt::MouseButtons buttons);

    HostScene scene_;
    QImage shown_;
    bool cursorVisible_ = true;
    HostKeyboardState keyboard_;
    QPoint lastPointer_{-1, -1};
};
