// host/host_signals.h -- the signals that ask the program to end
// (SIGTERM, SIGINT, SIGHUP), noted as the system's end request.
#pragma once

// Installs the handlers, and with a Qt application a watch that closes an
// open dialog when one arrives. Call before SDL_Init: SDL then leaves them
// in place instead of putting its own on SIGTERM and SIGINT only.
void hostCatchEndSignals();

// True once for each burst of ending signals received since the last call.
// The end request (host.h) asks, and takes one as the system's.
bool hostTakeEndSignal();
