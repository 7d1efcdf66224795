// tests/host/qt_environment.cpp -- one QApplication for a whole test
// run (widgets need it); the tests choose the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        static int argc = 1;
        static char name[] = "ferrowick_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
