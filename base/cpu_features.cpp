// base/cpu_features.cpp -- what the processor offers, from the compiler's own
// query of it.
#include "base/cpu_features.h"

bool cpuHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();  // may run before the library's own constructors
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
