// tools/sound/tests/module_files_test.cpp -- the MOD and XM files we write,
// read back by a reader of their own, loaded by SDL_mixer, and played.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/sound/module_formats.h"
#include "tools/sound/module_writers.h"
#include "tools/sound/tune_render.h"

namespace {

// A file that cannot be opened gives an empty string, not an error, so a wrong path shows up only
// in what the caller does with the text.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string scorePath(const char* name) { return std::string(FERROWICK_SOURCE_DIR) + "/assets/tunes/" + name; }

// The process id in the name keeps test programs that run at the same time out of each other's
// folder, which matters because the whole folder is removed at the end.
std::filesystem::path scratchFolder() {
    return std::filesystem::temp_directory_path() / ("ferrowick-sound-test-" + std::to_string(::getpid()));
}

// Creates the folder on first use; later calls find it there and change nothing, so tests can ask
// for paths in any order.
std::filesystem::path scratch(const std::string& name) {
    std::filesystem::create_directories(scratchFolder());
    return scratchFolder() / name;
}

// The rendered files are large; nothing is left behind.
struct ScratchCleanup : ::testing::Environment {
    void TearDown() override {
        // With an error code the removal does not throw, so a folder that was never made or cannot
        // be removed does not fail the run.
        std::error_code ec;
        std::filesystem::remove_all(scratchFolder(), ec);
    }
};
// GoogleTest takes ownership of the environment and deletes it, so it must not be deleted here. As
// a namespace-scope initialiser this registers it before main runs the tests.
const auto* const kCleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What a reader of the files finds in them, to compare with the song.
struct ModuleFacts {
    // Stays false until a reader has passed its last check; on an early return fault says why and
    // the other fields may be half filled.
    bool ok = false;
    std::string fault;
    int channels = 0;
    int patterns = 0;
    int samples = 0;  // samples that hold sound
    int orders = 0;
    int rows = 0;   // rows of all patterns played, in order
    int speed = 0;  // XM header, or the MOD's first-row Fxx below 32
    int tempo = 0;
};

uint32_t le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t le32(const std::vector<uint8_t>& b, size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }
// MOD files store their 16-bit numbers high byte first, unlike XM, so the two readers need
// different helpers.
uint32_t be16(const std::vector<uint8_t>& b, size_t at) { return (b[at] << 8) | b[at + 1]; }

// Checks a MOD from front to back: sample headers, order table, total size, then each pattern
// cell. The order matters, as the size check needs the sample lengths and pattern count, and the
// cell loop relies on the size check to stay inside b.
ModuleFacts readMod(const std::vector<uint8_t>& b) {
    using namespace modfile;
    ModuleFacts f;
    // Returns a copy of the facts so far, with ok still false, so a check can fail in one
    // statement.
    auto fail = [&](const char* why) {
        f.fault = why;
        return f;
    };
    if (b.size() < static_cast<size_t>(kHeaderSize)) return fail("shorter than the header");
    if (std::string(b.begin() + kTagOffset, b.begin() + kTagOffset + 4) != "M.K.") return fail("no M.K.");
    size_t sampleBytes = 0;
    // Sample numbers in cells start at 1 and 0 means none, hence the extra entry and the i + 1
    // below.
    std::vector<bool> hasSound(kSampleCount + 1, false);
    for (int i = 0; i < kSampleCount; ++i) {
        const size_t h = kTitleSize + static_cast<size_t>(i) * kSampleHeaderSize;
        // Lengths and loops are counted in 16-bit words, so they are compared with each other as
        // they stand and doubled only for the byte total.
        const uint32_t words = be16(b, h + 22);
        if (b[h + 25] > 64) return fail("volume above 64");
        const uint32_t loopStart = be16(b, h + 26), loopWords = be16(b, h + 28);
        // A loop length of 0 or 1 word means no loop, so only longer ones are held to the end of
        // the sample.
        if (words && loopWords > 1 && loopStart + loopWords > words) return fail("loop past the sample");
        sampleBytes += words * 2;
        hasSound[i + 1] = words > 0;
        f.samples += words > 0;
    }
    f.orders = b[kOrderOffset - 2];
    if (f.orders < 1 || f.orders > kOrderSize) return fail("song length");
    // A MOD does not store how many patterns it has; it is the highest number in the order plus
    // one. An order of 0 1 3 means four patterns, the unplayed 2 included.
    for (int i = 0; i < f.orders; ++i) f.patterns = std::max<int>(f.patterns, b[kOrderOffset + i] + 1);
    if (b.size() != kHeaderSize + static_cast<size_t>(f.patterns) * kPatternSize + sampleBytes)
        return fail("file size is not header + patterns + samples");
    f.speed = kDefaultSpeed;
    f.tempo = 125;
    for (int p = 0; p < f.patterns; ++p) {
        for (int cell = 0; cell < kRows * kChannels; ++cell) {
            const size_t at = kHeaderSize + static_cast<size_t>(p) * kPatternSize + cell * kCellSize;
            // The sample number is split over two bytes. For the cell 10 D6 2F 06 in hex, it is
            // 0x10 | 0x2 = 18, the period is 0x0D6 = 214, the effect is 0xF and its parameter 6.
            const int sample = (b[at] & 0xF0) | (b[at + 2] >> 4);
            const int period = ((b[at] & 0x0F) << 8) | b[at + 1];
            const int effect = b[at + 2] & 0x0F, param = b[at + 3];
            if (sample > kSampleCount || (sample && !hasSound[sample])) return fail("empty sample played");
            if (period && std::find(std::begin(kPeriods), std::end(kPeriods), period) == std::end(kPeriods))
                return fail("period off the table");
            // Only row 0 of the pattern played first counts, as its cells are the first kChannels.
            // One effect sets both values: a parameter below 32 is the speed, 32 and up the tempo,
            // so two channels can carry one each.
            if (p == b[kOrderOffset] && cell < kChannels && effect == kEffectTempo)
                (param < 32 ? f.speed : f.tempo) = param;
        }
    }
    f.channels = kChannels;
    f.rows = f.orders * kRows;
    f.ok = true;
    return f;
}

// Walks an XM with at as the read position, because patterns, instruments and samples vary in
// length and each one's stored size leads to the next. Sizes are checked against the end of b
// along the way, and at must finish exactly there.
ModuleFacts readXm(const std::vector<uint8_t>& b) {
    using namespace xmfile;
    ModuleFacts f;
    auto fail = [&](const char* why) {
        f.fault = why;
        return f;
    };
    // The stored header size counts from its own field, not from the start of the file.
    const size_t headerEnd = kHeaderSizeOffset + kHeaderSize;
    if (b.size() < headerEnd) return fail("shorter than the header");
    if (std::string(b.begin(), b.begin() + kIdSize) != kIdText) return fail("no id text");
    if (b[37] != kEof) return fail("no 0x1A after the name");
    if (le16(b, 58) != kVersion) return fail("version");
    if (le32(b, kHeaderSizeOffset) != kHeaderSize) return fail("header size");
    f.orders = le16(b, 64);
    f.channels = le16(b, 68);
    f.patterns = le16(b, 70);
    const int instruments = le16(b, 72);
    f.speed = le16(b, 76);
    f.tempo = le16(b, 78);
    std::vector<int> patternRows;
    size_t at = headerEnd;
    for (int p = 0; p < f.patterns; ++p) {
        if (at + kPatternHeaderSize > b.size()) return fail("pattern header past the end");
        if (le32(b, at) != kPatternHeaderSize || b[at + 4] != 0) return fail("pattern header");
        const int rows = le16(b, at + 5);
        const size_t size = le16(b, at + 7);
        at += kPatternHeaderSize;
        if (at + size > b.size()) return fail("pattern data past the end");
        // Unpack and count the cells: exactly rows * channels must fill it.
        size_t i = at, cells = 0;
        // A cell that runs over the end of the pattern leaves i beyond at + size, which the
        // comparison after the loop catches.
        while (i < at + size) {
            const uint8_t first = b[i];
            if (first & kPacked) {
                // Each of the low five bits announces one byte that follows. 0x83 has two of them
                // set, so the cell takes 1 + 2 = 3 bytes; 0x80 alone is an empty cell of one byte.
                i += 1 + __builtin_popcount(first & 0x1F);
            } else {
                if (first > kNoteOff) return fail("note out of range");
                // Without the packed flag the first byte is the note itself, and all five bytes of
                // the cell are present.
                i += 5;
            }
            ++cells;
        }
        if (i != at + size || cells != static_cast<size_t>(rows) * f.channels)
            return fail("pattern data does not hold rows * channels cells");
        patternRows.push_back(rows);
        at += size;
    }
    for (int n = 0; n < instruments; ++n) {
        // The 29 bytes common to all instruments end with the sample count at offset 27.
        if (at + 29 > b.size()) return fail("instrument past the end");
        const uint32_t size = le32(b, at);
        const int count = le16(b, at + 27);
        // An instrument without samples has no sample header size or envelope to check, so only
        // its own stored size is skipped.
        if (count == 0) {
            at += size;
            continue;
        }
        if (at + size > b.size() || le32(b, at + 29) != kSampleHeaderSize) return fail("instrument header");
        const int points = b[at + 225];
        if (points > kEnvelopePoints) return fail("envelope points");
        at += size;
        // All sample headers of an instrument come before the first sample's data, so the lengths
        // are collected first and the data skipped afterwards.
        std::vector<uint32_t> lengths;
        for (int s = 0; s < count; ++s) {
            if (at + kSampleHeaderSize > b.size()) return fail("sample header past the end");
            const uint32_t length = le32(b, at), loopStart = le32(b, at + 4), loop = le32(b, at + 8);
            // XM sample lengths and loops are in bytes, so 16-bit data must have an even length.
            if (!(b[at + 14] & kSample16Bit) || length % 2) return fail("not a 16-bit sample");
            if (loop && loopStart + loop > length) return fail("loop past the sample");
            if (b[at + 12] > 64) return fail("volume above 64");
            lengths.push_back(length);
            at += kSampleHeaderSize;
        }
        for (uint32_t length : lengths) {
            f.samples += length > 0;
            at += length;
        }
        if (at > b.size()) return fail("sample data past the end");
    }
    if (at != b.size()) return fail("bytes left after the last sample");
    for (int i = 0; i < f.orders; ++i) {
        // The index is checked before it is used on patternRows. Rows are added per order entry,
        // since XM patterns may differ in length and one played twice counts twice.
        const int index = b[80 + i];
        if (index >= f.patterns) return fail("order names a missing pattern");
        f.rows += patternRows[index];
    }
    f.ok = true;
    return f;
}

struct TuneCase {
    const char* score;
    ModuleFormat format;
    int tempo;  // what the score asks for, roughly
};

class ShippedTune : public ::testing::TestWithParam<TuneCase> {};

// Each score builds a file whose own structure agrees with the song, whose
// length the file size accounts for exactly, and which plays over a minute
// before it loops.
TEST_P(ShippedTune, WritesAFileThatReadsBackAsTheSong) {
    const TuneCase& c = GetParam();
    Song song;
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(buildModule(readText(scorePath(c.score)), bytes, song, error)) << error;
    ASSERT_EQ(song.format, c.format);
    const ModuleFacts f = c.format == ModuleFormat::Mod ? readMod(bytes) : readXm(bytes);
    ASSERT_TRUE(f.ok) << f.fault;
    // In a MOD each score channel is one tracker channel; in an XM the count is the one after the
    // voices are spread out.
    EXPECT_EQ(f.channels, c.format == ModuleFormat::Mod ? song.channels : expandVoices(song).channels);
    EXPECT_EQ(f.orders, static_cast<int>(song.order.size()));
    // Holds only if each instrument of the score ends up with one sample that has sound in it.
    EXPECT_EQ(f.samples, static_cast<int>(song.instruments.size()));
    EXPECT_EQ(f.speed, song.speed);
    EXPECT_EQ(f.tempo, c.tempo);
    // Rows times ticks a row, over ticks a second. At tempo 125 there are 50 ticks a second, so 64
    // rows at speed 6 last 384 / 50 = 7.68 seconds.
    const double seconds = f.rows * f.speed / (f.tempo * 2.0 / 5.0);
    EXPECT_GE(seconds, 60.0);
    EXPECT_NEAR(seconds, songSeconds(song), 1e-9);

    // And the same score always gives the same bytes.
    std::vector<uint8_t> again;
    ASSERT_TRUE(buildModule(readText(scorePath(c.score)), again, song, error));
    EXPECT_EQ(again, bytes);
}

TEST_P(ShippedTune, LoadsInSdlMixer) {
    Song song;
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(buildModule(readText(scorePath(GetParam().score)), bytes, song, error)) << error;
    const auto path = scratch(std::string(GetParam().score) + ".module");
    writeFile(path, bytes);
    // The dummy driver lets the mixer open on a machine without a sound device. SDL reads the
    // variable when audio starts, so it has to be set before that.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudio(48000, AUDIO_S16LSB, 1, 1024), 0);
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    // An expectation, not an assertion, so that a failed load still reaches the calls that close
    // the audio.
    EXPECT_NE(music, nullptr) << Mix_GetError();
    if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Spread over its voices, a channel never starts a note on a tracker channel
// whose last note has not been released, within a pattern or across any two
// patterns the order puts side by side; and every note of the score is there.
class ShippedXmTune : public ShippedTune {};

TEST_P(ShippedXmTune, VoicesNeverCutASoundingNote) {
    Song song;
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(buildModule(readText(scorePath(GetParam().score)), bytes, song, error)) << error;
    const Song xm = expandVoices(song);
    // Channels with 1, 2 and 1 voices give 0 1 1 2: the tracker channels of one score channel lie
    // side by side, in score order.
    std::vector<int> group;  // score channel of each tracker channel
    for (int c = 0; c < song.channels; ++c)
        for (int v = 0; v < song.channelVoices[c]; ++v) group.push_back(c);
    // Declared outside the pattern loop on purpose: a note left ringing at the end of one pattern
    // must still count in the next.
    std::vector<bool> sounding(xm.channels, false);
    int scoreNotes = 0, placedNotes = 0;
    // Twice through the order, so the loop back to the start is crossed too.
    std::vector<int> twice = song.order;
    twice.insert(twice.end(), song.order.begin(), song.order.end());
    for (int index : twice) {
        const Pattern& in = song.patterns[index];
        const Pattern& out = xm.patterns[index];
        for (int row = 0; row < out.rows; ++row) {
            for (int c = 0; c < song.channels; ++c) {
                const uint8_t n = in.cells[static_cast<size_t>(row) * song.channels + c].note;
                scoreNotes += n != kNoteNone && n != kNoteOff;
            }
            for (int t = 0; t < static_cast<int>(group.size()); ++t) {
                const Cell& cell = out.cells[static_cast<size_t>(row) * xm.channels + t];
                if (cell.note == kNoteOff) {
                    sounding[t] = false;
                } else if (cell.note != kNoteNone) {
                    ++placedNotes;
                    // With a single voice a new note has nowhere else to go and replaces the last,
                    // so only channels with more are held to the rule.
                    if (song.channelVoices[group[t]] > 1) {
                        EXPECT_FALSE(sounding[t]) << "pattern " << in.name << " row " << row << " channel " << t;
                    }
                    sounding[t] = true;
                }
            }
        }
    }
    // Equal totals show that spreading the notes neither dropped nor doubled one; a release counts
    // on neither side.
    EXPECT_EQ(placedNotes, scoreNotes);
}

INSTANTIATE_TEST_SUITE_P(Tunes, ShippedTune,
                         ::testing::Values(TuneCase{"menu.tune", ModuleFormat::Mod, 96},
                                           TuneCase{"jeu1.tune", ModuleFormat::Xm, 132},
                                           TuneCase{"jeu2.tune", ModuleFormat::Xm, 138}),
                         [](const auto& info) {
                             // Test names may not contain a dot, so menu.tune becomes menu.
                             std::string name = info.param.score;
                             return name.substr(0, name.find('.'));
                         });

// A MOD has no channels to spare: only the XM tunes spread their notes.
INSTANTIATE_TEST_SUITE_P(Tunes, ShippedXmTune,
                         ::testing::Values(TuneCase{"jeu1.tune", ModuleFormat::Xm, 132},
                                           TuneCase{"jeu2.tune", ModuleFormat::Xm, 138}),
                         [](const auto& info) {
                             std::string name = info.param.score;
                             return name.substr(0, name.find('.'));
                         });

// RMS level of the samples from up to, but not including, to, in decibels below full scale; the
// range must not be empty. A steady 16384 gives about -6 dB. The tiny addend keeps the logarithm
// finite, so pure silence reads -240 dB.
double levelDb(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return 20 * std::log10(std::sqrt(sum / double(to - from)) / 32768.0 + 1e-12);
}

// Played by the game's mixer into a file: the menu tune is heard all the way
// through its loop, stays below full scale, and has no gap where it wraps.
TEST(MenuTune, PlaysThroughTheMixerNeitherSilentNorClipped) {
    Song song;
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(buildModule(readText(scorePath("menu.tune")), bytes, song, error)) << error;
    const auto path = scratch("menu.mod");
    writeFile(path, bytes);
    const double loop = songSeconds(song);
    std::vector<int16_t> pcm;
    // Four seconds past one pass of the order, so the recording holds the wrap and some music
    // after it.
    ASSERT_TRUE(renderTune(path.string(), scratch("menu.raw").string(), loop + 4, pcm));

    int peak = 0;
    size_t atFullScale = 0;
    for (int16_t v : pcm) {
        peak = std::max(peak, std::abs(int(v)));
        // Counts both rails, 32767 and -32768; widening to int first lets the negative one keep
        // its size.
        atFullScale += std::abs(int(v)) >= 32767;
    }
    EXPECT_EQ(atFullScale, 0u);
    EXPECT_LT(peak, 32768 * 0.9);
    EXPECT_GT(peak, 32768 * 0.25);
    // Every second of it carries sound, the one across the wrap included.
    for (size_t s = 0; s + kRenderRate <= pcm.size(); s += kRenderRate)
        EXPECT_GT(levelDb(pcm, s, s + kRenderRate), -30.0) << "second " << s / kRenderRate;
    // Sample index where the song starts over. The windows around it are a hundredth of a second
    // long, since a short gap would vanish in the average of a whole second.
    const size_t wrap = static_cast<size_t>(loop * kRenderRate);
    for (size_t w = wrap - kRenderRate / 10; w < wrap + kRenderRate / 10; w += kRenderRate / 100)
        EXPECT_GT(levelDb(pcm, w, w + kRenderRate / 100), -40.0) << "a gap at the loop";
}

// Where a note sounds, through the relative note and finetune of an XM or
// the period table of a MOD: one long note of a near-sine voice.
struct PitchCase {
    const char* format;
    const char* voice;
    const char* base;
    const char* note;
    double hertz;
};

class NotePitch : public ::testing::TestWithParam<PitchCase> {};

// Goertzel filter: the strength of one frequency in count samples, without a full transform. p and
// q are the last two filter states. The result is not scaled by count, so compare only values
// taken over the same window.
double power(const std::vector<int16_t>& s, size_t from, size_t count, double hz) {
    const double w = 2 * M_PI * hz / kRenderRate, c = 2 * std::cos(w);
    double p = 0, q = 0;
    for (size_t i = from; i < from + count; ++i) {
        const double n = s[i] + c * p - q;
        q = p;
        p = n;
    }
    return p * p + q * q - c * p * q;
}

TEST_P(NotePitch, SoundsAtTheWrittenPitch) {
    const PitchCase& c = GetParam();
    // A whole score with one note on channel a and rests on the other three, as a MOD needs four
    // channels. At tempo 125 and six ticks a row its 64 rows would last 7.68 seconds, far beyond
    // the 0.6 rendered.
    const std::string score = std::string("format ") + c.format + "\ntempo 125\nrows 64\n" +
                              "instrument i voice=" + c.voice + " base=" + c.base + "\n" +
                              "channel a i\nchannel b i\nchannel c i\nchannel d i\n" + "phrase p " + c.note +
                              ":64\nphrase r r:64\n" + "pattern P a: p b: r c: r d: r\norder P\n";
    Song song;
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(buildModule(score, bytes, song, error)) << error;
    // Format, voice and note all go into the name, so no two cases share a file.
    const auto path = scratch(std::string("pitch-") + c.format + c.voice + c.note);
    writeFile(path, bytes);
    std::vector<int16_t> pcm;
    ASSERT_TRUE(renderTune(path.string(), path.string() + ".raw", 0.6, pcm));
    // The strongest frequency within a whole tone each way, in 2-cent steps.
    const size_t from = kRenderRate / 10, count = kRenderRate * 4 / 10;
    // The window runs from 0.1 to 0.5 seconds, past the attack and inside the 0.6 seconds
    // rendered.
    double best = 0, bestCents = -200;
    for (int cents = -200; cents <= 200; cents += 2) {
        // 1200 cents make an octave, so for 110 Hz the search runs from about 98 to 123.5 Hz.
        const double p = power(pcm, from, count, c.hertz * std::pow(2.0, cents / 1200.0));
        if (p > best) best = p, bestCents = cents;
    }
    // Allows three search steps either way, room for the rounding of periods and finetune.
    EXPECT_NEAR(bestCents, 0, 6) << c.note << " on " << c.voice;
    // It is the fundamental, not an octave of it.
    EXPECT_GT(best, power(pcm, from, count, c.hertz / 2) * 4);
}

// The frequencies follow from A-4 at 440 Hz: a2 is two octaves lower, 440 / 4 = 110. Notes differ
// from the base, so the sample has to be played at another rate than it was made for.
INSTANTIATE_TEST_SUITE_P(Formats, NotePitch,
                         ::testing::Values(PitchCase{"mod", "softbass", "c2", "a2", 110.0},
                                           PitchCase{"mod", "glockenspiel", "c5", "e6", 1318.51},
                                           PitchCase{"xm", "softbass", "c2", "a2", 110.0},
                                           PitchCase{"xm", "pluck", "c5", "a5", 880.0},
                                           PitchCase{"xm", "marimba", "c5", "g4", 392.0}),
                         [](const auto& info) {
                             return std::string(info.param.format) + "_" + info.param.voice + "_" +
                                    std::string(info.param.note);
                         });

}  // namespace

namespace {

// What a ProTracker module cannot hold is refused, not written wrong.
TEST(ModWriter, RefusesWhatTheFormatCannotHold) {
    // Shared by all cases and valid by itself, so each body brings the one thing to be refused: a
    // note too low, a note too high, or two channels where four are needed.
    const std::string head = "format mod\nrows 64\ninstrument g voice=glockenspiel base=c5\n";
    const std::string four = "channel a g\nchannel b g\nchannel c g\nchannel d g\n";
    const struct {
        std::string body;
        const char* says;
    } cases[] = {
        {four + "phrase p c3:64\npattern P a: p\norder P\n", "MOD range"},
        {four + "phrase p c7:64\npattern P a: p\norder P\n", "MOD range"},
        {"channel a g\nchannel b g\nphrase p c5:64\npattern P a: p\norder P\n", "4 channels"},
    };
    for (const auto& c : cases) {
        Song song;
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(buildModule(head + c.body, bytes, song, error)) << c.body;
        // Looks for a part of the message only, enough to show that the refusal came for the
        // expected reason.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
