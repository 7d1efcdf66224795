// tests/tools/sprites_dat.h -- the generated sprites.dat read back whole for
// the tests that look at the pictures themselves.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/sprite_format.h"

namespace sprites_dat {

struct Picture {
    int w = 0, h = 0, hotX = 0, hotY = 0, bpp = 0;
    std::vector<uint8_t> pixels;
};
using Frames = std::vector<Picture>;

// Every frame of every record, or an empty list when the file is missing
// or cannot be read.
inline std::vector<Frames> read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Frames> out;
    ByteReader reader{bytes.data(), bytes.size(), 0};
    for (int s = 0; s < kSpriteFileCount; ++s) {
        unsigned count = 0;
        if (!reader.readU16(count)) return {};
        Frames frames;
        for (unsigned i = 0; i < count; ++i) {
            SpriteFrameHeader h{};
            if (!readSpriteFrameHeader(reader, h)) return {};
            const size_t size = static_cast<size_t>(h.width) * h.height * h.bytesPerPixel;
            frames.push_back(
                {static_cast<int>(h.width), static_cast<int>(h.height), static_cast<int>(h.hotX),
                 static_cast<int>(h.hotY), static_cast<int>(h.bytesPerPixel),
                 std::vector<uint8_t>(reader.data + reader.position, reader.data + reader.position + size)});
            reader.position += size;
        }
        out.push_back(std::move(frames));
    }
    return out;
}

}  // namespace sprites_dat
