// tools/sound/module_writers.cpp -- the MOD and XM byte layouts of a tune and
// the synthesis of its instruments at the rate each format plays them from.
#include "tools/sound/module_writers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/sound/module_formats.h"
#include "tools/sound/score.h"
#include "tools/sound/voices.h"

namespace {

// XM samples are made at four times the base rate: C-4 then reads them at
// 33452 Hz, which keeps the partials of the high notes clean.
constexpr double kXmSampleRate = xmfile::kBaseRate * 4;
// The highest partial a sample may reach when played at its top note.
constexpr double kHighestPartialHz = 18000.0;
// A released XM note fades out over about ten ticks, in steps too small to
// hear as clicks.
constexpr int kDefaultFadeout = 3072;

struct Bytes {
    std::vector<uint8_t>& out;
    void u8(int v) { out.push_back(static_cast<uint8_t>(v)); }
    void le16(int v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void le32(uint32_t v) {
        le16(static_cast<int>(v & 0xFFFF));
        le16(static_cast<int>(v >> 16));
    }
    void be16(int v) {
        u8((v >> 8) & 0xFF);
        u8(v & 0xFF);
    }
    // A fixed-size text field, padded with `pad`, never terminated past it.
    void text(const std::string& s, int size, char pad = '\0') {
        for (int i = 0; i < size; ++i) u8(i < static_cast<int>(s.size()) ? s[i] : pad);
    }
};

int clampInt(long v, int low, int high) { return static_cast<int>(std::clamp<long>(v, low, high)); }

// How far the sample sits from the pitch its note names, in semitones:
// positive when it sounds flat and must be read faster.
double tuningError(const Instrument& in) { return 12.0 * std::log2(noteFrequency(in.base) / in.sample.pitch); }

// ---- MOD -----------------------------------------------------------------

// The note of the three MOD octaves that plays instrument `in` at its made
// rate; a score note n is written as n - base + this.
int modNoteAtRate(const Instrument& in) {
    return kNoteMiddleC + static_cast<int>(std::lround(12.0 * std::log2(in.sample.rate / modfile::kBaseRate)));
}

bool modSampleBytes(const Instrument& in, std::vector<uint8_t>& bytes, std::string& error) {
    // The first word stays silent, as ProTracker players expect of a
    // sample that does not loop.
    bytes.assign(2, 0);
    for (float v : in.sample.data)
        bytes.push_back(static_cast<uint8_t>(static_cast<int8_t>(clampInt(std::lround(v * 127.0), -127, 127))));
    if (bytes.size() % 2) bytes.push_back(0);
    if (static_cast<int>(bytes.size()) > modfile::kMaxSampleBytes) {
        error = "sample of " + in.name + " is longer than a MOD sample may be";
        return false;
    }
    return true;
}

void modCell(Bytes& b, int instrument, int period, int effect, int param) {
    b.u8((instrument & 0xF0) | ((period >> 8) & 0x0F));
    b.u8(period & 0xFF);
    b.u8(((instrument & 0x0F) << 4) | (effect & 0x0F));
    b.u8(param);
}

}  // namespace

bool synthesiseInstruments(Song& song, std::string& error) {
    for (Instrument& in : song.instruments) {
        double rate = in.sample.rate;
        if (rate <= 0) rate = song.format == ModuleFormat::Mod ? modfile::kBaseRate : kXmSampleRate;
        const double maxHz = kHighestPartialHz / std::pow(2.0, (in.top - in.base) / 12.0);
        if (!makeVoice(in.voice, rate, noteFrequency(in.base), maxHz, in.sample)) {
            error = "unknown voice " + in.voice + " of " + in.name;
            return false;
        }
    }
    return true;
}

bool writeMod(const Song& song, std::vector<uint8_t>& out, std::string& error) {
    using namespace modfile;
    if (song.channels != kChannels || song.rowsPerPattern != kRows) {
        error = "a MOD has 4 channels of 64 rows";
        return false;
    }
    if (static_cast<int>(song.instruments.size()) > kSampleCount || static_cast<int>(song.order.size()) > kOrderSize ||
        song.patterns.size() > 64) {
        error = "too many samples, orders or patterns for a MOD";
        return false;
    }
    out.clear();
    Bytes b{out};
    b.text(song.title, kTitleSize);
    std::vector<std::vector<uint8_t>> data(song.instruments.size());
    for (int i = 0; i < kSampleCount; ++i) {
        if (i >= static_cast<int>(song.instruments.size())) {
            b.text("", kSampleNameSize);
            b.be16(0);
            b.u8(0);
            b.u8(0);
            b.be16(0);
            b.be16(1);
            continue;
        }
        const Instrument& in = song.instruments[i];
        if (!modSampleBytes(in, data[i], error)) return false;
        // Finetune is in eighths of a semitone, -8 to 7.
        const int finetune = clampInt(std::lround(tuningError(in) * 8.0), -8, 7);
        b.text(in.name, kSampleNameSize);
        b.be16(static_cast<int>(data[i].size() / 2));
        b.u8(finetune & 0x0F);
        b.u8(in.volume);
        b.be16(0);
        b.be16(1);  // one word: no loop
    }
    b.u8(static_cast<int>(song.order.size()));
    b.u8(song.restart);
    for (int i = 0; i < kOrderSize; ++i) b.u8(i < static_cast<int>(song.order.size()) ? song.order[i] : 0);
    for (char c : kTag) b.u8(c);
    int patternCount = 0;
    for (int index : song.order) patternCount = std::max(patternCount, index + 1);
    for (int p = 0; p < patternCount; ++p) {
        const Pattern& pat = song.patterns[p];
        // The tempo travels in the first row of the first pattern played, on
        // channels that carry no effect of their own there.
        std::vector<std::pair<int, int>> firstRow;
        if (p == song.order.front()) {
            firstRow.push_back({kEffectTempo, song.tempo});
            if (song.speed != kDefaultSpeed) firstRow.push_back({kEffectTempo, song.speed});
        }
        for (int row = 0; row < kRows; ++row) {
            for (int ch = 0; ch < kChannels; ++ch) {
                const Cell& c = pat.cells[static_cast<size_t>(row) * kChannels + ch];
                int period = 0, effect = c.effect, param = c.param;
                const int instrument = c.note == kNoteOff ? 0 : c.instrument;
                if (c.note == kNoteOff) {
                    effect = kEffectVolume;  // MOD has no release: fall silent
                    param = 0;
                } else if (c.note != kNoteNone) {
                    const Instrument& in = song.instruments[c.instrument - 1];
                    const int t = c.note - in.base + modNoteAtRate(in) - kFirstNote;
                    if (t < 0 || t >= kPeriodCount) {
                        error = "note out of the MOD range in pattern " + pat.name;
                        return false;
                    }
                    period = kPeriods[t];
                    if (c.volume && effect == 0) {
                        effect = kEffectVolume;
                        param = c.volume - 1;
                    }
                }
                if (row == 0 && effect == 0 && !firstRow.empty()) {
                    effect = firstRow.back().first;
                    param = firstRow.back().second;
                    firstRow.pop_back();
                }
                modCell(b, instrument, period, effect, param);
            }
        }
        if (!firstRow.empty()) {
            error = "no free effect for the tempo in pattern " + pat.name;
            return false;
        }
    }
    for (const auto& d : data) out.insert(out.end(), d.begin(), d.end());
    return true;
}

Song expandVoices(const Song& song) {
    Song out = song;
    auto voicesOf = [&](int c) { return c < static_cast<int>(song.channelVoices.size()) ? song.channelVoices[c] : 1; };
    std::vector<int> first;  // the first tracker channel of each score channel
    int total = 0;
    for (int c = 0; c < song.channels; ++c) {
        first.push_back(total);
        total += voicesOf(c);
    }
    total += total % 2;
    out.channels = total;
    out.channelVoices.assign(total, 1);
    for (size_t p = 0; p < song.patterns.size(); ++p) {
        const Pattern& in = song.patterns[p];
        Pattern& pat = out.patterns[p];
        pat.cells.assign(static_cast<size_t>(pat.rows) * total, Cell{});
        for (int c = 0; c < song.channels; ++c) {
            const int voices = voicesOf(c);
            auto at = [&](const Pattern& q, int row, int channel, int width) -> const Cell& {
                return q.cells[static_cast<size_t>(row) * width + channel];
            };
            int notes = 0;
            for (int row = 0; row < in.rows; ++row) {
                const uint8_t n = at(in, row, c, song.channels).note;
                notes += n != kNoteNone && n != kNoteOff;
            }
            // Notes take the voices in turn from the pattern's start, each
            // releasing the others. The last one never lands on the first
            // voice, which the next pattern's first note takes: with three
            // voices or more no note is ever cut off while it sounds.
            int index = 0, current = -1;
            for (int row = 0; row < in.rows; ++row) {
                const Cell& cell = at(in, row, c, song.channels);
                if (cell.note == kNoteNone) continue;
                auto place = [&](int voice) -> Cell& {
                    return pat.cells[static_cast<size_t>(row) * total + first[c] + voice];
                };
                if (cell.note == kNoteOff) {
                    if (current >= 0) place(current) = cell;
                    continue;
                }
                int voice = index % voices;
                if (index == notes - 1 && voice == 0 && voices > 1) voice = current == 1 && voices > 2 ? 2 : 1;
                ++index;
                for (int other = 0; other < voices; ++other)
                    if (other != voice) place(other).note = kNoteOff;
                place(voice) = cell;
                current = voice;
            }
        }
    }
    return out;
}

bool writeXm(const Song& score, std::vector<uint8_t>& out, std::string& error) {
    using namespace xmfile;
    const Song song = expandVoices(score);
    if (song.channels < 1 || song.channels > kMaxChannels || song.channels % 2 || song.patterns.size() > kMaxPatterns ||
        song.instruments.size() > kMaxInstruments || song.order.size() > static_cast<size_t>(kOrderSize)) {
        error = "the song does not fit an XM (channels even, up to 32)";
        return false;
    }
    out.clear();
    Bytes b{out};
    b.text(kIdText, kIdSize);
    b.text(song.title, kNameSize, ' ');
    b.u8(kEof);
    b.text("Ferrowick tune writer", kTrackerNameSize, ' ');
    b.le16(kVersion);
    b.le32(kHeaderSize);
    b.le16(static_cast<int>(song.order.size()));
    b.le16(song.restart);
    b.le16(song.channels);
    b.le16(static_cast<int>(song.patterns.size()));
    b.le16(static_cast<int>(song.instruments.size()));
    b.le16(kFlagLinear);
    b.le16(song.speed);
    b.le16(song.tempo);
    for (int i = 0; i < kOrderSize; ++i) b.u8(i < static_cast<int>(song.order.size()) ? song.order[i] : 0);

    for (const Pattern& pat : song.patterns) {
        std::vector<uint8_t> packed;
        Bytes p{packed};
        for (const Cell& c : pat.cells) {
            const int volume = c.volume ? kVolumeColumn + c.volume - 1 : 0;
            const uint8_t fields =
                (c.note ? 1 : 0) | (c.instrument ? 2 : 0) | (volume ? 4 : 0) | (c.effect ? 8 : 0) | (c.param ? 16 : 0);
            p.u8(kPacked | fields);
            if (c.note) p.u8(c.note);
            if (c.instrument) p.u8(c.instrument);
            if (volume) p.u8(volume);
            if (c.effect) p.u8(c.effect);
            if (c.param) p.u8(c.param);
        }
        b.le32(kPatternHeaderSize);
        b.u8(0);  // packing type
        b.le16(pat.rows);
        b.le16(static_cast<int>(packed.size()));
        out.insert(out.end(), packed.begin(), packed.end());
    }

    for (const Instrument& score : song.instruments) {
        // Every XM instrument has an envelope, so that a key-off fades the
        // note out instead of silencing it at once (which clicks).
        Instrument in = score;
        if (in.envelope.points.empty()) {
            in.envelope.points = {{0, kVolumeMax}, {1, kVolumeMax}};
            in.envelope.sustain = 1;
        }
        if (in.fadeout == 0) in.fadeout = kDefaultFadeout;
        const size_t start = out.size();
        b.le32(kInstrumentHeaderSize);
        b.text(in.name, kInstrumentNameSize);
        b.u8(0);    // type
        b.le16(1);  // one sample
        b.le32(kSampleHeaderSize);
        for (int i = 0; i < 96; ++i) b.u8(0);  // every note plays sample 0
        const auto& pts = in.envelope.points;
        for (int i = 0; i < kEnvelopePoints; ++i) {
            b.le16(i < static_cast<int>(pts.size()) ? pts[i].tick : 0);
            b.le16(i < static_cast<int>(pts.size()) ? pts[i].value : 0);
        }
        for (int i = 0; i < kEnvelopePoints * 2; ++i) b.le16(i % 2 ? 32 : 0);  // panning: centre
        b.u8(static_cast<int>(pts.size()));
        b.u8(0);
        b.u8(std::max(in.envelope.sustain, 0));
        b.u8(0);
        b.u8(0);
        b.u8(0);
        b.u8(0);
        b.u8(0);
        b.u8(pts.empty() ? 0 : kEnvelopeOn | (in.envelope.sustain >= 0 ? kEnvelopeSustain : 0));
        b.u8(0);
        b.u8(0);  // sine vibrato
        b.u8(in.vibratoSweep);
        b.u8(in.vibratoDepth);
        b.u8(in.vibratoRate);
        b.le16(in.fadeout);
        while (out.size() < start + kInstrumentHeaderSize) b.u8(0);

        // Relative note and finetune that make the note written the pitch
        // heard: C-4 with both at 0 reads the sample at 8363 Hz.
        const double shift = 12.0 * std::log2(in.sample.rate / kBaseRate) - (in.base - kNoteMiddleC) + tuningError(in);
        const int relative = static_cast<int>(std::lround(shift));
        const int finetune = clampInt(std::lround((shift - relative) * 128.0), -128, 127);
        const uint32_t length = static_cast<uint32_t>(in.sample.data.size() * 2);
        b.le32(length);
        b.le32(static_cast<uint32_t>(in.sample.loopStart * 2));
        b.le32(static_cast<uint32_t>(in.sample.loopLength * 2));
        b.u8(in.volume);
        b.u8(finetune & 0xFF);
        b.u8(kSample16Bit | (in.sample.loopLength ? kLoopForward : 0));
        b.u8(in.panning);
        b.u8(relative & 0xFF);
        b.u8(0);
        b.text(in.name, kInstrumentNameSize);
        int16_t last = 0;
        for (float v : in.sample.data) {
            const int16_t s = static_cast<int16_t>(clampInt(std::lround(v * 32767.0), -32767, 32767));
            b.le16(static_cast<uint16_t>(s - last));
            last = s;
        }
    }
    return true;
}

bool buildModule(const std::string& scoreText, std::vector<uint8_t>& out, Song& song, std::string& error) {
    if (!parseScore(scoreText, song, error) || !synthesiseInstruments(song, error)) return false;
    return song.format == ModuleFormat::Mod ? writeMod(song, out, error) : writeXm(song, out, error);
}
