// tests/sanitizer_options.cpp -- the sanitizer tree's test programs stop at
// the first report, whatever environment the runner gives them. Leaks stay
// unchecked: Qt, fontconfig and the drivers keep process-long allocations
// that are no fault of ours.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0";
}

extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
