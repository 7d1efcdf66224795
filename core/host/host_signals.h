// core/host/host_signals.h -- the signals that ask the program to end
// (SIGTERM, SIGINT, SIGHUP) turned into SDL's quit event.
#pragma once

// Installs the handlers. Call before SDL_Init: SDL then leaves them in place
// instead of putting its own on SIGTERM and SIGINT only.
void hostCatchEndSignals();

// True once for each burst of ending signals received since the last call.
// hostPollEvent() asks, and pushes SDL's quit event when it is true.
bool hostTakeEndSignal();
