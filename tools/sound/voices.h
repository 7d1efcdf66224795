// tools/sound/voices.h -- the synthesised instruments of the tunes, by name.
#pragma once

#include <string>

#include "tools/sound/song.h"

// Makes the sample of a voice ("glockenspiel", "musicbox", "softbass",
// "marimba", "pluck", "woodbass", "kick", "snare", "hat", "shaker",
// "woodblock") at `rate`, aiming at `pitch` Hz; the sample's own pitch field
// holds what it really sounds. Partials above maxHz are left out so the
// highest notes played do not alias. False for an unknown voice.
bool makeVoice(const std::string& voice, double rate, double pitch, double maxHz, SampleData& out);
