// base/exit_tasks.h -- what must still be done however the process ends once
// the game has started: the preferences written, the instance's files
// removed. The normal end does these itself and disarms them.
#pragma once

using ExitTask = void (*)();

// Arms a task to run once if the process ends before it is disarmed: through
// exit() from anywhere (a display lost under Qt, a resource missing in
// play), or through runExitTasks() on the paths that do not call exit (an
// escaped exception, an abort). A task already armed is not added twice.
// Through exit() a task runs after the destructors of the statics first made
// since the first task was armed: what it reads must be made before that
// (a namespace-scope object) or never destroyed.
void armExitTask(ExitTask task);
// The task has been done on the normal path, or must no longer run.
void disarmExitTask(ExitTask task);
// Runs every armed task once, last armed first, and disarms them all.
void runExitTasks();
