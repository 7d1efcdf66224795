// tests/thread_sanitizer_options.cpp -- the thread sanitizer's test programs
// stop at the first report, whatever environment the runner gives them.
extern "C" const char* __tsan_default_options() { return "halt_on_error=1:abort_on_error=1:second_deadlock_stack=1"; }

// Qt is not built with the sanitizer: the atomics its own worker threads
// meet by (the image scaler's pool) are invisible to it, and every hand-over
// between them reads as a race. The game's code shares nothing with those
// threads; its own thread (the tune renderer) and SDL's audio thread touch
// no Qt object, so a race of theirs names no Qt frame and is still found.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libQt6Core.so\n"
           "race:libQt6Gui.so\n";
}
