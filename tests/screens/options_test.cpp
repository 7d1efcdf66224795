// tests/screens/options_test.cpp -- the volume steps and the trains that show
// them, full screen or window, stepping through the video modes, the speed
// assist and the opening movie, and arrows that grey at every row's end.
#include <cstring>
#include <string>
#include <vector>

#include "base/persistent_state.h"
#include "base/settings.h"
#include "graphics/sprite_ids.h"
#include "host/host.h"
#include "screen_fixture.h"
#include "screens/level_pages.h"
#include "screens/options_layout.h"
#include "screens/options_page.h"
#include "screens/screens.h"

namespace {

// Steps the options page through scripted input and checks what it leaves behind. Most tests
// register a fake window or preset the volumes and settings, queue key and mouse events, then call
// runOptionsScreen, which consumes them until an Escape or a quit ends it. Checks then read
// persistentState, gameSettings, menu.selected, the window's recorded calls or the last drawn
// frame. Events must be queued before the call, since it returns only when the screen is over. The
// globals carry over between cases of one test; the fixture restores them and unregisters the
// window after each test.
constexpr int kEffectsRowY = optionsRowY(RowEffects);
constexpr int kMusicRowY = optionsRowY(RowMusic);
// Rows take the items from 0 up, so their count is the index of the first item after them, the
// controls sign.
constexpr int kControlsItem = kOptionsRowCount;

// From the back sign (where the page opens) down to a row.
std::vector<SDLKey> downTo(int row) { return std::vector<SDLKey>(static_cast<size_t>(row + 1), SDLK_DOWN); }

// The main window as the options screen sees it, recording what it is asked.
class FakeWindow : public HostMainWindow {
public:
    std::vector<HostSize> modes{{800, 600}, {1024, 768}, {1440, 1080}};
    // Mode 1 is 1024 x 768, the display size the fixture sets, so window and persistent state
    // agree when a test begins.
    int index = 1;
    // Requests in order of arrival, as mode index and full-screen flag. The list grows until a
    // test clears it, so loops over cases clear it before each run.
    std::vector<std::pair<int, bool>> applied;
    int videoModeCount() override { return static_cast<int>(modes.size()); }
    int currentVideoModeIndex() override { return index; }
    HostSize currentVideoMode() override {
        // An index outside the list, as with no modes at all, gives -1 by -1 instead of reading
        // past the vector.
        if (index < 0 || index >= videoModeCount()) return {-1, -1};
        return modes[static_cast<size_t>(index)];
    }
    void applyVideoMode(int i, bool fullScreen) override {
        // Recorded before the range check: a request for a mode that does not exist still shows in
        // the list, while the index stays where it was.
        applied.emplace_back(i, fullScreen);
        if (i >= 0 && i < videoModeCount()) index = i;
    }
    void applyVideoModeSize(HostSize, bool) override {}
    HostSize shown{-1, -1};  // resized by hand when set
    // The mode's size answers until a positive width is set by hand.
    HostSize shownPictureSize() override { return shown.width > 0 ? shown : currentVideoMode(); }
};

class Options : public ScreenTest {
protected:
    // Cars of a row in the last frame, in drawing order.
    std::vector<DrawEntry> train(int y) const {
        // lastFrame returns one sprite at a time, so the engine is collected before the wagons
        // wherever it stands. Sorting by x puts the cars from left to right, which lets the tests
        // compare car i with volumeCarX(i).
        std::vector<DrawEntry> cars;
        for (int sprite : {SpriteEngine, SpriteWagonFirst})
            for (const DrawEntry& e : lastFrame(sprite))
                if (e.y == y) cars.push_back(e);
        std::sort(cars.begin(), cars.end(), [](const DrawEntry& a, const DrawEntry& b) { return a.x < b.x; });
        return cars;
    }
};

TEST(VolumeTrain, OneCarForEachStepOf12Point8) {
    // Full volume is 128 and ten cars, so a car stands for 12.8: 12.7 shows none, 64 / 12.8 shows
    // 5. The value just under 128 must still show ten, because repeated float steps need not add
    // up to exactly 128 and a plain truncated division would drop the last car.
    struct Case {
        float volume;
        int cars;
    } cases[] = {{0.0f, 0}, {12.7f, 0}, {12.8f, 1}, {64.0f, 5}, {127.99999f, 10}, {128.0f, 10}};
    for (const Case& c : cases) EXPECT_EQ(volumeCarCount(c.volume), c.cars) << c.volume;
    EXPECT_EQ(volumeCarX(0), kVolumeTrainX);
    EXPECT_EQ(volumeCarX(9), kVolumeTrainX + 9 * kVolumeCarSpacing);
    // The whole train stands between the row's arrow buttons.
    EXPECT_GE(volumeCarX(0) - 24, kOptionsLeftArrowX + 24);
    // Both checks keep 24 pixels about a car's x and 24 about a button's x, so the end cars may
    // touch the buttons' space but not enter it.
    EXPECT_LE(volumeCarX(9) + 24, kOptionsRightArrowX - 24);
}

TEST_F(Options, TenStepsUpFromSilenceShowNineWagonsAndTheEngineLast) {
    keys(downTo(RowEffects));
    // The fixture starts both volumes at 0, so ten steps of 12.8 reach 128.
    for (int i = 0; i < 10; ++i) key(SDLK_RIGHT);
    key(SDLK_DOWN);
    key(SDLK_RIGHT);  // music: one step
    // This Escape comes from the stepped clock, not from the queue, so the page goes on drawing
    // after the key presses and train() finds a frame with the new volumes.
    escapeLater();
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::MainMenu);
    EXPECT_NEAR(persistentState.effectsVolume, 128.0f, 1e-3);
    const std::vector<DrawEntry> effects = train(kEffectsRowY);
    ASSERT_EQ(effects.size(), 10u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(effects[i].sprite, SpriteWagonFirst);
        EXPECT_EQ(effects[i].x, volumeCarX(i));
    }
    // The engine takes the highest place, to the right of the wagons. With a single step there is
    // no wagon and the engine stands at place 0, as the music row shows below.
    EXPECT_EQ(effects[9].sprite, SpriteEngine);
    EXPECT_EQ(effects[9].x, volumeCarX(9));
    for (const DrawEntry& car : effects) {
        // The cars use the last 40 of the 160 frames the fixture gives them.
        EXPECT_GE(car.frame, 120);
        EXPECT_LT(car.frame, 160);
    }
    const std::vector<DrawEntry> music = train(kMusicRowY);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].sprite, SpriteEngine);
    EXPECT_EQ(music[0].x, volumeCarX(0));
}

TEST_F(Options, VolumesStayWithinTheirBounds) {
    struct Case {
        float start;
        std::vector<SDLKey> keys;  // from the effects row
        float effects;
    } cases[] = {
        {128.0f, {SDLK_RIGHT}, 128.0f},
        {0.0f, {SDLK_LEFT}, 0.0f},
        {64.0f, {SDLK_LEFT, SDLK_LEFT}, 38.4f},
        {120.0f, {SDLK_RIGHT, SDLK_RIGHT}, 128.0f},
    };
    // Two steps down from 64 give 64 - 25.6 = 38.4. From 120 the first step would give 132.8 and
    // is held at 128, and the second changes nothing. Both volumes start alike, so a step that
    // reached the wrong row would show in the music volume.
    for (const Case& c : cases) {
        persistentState.effectsVolume = c.start;
        persistentState.musicVolume = c.start;
        keys(downTo(RowEffects));
        keys(c.keys);
        key(SDLK_ESCAPE);
        EXPECT_EQ(runOptionsScreen(menu), ScreenState::MainMenu);
        EXPECT_NEAR(persistentState.effectsVolume, c.effects, 1e-3) << c.start;
        EXPECT_EQ(persistentState.musicVolume, c.start);
    }
}

TEST_F(Options, ClicksOnARowsValueStepItByTheHalfTheyFallOn) {
    persistentState.musicVolume = 64.0f;
    // kOptionsValueX divides the value area: a click to its right steps up, one to its left steps
    // down.
    const int right = kOptionsValueX + 100, left = kOptionsValueX - 100;
    for (int i = 0; i < 3; ++i) {
        motion(right, kEffectsRowY);  // effects up
        button(right, kEffectsRowY);
    }
    // Twenty pixels below the row's centre line still belongs to the row.
    motion(left, kMusicRowY + 20);  // music down
    button(left, kMusicRowY + 20);
    motion(kOptionsLabelLeft + 20, kEffectsRowY);  // the row's own word: a click does nothing
    button(kOptionsLabelLeft + 20, kEffectsRowY);
    const int speedY = optionsRowY(RowSpeedAssist);
    motion(left, speedY);
    button(left, speedY);
    key(SDLK_ESCAPE);
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::MainMenu);
    // Three steps up from 0 give 38.4, so the click on the row's word added nothing; one step down
    // takes the music from 64 to 51.2.
    EXPECT_NEAR(persistentState.effectsVolume, 38.4f, 1e-3);
    EXPECT_NEAR(persistentState.musicVolume, 51.2f, 1e-3);
    EXPECT_EQ(gameSettings.speedPercent, 90);
}

TEST_F(Options, FullScreenRowInAWindow) {
    FakeWindow window;
    hostRegisterMainWindow(&window);
    struct Case {
        int start;
        SDLKey press;
        int fullScreen;
        bool applied;
    } cases[] = {
        {0, SDLK_RIGHT, 0, false},  // already a window
        {0, SDLK_LEFT, 1, true},   {1, SDLK_LEFT, 1, false}, {1, SDLK_RIGHT, 0, true},
        {0, SDLK_RETURN, 1, true}, {1, SDLK_SPACE, 0, true},
    };
    // Left asks for full screen and Right for a window, while Return and Space switch to the other
    // form. A press that asks for the form already in use must not reach the window.
    for (const Case& c : cases) {
        persistentState.fullScreen = c.start;
        persistentState.displayWidth = 1024;
        window.applied.clear();
        keys(downTo(RowScreenMode));
        key(c.press);
        quit();
        EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
        EXPECT_EQ(persistentState.fullScreen, c.fullScreen);
        // Applying the change rebuilds the page, which has to come back with the same row
        // selected.
        EXPECT_EQ(menu.selected, RowScreenMode);
        ASSERT_EQ(window.applied.size(), c.applied ? 1u : 0u);
        if (c.applied) {
            // The fake window starts on mode 1, so the switch passes the current mode on and
            // changes only the flag.
            EXPECT_EQ(window.applied[0], std::make_pair(1, c.fullScreen == 1));
        }
        EXPECT_EQ(persistentState.displayWidth, 1024);  // full screen alone keeps the size
    }
}

TEST_F(Options, VideoModesStepWithinTheListAndSetTheDisplaySize) {
    FakeWindow window;
    hostRegisterMainWindow(&window);
    struct Case {
        int start;
        std::vector<SDLKey> keys;  // on the display-size row
        int index;
        HostSize display;
    } cases[] = {
        {1, {SDLK_RIGHT}, 2, {1440, 1080}},
        {2, {SDLK_RIGHT}, 2, {1440, 1080}},  // the last mode is kept and applied again
        {1, {SDLK_LEFT, SDLK_LEFT}, 0, {800, 600}},
        {0, {SDLK_RETURN}, 0, {800, 600}},  // Return on the row: previous mode
    };
    for (const Case& c : cases) {
        window.index = c.start;
        window.applied.clear();
        keys(downTo(RowDisplaySize));
        keys(c.keys);
        quit();
        EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
        EXPECT_EQ(window.index, c.index);
        // One call for each press, even at the ends of the list: from mode 1, two Lefts apply mode
        // 0 twice.
        EXPECT_EQ(window.applied.size(), c.keys.size());
        EXPECT_EQ(persistentState.displayWidth, c.display.width);
        EXPECT_EQ(persistentState.displayHeight, c.display.height);
        EXPECT_EQ(menu.selected, RowDisplaySize);
    }
    // The pointer follows the new size at once.
    window.index = 1;
    keys(downTo(RowDisplaySize));
    key(SDLK_RIGHT);
    motion(1440, 1080);
    quit();
    runOptionsScreen(menu);
    // Mouse positions come in display pixels and are scaled to the 1024 x 768 page with the size
    // just set: 1440 * 1024 / 1440 = 1024 and 1080 * 768 / 1080 = 768.
    EXPECT_EQ(inputState.x, 1024);
    EXPECT_EQ(inputState.y, 768);
}

TEST_F(Options, TheDisplaySizeIsTheSizeThePictureIsShownAt) {
    char text[32];
    // Has to come before the window is registered; afterwards the text is taken from the window.
    displaySizeText(text, sizeof text);
    EXPECT_STREQ(text, "-1 x -1");  // no main window
    FakeWindow window;
    hostRegisterMainWindow(&window);
    displaySizeText(text, sizeof text);
    EXPECT_STREQ(text, "1024 x 768");
    window.shown = {1210, 907};  // the window resized by hand
    displaySizeText(text, sizeof text);
    EXPECT_STREQ(text, "1210 x 907");
}

TEST_F(Options, AWindowWithoutModesKeepsTheDisplaySize) {
    FakeWindow window;
    window.modes.clear();
    window.index = -1;
    hostRegisterMainWindow(&window);
    keys(downTo(RowDisplaySize));
    keys({SDLK_RIGHT, SDLK_LEFT});
    quit();
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
    // With an empty list there is no mode to step to, so neither press calls the window and the
    // fixture's 1024 x 768 stays.
    EXPECT_TRUE(window.applied.empty());
    EXPECT_EQ(persistentState.displayWidth, 1024);
    EXPECT_EQ(persistentState.displayHeight, 768);
}

TEST_F(Options, WithoutAMainWindowOnlyTheFlagChanges) {
    persistentState.fullScreen = 0;
    keys(downTo(RowScreenMode));
    key(SDLK_LEFT);
    quit();
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
    EXPECT_EQ(persistentState.fullScreen, 1);
    EXPECT_EQ(menu.selected, RowScreenMode);  // the page was not rebuilt
}

TEST_F(Options, LanguageItemRunsTheLanguageScreenAndComesBackToIt) {
    persistentState.language = 2;
    keys(downTo(RowLanguage));
    key(SDLK_RETURN);
    // Both screens read the same event queue, so these keys go to the language screen. It opens on
    // the current language, 2, and Down moves to 3 before Return chooses it.
    keys({SDLK_DOWN, SDLK_RETURN});  // on the language screen: language 3
    quit();
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
    EXPECT_EQ(persistentState.language, 3);
    EXPECT_EQ(menu.selected, RowLanguage);
    // Back, by its item, goes to the main menu.
    key(SDLK_RETURN);
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::MainMenu);
}

TEST_F(Options, TheSpeedAssistStepsByTenFromHalfToFullAndIsKept) {
    struct Case {
        int start;
        std::vector<SDLKey> keys;
        int percent;
    } cases[] = {
        {100, {SDLK_LEFT}, 90},
        {100, {SDLK_RIGHT}, 100},
        {100, std::vector<SDLKey>(7, SDLK_LEFT), 50},
        {50, {SDLK_RIGHT, SDLK_RIGHT}, 70},
        {60, {SDLK_RETURN}, 60},  // the arrows step it, not Return
    };
    // The range is 50 to 100: of seven Lefts from 100, five reach 50 and the other two are held
    // there.
    for (const Case& c : cases) {
        gameSettings.speedPercent = c.start;
        keys(downTo(RowSpeedAssist));
        keys(c.keys);
        key(SDLK_ESCAPE);
        EXPECT_EQ(runOptionsScreen(menu), ScreenState::MainMenu);
        EXPECT_EQ(gameSettings.speedPercent, c.percent) << c.start;
        // Read back from the file, so a change that stayed in memory only would fail here.
        GameSettings onDisk;
        ASSERT_TRUE(readGameSettings(settingsPath(), onDisk));
        EXPECT_EQ(onDisk.speedPercent, c.percent);
    }
}

TEST_F(Options, TheOpeningMovieRowChoosesAlwaysOrSkippable) {
    struct Case {
        bool start;
        SDLKey press;
        bool always;
    } cases[] = {
        {false, SDLK_RIGHT, true}, {true, SDLK_RIGHT, true},   {true, SDLK_LEFT, false},
        {false, SDLK_LEFT, false}, {false, SDLK_RETURN, true}, {true, SDLK_SPACE, false},
    };
    for (const Case& c : cases) {
        gameSettings.openingMovieAlways = c.start;
        keys(downTo(RowOpeningMovie));
        key(c.press);
        key(SDLK_ESCAPE);
        runOptionsScreen(menu);
        EXPECT_EQ(gameSettings.openingMovieAlways, c.always) << c.start << " " << c.press;
    }
}

// The run timer's and the ghost train's rows: Right shows, Left hides,
// Return turns it over; the choice is in settings.ini at once.
TEST_F(Options, TheRunTimerAndGhostTrainRowsShowOrHideAndAreKept) {
    struct Row {
        int row;
        // A pointer to member lets one loop serve both settings.
        bool GameSettings::*setting;
    } rows[] = {{RowRunTimer, &GameSettings::runTimer}, {RowGhostTrain, &GameSettings::ghostTrain}};
    for (const Row& r : rows)
        for (const SDLKey press : {SDLK_RIGHT, SDLK_LEFT, SDLK_RETURN}) {
            // Each press starts from what the one before left, so Return finds the setting hidden
            // by Left and must show it.
            const bool before = gameSettings.*r.setting;
            keys(downTo(r.row));
            key(press);
            key(SDLK_ESCAPE);
            runOptionsScreen(menu);
            EXPECT_EQ(gameSettings.*r.setting, press == SDLK_RETURN ? !before : press == SDLK_RIGHT)
                << r.row << " " << press;
            GameSettings onDisk;
            ASSERT_TRUE(readGameSettings(settingsPath(), onDisk));
            EXPECT_EQ(onDisk.*r.setting, gameSettings.*r.setting) << r.row;
        }
}

TEST_F(Options, TheControlsSignOpensTheControlsPageAndComesBackToIt) {
    key(SDLK_UP);  // from back to the controls sign
    key(SDLK_RETURN);
    key(SDLK_ESCAPE);  // leaves the controls page
    quit();
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
    EXPECT_EQ(menu.selected, kControlsItem);
}

}  // namespace

namespace {

using OptionsFinish = Options;

// The frames of a row's two arrow buttons in the last frame drawn.
std::pair<int, int> rowArrows(const std::vector<DrawEntry>& arrows, int row) {
    // An arrow that was not drawn stays -1, which matches no expected frame.
    int left = -1, right = -1;
    for (const DrawEntry& e : arrows)
        if (e.y == optionsRowY(row)) (e.x == kOptionsLeftArrowX ? left : right) = e.frame;
    return {left, right};
}

// Each arrow is lit while it acts and grey at its row's end, whatever the
// row: the window-form switch lights the arrow that leads to the other form.
TEST_F(OptionsFinish, EveryRowsArrowsGreyAtItsEnds) {
    FakeWindow window;
    hostRegisterMainWindow(&window);
    const int L = ArrowLeft, LG = ArrowLeftUnavailable, R = ArrowRight, RG = ArrowRightUnavailable;
    struct Case {
        const char* what;
        void (*set)(FakeWindow&);
        int row;
        std::pair<int, int> arrows;
    } cases[] = {
        {"silent effects", [](FakeWindow&) { persistentState.effectsVolume = 0.0f; }, RowEffects, {LG, R}},
        {"full effects", [](FakeWindow&) { persistentState.effectsVolume = 128.0f; }, RowEffects, {L, RG}},
        {"half music", [](FakeWindow&) { persistentState.musicVolume = 64.0f; }, RowMusic, {L, R}},
        {"full screen", [](FakeWindow&) { persistentState.fullScreen = 1; }, RowScreenMode, {LG, R}},
        {"window", [](FakeWindow&) { persistentState.fullScreen = 0; }, RowScreenMode, {L, RG}},
        {"first mode", [](FakeWindow& w) { w.index = 0; }, RowDisplaySize, {LG, R}},
        {"last mode", [](FakeWindow& w) { w.index = 2; }, RowDisplaySize, {L, RG}},
        {"half speed", [](FakeWindow&) { gameSettings.speedPercent = 50; }, RowSpeedAssist, {LG, R}},
        {"full speed", [](FakeWindow&) { gameSettings.speedPercent = 100; }, RowSpeedAssist, {L, RG}},
        {"movie skippable", [](FakeWindow&) { gameSettings.openingMovieAlways = false; }, RowOpeningMovie, {LG, R}},
        {"movie always", [](FakeWindow&) { gameSettings.openingMovieAlways = true; }, RowOpeningMovie, {L, RG}},
        {"timer hidden", [](FakeWindow&) { gameSettings.runTimer = false; }, RowRunTimer, {LG, R}},
        {"timer shown", [](FakeWindow&) { gameSettings.runTimer = true; }, RowRunTimer, {L, RG}},
        {"ghost hidden", [](FakeWindow&) { gameSettings.ghostTrain = false; }, RowGhostTrain, {LG, R}},
        {"ghost shown", [](FakeWindow&) { gameSettings.ghostTrain = true; }, RowGhostTrain, {L, RG}},
    };
    for (const Case& c : cases) {
        // Settings are not reset between cases; that does no harm, because each case sets the
        // value its own row shows and checks that row alone.
        c.set(window);
        escapeLater();
        runOptionsScreen(menu);
        EXPECT_EQ(rowArrows(lastFrame(SpriteArrowButtons), c.row), c.arrows) << c.what;
    }
}

// The bell and the notes rest, crossed out, while their volume is 0.
TEST_F(OptionsFinish, ASilentVolumeShowsItsPictureAtRest) {
    persistentState.effectsVolume = 0.0f;
    persistentState.musicVolume = 12.8f;
    // Long enough for the pictures to move on, so the bell is seen to stay at rest.
    escapeLater(400);
    runOptionsScreen(menu);
    const std::vector<DrawEntry> bell = lastFrame(SpriteOptionEffects);
    const std::vector<DrawEntry> notes = lastFrame(SpriteOptionMusic);
    ASSERT_EQ(bell.size(), 1u);
    ASSERT_EQ(notes.size(), 1u);
    // The fixture gives these pictures 26 frames: 0 to 24 are the loop and 25 is the rest. The
    // notes, at one step of volume, may be anywhere in the loop.
    EXPECT_EQ(bell[0].frame, 25);
    EXPECT_LT(notes[0].frame, 25);
}

// The selector arrows stand clear of every row's arrow buttons.
TEST_F(OptionsFinish, TheSelectorNeverCoversAnArrowButton) {
    for (const int row : {RowEffects, RowMusic, RowScreenMode, RowDisplaySize, RowSpeedAssist, RowOpeningMovie,
                          RowRunTimer, RowGhostTrain}) {
        keys(downTo(row));
        escapeLater();
        runOptionsScreen(menu);
        for (int sprite : {SpriteSelectorLeft, SpriteSelectorRight})
            for (const DrawEntry& e : lastFrame(sprite))
                for (int button : {kOptionsLeftArrowX, kOptionsRightArrowX}) {
                    // The left selector covers x - 26 to x + 1 and the right one x - 1 to x + 26;
                    // a button covers 27 pixels either side of its x. For a button at 300, a left
                    // selector at 271 ends at 272 and passes, while one at 272 ends at 273, the
                    // button's edge, and fails.
                    const int from = sprite == SpriteSelectorLeft ? e.x - 26 : e.x - 1;
                    EXPECT_TRUE(from + 27 < button - 27 || from > button + 27)
                        << "row " << row << " arrow at " << e.x << " over the button at " << button;
                }
    }
}

}  // namespace
