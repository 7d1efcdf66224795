// tools/sound/module_formats.h -- the layouts and magic numbers of the
// ProTracker MOD and FastTracker 2 XM files we write, in one place for the
// writers and for the readers that check them.
#pragma once

#include <cstdint>

namespace modfile {
constexpr int kTitleSize = 20;
constexpr int kSampleCount = 31;
constexpr int kSampleNameSize = 22;
constexpr int kSampleHeaderSize = 30;
constexpr int kOrderSize = 128;
constexpr int kChannels = 4;
constexpr int kRows = 64;
constexpr int kCellSize = 4;
constexpr int kPatternSize = kRows * kChannels * kCellSize;
constexpr int kHeaderSize = kTitleSize + kSampleCount * kSampleHeaderSize + 2 + kOrderSize + 4;
constexpr int kOrderOffset = kTitleSize + kSampleCount * kSampleHeaderSize + 2;
constexpr int kTagOffset = kOrderOffset + kOrderSize;
constexpr char kTag[4] = {'M', '.', 'K', '.'};
constexpr int kMaxSampleBytes = 65535 * 2;  // lengths are counted in words
constexpr int kPeriodCount = 36;
// Periods of the three octaves C-1 to B-3 at finetune 0.
constexpr uint16_t kPeriods[kPeriodCount] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                                             428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                                             214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};
// Period 428 plays a sample at 8363 Hz; in note numbers that is C-4 (49), so
// the lowest period is note 37.
constexpr int kFirstNote = 37;
constexpr double kBaseRate = 8363.0;
constexpr int kEffectVolume = 0xC;
constexpr int kEffectTempo = 0xF;  // below 32 the speed, from 32 the bpm
constexpr int kDefaultSpeed = 6;
}  // namespace modfile

namespace xmfile {
constexpr char kIdText[] = "Extended Module: ";
constexpr int kIdSize = 17;
constexpr int kNameSize = 20;
constexpr int kTrackerNameSize = 20;
constexpr uint8_t kEof = 0x1A;
constexpr uint16_t kVersion = 0x0104;
constexpr int kHeaderSizeOffset = 60;       // the header size field
constexpr uint32_t kHeaderSize = 20 + 256;  // counted from that field
constexpr int kOrderSize = 256;
constexpr uint16_t kFlagLinear = 1;
constexpr uint32_t kPatternHeaderSize = 9;
constexpr uint32_t kInstrumentHeaderSize = 263;
constexpr uint32_t kSampleHeaderSize = 40;
constexpr int kInstrumentNameSize = 22;
constexpr int kEnvelopePoints = 12;
constexpr uint8_t kPacked = 0x80;
constexpr uint8_t kSample16Bit = 0x10;
constexpr uint8_t kLoopForward = 1;
constexpr uint8_t kEnvelopeOn = 1, kEnvelopeSustain = 2;
constexpr double kBaseRate = 8363.0;  // C-4 with relative note 0
constexpr int kVolumeColumn = 0x10;   // 0x10..0x50 set the volume 0..64
constexpr int kMaxChannels = 32;
constexpr int kMaxPatterns = 256;
constexpr int kMaxInstruments = 128;
}  // namespace xmfile
