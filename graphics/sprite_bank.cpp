// graphics/sprite_bank.cpp -- the sprite bank, the decoder of sprite records
// into SDL surfaces, the loaders of the three sprite files and the loading
// animation shown while they load.
#include "graphics/sprite_bank.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "base/files.h"
#include "base/persistent_state.h"
#include "base/screen_surface.h"
#include "core/host/host.h"
#include "core/host/host_translation.h"
#include "graphics/blit.h"
#include "graphics/page_words.h"
#include "graphics/text.h"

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
        // Built before the frame's first blit, while SDL still holds its pixels.
        if (displayConversion) sprite.runs[i] = buildFrameRuns(sprite.surfaces[i]);
    }
    position = reader.position;
    return true;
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

bool loadSpriteFiles() {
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
    // The animation's modulo needs at least one frame.
    if (!decodeRecord(spriteBank[SpriteLoading], languageFile, reader, why))
        return refuseFile(kLanguageFileName, languagePath, "loading animation: " + why);
    if (spriteBank[SpriteLoading].frameCount < 1)
        return refuseFile(kLanguageFileName, languagePath, "loading animation without frames");
    persistentState.languageCount = static_cast<int32_t>(languages);
    // Each load shows its animation from its first step.
    lastLoadingFrame = -1;
    loading = true;
    languageFile = ImageFile{};

    const std::string spritesPath = resourcePath(kSpritesFileName);
    if (spritesPath.empty()) return abandonLoad();
    ImageFile spritesFile;
    if (!readImageFile(spritesPath, spritesFile)) return refuseFile(kSpritesFileName, spritesPath, "cannot be read");
    if (spritesFile.length == 0) return refuseFile(kSpritesFileName, spritesPath, "empty");
    ByteReader sprites{spritesFile.data.get(), spritesFile.length, 0};
    for (int j = 0; j < kSpriteFileCount + kReservedSprites; ++j) {
        showLoadingProgress();
        switch (j) {
        case SpritePlayCanvas:
        case SpriteMenuCanvas:
            if (!makeCanvasSprite(spriteBank[j], kScreenWidth, kScreenHeight))
                return refuseFile(kSpritesFileName, spritesPath, "no memory for the canvases");
            break;
        case SpriteLineMarker:  // stays empty: its number marks lines
        case SpriteLoading:     // already decoded from language.dat
            break;
        default:
            if (!decodeRecord(spriteBank[j], spritesFile, sprites, why))
                return refuseFile(kSpritesFileName, spritesPath, "sprite " + std::to_string(j) + ": " + why);
        }
    }
    spritesFile = ImageFile{};
    // The chosen language's pictures are data like the rest: a file that
    // is missing, empty or cut short would leave every sign blank. A
    // language this language.dat does not have is asked again later.
    const int language = persistentState.language;
    if (language >= 0 && language < loadedLanguageCount && !loadLanguageImages()) {
        reportRefusedLanguageImages();
        return abandonLoad();
    }
    loading = false;
    return true;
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

bool loadLanguageImages() {
    const int language = persistentState.language;
    // The record may name a language this language.dat does not have.
    if (language < 0 || language >= loadedLanguageCount) return false;
    if (spriteBank.size < kFirstLanguageSprite + kLanguageImageCount) return false;
    const std::string path = resourceFilePath(languageFileTable[language]);
    languageImagesFault = "missing";
    if (!isRegularFile(path) || !fileExists(path)) return false;
    ImageFile file;
    languageImagesFault = "cannot be sized";
    if (!readImageFile(path, file)) return false;
    languageImagesFault = "empty";
    if (file.length == 0) return false;
    // Decode the whole set first: a bad file leaves the shown images alone.
    std::vector<Sprite> images(kLanguageImageCount);
    size_t position = 0;
    for (int k = 0; k < kLanguageImageCount; ++k) {
        std::string why;
        if (!decodeSprite(images[static_cast<size_t>(k)], file.data.get(), file.length, position, &why)) {
            languageImagesFault = "picture " + std::to_string(k) + ": " + why;
            return false;
        }
    }
    Sprite words;
    std::string why;
    if (!decodeSprite(words, file.data.get(), file.length, position, &why)) {
        languageImagesFault = "page words: " + why;
        return false;
    }
    if (words.frameCount != kPageWordCount) {
        languageImagesFault = "page words: " + std::to_string(words.frameCount) + " words, not " +
                              std::to_string(kPageWordCount);
        return false;
    }
    languageImagesFault.clear();
    for (int i = 0; i < kLanguageImageCount; ++i) spriteBank[kFirstLanguageSprite + i] = std::move(images[i]);
    spriteBank[kPageWordsSprite] = std::move(words);
    hostUseTranslation(windowTranslationPath(languageFileTable[language]));
    return true;
}
