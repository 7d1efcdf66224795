// tools/movies/movie_sound.h -- the movies' soundtracks: the game's own sound
// effects read from Resources/Sounds, a music box and a soft bass for little
// tunes, and the wooden chuff and clack of a toy train, mixed at 48 kHz.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kSoundRate = 48000;

struct Soundtrack {
    std::vector<float> samples;  // mono, about -1 to 1
};

Soundtrack newSoundtrack(double seconds);

// One effect file read into mono floats at kSoundRate. Empty (after a
// warning) when it is missing or not a PCM WAV file of 8 or 16 bits.
std::vector<float> loadEffect(const std::string& path);
void mixEffect(Soundtrack& track, double at, const std::vector<float>& effect, double gain);

enum class Voice { MusicBox, Bass, Marimba };
// A note by MIDI number.
void addNote(Soundtrack& track, double at, int midiNote, double seconds, double gain, Voice voice);

// A melody on a beat grid: each step is a MIDI note (0: rest) lasting
// `beats` beats.
struct TuneStep {
    int note;
    double beats;
};
// Returns the time after the last step.
double addTune(Soundtrack& track, double at, double bpm, const std::vector<TuneStep>& steps, double gain, Voice voice);

// The engine's puffs, one each `period` seconds from `from` to `to`,
// (muffled: softer and darker, as inside a tunnel).
void addChuffs(Soundtrack& track, double from, double to, double period, double gain, uint32_t seed,
               bool muffled = false);
// The clack of wheels over a rail joint.
void addClack(Soundtrack& track, double at, double gain, uint32_t seed);
// A slide whistle from one frequency to another (comic moments).
void addWhistle(Soundtrack& track, double at, double seconds, double fromHz, double toHz, double gain);

// Peaks brought to about -3 dBFS, 5 ms fades at both ends, 16-bit samples.
std::vector<int16_t> finishSoundtrack(Soundtrack& track);
