// shell/app_main.h -- the program's main steps: the application, one
// instance, the window, the game; and the error box for an escaped
// exception.
#pragma once

#include <QString>

// The exit status when no display can be opened.
constexpr int kNoDisplayStatus = 1;

// Builds the application; unless another instance runs, creates the main
// window and runs the game. Returns 0.
int appMain(int argc, char** argv);

// appMain inside the exception guard: an escaped exception shows the error
// box and gives -1.
int guardedMain(int argc, char** argv);

// The error box's title and text.
QString errorBoxTitle();
QString errorBoxText();
