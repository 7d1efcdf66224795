// graphics/sprite_format.h -- the sprite record, the unit of sprites.dat,
// language.dat and the language image files, shared by the game's loader and
// the resource generator. Numbers are unsigned 16-bit big-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kSpriteFileCount = 41;     // A: records in sprites.dat
constexpr int kLanguageImageCount = 21;  // L: records in each image file
constexpr int kMaxLanguages = 31;        // slots of the language file table
constexpr int kLanguageNameSize = 16;    // 15 characters and the NUL
constexpr int kFirstLanguageSprite = 45;
constexpr int kFirstFlagSprite = 66;
// The prompt picture (49) carries, after its own frame, one sign for each of
// the first levels, telling the one idea that level teaches.
constexpr int kLessonSignCount = 3;
// Each language's image file holds one more record after its 21 pictures:
// the words of the later pages (graphics/page_words.h), one frame a word,
// kept past the last flag a language file could hold.
constexpr int kPageWordsSprite = kFirstFlagSprite + kMaxLanguages;

// One frame as stored: rows top to bottom, pixels R, G, B (and A when
// bytesPerPixel is 4), no padding between rows.
struct SpriteFrameData {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    int bytesPerPixel = 4;
    std::vector<uint8_t> pixels;
};

using SpriteRecordData = std::vector<SpriteFrameData>;

void appendU16(std::vector<uint8_t>& out, unsigned value);
void appendSpriteRecord(std::vector<uint8_t>& out, const SpriteRecordData& record);

// A bounds-checked reader over a file image.
struct ByteReader {
    const uint8_t* data;
    size_t length;
    size_t position;
    bool readU16(unsigned& value);
    bool has(size_t count) const { return position <= length && length - position >= count; }
};

// Header of one frame as read, before its pixels; false when the frame runs
// past the end of the image or its bytes per pixel is not 3 or 4.
struct SpriteFrameHeader {
    unsigned width, height, hotX, hotY, bytesPerPixel;
};
bool readSpriteFrameHeader(ByteReader& reader, SpriteFrameHeader& header);
// The same, saying what was wrong: null when the header was read, else
// "truncated", "bad bytes per pixel" or "frame past the file".
const char* spriteFrameHeaderFault(ByteReader& reader, SpriteFrameHeader& header);

// Whole-file writers used by the generator.
std::vector<uint8_t> buildLanguageFile(const std::vector<std::string>& imageFileNames,
                                       const std::vector<SpriteRecordData>& flags,
                                       const SpriteRecordData& loadingAnimation);
