// core/host/host_signals.cpp -- ending signals noted in a flag by the handler
// and turned into SDL's quit event by the next poll.
#include "core/host/host_signals.h"

#include <csignal>
#include <initializer_list>

namespace {

// The handler only sets the flag: pushing an event takes SDL's queue lock,
// which the interrupted thread may be holding.
volatile std::sig_atomic_t endRequested = 0;

extern "C" void noteEndSignal(int) { endRequested = 1; }

}  // namespace

void hostCatchEndSignals() {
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
