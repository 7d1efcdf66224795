// gameplay/level_pack_format.h -- the level pack, one file that carries a
// set of levels from one player to another with a proof that each can be
// won. Shared by the game, the checker's command line and the fuzz target.
//
// Numbers are unsigned big-endian, as in levels.dat:
//
//   offset  size  field
//   0       4     magic "FWKP"
//   4       2     version, 1
//   6       2     title length T, at most kMaxPackText bytes
//   8       T     title, UTF-8
//   .       2     author length A, at most kMaxPackText bytes
//   .       A     author, UTF-8
//   .       4     length L of the levels
//   .       L     the levels in the levels.dat layout (count, then blocks)
//   .       ...   one proof per level, in order: a change count C (2), at
//                 most kMaxProofChanges, then C changes of a step (4) and
//                 the arrows held from that step on (1: 0 for none, else
//                 one of 1 up, 2 down, 4 left, 8 right); steps rise
//   .       4     CRC-32 (IEEE, as zlib computes it) of every byte before it
//
// Nothing follows the checksum. A proof is the winning run the checker
// found: played from a new game on the level at normal speed, unpaused,
// every item on the board, one game step at a time holding the arrows each
// change names, it couples the last wagon.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/level_format.h"

constexpr char kPackMagic[4] = {'F', 'W', 'K', 'P'};
constexpr int kPackVersion = 1;
constexpr size_t kMaxPackText = 200;
constexpr int kMaxProofChanges = 8192;
constexpr const char* kPackExtension = ".ferrowick";

// From this step of the run on (the first step is 0) the arrows of input,
// as the held-arrow bits, are held; a run starts with none.
struct ProofChange {
    int32_t step;
    int32_t input;
    bool operator==(const ProofChange&) const = default;
};
using LevelProof = std::vector<ProofChange>;

struct LevelPack {
    std::string title;
    std::string author;
    std::vector<LevelRecord> levels;
    std::vector<LevelProof> proofs;  // one per level
};

// True for the inputs a proof may hold: none, or a single arrow.
bool isProofInput(int32_t input);
// The file image of a pack; empty when it breaks the limits above (more
// than 256 levels, a proof per level missing, a text too long, a proof too
// long or out of order).
std::vector<uint8_t> serializePack(const LevelPack& pack);
// Reads a whole pack image; false, with the pack unchanged and the reason in
// why, for anything but a whole, intact pack of this version.
bool parsePack(const uint8_t* image, size_t length, LevelPack& pack, std::string& why);
// CRC-32 of the bytes (the IEEE polynomial, reflected, as zlib's crc32).
uint32_t packChecksum(const uint8_t* data, size_t length);
