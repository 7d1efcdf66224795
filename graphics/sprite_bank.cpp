// graphics/sprite_bank.cpp -- the sprite bank, the decoder of sprite records
// into SDL surfaces, the loaders of the three sprite files and the loading
// animation shown while they load.
#include "graphics/sprite_bank.h"

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "graphics/blit.h"
#include "graphics/page_words.h"
#include "graphics/text.h"
#include "host/host.h"
#include "host/host_translation.h"

SpriteBank spriteBank;
char languageFileTable[kMaxLanguages][kLanguageNameSize];

namespace {

constexpr Uint32 kRedMask = 0x000000FF;
constexpr Uint32 kGreenMask = 0x0000FF00;
constexpr Uint32 kBlueMask = 0x00FF0000;
constexpr Uint32 kAlphaMask = 0xFF000000;
constexpr int kOpaqueBytesPerPixel = 3;
constexpr int kAlphaBytesPerPixel = 4;
// Every picture fits the 1024 by 768 screen; anything far larger is a corrupt
// record, and SDL 1.2 keeps a surface's pitch in 16 bits.
constexpr unsigned kMaxFrameSide = 4096;
constexpr size_t kFrameHeaderBytes = 10;
constexpr size_t kRecordCountBytes = 2;             // a record's frame count, before its frames
constexpr int kCanvasCount = 2;                     // play and menu canvases
constexpr int kReservedSprites = kCanvasCount + 2;  // canvases, line marker, animation
constexpr int kLoadingFrameMs = 40;
constexpr int kLoadingX = 400;
constexpr int kLoadingY = 300;
constexpr const char* kLanguageFileName = "language.dat";
constexpr const char* kSpritesFileName = "sprites.dat";

bool loading = false;
// What was wrong with the language pictures the last load refused.
std::string languageImagesFault;
constexpr const char* kLanguageImagePrefix = "lang_";
int lastLoadingFrame = -1;
int loadedLanguageCount = 0;

SDL_Surface* createFrameSurface(int width, int height, int bytesPerPixel) {
    const bool alpha = bytesPerPixel == kAlphaBytesPerPixel;
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE | (alpha ? SDL_SRCALPHA : 0), width, height, 8 * bytesPerPixel, kRedMask,
                             kGreenMask, kBlueMask, alpha ? kAlphaMask : 0);
    if (surface && alpha) SDL_SetAlpha(surface, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
    return surface;
}

bool displayConversion = false;

// The stored channel order is not the screen's, which sends every blit
// through SDL's slowest general path. Converted to the screen's own format,
// with run-length coding of the transparent runs around alpha pictures, the
// same blits cost a fraction. If a conversion fails the stored surface serves.
SDL_Surface* toScreenFormat(SDL_Surface* surface) {
    if (!displayConversion || !SDL_GetVideoSurface()) return surface;
    const bool alpha = (surface->flags & SDL_SRCALPHA) != 0;
    SDL_Surface* converted = alpha ? SDL_DisplayFormatAlpha(surface) : SDL_DisplayFormat(surface);
    if (!converted) return surface;
    if (alpha) SDL_SetAlpha(converted, SDL_SRCALPHA | SDL_RLEACCEL, SDL_ALPHA_OPAQUE);
    SDL_FreeSurface(surface);
    return converted;
}

// With accelerated alpha blits the frame moves to the display hardware; if
// that fails the software surface serves.
SDL_Surface* toDisplaySurface(SDL_Surface* surface) {
    if (!videoInfo || !videoInfo->blit_hw_A) return toScreenFormat(surface);
    SDL_Surface* hardware =
        SDL_ConvertSurface(surface, surface->format, SDL_HWSURFACE | (surface->flags & SDL_SRCALPHA));
    if (!hardware) return toScreenFormat(surface);
    SDL_FreeSurface(surface);
    return hardware;
}

void copyPixels(SDL_Surface* surface, const uint8_t* pixels, const SpriteFrameHeader& header) {
    const size_t rowBytes = static_cast<size_t>(header.width) * header.bytesPerPixel;
    if (rowBytes == 0 || header.height == 0) return;  // SDL gives an empty frame no pixels
    SDL_LockSurface(surface);
    uint8_t* target = static_cast<uint8_t*>(surface->pixels);
    for (unsigned row = 0; row < header.height; ++row)
        std::memcpy(target + static_cast<size_t>(row) * surface->pitch, pixels + row * rowBytes, rowBytes);
    SDL_UnlockSurface(surface);
}

struct ImageFile {
    std::unique_ptr<unsigned char[]> data;
    size_t length = 0;
};

bool readImageFile(const std::string& path, ImageFile& file) {
    const int length = readWholeFile(path, file.data);
    if (length < 0) return false;
    file.length = static_cast<size_t>(length);
    return true;
}

bool decodeRecord(Sprite& sprite, const ImageFile& file, ByteReader& reader, std::string& why) {
    return decodeSprite(sprite, file.data.get(), file.length, reader.position, &why);
}

bool refuse(std::string& why, const char* reason) {
    why = reason;
    return false;
}

// Clears everything a failed start-up load may have built.
bool abandonLoad() {
    loading = false;
    spriteBank.sprites.clear();
    spriteBank.size = 0;
    loadedLanguageCount = 0;
    return false;
}

// Says in one line which file was refused and why, then clears the load.
bool refuseFile(const char* name, const std::string& path, const std::string& why) {
    reportRefusedResource(name, path, why);
    return abandonLoad();
}

// The head of language.dat: the counts, the image file names.
bool readLanguageHeader(ByteReader& reader, unsigned& languages, std::string& why) {
    unsigned spriteCount, imageCount;
    if (!reader.readU16(spriteCount) || !reader.readU16(imageCount) || !reader.readU16(languages))
        return refuse(why, "truncated");
    // The game addresses sprites 41 to 45 and 66 by number: only this layout
    // fits. The two counts are the nearest thing the file has to a magic.
    if (spriteCount != kSpriteFileCount || imageCount != kLanguageImageCount)
        return refuse(why, "bad magic: not 41 sprites and 21 pictures");
    if (languages < 1 || languages > static_cast<unsigned>(kMaxLanguages))
        return refuse(why, "language count not within 1 to 31");
    for (unsigned k = 0; k < languages; ++k) {
        const size_t left = reader.length - reader.position;
        const size_t window = left < kLanguageNameSize ? left : kLanguageNameSize;
        const void* end = std::memchr(reader.data + reader.position, 0, window);
        if (!end)
            return refuse(why, window < kLanguageNameSize ? "language name past the file"
                                                          : "language name longer than 15 characters");
        const size_t nameLength = static_cast<const uint8_t*>(end) - (reader.data + reader.position);
        if (nameLength == 0) return refuse(why, "empty language name");
        std::memset(languageFileTable[k], 0, kLanguageNameSize);
        std::memcpy(languageFileTable[k], reader.data + reader.position, nameLength);
        reader.position += nameLength + 1;
    }
    return true;
}

// The pictures drawn only while their own screen runs, into its page or
// every frame of it: each is decoded from sprites.dat when that screen asks
// for it and freed when it lets go, instead of being held all the time.
constexpr int kOnDemandSprites[] = {SpriteEditor,    SpriteBackMainMenu,   SpriteBackLanguage,
                                    SpriteBackPages, SpriteBackHighScores, SpriteBackPlay};

// Where an on-demand record lies in sprites.dat (checked at the start-up
// load like every other record), and who holds its pictures now.
struct OnDemandRecord {
    bool onDemand = false;
    bool refused = false;  // the file changed under us: said once, drawn no more
    size_t offset = 0;
    size_t length = 0;
    int holds = 0;
};
OnDemandRecord onDemandRecords[kSpriteFileCount];
std::string onDemandPath;

bool isOnDemand(int number) {
    for (int n : kOnDemandSprites)
        if (n == number) return true;
    return false;
}

// Reads one record of sprites.dat at offset, checking its counts and lengths
// against the file's length as decodeSprite checks them against an image:
// the whole record into bytes when keepPixels, else only its frame headers
// (the pixels are skipped). Sets length to the record's size.
bool readRecord(FILE* file, size_t fileLength, size_t offset, bool keepPixels, std::vector<uint8_t>& bytes,
                size_t& length, std::string& why) {
    bytes.clear();
    const auto readAt = [&](size_t at, size_t count) {
        const size_t first = bytes.size();
        bytes.resize(first + count);
        return std::fseek(file, static_cast<long>(at), SEEK_SET) == 0 &&
               std::fread(bytes.data() + first, 1, count, file) == count;
    };
    if (fileLength < offset || fileLength - offset < kRecordCountBytes || !readAt(offset, kRecordCountBytes))
        return refuse(why, "truncated");
    const unsigned count = static_cast<unsigned>(bytes[0]) << 8 | bytes[1];
    size_t at = offset + kRecordCountBytes;
    if (fileLength - at < static_cast<size_t>(count) * kFrameHeaderBytes) return refuse(why, "count past the file");
    for (unsigned i = 0; i < count; ++i) {
        const size_t header = bytes.size();
        if (fileLength - at < kFrameHeaderBytes || !readAt(at, kFrameHeaderBytes)) return refuse(why, "truncated");
        at += kFrameHeaderBytes;
        ByteReader reader{bytes.data() + header, kFrameHeaderBytes, 0};
        unsigned width, height, hotX, hotY, bytesPerPixel;
        reader.readU16(width);
        reader.readU16(height);
        reader.readU16(hotX);
        reader.readU16(hotY);
        reader.readU16(bytesPerPixel);
        if (bytesPerPixel != kOpaqueBytesPerPixel && bytesPerPixel != kAlphaBytesPerPixel)
            return refuse(why, "bad bytes per pixel");
        const size_t pixelBytes = static_cast<size_t>(width) * height * bytesPerPixel;
        if (fileLength - at < pixelBytes) return refuse(why, "frame past the file");
        if (width > kMaxFrameSide || height > kMaxFrameSide) return refuse(why, "frame larger than 4096 pixels");
        if (keepPixels && !readAt(at, pixelBytes)) return refuse(why, "frame past the file");
        at += pixelBytes;
    }
    length = at - offset;
    return true;
}

// Decodes the on-demand record of that number from sprites.dat into the
// bank. The record was checked at the start: a file changed since then is
// said once and the picture stays empty.
void decodeOnDemand(int number) {
    OnDemandRecord& record = onDemandRecords[number];
    if (record.refused) return;
    std::string why;
    FILE* file = openRegularStream(onDemandPath, why);
    std::vector<uint8_t> bytes;
    size_t length = 0;
    bool read = false;
    if (file != nullptr) {
        long end = -1;
        if (std::fseek(file, 0, SEEK_END) == 0) end = std::ftell(file);
        read = end >= 0 && readRecord(file, static_cast<size_t>(end), record.offset, true, bytes, length, why);
        std::fclose(file);
    }
    size_t position = 0;
    if (read && length == record.length && decodeSprite(spriteBank[number], bytes.data(), bytes.size(), position, &why))
        return;
    if (read && length != record.length) why = "changed since the start";
    if (why.empty()) why = "cannot be read";
    record.refused = true;
    reportRefusedResource(kSpritesFileName, onDemandPath, "sprite " + std::to_string(number) + ": " + why);
}

// Decodes a language's image file into images (kLanguageImageCount
// sprites), or says in fault what was wrong; any thread.
bool decodeLanguageImages(int language, std::vector<Sprite>& images, std::string& fault);
// Puts decoded language images into the bank and the window's texts in that language.
void installLanguageImages(std::vector<Sprite>& images);

// The thread that builds the bank's pictures after the start-up load has
// checked the files, and what it found.
struct SpriteLoader {
    std::thread* thread = nullptr;  // never destroyed at exit while it runs
    std::thread::id owner;          // the thread that loads and draws
    std::atomic<bool> done{false};
    bool running = false;
    bool exitWaits = false;
    std::string fault;           // "sprite N: why", or empty
    std::vector<Sprite> images;  // the chosen language's, when it has one
    std::string languageFault;
};
SpriteLoader loader;
constexpr Uint32 kLoadingWaitMs = 5;

void waitForSpriteLoader() {
    if (loader.thread == nullptr || loader.thread->get_id() == std::this_thread::get_id()) return;
    loader.thread->join();
    delete loader.thread;
    loader.thread = nullptr;
    loader.running = false;
}

// The canvases and every record of sprites.dat but those decoded on demand,
// then the chosen language's pictures. The bank's vector is not resized
// meanwhile, and nothing else touches these entries until the build is done.
void buildBankPictures(int language) {
    std::string opened;
    FILE* file = openRegularStream(onDemandPath, opened);
    long end = -1;
    if (file != nullptr && std::fseek(file, 0, SEEK_END) == 0) end = std::ftell(file);
    std::vector<uint8_t> record;
    for (int j = 0; j < kSpriteFileCount + kReservedSprites && loader.fault.empty(); ++j) {
        std::string why;
        if (j == SpritePlayCanvas || j == SpriteMenuCanvas) {
            if (!makeCanvasSprite(spriteBank[j], kScreenWidth, kScreenHeight))
                loader.fault = "no memory for the canvases";
            continue;
        }
        if (j >= kSpriteFileCount || onDemandRecords[j].onDemand) continue;
        const OnDemandRecord& place = onDemandRecords[j];
        size_t length = 0, position = 0;
        if (end < 0 || !readRecord(file, static_cast<size_t>(end), place.offset, true, record, length, why) ||
            length != place.length || !decodeSprite(spriteBank[j], record.data(), record.size(), position, &why)) {
            if (why.empty()) why = opened.empty() ? "changed since the start" : opened;
            loader.fault = "sprite " + std::to_string(j) + ": " + why;
        }
    }
    if (file != nullptr) std::fclose(file);
    if (loader.fault.empty() && language >= 0 && language < loadedLanguageCount &&
        !decodeLanguageImages(language, loader.images, loader.languageFault))
        loader.images.clear();
    loader.done.store(true, std::memory_order_release);
}

// The runs of an earlier frame of sprite that draws the same picture as
// built, or built itself. The lists' lengths sort out nearly every other
// frame before any pixel is compared.
std::shared_ptr<const FrameRuns> shareRepeatedRuns(const Sprite& sprite, unsigned frame,
                                                   std::shared_ptr<const FrameRuns> built) {
    if (!built) return built;
    for (unsigned i = 0; i < frame; ++i) {
        const FrameRuns* earlier = sprite.runs[i].get();
        if (earlier != nullptr && earlier->runs.size() == built->runs.size() &&
            earlier->pixels.size() == built->pixels.size() && sameFrameRuns(*earlier, *built))
            return sprite.runs[i];
    }
    return built;
}

}  // namespace

const Sprite* findSprite(int number) {
    if (number < 0 || static_cast<size_t>(number) >= spriteBank.sprites.size()) return nullptr;
    return &spriteBank.sprites[static_cast<size_t>(number)];
}

Sprite::Sprite(Sprite&& other) noexcept
    : frameCount(other.frameCount),
      surfaces(std::move(other.surfaces)),
      frames(std::move(other.frames)),
      runs(std::move(other.runs)) {
    other.frameCount = 0;
    other.surfaces.clear();
    other.frames.clear();
    other.runs.clear();
}

Sprite& Sprite::operator=(Sprite&& other) noexcept {
    if (this != &other) {
        freeSprite(*this);
        frameCount = other.frameCount;
        surfaces = std::move(other.surfaces);
        frames = std::move(other.frames);
        runs = std::move(other.runs);
        other.frameCount = 0;
        other.surfaces.clear();
        other.frames.clear();
        other.runs.clear();
    }
    return *this;
}

Sprite::~Sprite() { freeSprite(*this); }

void freeSprite(Sprite& sprite) {
    for (SDL_Surface* surface : sprite.surfaces)
        if (surface) SDL_FreeSurface(surface);
    sprite.surfaces.clear();
    sprite.frames.clear();
    sprite.runs.clear();
    sprite.frameCount = 0;
}

bool decodeSprite(Sprite& sprite, const uint8_t* image, size_t length, size_t& position, std::string* why) {
    freeSprite(sprite);
    std::string ignored;
    std::string& reason = why ? *why : ignored;
    ByteReader reader{image, length, position};
    unsigned count;
    if (!reader.readU16(count)) return refuse(reason, "truncated");
    // Each frame needs at least its header: refuse a count the file cannot
    // hold before anything is allocated for it.
    if (!reader.has(static_cast<size_t>(count) * kFrameHeaderBytes)) return refuse(reason, "count past the file");
    sprite.frameCount = static_cast<int32_t>(count);
    sprite.surfaces.assign(count, nullptr);
    sprite.frames.assign(count, SpriteFrame{});
    sprite.runs.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        showLoadingProgress();
        SpriteFrameHeader header;
        const char* fault = spriteFrameHeaderFault(reader, header);
        if (!fault && (header.width > kMaxFrameSide || header.height > kMaxFrameSide))
            fault = "frame larger than 4096 pixels";
        if (fault) {
            freeSprite(sprite);
            return refuse(reason, fault);
        }
        sprite.frames[i] = {static_cast<int32_t>(header.width), static_cast<int32_t>(header.height),
                            static_cast<int32_t>(header.hotX), static_cast<int32_t>(header.hotY),
                            static_cast<int32_t>(header.bytesPerPixel)};
        SDL_Surface* surface = createFrameSurface(static_cast<int>(header.width), static_cast<int>(header.height),
                                                  static_cast<int>(header.bytesPerPixel));
        // The rows are copied at the surface's pitch, which must hold one.
        if (surface && surface->pitch < static_cast<int>(header.width * header.bytesPerPixel)) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
        if (!surface) {
            freeSprite(sprite);
            return refuse(reason, "no memory for a frame");
        }
        copyPixels(surface, reader.data + reader.position, header);
        reader.position += static_cast<size_t>(header.width) * header.height * header.bytesPerPixel;
        sprite.surfaces[i] = toDisplaySurface(surface);
        // Built before the frame's first blit, while SDL still holds its
        // pixels. The runs then hold the whole picture: the surface would
        // keep every pixel a second time, and is made again from the runs
        // only for a blit that stays with SDL.
        if (displayConversion) sprite.runs[i] = shareRepeatedRuns(sprite, i, buildFrameRuns(sprite.surfaces[i]));
        if (sprite.runs[i]) {
            SDL_FreeSurface(sprite.surfaces[i]);
            sprite.surfaces[i] = nullptr;
        }
    }
    position = reader.position;
    return true;
}

SDL_Surface* frameSurface(const Sprite& sprite, int frame) {
    if (frame < 0 || static_cast<size_t>(frame) >= sprite.surfaces.size()) return nullptr;
    const size_t index = static_cast<size_t>(frame);
    if (sprite.surfaces[index] == nullptr && index < sprite.runs.size() && sprite.runs[index]) {
        // The bank's sprites are never const themselves: only the view of
        // the drawing code is.
        const_cast<Sprite&>(sprite).surfaces[index] = surfaceFromRuns(*sprite.runs[index]);
    }
    return sprite.surfaces[index];
}

bool makeCanvasSprite(Sprite& sprite, int width, int height) {
    freeSprite(sprite);
    SDL_Surface* surface = createFrameSurface(width, height, kOpaqueBytesPerPixel);
    if (!surface) return false;
    surface = toScreenFormat(surface);
    sprite.frameCount = 1;
    sprite.surfaces.assign(1, surface);
    sprite.frames.assign(1, SpriteFrame{width, height, width / 2, height / 2, kOpaqueBytesPerPixel});
    return true;
}

void setSpriteDisplayConversion(bool convert) { displayConversion = convert; }

void showLoadingProgress() {
    // The pictures built on the loader's thread never draw.
    if (loader.running && std::this_thread::get_id() != loader.owner) return;
    if (!loading || spriteBank.size <= SpriteLoading) return;
    const Sprite& animation = spriteBank[SpriteLoading];
    if (animation.frameCount <= 0) return;
    const int frame = static_cast<int>((SDL_GetTicks() / kLoadingFrameMs) % animation.frameCount);
    if (frame == lastLoadingFrame) return;
    lastLoadingFrame = frame;
    if (!screen) return;
    drawFrame(animation, kLoadingX, kLoadingY, frame);
    hostFlip(screen);
}

bool beginLoadingSpriteFiles() {
    waitForSpriteLoader();
    // Every file read while loading steps the animation; outside a load the
    // animation draws nothing, so the observer may stay.
    setFileReadObserver(showLoadingProgress);
    const std::string languagePath = resourcePath(kLanguageFileName);
    if (languagePath.empty()) return abandonLoad();  // said in its line
    buildGlyphMap();
    std::string why;
    ImageFile languageFile;
    if (!readImageFile(languagePath, languageFile))
        return refuseFile(kLanguageFileName, languagePath, "cannot be read");
    ByteReader reader{languageFile.data.get(), languageFile.length, 0};
    unsigned languages = 0;
    if (languageFile.length == 0) why = "empty";
    if (!why.empty() || !readLanguageHeader(reader, languages, why))
        return refuseFile(kLanguageFileName, languagePath, why);

    const int total = kSpriteFileCount + kReservedSprites + kLanguageImageCount + static_cast<int>(languages);
    // The page words stand past every flag slot, whatever the count.
    spriteBank.sprites = std::vector<Sprite>(static_cast<size_t>(kPageWordsSprite + 1));
    spriteBank.size = total;
    loadedLanguageCount = static_cast<int>(languages);
    for (unsigned k = 0; k < languages; ++k)
        if (!decodeRecord(spriteBank[SpriteFlagFirst + static_cast<int>(k)], languageFile, reader, why))
            return refuseFile(kLanguageFileName, languagePath, "flag " + std::to_string(k) + ": " + why);
    for (unsigned k = 0; k < languages; ++k)
        if (spriteBank[SpriteFlagFirst + static_cast<int>(k)].frameCount < 1)
            return refuseFile(kLanguageFileName, languagePath, "flag " + std::to_string(k) + " without frames");
    // The animation's modulo needs at least one frame.
    if (!decodeRecord(spriteBank[SpriteLoading], languageFile, reader, why))
        return refuseFile(kLanguageFileName, languagePath, "loading animation: " + why);
    if (spriteBank[SpriteLoading].frameCount < 1)
        return refuseFile(kLanguageFileName, languagePath, "loading animation without frames");
    if (reader.position != reader.length)
        return refuseFile(kLanguageFileName, languagePath, "bytes after the loading animation");
    persistentState.languageCount = static_cast<int32_t>(languages);
    // Each load shows its animation from its first step.
    lastLoadingFrame = -1;
    loading = true;
    languageFile = ImageFile{};

    const std::string spritesPath = resourcePath(kSpritesFileName);
    // Every record is checked here, frame headers against the file's length,
    // so that a damaged file ends the start before anything is shown; the
    // pictures are then built on a thread of their own while the opening
    // movie plays, a record at a time (the whole file held while its
    // pictures were built was the peak of the program's memory).
    if (spritesPath.empty()) return abandonLoad();
    FILE* spritesFile = openRegularStream(spritesPath, why);
    if (spritesFile == nullptr) return refuseFile(kSpritesFileName, spritesPath, "cannot be read: " + why);
    long spritesLength = -1;
    if (std::fseek(spritesFile, 0, SEEK_END) == 0) spritesLength = std::ftell(spritesFile);
    if (spritesLength < 0) {
        std::fclose(spritesFile);
        return refuseFile(kSpritesFileName, spritesPath, "cannot be read");
    }
    if (spritesLength == 0) {
        std::fclose(spritesFile);
        return refuseFile(kSpritesFileName, spritesPath, "empty");
    }
    onDemandPath = spritesPath;
    std::vector<uint8_t> headers;
    size_t offset = 0;
    for (int j = 0; j < kSpriteFileCount; ++j) {
        size_t length = 0;
        if (!readRecord(spritesFile, static_cast<size_t>(spritesLength), offset, false, headers, length, why)) {
            std::fclose(spritesFile);
            return refuseFile(kSpritesFileName, spritesPath, "sprite " + std::to_string(j) + ": " + why);
        }
        // The game draws every sprite of the file: an empty record (a file
        // of zeros holds nothing else) would leave a screen blank. Frames
        // past a sprite's count draw nothing, so one frame is its need.
        if (length == kRecordCountBytes) {
            std::fclose(spritesFile);
            return refuseFile(kSpritesFileName, spritesPath, "sprite " + std::to_string(j) + " without frames");
        }
        onDemandRecords[j] = OnDemandRecord{isOnDemand(j), false, offset, length, 0};
        offset += length;
    }
    std::fclose(spritesFile);
    if (offset != static_cast<size_t>(spritesLength))
        return refuseFile(kSpritesFileName, spritesPath, "bytes after the last sprite");
    loader.fault.clear();
    loader.languageFault.clear();
    loader.images.clear();
    loader.owner = std::this_thread::get_id();
    loader.done.store(false);
    loader.running = true;
    loader.thread = new std::thread(buildBankPictures, persistentState.language);
    if (!loader.exitWaits) {
        // An exit during the build (a start that fails later) waits for it
        // before the bank is torn down.
        std::atexit(waitForSpriteLoader);
        loader.exitWaits = true;
    }
    return true;
}

bool finishLoadingSpriteFiles() {
    if (!loader.running) return spriteBank.size > 0;
    // The animation turns while the pictures are still being built.
    while (!loader.done.load(std::memory_order_acquire)) {
        showLoadingProgress();
        SDL_Delay(kLoadingWaitMs);
    }
    waitForSpriteLoader();
    if (!loader.fault.empty()) return refuseFile(kSpritesFileName, onDemandPath, loader.fault);
    // The chosen language's pictures are data like the rest: a file that
    // is missing, empty or cut short would leave every sign blank. A
    // language this language.dat does not have is asked again later.
    const int language = persistentState.language;
    if (language >= 0 && language < loadedLanguageCount) {
        if (loader.images.empty()) {
            languageImagesFault = loader.languageFault;
            reportRefusedLanguageImages();
            return abandonLoad();
        }
        installLanguageImages(loader.images);
    }
    loader.images.clear();
    loading = false;
    // Shown only while loading: its frames are not kept for the whole run.
    freeSprite(spriteBank[SpriteLoading]);
#ifdef __GLIBC__
    // The stored surfaces the runs were built from leave free pages between
    // them in the loader's heap: back to the system with them.
    malloc_trim(0);
#endif
    return true;
}

bool loadSpriteFiles() { return beginLoadingSpriteFiles() && finishLoadingSpriteFiles(); }

bool holdSprite(int number) {
    if (number < 0 || number >= kSpriteFileCount || !onDemandRecords[number].onDemand) {
        const Sprite* sprite = findSprite(number);
        return sprite != nullptr && sprite->frameCount > 0;
    }
    if (static_cast<size_t>(number) >= spriteBank.sprites.size()) return false;
    OnDemandRecord& record = onDemandRecords[number];
    if (record.holds++ == 0 && spriteBank[number].frameCount == 0) decodeOnDemand(number);
    return spriteBank[number].frameCount > 0;
}

void releaseSprite(int number) {
    if (number < 0 || number >= kSpriteFileCount || !onDemandRecords[number].onDemand) return;
    OnDemandRecord& record = onDemandRecords[number];
    if (record.holds > 0 && --record.holds == 0 && static_cast<size_t>(number) < spriteBank.sprites.size())
        freeSprite(spriteBank[number]);
}

std::string languageCodeOfImageFile(const std::string& imageFile) {
    std::string code = imageFile.substr(imageFile.rfind('/') == std::string::npos ? 0 : imageFile.rfind('/') + 1);
    if (code.rfind(kLanguageImagePrefix, 0) == 0) code.erase(0, std::strlen(kLanguageImagePrefix));
    if (const size_t dot = code.rfind('.'); dot != std::string::npos) code.erase(dot);
    return code;
}

std::string languageCodeOf(int language) {
    if (language < 0 || language >= persistentState.languageCount || language >= kMaxLanguages) return {};
    return languageCodeOfImageFile(languageFileTable[language]);
}

int languageIndexOfCode(const std::string& code) {
    if (code.empty()) return -1;
    for (int i = 0; i < persistentState.languageCount && i < kMaxLanguages; ++i)
        if (languageCodeOfImageFile(languageFileTable[i]) == code) return i;
    return -1;
}

std::string windowTranslationPath(const std::string& imageFile) {
    // "lang_ru.dat" is in Russian: the window's texts then come from
    // "translations/ferrowick_ru.qm" beside it.
    const std::string code = languageCodeOfImageFile(imageFile);
    if (code.empty()) return {};
    return resourceFilePath("translations/ferrowick_" + code + ".qm");
}

void reportRefusedLanguageImages() {
    const int language = persistentState.language;
    if (language < 0 || language >= loadedLanguageCount) return;
    const char* name = languageFileTable[language];
    const std::string path = resourceFilePath(name);
    if (languageImagesFault == "missing")
        reportMissingResource(name);
    else
        reportRefusedResource(name, path, languageImagesFault.empty() ? "cannot be read" : languageImagesFault);
}

namespace {

bool decodeLanguageImages(int language, std::vector<Sprite>& images, std::string& fault) {
    const std::string path = resourceFilePath(languageFileTable[language]);
    fault = "missing";
    if (!isRegularFile(path) || !fileExists(path)) return false;
    ImageFile file;
    fault = "cannot be sized";
    if (!readImageFile(path, file)) return false;
    fault = "empty";
    if (file.length == 0) return false;
    // Decode the whole set first: a bad file leaves the shown images alone.
    // The pictures, then the words of the pages, last.
    images = std::vector<Sprite>(kLanguageImageCount + 1);
    size_t position = 0;
    for (int k = 0; k < kLanguageImageCount; ++k) {
        std::string why;
        if (!decodeSprite(images[static_cast<size_t>(k)], file.data.get(), file.length, position, &why)) {
            fault = "picture " + std::to_string(k) + ": " + why;
            images.clear();
            return false;
        }
        // Every picture is drawn somewhere: an empty one (a file of zeros
        // holds nothing else) would leave a sign blank.
        if (images[static_cast<size_t>(k)].frameCount < 1) {
            fault = "picture " + std::to_string(k) + " without frames";
            images.clear();
            return false;
        }
    }
    Sprite& words = images[kLanguageImageCount];
    std::string why;
    if (!decodeSprite(words, file.data.get(), file.length, position, &why)) {
        fault = "page words: " + why;
        images.clear();
        return false;
    }
    if (words.frameCount != kPageWordFrameCount) {
        fault = "page words: " + std::to_string(words.frameCount) + " words, not " +
                std::to_string(kPageWordFrameCount);
        images.clear();
        return false;
    }
    if (position != file.length) {
        fault = "bytes after the page words";
        images.clear();
        return false;
    }
    fault.clear();
    return true;
}

void installLanguageImages(std::vector<Sprite>& images) {
    for (int i = 0; i < kLanguageImageCount; ++i) spriteBank[kFirstLanguageSprite + i] = std::move(images[i]);
    spriteBank[kPageWordsSprite] = std::move(images[kLanguageImageCount]);
    hostUseTranslation(windowTranslationPath(languageFileTable[persistentState.language]));
}

}  // namespace

bool loadLanguageImages() {
    const int language = persistentState.language;
    // The record may name a language this language.dat does not have.
    if (language < 0 || language >= loadedLanguageCount) return false;
    if (spriteBank.size < kFirstLanguageSprite + kLanguageImageCount) return false;
    std::vector<Sprite> images;
    if (!decodeLanguageImages(language, images, languageImagesFault)) return false;
    installLanguageImages(images);
    return true;
}
