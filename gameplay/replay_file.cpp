// gameplay/replay_file.cpp -- reading a replay file against its length and the
// model's limits, and writing one: whole, or as a journal during the game.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "base/files.h"
#include "base/settings.h"
#include "gameplay/level_format.h"
#include "gameplay/replay_format.h"

namespace {

// The put functions append the low bytes of v and drop the rest, so signed values can be cast to
// unsigned and passed in; parseReplay casts them back.
void put8(std::vector<uint8_t>& out, uint32_t v) { out.push_back(static_cast<uint8_t>(v)); }
void put16(std::vector<uint8_t>& out, uint32_t v) {
    // The low byte goes first whatever the machine's own byte order: 0x1234 is written as 34 12.
    for (int k = 0; k < 2; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}
void put64(std::vector<uint8_t>& out, uint64_t v) {
    for (int k = 0; k < 8; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// Writes the header in exactly the order parseReplay takes it. The format written is the current
// one, whatever start.formatVersion says, so the speed, holds and carry are written even for a
// replay loaded from a format 1 file.
void encodeStart(std::vector<uint8_t>& out, const ReplayStart& start) {
    out.insert(out.end(), kReplayMagic, kReplayMagic + sizeof kReplayMagic);
    put16(out, kReplayFormatVersion);
    put16(out, start.rulesVersion);
    // The length has to fit one byte, and parseReplay refuses more than kReplayMostGameVersion, so
    // a longer text is cut here.
    const size_t versionLength = std::min(start.gameVersion.size(), kReplayMostGameVersion);
    put8(out, static_cast<uint32_t>(versionLength));
    out.insert(out.end(), start.gameVersion.begin(), start.gameVersion.begin() + static_cast<long>(versionLength));
    put64(out, start.levelSetHash);
    put32(out, static_cast<uint32_t>(start.levelBytes.size()));
    out.insert(out.end(), start.levelBytes.begin(), start.levelBytes.end());
    put16(out, static_cast<uint32_t>(start.startLevel));
    put8(out, static_cast<uint32_t>(start.difficulty));
    put64(out, start.seed);
    // From here to the end of the header come the 35 bytes that kCarryBytes counts; a field added
    // here must be added there and in parseReplay too.
    put8(out, static_cast<uint32_t>(start.speedPercent));
    put8(out, static_cast<uint32_t>(start.holds));
    const LevelCarry& c = start.carry;
    put32(out, static_cast<uint32_t>(c.lives));
    put32(out, static_cast<uint32_t>(c.score));
    put8(out, c.hintOn);
    put32(out, c.steps);
    for (int32_t d : c.preferences) put8(out, static_cast<uint32_t>(d));
    put64(out, c.rng.state);
    put64(out, c.rng.increment);
}

// The bytes of the carry and what comes before it from format 2 on.
constexpr size_t kCarryBytes = 1 + 1 + 4 + 4 + 1 + 4 + 4 + 8 + 8;

// Whether the four preferences are the four directions, each once.
bool preferencesAreDirections(const int32_t (&p)[4]) {
    // One bit per direction: {0, 1, 2, 3} gives 0xF, while a repeat such as {0, 1, 2, 2} leaves
    // 0x7 and fails.
    int seen = 0;
    for (int32_t d : p) {
        // The range check comes before the shift, since a byte from a file can be as large as 255
        // and would shift past the width of an int.
        if (d < DirLeft || d > DirDown) return false;
        seen |= 1 << d;
    }
    return seen == 0xF;
}

// Every record begins with the same five bytes, the kind and the step. A mark and a next level end
// there; the other kinds add their own fields, which readEntry must take in the same order.
void encodeEntry(std::vector<uint8_t>& out, const ReplayEntry& entry) {
    put8(out, entry.kind);
    put32(out, entry.step);
    if (entry.kind == ReplayLevelTime) put32(out, entry.levelSteps);
    if (entry.kind == ReplaySpeed) put8(out, static_cast<uint32_t>(entry.speedPercent));
    if (entry.kind != ReplayInput) return;
    const PlayInput& in = entry.input;
    // The count written must equal the number of presses written after it, or the reader would
    // lose its place in the records that follow. The upper bound also keeps the loop inside the
    // presses array.
    const int presses = in.pressCount < 0 ? 0 : in.pressCount > kStepPressCapacity ? kStepPressCapacity : in.pressCount;
    put8(out, static_cast<uint32_t>(in.heldArrows));
    put32(out, static_cast<uint32_t>(in.key));
    // Clicks have one byte, so a larger count is held at 255 instead of wrapping round to a small
    // one.
    put8(out, static_cast<uint32_t>(in.clicks < 0 ? 0 : in.clicks > 255 ? 255 : in.clicks));
    put8(out, static_cast<uint32_t>(presses));
    for (int k = 0; k < presses; ++k) put32(out, static_cast<uint32_t>(in.presses[k]));
}

// After the kind byte come 1 + 4 + 4 + 4 + 4 + 8 = 25 bytes, the count parseReplay asks for before
// it reads a trailer.
void encodeTrailer(std::vector<uint8_t>& out, const ReplayTrailer& t) {
    put8(out, ReplayEnd);
    put8(out, static_cast<uint32_t>(t.ending));
    put32(out, static_cast<uint32_t>(t.score));
    put32(out, static_cast<uint32_t>(t.lives));
    put32(out, static_cast<uint32_t>(t.wagons));
    put32(out, t.steps);
    put64(out, t.hash);
}

// A cursor over bytes it does not own. Taking bytes does no check of its own, so a caller must
// first ask whether they are there; that also keeps position from passing length.
struct Reader {
    const uint8_t* data;
    size_t length;
    size_t position = 0;
    // Subtracting cannot wrap while position is at most length, whereas position + n could for a
    // large n.
    bool has(size_t n) const { return length - position >= n; }
    uint64_t take(int bytes) {
        uint64_t v = 0;
        // The reverse of the put functions: the bytes 34 12 give 0x1234.
        for (int k = 0; k < bytes; ++k) v |= static_cast<uint64_t>(data[position + k]) << (8 * k);
        position += static_cast<size_t>(bytes);
        return v;
    }
};

// Returns false so that a reader can set the reason and leave in one statement.
bool refuse(std::string& why, const std::string& reason) {
    why = reason;
    return false;
}

// The two presses that are no key (a pause, a card skipped) are recorded too.
bool validPress(int32_t press) {
    return press == kPausePress || press == kSkipStopPress || (press > 0 && press <= kReplayMostKey);
}

// One record after the header. Whole: true with the entry. Cut by the end of
// the file: false with why empty. Damaged: false with why set.
bool readEntry(Reader& r, uint32_t format, ReplayEntry& entry, std::string& why) {
    // The kind and the step, which every record has. Returning with why untouched is how a cut
    // record is told from a damaged one, so the caller must clear why first.
    if (!r.has(5)) return false;
    const uint8_t kind = static_cast<uint8_t>(r.take(1));
    // A kind counts as known only from the format that brought it in: a level time in a format 2
    // file is refused as damage.
    const bool known = kind == ReplayInput || kind == ReplayMark || kind == ReplayNextLevel ||
                       (kind == ReplayLevelTime && format >= kReplayLevelTimeFormatVersion) ||
                       (kind == ReplaySpeed && format >= kReplaySpeedFormatVersion);
    // The kind byte has been taken already, so it lies one before the position.
    if (!known) return refuse(why, "a record of an unknown kind at byte " + std::to_string(r.position - 1));
    // Clears what an earlier record left. parseReplay adds levelSteps for every record but an
    // input, so it must be zero in those that carry no time.
    entry = ReplayEntry{};
    entry.kind = static_cast<ReplayRecordKind>(kind);
    entry.step = static_cast<uint32_t>(r.take(4));
    // This bound also keeps the step + 1 that parseReplay reckons from wrapping.
    if (entry.step > kReplayMostSteps) return refuse(why, "a step past six hours of play");
    if (kind == ReplayLevelTime) {
        if (!r.has(4)) return false;
        entry.levelSteps = static_cast<uint32_t>(r.take(4));
        return true;
    }
    if (kind == ReplaySpeed) {
        if (!r.has(1)) return false;
        entry.speedPercent = static_cast<int32_t>(r.take(1));
        // A percentage is valid when clamping leaves it as it is, so the permitted values are
        // defined in clampSpeedPercent alone.
        if (entry.speedPercent != clampSpeedPercent(entry.speedPercent))
            return refuse(why, "a speed assist the game does not have");
        return true;
    }
    if (kind != ReplayInput) return true;
    // The fixed part of an input: arrows 1, key 4, clicks 1 and the number of presses 1. The
    // presses themselves are checked for below, once their number is known.
    if (!r.has(7)) return false;
    PlayInput& in = entry.input;
    in.heldArrows = static_cast<int32_t>(r.take(1));
    in.key = static_cast<int32_t>(r.take(4));
    in.clicks = static_cast<int32_t>(r.take(1));
    const int presses = static_cast<int>(r.take(1));
    // The held arrows fill four bits at most, so 15 is the largest value.
    if (in.heldArrows > 15) return refuse(why, "arrows held that no keyboard has");
    if (in.key < 0 || in.key > kReplayMostKey) return refuse(why, "a key that is none");
    if (presses > kStepPressCapacity) return refuse(why, "more presses in a step than a step holds");
    // A permitted number of presses that runs past the end is a cut record, not a damaged one, so
    // why stays empty.
    if (!r.has(static_cast<size_t>(presses) * 4)) return false;
    for (int k = 0; k < presses; ++k) {
        const int32_t press = static_cast<int32_t>(static_cast<uint32_t>(r.take(4)));
        if (!validPress(press)) return refuse(why, "a press that is no key");
        addPress(in, press);
    }
    return true;
}

}  // namespace

// FNV-1a, 64 bits: each byte is mixed in before the multiplication, which wraps modulo 2^64.
// Changing the constants or the order would make the hashes in existing files fail to match.
uint64_t replayLevelSetHash(const uint8_t* bytes, size_t length) {
    uint64_t h = 14695981039346656037ull;
    for (size_t k = 0; k < length; ++k) {
        h ^= bytes[k];
        h *= 1099511628211ull;
    }
    return h;
}

// Reads the header, then records until a trailer, the end of the bytes or a cut record. Everything
// goes into a local Replay that is moved out at the very end, so a refused image leaves the
// caller's replay as it was. A cut header is refused, but a cut record only ends the reading.
bool parseReplay(const uint8_t* image, size_t length, Replay& replay, std::string& why) {
    Reader r{image, length};
    // The length is checked first, so that memcmp does not read past a shorter image.
    if (!r.has(sizeof kReplayMagic) || std::memcmp(image, kReplayMagic, sizeof kReplayMagic) != 0)
        return refuse(why, "not a replay file");
    r.position = sizeof kReplayMagic;
    // Format 2, rules version 2 and the length of the game's version 1.
    if (!r.has(5)) return refuse(why, "the header is cut short");
    const uint32_t format = static_cast<uint32_t>(r.take(2));
    if (format < kReplayFirstFormatVersion || format > kReplayFormatVersion)
        return refuse(why, "written in replay format " + std::to_string(format) + ", this game reads formats " +
                               std::to_string(kReplayFirstFormatVersion) + " to " +
                               std::to_string(kReplayFormatVersion));
    Replay loaded;
    ReplayStart& start = loaded.start;
    start.formatVersion = static_cast<uint16_t>(format);
    start.rulesVersion = static_cast<uint16_t>(r.take(2));
    const size_t versionLength = static_cast<size_t>(r.take(1));
    if (versionLength > kReplayMostGameVersion) return refuse(why, "the game's version is too long");
    // The version text, then the level set's hash 8 and its length 4.
    if (!r.has(versionLength + 12)) return refuse(why, "the header is cut short");
    start.gameVersion.assign(reinterpret_cast<const char*>(image + r.position), versionLength);
    r.position += versionLength;
    // Checked only after the version text is read, so that the refusal can name the game that
    // wrote the file.
    if (start.rulesVersion != kReplayRulesVersion)
        return refuse(why, "played under rules version " + std::to_string(start.rulesVersion) + " (game " +
                               start.gameVersion + "); this game plays rules version " +
                               std::to_string(kReplayRulesVersion) + " and would not play it as it was played");
    start.levelSetHash = r.take(8);
    const size_t levelLength = static_cast<size_t>(r.take(4));
    if (levelLength > kReplayMostLevelBytes) return refuse(why, "a level set larger than any the game can hold");
    // The level set, then the first level 2, the difficulty 1 and the seed 8.
    if (!r.has(levelLength + 11)) return refuse(why, "the header is cut short");
    start.levelBytes.assign(image + r.position, image + r.position + levelLength);
    r.position += levelLength;
    if (replayLevelSetHash(start.levelBytes.data(), levelLength) != start.levelSetHash)
        return refuse(why, "its level set does not match the level set's hash: the game cannot be played as it was");
    // Parsed only to prove that the bytes can be read and to learn the number of levels; the
    // replay keeps the raw bytes, and this set is freed on return.
    auto set = std::make_unique<LevelSet>();
    std::string levelWhy;
    if (!parseLevels(start.levelBytes.data(), levelLength, *set, &levelWhy))
        return refuse(why, "its level set cannot be read: " + levelWhy);
    start.startLevel = static_cast<int32_t>(r.take(2));
    start.difficulty = static_cast<int32_t>(r.take(1));
    start.seed = r.take(8);
    // Both figures come from unsigned bytes and cannot be negative, so only their upper bounds
    // need a check.
    if (start.startLevel >= set->count) return refuse(why, "its first level is not in its level set");
    if (start.difficulty > kReplayMostDifficulty) return refuse(why, "a difficulty the game does not have");
    // This is the whole carry of a format 1 file, whose speed and holds keep their defaults. Later
    // formats overwrite every field of it below.
    start.carry = newGameCarry(start.seed);
    if (format != kReplayFirstFormatVersion) {
        if (!r.has(kCarryBytes)) return refuse(why, "the header is cut short");
        start.speedPercent = static_cast<int32_t>(r.take(1));
        const uint8_t holds = static_cast<uint8_t>(r.take(1));
        LevelCarry& c = start.carry;
        c.lives = static_cast<int32_t>(static_cast<uint32_t>(r.take(4)));
        c.score = static_cast<int32_t>(static_cast<uint32_t>(r.take(4)));
        c.hintOn = static_cast<uint8_t>(r.take(1));
        c.steps = static_cast<uint32_t>(r.take(4));
        for (int32_t& d : c.preferences) d = static_cast<int32_t>(r.take(1));
        c.rng.state = r.take(8);
        c.rng.increment = r.take(8);
        if (start.speedPercent != clampSpeedPercent(start.speedPercent))
            return refuse(why, "a speed assist the game does not have");
        // Compared as a raw byte before the cast, so that the enum only ever takes a value it
        // declares.
        if (holds > static_cast<uint8_t>(ReplayHolds::Level)) return refuse(why, "it holds neither a game nor a level");
        start.holds = static_cast<ReplayHolds>(holds);
        // Negative lives are how stepPlay knows a lost game, so no level can begin with them. The
        // generator's increment must be odd, as PCG32 requires.
        if (c.lives < 0 || c.lives > kReplayMostLives || c.score < 0 || c.hintOn > 1 || c.steps > kReplayMostSteps ||
            !preferencesAreDirections(c.preferences) || (c.rng.increment & 1) == 0)
            return refuse(why, "its first level begins from a state no game reaches");
    }
    uint32_t lastInput = 0;
    bool anyInput = false;
    // Wider than the 32-bit times it adds up, so the sum cannot wrap before it is compared.
    uint64_t timedSteps = 0;
    // Steps are counted on from the carry: a run whose carry has 500 steps has its first input at
    // step 500, not 0.
    loaded.coveredSteps = start.carry.steps;
    while (r.has(1)) {
        // The kind is only looked at here, not taken, because readEntry takes it itself.
        if (image[r.position] == ReplayEnd) {
            r.position += 1;
            if (!r.has(25)) break;  // a trailer cut short: the steps before it still load
            ReplayTrailer& t = loaded.trailer;
            const uint8_t ending = static_cast<uint8_t>(r.take(1));
            if (ending > static_cast<uint8_t>(ReplayEnding::Left))
                return refuse(why, "an ending the game does not have");
            t.ending = static_cast<ReplayEnding>(ending);
            t.score = static_cast<int32_t>(static_cast<uint32_t>(r.take(4)));
            t.lives = static_cast<int32_t>(static_cast<uint32_t>(r.take(4)));
            t.wagons = static_cast<int32_t>(static_cast<uint32_t>(r.take(4)));
            t.steps = static_cast<uint32_t>(r.take(4));
            t.hash = r.take(8);
            // The trailer may end at the last covered step or later, since steps after the last
            // record simply repeat the held input.
            if (t.steps < loaded.coveredSteps || t.steps > kReplayMostSteps)
                return refuse(why, "the trailer's steps do not follow the records");
            if (r.position != length) return refuse(why, "bytes after the trailer");
            loaded.hasTrailer = true;
            loaded.coveredSteps = t.steps;
            break;
        }
        ReplayEntry entry;
        // An empty why after a failure means a cut record, so text left by the caller must not
        // remain.
        why.clear();
        if (!readEntry(r, format, entry, why)) {
            if (!why.empty()) return false;
            break;  // the last record was cut short
        }
        if (entry.kind == ReplayInput) {
            // An input at step 7 covers up to 8, so the next may come at 8 but not at 7. A mark at
            // 20 covers the steps before 20, so an input at 20 may follow it.
            if (entry.step < loaded.coveredSteps || (anyInput && entry.step <= lastInput))
                return refuse(why, "an input change out of order");
            if (entry.step + 1 > kReplayMostSteps) return refuse(why, "a step past six hours of play");
            // Without an input at the very first step, nothing would say what was held until the
            // first change.
            if (!anyInput && entry.step != start.carry.steps)
                return refuse(why, "the first input is not the first step's");
            anyInput = true;
            lastInput = entry.step;
            loaded.coveredSteps = entry.step + 1;
        } else {
            if (entry.step < loaded.coveredSteps) return refuse(why, "a mark out of order");
            if (!anyInput && entry.step != start.carry.steps) return refuse(why, "steps marked before any input");
            if (entry.kind == ReplayNextLevel && start.holds == ReplayHolds::Level)
                return refuse(why, "a level's run goes on to another level");
            // The levels' steps of play are among the steps the file holds.
            timedSteps += entry.levelSteps;
            // With a carry of 100 steps, a record at step 400 leaves room for 300 steps of level
            // time in all. The subtraction cannot wrap, as entry.step has been checked against
            // coveredSteps, which starts at the carry's steps and never falls.
            if (timedSteps > entry.step - start.carry.steps)
                return refuse(why, "the levels' times are longer than the game");
            // A covering record's step is a count of steps already played, so unlike an input's it
            // gets no + 1.
            loaded.coveredSteps = entry.step;
        }
        loaded.entries.push_back(entry);
    }
    replay = std::move(loaded);
    return true;
}

// Finds the size by seeking to the end and checks it against the limit before reserving memory,
// then hands the whole image to parseReplay.
bool loadReplay(const std::string& path, Replay& replay, std::string& why) {
    if (!isRegularFile(path)) return refuse(why, "not a file that can be read");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse(why, "cannot be opened");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 when it fails, which the cast below would turn into a huge size.
    if (size < 0) return refuse(why, "cannot be read");
    if (static_cast<uint64_t>(size) > kReplayMostFileBytes) return refuse(why, "larger than any replay");
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return refuse(why, "cannot be read");
    return parseReplay(bytes.data(), bytes.size(), replay, why);
}

// Uses the same encoders as the journal. The trailer is kept apart from the entries and must come
// last, as parseReplay refuses bytes after it.
std::vector<uint8_t> serializeReplay(const Replay& replay) {
    std::vector<uint8_t> out;
    encodeStart(out, replay.start);
    for (const ReplayEntry& entry : replay.entries) encodeEntry(out, entry);
    if (replay.hasTrailer) encodeTrailer(out, replay.trailer);
    return out;
}

std::vector<uint32_t> recordedLevelSteps(const Replay& replay) {
    std::vector<uint32_t> steps;
    for (const ReplayEntry& entry : replay.entries)
        if (entry.kind == ReplayLevelTime) steps.push_back(entry.levelSteps);
    return steps;
}

namespace {

// The one place where the journal's bytes reach the file. A failure closes the file and sets the
// pointer to null, which the other journal functions take as the sign to do nothing; callers that
// go on using the file must test it again.
void writeToJournal(ReplayJournal& journal, const std::vector<uint8_t>& bytes) {
    if (journal.file == nullptr) return;
    // Flushing after each record hands it to the system at once, so the end of the process does
    // not lose it in a buffer.
    if (std::fwrite(bytes.data(), 1, bytes.size(), journal.file) != bytes.size() || std::fflush(journal.file) != 0) {
        // Reported before fclose, which may change errno.
        std::perror(("ferrowick: recording the replay " + journal.path).c_str());
        std::fclose(journal.file);
        journal.file = nullptr;
    }
}

}  // namespace

bool sameHeldInput(const PlayInput& a, const PlayInput& b) {
    if (a.heldArrows != b.heldArrows || a.key != b.key || a.pressCount != b.pressCount || a.clicks != b.clicks)
        return false;
    // Only the presses in use are compared; what lies beyond pressCount does not matter.
    for (int k = 0; k < a.pressCount && k < kStepPressCapacity; ++k)
        if (a.presses[k] != b.presses[k]) return false;
    return true;
}

bool openReplayJournal(ReplayJournal& journal, const std::string& path, const ReplayStart& start) {
    // Resets every field without closing anything, so a journal still open must be closed or
    // discarded before it is opened again.
    journal = ReplayJournal{};
    // "x": a file of that name already there is never written over.
    journal.file = std::fopen(path.c_str(), "wbx");
    if (journal.file == nullptr) return false;
    journal.path = path;
    // The header holds this speed already, so journalSpeed writes nothing until a different one
    // comes.
    journal.speedPercent = start.speedPercent;
    std::vector<uint8_t> bytes;
    encodeStart(bytes, start);
    writeToJournal(journal, bytes);
    // Null here when writing the header failed, so true means that the header was written.
    return journal.file != nullptr;
}

// Writes a step only when it differs from what the reader would assume. An arrow held for ten
// steps gives one record at its start and one at its release. A press gives one record, and a
// following step with the same held keys gives none.
void journalInput(ReplayJournal& journal, uint32_t step, const PlayInput& input) {
    if (journal.file == nullptr) return;
    // The first input is written even if it is empty and so equals the default expected one,
    // because parseReplay demands a record at the first step.
    if (journal.anyInput && sameHeldInput(input, journal.expected)) return;
    ReplayEntry entry;
    entry.kind = ReplayInput;
    entry.step = step;
    entry.input = input;
    std::vector<uint8_t> bytes;
    encodeEntry(bytes, entry);
    writeToJournal(journal, bytes);
    journal.anyInput = true;
    // The input covers its own step as well, so the count is one past it, as in parseReplay.
    journal.markedSteps = step + 1;
    // Presses and clicks belong to their step; the next repeats what is held.
    journal.expected = input;
    journal.expected.pressCount = 0;
    journal.expected.clicks = 0;
}

namespace {

// A record that covers every step up to its own.
void journalCovering(ReplayJournal& journal, const ReplayEntry& entry) {
    // Used for marks, next levels, level times and speeds, whose step is the number of steps
    // played. Steps must not go backwards between calls, or parseReplay would refuse the file.
    std::vector<uint8_t> bytes;
    encodeEntry(bytes, entry);
    writeToJournal(journal, bytes);
    journal.markedSteps = entry.step;
}

}  // namespace

void journalSteps(ReplayJournal& journal, uint32_t steps) {
    // Any record postpones the next mark: after an input at step 40 markedSteps is 41, so the mark
    // is written once steps reaches 57.
    if (journal.file == nullptr || steps < journal.markedSteps + kReplayMarkSteps) return;
    journalCovering(journal, ReplayEntry{ReplayMark, steps, {}});
}

void journalNextLevel(ReplayJournal& journal, uint32_t steps) {
    if (journal.file == nullptr) return;
    journalCovering(journal, ReplayEntry{ReplayNextLevel, steps, {}});
}

// The times of all levels together must fit in the steps played since the carry, or parseReplay
// refuses the file.
void journalLevelTime(ReplayJournal& journal, uint32_t steps, uint32_t levelSteps) {
    if (journal.file == nullptr) return;
    ReplayEntry entry{ReplayLevelTime, steps, {}};
    entry.levelSteps = levelSteps;
    journalCovering(journal, entry);
}

void journalSpeed(ReplayJournal& journal, uint32_t steps, int32_t speedPercent) {
    if (journal.file == nullptr || speedPercent == journal.speedPercent) return;
    ReplayEntry entry{ReplaySpeed, steps, {}};
    entry.speedPercent = speedPercent;
    journalCovering(journal, entry);
    // Remembered so that the same speed is not written again; going back to an earlier speed is a
    // change and is written.
    journal.speedPercent = speedPercent;
}

void closeReplayJournal(ReplayJournal& journal, const ReplayTrailer& trailer) {
    if (journal.file == nullptr) return;
    std::vector<uint8_t> bytes;
    encodeTrailer(bytes, trailer);
    writeToJournal(journal, bytes);
    // Writing the trailer may have failed and closed the file already, so the pointer is tested
    // again before it is used.
    if (journal.file == nullptr) return;
    // The flush only handed the bytes to the system; fsync asks for them to be put on the disk,
    // and needs the descriptor while it is still open.
    fsync(fileno(journal.file));
    std::fclose(journal.file);
    journal.file = nullptr;
}

// Does nothing once the journal is closed, so a finished replay is not removed by a late call.
void discardReplayJournal(ReplayJournal& journal) {
    if (journal.file == nullptr) return;
    std::fclose(journal.file);
    journal.file = nullptr;
    std::remove(journal.path.c_str());
}
