// core/host/host_window.cpp -- the main window that hosts the game's view:
// its two forms, closing as SDL's quit event, and focus, activation and
// minimising reported as SDL_ACTIVEEVENT.
#include "core/host/host_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "core/host/host.h"
#include "core/host/host_view.h"

HostWindow::HostWindow(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
}

HostView* HostWindow::getSDLWidget() const
{
    return findChild<HostView*>();
}

void HostWindow::setWindowMode(bool fullScreen, int width, int height)
{
    fullScreenMode_ = fullScreen;
    HostView* view = getSDLWidget();
    if (view != nullptr) {
        view->setFixedSize(width, height);
        if (QWidget* central = centralWidget()) {
            // Around a view smaller than the screen lies black, not the
            // window's grey.
            QPalette black = central->palette();
            black.setColor(QPalette::Window, Qt::black);
            central->setPalette(black);
            central->setAutoFillBackground(true);
            if (QLayout* layout = central->layout())
                layout->setAlignment(view, Qt::AlignCenter);
        }
    }
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, width, height);

    if (fullScreen) {
        menuBar()->setVisible(false);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        // Without a window manager (a bare X server, a kiosk) nobody else
        // gives the window the screen's size.
        if (screen != nullptr)
            setGeometry(screen->geometry());
    } else {
        showNormal();
        // The bar shows only where the whole display area still fits below it.
        const int barHeight = menuBar()->sizeHint().height();
        const bool withBar = menuBarInWindowedForm() && height + barHeight <= desktop.height();
        menuBar()->setVisible(withBar);
        const QSize frame(width, height + (withBar ? barHeight : 0));
        // The layouts still hold the old view's size as their minimum until
        // they are run; run them now, or a smaller mode never shrinks the window.
        if (QWidget* central = centralWidget())
            if (QLayout* layout = central->layout())
                layout->activate();
        if (layout() != nullptr)
            layout()->activate();
        resize(frame);
        move(desktop.left() + (desktop.width() - frame.width()) / 2,
             desktop.top() + (desktop.height() - frame.height()) / 2);
    }
    if (view != nullptr)
        view->setFocus(Qt::OtherFocusReason);
}

void HostWindow::quitSDL()
{
    hostPushQuit();
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    // The window stays until the game has cleaned up (music, sprites,
    // preferences); the running screen sees the quit event and ends.
    event->ignore();
    hostPushQuit();
}

void HostWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        hostPushActiveEvent(isActiveWindow(), SDL_APPINPUTFOCUS);
    } else if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool wasMinimised = (change->oldState() & Qt::WindowMinimized) != 0;
        const bool minimised = isMinimized();
        if (minimised != wasMinimised)
            hostPushActiveEvent(!minimised, SDL_APPACTIVE);
    }
    QMainWindow::changeEvent(event);
}
