// shell/command_line.h -- the program's options: --help, --version,
// --windowed, --fullscreen, the level tools (--check-levels, --export-levels
// with --title and --author, --import-levels), --replay and --verify-replay,
// and a level pack to open, read before any window or display is needed.
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for.
struct CommandLineChoice {
    enum Action {
        Run,
        ShowHelp,
        ShowVersion,
        Refuse,
        CheckLevels,
        ExportLevels,
        ImportLevels,
        VerifyReplay,
        WatchReplay
    } action = Run;
    int fullScreen = -1;    // -1 keep the stored window form, 0 windowed, 1 full screen
    QString error;          // for Refuse: the one line to print
    QString file;           // of a level tool or a replay, or the pack to open with Run
    QString title, author;  // of an exported pack
};

// Reads the arguments (the program's name first).
CommandLineChoice parseCommandLine(const QStringList& arguments);

// The text of --help and of --version.
QString commandLineHelp();
QString commandLineVersion();

// Plays a replay headless, prints "score S wagons W steps T hash H" and gives
// the exit status: 0 when it ends on the figures recorded, 1 when it does
// not, 2 when the file is not a replay or is refused (the reason on stderr).
int verifyReplayFile(const QString& path);

// Handles the arguments: prints help, the version or the error, or runs a
// level tool or verifies a replay, and gives the exit status (0, 1 for a
// tool's failed result, 2 for a refused line or file); -1 when the game is to
// run, after handing the window form (and a pack opened with it, once
// imported, or a replay to show) over to the game.
int handleCommandLine(int argc, char** argv);
