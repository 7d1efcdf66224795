// core/host/host_window.cpp -- the main window that hosts the game's view:
// its two forms, closing as SDL's quit event, and focus, activation and
// minimising reported as SDL_ACTIVEEVENT.
#include "core/host/host_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

#include "core/host/host.h"
#include "core/host/host_view.h"

namespace {

// A window smaller than this shows too little of the game to play.
constexpr int kSmallestWindowWidth = 320;
constexpr int kSmallestWindowHeight = 240;

}  // namespace

HostWindow::HostWindow(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags) {}

HostView* HostWindow::getSDLWidget() const { return findChild<HostView*>(); }

void HostWindow::setWindowMode(bool fullScreen, int width, int height) {
    fullScreenMode_ = fullScreen;
    HostView* view = getSDLWidget();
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
        showNormal();
        // The display size is the size of the window's picture area when it
        // is chosen, as far as the desktop has room; the player may resize
        // the window afterwards.
        const int barHeight = menuBar()->sizeHint().height();
        const QSize area(std::min(width, desktop.width()), std::min(height, desktop.height()));
        // The bar shows only where the whole display area still fits below it.
        const bool withBar = menuBarInWindowedForm() && area.height() + barHeight <= desktop.height();
        menuBar()->setVisible(withBar);
        const QSize frame(area.width(), area.height() + (withBar ? barHeight : 0));
        // The layouts still hold the old sizes until they are run; run them
        // now, or a smaller mode never shrinks the window.
        if (QWidget* central = centralWidget())
            if (QLayout* layout = central->layout()) layout->activate();
        if (layout() != nullptr) layout()->activate();
        resize(frame);
        move(desktop.left() + (desktop.width() - frame.width()) / 2,
             desktop.top() + (desktop.height() - frame.height()) / 2);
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
