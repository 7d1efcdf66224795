// gameplay/replay_format.h -- the replay file: its layout and limits, the
// record a file loads into, and the journal that writes one as a game is
// played. Numbers on disk are little-endian; see HACKING for the layout.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gameplay/play_input.h"
#include "gameplay/play_state.h"

constexpr char kReplayMagic[4] = {'F', 'W', 'R', 'P'};
// Format 2 added the speed assist, what the file holds (a whole game or one
// level's run) and the carry the first level begins from; a format 1 file is
// a whole game at full speed from a new game's carry, and still reads so.
// Format 3 adds the time of each won level; files of 1 and 2 read as before.
// Format 4 adds the speed assist changed during the game (from the pause
// menu's options page); files of 1 to 3 read as before.
constexpr uint16_t kReplayFormatVersion = 4;
constexpr uint16_t kReplayFirstFormatVersion = 1;
constexpr uint16_t kReplayLevelTimeFormatVersion = 3;
constexpr uint16_t kReplaySpeedFormatVersion = 4;
// The version of the rules a replay was played under. Raise it whenever a
// change of the rules alters a game (when `make golden` rewrites the golden
// runs): a replay of other rules would play differently, so it is refused.
constexpr uint16_t kReplayRulesVersion = 1;
constexpr size_t kReplayMostGameVersion = 63;  // bytes of the game's version text
// A levels.dat image of the largest set: its count, then every level with all
// its decorations.
constexpr size_t kReplayMostLevelBytes = 2 + 256 * (263 + 32 * 6);
// Six hours of play: a longer count is a damaged file, not a game.
constexpr uint32_t kReplayMostSteps = 6u * 3600u * 1000u / 16u;
// Six hours of a change every step, and the largest level set.
constexpr uint64_t kReplayMostFileBytes = 64ull << 20;
constexpr int32_t kReplayMostKey = 1023;  // above every SDL 1.2 key code
constexpr int kReplayMostDifficulty = 2;
// Far more lives than the life tokens of the largest level set can give.
constexpr int32_t kReplayMostLives = 10000;
// The journal marks the steps it has covered this often, so a file cut short
// keeps all but the last quarter second or so of the game before it.
constexpr uint32_t kReplayMarkSteps = 16;
constexpr char kReplayExtension[] = ".fwreplay";

// The record kinds, one byte each before the record.
enum ReplayRecordKind : uint8_t {
    ReplayInput = 'I',      // u32 step, u8 arrows held, i32 key, u8 clicks, u8 presses, i32 each press
    ReplayMark = 'S',       // u32 steps played so far
    ReplayNextLevel = 'N',  // u32 steps: the won level's stop is over, the next one begins
    ReplayLevelTime = 'T',  // u32 steps, u32 the won level's steps of play (its run timer); format 3 on
    ReplaySpeed = 'V',      // u32 steps, u8 the speed assist every level laid out from there on takes; format 4 on
    ReplayEnd = 'E',        // the trailer: u8 how, i32 score, i32 lives, i32 wagons, u32 steps, u64 hash
};

// What a file holds: a game from its first level to its end, or the run of
// one level from its carry to the level won (the best run of a level).
enum class ReplayHolds : uint8_t { Game = 0, Level = 1 };

// How the game ended, in the trailer.
enum class ReplayEnding : uint8_t { Lost = 0, Finished = 1, Left = 2 };

struct ReplayStart {
    uint16_t formatVersion = kReplayFormatVersion;  // as read; a file is always written in today's
    uint16_t rulesVersion = kReplayRulesVersion;
    std::string gameVersion;
    uint64_t levelSetHash = 0;        // FNV-1a 64 of levelBytes
    std::vector<uint8_t> levelBytes;  // the levels.dat image the game was played on
    int32_t startLevel = 0;
    int32_t difficulty = 1;
    uint64_t seed = 0;
    int32_t speedPercent = 100;  // the speed assist the game was played at
    ReplayHolds holds = ReplayHolds::Game;
    LevelCarry carry;  // what the first level began from; a game's is newGameCarry(seed)
};

struct ReplayTrailer {
    ReplayEnding ending = ReplayEnding::Left;
    int32_t score = 0, lives = 0, wagons = 0;
    uint32_t steps = 0;
    uint64_t hash = 0;
};

// One record as loaded: an input change, a mark, the next level, a level's
// time, a change of the speed assist, the end.
struct ReplayEntry {
    ReplayRecordKind kind = ReplayMark;
    uint32_t step = 0;
    PlayInput input;
    uint32_t levelSteps = 0;   // of a level's time
    int32_t speedPercent = 0;  // of a change of the speed assist
};

struct Replay {
    ReplayStart start;
    std::vector<ReplayEntry> entries;
    bool hasTrailer = false;
    ReplayTrailer trailer;
    uint32_t coveredSteps = 0;  // the steps the file holds, trailer or not
};

uint64_t replayLevelSetHash(const uint8_t* bytes, size_t length);

// Reads a whole replay image. A file cut inside a record (the game was killed
// while it was written) loads up to its last whole record. False, with why
// set, for what is not a replay, a damaged one, or one this game cannot play
// as it was played: another format or rules version, a level set that does
// not match its hash or cannot be read, figures past the model's limits.
bool parseReplay(const uint8_t* image, size_t length, Replay& replay, std::string& why);
bool loadReplay(const std::string& path, Replay& replay, std::string& why);
// The file image of a replay (the journal writes the same bytes piece by piece).
std::vector<uint8_t> serializeReplay(const Replay& replay);
// The steps of play of each level the recorded game won, in play order, as
// its level-time records hold them (none in a file before format 3).
std::vector<uint32_t> recordedLevelSteps(const Replay& replay);

// Whether b holds what a step of a: the same arrows, key, presses and clicks.
bool sameHeldInput(const PlayInput& a, const PlayInput& b);

// A replay file written as the game is played: each input change and every
// kReplayMarkSteps steps reach the file at once, so a crash keeps every step
// written. A failed write stops the journal (said once on stderr), never the
// game.
struct ReplayJournal {
    std::FILE* file = nullptr;
    std::string path;
    PlayInput expected;  // what the next step repeats unless it changes
    bool anyInput = false;
    uint32_t markedSteps = 0;
    int32_t speedPercent = 0;  // the speed assist the file holds last
};

// Creates a new file (never over an existing one) and writes the header.
bool openReplayJournal(ReplayJournal& journal, const std::string& path, const ReplayStart& start);
// The input of step (the count of steps played before it).
void journalInput(ReplayJournal& journal, uint32_t step, const PlayInput& input);
// The steps played so far; marks them every kReplayMarkSteps.
void journalSteps(ReplayJournal& journal, uint32_t steps);
void journalNextLevel(ReplayJournal& journal, uint32_t steps);
// The level just won took levelSteps steps of play (the run timer's count).
void journalLevelTime(ReplayJournal& journal, uint32_t steps, uint32_t levelSteps);
// The speed assist from steps on, written only when it is not the one the
// file holds already: the speed can change whenever the pause menu's options
// page is left, and is taken when a level is next laid out.
void journalSpeed(ReplayJournal& journal, uint32_t steps, int32_t speedPercent);
// Writes the trailer, syncs and closes the file.
void closeReplayJournal(ReplayJournal& journal, const ReplayTrailer& trailer);
// Closes without a trailer and removes the file: a game not to be kept.
void discardReplayJournal(ReplayJournal& journal);
