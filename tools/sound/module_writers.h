// tools/sound/module_writers.h -- turns a parsed score into a ProTracker MOD
// or a FastTracker 2 XM file: synthesises the instruments, then lays out the
// bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sound/song.h"

// Makes every instrument's sample for the song's format. False (with the
// reason) for an unknown voice.
bool synthesiseInstruments(Song& song, std::string& error);

// The song as an XM plays it: each score channel spread over its voices, a
// note taking the next voice while the one before is released to fade (so
// no note is cut off while it still sounds), tracker channels padded to an
// even count.
Song expandVoices(const Song& song);

// Both return false with the reason when the song does not fit the format
// (channels, note range, sample length, pattern count).
bool writeMod(const Song& song, std::vector<uint8_t>& out, std::string& error);
bool writeXm(const Song& song, std::vector<uint8_t>& out, std::string& error);

// The score read, synthesised and written in its format.
bool buildModule(const std::string& scoreText, std::vector<uint8_t>& out, Song& song, std::string& error);
