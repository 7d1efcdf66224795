// base/crash_report.h -- the report a crash leaves behind: a fatal signal or
// an uncaught exception writes the version, the cause, the screen that ran
// and a backtrace to a file in $XDG_STATE_HOME/ferrowick/, and the next
// start finds it.
#pragma once

#include <string>

#include "base/screen_state.h"

// The folder reports go to: $XDG_STATE_HOME/ferrowick, by default
// ~/.local/state/ferrowick (a relative XDG_STATE_HOME is ignored, as the
// XDG rules ask).
std::string crashReportFolder();

// Prepares everything a report needs (its folder's path, the backtrace
// machinery) and installs the handlers of SIGSEGV, SIGBUS, SIGFPE, SIGILL
// and SIGABRT and of std::terminate. A handled signal writes its report and
// then ends the process by the same signal, as it would have without us.
void installCrashReport();

// The screen the driver runs now, named in a report.
void noteCrashScreen(ScreenState screen);

// Writes a report for an exception that ended the program; the path written,
// or empty when none could be.
std::string writeExceptionReport(const char* what);

// The newest report in the folder that no start has told of yet, or empty;
// it is marked told, so the next start after this one says nothing.
std::string takeNewCrashReport();
// The report the last takeNewCrashReport found this run (the Help menu
// offers it), or empty.
const std::string& crashReportOfThisStart();
