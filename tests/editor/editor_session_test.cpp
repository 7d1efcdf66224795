// tests/editor/editor_session_test.cpp -- nothing lost: the editor knows what
// is unsaved, asks before leaving with it, keeps its edits when a save fails,
// and a discard gives play the set as saved.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/exit_tasks.h"
#include "base/files.h"
#include "base/frame_clock.h"
#include "base/screen_surface.h"
#include "host/host.h"
#include "editor/editor_history.h"
#include "editor/editor_recovery.h"
#include "editor/editor_session.h"
#include "editor/editor_tools.h"
#include "editor/level_editor.h"
#include "gameplay/level_set.h"
#include "screens/screen_framework.h"
#include "tests/stepped_clock.h"

namespace fs = std::filesystem;

namespace {

// The dialogs' answers, given in turn, and what they were shown.
std::vector<HostSaveAnswer> answers;
// Doubles as the index of the next answer in the list, so a test that sets new answers partway
// through must also put this back to 0.
int questionsAsked = 0;
std::vector<std::string> failures;  // "path|reason"
std::string questionPath;

HostSaveAnswer answerQuestion(const std::string& path) {
    questionPath = path;
    // Once the list runs out the reply is Discard, which lets the editor leave, so an unexpected
    // extra question shows up as a wrong count and not as a run that never ends.
    const HostSaveAnswer answer =
        questionsAsked < static_cast<int>(answers.size()) ? answers[questionsAsked] : HostSaveAnswer::Discard;
    ++questionsAsked;
    return answer;
}

void noteFailure(const std::string& path, const std::string& reason) { failures.push_back(path + "|" + reason); }

// The answer to the offer of a recovery file, and how often it was made.
bool restoreAnswer = false;
int offersMade = 0;
bool answerOffer(const std::string&) {
    ++offersMade;
    return restoreAnswer;
}

// A file that cannot be opened gives an empty vector, because reading from the failed stream ends
// at once. A missing file therefore fails a comparison with real bytes instead of stopping the
// test.
std::vector<uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EditorSession : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The editor loop takes its keys from SDL's
    // event queue, which needs the video system up; if another suite has already started it, that
    // display is kept.
    static void SetUpTestSuite() {
        if (SDL_WasInit(SDL_INIT_VIDEO)) return;
        // The final 0 keeps a driver already named in the environment, so the dummy one is only
        // the fallback for a machine without a display.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError();
        screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, 32, SDL_SWSURFACE);
        ASSERT_NE(screen, nullptr);
    }

    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders. A
        // leftover folder of the same name is removed before use.
        folder = fs::temp_directory_path() / ("editor-session-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Resources");
        setResourceFolderForTesting((folder / "Resources").string());
        // Saves go to the player's data folder.
        const char* data = std::getenv("XDG_DATA_HOME");
        savedDataHome = data != nullptr ? data : "";
        hadDataHome = data != nullptr;
        // Has to come before the first save below: the save path follows this variable, and
        // without the change the test would write to the real data folder.
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        // The level set is a global shared by the tests, so each one starts by wiping what the
        // last left behind.
        for (int i = 0; i < kMaxLevels; ++i) clearLevel(i);
        levelSet.count = 2;
        levelSet.levels[0].grid[20] = CellTrack;
        levelSet.levels[1].grid[30] = CellWagon;
        ASSERT_TRUE(saveLevels());
        // The bytes of the two-level set just written, against which later checks compare both the
        // file and the serialized set in memory.
        original = fileBytes(levelsFile());
        levelEditor = LevelEditor{};
        clearEditorHistory();
        // The session begins only after the set is saved, so the tests start with nothing unsaved.
        // The levels must be filled in before this call, since a change made after it counts as an
        // edit.
        beginEditorSession();
        answers.clear();
        questionsAsked = 0;
        failures.clear();
        hostSetSaveDialogsForTesting(answerQuestion, noteFailure);
        hostSetRecoveryOfferForTesting(answerOffer);
        hostForgetEndRequest();
        restoreAnswer = false;
        offersMade = 0;
        // Events left in the queue by an earlier test would be played into this test's editor, so
        // they are thrown away first.
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        // Both times are set to the present, so the clock starts with no gap from the time spent
        // before this test.
        frameClock.now = frameClock.previous = static_cast<int32_t>(SDL_GetTicks());
    }
    // Also runs after a failed ASSERT in the test body, so the hooks, the environment and the
    // folder are put back either way.
    void TearDown() override {
        stepped::stop();
        hostForgetEndRequest();
        endEditorSession();
        hostSetRecoveryOfferForTesting(nullptr);
        hostSetSaveDialogsForTesting(nullptr, nullptr);
        setResourceFolderForTesting("");
        // The flag tells a variable that was unset from one that was set but empty; the saved
        // string is empty in both cases.
        if (hadDataHome)
            setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        fs::remove_all(folder);
    }

    // Worked out afresh on each call, so after breakTheSavePath() it names the path that cannot be
    // written. A test that still wants the good file must take its path first.
    fs::path levelsFile() const { return fs::path(levelsSavePath()); }
    // A save that cannot be written: the data folder is a plain file.
    void breakTheSavePath() {
        // A path that goes on below a plain file fails with ENOTDIR, whatever rights the user has.
        // The temporary stream closes at the end of the statement, so the file is there before the
        // variable points to it.
        std::ofstream((folder / "plain").string()) << "x";
        setenv("XDG_DATA_HOME", (folder / "plain").c_str(), 1);
    }
    // Only queues the press; nothing acts on it until runEditor() polls. Tests can thus queue a
    // whole visit in order and then start the editor. The event is zeroed first so that no field
    // holds stray data.
    static void key(SDLKey sym, Uint16 unicode = 0) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.unicode = unicode;
        SDL_PushEvent(&e);
    }
    static void quit() {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }

    // Hands the event back without queueing it, for scripts that give each event a time of its
    // own.
    static SDL_Event keyEvent(SDLKey sym) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        return e;
    }
    // A set other than the saved one, written where the recovery is looked for.
    std::vector<uint8_t> writeRecovery() {
        // Three levels against the saved two, so the recovered set and the saved one can never
        // serialize to the same bytes.
        const auto set = std::make_unique<LevelSet>();
        set->count = 3;
        set->levels[2].grid[40] = CellLife;
        const std::vector<uint8_t> image = serializeLevels(*set);
        fs::create_directories(fs::path(editorRecoveryPath()).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the whole image is on
        // disk before the editor looks for it.
        std::ofstream(editorRecoveryPath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        return image;
    }

    fs::path folder;
    std::vector<uint8_t> original;
    std::string savedDataHome;
    bool hadDataHome = false;
};

// Unsaved means different from the last saved set, not merely edited: undoing back to that set is
// clean, and undoing past a save is unsaved again.
TEST_F(EditorSession, DirtyThroughEditsSavesUndoAndDiscard) {
    EXPECT_FALSE(editorHasUnsavedChanges());
    handleEditorKey(SDLK_c);  // level 1 loses its track
    EXPECT_TRUE(editorHasUnsavedChanges());
    ASSERT_TRUE(undoEdit());
    EXPECT_FALSE(editorHasUnsavedChanges()) << "undone back to the saved set";
    ASSERT_TRUE(redoEdit());
    EXPECT_TRUE(editorHasUnsavedChanges());

    ASSERT_TRUE(saveEditedLevels());
    EXPECT_FALSE(editorHasUnsavedChanges());
    EXPECT_EQ(fileBytes(levelsFile()), serializeLevels(levelSet));
    ASSERT_TRUE(undoEdit()) << "saving keeps the history";
    EXPECT_TRUE(editorHasUnsavedChanges()) << "the track is back, the file has none";
    ASSERT_TRUE(redoEdit());
    EXPECT_FALSE(editorHasUnsavedChanges());

    const std::vector<uint8_t> saved = serializeLevels(levelSet);
    handleEditorKey(SDLK_INSERT);
    handleEditorKey(SDLK_PAGEDOWN);
    EXPECT_TRUE(editorHasUnsavedChanges());
    discardEditorChanges();
    EXPECT_FALSE(editorHasUnsavedChanges());
    EXPECT_EQ(serializeLevels(levelSet), saved);
    EXPECT_EQ(levelSet.count, 2);
    EXPECT_TRUE(failures.empty());
}

TEST_F(EditorSession, AFailedSaveKeepsTheEditsAndNamesTheFileAndReason) {
    handleEditorKey(SDLK_c);
    const std::vector<uint8_t> edited = serializeLevels(levelSet);
    // Taken before the path is broken, to check afterwards that the failed save left the earlier
    // file alone.
    const fs::path goodFile = levelsFile();
    breakTheSavePath();
    EXPECT_FALSE(saveEditedLevels());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], levelsSavePath() + "|" + std::strerror(ENOTDIR));
    EXPECT_EQ(serializeLevels(levelSet), edited);
    EXPECT_TRUE(editorHasUnsavedChanges());
    EXPECT_EQ(fileBytes(goodFile), original);
    // The one step is the clearing of the level; the failed save neither drops it nor adds
    // another.
    EXPECT_EQ(undoableSteps(), 1);
}

TEST_F(EditorSession, LeavingWithoutChangesAsksNothing) {
    key(SDLK_PAGEUP);  // moving between levels is no change
    key(SDLK_ESCAPE);
    EXPECT_EQ(runEditor(0), ScreenState::MainMenu);
    EXPECT_EQ(questionsAsked, 0);
}

TEST_F(EditorSession, EscapeWithChangesAsksAndCancelStaysThenDiscardRestores) {
    // The first Escape takes Cancel and the second takes Discard. The Insert between them is
    // handled only if the editor really went on.
    answers = {HostSaveAnswer::Cancel, HostSaveAnswer::Discard};
    key(SDLK_c);
    key(SDLK_ESCAPE);  // Cancel: the editor goes on, the edit still there
    key(SDLK_INSERT);
    key(SDLK_ESCAPE);  // Discard
    EXPECT_EQ(runEditor(0), ScreenState::MainMenu);
    EXPECT_EQ(questionsAsked, 2);
    EXPECT_EQ(questionPath, levelsSavePath());
    EXPECT_EQ(serializeLevels(levelSet), original) << "play gets the set as saved";
    EXPECT_EQ(fileBytes(levelsFile()), original);
    EXPECT_EQ(undoableSteps(), 0) << "leaving forgets the history";
}

TEST_F(EditorSession, ClosingTheWindowWithChangesSavesWhenAsked) {
    answers = {HostSaveAnswer::Save};
    key(SDLK_c);
    quit();
    EXPECT_EQ(runEditor(0), ScreenState::Quit);
    EXPECT_EQ(questionsAsked, 1);
    EXPECT_EQ(fileBytes(levelsFile()), serializeLevels(levelSet));
    // Without this check the line above would also pass if the edit had never happened and the old
    // set had simply been left in place.
    EXPECT_NE(fileBytes(levelsFile()), original);
}

TEST_F(EditorSession, AFailedSaveOnLeavingStaysInTheEditorWithTheEdits) {
    answers = {HostSaveAnswer::Save, HostSaveAnswer::Cancel, HostSaveAnswer::Discard};
    key(SDLK_c);
    key(SDLK_DOLLAR, '$');  // save and test play: the save fails, no play
    quit();                 // Save: fails again, the editor stays
    key(SDLK_ESCAPE);       // Cancel
    key(SDLK_ESCAPE);       // Discard
    // The keys above are only queued, so the path is already broken when the editor handles the
    // first of them.
    breakTheSavePath();
    EXPECT_EQ(runEditor(0), ScreenState::MainMenu);
    // The two failures are the dollar key's save and the Save answered on closing. The three
    // questions come from the close and the two Escapes; the dollar key asks none.
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_EQ(questionsAsked, 3);
    // The save path now leads below a plain file, so the discarded edits cannot have been undone
    // by reading the levels back through it.
    EXPECT_EQ(serializeLevels(levelSet), original);
}

TEST_F(EditorSession, TheSystemsEndKeepsTheEditsInTheRecoveryFileWithoutAsking) {
    handleEditorKey(SDLK_c);
    hostRequestEnd(HostEndCause::System);
    EXPECT_TRUE(editorMayLeave());
    EXPECT_EQ(questionsAsked, 0) << "a logout is never asked about";
    EXPECT_EQ(fileBytes(levelsFile()), original) << "the levels file stays as last saved";
    EXPECT_EQ(fileBytes(editorRecoveryPath()), serializeLevels(levelSet));
    EXPECT_EQ(fs::path(editorRecoveryPath()).parent_path(), levelsFile().parent_path());
}

TEST_F(EditorSession, NothingIsKeptWithoutEditsOrOutsideTheEditor) {
    // True here does not mean that a file was written: having nothing to keep counts as success
    // too.
    EXPECT_TRUE(keepEditorRecovery());
    EXPECT_FALSE(fs::exists(editorRecoveryPath())) << "no edits";
    handleEditorKey(SDLK_c);
    endEditorSession();
    EXPECT_TRUE(keepEditorRecovery());
    EXPECT_FALSE(fs::exists(editorRecoveryPath())) << "the editor was left";
}

// The signal arrives while the question is open: its box is closed, and the
// answer it gives then does not keep the editor.
TEST_F(EditorSession, ASignalWhileTheQuestionIsOpenEndsWithTheEditsKept) {
    // The lambda captures nothing, so it can stand in for the plain function answerQuestion; the
    // counter it raises is a global. TearDown() removes it again.
    hostSetSaveDialogsForTesting(
        [](const std::string&) {
            ++questionsAsked;
            hostRequestEnd(HostEndCause::System);
            return HostSaveAnswer::Cancel;
        },
        noteFailure);
    key(SDLK_c);
    quit();
    // The result is Quit although the dialog answered Cancel: the system's request, made inside
    // the dialog, outweighs the answer.
    EXPECT_EQ(runEditor(0), ScreenState::Quit);
    EXPECT_EQ(questionsAsked, 1);
    EXPECT_EQ(fileBytes(editorRecoveryPath()), serializeLevels(levelSet));
    EXPECT_EQ(fileBytes(levelsFile()), original);
}

// The window's close asks; Cancel keeps the editor and drops the request, so
// the next poll is no quit again.
TEST_F(EditorSession, CancelRefusesTheWindowsEndRequest) {
    answers = {HostSaveAnswer::Cancel, HostSaveAnswer::Discard};
    // The edit comes at 0, the close at 100 is answered with Cancel, the insert at 300 shows the
    // editor still running, and the Escape at 400 is answered with Discard. A request left
    // standing after the Cancel would end the run before the insert.
    stepped::start({{0, keyEvent(SDLK_c)},
                    {100, {}, [] { hostPushQuit(); }},
                    {300, keyEvent(SDLK_INSERT)},
                    {400, keyEvent(SDLK_ESCAPE)}},
                   5000);
    EXPECT_EQ(runEditor(0), ScreenState::MainMenu);
    EXPECT_EQ(stepped::clock().watchdogQuits, 0);
    EXPECT_EQ(questionsAsked, 2);
    EXPECT_EQ(levelSet.count, 2) << "the insert after Cancel was made, then discarded";
    EXPECT_EQ(hostEndRequest(), HostEndCause::None);
}

TEST_F(EditorSession, OpeningTheEditorOffersTheRecoveredEdits) {
    for (const bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restored" : "thrown away");
        // Writes the two-level set again, because the first pass ends with the recovered three
        // levels in the file and the second expects the original there.
        ASSERT_TRUE(saveLevels());
        const std::vector<uint8_t> recovered = writeRecovery();
        restoreAnswer = restore;
        offersMade = 0;
        questionsAsked = 0;
        // Used only in the restored pass. In the other pass nothing is unsaved, so the Escape
        // leaves without a question.
        answers = {HostSaveAnswer::Save};
        key(SDLK_ESCAPE);
        EXPECT_EQ(runEditor(0), ScreenState::MainMenu);
        EXPECT_EQ(offersMade, 1);
        EXPECT_FALSE(fs::exists(editorRecoveryPath())) << "offered once";
        // Restored, the edits are unsaved: leaving asks, and Save writes them.
        EXPECT_EQ(questionsAsked, restore ? 1 : 0);
        EXPECT_EQ(fileBytes(levelsFile()), restore ? recovered : original);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        // Puts the set in memory back to the two original levels, ready for the save at the top of
        // the next pass.
        levelSet.count = 2;
        parseLevels(original.data(), original.size(), levelSet);
    }
}

TEST_F(EditorSession, ARefusedRecoveryFileIsNamedAndRemoved) {
    fs::create_directories(fs::path(editorRecoveryPath()).parent_path());
    std::ofstream(editorRecoveryPath(), std::ios::binary) << "\x01";  // a count cut short
    key(SDLK_ESCAPE);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runEditor(0), ScreenState::MainMenu);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(editorRecoveryPath() + " refused"), std::string::npos) << said;
    EXPECT_EQ(offersMade, 0);
    EXPECT_FALSE(fs::exists(editorRecoveryPath()));
    EXPECT_EQ(serializeLevels(levelSet), original);
}

// Qt ends the game with exit(1) when the display goes, and the task that
// keeps the edits was armed at the start, long before the editor first
// opened. The child is a fresh process, so the editor opens there for the
// first time after the arm, as in the game.
TEST(EditorRecoveryAtExit, AnExitAfterTheEditorFirstOpenedKeepsTheEdits) {
    // In this style the child starts the test program again and runs this body from the top, so
    // each statement before EXPECT_EXIT runs in both processes.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this body again: it takes the parent's folder.
    constexpr const char* kFolderVariable = "EDITOR_EXIT_TEST_FOLDER";
    // The child inherits the variable and so skips this step. Left to build the name itself, it
    // would use its own process id and write where the parent never looks.
    if (std::getenv(kFolderVariable) == nullptr)
        setenv(kFolderVariable, (fs::temp_directory_path() / ("editor-exit-" + std::to_string(getpid()))).c_str(), 1);
    const fs::path folder = std::getenv(kFolderVariable);
    // The child clears the folder too, but before it writes anything; the parent does not clear it
    // again until the file has been checked.
    fs::remove_all(folder);
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string savedDataHome = data != nullptr ? data : "";
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    // Run by both processes: in the child to have edits to keep, in the parent to build the same
    // set for the comparison. The wagon is placed after the session begins, which makes it the
    // unsaved edit.
    const auto editTheSet = [] {
        for (int i = 0; i < kMaxLevels; ++i) {
            // The parent may have run other tests first, so each record is reset whole before
            // clearing; a leftover value could make its set differ from the fresh child's.
            levelSet.levels[i] = LevelRecord{};
            clearLevel(i);
        }
        levelSet.count = 3;
        levelSet.levels[0].grid[20] = CellTrack;
        beginEditorSession();
        levelSet.levels[2].grid[40] = CellWagon;
    };
    EXPECT_EXIT(
        {
            armExitTask([] { keepEditorRecovery(); });
            editTheSet();
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "");
    // The parent only rebuilds the set in memory and never calls keepEditorRecovery(), so the file
    // read next is the one the child wrote while exiting.
    editTheSet();
    EXPECT_EQ(fileBytes(editorRecoveryPath()), serializeLevels(levelSet));
    endEditorSession();
    fs::remove_all(folder);
    // Removed so that a repeat of this test in the same process names its folder as a parent
    // again.
    unsetenv(kFolderVariable);
    if (data != nullptr)
        setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
