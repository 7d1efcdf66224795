// tests/audio/movie_test_movies.cpp -- writes the tests' own small movies.
#include "tests/audio/movie_test_movies.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

// Builds small input files and a scratch folder for tests. A movie's whole soundtrack is made
// first and handed over when the writer opens; its pictures then follow one by one, and the result
// of closing decides success. The folder object keeps its path only if creation worked, and its
// destructor relies on that.
bool writeTestMovie(const std::string& path, const TestMovie& movie) {
    MovieWriterSettings settings;
    settings.container = movie.container;
    settings.width = kTestMovieWidth;
    settings.height = kTestMovieHeight;
    settings.framesPerSecond = kTestMovieFps;
    settings.sampleRate = movie.sampleRate;
    settings.channels = movie.channels;
    // Multiplied before dividing: 48000 * 25 / 25 gives 48000 frames, and a rate of 0 gives an
    // empty track.
    const size_t soundFrames = static_cast<size_t>(movie.sampleRate) * movie.pictures / kTestMovieFps;
    std::vector<int16_t> sound(soundFrames * static_cast<size_t>(movie.channels), movie.level);
    MovieWriter* writer = movieWriterOpen(path, settings, std::move(sound));
    if (!writer) return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(kTestMovieWidth) * kTestMovieHeight * 4);
    for (int k = 0; k < movie.pictures; ++k) {
        // Integer halving: of 25 pictures 12 are red and 13 blue.
        const bool red = k < movie.pictures / 2;
        for (size_t i = 0; i < pixels.size(); i += 4) {  // B, G, R, X
            pixels[i] = red ? 20 : 220;
            pixels[i + 1] = 20;
            pixels[i + 2] = red ? 220 : 20;
            pixels[i + 3] = 255;
        }
        if (!movieWriterAddPicture(writer, pixels.data(), kTestMovieWidth * 4)) {
            movieWriterClose(writer);
            return false;
        }
    }
    return movieWriterClose(writer);
}

bool writeGarbageFile(const std::string& path, int length) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // A fixed seed gives the same bytes on every run.
    uint32_t state = 12345;
    for (int i = 0; i < length; ++i) {
        state = state * 1664525u + 1013904223u;
        std::fputc(static_cast<int>(state >> 24), file);
    }
    return std::fclose(file) == 0;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ferrowick-movies-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure path stays empty.
    if (mkdtemp(pattern.data())) path = pattern;
}

TempFolder::~TempFolder() {
    if (!path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
}
