// tests/screens/options_test.cpp -- the volume steps and the trains that show
// them, full screen or window, and stepping through the video modes.
#include <vector>

#include "base/persistent_state.h"
#include "core/host/host.h"
#include "graphics/sprite_ids.h"
#include "screen_fixture.h"
#include "screens/level_pages.h"
#include "screens/options_page.h"
#include "screens/screens.h"

namespace {

constexpr int kEffectsRowY = 194;
constexpr int kMusicRowY = 284;

// The main window as the options screen sees it, recording what it is asked.
class FakeWindow : public HostMainWindow {
public:
    std::vector<HostSize> modes{{800, 600}, {1024, 768}, {1440, 1080}};
    int index = 1;
    std::vector<std::pair<int, bool>> applied;
    int videoModeCount() override { return static_cast<int>(modes.size()); }
    int currentVideoModeIndex() override { return index; }
    HostSize currentVideoMode() override {
        if (index < 0 || index >= videoModeCount()) return {-1, -1};
        return modes[static_cast<size_t>(index)];
    }
    void applyVideoMode(int i, bool fullScreen) override {
        applied.emplace_back(i, fullScreen);
        if (i >= 0 && i < videoModeCount()) index = i;
    }
    void applyVideoModeSize(HostSize, bool) override {}
};

class Options : public ScreenTest {
protected:
    // Cars of a row in the last frame, in drawing order.
    std::vector<DrawEntry> train(int y) const {
        std::vector<DrawEntry> cars;
        for (int sprite : {SpriteEngine, SpriteWagonFirst})
            for (const DrawEntry& e : lastFrame(sprite))
                if (e.y == y) cars.push_back(e);
        std::sort(cars.begin(), cars.end(), [](const DrawEntry& a, const DrawEntry& b) { return a.x < b.x; });
        return cars;
    }
};

TEST(VolumeTrain, OneCarForEachStepOf12Point8) {
    struct Case {
        float volume;
        int cars;
    } cases[] = {{0.0f, 0}, {12.7f, 0}, {12.8f, 1}, {64.0f, 5}, {127.99999f, 10}, {128.0f, 10}};
    for (const Case& c : cases) EXPECT_EQ(volumeCarCount(c.volume), c.cars) << c.volume;
    EXPECT_EQ(volumeCarX(0), 412);
    EXPECT_EQ(volumeCarX(9), 763);
}

TEST_F(Options, TenStepsUpFromSilenceShowNineWagonsAndTheEngineAt763) {
    keys({SDLK_DOWN});  // back -> effects volume
    for (int i = 0; i < 10; ++i) key(SDLK_RIGHT);
    key(SDLK_DOWN);
    key(SDLK_RIGHT);  // music: one step
    escapeLater();
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::MainMenu);
    EXPECT_NEAR(persistentState.effectsVolume, 128.0f, 1e-3);
    const std::vector<DrawEntry> effects = train(kEffectsRowY);
    ASSERT_EQ(effects.size(), 10u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(effects[i].sprite, SpriteWagonFirst);
        EXPECT_EQ(effects[i].x, 412 + 39 * i);
    }
    EXPECT_EQ(effects[9].sprite, SpriteEngine);
    EXPECT_EQ(effects[9].x, 763);
    for (const DrawEntry& car : effects) {
        EXPECT_GE(car.frame, 120);
        EXPECT_LT(car.frame, 160);
    }
    const std::vector<DrawEntry> music = train(kMusicRowY);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].sprite, SpriteEngine);
    EXPECT_EQ(music[0].x, 412);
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
    for (const Case& c : cases) {
        persistentState.effectsVolume = c.start;
        persistentState.musicVolume = c.start;
        key(SDLK_DOWN);
        keys(c.keys);
        key(SDLK_ESCAPE);
        EXPECT_EQ(runOptionsScreen(menu), ScreenState::MainMenu);
        EXPECT_NEAR(persistentState.effectsVolume, c.effects, 1e-3) << c.start;
        EXPECT_EQ(persistentState.musicVolume, c.start);
    }
}

TEST_F(Options, ClicksOnTheHalfRowsStepTheVolumes) {
    persistentState.musicVolume = 64.0f;
    for (int i = 0; i < 3; ++i) {
        motion(700, 180);  // effects up
        button(700, 180);
    }
    motion(400, 300);  // music down
    button(400, 300);
    motion(252, 194);  // the row's own picture: a click does nothing
    button(252, 194);
    key(SDLK_ESCAPE);
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::MainMenu);
    EXPECT_NEAR(persistentState.effectsVolume, 38.4f, 1e-3);
    EXPECT_NEAR(persistentState.musicVolume, 51.2f, 1e-3);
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
    for (const Case& c : cases) {
        persistentState.fullScreen = c.start;
        persistentState.displayWidth = 1024;
        window.applied.clear();
        keys({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, c.press});
        quit();
        EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
        EXPECT_EQ(persistentState.fullScreen, c.fullScreen);
        EXPECT_EQ(menu.selected, 2);
        ASSERT_EQ(window.applied.size(), c.applied ? 1u : 0u);
        if (c.applied) {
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
        std::vector<SDLKey> keys;  // on the video-mode row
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
        keys({SDLK_UP, SDLK_UP});  // back -> language -> video mode
        keys(c.keys);
        quit();
        EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
        EXPECT_EQ(window.index, c.index);
        EXPECT_EQ(window.applied.size(), c.keys.size());
        EXPECT_EQ(persistentState.displayWidth, c.display.width);
        EXPECT_EQ(persistentState.displayHeight, c.display.height);
        EXPECT_EQ(menu.selected, 3);
    }
    // The pointer follows the new size at once.
    window.index = 1;
    keys({SDLK_UP, SDLK_UP, SDLK_RIGHT});
    motion(1440, 1080);
    quit();
    runOptionsScreen(menu);
    EXPECT_EQ(inputState.x, 1024);
    EXPECT_EQ(inputState.y, 768);
}

TEST_F(Options, AWindowWithoutModesKeepsTheDisplaySize) {
    FakeWindow window;
    window.modes.clear();
    window.index = -1;
    hostRegisterMainWindow(&window);
    keys({SDLK_UP, SDLK_UP, SDLK_RIGHT, SDLK_LEFT});
    quit();
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
    EXPECT_TRUE(window.applied.empty());
    EXPECT_EQ(persistentState.displayWidth, 1024);
    EXPECT_EQ(persistentState.displayHeight, 768);
}

TEST_F(Options, WithoutAMainWindowOnlyTheFlagChanges) {
    persistentState.fullScreen = 0;
    keys({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_LEFT});
    quit();
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
    EXPECT_EQ(persistentState.fullScreen, 1);
    EXPECT_EQ(menu.selected, 2);  // the page was not rebuilt
}

TEST_F(Options, LanguageItemRunsTheLanguageScreenAndComesBackToIt) {
    persistentState.language = 2;
    keys({SDLK_UP, SDLK_RETURN});    // language item
    keys({SDLK_DOWN, SDLK_RETURN});  // on the language screen: language 3
    quit();
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::Quit);
    EXPECT_EQ(persistentState.language, 3);
    EXPECT_EQ(menu.selected, 4);
    // Back, by its item, goes to the main menu.
    key(SDLK_RETURN);
    EXPECT_EQ(runOptionsScreen(menu), ScreenState::MainMenu);
}

}  // namespace

namespace {

using OptionsFinish = Options;

// The window-form switch lights the arrow that acts: from full screen only
// Right (to the window) does something, from the window only Left.
TEST_F(OptionsFinish, TheLitScreenModeArrowIsTheOneThatActs) {
    for (const int full : {1, 0}) {
        persistentState.fullScreen = full;
        escapeLater();
        runOptionsScreen(menu);
        int left = -1, right = -1;
        for (const DrawEntry& e : lastFrame(SpriteArrowButtons))
            if (e.y == 384) (e.x == 462 ? left : right) = e.frame;
        EXPECT_EQ(left, full ? ArrowLeftUnavailable : ArrowLeft) << full;
        EXPECT_EQ(right, full ? ArrowRight : ArrowRightUnavailable) << full;
    }
}

// On the rows with arrow buttons the selector arrows stand clear of the
// buttons (x 812 and 362, 27 px either side of their centres).
TEST_F(OptionsFinish, TheSelectorNeverCoversAnArrowButton) {
    for (const int downs : {1, 2, 4}) {  // effects, music, display size
        std::vector<SDLKey> presses(static_cast<size_t>(downs), SDLK_DOWN);
        keys(presses);
        escapeLater();
        runOptionsScreen(menu);
        for (int sprite : {SpriteSelectorLeft, SpriteSelectorRight})
            for (const DrawEntry& e : lastFrame(sprite))
                for (int button : {362, 812}) {
                    const int from = sprite == SpriteSelectorLeft ? e.x - 26 : e.x - 1;
                    EXPECT_TRUE(from + 27 < button - 27 || from > button + 27)
                        << "row " << downs << " arrow at " << e.x << " over the button at " << button;
                }
    }
}

}  // namespace
