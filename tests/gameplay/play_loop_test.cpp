// tests/gameplay/play_loop_test.cpp -- the play loop run headless, frame by
// frame on a stepped clock, with events delivered on a schedule as a player
// would press keys: the pause, focus, screenshots, the pause menu, crashes,
// the next level and the final bonus; and a recorded game watched.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <filesystem>
#include <optional>

#include "base/files.h"
#include "base/settings.h"
#include "gameplay/best_runs.h"
#include "gameplay/board_geometry.h"
#include "gameplay/play_feedback.h"
#include "gameplay/play_loop.h"
#include "gameplay/replay_watch.h"
#include "host/host.h"
#include "tests/gameplay/headless.h"
#include "tests/gameplay/replay_fixture.h"
#include "tests/build_sprites.h"
#include "tests/stepped_clock.h"

namespace {

const std::string kResources = FERROWICK_BUILD_DIR "/Resources";

using Step = stepped::Timed;

SDL_Event keyEvent(int key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDLKey>(key);
    return e;
}

// A key pressed at atMs and let go 120 ms later: longer than a frame, as a
// real press is.
void tap(std::vector<Step>& script, uint32_t atMs, int key) {
    script.push_back({atMs, keyEvent(key, true)});
    script.push_back({atMs + 120, keyEvent(key, false)});
}

void quitAt(std::vector<Step>& script, uint32_t atMs) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    script.push_back({atMs, e});
}

// Space every 250 ms over a span: it ends each pause and skips each movie,
// and does nothing while the train runs.
void keepPressingSpace(std::vector<Step>& script, uint32_t fromMs, uint32_t toMs) {
    for (uint32_t t = fromMs; t < toMs; t += 250) tap(script, t, SDLK_SPACE);
}

class PlayLoopTest : public ::testing::Test {
protected:
    std::filesystem::path workFolder, oldFolder;
    std::string oldHome;
    std::optional<std::string> oldConfigHome;

    void SetUp() override {
        if (!fileExists(kResources + "/sprites.dat") || !fileExists(kResources + "/language.dat"))
            GTEST_SKIP() << "no generated sprites in this build";
        loadBuildSpritesOnce(kResources);
        if (HasFatalFailure()) return;
        setResourceFolderForTesting(kResources);
        oldFolder = std::filesystem::current_path();
        workFolder = std::filesystem::temp_directory_path() / ("ferrowick-play-" + std::to_string(::getpid()));
        std::filesystem::create_directories(workFolder);
        std::filesystem::current_path(workFolder);
        // Screenshots go to the pictures folder of this home.
        const char* home = std::getenv("HOME");
        oldHome = home ? home : "";
        setenv("HOME", workFolder.c_str(), 1);
        // Completing a level writes the preferences: never the account's,
        // even where the environment names a configuration folder.
        const char* configHome = std::getenv("XDG_CONFIG_HOME");
        oldConfigHome.reset();
        if (configHome) oldConfigHome = configHome;
        setenv("XDG_CONFIG_HOME", workFolder.c_str(), 1);
        persistentState.difficulty = 1;
        persistentState.level = 0;
        persistentState.highestLevel = 0;
        levelSet.count = 0;
        drainEvents();
    }
    void TearDown() override {
        stepped::stop();
        drainEvents();
        if (!oldFolder.empty()) std::filesystem::current_path(oldFolder);
        if (!workFolder.empty()) {
            setenv("HOME", oldHome.c_str(), 1);
            if (oldConfigHome)
                setenv("XDG_CONFIG_HOME", oldConfigHome->c_str(), 1);
            else
                unsetenv("XDG_CONFIG_HOME");
        }
        if (!workFolder.empty()) std::filesystem::remove_all(workFolder);
        setResourceFolderForTesting("");
    }
    static void drainEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
    }
    bool needMovies() {
        for (const char* name : {"/movies/crash.divx", "/movies/movie1.divx", "/movies/movie6.divx"})
            if (!fileExists(kResources + name)) return false;
        return true;
    }
    // Runs the play loop on the stepped clock, each scripted event delivered
    // at the first frame that reaches its time; the rest of the script is
    // dropped once the loop has returned.
    ScreenState play(const std::vector<Step>& script) {
        stepped::start(script);
        const ScreenState result = runPlay();
        stepped::stop();
        return result;
    }
};

// A ring with one wagon far along it: nothing ends by itself soon.
const std::vector<std::string> kRing = {"",
                                        "",
                                        "",
                                        "..#############",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#...........#",
                                        "..#...........#",
                                        "..####>######W#"};

TEST_F(PlayLoopTest, TheGameWaitsPausedAndF12TakesNumberedScreenshots) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    const int firstNumber = playScreen.screenshotCount;
    std::vector<Step> script;
    tap(script, 200, SDLK_F12);
    quitAt(script, 700);
    EXPECT_EQ(play(script), ScreenState::Quit);
    EXPECT_TRUE(playState.paused);
    EXPECT_FLOAT_EQ(playState.train.noseDistance, kStartNoseDistance);
    EXPECT_EQ(playState.playTime, 0);
    // Held for several frames, F12 saves one picture: it acts on the press.
    // The picture is a file of the pictures folder, none in the working folder.
    const int taken = playScreen.screenshotCount - firstNumber;
    EXPECT_EQ(taken, 1);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(workFolder / "Pictures" / "Ferrowick"))
        files += entry.path().extension() == ".png";
    EXPECT_EQ(files, taken);
    for (const auto& entry : std::filesystem::directory_iterator(workFolder))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
    EXPECT_EQ(persistentState.lives, kStartLives);
    EXPECT_EQ(persistentState.score, 0);
}

// P and H held for half a second act once, as the key goes down; the
// pause they toggle stands until the next press.
TEST_F(PlayLoopTest, PAndHHeldActOncePerPress) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    const struct {
        const char* what;
        int key;
        bool paused;
        bool hintOn;
    } cases[] = {
        {"P pauses the running game", SDLK_p, true, true},
        {"H hides the hint", SDLK_h, false, false},
    };
    for (const auto& c : cases) {
        std::vector<Step> script;
        tap(script, 100, SDLK_RETURN);  // the train runs
        script.push_back({400, keyEvent(c.key, true)});
        script.push_back({900, keyEvent(c.key, false)});
        quitAt(script, 1100);
        EXPECT_EQ(play(script), ScreenState::Quit) << c.what;
        EXPECT_EQ(playState.paused != 0, c.paused) << c.what;
        EXPECT_EQ(playState.hintOn != 0, c.hintOn) << c.what;
        drainEvents();
    }
    // P again, held, on the paused game: it runs on, once.
    std::vector<Step> script;
    tap(script, 100, SDLK_RETURN);
    script.push_back({300, keyEvent(SDLK_p, true)});
    script.push_back({800, keyEvent(SDLK_p, false)});
    script.push_back({1000, keyEvent(SDLK_p, true)});
    script.push_back({1500, keyEvent(SDLK_p, false)});
    quitAt(script, 1700);
    EXPECT_EQ(play(script), ScreenState::Quit);
    EXPECT_FALSE(playState.paused);
    const float ran = playState.train.noseDistance - kStartNoseDistance;
    EXPECT_NEAR(ran, playState.playTime * 0.12, 2.0);
    // Running from 100 to 300 ms and from 1000 ms on: about 0.9 s, not 1.6 s.
    EXPECT_GT(playState.playTime, 600);
    EXPECT_LT(playState.playTime, 1200);
}

TEST_F(PlayLoopTest, AnArrowEndsThePauseAndThenBecomesAPreference) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    std::vector<Step> script;
    script.push_back({200, keyEvent(SDLK_UP, true)});
    quitAt(script, 700);
    EXPECT_EQ(play(script), ScreenState::Quit);
    EXPECT_FALSE(playState.paused);
    EXPECT_EQ(playState.preferences[0], DirUp);
    EXPECT_EQ(playState.heldArrows, HeldUp);
    EXPECT_GT(playState.train.noseDistance, kStartNoseDistance);
}

// The controls the player chose stand in settings.ini: after a restart (the
// file read back) the key given to an action does it and the key it had
// does nothing, not even end the pause; a pad button given an action does
// it too, while the pad's stick keeps steering.
TEST_F(PlayLoopTest, ARemappedKeyActsAndTheOldOneDoesNotAfterARestart) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    const GameSettings before = gameSettings;
    GameSettings chosen = defaultGameSettings();
    bindKey(chosen, ControlUp, SDLK_w);
    bindKey(chosen, ControlPause, SDLK_q);
    bindPadButton(chosen, ControlLeft, 4);
    const std::string path = (workFolder / "ferrowick" / "settings.ini").string();
    ASSERT_TRUE(writeGameSettings(path, chosen));
    gameSettings = defaultGameSettings();
    ASSERT_TRUE(readGameSettings(path, gameSettings));

    std::vector<Step> oldKey;
    oldKey.push_back({200, keyEvent(SDLK_UP, true)});
    quitAt(oldKey, 600);
    EXPECT_EQ(play(oldKey), ScreenState::Quit);
    EXPECT_TRUE(playState.paused);
    EXPECT_NE(playState.preferences[0], DirUp);

    std::vector<Step> newKey;
    newKey.push_back({200, keyEvent(SDLK_w, true)});
    newKey.push_back({500, keyEvent(SDLK_w, false)});
    tap(newKey, 700, SDLK_p);  // P is no longer the pause
    quitAt(newKey, 1000);
    EXPECT_EQ(play(newKey), ScreenState::Quit);
    EXPECT_FALSE(playState.paused);
    EXPECT_EQ(playState.preferences[0], DirUp);

    std::vector<Step> padAndPause;
    SDL_Event pad = keyEvent(kHostPadButtonKey + 4, true);
    pad.key.keysym.scancode = HostPadButton;
    padAndPause.push_back({200, pad});  // ends the wait
    pad.type = SDL_KEYUP;
    pad.key.state = SDL_RELEASED;
    padAndPause.push_back({300, pad});
    pad.type = SDL_KEYDOWN;
    pad.key.state = SDL_PRESSED;
    padAndPause.push_back({400, pad});  // then steers left
    tap(padAndPause, 700, SDLK_q);      // Q pauses
    quitAt(padAndPause, 1000);
    EXPECT_EQ(play(padAndPause), ScreenState::Quit);
    EXPECT_EQ(playState.preferences[0], DirLeft);
    EXPECT_TRUE(playState.paused);
    gameSettings = before;
}

// The speed assist slows the difficulty's speed by its percentage, and a
// level started so marks the game as assisted; at 100 % nothing changes.
TEST_F(PlayLoopTest, TheSpeedAssistSlowsTheTrainAndMarksTheGame) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    const GameSettings before = gameSettings;
    const struct {
        int percent, difficulty;
        double speed;
        bool assisted;
    } cases[] = {{100, 1, 120.0, false}, {70, 1, 84.0, true}, {50, 2, 90.0, true}, {90, 0, 72.0, true}};
    for (const auto& c : cases) {
        gameSettings.speedPercent = c.percent;
        persistentState.difficulty = c.difficulty;
        std::vector<Step> script;
        quitAt(script, 100);
        EXPECT_EQ(play(script), ScreenState::Quit);
        EXPECT_DOUBLE_EQ(persistentState.baseSpeed, c.speed) << c.percent;
        EXPECT_DOUBLE_EQ(persistentState.speed, c.speed) << c.percent;
        EXPECT_EQ(currentGameAssisted, c.assisted) << c.percent;
    }
    gameSettings = before;
    currentGameAssisted = false;
}

// A press let go before its frame comes (a quick tap while the game falls
// behind its events) still acts once: it ends the wait, or it steers. A key
// that acts as it goes down (P) uses the tap up, as it does a held key.
TEST_F(PlayLoopTest, AKeyLetGoBeforeItsFrameStillActsOnce) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    const struct {
        const char* what;
        int key;
        int thenPressed;  // 0: none; else pressed in the same frame after the tap
        bool trainRunning;
        bool paused;
        int preferred;  // -1: the preferences are not looked at
    } cases[] = {
        {"an arrow ends the wait", SDLK_UP, 0, false, false, -1},
        {"Return ends the wait", SDLK_RETURN, 0, false, false, -1},
        {"an arrow steers the running train", SDLK_UP, 0, true, false, DirUp},
        {"another arrow steers the running train", SDLK_LEFT, 0, true, false, DirLeft},
        {"P after a quick arrow pauses and stays paused", SDLK_UP, SDLK_p, true, true, -1},
    };
    for (const auto& c : cases) {
        std::vector<Step> script;
        if (c.trainRunning) tap(script, 100, SDLK_RETURN);
        script.push_back({400, keyEvent(c.key, true)});
        script.push_back({400, keyEvent(c.key, false)});
        if (c.thenPressed != 0) tap(script, 400, c.thenPressed);
        quitAt(script, 700);
        EXPECT_EQ(play(script), ScreenState::Quit) << c.what;
        EXPECT_EQ(playState.paused != 0, c.paused) << c.what;
        EXPECT_EQ(playState.heldArrows, 0) << c.what;
        if (c.preferred >= 0) {
            EXPECT_EQ(playState.preferences[0], c.preferred) << c.what;
        }
        drainEvents();
    }
}

// The time each frame of a slower machine takes beside the frame pacing.
int frameWorkMs = 0;
uint32_t busyTicks() {
    stepped::clock().now += static_cast<uint32_t>(frameWorkMs);
    return stepped::clock().now;
}
constexpr FrameTimeSource kBusySource = {busyTicks, stepped::delay, stepped::deliver};

// However long the frames take, the game runs in steps of the frame tick:
// the train covers 120 pixels a second of play and the play time keeps up
// with the clock, as it did when each frame advanced by its own length.
TEST_F(PlayLoopTest, SlowFramesRunSeveralStepsAndTheTrainKeepsItsSpeed) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    for (int work : {0, 5, 17, 30, 45}) {
        std::vector<Step> script;
        tap(script, 100, SDLK_RETURN);
        quitAt(script, 2100);
        stepped::start(script);
        frameWorkMs = work;
        setFrameTimeSource(&kBusySource);
        EXPECT_EQ(runPlay(), ScreenState::Quit) << work;
        stepped::stop();
        const float ran = playState.train.noseDistance - kStartNoseDistance;
        EXPECT_NEAR(ran, playState.playTime * 0.12, 0.05) << work;
        // Running from the first frame past 100 ms to the last before 2100.
        EXPECT_GT(playState.playTime, 1900 - 2 * work) << work;
        EXPECT_LE(playState.playTime, 2000) << work;
        EXPECT_EQ(playState.playTime % kStepMs, 0) << work;
        drainEvents();
    }
}

TEST_F(PlayLoopTest, LosingFocusPausesAndPlayTimeStops) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    std::vector<Step> script;
    tap(script, 100, SDLK_RETURN);
    SDL_Event lost{};
    lost.type = SDL_ACTIVEEVENT;
    lost.active.gain = 0;
    lost.active.state = SDL_APPMOUSEFOCUS;
    script.push_back({500, lost});
    quitAt(script, 1300);
    EXPECT_EQ(play(script), ScreenState::Quit);
    EXPECT_TRUE(playState.paused);
    // About 0.4 s of running at 120 pixels a second, not 1.2 s.
    EXPECT_GT(playState.playTime, 200);
    EXPECT_LT(playState.playTime, 650);
    EXPECT_NEAR(playState.train.noseDistance - kStartNoseDistance, playState.playTime * 0.12, 2.0);
}

// A key held while the window loses the focus, or while the pause menu is
// open, is let go where the play loop never hears of it. The game must still
// stand paused afterwards until a new key is pressed.
TEST_F(PlayLoopTest, AKeyHeldAcrossALostFocusOrThePauseMenuIsForgotten) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    SDL_Event lost{};
    lost.type = SDL_ACTIVEEVENT;
    lost.active.gain = 0;
    lost.active.state = SDL_APPINPUTFOCUS;
    const struct {
        const char* what;
        bool throughMenu;
    } cases[] = {{"focus lost", false}, {"pause menu", true}};
    for (const auto& c : cases) {
        std::vector<Step> script;
        tap(script, 100, SDLK_RETURN);
        script.push_back({300, keyEvent(SDLK_RIGHT, true)});  // held from here
        if (c.throughMenu) {
            tap(script, 500, SDLK_ESCAPE);
            script.push_back({700, keyEvent(SDLK_RIGHT, false)});  // let go in the menu
            tap(script, 900, SDLK_ESCAPE);                         // continue
        } else {
            script.push_back({500, lost});
        }
        quitAt(script, 1500);
        EXPECT_EQ(play(script), ScreenState::Quit) << c.what;
        EXPECT_EQ(playState.heldArrows, 0) << c.what;
        if (c.throughMenu) {
            // Continue goes on at once, the held key forgotten: 0.4 s of
            // running before the menu, 0.6 s after it, none in it.
            EXPECT_FALSE(playState.paused) << c.what;
            EXPECT_GT(playState.playTime, 850) << c.what;
            EXPECT_LT(playState.playTime, 1150) << c.what;
        } else {
            EXPECT_TRUE(playState.paused) << c.what;
            // About 0.4 s of running, not a second or more.
            EXPECT_LT(playState.playTime, 650) << c.what;
        }
        drainEvents();
    }
}

TEST_F(PlayLoopTest, EscapeThenEscapeContinuesAndEndingTheGameKeepsTheScore) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    std::vector<Step> script;
    tap(script, 100, SDLK_RETURN);
    tap(script, 500, SDLK_ESCAPE);
    tap(script, 900, SDLK_ESCAPE);
    quitAt(script, 1400);
    EXPECT_EQ(play(script), ScreenState::Quit);
    EXPECT_FALSE(playState.paused) << "continuing a running game asks for no second key";
    EXPECT_GT(playState.playTime, 500);

    // Paused at the level's start, it is still waiting for its first key.
    std::vector<Step> waiting;
    tap(waiting, 100, SDLK_ESCAPE);
    tap(waiting, 500, SDLK_ESCAPE);
    quitAt(waiting, 1000);
    EXPECT_EQ(play(waiting), ScreenState::Quit);
    EXPECT_TRUE(playState.paused);
    EXPECT_EQ(playState.playTime, 0);

    persistentState.score = 0;
    std::vector<Step> end;
    tap(end, 100, SDLK_RETURN);
    tap(end, 500, SDLK_ESCAPE);
    tap(end, 900, SDLK_DOWN);
    tap(end, 1200, SDLK_DOWN);
    tap(end, 1500, SDLK_RETURN);
    quitAt(end, 4000);  // not reached: the menu ends the game first
    EXPECT_EQ(play(end), ScreenState::EnterHighScore);
}

// The side panel's pixels as the screen shows them now.
// The colour bits of a screen pixel: a screen with an alpha channel (SDL 1.2
// on SDL2) leaves that byte to each blit.
Uint32 colourOf(Uint32 pixel) {
    return pixel & (screen->format->Rmask | screen->format->Gmask | screen->format->Bmask);
}

std::vector<Uint32> panelPixels() {
    std::vector<Uint32> pixels;
    SDL_LockSurface(screen);
    for (int y = 0; y < kScreenHeight; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
        for (const Uint32* p = row + kPlayBoardOrigin + kBoardColumns * kCellSize; p < row + kScreenWidth; ++p)
            pixels.push_back(colourOf(*p));
    }
    SDL_UnlockSurface(screen);
    return pixels;
}

TEST_F(PlayLoopTest, ALanguageChosenFromThePauseMenuRedrawsThePanelAsAFreshStartDraws) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    ASSERT_GE(persistentState.languageCount, 17);
    constexpr int kRussian = 16;  // three up from the first, wrapping
    std::vector<Step> script;
    tap(script, 100, SDLK_ESCAPE);
    tap(script, 400, SDLK_DOWN);    // options
    tap(script, 700, SDLK_RETURN);  // the options page, on its way back
    // Up from the back sign: the controls sign, the ghost train, the run
    // timer, the opening movie, the speed assist, the language row.
    for (uint32_t t : {1000u, 1300u, 1600u, 1900u, 2200u, 2500u}) tap(script, t, SDLK_UP);
    tap(script, 2800, SDLK_RETURN);
    for (uint32_t t : {3100u, 3400u, 3700u}) tap(script, t, SDLK_UP);
    tap(script, 4000, SDLK_RETURN);  // chosen: back on the options page
    tap(script, 4300, SDLK_ESCAPE);  // back in the pause menu
    quitAt(script, 4700);
    EXPECT_EQ(play(script), ScreenState::Quit);
    ASSERT_EQ(persistentState.language, kRussian);
    const std::vector<Uint32> afterChange = panelPixels();

    std::vector<Step> fresh;
    tap(fresh, 100, SDLK_ESCAPE);
    quitAt(fresh, 400);
    EXPECT_EQ(play(fresh), ScreenState::Quit);
    const bool same = afterChange == panelPixels();
    persistentState.language = 0;
    ASSERT_TRUE(loadLanguageImages());
    EXPECT_TRUE(same) << "the panel still shows the words of the language before";
}

// The pictures the play loop hands to the window: the first and the last.
struct FlipPictures {
    std::vector<Uint32> first, last;
    int flips = 0;
};
FlipPictures flipPictures;

std::vector<Uint32> screenPixels() {
    std::vector<Uint32> pixels(static_cast<size_t>(kScreenWidth) * kScreenHeight);
    SDL_LockSurface(screen);
    for (int y = 0; y < kScreenHeight; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(screen->pixels) + y * screen->pitch);
        for (int x = 0; x < kScreenWidth; ++x) pixels[static_cast<size_t>(y) * kScreenWidth + x] = colourOf(row[x]);
    }
    SDL_UnlockSurface(screen);
    return pixels;
}

void recordFlip(HostFlipStage stage, SDL_Surface*) {
    if (stage != HostFlipStage::Drawn) return;
    flipPictures.last = screenPixels();
    if (flipPictures.flips++ == 0) flipPictures.first = flipPictures.last;
}

// The same state drawn again whole with nothing over the board: the canvas,
// then the train, the items and the panel, the prompt left out.
std::vector<Uint32> sceneWithoutPrompt() {
    PlayState game = playState;
    game.paused = 0;
    resetPage(drawLists[playScreen.parity], SpritePlayCanvas);
    drawPlayFrame(game, drawLists[playScreen.parity]);
    return screenPixels();
}

constexpr int kBoardRight = kPlayBoardOrigin + kBoardColumns * kCellSize;
constexpr int kBoardBottom = kPlayBoardOrigin + kBoardRows * kCellSize;

int boardDifferences(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int n = 0;

    for (int y = kPlayBoardOrigin; y < kBoardBottom; ++y)
        for (int x = kPlayBoardOrigin; x < kBoardRight; ++x)
            if (a[static_cast<size_t>(y) * kScreenWidth + x] != b[static_cast<size_t>(y) * kScreenWidth + x]) ++n;
    return n;
}

Uint32 canvasAt(int x, int y) {
    SDL_Surface* canvas = spriteBank[SpritePlayCanvas].surfaces[0];
    Uint8 r, g, b;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(canvas->pixels) + y * canvas->pitch + x * 4),
               canvas->format, &r, &g, &b);
    return colourOf(SDL_MapRGB(screen->format, r, g, b));
}

TEST_F(PlayLoopTest, TheFirstPictureOfEveryShippedLevelShowsItsTrainAndEveryWagon) {
    ASSERT_TRUE(loadLevels());
    ASSERT_GT(levelSet.count, 0);
    hostSetFlipObserverForTesting(recordFlip);
    for (int level = 0; level < levelSet.count; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        persistentState.level = level;
        flipPictures = FlipPictures{};
        std::vector<Step> script;
        quitAt(script, 40);  // a frame or two, before any key
        EXPECT_EQ(play(script), ScreenState::Quit);
        ASSERT_GE(flipPictures.flips, 1);
        EXPECT_TRUE(playState.paused);
        // Nothing lies over the board in the first picture shown: it is the
        // scene itself, train and items drawn.
        EXPECT_EQ(boardDifferences(flipPictures.first, sceneWithoutPrompt()), 0);
        // Each wagon of the level is on it: the middle of its cell is not
        // the bare track.
        const LevelRecord& record = levelSet.levels[level];
        int wagons = 0;
        for (int cell = 0; cell < kBoardCells; ++cell) {
            if (record.grid[cell] != CellWagon) continue;
            ++wagons;
            const int x = playCellCentreX(cell), y = playCellCentreY(cell);
            int drawn = 0;
            for (int dy = -6; dy <= 6; ++dy)
                for (int dx = -6; dx <= 6; ++dx)
                    if (flipPictures.first[static_cast<size_t>(y + dy) * kScreenWidth + x + dx] !=
                        canvasAt(x + dx, y + dy))
                        ++drawn;
            EXPECT_GT(drawn, 13 * 13 / 2) << "the wagon of cell " << cell << " is not shown";
        }
        EXPECT_GT(wagons, 0);
        drainEvents();
    }
    hostSetFlipObserverForTesting(nullptr);
}

TEST_F(PlayLoopTest, ThePausedPictureLeavesTheBoardAndTheTrainInView) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    hostSetFlipObserverForTesting(recordFlip);
    flipPictures = FlipPictures{};
    std::vector<Step> script;
    tap(script, 100, SDLK_RETURN);
    tap(script, 700, SDLK_p);
    quitAt(script, 1000);
    EXPECT_EQ(play(script), ScreenState::Quit);
    hostSetFlipObserverForTesting(nullptr);
    ASSERT_TRUE(playState.paused);
    ASSERT_GT(playState.playTime, 300) << "the train ran before the pause";
    const std::vector<Uint32> scene = sceneWithoutPrompt();
    EXPECT_EQ(boardDifferences(flipPictures.last, scene), 0) << "the pause hides part of the board";
    EXPECT_NE(flipPictures.last, scene) << "no prompt is shown while paused";
    // The engine itself is drawn where it stands.
    const CarPose& engine = playState.train.carPoses[0];
    const int x = kPlayBoardOrigin + (engine.frontX + engine.rearX) / 2;
    const int y = kPlayBoardOrigin + (engine.frontY + engine.rearY) / 2;
    EXPECT_NE(flipPictures.last[static_cast<size_t>(y) * kScreenWidth + x], canvasAt(x, y));
}

TEST_F(PlayLoopTest, ADeadEndIsACrashAndTheLevelStartsAgain) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("dead-ends", {"", "", "", "", "", "", "", "..##>####W"})));
    levelSet.levels[0].grid[7 * kBoardColumns + 12] = CellWagon;  // unreachable: the level cannot end
    std::vector<Step> script;
    tap(script, 100, SDLK_RETURN);
    quitAt(script, 5200);  // the buffer is hit after about 1.3 s, then 3 s stand still
    EXPECT_EQ(play(script), ScreenState::Quit);
    EXPECT_EQ(persistentState.lives, kStartLives - 1);
    EXPECT_EQ(playState.train.stopUntil, -1);
    EXPECT_TRUE(playState.paused);
    EXPECT_FLOAT_EQ(playState.train.noseDistance, kStartNoseDistance);
    EXPECT_EQ(playState.board.cells[7 * kBoardColumns + 9], CellWagon);  // the board starts afresh
}

TEST_F(PlayLoopTest, TheLastCrashPlaysTheCrashMovieAndEndsTheGame) {
    if (!needMovies()) GTEST_SKIP() << "no generated movies in this build";
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("dead-ends", {"", "", "", "", "", "", "", "..##>###"})));
    std::vector<Step> script;
    keepPressingSpace(script, 100, 30000);
    EXPECT_EQ(play(script), ScreenState::EnterHighScore);
    EXPECT_EQ(persistentState.lives, -1);
}

// The ring with its wagon far round behind the start.
const std::vector<std::string> kFarWagonRing = {"",
                                                "",
                                                "",
                                                "..#############",
                                                "..#...........#",
                                                "..W...........#",
                                                "..#...........#",
                                                "..#...........#",
                                                "..#...........#",
                                                "..#...........#",
                                                "..#...........#",
                                                "..####>########"};

// A short level with one wagon straight ahead of the start.
const std::vector<std::string> kQuickLevel = {
    "", "", "", "", "", "", "..#############", "..#...........#", "..#...........#", "..####>#W#####"};

// A practice loses no life to a crash, never reaches the high-score table
// (ended from the pause menu or completed, it leads back to the level page),
// and keeps the level's best time and score.
TEST_F(PlayLoopTest, PracticeDoesNotTouchTheHighScoreTableOrLives) {
    const GameSettings before = gameSettings;
    gameSettings = defaultGameSettings();
    for (int i = 0; i < kHighScoreCount; ++i) {
        persistentState.highScores[i].score = 1000 - i;
        std::snprintf(persistentState.highScores[i].name, kHighScoreNameSize, "ROW%d", i);
    }
    const PersistentState kept = persistentState;

    ASSERT_TRUE(headless::putLevel(0, headless::levelText("dead-ends", {"", "", "", "", "", "", "", "..##>####W"})));
    levelSet.levels[0].grid[7 * kBoardColumns + 12] = CellWagon;  // unreachable: the level cannot end
    practiceRequested = true;
    std::vector<Step> crash;
    tap(crash, 100, SDLK_RETURN);
    tap(crash, 5000, SDLK_ESCAPE);  // after the crash and its stop
    tap(crash, 5400, SDLK_DOWN);
    tap(crash, 5700, SDLK_DOWN);
    tap(crash, 6000, SDLK_RETURN);  // end the game
    quitAt(crash, 9000);
    EXPECT_EQ(play(crash), ScreenState::StartLevel);
    EXPECT_EQ(playState.lives, kStartLives) << "the crash cost a life";
    EXPECT_FALSE(practiceRequested) << "the next game would be a practice too";

    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kQuickLevel)));
    persistentState.difficulty = 1;
    practiceRequested = true;
    std::vector<Step> won;
    keepPressingSpace(won, 100, 7000);
    quitAt(won, 7500);
    EXPECT_EQ(play(won), ScreenState::StartLevel);
    EXPECT_EQ(std::memcmp(persistentState.highScores, kept.highScores, sizeof kept.highScores), 0);
    EXPECT_EQ(persistentState.highestLevel, kept.highestLevel);
    const PracticeBest best = gameSettings.practiceBest[0][1];
    EXPECT_GT(best.ms, 0u);
    EXPECT_EQ(best.ms % kStepMs, 0u) << "a time of whole steps";
    EXPECT_EQ(best.score, 5);
    gameSettings = before;
}

// In a practice the restart key lays the level out afresh at once, waiting
// for a key; in a game it is a key like any other.
TEST_F(PlayLoopTest, TheRestartKeyStartsAPracticesLevelAgain) {
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    for (const bool practice : {true, false}) {
        practiceRequested = practice;
        std::vector<Step> script;
        tap(script, 100, SDLK_RETURN);
        tap(script, 800, SDLK_r);
        quitAt(script, 1100);
        EXPECT_EQ(play(script), ScreenState::Quit);
        EXPECT_EQ(playState.paused != 0, practice) << practice;
        if (practice)
            EXPECT_FLOAT_EQ(playState.train.noseDistance, kStartNoseDistance);
        else
            EXPECT_GT(playState.train.noseDistance, kStartNoseDistance);
    }
}

TEST_F(PlayLoopTest, CompletingALevelGoesOnAndRaisesTheHighestLevelOnlyUpwards) {
    if (!needMovies()) GTEST_SKIP() << "no generated movies in this build";
    for (int highest : {0, 5}) {
        ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kQuickLevel)));
        ASSERT_TRUE(headless::putLevel(1, headless::levelText("", kFarWagonRing)));
        persistentState.level = 0;
        persistentState.highestLevel = highest;
        std::remove(preferencesPath().c_str());
        std::vector<Step> script;
        keepPressingSpace(script, 100, 7000);
        quitAt(script, 7500);
        EXPECT_EQ(play(script), ScreenState::Quit);
        EXPECT_EQ(persistentState.level, 1);
        EXPECT_EQ(persistentState.highestLevel, std::max(highest, 1));
        // The level reached is on disk at once: a crash or a hang-up after
        // it keeps it (the program's own end would write it only later).
        PersistentState onDisk{};
        std::ifstream(preferencesPath(), std::ios::binary).read(reinterpret_cast<char*>(&onDisk), sizeof onDisk);
        EXPECT_EQ(onDisk.highestLevel, std::max(highest, 1));
        EXPECT_EQ(onDisk.score, 5);
        EXPECT_EQ(persistentState.score, 5);
        EXPECT_EQ(persistentState.lives, kStartLives);
        TearDown();
        SetUp();
    }
}

TEST_F(PlayLoopTest, TheLastLevelAddsAHundredForEachLifeLeft) {
    if (!needMovies()) GTEST_SKIP() << "no generated movies in this build";
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kQuickLevel)));
    std::vector<Step> script;
    keepPressingSpace(script, 100, 12000);
    EXPECT_EQ(play(script), ScreenState::EnterHighScore);
    EXPECT_EQ(persistentState.score, 5 + 3 * 100);
    EXPECT_EQ(persistentState.highestLevel, 0);
}

// A level won in a kept game leaves its best run, which plays on its own to
// the points the level earned (the bonus for the lives left is the game's);
// a practice of the level leaves none.
TEST_F(PlayLoopTest, AWonLevelOfAKeptGameLeavesItsBestRunAndAPracticeNone) {
    if (!needMovies()) GTEST_SKIP() << "no generated movies in this build";
    const char* home = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> oldDataHome = home ? std::optional<std::string>(home) : std::nullopt;
    setenv("XDG_DATA_HOME", (workFolder / "data").c_str(), 1);
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kQuickLevel)));
    persistentState.difficulty = 1;
    persistentState.level = 0;
    const std::string bestPath = bestRunPath(levelSet.levels[0], 1);
    practiceRequested = true;
    std::vector<Step> practice;
    keepPressingSpace(practice, 100, 7000);
    quitAt(practice, 7500);
    stepped::start(practice);
    EXPECT_EQ(runPlay(PlayRecording::Kept), ScreenState::StartLevel);
    stepped::stop();
    EXPECT_FALSE(std::filesystem::exists(bestPath)) << "a practice left a best run";
    std::vector<Step> game;
    keepPressingSpace(game, 100, 12000);
    stepped::start(game);
    EXPECT_EQ(runPlay(PlayRecording::Kept), ScreenState::EnterHighScore);
    stepped::stop();
    // The game's own file reads whole too: the key that ended the card is
    // one of its presses.
    for (const auto& entry : std::filesystem::directory_iterator(workFolder / "data" / "ferrowick" / "replays")) {
        Replay recorded;
        std::string why;
        EXPECT_TRUE(loadReplay(entry.path().string(), recorded, why)) << entry.path() << ": " << why;
    }
    Replay best;
    ASSERT_TRUE(loadBestRun(levelSet.levels[0], 1, best));
    EXPECT_EQ(levelRunPoints(best), 5);
    {
        ReplaySandbox kept;
        ReplayFigures reached;
        std::string why;
        EXPECT_TRUE(verifyReplay(best, reached, why)) << why;
    }
    if (oldDataHome)
        setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

// A game played through the screen and recorded: its file keeps the won
// level's time as the panel's timer counted it, and playing the file back
// counts the same level and game times, the waits and a pause left out.
TEST_F(PlayLoopTest, ARecordedGameKeepsItsLevelsTimesAndPlaysThemBack) {
    if (!needMovies()) GTEST_SKIP() << "no generated movies in this build";
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> oldDataHome = dataHome ? std::optional<std::string>(dataHome) : std::nullopt;
    setenv("XDG_DATA_HOME", (workFolder / "data").c_str(), 1);
    ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kQuickLevel)));
    ASSERT_TRUE(headless::putLevel(1, headless::levelText("", kFarWagonRing)));
    std::vector<Step> script;
    tap(script, 600, SDLK_SPACE);
    keepPressingSpace(script, 3000, 7000);  // the card, the interlude, the next level's wait
    tap(script, 8000, SDLK_p);
    tap(script, 9500, SDLK_SPACE);
    quitAt(script, 10500);
    stepped::start(script);
    EXPECT_EQ(runPlay(PlayRecording::Kept), ScreenState::Quit);
    stepped::stop();
    const RunTimer played = runTimer;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(workFolder / "data" / "ferrowick" / "replays"))
        if (entry.path().extension() == kReplayExtension) files.push_back(entry.path());
    if (oldDataHome)
        setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(files.size(), 1u);
    Replay replay;
    std::string why;
    ASSERT_TRUE(loadReplay(files[0].string(), replay, why)) << why;
    ASSERT_EQ(played.levelsWon, 1);
    EXPECT_EQ(recordedLevelSteps(replay), std::vector<uint32_t>{played.wonSteps[0]});
    EXPECT_LT(played.gameSteps + 150, replay.coveredSteps) << "the waits and the pause took no time";
    // The keys that skipped the card are in the file and play back alike.
    ReplayFigures reached;
    EXPECT_TRUE(verifyReplay(replay, reached, why)) << why;
    ReplayCursor cursor;
    ASSERT_TRUE(startReplay(replay, cursor, why)) << why;
    while (!cursor.ended) advanceReplay(replay, cursor);
    EXPECT_EQ(cursor.timer.levelsWon, 1);
    EXPECT_EQ(cursor.timer.wonSteps[0], played.wonSteps[0]);
    EXPECT_EQ(cursor.timer.levelSteps, played.levelSteps);
    EXPECT_EQ(cursor.timer.gameSteps, played.gameSteps);
    EXPECT_GT(played.levelSteps, 0u);
}

// The speed assist changed on the pause menu's options page while the first
// level waits: that level plays at the speed it was laid out at, the next at
// the new one. The file keeps the change, so it verifies and plays back at
// the game's speeds whatever the player's setting is now. A game assisted at
// any level is marked so, and only a level won before any level was laid
// out slower leaves its best run, with its time kept as a game's file keeps
// it.
TEST_F(PlayLoopTest, ASpeedAssistChangedDuringTheGameIsRecordedAndPlaysBack) {
    if (!needMovies()) GTEST_SKIP() << "no generated movies in this build";
    const GameSettings before = gameSettings;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> oldDataHome = dataHome ? std::optional<std::string>(dataHome) : std::nullopt;
    const struct {
        int32_t from, to;
        int side;  // SDLK_LEFT slows, SDLK_RIGHT speeds up
        bool firstLevelsBest;
    } cases[] = {{100, 90, SDLK_LEFT, true}, {90, 100, SDLK_RIGHT, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        std::filesystem::remove_all(workFolder / "data");
        setenv("XDG_DATA_HOME", (workFolder / "data").c_str(), 1);
        ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kQuickLevel)));
        ASSERT_TRUE(headless::putLevel(1, headless::levelText("", kFarWagonRing)));
        gameSettings.speedPercent = c.from;
        persistentState.level = 0;  // the game before ended on the second
        std::vector<Step> script;
        tap(script, 100, SDLK_ESCAPE);
        tap(script, 400, SDLK_DOWN);    // options
        tap(script, 700, SDLK_RETURN);  // the options page, on its way back
        // Up from the back sign: the controls sign, the ghost train, the run
        // timer, the opening movie, the speed assist.
        for (uint32_t t : {1000u, 1300u, 1600u, 1900u, 2200u}) tap(script, t, SDLK_UP);
        tap(script, 2500, c.side);
        tap(script, 2800, SDLK_ESCAPE);  // back in the pause menu
        tap(script, 3100, SDLK_ESCAPE);  // and on with the game
        tap(script, 3400, SDLK_SPACE);
        keepPressingSpace(script, 6000, 10000);  // the card, the interlude, the next level's wait
        quitAt(script, 12500);
        stepped::start(script);
        EXPECT_EQ(runPlay(PlayRecording::Kept), ScreenState::Quit);
        stepped::stop();
        const RunTimer played = runTimer;
        const PlayState game = playState;
        const bool assisted = currentGameAssisted;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(workFolder / "data" / "ferrowick" / "replays"))
            if (entry.path().extension() == kReplayExtension) files.push_back(entry.path());
        Replay best;
        const bool hasBest = loadBestRun(levelSet.levels[0], 1, best);
        if (oldDataHome)
            setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        ASSERT_EQ(gameSettings.speedPercent, c.to);
        ASSERT_EQ(played.levelsWon, 1) << "the first level was not won";
        ASSERT_EQ(game.level, 1);
        EXPECT_DOUBLE_EQ(game.baseSpeed, kSpeedNormal * c.to / kFullSpeedPercent);
        EXPECT_TRUE(assisted);
        ASSERT_EQ(files.size(), 1u);
        Replay replay;
        std::string why;
        ASSERT_TRUE(loadReplay(files[0].string(), replay, why)) << why;
        EXPECT_EQ(replay.start.speedPercent, c.from);
        int changes = 0;
        for (const ReplayEntry& entry : replay.entries)
            if (entry.kind == ReplaySpeed) {
                EXPECT_EQ(entry.speedPercent, c.to);
                ++changes;
            }
        EXPECT_EQ(changes, 1);
        // Played back with the player's speed elsewhere: the game's figures
        // and its speeds, and the player's setting as it was.
        gameSettings.speedPercent = kSlowestSpeedPercent;
        ReplayFigures reached;
        EXPECT_TRUE(verifyReplay(replay, reached, why)) << why;
        EXPECT_EQ(gameSettings.speedPercent, kSlowestSpeedPercent);
        {
            ReplaySandbox watching;
            ReplayCursor cursor;
            ASSERT_TRUE(startReplay(replay, cursor, why)) << why;
            EXPECT_DOUBLE_EQ(playState.baseSpeed, kSpeedNormal * c.from / kFullSpeedPercent);
            while (!cursor.ended) advanceReplay(replay, cursor);
            EXPECT_EQ(playState.level, 1);
            EXPECT_DOUBLE_EQ(playState.baseSpeed, game.baseSpeed);
            EXPECT_EQ(figuresOfGame(playState).hash, figuresOfGame(game).hash);
            EXPECT_EQ(cursor.timer.wonSteps[0], played.wonSteps[0]);
        }
        EXPECT_EQ(gameSettings.speedPercent, kSlowestSpeedPercent);
        ASSERT_EQ(hasBest, c.firstLevelsBest);
        if (!hasBest) continue;
        // The best run keeps its level's time, and watched at the level's
        // place it counts the same.
        EXPECT_EQ(recordedLevelSteps(best), std::vector<uint32_t>{played.wonSteps[0]});
        ReplaySandbox watching;
        ReplayCursor cursor;
        ASSERT_TRUE(startLevelRunAt(best, 0, cursor, why)) << why;
        while (!cursor.ended) advanceReplay(best, cursor);
        EXPECT_EQ(cursor.timer.levelsWon, 1);
        EXPECT_EQ(cursor.timer.wonSteps[0], played.wonSteps[0]);
    }
    gameSettings = before;
    currentGameAssisted = false;
}

// A recorded game watched from its file, on the stepped clock: how long the
// screen stays says how fast it played. The player's levels and preferences
// are as before, and nothing is written.
class ReplayWatchTest : public PlayLoopTest {
protected:
    Replay replay;
    uint32_t recordedMs = 0;
    void SetUp() override {
        PlayLoopTest::SetUp();
        if (IsSkipped()) return;
        std::string text, why;
        const golden::Run run = replays::goldenRun("001", text);
        const std::string file = (workFolder / "game.fwreplay").string();
        replays::journalOf(run, text, file);
        ASSERT_TRUE(loadReplay(file, replay, why)) << why;
        recordedMs = replay.coveredSteps * static_cast<uint32_t>(kStepMs);
        std::filesystem::remove(file);
        levelSet.count = 0;
        ASSERT_TRUE(headless::putLevel(0, headless::levelText("", kRing)));
    }
    // The screen's time from the first frame until it returned.
    uint32_t watch(const std::vector<Step>& script, WatchMode mode, ScreenState& result) {
        stepped::start(script, 600000);
        const uint32_t from = stepped::elapsed();
        result = runReplayWatch(replay, "Ada", ScreenState::HighScores, mode);
        const uint32_t took = stepped::elapsed() - from;
        EXPECT_EQ(stepped::clock().watchdogQuits, 0);
        stepped::stop();
        return took;
    }
};

TEST_F(ReplayWatchTest, ItPlaysAtItsOwnSpeedFourTimesFasterWithRightAndHeldByP) {
    const std::vector<uint8_t> levelsBefore = serializeLevels(levelSet);
    const std::vector<uint8_t> preferencesBefore(
        reinterpret_cast<const uint8_t*>(&persistentState),
        reinterpret_cast<const uint8_t*>(&persistentState) + sizeof persistentState);
    constexpr uint32_t kHold = 3000, kSlack = 100;
    ScreenState result = ScreenState::Stay;
    const uint32_t plain = watch({}, WatchMode::Chosen, result);
    EXPECT_EQ(result, ScreenState::HighScores);
    EXPECT_NEAR(plain, recordedMs + kHold, kSlack);
    std::vector<Step> fast;
    tap(fast, 0, SDLK_RIGHT);
    EXPECT_NEAR(watch(fast, WatchMode::Chosen, result), recordedMs / 4 + kHold, kSlack);
    std::vector<Step> paused;
    tap(paused, 200, SDLK_p);
    tap(paused, 2200, SDLK_p);
    EXPECT_NEAR(watch(paused, WatchMode::Chosen, result), recordedMs + 2000 + kHold, kSlack);
    std::vector<Step> left;
    tap(left, 500, SDLK_ESCAPE);
    EXPECT_NEAR(watch(left, WatchMode::Chosen, result), 500, kSlack);
    EXPECT_EQ(result, ScreenState::HighScores);
    EXPECT_EQ(serializeLevels(levelSet), levelsBefore);
    EXPECT_EQ(std::memcmp(&persistentState, preferencesBefore.data(), sizeof persistentState), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(workFolder))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

// Watching follows the chosen controls as play does: the pause's key holds
// the game and the pause menu's leaves, while P, given up, does nothing.
TEST_F(ReplayWatchTest, TheChosenKeysPauseAndLeave) {
    const GameSettings before = gameSettings;
    gameSettings = defaultGameSettings();
    bindKey(gameSettings, ControlPause, SDLK_k);
    bindKey(gameSettings, ControlPauseMenu, SDLK_q);
    constexpr uint32_t kHold = 3000, kSlack = 100;
    ScreenState result = ScreenState::Stay;
    std::vector<Step> paused;
    tap(paused, 200, SDLK_k);
    tap(paused, 700, SDLK_p);
    tap(paused, 2200, SDLK_k);
    EXPECT_NEAR(watch(paused, WatchMode::Chosen, result), recordedMs + 2000 + kHold, kSlack);
    std::vector<Step> left;
    tap(left, 500, SDLK_q);
    EXPECT_NEAR(watch(left, WatchMode::Chosen, result), 500, kSlack);
    EXPECT_EQ(result, ScreenState::HighScores);
    gameSettings = before;
}

// Shown by the idle menu, any key, click or pad button ends it at once and
// does nothing else: P does not pause, Right does not hurry.
TEST_F(ReplayWatchTest, InTheAttractModeAnyInputLeavesAtOnce) {
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.state = SDL_PRESSED;
    SDL_Event pad{};
    pad.type = SDL_JOYBUTTONDOWN;
    pad.jbutton.state = SDL_PRESSED;
    const SDL_Event inputs[] = {keyEvent(SDLK_p, true), keyEvent(SDLK_RIGHT, true), keyEvent(SDLK_a, true), click, pad};
    const uint32_t stepsBefore = playState.steps;
    for (const SDL_Event& input : inputs) {
        ScreenState result = ScreenState::Stay;
        EXPECT_NEAR(watch({{1000, input}}, WatchMode::Attract, result), 1000, 50) << input.type;
        EXPECT_EQ(result, ScreenState::HighScores);
        EXPECT_EQ(playState.steps, stepsBefore) << "the player's game is back";
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(workFolder))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

// With no game of the player's own, the idle menu shows the one shipped with
// the data, which names no one and plays to its figures.
TEST_F(PlayLoopTest, WithNoGameOfThePlayersOwnTheIdleMenuShowsTheShippedOne) {
    Replay replay;
    std::string whose = "?", why;
    ASSERT_TRUE(bestRecordedGame(replay, whose));
    EXPECT_TRUE(whose.empty());
    ReplaySandbox kept;
    ReplayFigures reached;
    EXPECT_TRUE(verifyReplay(replay, reached, why)) << why;
}

}  // namespace

namespace {

// When the card of a stop was first and last drawn, by the frame clock.
struct CardFrames {
    FeedbackKind kind = FeedbackKind::None;
    int32_t since = -1, last = -1;
    // The cards are frames of the board's picture, which the bank decodes
    // only while a screen holds it: false once a card was flipped without.
    bool cardPictureDecoded = true;
};
CardFrames cardFrames;

void recordCard(HostFlipStage stage, SDL_Surface*) {
    const FeedbackKind kind = feedbackOf(playState);
    if (stage != HostFlipStage::Drawn || kind == FeedbackKind::None) return;
    cardFrames.kind = kind;
    // Its first frame tells when it began: a key that ends the stop moves
    // the stop's end, which the elapsed time is told from.
    if (cardFrames.since < 0) cardFrames.since = playState.clockMs - feedbackElapsed(playState);
    cardFrames.last = playState.clockMs;
    if (spriteBank[SpriteBackPlay].frameCount <= PlayCardColon) cardFrames.cardPictureDecoded = false;
}

TEST_F(PlayLoopTest, ACompletedLevelOrACrashShowsItsCardUntilAKeyEndsIt) {
    if (!needMovies()) GTEST_SKIP() << "no generated movies in this build";
    const struct {
        const char* what;
        std::vector<std::string> rows;
        FeedbackKind kind;
    } levels[] = {
        {"complete",
         {"", "", "", "", "", "", "..#############", "..#...........#", "..#...........#", "..####>#S#W####"},
         FeedbackKind::LevelComplete},
        {"crash", {"", "", "", "", "", "", "", "..##>#W#"}, FeedbackKind::Crash},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.what);
        // -1: no key; else a key this long after the card began (by the
        // game's step clock, which runs with the stepped one from the start).
        int32_t since = -1;
        for (int keyAfter : {-1, 100, 600}) {
            SCOPED_TRACE(keyAfter);
            ASSERT_TRUE(headless::putLevel(
                0, headless::levelText(level.kind == FeedbackKind::Crash ? "dead-ends" : "", level.rows)));
            if (level.kind == FeedbackKind::Crash)
                levelSet.levels[0].grid[12 * kBoardColumns + 12] = CellWagon;  // the level cannot end
            levelSet.count = 1;
            persistentState.level = 0;
            cardFrames = CardFrames{};
            hostSetFlipObserverForTesting(recordCard);
            std::vector<Step> script;
            tap(script, 100, SDLK_RETURN);
            // The same play frame for frame: the key lands on the card.
            if (keyAfter >= 0) tap(script, static_cast<uint32_t>(since + keyAfter), SDLK_a);
            quitAt(script, 5000);  // the stop is over by then
            play(script);
            hostSetFlipObserverForTesting(nullptr);
            ASSERT_EQ(cardFrames.kind, level.kind);
            EXPECT_TRUE(cardFrames.cardPictureDecoded);
            if (keyAfter < 0) {
                since = cardFrames.since;
                EXPECT_GE(cardFrames.last - cardFrames.since, 2900) << "the card stays for the whole stop";
            } else {
                ASSERT_EQ(cardFrames.since, since) << "the same play, frame for frame";
                if (keyAfter < kFeedbackSkipAfterMs)
                    EXPECT_GE(cardFrames.last - cardFrames.since, 2900) << "a key too soon is taken for play";
                else
                    EXPECT_LE(cardFrames.last - cardFrames.since, keyAfter + 50) << "the key ended the card";
            }
            if (level.kind == FeedbackKind::LevelComplete) {
                const LevelTally t = levelTally(playState);
                EXPECT_EQ(t.wagons, 1);
                EXPECT_EQ(t.items, 1);  // the stretch
                EXPECT_EQ(t.points, 25);
                // The play time when the last wagon was coupled; the frame
                // that ends the stop counts one frame more.
                EXPECT_NEAR(t.timeMs, playState.playTime, 16);
                EXPECT_GT(t.timeMs, 500);
            } else {
                EXPECT_EQ(playState.lives, kStartLives - 1);
            }
            drainEvents();
        }
    }
}

TEST(PlayTally, TimeReadsAsMinutesAndSeconds) {
    const struct {
        int32_t ms;
        int minutes, seconds;
    } cases[] = {{0, 0, 0}, {999, 0, 0}, {8400, 0, 8}, {60000, 1, 0}, {754321, 12, 34}, {-5, 0, 0}};
    for (const auto& c : cases) {
        int minutes = -1, seconds = -1;
        tallyTime(c.ms, minutes, seconds);
        EXPECT_EQ(minutes, c.minutes) << c.ms;
        EXPECT_EQ(seconds, c.seconds) << c.ms;
    }
}

}  // namespace
