// tests/audio/tune_blocks_test.cpp -- a kept tune's coded blocks decode to
// the very samples they were made from, whatever the samples (silence, full
// scale, noise, blocks of one sample), stay within their room, and bytes
// that hold no block are refused.
#include "audio/tune_blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The name labels failures and is also the key by which the size test picks its cases.
struct BlockCase {
    std::string name;
    std::vector<int16_t> samples;
};

// The order matters: the refusal test takes the tone by its index, 1.
std::vector<BlockCase> blockCases() {
    std::vector<BlockCase> cases;
    const int n = kTuneBlockSamples;
    cases.push_back({"silence", std::vector<int16_t>(n, 0)});
    std::vector<int16_t> tone(n), square(n), swing(n), noise(n), ramp(n);
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(3);
    for (int i = 0; i < n; ++i) {
        tone[i] = static_cast<int16_t>(std::lround(9000.0 * std::sin(i * 0.031) + 3000.0 * std::sin(i * 0.27)));
        square[i] = static_cast<int16_t>((i / 37) % 2 ? 32767 : -32768);
        // Every sample from one end of the scale to the other: the largest
        // residuals any predictor leaves.
        swing[i] = static_cast<int16_t>(i % 2 ? 32767 : -32768);
        // The cast keeps the low 16 bits, so the noise covers the whole range of a sample.
        noise[i] = static_cast<int16_t>(random());
        // With 1024 samples this climbs from -32768 to 1023 * 64 - 32768 = 32704, which still fits
        // 16 bits.
        ramp[i] = static_cast<int16_t>(i * 64 - 32768);
    }
    cases.push_back({"tone", tone});
    cases.push_back({"square at full scale", square});
    cases.push_back({"full-scale swing", swing});
    cases.push_back({"noise", noise});
    cases.push_back({"ramp", ramp});
    // These last two are shorter than a full block, so the sample count has to come back from the
    // bytes themselves.
    cases.push_back({"one sample", {-32768}});
    cases.push_back({"seven samples", {1, -1, 2, -2, 30000, -30000, 5}});
    return cases;
}

TEST(TuneBlocks, EveryBlockDecodesToItsSamplesWithinItsRoom) {
    for (const BlockCase& c : blockCases()) {
        // The 16 bytes past the largest block are a guard: packing must leave their 0xAB as it is.
        std::vector<uint8_t> bytes(kTuneBlockMostBytes + 16, 0xAB);
        const size_t length = packTuneBlock(c.samples.data(), static_cast<int>(c.samples.size()), bytes.data());
        // Even noise may cost no more than the head and two bytes a sample, so one sample gets the
        // head plus 2.
        EXPECT_LE(length, kTuneBlockHeadBytes + 2 * c.samples.size()) << c.name;
        for (size_t i = kTuneBlockMostBytes; i < bytes.size(); ++i)
            ASSERT_EQ(bytes[i], 0xAB) << c.name << ": written past the room";
        // Filled with 7 so that a sample the decoder fails to write shows up as a difference, even
        // in the silence.
        std::vector<int16_t> decoded(kTuneBlockSamples, 7);
        ASSERT_EQ(unpackTuneBlock(bytes.data(), length, decoded.data()), static_cast<int>(c.samples.size())) << c.name;
        decoded.resize(c.samples.size());
        EXPECT_EQ(decoded, c.samples) << c.name;
    }
}

TEST(TuneBlocks, MusicLikeSamplesTakeFarLessThanTheirBytes) {
    const std::vector<BlockCase> cases = blockCases();
    // Only the smooth cases are held to this. A full block of 1024 samples is 2048 bytes raw and
    // must pack, head included, into fewer than 1024.
    for (const char* name : {"silence", "tone", "ramp"}) {
        for (const BlockCase& c : cases) {
            if (c.name != name) continue;
            std::vector<uint8_t> bytes(kTuneBlockMostBytes);
            const size_t length = packTuneBlock(c.samples.data(), static_cast<int>(c.samples.size()), bytes.data());
            EXPECT_LT(length, c.samples.size()) << name << ": under a byte a sample";
        }
    }
}

TEST(TuneBlocks, BytesThatHoldNoBlockAreRefused) {
    const BlockCase tone = blockCases()[1];
    std::vector<uint8_t> bytes(kTuneBlockMostBytes);
    // One valid block is the base for every refusal below, so each is due to the single thing
    // changed.
    const size_t length = packTuneBlock(tone.samples.data(), static_cast<int>(tone.samples.size()), bytes.data());
    std::vector<int16_t> decoded(kTuneBlockSamples);
    EXPECT_EQ(unpackTuneBlock(bytes.data(), length / 2, decoded.data()), -1) << "cut short";
    EXPECT_EQ(unpackTuneBlock(bytes.data(), 3, decoded.data()), -1) << "no whole head";
    std::vector<uint8_t> bad = bytes;
    bad[0] = 9;
    EXPECT_EQ(unpackTuneBlock(bad.data(), length, decoded.data()), -1) << "no such coding";
    bad = bytes;
    // Bytes 2 and 3 hold the sample count, low byte first.
    bad[2] = 0;
    bad[3] = 0;
    EXPECT_EQ(unpackTuneBlock(bad.data(), length, decoded.data()), -1) << "no samples";
    // 0x01 + 0x04 * 256 = 1025, one more than decoded has room for, so the count must be refused
    // before that many samples are written. Both count bytes are overwritten, so no new copy is
    // needed.
    bad[2] = 0x01;
    bad[3] = 0x04;  // 1025
    EXPECT_EQ(unpackTuneBlock(bad.data(), length, decoded.data()), -1) << "more samples than a block";
}

}  // namespace
