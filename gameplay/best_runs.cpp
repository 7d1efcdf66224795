// gameplay/best_runs.cpp -- a level's run recorded beside the game, checked by
// playing it again on its own, and kept as the level's best when it earned
// more points than the one kept.
#include "gameplay/best_runs.h"

#include <cinttypes>
#include <cstdio>
#include <memory>

#include "base/files.h"
#include "base/identity.h"
#include "base/replay_links.h"
#include "gameplay/level_set.h"
#include "gameplay/replay_run.h"

namespace {

// The level is put alone in a set of one, so the bytes depend on this record and not on its
// neighbours. The file name's hash and the bytes stored in the run both come from here: if the
// result changed for a level, its kept run would no longer be found under the new name.
std::vector<uint8_t> levelAloneBytes(const LevelRecord& level) {
    auto alone = std::make_unique<LevelSet>();
    alone->count = 1;
    alone->levels[0] = level;
    return serializeLevels(*alone);
}

}  // namespace

std::string bestRunsFolder() { return userDataFolder() + "/best"; }

std::string bestRunPath(const LevelRecord& level, int difficulty) {
    const std::vector<uint8_t> bytes = levelAloneBytes(level);
    char name[48];
    // The hash is padded to 16 hex digits. Slash, hash, dash, the longest int (11 characters) and
    // the closing zero need 30 bytes, within the 48.
    std::snprintf(name, sizeof name, "/%016" PRIx64 "-%d", replayLevelSetHash(bytes.data(), bytes.size()), difficulty);
    return bestRunsFolder() + name + kReplayExtension;
}

int32_t levelRunPoints(const Replay& run) { return run.trailer.score - run.start.carry.score; }

// The file is loaded into a local replay first, so the caller's run is left untouched on every
// false return. A trailer is required because levelRunPoints reads its score.
bool loadBestRun(const LevelRecord& level, int difficulty, Replay& run) {
    const std::string path = bestRunPath(level, difficulty);
    if (!fileExists(path)) return false;
    std::string why;
    Replay loaded;
    if (!loadReplay(path, loaded, why) || !loaded.hasTrailer || loaded.start.holds != ReplayHolds::Level) return false;
    run = std::move(loaded);
    return true;
}

int32_t bestRunPointsOfLevel(int level, int difficulty) {
    Replay run;
    if (level < 0 || level >= levelSet.count || !loadBestRun(levelSet.levels[level], difficulty, run)) return -1;
    return levelRunPoints(run);
}

// Asking for the points loads the file, so chosenReplay is changed only once the index is in range
// and the run has loaded.
bool chooseBestRunOfLevel(int level, int difficulty) {
    if (bestRunPointsOfLevel(level, difficulty) < 0) return false;
    chosenReplay.path = bestRunPath(levelSet.levels[level], difficulty);
    chosenReplay.name.clear();
    chosenReplay.back = ScreenState::StartLevel;
    chosenReplay.level = level;
    return true;
}

void beginLevelRecording(LevelRunRecorder& recorder, const LevelRecord& level, int difficulty, int32_t speedPercent,
                         const LevelCarry& carry) {
    recorder = LevelRunRecorder{};
    recorder.active = true;
    copyLevel(recorder.level, level);
    ReplayStart& start = recorder.run.start;
    start.gameVersion = kProductVersion;
    start.levelBytes = levelAloneBytes(level);
    start.levelSetHash = replayLevelSetHash(start.levelBytes.data(), start.levelBytes.size());
    // The stored set holds this one level, so the run starts at index 0 whatever number the level
    // has in the game.
    start.startLevel = 0;
    start.difficulty = difficulty;
    start.speedPercent = speedPercent;
    start.holds = ReplayHolds::Level;
    start.carry = carry;
    recorder.run.coveredSteps = carry.steps;
}

void recordLevelInput(LevelRunRecorder& recorder, uint32_t step, const PlayInput& input) {
    if (!recorder.active) return;
    // Only changes are stored. The first input always goes in, as there is nothing yet to repeat;
    // a key held through steps 0 to 39 and let go at 40 makes two entries.
    if (recorder.anyInput && sameHeldInput(input, recorder.expected)) return;
    ReplayEntry entry;
    entry.kind = ReplayInput;
    entry.step = step;
    entry.input = input;
    recorder.run.entries.push_back(entry);
    recorder.anyInput = true;
    // Presses and clicks belong to their step; the next repeats what is held.
    recorder.expected = input;
    recorder.expected.pressCount = 0;
    recorder.expected.clicks = 0;
}

bool finishLevelRecording(LevelRunRecorder& recorder, const PlayState& game, uint32_t levelSteps) {
    if (!recorder.active) return false;
    // Cleared before any check, so a second call for the same level does nothing, however the
    // first one ended.
    recorder.active = false;
    Replay& run = recorder.run;
    if (!recorder.anyInput) return false;
    // The time entry and the covered steps go in before the check, so that what is played again is
    // the record that would be saved.
    ReplayEntry time{ReplayLevelTime, game.steps, {}};
    time.levelSteps = levelSteps;
    run.entries.push_back(time);
    run.coveredSteps = game.steps;
    // Played again on its own: a run that does not reach what the game
    // reached would show another game, and is not kept.
    ReplayFigures reached;
    bool won = false;
    {
        ReplaySandbox sandbox;
        ReplayCursor cursor;
        std::string why;
        if (!startReplay(run, cursor, why)) return false;
        while (!cursor.ended) advanceReplay(run, cursor);
        // Copied out while the sandbox still stands, because playState holds the replayed game
        // only until the block closes.
        reached = figuresOfGame(playState);
        won = playState.phase == PlayPhase::LevelWon;
    }
    // Read after the sandbox has closed: game may be a reference to playState itself, and inside
    // the block the run would then be compared with itself.
    const ReplayFigures inGame = figuresOfGame(game);
    if (!won || reached.score != inGame.score || reached.lives != inGame.lives || reached.wagons != inGame.wagons ||
        reached.steps != inGame.steps)
        return false;
    run.hasTrailer = true;
    run.trailer = {ReplayEnding::Finished, reached.score, reached.lives, reached.wagons, reached.steps, reached.hash};
    const LevelRecord& level = recorder.level;
    Replay best;
    // The trailer must be filled by now, since levelRunPoints reads it. A tie keeps the older run:
    // against a best of 1200, 1200 is dropped and 1201 replaces it. A best that fails to load
    // counts as none and is overwritten.
    if (loadBestRun(level, run.start.difficulty, best) && levelRunPoints(best) >= levelRunPoints(run)) return false;
    if (!makeFolders(bestRunsFolder())) return false;
    const std::vector<uint8_t> bytes = serializeReplay(run);
    return writeWholeFile(bestRunPath(level, run.start.difficulty), bytes.data(), static_cast<int>(bytes.size()));
}
