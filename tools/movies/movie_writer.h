// tools/movies/movie_writer.h -- encodes pictures and a soundtrack into a
// movie file with libavcodec: MPEG-4 visual pictures in AVI (the .divx
// movies) or QuickTime, with 16-bit PCM sound, byte for byte the same on
// every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class MovieContainer { Avi, QuickTime };

struct MovieWriterSettings {
    MovieContainer container = MovieContainer::Avi;
    int width = 640;
    int height = 480;
    int framesPerSecond = 25;
    int quantiser = 3;       // MPEG-4 quantiser, 2 (best) to 31
    int sampleRate = 48000;  // 0: no sound stream
    int channels = 1;
};

struct MovieWriter;

// Null (after a message on standard error) when the file or an encoder
// cannot be opened. `soundtrack` holds interleaved samples at the settings'
// rate and channels; it is spread over the pictures as they come.
MovieWriter* movieWriterOpen(const std::string& path, const MovieWriterSettings& settings,
                             std::vector<int16_t> soundtrack);
// One picture of width by height pixels, 4 bytes a pixel in memory order
// B, G, R, X (QImage's RGB32 on a little-endian machine), rows `stride`
// bytes apart.
bool movieWriterAddPicture(MovieWriter* writer, const uint8_t* pixels, int stride);
// Flushes the encoders, writes the rest of the sound and the trailer, and
// frees the writer. False when anything failed on the way.
bool movieWriterClose(MovieWriter* writer);
