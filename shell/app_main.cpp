// shell/app_main.cpp -- from main to the game: the application object, the
// single-instance check, the main window, gameMain; the catch-all error box.
#include "shell/app_main.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "base/crash_report.h"

#include "base/exit_tasks.h"
#include "base/files.h"
#include "core/game_main.h"
#include "host/host.h"
#include "shell/command_line.h"
#include "shell/ferrowick_app.h"

namespace {

// A start that cannot take the lock ends as a failed start does.
constexpr int kLockRefusedStatus = -1;

QtMessageHandler handlerBeforeStart = nullptr;
// The window system Qt said it could not load, from its warnings before the
// fatal message ("Could not find the Qt platform plugin "wayland" ...").
QByteArray platformNotLoaded;

// The platform a message of Qt's says it could not find or load, or none.
QByteArray platformNamedIn(const QString& message) {
    static const char* const kPrefixes[] = {"Could not find the Qt platform plugin \"",
                                            "Could not load the Qt platform plugin \""};
    for (const char* prefix : kPrefixes) {
        const int at = message.indexOf(QLatin1String(prefix));
        if (at < 0) continue;
        const int from = at + static_cast<int>(std::strlen(prefix));
        const int to = message.indexOf(QLatin1Char('"'), from);
        if (to > from) return message.mid(from, to - from).toUtf8();
    }
    return {};
}

// While the application object connects to the display, Qt's complaints are
// held back: when no display answers, or the window system asked for has no
// platform plugin here, Qt ends with a fatal message (and an abort), and the
// player gets one line saying which, and status 1, instead.
void startMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    (void)context;
    if (type != QtFatalMsg) {
        const QByteArray platform = platformNamedIn(message);
        if (!platform.isEmpty()) platformNotLoaded = platform;
        return;
    }
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM").split(':').value(0);
    const QByteArray platform = !platformNotLoaded.isEmpty() ? platformNotLoaded : asked;
    if (!platform.isEmpty() && platform != "xcb") {
        std::fprintf(stderr,
                     "ferrowick: Qt could not start its \"%s\" platform (for Wayland, install qt6-wayland; "
                     "QT_QPA_PLATFORM=xcb runs on X11)\n",
                     platform.constData());
    } else {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "ferrowick: no display could be opened (DISPLAY=%s)\n",
                     display != nullptr && *display != '\0' ? display : "unset");
    }
    std::fflush(stderr);
    std::_Exit(kNoDisplayStatus);
}

void showErrorBox(int argc, char** argv) {
    QApplication app(argc, argv);
    QMessageBox::critical(QApplication::activeWindow(), errorBoxTitle(), errorBoxText(), QMessageBox::Ok);
}

}  // namespace

int appMain(int argc, char** argv) {
    // Help, the version and a refused option need no display.
    const int status = handleCommandLine(argc, argv);
    if (status >= 0) return status;
    settleHomeFolder();
    installCrashReport();
    hostPrepareVideoDriver();
    // Qt's own shared memory stays off: before painting over a shared
    // picture Qt waits for the server, and with three games on one busy
    // server that wait was seen to stay unanswered for over a minute, the
    // window black and its close unanswered. The game's picture goes through
    // the view's own shared memory, whose waits are bounded; only the menu
    // bar and the dialogs are painted by Qt. A player who sets the variable
    // keeps the choice.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    handlerBeforeStart = qInstallMessageHandler(startMessageHandler);
    FerrowickApp app(argc, argv);
    qInstallMessageHandler(handlerBeforeStart);
    switch (app.checkInstance()) {
    case InstanceCheck::First: break;
    case InstanceCheck::AnotherRuns: return 0;
    case InstanceCheck::Refused: return kLockRefusedStatus;
    }
    // A report the last run left is said once, here and in the Help menu.
    const std::string report = takeNewCrashReport();
    if (!report.empty())
        std::fprintf(stderr, "ferrowick: the last run ended on an error; its report is %s\n", report.c_str());
    app.newMainWindow();
    return gameMain(argc, argv);
}

QString errorBoxTitle() { return QObject::tr("An error occurred."); }

QString errorBoxText() {
    return QObject::tr("The application will be terminated by an application error. ") +
           QObject::tr("Please verify your installation to solve this problem.");
}

int guardedMain(int argc, char** argv) {
    try {
        return appMain(argc, argv);
    } catch (const std::exception& e) {
        writeExceptionReport((std::string("uncaught exception: ") + e.what()).c_str());
        showErrorBox(argc, argv);
        return -1;
    } catch (...) {
        // What the game still holds is written before the box.
        runExitTasks();
        writeExceptionReport("uncaught exception");
        showErrorBox(argc, argv);
        return -1;
    }
}
