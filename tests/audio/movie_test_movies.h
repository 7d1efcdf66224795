// tests/audio/movie_test_movies.h -- small movies written by the tests
// themselves with the generator's encoder, and a temporary resource folder.
#pragma once

#include <cstdint>
#include <string>

#include "tools/movies/movie_writer.h"

struct TestMovie {
    MovieContainer container = MovieContainer::Avi;
    int pictures = 25;       // at 25 a second
    int sampleRate = 48000;  // 0: silent
    int channels = 1;
    int16_t level = 9000;  // every sample of the sound has this value
};

constexpr int kTestMovieWidth = 160;
constexpr int kTestMovieHeight = 120;
constexpr int kTestMovieFps = 25;
constexpr int kTestMsPerPicture = 1000 / kTestMovieFps;

// Picture k is a flat colour: red for the first half of the movie, blue for
// the rest, so a swapped channel or a lost picture shows.
bool writeTestMovie(const std::string& path, const TestMovie& movie);
// A file of the given length that no demuxer recognises.
bool writeGarbageFile(const std::string& path, int length);

// A fresh folder under the system's temporary folder, removed by the
// destructor.
struct TempFolder {
    TempFolder();
    ~TempFolder();
    std::string path;
};
