// tests/audio/movie_player_test.cpp -- the movie player run headless on the
// tests' own movies: skipping, quitting, the credits, the interlude draw,
// the movie clock with and without sound, and a movie that does not open.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/movie_decoder.h"
#include "audio/movie_player.h"
#include "base/files.h"
#include "base/screen_state.h"
#include "base/screen_surface.h"
#include "host/host.h"
#include "screens/movie_screen.h"
#include "screens/screens.h"
#include "tests/audio/movie_test_movies.h"
#include "tests/stepped_clock.h"
#include "tools/sound/disk_sound.h"

namespace {

// What the pass hook does and saw; one movie at a time.
struct PassLog {
    std::vector<SDL_Event> toPush;  // pushed at the first pass
    int passes = 0;
    int passesAfterPush = -1;
    std::vector<uint64_t> clocks;
};
PassLog passLog;

void recordPass() {
    if (passLog.passes == 0)
        for (SDL_Event& e : passLog.toPush) SDL_PushEvent(&e);
    ++passLog.passes;
    passLog.clocks.push_back(movieClock());
}

SDL_Event keyDown(SDLKey key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event click() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 512;
    e.button.y = 384;
    return e;
}

SDL_Event padButton(Uint8 button, Uint8 type) {
    SDL_Event e{};
    e.type = type;
    e.jbutton.type = type;
    e.jbutton.which = 0;
    e.jbutton.button = button;
    e.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event motion(int i) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Uint16>(i % 1024);
    e.motion.y = static_cast<Uint16>(i % 768);
    return e;
}

SDL_Event quitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

SDL_Event menuBarEvent(ScreenState code) {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    e.user.type = SDL_USEREVENT;
    e.user.code = static_cast<int>(code);
    return e;
}

class MoviePlayerTest : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        screen = SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
        ASSERT_NE(screen, nullptr);
        setResourceFolderForTesting(folder.path);
        std::string movies = folder.path + "/movies";
        ASSERT_EQ(mkdir(movies.c_str(), 0755), 0);
        passLog = PassLog{};
        setMoviePassHook(recordPass);
    }
    void TearDown() override {
        setMoviePassHook(nullptr);
        setInterludeDraw(nullptr);
        SDL_Quit();
        screen = nullptr;
    }
    void addMovie(const std::string& name, int pictures, int sampleRate = 0) {
        TestMovie movie;
        movie.pictures = pictures;
        movie.sampleRate = sampleRate;
        movie.container = name.ends_with(".mov") ? MovieContainer::QuickTime : MovieContainer::Avi;
        ASSERT_TRUE(writeTestMovie(folder.path + "/movies/" + name, movie));
    }
    void addBrokenMovie(const std::string& name) {
        ASSERT_TRUE(writeGarbageFile(folder.path + "/movies/" + name, 2048));
    }
    // Plays and returns the result; `elapsed` gets the milliseconds it took.
    MovieResult play(const char* name, Uint32& elapsed, int width = -1, int height = -1) {
        const Uint32 start = SDL_GetTicks();
        const MovieResult result = playMovie(name, width, height);
        elapsed = SDL_GetTicks() - start;
        return result;
    }
};

constexpr int kLongMoviePictures = 250;  // 10 s: a skip must cut it short
constexpr Uint32 kLongMovieMs = 10000;
constexpr int kShortMoviePictures = 15;  // 600 ms
constexpr Uint32 kShortMovieMs = 600;

TEST_F(MoviePlayerTest, EachSkipInputEndsTheMovieAtOnceAndQuitEndsTheProgram) {
    addMovie("long.divx", kLongMoviePictures);
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        MovieResult result;
    };
    std::vector<SDL_Event> burst;
    for (int i = 0; i < 100; ++i) burst.push_back(motion(i));  // SDL's queue holds 127
    burst.push_back(keyDown(SDLK_ESCAPE));
    const Case cases[] = {
        {"escape", {keyDown(SDLK_ESCAPE)}, MovieResult::Ended},
        {"space", {keyDown(SDLK_SPACE)}, MovieResult::Ended},
        {"return", {keyDown(SDLK_RETURN)}, MovieResult::Ended},
        {"keypad enter", {keyDown(SDLK_KP_ENTER)}, MovieResult::Ended},
        {"click", {click()}, MovieResult::Ended},
        {"quit", {quitEvent()}, MovieResult::Quit},
        {"other keys first", {keyDown(SDLK_a), keyDown(SDLK_LEFT), keyDown(SDLK_SPACE)}, MovieResult::Ended},
        {"pointer burst", burst, MovieResult::Ended},
        // The host turns the pad's buttons into keys on the way in.
        {"pad first button", {padButton(0, SDL_JOYBUTTONDOWN), padButton(0, SDL_JOYBUTTONUP)}, MovieResult::Ended},
        {"pad second button", {padButton(1, SDL_JOYBUTTONDOWN), padButton(1, SDL_JOYBUTTONUP)}, MovieResult::Ended},
    };
    for (const Case& c : cases) {
        passLog = PassLog{};
        passLog.toPush = c.events;
        Uint32 elapsed = 0;
        EXPECT_EQ(play("movies/long.divx", elapsed), c.result) << c.what;
        EXPECT_LT(elapsed, kLongMovieMs / 4) << c.what;
        // The events come in at the first pass and end it.
        EXPECT_EQ(passLog.passes, 1) << c.what;
    }
}

TEST_F(MoviePlayerTest, OtherKeysPointerMotionAndMenuEventsDoNotEndTheMovie) {
    addMovie("short.divx", kShortMoviePictures);
    passLog.toPush = {keyDown(SDLK_a),
                      keyDown(SDLK_LEFT),
                      keyDown(SDLK_p),
                      motion(7),
                      menuBarEvent(ScreenState::Play),
                      menuBarEvent(ScreenState::HighScores),
                      menuBarEvent(ScreenState::Options)};
    Uint32 elapsed = 0;
    EXPECT_EQ(play("movies/short.divx", elapsed), MovieResult::Ended);
    // It played to its end: the last picture is due 40 ms before the length.
    EXPECT_GE(elapsed, kShortMovieMs - 2 * kTestMsPerPicture);
    EXPECT_LT(elapsed, kShortMovieMs * 3);
    SDL_Event left;
    EXPECT_EQ(SDL_PollEvent(&left), 0) << "the player drops every event it does not use";
}

// The opening movie once seen: any key or a click ends it; seen for the
// first time, keys other than the skip keys leave it playing (a click skips
// any movie).
TEST_F(MoviePlayerTest, AnOpeningMovieAlreadySeenEndsAtAnyKeyOrClick) {
    addMovie("long.divx", kLongMoviePictures);
    for (const SDL_Event& e : {keyDown(SDLK_a), keyDown(SDLK_LEFT), click()}) {
        passLog = PassLog{};
        passLog.toPush = {e};
        const Uint32 start = SDL_GetTicks();
        setMovieAnyKeySkips(true);
        EXPECT_EQ(playMovie("movies/long.divx", -1, -1), MovieResult::Ended);
        setMovieAnyKeySkips(false);
        EXPECT_LT(SDL_GetTicks() - start, kLongMovieMs / 4);
        EXPECT_EQ(passLog.passes, 1);
    }
    addMovie("short.divx", kShortMoviePictures);
    passLog = PassLog{};
    passLog.toPush = {keyDown(SDLK_a), keyDown(SDLK_LEFT)};
    const Uint32 start = SDL_GetTicks();
    EXPECT_EQ(playMovie("movies/short.divx", -1, -1), MovieResult::Ended);
    EXPECT_GE(SDL_GetTicks() - start, kShortMovieMs - 2 * kTestMsPerPicture);
}

TEST_F(MoviePlayerTest, TheLastPictureReachesTheScreen) {
    addMovie("short.divx", kShortMoviePictures);
    SDL_FillRect(screen, nullptr, 0);
    Uint32 elapsed = 0;
    ASSERT_EQ(play("movies/short.divx", elapsed), MovieResult::Ended);
    // The movie turns from red to blue halfway; the picture left is blue
    // and covers the whole screen.
    for (const int x : {2, 512, 1021}) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<Uint32*>(screen->pixels)[384 * screen->pitch / 4 + x], screen->format, &r, &g, &b);
        EXPECT_GT(b, 180) << x;
        EXPECT_LT(r, 70) << x;
    }
}

TEST_F(MoviePlayerTest, ASilentMovieRunsOnTheTickClockWithinItsLength) {
    addMovie("short.mov", kShortMoviePictures);
    Uint32 elapsed = 0;
    ASSERT_EQ(play("movies/short.mov", elapsed), MovieResult::Ended);
    ASSERT_GT(passLog.clocks.size(), 10u);
    for (size_t i = 0; i < passLog.clocks.size(); ++i) {
        EXPECT_LT(passLog.clocks[i], kShortMovieMs) << i;
        if (i > 0) {
            EXPECT_GE(passLog.clocks[i], passLog.clocks[i - 1]) << i;
        }
    }
    EXPECT_GE(passLog.clocks.back(), kShortMovieMs - 2 * kTestMsPerPicture);
    EXPECT_EQ(movieClock(), 0u) << "no movie, no clock";
}

TEST(MovieClockRule, SoundTimeOrTicksModuloTheDuration) {
    struct Case {
        bool sound, pictures;
        uint64_t audio;
        uint32_t ticks, start;
        int64_t duration;
        uint64_t expected;
    };
    const Case cases[] = {
        {true, true, 1234, 99999, 0, 5000, 1234},  // the sound leads, whatever the ticks
        {true, false, 77, 0, 0, 0, 77},            // sound only
        {false, true, 0, 10300, 10000, 5000, 300},
        {false, true, 0, 17300, 10000, 5000, 2300},           // past the length: modulo
        {false, true, 0, 0x00000100, 0xFFFFFF00, 5000, 512},  // across the tick counter's wrap
        {false, true, 0, 500, 100, 0, 0},                     // unknown length
        {false, false, 0, 500, 100, 5000, 0},                 // neither
    };
    for (const Case& c : cases)
        EXPECT_EQ(movieClockFrom(c.sound, c.pictures, c.audio, c.ticks, c.start, c.duration), c.expected)
            << c.sound << c.pictures << " " << c.ticks << " " << c.start << " " << c.duration;
}

// The mixer on SDL's disk driver: what the movie's sound puts into the
// mixed stream lands in a file the test reads back.
class MovieSoundTest : public MoviePlayerTest {
protected:
    std::string diskFile;
    std::string savedDriver;
    void SetUp() override {
        MoviePlayerTest::SetUp();
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) savedDriver = d;
        diskFile = folder.path + "/mixed.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "21", 1);  // real time
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(48000, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (savedDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
        MoviePlayerTest::TearDown();
    }
};

TEST_F(MovieSoundTest, PicturesFollowTheSoundHandedToTheMixer) {
    addMovie("sound.divx", 25, 48000);  // 1 s at level 9000
    Uint32 elapsed = 0;
    ASSERT_EQ(play("movies/sound.divx", elapsed), MovieResult::Ended);
    EXPECT_GE(elapsed, 1000u - 2 * kTestMsPerPicture);
    EXPECT_LT(elapsed, 3000u);
    ASSERT_FALSE(passLog.clocks.empty());
    for (size_t i = 1; i < passLog.clocks.size(); ++i) {
        EXPECT_GE(passLog.clocks[i], passLog.clocks[i - 1]);
    }
    // The clock is the sound's time: it moves in whole mixer blocks of
    // 1024 samples (21 ms) and reaches the last picture's time.
    EXPECT_GE(passLog.clocks.back(), 1000u - kTestMsPerPicture);
    for (uint64_t clock : passLog.clocks) {
        const uint64_t blocks = (clock * 3 + 63) / 64;  // 1024 samples are 64/3 ms
        EXPECT_EQ(blocks * 1024 * 1000 / 48000, clock);
    }

    Mix_CloseAudio();  // flushes the disk file
    std::vector<int16_t> samples = readDiskSound(diskFile);
    ASSERT_FALSE(samples.empty());
    if (samples.size() > 48000 * 4) samples.resize(48000 * 4);
    size_t movieSamples = 0;
    for (int16_t s : samples) movieSamples += s == 9000;
    // The movie's samples replace the mix unchanged, about a second of them.
    EXPECT_GT(movieSamples, 40000u);
    EXPECT_LE(movieSamples, 48000u);
}

// A close must end a movie whatever its pictures wait for: here the mixer
// never runs (its lock is held), so the sound's clock stands at 0 and no
// picture after the first is ever due. The stepped clock delivers the event
// 600 ms into the movie; each pass of the loop is a frame of it.
TEST_F(MovieSoundTest, AQuitOrSkipEndsTheMovieWhileItsSoundStandsStill) {
    addMovie("sound.divx", 250, 48000);  // 10 s
    struct Case {
        const char* what;
        bool starved;
        SDL_Event event;
        MovieResult result;
    };
    const Case cases[] = {
        {"quit, sound stopped", true, quitEvent(), MovieResult::Quit},
        {"escape, sound stopped", true, keyDown(SDLK_ESCAPE), MovieResult::Ended},
        {"quit, sound playing", false, quitEvent(), MovieResult::Quit},
    };
    constexpr uint32_t kEventMs = 600;
    constexpr uint32_t kWatchdogMs = 5000;  // a quit of its own if the first is not seen
    for (const Case& c : cases) {
        if (c.starved) SDL_LockAudio();
        stepped::start({{kEventMs, c.event}}, kWatchdogMs);
        const MovieResult result = playMovie("movies/sound.divx", -1, -1);
        const uint32_t reached = stepped::elapsed();
        const int watchdogQuits = stepped::clock().watchdogQuits;
        stepped::stop();
        if (c.starved) SDL_UnlockAudio();
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(watchdogQuits, 0) << c.what;
        // Answered at the pass that saw it: the event is polled every pass,
        // not only when a picture is shown.
        EXPECT_LE(reached, kEventMs + kFrameMs) << c.what;
        if (c.starved) {
            EXPECT_EQ(movieClock(), 0u) << "no movie, no clock";
        }
    }
}

TEST_F(MoviePlayerTest, CreditsReturnToTheMainMenuWhateverHappens) {
    addMovie("credits.mov", kShortMoviePictures);
    passLog.toPush = {quitEvent()};
    EXPECT_EQ(showCredits(), ScreenState::MainMenu) << "a quit during the credits still returns to the menu";
    // ... where it waits, so the menu answers the close at once.
    SDL_Event waiting;
    int quits = 0;
    while (SDL_PollEvent(&waiting)) quits += waiting.type == SDL_QUIT;
    EXPECT_EQ(quits, 1) << "the quit that ended the credits is handed on to the menu";
    passLog = PassLog{};
    EXPECT_EQ(showCredits(), ScreenState::MainMenu) << "played to the end";
    addBrokenMovie("credits.mov");
    passLog = PassLog{};
    EXPECT_EQ(showCredits(), ScreenState::MainMenu) << "a credits movie that does not open";
}

TEST_F(MoviePlayerTest, CreditsFillA1024By768Rectangle) {
    addMovie("credits.mov", 4);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 255, 0));
    showCredits();
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(screen->pixels)[767 * screen->pitch / 4 + 1023], screen->format, &r, &g, &b);
    EXPECT_LT(g, 100) << "the bottom right corner is the movie's";
}

int fixedDraw3(int) { return 3; }
int fixedDraw0(int) { return 0; }
int outOfRangeDraw(int count) { return count; }

TEST_F(MoviePlayerTest, InterludeIsTheDrawnOneOfSix) {
    for (int n = 1; n <= kInterludeCount; ++n) {
        const std::string name = "movie" + std::to_string(n) + ".divx";
        if (n == 4)
            addMovie(name, 2);
        else
            addBrokenMovie(name);
    }
    setInterludeDraw(fixedDraw3);
    EXPECT_EQ(playInterlude(nullptr), MovieResult::Ended) << "draw 3 plays movie4, the one that opens";
    setInterludeDraw(fixedDraw0);
    EXPECT_EQ(playInterlude(nullptr), MovieResult::NotOpened) << "draw 0 plays movie1";
    setInterludeDraw(outOfRangeDraw);
    EXPECT_EQ(drawInterludeNumber(), 1);
    setInterludeDraw(nullptr);
    EXPECT_EQ(playInterlude("movies/movie4.divx"), MovieResult::Ended) << "a named interlude is played as named";
}

TEST(InterludeDraw, EachOfTheSixIsEquallyLikely) {
    setInterludeDraw(nullptr);
    constexpr int kDraws = 60000;
    int counts[kInterludeCount + 1] = {};
    for (int i = 0; i < kDraws; ++i) {
        const int n = drawInterludeNumber();
        ASSERT_GE(n, 1);
        ASSERT_LE(n, kInterludeCount);
        ++counts[n];
    }
    // Chi-square with 5 degrees of freedom: 20.5 is exceeded by chance once
    // in a thousand runs.
    const double expected = static_cast<double>(kDraws) / kInterludeCount;
    double chi2 = 0;
    for (int n = 1; n <= kInterludeCount; ++n) chi2 += (counts[n] - expected) * (counts[n] - expected) / expected;
    EXPECT_LT(chi2, 20.5);
}

// A damaged movie is not a quit (which would end the program with status 0
// and no game): its callers skip it; a line names it.
TEST_F(MoviePlayerTest, AMovieThatDoesNotOpenIsSkippedWithSdlStillUp) {
    addBrokenMovie("broken.divx");
    Uint32 elapsed = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(play("movies/broken.divx", elapsed), MovieResult::NotOpened);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("movies/broken.divx cannot be played"), std::string::npos) << said;
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_VIDEO));
    EXPECT_EQ(SDL_GetVideoSurface(), screen);
    EXPECT_EQ(moviePendingErrorCount(), 0) << "its errors were printed";
    EXPECT_EQ(passLog.passes, 0);
    // And the next movie plays as usual.
    addMovie("short.divx", 3);
    EXPECT_EQ(play("movies/short.divx", elapsed), MovieResult::Ended);
}

// A missing movie is a missing resource: one line, and the program's end
// asked for with failure, which every caller of the player takes as a quit.
TEST_F(MoviePlayerTest, AMissingMovieEndsTheProgramThroughItsCallers) {
    hostForgetEndRequest();
    Uint32 elapsed = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(play("movies/absent.divx", elapsed), MovieResult::Quit);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("ferrowick: movies/absent.divx missing; looked in: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(hostEndRequest(), HostEndCause::Failure);
    EXPECT_EQ(passLog.passes, 0);
    hostForgetEndRequest();
}

TEST_F(MoviePlayerTest, AnEmptyOrTruncatedMovieIsSkippedToo) {
    addMovie("whole.divx", 20);
    const std::string whole = folder.path + "/movies/whole.divx";
    std::FILE* in = std::fopen(whole.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<char> bytes(1 << 20);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
    for (const size_t keep : {size_t{0}, size_t{64}, bytes.size() / 2}) {
        const std::string name = "cut" + std::to_string(keep) + ".divx";
        std::FILE* out = std::fopen((folder.path + "/movies/" + name).c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(bytes.data(), 1, keep, out);
        std::fclose(out);
        Uint32 elapsed = 0;
        testing::internal::CaptureStderr();
        EXPECT_NE(play(("movies/" + name).c_str(), elapsed), MovieResult::Quit) << keep;
        testing::internal::GetCapturedStderr();
        EXPECT_LT(elapsed, 5000u) << keep;
    }
}

}  // namespace
