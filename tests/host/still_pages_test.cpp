// tests/host/still_pages_test.cpp -- the window's picture of the pages that
// stand still (the main menu, the options, the high scores, a level waiting
// for its first key and the pause menu over it), drawn by the real screens
// from the generated resources on the stepped clock, so that each is the
// same picture at every run. Each picture's hash goes to a file named after
// the SDL library the test ran on; the compat pass then compares the two
// files (tests/tools/still_pages_match.sh), pixel for pixel through the hash.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/files.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "host/host.h"
#include "host/host_view.h"
#include "gameplay/level_set.h"
#include "gameplay/play_loop.h"
#include "graphics/sprite_bank.h"
#include "screens/screens.h"
#include "tests/stepped_clock.h"

namespace {

const std::string kResources = FERROWICK_BUILD_DIR "/Resources";
// Long enough for a page's opening to have settled.
constexpr uint32_t kSettledMs = 1200;

// sdl12-compat reports itself as SDL 1.2.50 and later; classic SDL ended at
// 1.2.15.
bool onSdl12Compat() {
    const SDL_version* linked = SDL_Linked_Version();
    return linked != nullptr && linked->major == 1 && linked->minor == 2 && linked->patch >= 50;
}

SDL_Event keyDown(SDLKey sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    return e;
}

uint64_t hashOf(const QImage& picture) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            h ^= row[x] & 0x00ffffffu;
            h *= 0x100000001b3ull;
        }
    }
    return h;
}

class StillPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fileExists(kResources + "/sprites.dat") || !fileExists(kResources + "/levels.dat"))
            GTEST_SKIP() << "no generated Resources in this build";
        hostPrepareVideoDriver();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError();
        screen = hostSetVideoMode(kScreenWidth, kScreenHeight, 32, SDL_DOUBLEBUF);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
        SDL_ShowCursor(SDL_DISABLE);
        setResourceFolderForTesting(kResources);
        persistentState = PersistentState{};
        persistentState.language = 0;
        persistentState.displayWidth = kScreenWidth;
        persistentState.displayHeight = kScreenHeight;
        persistentState.effectsVolume = 0.0f;
        persistentState.musicVolume = 0.0f;
        setSpriteDisplayConversion(true);
        ASSERT_TRUE(loadSpriteFiles());
        ASSERT_TRUE(loadLevels());
        clampPreferences(persistentState.languageCount, levelSet.count);
        view.resize(kScreenWidth, kScreenHeight);
    }
    void TearDown() override {
        stepped::stop();
        for (int i = 0; i < spriteBank.size && i < static_cast<int>(spriteBank.sprites.size()); ++i)
            freeSprite(spriteBank[i]);
        hostQuitSdl();
    }

    // Runs a screen on the stepped clock; the window's picture is taken at
    // the first flip after `atMs`, then Escape and a quit end the screen.
    template <typename Run>
    void picture(const char* name, uint32_t atMs, Run run) {
        stepped::start({}, 20000);
        stepped::after(atMs + 200, keyDown(SDLK_ESCAPE));
        stepped::after(atMs + 400, stepped::quitEvent());
        taken = QImage();
        takeAt = atMs;
        current = this;
        hostSetFlipObserverForTesting([](HostFlipStage stage, SDL_Surface*) {
            if (stage == HostFlipStage::Flipped && current->taken.isNull() && stepped::elapsed() >= current->takeAt)
                current->taken = current->view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        });
        run();
        hostSetFlipObserverForTesting(nullptr);
        stepped::stop();
        ASSERT_FALSE(taken.isNull()) << name << ": no flip after " << atMs << " ms";
        hashes.push_back(std::string(name) + " " + std::to_string(hashOf(taken)));
        const char* folder = std::getenv("FERROWICK_STILL_PAGES_DIR");
        if (folder != nullptr) {
            const std::filesystem::path dir = std::filesystem::path(folder) / library();
            std::filesystem::create_directories(dir);
            taken.save(QString::fromStdString((dir / (std::string(name) + ".png")).string()));
        }
    }

    static std::string library() { return onSdl12Compat() ? "sdl12-compat" : "sdl"; }

    HostView view;
    QImage taken;
    uint32_t takeAt = 0;
    std::vector<std::string> hashes;
    static inline StillPagesTest* current = nullptr;
};

TEST_F(StillPagesTest, EachStillPageHasOnePicture) {
    picture("main_menu", kSettledMs, [] { runMainMenu(menuState); });
    picture("options", kSettledMs, [] { runOptionsScreen(menuState); });
    picture("high_scores", kSettledMs, [] { runHighScoreScreen(menuState, 0); });
    picture("level_waiting", kSettledMs, [] { runPlay(); });
    // The pause menu over the level: Escape opens it, the second Escape
    // (the screen's end) continues, the quit ends play.
    picture("pause_menu", 2 * kSettledMs, [] {
        stepped::after(kSettledMs, keyDown(SDLK_ESCAPE));
        runPlay();
    });
    // The same picture twice in a run: nothing of the clock's or the
    // machine's leaks into it.
    const std::string first = hashes.front();
    picture("main_menu", kSettledMs, [] { runMainMenu(menuState); });
    EXPECT_EQ(hashes.back(), first) << "the main menu is not the same picture twice";
    hashes.pop_back();
    const char* folder = std::getenv("FERROWICK_STILL_PAGES_DIR");
    if (folder == nullptr) return;
    std::ofstream out(std::filesystem::path(folder) / (library() + ".txt"));
    for (const std::string& line : hashes) out << line << '\n';
}

}  // namespace
