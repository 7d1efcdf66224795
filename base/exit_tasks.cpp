// base/exit_tasks.cpp -- the armed tasks and the one exit handler that runs
// them.
#include "base/exit_tasks.h"

#include <cstdlib>

namespace {

constexpr int kMaxExitTasks = 8;

ExitTask tasks[kMaxExitTasks];
int taskCount = 0;
bool handlerInstalled = false;

}  // namespace

void armExitTask(ExitTask task) {
    if (task == nullptr) return;
    for (int i = 0; i < taskCount; ++i)
        if (tasks[i] == task) return;
    if (taskCount == kMaxExitTasks) return;
    tasks[taskCount++] = task;
    // Installed once the first task is armed: handlers registered earlier
    // (Qt's, the libraries') then run after ours, with their state intact.
    if (!handlerInstalled) handlerInstalled = std::atexit(runExitTasks) == 0;
}

void disarmExitTask(ExitTask task) {
    for (int i = 0; i < taskCount; ++i) {
        if (tasks[i] != task) continue;
        for (int k = i; k + 1 < taskCount; ++k) tasks[k] = tasks[k + 1];
        --taskCount;
        return;
    }
}

void runExitTasks() {
    // Each task is taken off before it runs, so a task that ends the process
    // itself never runs twice.
    while (taskCount > 0) {
        const ExitTask task = tasks[--taskCount];
        task();
    }
}
