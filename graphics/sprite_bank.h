// graphics/sprite_bank.h -- every picture of the game as a sprite addressed by
// its number, and the loaders that fill the bank from the three sprite files.
#pragma once

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/alpha_runs.h"
#include "graphics/sprite_format.h"
#include "graphics/sprite_ids.h"

struct SpriteFrame {
    int32_t width;
    int32_t height;
    int32_t hotX;
    int32_t hotY;
    int32_t bytesPerPixel;
};

// A sequence of frames; owns its surfaces. Never copied.
struct Sprite {
    int32_t frameCount = 0;
    // Null for a frame that keeps only its runs (see frameSurface).
    std::vector<SDL_Surface*> surfaces;
    std::vector<SpriteFrame> frames;
    // Per frame, the run lists of an alpha frame in the screen's format, for
    // the game's own blitter; empty, or null entries, where SDL blits.
    // Frames that draw the same picture share theirs.
    std::vector<std::shared_ptr<const FrameRuns>> runs;

    Sprite() = default;
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    Sprite(Sprite&& other) noexcept;
    Sprite& operator=(Sprite&& other) noexcept;
    ~Sprite();
};

struct SpriteBank {
    std::vector<Sprite> sprites;
    int size = 0;  // T = A + 4 + L + N, remembered for the final clean-up
    Sprite& operator[](int index) { return sprites[static_cast<size_t>(index)]; }
};

extern SpriteBank spriteBank;

// The bank's sprite of that number, or null for a number past the bank.
const Sprite* findSprite(int number);

// Zero-terminated image file names by language, filled from language.dat.
extern char languageFileTable[kMaxLanguages][kLanguageNameSize];

// Start-up load of language.dat and sprites.dat, with the loading
// animation; then the chosen language's images. False when a file is
// missing, truncated or corrupt, or a surface cannot be created.
bool loadSpriteFiles();
// The same in two steps: the first reads language.dat, checks every record
// of sprites.dat and the chosen language's file name, and builds the
// pictures on a thread of its own; the second waits for them (turning the
// loading animation meanwhile) and refuses the files as loadSpriteFiles
// would. Nothing may touch the bank between the two but the drawing of
// the loading animation, which only the second does.
bool beginLoadingSpriteFiles();
bool finishLoadingSpriteFiles();
// The backgrounds and the editor's picture are drawn only while their own
// screen runs: the start-up load checks their records but decodes them when
// a screen holds them, and frees them when the last hold is released. Other
// sprites are always there (holding them does nothing). holdSprite is true
// when the sprite has frames to draw.
bool holdSprite(int number);
void releaseSprite(int number);
// Holds a sprite for as long as it lives.
class SpriteHold {
public:
    explicit SpriteHold(int number) : number_(number) { holdSprite(number); }
    ~SpriteHold() { releaseSprite(number_); }
    SpriteHold(const SpriteHold&) = delete;
    SpriteHold& operator=(const SpriteHold&) = delete;

private:
    int number_;
};
// Fills sprites 45 to 65 from the chosen language's image file.
bool loadLanguageImages();
// One line naming the chosen language's image file, which loadLanguageImages
// refused.
void reportRefusedLanguageImages();
// The language code an image file is named by ("lang_ru.dat": "ru"), and
// the language of language.dat named by a code, or -1 when it has none.
std::string languageCodeOfImageFile(const std::string& imageFile);
// The code of a language of language.dat; empty past its languages.
std::string languageCodeOf(int language);
int languageIndexOfCode(const std::string& code);
// The compiled translation of the window's texts that goes with a language's
// image file ("lang_ru.dat": translations/ferrowick_ru.qm).
std::string windowTranslationPath(const std::string& imageFile);
// Decodes the record at position and advances position past it; false
// (and an empty sprite) when the record does not fit the image.
bool decodeSprite(Sprite& sprite, const uint8_t* image, size_t length, size_t& position, std::string* why = nullptr);
void freeSprite(Sprite& sprite);
// A frame's SDL surface. An alpha frame that has run lists keeps no surface
// of its own; one is made from its runs the first time SDL must blit it.
SDL_Surface* frameSurface(const Sprite& sprite, int frame);
bool makeCanvasSprite(Sprite& sprite, int width, int height);
// When on (the game turns it on before loading), every frame and canvas is
// converted to the screen's pixel format as it is loaded, for fast blits.
// Off by default, so loaders can be checked against the stored formats.
void setSpriteDisplayConversion(bool convert);
// Advances the loading animation (only while the start-up load runs).
void showLoadingProgress();
