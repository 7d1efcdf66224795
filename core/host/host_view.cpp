// core/host/host_view.cpp -- painting the game's picture scaled into the view
// and turning the view's keyboard and mouse input into SDL events.
#include "core/host/host_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "core/host/host.h"

namespace {

// Shows a kept picture stretched over the widget and feeds input to SDL's event queue. Pointer
// positions go through hostMapToScene first, so the game sees scene pixels whatever the widget's
// size, and lastPointer_ carries the previous one over for relative motion. Keys are taken in
// event, ahead of QWidget's own handling, and keyboard_ holds what their translation must
// remember. Painting reads only shown_, which presentNow, keepShown and forgetShown replace.
HostView* currentView = nullptr;

// SDL 1.2's button numbers; the wheel is buttons 4 and 5.
Uint8 sdlButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return SDL_BUTTON_LEFT;
    case Qt::MiddleButton: return SDL_BUTTON_MIDDLE;
    case Qt::RightButton: return SDL_BUTTON_RIGHT;
    default: return 0;
    }
}

Uint8 sdlButtonState(Qt::MouseButtons buttons)
{
    Uint8 state = 0;
    if (buttons & Qt::LeftButton)
        state |= SDL_BUTTON(SDL_BUTTON_LEFT);
    if (buttons & Qt::MiddleButton)
        state |= SDL_BUTTON(SDL_BUTTON_MIDDLE);
    if (buttons & Qt::RightButton)
        state |= SDL_BUTTON(SDL_BUTTON_RIGHT);
    return state;
}

Uint16 toCoordinate(int value)
{
    // SDL's coordinates are unsigned: without the clamp, -1 would arrive as 65535.
    return static_cast<Uint16>(std::max(0, value));
}

void pushButtonEvent(Uint8 button, bool press, QPoint at)
{
    SDL_Event e{};
    e.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.which = 0;
    e.button.button = button;
    e.button.state = press ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = toCoordinate(at.x());
    e.button.y = toCoordinate(at.y());
    SDL_PushEvent(&e);
}

}  // namespace

void HostScene::setSceneSize(int width, int height)
{
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

QPoint hostMapToScene(QPointF position, QSize widgetSize, QSize sceneSize)
{
    // A widget with no width or height yet would otherwise divide by zero below, and leave the
    // clamp an upper bound of -1.
    const int ww = std::max(1, widgetSize.width());
    const int wh = std::max(1, widgetSize.height());
    const int sw = sceneSize.width() > 0 ? sceneSize.width() : ww;
    const int sh = sceneSize.height() > 0 ? sceneSize.height() : wh;
    const int x = static_cast<int>(position.x() * sw / ww);
    const int y = static_cast<int>(position.y() * sh / wh);
    // The far edge maps one past the last pixel: in a widget 1280 wide over a scene of 640,
    // position 1280 gives 640 and is clamped to 639, while 1279 gives 639 by itself.
    return {std::clamp(x, 0, sw - 1), std::clamp(y, 0, sh - 1)};
}

HostView::HostView(QWidget* parent) : QWidget(parent)
{
    // SDL leaves the top byte of every pixel 0: painted onto a target with
    // alpha the picture would turn transparent, so the view paints opaque.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1, 1);
    currentView = this;
}

HostView::~HostView()
{
    // A newer view may have taken over already, and destroying an older one must not clear it.
    if (currentView == this)
        currentView = nullptr;
}

HostView* HostView::current()
{
    return currentView;
}

void HostView::presentNow(const QImage& picture)
{
    shown_ = picture;
    // The kept image shares its pixels with the caller's, so the painting has to happen before
    // this returns. update() would only queue it, and could draw pixels the caller has changed
    // since.
    repaint();
}

void HostView::keepShown(const QImage& picture)
{
    shown_ = picture;
}

void HostView::forgetShown()
{
    shown_ = QImage();
}

void HostView::setSystemCursorVisible(bool visible)
{
    if (visible == cursorVisible_)
        return;
    cursorVisible_ = visible;
    if (visible)
        unsetCursor();
    else
        setCursor(Qt::BlankCursor);
}

void HostView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPicture(painter);
}

void HostView::paintPicture(QPainter& painter)
{
    if (shown_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Smoothing is asked for only when the sizes differ; at equal size the pixels are copied one
    // to one.
    if (shown_.size() != size())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), shown_);
}

bool HostView::event(QEvent* event)
{
    // Keys go to the game before Qt's focus handling sees them (Tab would
    // otherwise move the focus instead of reaching the game).
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        SDL_Event sdl;
        if (hostTranslateKey(keyboard_, *static_cast<QKeyEvent*>(event), sdl)) {
            SDL_SetModState(sdl.key.keysym.mod);
            SDL_PushEvent(&sdl);
        }
        // Keys that give no SDL event are consumed too, so they never reach QWidget's handling or
        // a parent widget.
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // A release that happens elsewhere never reaches us: forget the sides.
        keyboard_.heldSides = 0;
        // Shift, Ctrl and Alt are dropped, or one held while the focus left would seem stuck on
        // return. Caps Lock and Num Lock are toggles and outlast the change of focus.
        SDL_SetModState(static_cast<SDLMod>(SDL_GetModState() & (KMOD_CAPS | KMOD_NUM)));
    }
    return QWidget::event(event);
}

bool HostView::focusNextPrevChild(bool)
{
    return false;
}

QPoint HostView::toScene(QPointF position) const
{
    return hostMapToScene(position, size(), QSize(scene_.sceneWidth(), scene_.sceneHeight()));
}

void HostView::pushMotion(QPoint at, Qt::MouseButtons buttons)
{
    // Compared in scene pixels: when the view is larger than the scene, several widget positions
    // fall on one pixel and give a single event.
    if (at == lastPointer_)
        return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.state = sdlButtonState(buttons);
    e.motion.x = toCoordinate(at.x());
    e.motion.y = toCoordinate(at.y());
    // The starting value of -1 means no position is known, so the first motion reports no relative
    // movement instead of a jump from the corner. Later, going from (10, 10) to (14, 7) gives 4
    // and -3.
    const QPoint from = lastPointer_.x() < 0 ? at : lastPointer_;
    e.motion.xrel = static_cast<Sint16>(at.x() - from.x());
    e.motion.yrel = static_cast<Sint16>(at.y() - from.y());
    lastPointer_ = at;
    SDL_PushEvent(&e);
}

void HostView::pushButton(QMouseEvent* event, bool press)
{
    const Uint8 button = sdlButton(event->button());
    if (button == 0)
        return;
    const QPoint at = toScene(event->position());
    // The motion goes first, so that the game's pointer has reached the spot before the button
    // event arrives. It pushes nothing when the pointer has not moved.
    pushMotion(at, event->buttons());
    pushButtonEvent(button, press, at);
}

void HostView::mouseMoveEvent(QMouseEvent* event)
{
    pushMotion(toScene(event->position()), event->buttons());
}

void HostView::mousePressEvent(QMouseEvent* event)
{
    pushButton(event, true);
}

void HostView::mouseReleaseEvent(QMouseEvent* event)
{
    pushButton(event, false);
}

void HostView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is an ordinary press for the game.
    pushButton(event, true);
}

void HostView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    const Uint8 button = delta > 0 ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
    const QPoint at = toScene(event->position());
    // SDL 1.2 has no wheel event, so a turn is a press and a release together. The size of the
    // delta is not used: 120 and 240 both give one pair.
    pushButtonEvent(button, true, at);
    pushButtonEvent(button, false, at);
}

void HostView::enterEvent(QEnterEvent* event)
{
    hostPushActiveEvent(true, SDL_APPMOUSEFOCUS);
    QWidget::enterEvent(event);
}

void HostView::leaveEvent(QEvent* event)
{
    hostPushActiveEvent(false, SDL_APPMOUSEFOCUS);
    QWidget::leaveEvent(event);
}
