// tests/private_data_home.h -- a test fixture that points XDG_DATA_HOME at a
// folder of its own for each test and puts the old value back after, so the
// player's files a test writes (replays, best runs) never meet another's.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

struct PrivateDataHome : ::testing::Test {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   (std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) +
                                    "_" + std::to_string(getpid()));
    std::string oldDataHome;
    bool hadDataHome = false;
    void SetUp() override {
        std::filesystem::create_directories(folder);
        if (const char* home = std::getenv("XDG_DATA_HOME")) {
            hadDataHome = true;
            oldDataHome = home;
        }
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    void TearDown() override {
        if (hadDataHome)
            setenv("XDG_DATA_HOME", oldDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(folder);
    }
};
