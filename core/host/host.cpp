// core/host/host.cpp -- the game's door to the window: polling with the
// window's events first, flipping with the picture shown and the pages
// exchanged, the pointer's visibility and the main window's registration.
#include "core/host/host.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/host/host_gamepad.h"
#include "core/host/host_pages.h"
#include "core/host/host_view.h"

namespace {

HostMainWindow* registeredMainWindow = nullptr;

// The surface's pixels as a picture, without copying them. SDL's 32-bit
// surfaces here are 0x00RRGGBB with an unused top byte, which is exactly
// RGB32.
QImage wrapPixels(const SDL_Surface* surface, const void* pixels)
{
    if (surface == nullptr || pixels == nullptr || surface->format == nullptr)
        return {};
    const auto* bits = static_cast<const uchar*>(pixels);
    switch (surface->format->BitsPerPixel) {
    case 32:
        return QImage(bits, surface->w, surface->h, surface->pitch, QImage::Format_RGB32);
    case 16:
        return QImage(bits, surface->w, surface->h, surface->pitch, QImage::Format_RGB16);
    default:
        return {};
    }
}

// Brings the view in step with what the game told SDL: the system pointer
// (the game hides it with SDL_ShowCursor and draws its own) and the caption
// (SDL_WM_SetCaption), which SDL's dummy driver keeps to itself.
void followSdlCursor(HostView* view)
{
    if (view == nullptr || !SDL_WasInit(SDL_INIT_VIDEO))
        return;
    view->setSystemCursorVisible(SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE);
    char* caption = nullptr;
    SDL_WM_GetCaption(&caption, nullptr);
    QWidget* window = view->window();
    if (caption != nullptr && *caption != '\0' && window != nullptr) {
        const QString title = QString::fromUtf8(caption);
        if (window->windowTitle() != title)
            window->setWindowTitle(title);
    }
}

void pushEvent(SDL_Event& event)
{
    SDL_PushEvent(&event);
}

}  // namespace

void hostPrepareVideoDriver()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
}

int hostPollEvent(SDL_Event* event)
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    followSdlCursor(HostView::current());
    return hostPollGamepadsAndEvents(*event);
}

int hostFlip(SDL_Surface* surface)
{
    const int result = SDL_Flip(surface);
    HostView* view = HostView::current();
    followSdlCursor(view);
    if (view != nullptr && surface != nullptr) {
        const QImage picture = wrapPixels(surface, surface->pixels);
        if (!picture.isNull())
            view->presentNow(picture);
    }
    const unsigned char* shown = hostExchangePages(surface);
    if (view != nullptr) {
        // Later repaints (an exposed window, a dialog moved over it) show the
        // page just presented, which now lives in the second buffer.
        const QImage kept = wrapPixels(surface, shown);
        if (kept.isNull())
            view->forgetShown();
        else
            view->keepShown(kept);
    }
    return result;
}

void hostPresent(SDL_Surface* surface)
{
    HostView* view = HostView::current();
    if (view == nullptr || surface == nullptr)
        return;
    followSdlCursor(view);
    const QImage picture = wrapPixels(surface, surface->pixels);
    if (picture.isNull())
        return;
    view->presentNow(picture);
    // The surface keeps changing (and goes away when video stops): later
    // repaints show a copy, kept in one reused buffer.
    static QImage copy;
    if (copy.size() != picture.size() || copy.format() != picture.format())
        copy = QImage(picture.size(), picture.format());
    const int rowBytes = static_cast<int>(std::min<qsizetype>(copy.bytesPerLine(), picture.bytesPerLine()));
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(copy.scanLine(y), picture.constScanLine(y), static_cast<size_t>(rowBytes));
    view->keepShown(copy);
}

void hostShowSystemCursor(bool visible)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    if (HostView* view = HostView::current())
        view->setSystemCursorVisible(visible);
}

HostMainWindow* hostActiveMainWindow()
{
    return registeredMainWindow;
}

void hostRegisterMainWindow(HostMainWindow* window)
{
    registeredMainWindow = window;
}

void hostPushQuit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    event.quit.type = SDL_QUIT;
    pushEvent(event);
}

void hostPushUserEvent(int code)
{
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.type = SDL_USEREVENT;
    event.user.code = code;
    pushEvent(event);
}

void hostPushActiveEvent(bool gain, int state)
{
    SDL_Event event{};
    event.type = SDL_ACTIVEEVENT;
    event.active.type = SDL_ACTIVEEVENT;
    event.active.gain = gain ? 1 : 0;
    event.active.state = static_cast<Uint8>(state);
    pushEvent(event);
}
