// audio/movie_decoder.h -- our movie-decoding layer on FFmpeg: open a movie,
// pick its first video and audio streams, and hand out pictures already
// scaled into a surface of the screen's format and sound already resampled
// into the mixer's format, both timed in milliseconds from the movie's start.
//
// Threads: the video side is read on the main thread, the audio side on
// SDL's audio thread. The file is opened twice, once for each side, so the
// two never share a demuxer, a decoder or a packet; only the pending-error
// list is common, and it has its own lock.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <cstdio>

struct MovieFile;  // opaque: the two demuxing sides and their decoders
struct SwsContext;

// One picture. The decoder always fills `surface` (a picture of the display
// size in the screen's pixel format).
struct MovieVideoFrame {
    uint64_t timestamp = 0;  // ms from the movie's start
    SDL_Surface* surface = nullptr;
    bool ready = false;            // a decoded picture waits to be shown
    bool last = false;             // the stream has no further picture
    SwsContext* scaler = nullptr;  // decoder's own: the conversion in use
};

// One block of sound in the output format chosen by movieSetAudioOutput().
struct MovieAudioFrame {
    uint64_t timestamp = 0;  // ms from the movie's start of its first sample
    uint8_t* buffer = nullptr;
    int size = 0;      // bytes filled
    int capacity = 0;  // bytes asked for at creation
};

// Null when the file cannot be opened or holds no stream FFmpeg can read;
// the reasons wait in the pending errors.
MovieFile* movieOpen(const char* path);
void movieFree(MovieFile* file);

// Chooses the index-th video (audio) stream of the file and opens its
// decoder; false when there is no such stream, and also (with a pending
// error) when it cannot be decoded.
bool movieSelectVideoStream(MovieFile* file, int index);
bool movieSelectAudioStream(MovieFile* file, int index);
bool movieValidVideo(const MovieFile* file);
bool movieValidAudio(const MovieFile* file);

// The sound's output: signed 16-bit native-endian samples at `frequency`
// with `channels` interleaved channels, whatever the file holds. Until it
// is called the output is 48 kHz mono. False when the resampler refuses.
bool movieSetAudioOutput(MovieFile* file, int frequency, int channels);

// A picture holder of width by height in `format` (the screen's). Null when
// there is no valid video stream or the surface cannot be made.
MovieVideoFrame* movieCreateVideoFrame(MovieFile* file, const SDL_PixelFormat* format, int width, int height);
// Decodes the next picture into the frame and sets its ready flag; at the
// end of the stream sets its last flag instead. False when no picture came.
bool movieGetVideoFrame(MovieFile* file, MovieVideoFrame* frame);
void movieFreeVideoFrame(MovieVideoFrame* frame);

// A sound block of `bytes` bytes (rounded down to whole sample frames).
MovieAudioFrame* movieCreateAudioFrame(MovieFile* file, int bytes);
// Fills the whole block: the movie's sound, then silence once the stream is
// over, so that its timestamps keep running to the end of the pictures.
bool movieGetAudioFrame(MovieFile* file, MovieAudioFrame* frame);
void movieFreeAudioFrame(MovieAudioFrame* frame);

// The timestamp of the last picture decoded (0 before the first).
int64_t moviePosition(const MovieFile* file);
// The video stream's length and the whole movie's, in ms.
int64_t movieVideoDuration(const MovieFile* file);
int64_t movieDuration(const MovieFile* file);

// Writes every pending error, one a line, and forgets them.
void moviePrintErrors(FILE* out);
// How many errors wait (tests).
int moviePendingErrorCount();
