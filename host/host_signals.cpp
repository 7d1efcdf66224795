// host/host_signals.cpp -- the one place where a request to end the
// program is kept: the window's close and Quit, and the ending signals,
// which the handler notes in a flag and a byte down a pipe.
#include "host/host_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <initializer_list>

#include "host/host.h"

namespace {

// The handler only sets the flag and writes the pipe: pushing an event takes
// SDL's queue lock, which the interrupted thread may be holding.
volatile std::sig_atomic_t endRequested = 0;
int wakePipe[2] = {-1, -1};

HostEndCause pendingEnd = HostEndCause::None;
void (*fatalRescue)() = nullptr;

extern "C" void noteEndSignal(int) {
    endRequested = 1;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        // Nothing to do when the pipe is full: a byte already waits in it.
        [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
    }
}

// A box open on the screen runs its own event loop and the game's loop waits
// for it: a signal closes every modal box, whose caller then finds the
// program ending.
void closeModalBoxes() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !widget->isModal()) continue;
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->reject();
        else
            widget->close();
    }
}

// Reads the pipe on the Qt side, inside whatever event loop runs: the game's
// poll or a box's own.
void watchWakePipe() {
    if (QCoreApplication::instance() == nullptr || wakePipe[0] >= 0) return;
    if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[64];
        while (read(wakePipe[0], bytes, sizeof bytes) > 0) {}
        if (hostTakeEndSignal()) hostRequestEnd(HostEndCause::System);
        if (pendingEnd >= HostEndCause::System) closeModalBoxes();
    });
}

}  // namespace

void hostCatchEndSignals() {
    watchWakePipe();
    // A hang-up (the terminal or the session going away) ends the game the
    // way SIGTERM does: through the screens' quit path, so that the
    // preferences are written.
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action = {};
        action.sa_handler = noteEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signalNumber, &action, nullptr);
    }
}

bool hostTakeEndSignal() {
    if (endRequested == 0) return false;
    endRequested = 0;
    return true;
}

void hostRequestEnd(HostEndCause cause) {
    // The system's request is never taken back by a window's, nor a
    // failure's by either.
    if (cause > pendingEnd) pendingEnd = cause;
}

HostEndCause hostEndRequest() {
    if (hostTakeEndSignal()) hostRequestEnd(HostEndCause::System);
    return pendingEnd;
}

void hostRefuseEnd() {
    if (pendingEnd != HostEndCause::Window) return;
    pendingEnd = HostEndCause::None;
    // A quit already queued would ask the same question again.
    SDL_Event dropped;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        while (SDL_PeepEvents(&dropped, 1, SDL_GETEVENT, SDL_QUITMASK) > 0) {}
}

void hostForgetEndRequest() {
    hostTakeEndSignal();
    pendingEnd = HostEndCause::None;
}

void hostSetFatalRescue(void (*rescue)()) { fatalRescue = rescue; }

void hostRunFatalRescue() {
    if (fatalRescue != nullptr) fatalRescue();
}
