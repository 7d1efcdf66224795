// tools/sound/song.cpp -- pitch and playing time of the tune model.
#include "tools/sound/song.h"

#include <cmath>

double noteFrequency(int note) { return 440.0 * std::pow(2.0, (note - kNoteA440) / 12.0); }

double songSeconds(const Song& song) {
    // Trackers run 2 * tempo / 5 ticks a second.
    const double ticksPerSecond = song.tempo * 2.0 / 5.0;
    double rows = 0;
    for (int index : song.order) rows += song.patterns[index].rows;
    return rows * song.speed / ticksPerSecond;
}
