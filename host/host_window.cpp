// host/host_window.cpp -- the main window that hosts the game's view:
// its two forms, closing as SDL's quit event, and focus, activation and
// minimising reported as SDL_ACTIVEEVENT.
#include "host/host_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include <xcb/xcb.h>

#include <algorithm>

#include "host/host.h"
#include "host/host_view.h"

namespace {

// A window smaller than this shows too little of the game to play.
constexpr int kSmallestWindowWidth = 320;
constexpr int kSmallestWindowHeight = 240;
// What a window manager's title bar and borders usually take, kept free
// until the real frame is known (before the window is first framed, or
// with no window manager, which is then a little room to spare).
constexpr int kAssumedFrameWidth = 12;
constexpr int kAssumedFrameHeight = 40;

// Until Qt first paints a window, the X server fills what it shows with the
// window's own background, white by default: a window mapped or grown
// flashed white around the view. Black on the server from the start.
void blackOnTheServer(QWidget* widget) {
    if (widget == nullptr) return;
    auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr) return;
    const uint32_t black = 0;
    const auto window = static_cast<xcb_window_t>(widget->winId());
    xcb_change_window_attributes(x11->connection(), window, XCB_CW_BACK_PIXEL, &black);
    xcb_flush(x11->connection());
}

}  // namespace

QSize windowedAreaSize(QSize mode, QSize available, QSize frame, int barHeight) {
    const int roomWidth = std::max(1, available.width() - frame.width());
    const int roomHeight = std::max(1, available.height() - frame.height() - barHeight);
    if (mode.width() <= 0 || mode.height() <= 0) return {std::max(1, std::min(mode.width(), roomWidth)), 1};
    if (mode.width() <= roomWidth && mode.height() <= roomHeight) return mode;
    // The largest size of the mode's shape in the room, in whole pixels.
    const long long byWidth = static_cast<long long>(roomWidth) * mode.height();
    const long long byHeight = static_cast<long long>(roomHeight) * mode.width();
    if (byWidth <= byHeight)
        return {roomWidth, std::max(1, static_cast<int>(byWidth / mode.width()))};
    return {std::max(1, static_cast<int>(byHeight / mode.height())), roomHeight};
}

HostWindow::HostWindow(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags) {}

QSize HostWindow::knownFrame() const {
    const QSize known = frameGeometry().size() - geometry().size();
    return isVisible() ? known.expandedTo(QSize(0, 0)) : QSize(0, 0);
}

QSize HostWindow::frameExtra() const {
    const QSize known = knownFrame();
    if (known.width() > 0 && known.height() > 0) return known;
    return {kAssumedFrameWidth, kAssumedFrameHeight};
}

HostView* HostWindow::getSDLWidget() const { return findChild<HostView*>(); }

void HostWindow::setWindowMode(bool fullScreen, int width, int height) {
    fullScreenMode_ = fullScreen;
    HostView* view = getSDLWidget();
    if (!isVisible()) {
        blackOnTheServer(this);
        // The view only when it has a window of its own already: asking for
        // its id would make it one.
        if (view != nullptr && view->testAttribute(Qt::WA_NativeWindow)) blackOnTheServer(view);
    }
    if (view != nullptr) {
        // The view fills the window whatever its size and draws the picture
        // at the largest size that fits, on black.
        view->setMinimumSize(1, 1);
        view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        if (QWidget* central = centralWidget()) {
            QPalette black = central->palette();
            black.setColor(QPalette::Window, Qt::black);
            central->setPalette(black);
            central->setAutoFillBackground(true);
            if (QLayout* layout = central->layout()) layout->setAlignment(view, Qt::Alignment());
        }
    }
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, width, height);
    setMinimumSize(kSmallestWindowWidth, kSmallestWindowHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    if (fullScreen) {
        menuBar()->setVisible(false);
        showFullScreen();
        // Without a window manager (a bare X server, a kiosk) nobody else
        // gives the window the screen's size.
        if (screen != nullptr) setGeometry(screen->geometry());
    } else {
        // Back from full screen first; a window not shown yet is shown only
        // once it has its size, so it never appears small and then grows.
        const bool firstShow = !isVisible();
        if (!firstShow) showNormal();
        // The display size is the size of the window's picture area when it
        // is chosen, as far as the desktop has room for it with the frame
        // and the menu bar, which always shows here (Help, the manual and
        // About live there); the player may resize the window afterwards.
        menuBar()->setVisible(menuBarInWindowedForm());
        const int barHeight = menuBarInWindowedForm() ? menuBar()->sizeHint().height() : 0;
        const QSize extra = frameExtra();
        const QSize area = windowedAreaSize(QSize(width, height), desktop.size(), extra, barHeight);
        const QSize frame(area.width(), area.height() + barHeight);
        // The layouts still hold the old sizes until they are run; run them
        // now, or a smaller mode never shrinks the window.
        if (QWidget* central = centralWidget())
            if (QLayout* layout = central->layout()) layout->activate();
        if (layout() != nullptr) layout()->activate();
        resize(frame);
        // move() places the frame's corner: centre the framed window (a
        // frame not known yet is taken as none, as with no window manager).
        const QSize framed = frame + knownFrame();
        move(desktop.left() + std::max(0, (desktop.width() - framed.width()) / 2),
             desktop.top() + std::max(0, (desktop.height() - framed.height()) / 2));
        if (firstShow) showNormal();
        // The view takes its new size now, not when the window is next shown.
        if (layout() != nullptr) layout()->activate();
    }
    // Without a window manager nobody hands the focus back to a window
    // shown anew; the view's own window below it lost it on the way.
    activateWindow();
    if (view != nullptr) view->setFocus(Qt::OtherFocusReason);
}

void HostWindow::quitSDL() { hostPushQuit(); }

void HostWindow::closeEvent(QCloseEvent* event) {
    // The window stays until the game has cleaned up (music, sprites,
    // preferences); the running screen sees the quit event and ends.
    event->ignore();
    hostPushQuit();
}

void HostWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        hostPushActiveEvent(isActiveWindow(), SDL_APPINPUTFOCUS);
    } else if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool wasMinimised = (change->oldState() & Qt::WindowMinimized) != 0;
        const bool minimised = isMinimized();
        if (minimised != wasMinimised) hostPushActiveEvent(!minimised, SDL_APPACTIVE);
    }
    QMainWindow::changeEvent(event);
}
