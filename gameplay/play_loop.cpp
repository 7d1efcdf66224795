// gameplay/play_loop.cpp -- the play screen of the game's loop: events into
// the step's input, fixed steps of the running game for the time each frame
// took, drawing, and what follows a crash or a completed level (the pause
// menu and the movies pushed over it).
#include "gameplay/play_loop.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>

#include "audio/movie_player.h"
#include "audio/sound_manager.h"
#include "base/files.h"
#include "base/frame_clock.h"
#include "base/identity.h"
#include "base/persistent_state.h"
#include "base/replay_links.h"
#include "base/screen_surface.h"
#include "base/settings.h"
#include "gameplay/best_runs.h"
#include "gameplay/ghost_train.h"
#include "gameplay/level_set.h"
#include "gameplay/play_feedback.h"
#include "gameplay/play_hash.h"
#include "gameplay/play_state.h"
#include "gameplay/replay_format.h"
#include "gameplay/run_timer.h"
#include "graphics/blit.h"
#include "graphics/draw_list.h"
#include "graphics/key_names.h"
#include "graphics/page_words.h"
#include "graphics/screenshot.h"
#include "graphics/sprite_bank.h"
#include "graphics/sprite_ids.h"
#include "graphics/text.h"
#include "host/host.h"
#include "screens/movie_screen.h"
#include "screens/screens.h"

PlayScreen playScreen;
RunTimer runTimer;

namespace {

constexpr char kCrashMovie[] = "movies/crash.divx";
constexpr int kMostOwedMs = 1000;

void flipPage() {
    hostFlip(screen);
    playScreen.parity = (playScreen.parity + 1) % 2;
}

// The count still numbers the pictures of this game; the file's name comes
// from the time it was taken, so no earlier picture is ever replaced.
void saveNumberedScreenshot() {
    playScreen.screenshotCount += 1;
    writeScreenshot(screen);
}

uint64_t newGameSeed() {
    std::random_device source;
    return (static_cast<uint64_t>(source()) << 32) ^ source();
}

// Whether the game being played is a practice.
bool practicing = false;

constexpr int kKeyGap = 6;  // between the key and the pad button's number
static_assert(kPadButtonCount <= kPanelPadNumberCount);

// The panel's small arrow of an arrow key (panelArrowFrame), -1 for another.
int panelArrowOf(int32_t key) {
    switch (key) {
    case SDLK_UP: return 0;
    case SDLK_DOWN: return 1;
    case SDLK_LEFT: return 2;
    case SDLK_RIGHT: return 3;
    default: return -1;
    }
}

int frameWidthOf(const Sprite& sprite, int frame) {
    return frame >= 0 && frame < sprite.frameCount ? sprite.frames[static_cast<size_t>(frame)].width : 0;
}

// The play canvas; in a practice the panel also shows the restart's key
// and pad button under their sign, in the panel's note place: the key as
// the controls page names it (its word painted small, an arrow, a label),
// the button's number in the same small letters.
void composeCanvas(int level) {
    composePlayCanvas(level);
    if (!practicing) return;
    const Sprite& canvas = spriteBank[SpritePlayCanvas];
    if (canvas.surfaces.empty() || !canvas.surfaces[0]) return;
    SDL_Surface* target = canvas.surfaces[0];
    const Sprite& words = spriteBank[SpritePageWords];
    drawFrame(words, kPanelNoteX, kPanelNoteSignY, WordPanelRestart, target);
    const ControlBinding binding = gameSettings.controls[ControlRestart];
    const int padFrame = binding.padButton != kNoPadButton ? panelPadNumberFrame(binding.padButton) : -1;
    const int padWidth = padFrame >= 0 ? kKeyGap + frameWidthOf(words, padFrame) : 0;
    const int arrow = panelArrowOf(binding.key);
    const PageWord word = keyNameWord(binding.key);
    const int frame = arrow >= 0 ? panelArrowFrame(arrow) : word != kPageWordCount ? panelKeyNameFrame(word) : -1;
    char label[48] = "";
    int keyWidth = 0;
    if (frame >= 0) {
        keyWidth = frameWidthOf(words, frame);
    } else {
        keyLabel(binding.key, label, sizeof label, kPanelNoteRoom - padWidth);
        keyWidth = textWidth(label);
    }
    const int left = kPanelNoteX - (keyWidth + padWidth) / 2;
    if (frame >= 0)
        drawFrame(words, left + keyWidth / 2, kPanelNoteLineMiddle, frame, target);
    else
        drawText(left, kPanelNoteLineY, label, target);
    if (padFrame >= 0)
        drawFrame(words, left + keyWidth + padWidth - frameWidthOf(words, padFrame) / 2, kPanelNoteLineMiddle, padFrame,
                  target);
}

// The level drawn afresh after the board was laid out again.
void showLevel(InputCollector& input) {
    composeCanvas(playState.level);
    presentPlayFrame();
    forgetHeldKeys(input);
}

// The pause menu's picture of the game after the options page: the board
// and its panel drawn afresh, so a language chosen there shows at once.
void redrawPausedGame() {
    composeCanvas(playState.level);
    // Drawn on the screen surface only: the pause page is presented next.
    resetPage(drawLists[playScreen.parity], SpritePlayCanvas);
    drawPlayFrame(playState, drawLists[playScreen.parity]);
}

// The game being recorded, when it is kept, and the run of its level.
ReplayJournal journal;
LevelRunRecorder levelRun;

// A level's run is a candidate for its best only in a game that is kept and
// played at full speed: the speed assist makes a level another. The game is
// assisted from the first level laid out slower, this one among them.
void beginLevelRun(bool kept, const LevelCarry& carry) {
    levelRun.active = false;
    if (!kept || currentGameAssisted) return;
    beginLevelRecording(levelRun, levelSet.levels[playState.level], playState.difficulty, kFullSpeedPercent, carry);
}

// The options page behind the pause menu may have changed the speed assist,
// which the next level laid out (a crash's restart among them) takes: the
// recording keeps it from this step on.
void noteSpeedAssist() { journalSpeed(journal, playState.steps, clampSpeedPercent(gameSettings.speedPercent)); }

// A new file in the replays folder named by the date and time the game began;
// a second game begun within the same second takes the next free number.
void beginRecording(uint64_t seed) {
    const std::string folder = replaysFolder();
    if (!makeFolders(folder)) return;
    ReplayStart start;
    start.gameVersion = kProductVersion;
    start.levelBytes = serializeLevels(levelSet);
    start.levelSetHash = replayLevelSetHash(start.levelBytes.data(), start.levelBytes.size());
    start.startLevel = playState.level;
    start.difficulty = playState.difficulty;
    start.seed = seed;
    start.speedPercent = clampSpeedPercent(gameSettings.speedPercent);
    start.carry = newGameCarry(seed);
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    for (int n = 1; n < 100; ++n) {
        const std::string path = folder + "/" + stamp + (n > 1 ? "-" + std::to_string(n) : "") + kReplayExtension;
        if (openReplayJournal(journal, path, start)) return;
        if (errno != EEXIST) break;
    }
    std::perror("ferrowick: recording the game in the replays folder");
}

void endRecording(ReplayEnding ending) {
    if (journal.file == nullptr) return;
    ReplayTrailer trailer;
    trailer.ending = ending;
    trailer.score = playState.score;
    trailer.lives = playState.lives;
    trailer.wagons = playState.train.carCount - 2;
    trailer.steps = playState.steps;
    trailer.hash = hashPlayState(playState);
    noteRecordedGame(journal.path, trailer.score);
    closeReplayJournal(journal, trailer);
}

}  // namespace

int playKeyOf(const SDL_keysym& key) {
    switch (hostPadControlOf(key)) {
    case HostPadNone: return playKeyOfKey(gameSettings, key.sym);
    case HostPadButton: return playKeyOfPadButton(gameSettings, hostPadButtonOf(key));
    // The pad's stick and hat always steer, its first buttons and Start
    // keep their Return and Escape.
    default: return key.sym;
    }
}

void presentPlayCanvas() {
    resetPage(drawLists[playScreen.parity], SpritePlayCanvas);
    flipPage();
    resetPage(drawLists[playScreen.parity], SpritePlayCanvas);
}

void presentPlayFrame() {
    // The first picture shown is the whole scene: the board with its train
    // and items, never the bare track, on both pages.
    resetPage(drawLists[playScreen.parity], SpritePlayCanvas);
    drawPlayFrame(playState, drawLists[playScreen.parity]);
    flipPage();
    resetPage(drawLists[playScreen.parity], SpritePlayCanvas);
}

int stepsForFrame(int frameMs, int& owedMs) {
    if (frameMs > 0) owedMs += frameMs;
    if (owedMs > kMostOwedMs) owedMs = kMostOwedMs;
    const int steps = owedMs / kStepMs;
    owedMs -= steps * kStepMs;
    return steps;
}

namespace {

// What play waits for while a screen stands over it.
enum class Waiting { Nothing, Pause, CrashMovie, Interlude };

// The running game as a screen of the loop: the events of each turn become
// the step's input, each frame runs the steps its time asks for and draws,
// and the pause menu and the movies are pushed over it.
class PlayingScreen : public Screen {
public:
    explicit PlayingScreen(PlayRecording recording) : recording_(recording) {}
    // A game the loop drops without its end (the program ending under it)
    // keeps its file whole all the same.
    ~PlayingScreen() override {
        if (recording_ == PlayRecording::Kept) endRecording(ReplayEnding::Left);
    }

    // A held stick is a held arrow here, one press however long it is held.
    bool padRepeats() const override { return false; }

    void enter() override {
        int i = persistentState.level;
        if (i < 0 || i >= levelSet.count) i = 0;
        if (levelSet.count < 1) return endScreen(ScreenState::MainMenu);
        const uint64_t seed = newGameSeed();
        newGame(i, persistentState.difficulty, seed);
        startRunTimer(runTimer);
        // A practice is taken once, by the game it starts.
        practice_ = practiceRequested;
        practiceRequested = false;
        practicing = practice_;
        // A practice is not kept.
        if (recording_ == PlayRecording::Kept && !practice_) beginRecording(seed);
        beginLevelRun(recording_ == PlayRecording::Kept && !practice_, newGameCarry(seed));
        startGhost();
        composeCanvas(i);
        presentPlayFrame();
        frameClock.now = frameTicks();
    }

    void event(SDL_Event& event) override {
        switch (event.type) {
        case SDL_ACTIVEEVENT:
            if (event.active.gain == 1)
                presentPlayFrame();
            else
                // Only the pointer leaving keeps the keyboard: its releases
                // still arrive here.
                collectPause(input_, (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0);
            break;
        case SDL_KEYDOWN:
            if (event.key.state != SDL_PRESSED) break;
            event.key.keysym.sym = static_cast<SDLKey>(playKeyOf(event.key.keysym));
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                // The options page behind the menu saves the preferences.
                copyGameToPreferences(playState, persistentState);
                waiting_ = Waiting::Pause;
                pushScreen(pauseMenuScreen(menuState, redrawPausedGame));
            } else if (playState.train.stopUntil >= 0) {
                // The card or the crash: any key ends it once it has been
                // seen; keys do nothing else while the train stands.
                addPress(input_.pending, kSkipStopPress);
            } else if (practice_ && event.key.keysym.sym == defaultControlKey(ControlRestart)) {
                // The practice's instant restart: the level afresh, its time
                // from zero.
                startLevel(playState.level);
                restartLevelTimer(runTimer);
                restartGhost(ghost_);
                showLevel(input_);
            } else {
                if (event.key.keysym.sym == SDLK_F12 && playState.train.stopUntil == -1) saveNumberedScreenshot();
                collectKeyDown(input_, event.key.keysym.sym);
            }
            break;
        case SDL_KEYUP: collectKeyUp(input_, playKeyOf(event.key.keysym)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.state != SDL_PRESSED) break;
            if (playState.train.stopUntil >= 0)
                addPress(input_.pending, kSkipStopPress);
            else
                collectClick(input_);
            break;
        case SDL_QUIT: leave(ScreenState::Quit); break;
        default: break;
        }
    }

    void frame() override {
        stepFrame();
        StepEvent stepped = StepEvent::None;
        for (int n = stepsForFrame(frameClock.now - frameClock.previous, owedMs_); n > 0; --n) {
            const PlayInput step = takeStepInput(input_);
            journalInput(journal, playState.steps, step);
            recordLevelInput(levelRun, playState.steps, step);
            stepped = stepPlay(step);
            countStep(runTimer, playState);
            journalSteps(journal, playState.steps);
            if (stepped != StepEvent::None) break;
            // The ghost keeps pace with the train: it waits while the
            // player's is paused or stands.
            if (!playState.paused && playState.train.stopUntil == -1) stepGhost(ghost_);
        }
        if (gameSettings.runTimer) wipeRunTimer();
        drawPlayFrame(playState, drawLists[playScreen.parity], shownGhost(ghost_));
        if (gameSettings.runTimer) drawRunTimer(runTimer, playState);
        flipPage();
        switch (stepped) {
        case StepEvent::None: break;
        case StepEvent::LevelRestarted:
            // A practice loses no life to a crash.
            if (practice_) playState.lives = kStartLives;
            restartGhost(ghost_);
            nextTune();
            showLevel(input_);
            break;
        case StepEvent::GameLost:
            waiting_ = Waiting::CrashMovie;
            pushScreen(movieScreen(kCrashMovie, -1, -1));
            break;
        case StepEvent::LevelWon: {
            // The level reached is the player's from the moment it is won:
            // written before the interlude, so a crash, a hang-up or a power
            // cut during it keeps it.
            const int won = playState.level;
            const uint32_t levelSteps = noteLevelWon(runTimer);
            journalLevelTime(journal, playState.steps, levelSteps);
            if (practice_) {
                // The level's best is kept, and the practice is over.
                notePracticeResult(gameSettings, won, playState.difficulty,
                                   runTimer.wonSteps[0] * static_cast<uint32_t>(kStepMs), playState.score);
                saveGameSettings();
                return leave(ScreenState::StartLevel);
            }
            // A crash's restart laid out slower makes the run assisted.
            if (currentGameAssisted) levelRun.active = false;
            finishLevelRecording(levelRun, playState, levelSteps);
            if (won + 1 < levelSet.count && won + 1 > persistentState.highestLevel)
                persistentState.highestLevel = won + 1;
            copyGameToPreferences(playState, persistentState);
            savePreferences();
            waiting_ = Waiting::Interlude;
            pushScreen(interludeScreen(nullptr));
            break;
        }
        }
    }

    void resume(ScreenState result) override {
        const Waiting waited = waiting_;
        waiting_ = Waiting::Nothing;
        switch (waited) {
        case Waiting::Pause:
            if (result != ScreenState::Play) return leave(result);
            noteSpeedAssist();
            // Continue means go on: the game is as it was, paused only if
            // it was before, and the time in the menu is owed to no step.
            composeCanvas(playState.level);
            forgetHeldKeys(input_);
            frameClock.now = frameTicks();
            owedMs_ = 0;
            presentPlayFrame();
            break;
        case Waiting::CrashMovie:
            leave(result == ScreenState::Quit ? ScreenState::Quit : ScreenState::EnterHighScore, ReplayEnding::Lost);
            break;
        case Waiting::Interlude: {
            if (result == ScreenState::Quit) return leave(ScreenState::Quit);
            journalNextLevel(journal, playState.steps);
            const LevelCarry carry = carryOfGame(playState);
            if (!beginNextLevel()) return leave(ScreenState::EnterHighScore, ReplayEnding::Finished);
            beginLevelRun(recording_ == PlayRecording::Kept && !practice_, carry);
            startGhost();
            nextTune();
            showLevel(input_);
            break;
        }
        case Waiting::Nothing: break;
        }
    }

private:
    // Leaving play: the preferences record takes the game's counters, as
    // the high-score entry and the save at the end read them there. What
    // ends a practice leads back to the level page, never to the table.
    void leave(ScreenState next, ReplayEnding ending = ReplayEnding::Left) {
        endRecording(ending);
        if (practice_) {
            persistentState.score = 0;
            return endScreen(next == ScreenState::EnterHighScore ? ScreenState::StartLevel : next);
        }
        copyGameToPreferences(playState, persistentState);
        endScreen(next);
    }

    // The best run of the level just laid out runs beside it, when the
    // player asked for the ghost.
    void startGhost() {
        endGhost(ghost_);
        if (gameSettings.ghostTrain) beginGhost(ghost_, playState.level, playState.difficulty);
    }

    // The cards of a completed level and of a crash are frames of the play
    // board's picture, drawn on the page whenever a stop shows them: the
    // picture stays decoded for as long as play runs.
    const SpriteHold cards_{SpriteBackPlay};
    PlayRecording recording_;
    bool practice_ = false;
    GhostTrain ghost_;

    InputCollector input_;
    int owedMs_ = 0;
    Waiting waiting_ = Waiting::Nothing;
};

}  // namespace

std::unique_ptr<Screen> newPlayScreen(PlayRecording recording) { return std::make_unique<PlayingScreen>(recording); }

ScreenState runPlay(PlayRecording recording) { return runScreens(newPlayScreen(recording)); }
