// tests/test_environment.cpp -- every suite program starts in the test
// environment, however it is run: headless drivers, and the preferences,
// data and home folders inside the build, so that no test can write the
// account's own files. (The environment given to the discovered tests in
// CMake reaches them as its first entry only, so it cannot be relied on.)
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        // A driver chosen by the caller stands, as it does for the game.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("FERROWICK_BUILD_DIR", FERROWICK_BUILD_DIR, 0);
        // The folders are always ours: a test that needs another sets it itself.
        const std::string tests = FERROWICK_BUILD_DIR "/tests/";
        const struct {
            const char* variable;
            const char* folder;
        } folders[] = {
            {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"XDG_STATE_HOME", "state"}, {"HOME", "home"}};
        for (const auto& entry : folders) {
            const std::string folder = tests + entry.folder;
            std::error_code ignored;
            std::filesystem::create_directories(folder, ignored);
            setenv(entry.variable, folder.c_str(), 1);
        }
    }
};

const TestEnvironment environment;

}  // namespace
