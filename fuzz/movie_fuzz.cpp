// fuzz/movie_fuzz.cpp -- our movie-decoder layer on a small file: opening,
// choosing the streams, the first pictures scaled into a surface of the
// screen's format, and the first blocks of resampled sound.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "audio/movie_decoder.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr int kPictureWidth = 64;  // small, so scaling costs little
constexpr int kPictureHeight = 48;
constexpr int kPictures = 12;
constexpr int kSoundBlocks = 8;
constexpr int kSoundBlockBytes = 2048;

SDL_Surface* screenLike = nullptr;  // only its pixel format is used
std::string path;
FILE* discard = nullptr;  // the errors are expected: printed nowhere

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    screenLike = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    fuzzCheck(screenLike != nullptr, "no surface for the screen's format");
    path = fuzzScratchFolder() + "/fuzz.divx";
    discard = std::fopen("/dev/null", "w");
    fuzzCheck(discard != nullptr, "cannot open /dev/null");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeScratchFile("fuzz.divx", data, size);
    MovieFile* file = movieOpen(path.c_str());
    if (!file) {
        fuzzCheck(moviePendingErrorCount() > 0, "a refused movie gives no reason");
        moviePrintErrors(discard);
        return 0;
    }
    movieSelectVideoStream(file, 0);
    movieSelectAudioStream(file, 0);
    movieSetAudioOutput(file, 22050, 2);
    if (MovieVideoFrame* frame = movieCreateVideoFrame(file, screenLike->format, kPictureWidth, kPictureHeight)) {
        for (int k = 0; k < kPictures && !frame->last; ++k) {
            if (movieGetVideoFrame(file, frame))
                fuzzCheck(frame->surface && frame->surface->w == kPictureWidth, "a picture of another size");
        }
        movieFreeVideoFrame(frame);
    }
    if (MovieAudioFrame* block = movieCreateAudioFrame(file, kSoundBlockBytes)) {
        for (int k = 0; k < kSoundBlocks; ++k)
            if (movieGetAudioFrame(file, block))
                fuzzCheck(block->size >= 0 && block->size <= block->capacity, "a block filled past its size");
        movieFreeAudioFrame(block);
    }
    moviePosition(file);
    movieDuration(file);
    movieFree(file);
    moviePrintErrors(discard);
    return 0;
}
