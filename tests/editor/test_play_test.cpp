// tests/editor/test_play_test.cpp -- test play stands over the editor on the
// game's loop: the pause menu's way back leads to the editor, and the
// window's close or SIGTERM during the play ends the editor too, nothing
// asked (the set was saved for the play).
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "host/host.h"
#include "host/host_signals.h"
#include "editor/level_editor.h"
#include "gameplay/level_set.h"
#include "graphics/sprite_bank.h"
#include "tests/build_sprites.h"
#include "tests/stepped_clock.h"

namespace fs = std::filesystem;

namespace {

const std::string kResources = FERROWICK_BUILD_DIR "/Resources";

int questions = 0;
HostSaveAnswer countQuestion(const std::string&) {
    ++questions;
    return HostSaveAnswer::Cancel;
}
void ignoreFailure(const std::string&, const std::string&) {}

SDL_Event keyEvent(SDLKey sym, Uint16 unicode = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.unicode = unicode;
    return e;
}

class EditorTestPlay : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fileExists(kResources + "/sprites.dat") || !fileExists(kResources + "/language.dat"))
            GTEST_SKIP() << "no generated sprites in this build";
        loadBuildSpritesOnce(kResources);
        if (HasFatalFailure()) return;
        setResourceFolderForTesting(kResources);
        // The play's save goes to the player's data folder: one of ours.
        folder = fs::temp_directory_path() / ("ferrowick-test-play-" + std::to_string(getpid()));
        fs::create_directories(folder);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        // The shipped levels, each one that can be won: a save asks nothing.
        std::unique_ptr<unsigned char[]> image;
        const int length = readWholeFile(kResources + "/levels.dat", image);
        ASSERT_GT(length, 0);
        ASSERT_TRUE(parseLevels(image.get(), static_cast<size_t>(length), levelSet));
        persistentState.difficulty = 1;
        questions = 0;
        hostSetSaveDialogsForTesting(countQuestion, ignoreFailure);
        hostForgetEndRequest();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
    }
    void TearDown() override {
        stepped::stop();
        hostForgetEndRequest();
        hostSetSaveDialogsForTesting(nullptr, nullptr);
        setResourceFolderForTesting("");
        if (!folder.empty()) fs::remove_all(folder);
    }
    // The editor on the stepped clock: $ at once (the play waits paused),
    // then the script's end at 600 ms.
    ScreenState testPlayThen(const stepped::Timed& end) {
        stepped::start({{0, keyEvent(SDLK_DOLLAR, '$')}, end}, 20000);
        const ScreenState result = runEditor(0);
        EXPECT_EQ(stepped::clock().watchdogQuits, 0) << "nothing ended the editor";
        stepped::stop();
        return result;
    }
    fs::path folder;
};

TEST_F(EditorTestPlay, TheWindowsCloseOrSigtermDuringThePlayEndsTheEditorToo) {
    hostCatchEndSignals();
    const struct {
        const char* what;
        void (*request)();
    } cases[] = {
        {"the window's close", [] { hostPushQuit(); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hostForgetEndRequest();
        EXPECT_EQ(testPlayThen({600, {}, c.request}), ScreenState::Quit);
        EXPECT_EQ(questions, 0) << "the set was saved for the play: nothing to ask";
        EXPECT_TRUE(fs::exists(folder / "ferrowick" / "levels.dat"));
        EXPECT_EQ(screenDepth(), 0);
    }
}

TEST_F(EditorTestPlay, ThePauseMenusWayOutLeadsBackToTheEditor) {
    // Escape in play, then the pause menu's last item (end the game); the
    // editor is shown again and Escape leaves it.
    stepped::start({{0, keyEvent(SDLK_DOLLAR, '$')},
                    {300, keyEvent(SDLK_ESCAPE)},
                    {500, keyEvent(SDLK_UP)},
                    {600, keyEvent(SDLK_RETURN)},
                    {900, keyEvent(SDLK_ESCAPE)}},
                   20000);
    EXPECT_EQ(runEditor(0), ScreenState::MainMenu);
    EXPECT_EQ(stepped::clock().watchdogQuits, 0);
    // The first Escape went to the play, the last one to the editor.
    EXPECT_GE(stepped::elapsed(), 900u) << "the editor was left before the play began";
    EXPECT_TRUE(fs::exists(folder / "ferrowick" / "levels.dat"));
    EXPECT_EQ(questions, 0);
}

}  // namespace
