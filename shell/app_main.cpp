// shell/app_main.cpp -- from main to the game: the application object, the
// single-instance check, the main window, gameMain; the catch-all error box.
#include "shell/app_main.h"

#include <QApplication>
#include <QMessageBox>

#include "core/game_main.h"
#include "core/host/host.h"
#include "shell/command_line.h"
#include "shell/ferrowick_app.h"

int appMain(int argc, char** argv)
{
    // Help, the version and a refused option need no display.
    const int status = handleCommandLine(argc, argv);
    if (status >= 0)
        return status;
    hostPrepareVideoDriver();
    FerrowickApp app(argc, argv);
    if (app.isRunning())
        return 0;
    app.newMainWindow();
    gameMain(argc, argv);
    return 0;
}

QString errorBoxTitle()
{
    return QObject::tr("An error occured.");
}

QString errorBoxText()
{
    return QObject::tr("The application will be terminated by an application error. ")
        + QObject::tr("Please verify your installation to solve this problem.");
}

int guardedMain(int argc, char** argv)
{
    try {
        return appMain(argc, argv);
    } catch (...) {
        QApplication app(argc, argv);
        QMessageBox::critical(QApplication::activeWindow(), errorBoxTitle(), errorBoxText(), QMessageBox::Ok);
        return -1;
    }
}
