// tools/sound/score.cpp -- reads the text score into the tune model.
#include "tools/sound/score.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace {

// Reads a text score into a Song. parseScore cuts comments, joins indented lines to the statement
// above and hands the words to Parser::statement, which picks the handler by the first word. Names
// resolve at once, so instruments must come before the drums, channels and phrases that name them,
// drums before phrases, channels and phrases before patterns, and patterns before the order.
// Phrases are kept as events on relative rows and become cells when a pattern places them on a
// channel. The first failure stops the parse, with its reason in error.
struct Event {
    int row;
    int note;  // note number, kNoteOff, or 0 for a drum word's own note
    int instrument;
    int volume;  // -1 for the instrument's
};

// While a phrase is read, rows is also the row where the next event lands, so rests count although
// they leave no event.
struct Phrase {
    int rows = 0;
    std::vector<Event> events;
};

struct DrumWord {
    int instrument;
    int note;
};

struct Parser {
    Song& song;
    std::string error;
    int line = 0;
    // Counts from 1 because an instrument of 0 in an event means that none was named. patternIndex
    // counts from 0, as song.order indexes the patterns directly.
    std::map<std::string, int> instrumentIndex;  // 1-based
    std::map<std::string, DrumWord> drums;
    std::map<std::string, Phrase> phrases;
    std::map<std::string, int> patternIndex;
    // Filled together with channelInstrument and song.channelVoices, so one channel number indexes
    // all three.
    std::vector<std::string> channelNames;
    std::vector<int> channelInstrument;

    bool fail(const std::string& why) {
        error = "line " + std::to_string(line) + ": " + why;
        return false;
    }
    bool statement(const std::vector<std::string>& words);
    bool instrument(const std::vector<std::string>& words);
    bool phrase(const std::vector<std::string>& words);
    bool pattern(const std::vector<std::string>& words);
};

// Takes a whole decimal number with an optional sign and nothing after it, so "+12" passes and
// "12x" does not. The limit of 100000 also turns away the extreme values strtol returns on
// overflow. On failure out keeps its value.
bool toInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || v < -100000 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

bool inRange(int v, int low, int high) { return v >= low && v <= high; }

// Reads tick:value pairs: "0:64,20:0" gives the points {0, 64} and {20, 0}. Ticks must start at 0
// and strictly rise, and 12 points is what an XM instrument header has room for.
bool parseEnvelope(const std::string& text, Envelope& envelope) {
    std::stringstream list(text);
    std::string point;
    int lastTick = -1;
    while (std::getline(list, point, ',')) {
        const size_t colon = point.find(':');
        int tick = 0, value = 0;
        if (colon == std::string::npos || !toInt(point.substr(0, colon), tick) ||
            !toInt(point.substr(colon + 1), value) || tick <= lastTick || !inRange(value, 0, 64))
            return false;
        envelope.points.push_back({tick, value});
        lastTick = tick;
    }
    return !envelope.points.empty() && envelope.points.size() <= 12 && envelope.points.front().tick == 0;
}

bool Parser::instrument(const std::vector<std::string>& words) {
    if (words.size() < 2) return fail("instrument without a name");
    Instrument in;
    in.name = words[1];
    for (size_t i = 2; i < words.size(); ++i) {
        const size_t eq = words[i].find('=');
        if (eq == std::string::npos) return fail("expected key=value: " + words[i]);
        const std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
        // A known key with a bad number fails its own condition and drops through to the last
        // branch, so "pan=300" is reported as a bad instrument setting.
        int n = 0;
        if (key == "voice") {
            in.voice = value;
        } else if (key == "base" || key == "top") {
            n = parseNoteName(value);
            if (n == 0) return fail("not a note: " + value);
            (key == "base" ? in.base : in.top) = n;
        } else if (key == "volume" && toInt(value, n) && inRange(n, 0, kVolumeMax)) {
            in.volume = n;
        } else if (key == "pan" && toInt(value, n) && inRange(n, 0, 255)) {
            in.panning = n;
        } else if (key == "rate" && toInt(value, n) && inRange(n, 4000, 96000)) {
            in.sample.rate = n;
        } else if (key == "fadeout" && toInt(value, n) && inRange(n, 0, 4095)) {
            in.fadeout = n;
        } else if (key == "envelope") {
            if (!parseEnvelope(value, in.envelope)) return fail("bad envelope: " + value);
        } else if (key == "sustain" && toInt(value, n) && n >= 0) {
            in.envelope.sustain = n;
        } else if (key == "vibrato") {
            std::stringstream parts(value);
            std::string a, b, c;
            std::getline(parts, a, ',');
            std::getline(parts, b, ',');
            std::getline(parts, c, ',');
            if (!toInt(a, in.vibratoDepth) || !toInt(b, in.vibratoRate) || !toInt(c, in.vibratoSweep) ||
                !inRange(in.vibratoDepth, 0, 15) || !inRange(in.vibratoRate, 0, 63) ||
                !inRange(in.vibratoSweep, 0, 255))
                return fail("bad vibrato: " + value);
        } else {
            return fail("bad instrument setting: " + words[i]);
        }
    }
    if (in.voice.empty()) return fail("instrument " + in.name + " has no voice");
    // Checked after the loop because sustain may be written before envelope. With no envelope even
    // sustain=0 is refused, as 0 >= 0.
    if (in.envelope.sustain >= static_cast<int>(in.envelope.points.size()))
        return fail("sustain point outside the envelope");
    // Two octaves unless given. synthesiseInstruments lowers the highest partial by this distance:
    // 24 semitones bring 18000 Hz down to 4500 Hz.
    if (in.top == 0) in.top = in.base + 24;
    if (instrumentIndex.count(in.name)) return fail("instrument defined twice: " + in.name);
    song.instruments.push_back(in);
    // The size is taken after the push, so the first instrument gets 1.
    instrumentIndex[in.name] = static_cast<int>(song.instruments.size());
    return true;
}

// Peels each word from the right: volume, length, instrument, and what is left is a note, rest or
// drum. "c5@lead:2v40" gives volume 40, length 2, instrument lead and note c5.
bool Parser::phrase(const std::vector<std::string>& words) {
    if (words.size() < 2) return fail("phrase without a name");
    if (phrases.count(words[1])) return fail("phrase defined twice: " + words[1]);
    Phrase p;
    // Lives outside the loop, so a length holds until the next one: "c5:2 d5 e5:1" puts notes on
    // rows 0, 2 and 4 and makes 5 rows.
    int length = 1;
    for (size_t i = 2; i < words.size(); ++i) {
        std::string w = words[i];
        if (w == "|") continue;
        int volume = -1;
        // A volume is a trailing v and digits: "c5:2v40", "hv20".
        const size_t v = w.rfind('v');
        // Needs text before the v and only digits after it, so "v2" stays whole. A drum word such
        // as "kv2" would be split into k at volume 2.
        if (v != std::string::npos && v > 0 && v + 1 < w.size() &&
            w.find_first_not_of("0123456789", v + 1) == std::string::npos) {
            if (!toInt(w.substr(v + 1), volume) || !inRange(volume, 0, kVolumeMax))
                return fail("bad volume: " + words[i]);
            w = w.substr(0, v);
        }
        const size_t colon = w.find(':');
        if (colon != std::string::npos) {
            if (!toInt(w.substr(colon + 1), length) || length < 1) return fail("bad length: " + words[i]);
            w = w.substr(0, colon);
        }
        int instrument = 0;
        const size_t at = w.find('@');
        if (at != std::string::npos) {
            auto found = instrumentIndex.find(w.substr(at + 1));
            if (found == instrumentIndex.end()) return fail("unknown instrument: " + words[i]);
            instrument = found->second;
            w = w.substr(0, at);
        }
        // The order decides clashes: r and x can never be drum words, and a drum word spelled like
        // a note hides that note. A drum brings its own instrument, whatever follows an @.
        if (w == "r") {
            // a rest only moves on
        } else if (w == "x") {
            p.events.push_back({p.rows, kNoteOff, 0, -1});
        } else if (auto d = drums.find(w); d != drums.end()) {
            p.events.push_back({p.rows, d->second.note, d->second.instrument, volume});
        } else if (const int note = parseNoteName(w); note != 0) {
            p.events.push_back({p.rows, note, instrument, volume});
        } else {
            return fail("not a note, rest or drum: " + words[i]);
        }
        p.rows += length;
    }
    phrases[words[1]] = p;
    return true;
}

// A word ending in a colon selects a channel; the words after it are phrases laid end to end, with
// row as the next free row. The cell grid takes the channel count and rows in force at this
// statement.
bool Parser::pattern(const std::vector<std::string>& words) {
    if (words.size() < 2) return fail("pattern without a name");
    if (patternIndex.count(words[1])) return fail("pattern defined twice: " + words[1]);
    if (channelNames.empty()) return fail("pattern before the channels");
    Pattern pat;
    pat.name = words[1];
    pat.rows = song.rowsPerPattern;
    pat.cells.assign(static_cast<size_t>(pat.rows) * song.channels, Cell{});
    int channel = -1, row = 0;
    // A channel that has phrases fills the whole pattern: a short one is a
    // slip in the score, not a rest (rests are written).
    auto filled = [&]() {
        // fail returns false, so the last operand both sets the message and gives the result. A
        // channel named without phrases fails too, at row 0, while one never named stays empty.
        return channel < 0 || row == pat.rows ||
               fail("channel " + channelNames[channel] + " fills " + std::to_string(row) + " of " +
                    std::to_string(pat.rows) + " rows");
    };
    for (size_t i = 2; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.back() == ':') {
            if (!filled()) return false;
            channel = -1;
            for (size_t c = 0; c < channelNames.size(); ++c)
                if (channelNames[c] + ":" == w) channel = static_cast<int>(c);
            if (channel < 0) return fail("unknown channel: " + w);
            row = 0;
            continue;
        }
        if (channel < 0) return fail("phrase before a channel: " + w);
        std::string name = w;
        int times = 1, shift = 0;
        // The repeat comes off before the transposition, so "a+12*2" plays phrase a twice, an
        // octave up, while "a*2+12" is a bad repeat.
        if (const size_t star = name.find('*'); star != std::string::npos) {
            if (!toInt(name.substr(star + 1), times) || !inRange(times, 1, 64)) return fail("bad repeat: " + w);
            name = name.substr(0, star);
        }
        if (const size_t sign = name.find_first_of("+-"); sign != std::string::npos) {
            if (!toInt(name.substr(sign), shift)) return fail("bad transposition: " + w);
            name = name.substr(0, sign);
        }
        auto found = phrases.find(name);
        if (found == phrases.end()) return fail("unknown phrase: " + w);
        for (int t = 0; t < times; ++t) {
            // Lengths are at least 1, so an event's row lies inside its phrase; this test
            // therefore keeps the cell index below within the grid.
            if (row + found->second.rows > pat.rows)
                return fail("channel " + channelNames[channel] + " runs past the pattern");
            for (const Event& e : found->second.events) {
                Cell& cell = pat.cells[static_cast<size_t>(row + e.row) * song.channels + channel];
                // True for a note with its own @instrument as well as for a drum word: both keep
                // their pitch. With a shift of 12, a plain c5 goes from 61 to 73 but "c5@lead"
                // stays 61.
                bool drum = e.instrument != 0 && e.note != kNoteOff;
                int note = e.note == kNoteOff || drum ? e.note : e.note + shift;
                if (note != kNoteOff && !inRange(note, 1, kNoteHighest)) return fail("transposed out of range: " + w);
                cell.note = static_cast<uint8_t>(note);
                if (e.note != kNoteOff)
                    cell.instrument = static_cast<uint8_t>(e.instrument ? e.instrument : channelInstrument[channel]);
                // Stored one higher because the writers read 0 as no volume given: v40 becomes 41,
                // and v0 becomes 1, an explicit silence.
                if (e.volume >= 0) cell.volume = static_cast<uint8_t>(1 + e.volume);
            }
            row += found->second.rows;
        }
    }
    if (!filled()) return false;
    song.patterns.push_back(pat);
    patternIndex[pat.name] = static_cast<int>(song.patterns.size()) - 1;
    return true;
}

// Needs at least one word, which flush in parseScore ensures.
bool Parser::statement(const std::vector<std::string>& w) {
    const std::string& key = w[0];
    int n = 0;
    auto one = [&](int low, int high, int& out) {
        if (w.size() != 2 || !toInt(w[1], n) || !inRange(n, low, high)) return fail("bad " + key);
        out = n;
        return true;
    };
    if (key == "title") {
        song.title.clear();
        for (size_t i = 1; i < w.size(); ++i) song.title += (i > 1 ? " " : "") + w[i];
        return true;
    }
    if (key == "format") {
        if (w.size() != 2 || (w[1] != "mod" && w[1] != "xm")) return fail("format is mod or xm");
        song.format = w[1] == "mod" ? ModuleFormat::Mod : ModuleFormat::Xm;
        return true;
    }
    // The tempo and speed ranges must not overlap: a MOD sends both through one effect, which
    // reads values below 32 as speed and the rest as bpm.
    if (key == "tempo") return one(32, 255, song.tempo);
    if (key == "speed") return one(1, 31, song.speed);
    if (key == "rows") return one(1, 256, song.rowsPerPattern);
    if (key == "restart") return one(0, 255, song.restart);
    if (key == "instrument") return instrument(w);
    if (key == "drum") {
        if (w.size() != 4 || !instrumentIndex.count(w[2]) || parseNoteName(w[3]) == 0)
            return fail("drum <word> <instrument> <note>");
        // The count test above matters, since indexing the map with an unknown name would insert
        // it as 0. Defining a word again affects later phrases only; earlier ones have copied the
        // old instrument and note.
        drums[w[1]] = {instrumentIndex[w[2]], parseNoteName(w[3])};
        return true;
    }
    if (key == "channel") {
        int voices = 1;
        // A fourth word that is not a valid voices setting falls to the size test below and fails
        // there.
        if (w.size() == 4 && w[3].rfind("voices=", 0) == 0 && toInt(w[3].substr(7), n) && inRange(n, 1, 4))
            voices = n;
        else if (w.size() != 3)
            return fail("channel <name> <instrument> [voices=1..4]");
        if (!instrumentIndex.count(w[2])) return fail("unknown instrument: " + w[2]);
        channelNames.push_back(w[1]);
        channelInstrument.push_back(instrumentIndex[w[2]]);
        song.channelVoices.push_back(voices);
        song.channels = static_cast<int>(channelNames.size());
        return true;
    }
    if (key == "phrase") return phrase(w);
    if (key == "pattern") return pattern(w);
    if (key == "order") {
        for (size_t i = 1; i < w.size(); ++i) {
            auto found = patternIndex.find(w[i]);
            if (found == patternIndex.end()) return fail("unknown pattern: " + w[i]);
            // Appends, so several order statements add up to one list.
            song.order.push_back(found->second);
        }
        return true;
    }
    return fail("unknown statement: " + key);
}

}  // namespace

// Gives 0 for anything that is not a note. Numbers start at c0 = 1, so c4 is 49 and c#4 is 50.
// Accidentals may cross the octave: cb4 is 48, the same as b3, while cb0 comes to 0 and is
// refused.
int parseNoteName(const std::string& word) {
    static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (word.size() < 2 || word[0] < 'a' || word[0] > 'g') return 0;
    int semitone = kSteps[word[0] - 'a'];
    size_t i = 1;
    if (word[i] == '#') {
        ++semitone;
        ++i;
    } else if (word[i] == 'b' && i + 1 < word.size()) {
        --semitone;
        ++i;
    }
    // Exactly one digit must remain, so "c10" is not a note.
    if (i + 1 != word.size() || !std::isdigit(static_cast<unsigned char>(word[i]))) return 0;
    const int note = 1 + 12 * (word[i] - '0') + semitone;
    return note >= 1 && note <= kNoteHighest ? note : 0;
}

// Holds each statement back until the next unindented line, or the end of the text, shows that it
// is complete.
bool parseScore(const std::string& text, Song& song, std::string& error) {
    song = Song{};
    song.channels = 0;
    // Filled by position, so the list must follow the order of Parser's members.
    Parser parser{song, {}, 0, {}, {}, {}, {}, {}, {}};
    std::stringstream lines(text);
    std::string raw;
    std::vector<std::string> words;
    int lineNo = 0, statementLine = 0;
    auto flush = [&]() {
        if (words.empty()) return true;
        // Errors name the line where the statement began, even when the slip is in a continuation.
        parser.line = statementLine;
        const bool ok = parser.statement(words);
        words.clear();
        return ok;
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        // A comment is a word that starts with '#'; inside a word it is a sharp.
        for (size_t i = 0; i < raw.size(); ++i)
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                raw.resize(i);
                break;
            }
        const bool continues = !raw.empty() && (raw[0] == ' ' || raw[0] == '\t');
        std::stringstream split(raw);
        std::string word;
        std::vector<std::string> lineWords;
        while (split >> word) lineWords.push_back(word);
        // Blank and comment lines do not end a statement; an indented line after them still
        // continues it.
        if (lineWords.empty()) continue;
        if (!continues) {
            if (!flush()) {
                error = parser.error;
                return false;
            }
            statementLine = lineNo;
        } else if (words.empty()) {
            error = "line " + std::to_string(lineNo) + ": continuation without a statement";
            return false;
        }
        words.insert(words.end(), lineWords.begin(), lineWords.end());
    }
    // The last statement has no following line to set it off.
    if (!flush()) {
        error = parser.error;
        return false;
    }
    if (song.order.empty()) {
        error = "no order";
        return false;
    }
    // Tested only here because restart may be set before the order is known.
    if (song.restart >= static_cast<int>(song.order.size())) {
        error = "restart past the order";
        return false;
    }
    return true;
}
