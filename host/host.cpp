// host/host.cpp -- the game's door to the window: polling with the
// window's events first, flipping with the picture shown and the pages
// flipped, the pointer's visibility and the main window's registration.
#include "host/host.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cstdio>

#include "base/screen_surface.h"
#include "host/host_differences.h"
#include "host/host_gamepad.h"
#include "host/host_joystick_device.h"
#include "host/host_pages.h"
#include "host/host_signals.h"
#include "host/host_view.h"

namespace {

HostMainWindow* registeredMainWindow = nullptr;
HostFlipObserver flipObserver = nullptr;
HostWindowFormListener windowFormListener = nullptr;

// What the view shows, so that a present knows what its changes are
// relative to: the second page (after flips), the copy of a presented
// surface (movies), or something else (a new view, a new page).
enum class ViewShows { Unknown, Page, Copy };
ViewShows viewShows = ViewShows::Unknown;
const HostView* viewShowing = nullptr;

void observe(HostFlipStage stage, SDL_Surface* surface) {
    if (flipObserver != nullptr) flipObserver(stage, surface);
}

// The surface's pixels as a picture, without copying them. SDL's 32-bit
// surfaces here are 0x00RRGGBB with an unused top byte, which is exactly
// RGB32.
QImage wrapPixels(const SDL_Surface* surface, const void* pixels) {
    if (surface == nullptr || pixels == nullptr || surface->format == nullptr) return {};
    const auto* bits = static_cast<const uchar*>(pixels);
    switch (surface->format->BitsPerPixel) {
    case 32: return QImage(bits, surface->w, surface->h, surface->pitch, QImage::Format_RGB32);
    case 16: return QImage(bits, surface->w, surface->h, surface->pitch, QImage::Format_RGB16);
    default: return {};
    }
}

// Brings the view in step with what the game told SDL: the system pointer
// (the game hides it with SDL_ShowCursor and draws its own) and the caption
// (SDL_WM_SetCaption), which SDL's dummy driver keeps to itself.
void followSdlCursor(HostView* view) {
    if (view == nullptr || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    view->setSystemCursorVisible(SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE);
    char* caption = nullptr;
    SDL_WM_GetCaption(&caption, nullptr);
    QWidget* window = view->window();
    if (caption != nullptr && *caption != '\0' && window != nullptr) {
        const QString title = QString::fromUtf8(caption);
        if (window->windowTitle() != title) window->setWindowTitle(title);
    }
}

void pushEvent(SDL_Event& event) { SDL_PushEvent(&event); }

}  // namespace

void hostPrepareVideoDriver() {
    // Whatever the environment says: SDL draws into memory the view shows,
    // and a driver of its own (x11 opens a second window) shows nothing here.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    hostTakeJoystickDevice();
}

int hostPollEvent(SDL_Event* event) {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents(QEventLoop::AllEvents);
    followSdlCursor(HostView::current());
    if (hostEndRequest() != HostEndCause::None) {
        *event = SDL_Event{};
        event->type = SDL_QUIT;
        event->quit.type = SDL_QUIT;
        return 1;
    }
    return hostPollGamepadsAndEvents(*event);
}

void hostDropPendingInput() {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents(QEventLoop::AllEvents);
    constexpr Uint32 kInput = SDL_EVENTMASK(SDL_KEYDOWN) | SDL_EVENTMASK(SDL_KEYUP) |
                              SDL_EVENTMASK(SDL_MOUSEBUTTONDOWN) | SDL_EVENTMASK(SDL_MOUSEBUTTONUP);
    SDL_Event dropped[16];
    while (SDL_PeepEvents(dropped, 16, SDL_GETEVENT, kInput) > 0) {}
}

int hostFlip(SDL_Surface* surface) {
    observe(HostFlipStage::Drawn, surface);
    // SDL_Flip is not called: SDL's dummy driver shows nothing, and
    // sdl12-compat's would upload and render the whole frame for no one.
    HostView* view = HostView::current();
    followSdlCursor(view);
    // The frame just drawn goes to the shown page, which the view then
    // shows (and later repaints show: an exposed window, a dialog moved
    // over it); the surface takes the picture of the flip before.
    ChangeRegion changed;
    const bool inStep = hostPagesInStep(surface) && viewShows == ViewShows::Page && viewShowing == view;
    const unsigned char* shown =
        hostExchangeChangedPages(surface, hostWrittenRegion(), changed, view == nullptr || view->showsOneToOne());
    clearChanges(hostWrittenRegion());
    if (getenv("R37DBG") && shown && screen && screen->pixels) { long long d=0; long long tiles=0; for (int ty=0;ty<768;ty+=16) for(int tx=0;tx<1024;tx+=16){bool any=false; for(int y=ty;y<ty+16;++y){const uint32_t*a=(const uint32_t*)(shown+y*screen->pitch);const uint32_t*b=(const uint32_t*)((const unsigned char*)screen->pixels+y*screen->pitch); for(int x=tx;x<tx+16;++x) if(a[x]!=b[x]){++d;any=true;}} tiles+=any;} fprintf(stderr,"flipdiff px=%lld tiles=%lld\n",d,tiles);}
    if (getenv("R37DBG")) { long long a=0; for(int i=0;i<changed.count;++i) a+= (long long)changed.rects[i].w*changed.rects[i].h; fprintf(stderr,"flip n=%d area=%lld instep=%d\n",changed.count,a,(int)inStep);}
    if (view != nullptr) {
        const QImage picture = wrapPixels(surface, shown);
        if (picture.isNull()) {
            view->forgetShown();
            viewShows = ViewShows::Unknown;
        } else {
            view->presentChanges(picture, inStep ? &changed : nullptr);
            viewShows = ViewShows::Page;
        }
        viewShowing = view;
    }
    // The observer sees the page the next frame draws on.
    observe(HostFlipStage::Flipped, screen != nullptr ? screen : surface);
    return 0;
}

void hostPresent(SDL_Surface* surface) {
    HostView* view = HostView::current();
    if (view == nullptr || surface == nullptr) return;
    observe(HostFlipStage::Drawn, surface);
    followSdlCursor(view);
    // Drawn behind the blits' backs: the next flip compares whole pages.
    hostPagesOutOfStep();
    clearChanges(hostWrittenRegion());
    const QImage picture = wrapPixels(surface, surface->pixels);
    if (picture.isNull()) return;
    // The surface keeps changing (and goes away when video stops): the view
    // shows a copy, kept in one reused buffer and brought up to date where
    // the new picture differs from it.
    static QImage copy;
    const bool sameLayout = copy.size() == picture.size() && copy.format() == picture.format() &&
                            copy.bytesPerLine() == picture.bytesPerLine();
    const bool inStep = sameLayout && viewShows == ViewShows::Copy && viewShowing == view;
    if (!sameLayout) copy = QImage(picture.size(), picture.format());
    ChangeRegion changed;
    const int bytesPerPixel = std::max(1, picture.depth() / 8);
    if (inStep) {
        ChangeRegion whole;
        addChange(whole, {0, 0, picture.width(), picture.height()}, picture.width(), picture.height());
        hostFindDifferences(picture.constBits(), copy.constBits(), static_cast<int>(picture.bytesPerLine()),
                            bytesPerPixel, picture.width(), picture.height(), whole, changed);
    } else {
        addChange(changed, {0, 0, picture.width(), picture.height()}, picture.width(), picture.height());
    }
    if (getenv("R37DBG") && inStep) { long long d=0; for (int y=0;y<picture.height();++y){const uint32_t*a=(const uint32_t*)picture.constScanLine(y);const uint32_t*b=(const uint32_t*)copy.constScanLine(y); for(int x=0;x<picture.width();++x) d+= a[x]!=b[x];} fprintf(stderr,"diffpx=%lld\n",d);}
    for (int i = 0; i < changed.count; ++i) {
        const ChangeRect& r = changed.rects[i];
        for (int y = r.y; y < r.y + r.h; ++y)
            std::memcpy(copy.scanLine(y) + r.x * bytesPerPixel, picture.constScanLine(y) + r.x * bytesPerPixel,
                        static_cast<size_t>(r.w * bytesPerPixel));
    }
    if (getenv("R37DBG")) { long long a=0; for(int i=0;i<changed.count;++i) a+= (long long)changed.rects[i].w*changed.rects[i].h; fprintf(stderr,"movie n=%d area=%lld instep=%d\n",changed.count,a,(int)inStep);}
    view->presentChanges(copy, inStep ? &changed : nullptr);
    viewShows = ViewShows::Copy;
    viewShowing = view;
    observe(HostFlipStage::Presented, surface);
}

void hostSetFlipObserverForTesting(HostFlipObserver observer) { flipObserver = observer; }

void hostSetWindowFormListener(HostWindowFormListener listener) { windowFormListener = listener; }

void hostReportWindowForm(bool fullScreen) {
    if (windowFormListener != nullptr) windowFormListener(fullScreen);
}

void hostShowSystemCursor(bool visible) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    if (HostView* view = HostView::current()) view->setSystemCursorVisible(visible);
}

HostMainWindow* hostActiveMainWindow() { return registeredMainWindow; }

void hostRegisterMainWindow(HostMainWindow* window) { registeredMainWindow = window; }

void hostPushQuit() {
    hostRequestEnd(HostEndCause::Window);
    SDL_Event event{};
    event.type = SDL_QUIT;
    event.quit.type = SDL_QUIT;
    pushEvent(event);
}

void hostPushUserEvent(int code) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.type = SDL_USEREVENT;
    event.user.code = code;
    pushEvent(event);
}

void hostPushActiveEvent(bool gain, int state) {
    SDL_Event event{};
    event.type = SDL_ACTIVEEVENT;
    event.active.type = SDL_ACTIVEEVENT;
    event.active.gain = gain ? 1 : 0;
    event.active.state = static_cast<Uint8>(state);
    pushEvent(event);
}
