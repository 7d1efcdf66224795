// shell/command_line.h -- the program's options: --help, --version,
// --windowed and --fullscreen, read before any window or display is needed.
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for.
struct CommandLineChoice {
    enum Action { Run, ShowHelp, ShowVersion, Refuse } action = Run;
    int fullScreen = -1;  // -1 keep the stored window form, 0 windowed, 1 full screen
    QString error;        // for Refuse: the one line to print
};

// Reads the arguments (the program's name first).
CommandLineChoice parseCommandLine(const QStringList& arguments);

// The text of --help and of --version.
QString commandLineHelp();
QString commandLineVersion();

// Handles the arguments: prints help, the version or the error and gives the
// exit status (0, or 2 for a refused line); -1 when the game is to run, after
// handing the window form over to the game.
int handleCommandLine(int argc, char** argv);
