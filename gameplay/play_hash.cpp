// gameplay/play_hash.cpp -- the running game's FNV-1a 64 hash, field by field:
// integers as little-endian bytes of their width, floating point by its bits,
// the path up to its head and the cars up to their count.
#include "gameplay/play_hash.h"

#include <bit>
#include <cstddef>

#include "gameplay/play_state.h"

// A field added to the running game must be hashed too: these layouts
// change first and point here.
static_assert(offsetof(PlayState, board) == 76);
// Holds only while rng is the last member with no padding behind it, so a field appended after it
// stops the build here.
static_assert(offsetof(PlayState, rng) + sizeof(Pcg32) == sizeof(PlayState));
static_assert(offsetof(Train, path) == 36);
static_assert(offsetof(Train, carKinds) == offsetof(Train, carCount) + 4);
static_assert(sizeof(Train) == offsetof(Train, carPoses) + sizeof(CarPose) * kCarCapacity);
static_assert(sizeof(PathEntry) == 12 && sizeof(CarPose) == 20 && sizeof(Pcg32) == 16);

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

struct Fnv {
    uint64_t value = kFnvOffset;
    // Feeds the low count bytes of v, lowest first: 0x0102 with count 4 gives 02, 01, 00, 00.
    // Shifting the value keeps the result independent of the machine's byte order, and the
    // multiplication wraps modulo 2^64.
    void bytes(uint64_t v, int count) {
        for (int k = 0; k < count; ++k) {
            value ^= (v >> (8 * k)) & 0xFF;
            value *= kFnvPrime;
        }
    }
    void u8(uint8_t v) { bytes(v, 1); }
    void i32(int32_t v) { bytes(static_cast<uint32_t>(v), 4); }
    void u32(uint32_t v) { bytes(v, 4); }
    void u64(uint64_t v) { bytes(v, 8); }
    // Taking the bits makes 0.0 and -0.0 hash differently, although they compare equal.
    void f32(float v) { u32(std::bit_cast<uint32_t>(v)); }
    void f64(double v) { u64(std::bit_cast<uint64_t>(v)); }
};

void hashTrain(Fnv& h, const Train& t) {
    h.i32(t.compactUntil);
    h.i32(t.stretchUntil);
    h.i32(t.speedUntil);
    h.i32(t.head);
    h.i32(t.nextCell);
    h.i32(t.nextEntrySide);
    h.i32(t.stopUntil);
    h.u8(t.levelComplete);
    h.f32(t.noseDistance);
    // head is the index of the last entry hashed, so 3 covers entries 0 to 3. Out of range it
    // becomes -1 and the loop reads nothing, while the raw value is already in the hash.
    const int head = t.head >= 0 && t.head < kPathCapacity ? t.head : -1;
    for (int k = 0; k <= head; ++k) {
        const PathEntry& e = t.path[k];
        h.i32(e.cell);
        h.f32(e.endDistance);
        h.u8(e.entrySide);
        h.u8(e.exitSide);
    }
    h.i32(t.carCount);
    // A count, unlike head, may equal its capacity; one out of range hashes no cars.
    const int cars = t.carCount >= 0 && t.carCount <= kCarCapacity ? t.carCount : 0;
    for (int k = 0; k < cars; ++k) {
        h.i32(t.carKinds[k]);
        const CarPose& p = t.carPoses[k];
        h.i32(p.frontX);
        h.i32(p.frontY);
        h.i32(p.rearX);
        h.i32(p.rearY);
        h.f32(p.puff);
    }
}

}  // namespace

// The replay trailer stores this value, so changing the order or width of any call gives the same
// game another hash.
uint64_t hashPlayState(const PlayState& game) {
    Fnv h;
    h.i32(game.level);
    h.i32(game.difficulty);
    h.i32(game.lives);
    h.i32(game.score);
    h.f64(game.baseSpeed);
    h.f64(game.speed);
    h.f32(game.wagonSpacing);
    h.u8(game.paused);
    h.u8(game.hintOn);
    h.i32(static_cast<int32_t>(game.phase));
    h.u32(game.steps);
    h.i32(game.clockMs);
    h.i32(game.playTime);
    h.i32(game.heldArrows);
    for (int32_t d : game.preferences) h.i32(d);
    for (int32_t cell : game.board.cells) h.i32(cell);
    hashTrain(h, game.train);
    // Games that look alike but would draw different random numbers must differ here.
    h.u64(game.rng.state);
    h.u64(game.rng.increment);
    return h.value;
}
