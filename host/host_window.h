// host/host_window.h -- the Qt main window that hosts the game's view:
// full screen or windowed at a mode's size, closing turned into SDL's quit
// event, activation and minimising reported to the game.
#pragma once

#include <QMainWindow>
#include <QSize>

class HostView;

// The display area a windowed mode gets on a desktop: the mode's own size
// when it, the window's frame (its extra width and height) and the menu bar
// fit the desktop's available area, else the largest size of the mode's
// shape that does. Never smaller than 1 by 1.
QSize windowedAreaSize(QSize mode, QSize available, QSize frame, int barHeight);

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HostWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The view that shows the game (the one the subclass's form holds).
    HostView* getSDLWidget() const;

    // Full screen: the window covers the screen at the desktop's own mode.
    // Windowed: a window whose display area has the given size (as far as
    // the desktop has room for it, its frame and the menu bar, which always
    // shows there), centred on the desktop, which the player may then
    // resize. Either way the view fills the window and shows the
    // picture at the largest size of its shape that fits, centred on black.
    virtual void setWindowMode(bool fullScreen, int width, int height);
    bool isInFullScreenMode() const { return fullScreenMode_; }

    // Puts SDL's quit event into the queue: the running screen ends the game
    // through its normal clean-up.
    void quitSDL();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Whether the menu bar shows in the windowed form; full screen never
    // shows it.
    virtual bool menuBarInWindowedForm() const { return true; }

private:
    // The frame the window manager adds around the window, as far as it is
    // known; before it is, a title bar and borders of common size.
    QSize frameExtra() const;
    // The frame as the window manager reported it; none before that.
    QSize knownFrame() const;
    bool fullScreenMode_ = false;
};
