// gameplay/play_hash.h -- a fingerprint of the running game: FNV-1a 64 over
// every field of the simulation, one at a time in a fixed byte order, never
// over padding, so equal games give equal hashes on every build.
#pragma once

#include <cstdint>

struct PlayState;

uint64_t hashPlayState(const PlayState& game);
