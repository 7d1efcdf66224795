// graphics/sprite_format.cpp -- writing and bounds-checked reading of sprite
// records and the language.dat layout.
#include "graphics/sprite_format.h"

// Turns sprite records into bytes and checks them again on the way back in. The writers only
// append to the caller's vector, so the order of calls is the file layout, and appendU16 keeps the
// low 16 bits, high byte first: 300 becomes 01 2C. The readers share the position in ByteReader,
// which moves past each number read.
void appendU16(std::vector<uint8_t>& out, unsigned value) {
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// No pixel length is stored: readers work it out from the header, so pixels must hold exactly
// width * height * bytesPerPixel bytes or every later frame is misread.
void appendSpriteRecord(std::vector<uint8_t>& out, const SpriteRecordData& record) {
    appendU16(out, static_cast<unsigned>(record.size()));
    for (const SpriteFrameData& frame : record) {
        appendU16(out, static_cast<unsigned>(frame.width));
        appendU16(out, static_cast<unsigned>(frame.height));
        appendU16(out, static_cast<unsigned>(frame.hotX));
        appendU16(out, static_cast<unsigned>(frame.hotY));
        appendU16(out, static_cast<unsigned>(frame.bytesPerPixel));
        out.insert(out.end(), frame.pixels.begin(), frame.pixels.end());
    }
}

bool ByteReader::readU16(unsigned& value) {
    // Checked before either byte is touched, so a failed read leaves value and position unchanged.
    if (!has(2)) return false;
    value = (static_cast<unsigned>(data[position]) << 8) | data[position + 1];
    position += 2;
    return true;
}

bool readSpriteFrameHeader(ByteReader& reader, SpriteFrameHeader& header) {
    return spriteFrameHeaderFault(reader, header) == nullptr;
}

// On success the position rests on the first pixel byte, and the caller must step over the pixels
// itself.
const char* spriteFrameHeaderFault(ByteReader& reader, SpriteFrameHeader& header) {
    if (!reader.readU16(header.width) || !reader.readU16(header.height) || !reader.readU16(header.hotX) ||
        !reader.readU16(header.hotY) || !reader.readU16(header.bytesPerPixel))
        return "truncated";
    if (header.bytesPerPixel != 3 && header.bytesPerPixel != 4) return "bad bytes per pixel";
    const size_t pixelBytes = static_cast<size_t>(header.width) * header.height * header.bytesPerPixel;
    // A frame with a zero side needs no bytes and passes.
    return reader.has(pixelBytes) ? nullptr : "frame past the file";
}

std::vector<uint8_t> buildLanguageFile(const std::vector<std::string>& imageFileNames,
                                       const std::vector<SpriteRecordData>& flags,
                                       const SpriteRecordData& loadingAnimation) {
    std::vector<uint8_t> out;
    appendU16(out, kSpriteFileCount);
    appendU16(out, kLanguageImageCount);
    appendU16(out, static_cast<unsigned>(imageFileNames.size()));
    for (const std::string& name : imageFileNames) {
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(0);
    }
    // The header's language count comes from the names, and the loader decodes that many flags
    // before the animation, so flags needs one entry per name, in the same order.
    for (const SpriteRecordData& flag : flags) appendSpriteRecord(out, flag);
    appendSpriteRecord(out, loadingAnimation);
    return out;
}
