// tools/sound/song.h -- a tune as the score parser builds it and the MOD and XM
// writers read it: instruments with their synthesised sample, patterns of
// note cells, the order list and the tempo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Notes are numbered as FastTracker 2 numbers them, and they mean the pitch
// that sounds: 1 is C-0, 49 is C-4 (middle C, 261.63 Hz), 58 is A-4 (440 Hz).
constexpr int kNoteNone = 0;
constexpr int kNoteMiddleC = 49;
constexpr int kNoteA440 = 58;
constexpr int kNoteHighest = 96;
constexpr int kNoteOff = 97;
constexpr int kVolumeMax = 64;

double noteFrequency(int note);

// One synthesised sample: mono floats in -1..1, read at `rate` it sounds the
// frequency `pitch` (for drums: played at the instrument's base note it
// sounds as made). A loop of zero length means none.
struct SampleData {
    std::vector<float> data;
    double rate = 0;
    double pitch = 0;
    int loopStart = 0;
    int loopLength = 0;
};

struct Envelope {
    struct Point {
        int tick;
        int value;  // 0..64
    };
    std::vector<Point> points;
    int sustain = -1;  // point index held until the key is released, or -1
};

struct Instrument {
    std::string name;
    std::string voice;
    int base = kNoteMiddleC;  // the note the sample is made at
    int top = 0;              // the highest note it plays: limits its partials
    int volume = kVolumeMax;
    int panning = 128;
    int fadeout = 0;       // XM: volume lost per tick after key-off
    Envelope envelope;     // XM only; empty for none
    int vibratoDepth = 0;  // XM auto-vibrato
    int vibratoRate = 0;
    int vibratoSweep = 0;
    SampleData sample;
};

struct Cell {
    uint8_t note = kNoteNone;
    uint8_t instrument = 0;  // 1-based; 0 keeps the channel's
    uint8_t volume = 0;      // 0 for none, else 1 + the volume 0..64
    uint8_t effect = 0;
    uint8_t param = 0;
};

struct Pattern {
    std::string name;
    int rows = 64;
    std::vector<Cell> cells;  // rows * channels, row-major
};

enum class ModuleFormat { Mod, Xm };

struct Song {
    std::string title;
    ModuleFormat format = ModuleFormat::Xm;
    int channels = 4;
    // For each channel of the score, how many tracker channels share its
    // notes in an XM (see expandVoices).
    std::vector<int> channelVoices;
    int speed = 6;    // ticks per row
    int tempo = 125;  // beats per minute at four rows a beat
    int rowsPerPattern = 64;
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<int> order;
    int restart = 0;
};

// Length of one pass through the order list, in seconds.
double songSeconds(const Song& song);
