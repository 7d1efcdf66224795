// tests/audio/movie_resources_test.cpp -- the generated movies as the game
// reads them: each opens in our decoder with pictures and sound, lasts as
// long as its moment needs, and shows pictures that are neither blank nor
// frozen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/movie_decoder.h"

namespace {

// One row of the table below. Both bounds are inclusive, in the milliseconds that
// movieVideoDuration returns.
struct ShippedMovie {
    const char* name;
    int64_t shortestMs, longestMs;
};

const ShippedMovie kShipped[] = {
    {"railway.mov", 9000, 12000}, {"movie1.divx", 4000, 6000}, {"movie2.divx", 4000, 6000},
    {"movie3.divx", 4000, 6000},  {"movie4.divx", 4000, 6000}, {"movie5.divx", 4000, 6000},
    {"movie6.divx", 4000, 6000},  {"crash.divx", 4000, 6500},  {"credits.mov", 40000, 60000},
};

// A cheap fingerprint of a picture: the sum of a sparse grid of pixels.
uint64_t fingerprint(const SDL_Surface* s) {
    // The sum needs 64 bits. A 1024 by 768 picture gives 25 columns by 21 rows, so 525 masked
    // values of up to 24 bits can pass the 32-bit range. The mask drops the byte that holds no
    // colour, and pitch, being in bytes, is divided by 4 to step in pixels.
    uint64_t sum = 0;
    for (int y = 8; y < s->h; y += 37)
        for (int x = 8; x < s->w; x += 41)
            sum += static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0x00FFFFFF;
    return sum;
}

TEST(ShippedMovies, EachPlaysWithPicturesAndSoundForItsLength) {
    const std::string folder = FERROWICK_BUILD_DIR "/Resources/movies/";
    // Only the first movie decides whether to skip. Once it exists, any other that is missing
    // fails at movieOpen.
    std::FILE* probe = std::fopen((folder + kShipped[0].name).c_str(), "rb");
    if (!probe) GTEST_SKIP() << "the movies are not generated in this build";
    std::fclose(probe);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    // The frames below take this screen's format, and its 32 bits let fingerprint read each pixel
    // as one Uint32.
    SDL_Surface* screen = SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
    ASSERT_NE(screen, nullptr);
    for (const ShippedMovie& movie : kShipped) {
        const std::string path = folder + movie.name;
        MovieFile* file = movieOpen(path.c_str());
        ASSERT_NE(file, nullptr) << movie.name;
        ASSERT_TRUE(movieSelectVideoStream(file, 0)) << movie.name;
        ASSERT_TRUE(movieSelectAudioStream(file, 0)) << movie.name;
        const int64_t length = movieVideoDuration(file);
        EXPECT_GE(length, movie.shortestMs) << movie.name;
        EXPECT_LE(length, movie.longestMs) << movie.name;

        MovieVideoFrame* frame = movieCreateVideoFrame(file, screen->format, 1024, 768);
        ASSERT_NE(frame, nullptr);
        int pictures = 0, changes = 0;
        uint64_t previous = 0;
        while (movieGetVideoFrame(file, frame)) {
            const uint64_t print = fingerprint(frame->surface);
            // The first picture has nothing to be compared with, so changes can reach at most
            // pictures - 1.
            if (pictures > 0 && print != previous) ++changes;
            previous = print;
            ++pictures;
        }
        // At 40 ms a picture, a movie of 4000 ms must give exactly 100.
        EXPECT_EQ(pictures, length / 40) << movie.name << ": 25 pictures a second";
        // For 100 pictures, at least 76 of the 99 steps must change the fingerprint.
        EXPECT_GT(changes, pictures * 3 / 4) << movie.name << ": the picture moves";
        movieFreeVideoFrame(frame);

        // Sound from the start: some of every second is not silence.
        MovieAudioFrame* sound = movieCreateAudioFrame(file, 9600);  // 100 ms
        ASSERT_NE(sound, nullptr);
        int audibleTenths = 0;
        const int tenths = static_cast<int>(length / 100);
        // The video has already been read to its end, so this also needs the decoder to go on
        // giving sound after that.
        for (int i = 0; i < tenths; ++i) {
            ASSERT_TRUE(movieGetAudioFrame(file, sound));
            int peak = 0;
            // The size is in bytes, two to a sample.
            for (int k = 0; k < sound->size / 2; ++k)
                peak = std::max(peak, std::abs(reinterpret_cast<const int16_t*>(sound->buffer)[k]));
            audibleTenths += peak > 300;
        }
        // Of 40 tenths at least 21 must be audible, wherever they fall.
        EXPECT_GT(audibleTenths, tenths / 2) << movie.name;
        movieFreeAudioFrame(sound);
        movieFree(file);
    }
    moviePrintErrors(stderr);
    SDL_Quit();
}

}  // namespace
