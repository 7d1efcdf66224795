// tests/base/exit_tasks_test.cpp -- the tasks an early exit still runs: each
// once, the last armed first, none once disarmed, and all of them when the
// process ends through exit() from anywhere.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/exit_tasks.h"

namespace {

std::string& ran() {
    static std::string order;
    return order;
}
void taskA() { ran() += 'a'; }
void taskB() { ran() += 'b'; }
void taskC() { ran() += 'c'; }
void sayA() { std::fputs("a ran\n", stderr); }
void sayB() { std::fputs("b ran\n", stderr); }

}  // namespace

TEST(ExitTasks, RunOnceLastArmedFirstAndNotOnceDisarmed) {
    ran().clear();
    armExitTask(taskA);
    armExitTask(taskB);
    armExitTask(taskA);  // armed already: still once
    armExitTask(taskC);
    disarmExitTask(taskB);
    runExitTasks();
    EXPECT_EQ(ran(), "ca");
    runExitTasks();
    EXPECT_EQ(ran(), "ca") << "a task runs once";
}

// The way Qt ends the game when the display goes (exit(1) from inside its
// event processing): the armed tasks run before the process ends.
TEST(ExitTasks, AnExitFromAnywhereRunsTheArmedTasks) {
    EXPECT_EXIT(
        {
            armExitTask(sayA);
            armExitTask(sayB);
            disarmExitTask(sayA);
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "^b ran\n$");
}
