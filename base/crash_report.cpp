// base/crash_report.cpp -- the crash report: a file written from the fatal
// signal's handler with only calls that are safe there, or after an
// exception; and the next start's look for a report not yet told of.
#include "base/crash_report.h"

#include "base/identity.h"

#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>

namespace {

constexpr int kPathSize = 1024;
constexpr int kMaxFrames = 64;
constexpr const char kReportPrefix[] = "crash-";
constexpr const char kReportSuffix[] = ".txt";
// Touched once a start has told of the reports before it.
constexpr const char kToldMark[] = ".told";
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Filled before any crash, so the handler formats nothing it must allocate.
char reportFolder[kPathSize] = "";
volatile sig_atomic_t currentScreen = -1;
volatile sig_atomic_t writing = 0;
std::string reportOfThisStart;

const char* screenName(int code) {
    switch (static_cast<ScreenState>(code)) {
    case ScreenState::MainMenu: return "main menu";
    case ScreenState::Difficulty: return "difficulty";
    case ScreenState::StartLevel: return "start level";
    case ScreenState::Language: return "language";
    case ScreenState::Play: return "play";
    case ScreenState::HighScores: return "high scores";
    case ScreenState::EnterHighScore: return "high-score entry";
    case ScreenState::Options: return "options";
    case ScreenState::Credits: return "credits";
    case ScreenState::Editor: return "level editor";
    case ScreenState::WatchReplay: return "replay";
    case ScreenState::Attract: return "attract mode";
    case ScreenState::Stay:
    case ScreenState::Quit: break;
    }
    return "start-up";
}

// Appends text to a fixed buffer, keeping it terminated; safe in a handler.
void append(char* buffer, size_t size, const char* text) {
    size_t at = std::strlen(buffer);
    while (*text != '\0' && at + 1 < size) buffer[at++] = *text++;
    buffer[at] = '\0';
}

void appendNumber(char* buffer, size_t size, unsigned long value, int width = 0) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0 && n < 23);
    while (n < width && n < 23) digits[n++] = '0';
    char text[24];
    for (int i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
    text[n] = '\0';
    append(buffer, size, text);
}

void writeText(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t done = write(fd, text, left);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return;
        text += done;
        left -= static_cast<size_t>(done);
    }
}

// Makes the folder and its parents; each step may already be there.
void makeFolder(const char* folder) {
    char step[kPathSize];
    for (size_t i = 1; folder[i - 1] != '\0' && i < sizeof step; ++i) {
        if (folder[i] == '/' || folder[i] == '\0') {
            std::memcpy(step, folder, i);
            step[i] = '\0';
            mkdir(step, 0700);
        }
    }
}

// Civil date from days since 1970 (Howard Hinnant's algorithm), for a name
// that sorts by time; gmtime is not safe in a signal handler.
void civilDate(long days, long& year, unsigned& month, unsigned& day) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

// Opens a new report "crash-YYYYMMDD-HHMMSS-<pid>.txt"; -1 when it cannot.
int openReport(char* path, size_t size) {
    if (reportFolder[0] == '\0') return -1;
    makeFolder(reportFolder);
    const time_t now = time(nullptr);
    long year;
    unsigned month, day;
    civilDate(static_cast<long>(now / 86400), year, month, day);
    const unsigned long seconds = static_cast<unsigned long>(now % 86400);
    path[0] = '\0';
    append(path, size, reportFolder);
    append(path, size, "/");
    append(path, size, kReportPrefix);
    appendNumber(path, size, static_cast<unsigned long>(year), 4);
    appendNumber(path, size, month, 2);
    appendNumber(path, size, day, 2);
    append(path, size, "-");
    appendNumber(path, size, seconds / 3600, 2);
    appendNumber(path, size, seconds / 60 % 60, 2);
    appendNumber(path, size, seconds % 60, 2);
    append(path, size, "-");
    appendNumber(path, size, static_cast<unsigned long>(getpid()));
    // A second report of the same process in the same second never replaces
    // the first: it takes the next free number.
    const size_t stem = std::strlen(path);
    for (unsigned long again = 1; again < 100; ++again) {
        path[stem] = '\0';
        if (again > 1) {
            append(path, size, "-");
            appendNumber(path, size, again);
        }
        append(path, size, kReportSuffix);
        const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The report's body: what ended the program, the version, the screen and
// the calls that led there.
void writeReport(int fd, const char* cause) {
    writeText(fd, "Ferrowick crash report\nversion: ");
    writeText(fd, kProductVersion);
    writeText(fd, "\ncause: ");
    writeText(fd, cause);
    writeText(fd, "\nscreen: ");
    writeText(fd, screenName(currentScreen));
    writeText(fd, "\nbacktrace:\n");
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    backtrace_symbols_fd(frames, count, fd);
}

void sayWhere(const char* path) {
    char line[kPathSize + 64] = "ferrowick: crashed; the report is in ";
    append(line, sizeof line, path);
    append(line, sizeof line, "\n");
    writeText(STDERR_FILENO, line);
}

void onFatalSignal(int number) {
    // A second fault while writing (or the abort of a terminate handler
    // that wrote already) only ends the process.
    if (writing == 0) {
        writing = 1;
        char path[kPathSize];
        const int fd = openReport(path, sizeof path);
        if (fd >= 0) {
            char cause[64] = "signal ";
            appendNumber(cause, sizeof cause, static_cast<unsigned long>(number));
            append(cause, sizeof cause, " (");
            append(cause, sizeof cause, sigabbrev_np(number) != nullptr ? sigabbrev_np(number) : "?");
            append(cause, sizeof cause, ")");
            writeReport(fd, cause);
            close(fd);
            sayWhere(path);
        }
    }
    signal(number, SIG_DFL);
    raise(number);
}

void onTerminate() {
    std::string what = "uncaught exception";
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what += ": ";
            what += e.what();
        } catch (...) {}
    }
    writeExceptionReport(what.c_str());
    writing = 1;
    std::abort();
}

bool isReportName(const char* name) {
    const size_t length = std::strlen(name);
    const size_t prefix = sizeof kReportPrefix - 1, suffix = sizeof kReportSuffix - 1;
    return length > prefix + suffix && std::strncmp(name, kReportPrefix, prefix) == 0 &&
           std::strcmp(name + length - suffix, kReportSuffix) == 0;
}

}  // namespace

std::string crashReportFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') return std::string(state) + "/ferrowick";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.local/state/ferrowick";
}

void installCrashReport() {
    const std::string folder = crashReportFolder();
    if (folder.size() >= kPathSize - 64) return;  // no room for a report's name
    std::memcpy(reportFolder, folder.c_str(), folder.size() + 1);
    // The first backtrace loads the unwinder, which allocates: do it now.
    void* frames[1];
    backtrace(frames, 1);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int number : kFatalSignals) sigaction(number, &action, nullptr);
    std::set_terminate(onTerminate);
}

void noteCrashScreen(ScreenState screen) { currentScreen = static_cast<int>(screen); }

std::string writeExceptionReport(const char* what) {
    if (reportFolder[0] == '\0') {
        const std::string folder = crashReportFolder();
        if (folder.size() >= kPathSize - 64) return {};
        std::memcpy(reportFolder, folder.c_str(), folder.size() + 1);
    }
    char path[kPathSize];
    const int fd = openReport(path, sizeof path);
    if (fd < 0) return {};
    writeReport(fd, what != nullptr ? what : "uncaught exception");
    close(fd);
    sayWhere(path);
    return path;
}

std::string takeNewCrashReport() {
    reportOfThisStart.clear();
    const std::string folder = crashReportFolder();
    const std::string mark = folder + "/" + kToldMark;
    struct stat told;
    const bool hasMark = stat(mark.c_str(), &told) == 0;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return {};
    std::string newest;
    struct timespec newestTime {};
    while (const dirent* entry = readdir(dir)) {
        if (!isReportName(entry->d_name)) continue;
        const std::string path = folder + "/" + entry->d_name;
        struct stat info;
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        const auto later = [](const struct timespec& a, const struct timespec& b) {
            return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
        };
        if (hasMark && !later(info.st_mtim, told.st_mtim)) continue;
        if (newest.empty() || later(info.st_mtim, newestTime) || (!later(newestTime, info.st_mtim) && path > newest)) {
            newest = path;
            newestTime = info.st_mtim;
        }
    }
    closedir(dir);
    if (newest.empty()) return {};
    // Marked told now: a later start says nothing of this one.
    const int fd = open(mark.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        futimens(fd, nullptr);
        close(fd);
    }
    reportOfThisStart = newest;
    return newest;
}

const std::string& crashReportOfThisStart() { return reportOfThisStart; }
