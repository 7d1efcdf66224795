// tests/audio/movie_decoder_test.cpp -- the decoder layer on movies the test
// writes: picture count and times, durations, the sound resampled to the
// mixer's format, colours through the screen format, and refused files.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "audio/movie_decoder.h"
#include "audio/movie_libraries.h"
#include "tests/audio/movie_test_movies.h"

namespace {

// Writes small movies to a temporary folder, then opens them through the decoder and checks what
// comes back. A movie is opened, its streams are selected, and picture or sound frames created
// from it are refilled by repeated calls. Pictures end with a false return and the last flag,
// while sound carries on as silence, so the two are counted differently. The fixture supplies the
// screen whose pixel format the pictures take, and errors collect in one program-wide list that
// printing empties.
constexpr int kOutputRate = 48000;

// SDL owns the screen surface, so SDL_Quit releases it and the fixture does not free it. The
// folder is a member and therefore outlives TearDown. Errors still pending are printed there,
// which keeps them out of the next test's count.
struct SdlVideo : ::testing::Test {
    SDL_Surface* screen = nullptr;
    TempFolder folder;
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        screen = SDL_SetVideoMode(1024, 768, 32, SDL_SWSURFACE);
        ASSERT_NE(screen, nullptr);
        ASSERT_FALSE(folder.path.empty());
    }
    void TearDown() override {
        moviePrintErrors(stderr);
        SDL_Quit();
    }
};

// The name serves as both file name and test name, and the container comes from its own field, not
// from the extension. A sampleRate of 0 stands for a movie without sound: selecting its audio
// stream must fail.
struct DecoderCase {
    const char* name;
    MovieContainer container;
    int pictures;
    int sampleRate;  // as written; always read back at 48 kHz mono
    int channels;
};

// SdlVideo already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MovieDecoderCases : public SdlVideo, public ::testing::WithParamInterface<DecoderCase> {};

// Counts the sample frames of movie sound before the first silent one (the
// decoder pads with silence after the end).
long countSoundFrames(MovieFile* file, int16_t& firstValue, uint64_t& secondTimestamp) {
    // 2048 bytes hold 1024 mono 16-bit samples. If no frame is made, the -1 fails the caller's
    // comparison.
    MovieAudioFrame* frame = movieCreateAudioFrame(file, 2048);
    if (!frame) return -1;
    long count = 0;
    // Blocks keep coming after the sound ends, so the first zero sample is what normally stops the
    // loop. The cap of 400 blocks, about 8.5 s, is far beyond the longest case: 30 pictures are
    // 1200 ms, or 57600 samples, which is 56 full blocks and 256 samples of the next.
    for (int block = 0; block < 400; ++block) {
        if (!movieGetAudioFrame(file, frame)) break;
        if (block == 1) secondTimestamp = frame->timestamp;
        const int16_t* samples = reinterpret_cast<const int16_t*>(frame->buffer);
        const int n = frame->size / 2;
        // Taken from the middle of the first block, away from the edge where resampling may
        // disturb the level.
        if (block == 0) firstValue = samples[n / 2];
        int k = 0;
        while (k < n && samples[k] != 0) ++k;
        // Counting up to the first zero works because the movie's sound is a constant nonzero
        // level; a waveform crossing zero would end the count early.
        count += k;
        if (k < n) break;
    }
    movieFreeAudioFrame(frame);
    return count;
}

TEST_P(MovieDecoderCases, DeliversEveryPictureAndTheSoundAt48kHzMono) {
    const DecoderCase& c = GetParam();
    const std::string path = folder.path + "/" + c.name;
    TestMovie movie;
    movie.container = c.container;
    movie.pictures = c.pictures;
    movie.sampleRate = c.sampleRate;
    movie.channels = c.channels;
    ASSERT_TRUE(writeTestMovie(path, movie));

    MovieFile* file = movieOpen(path.c_str());
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(movieSelectVideoStream(file, 0));
    // Selection must succeed exactly when the movie was written with sound, so silent.mov expects
    // false here and on the next check.
    EXPECT_EQ(movieSelectAudioStream(file, 0), c.sampleRate > 0);
    EXPECT_EQ(movieValidAudio(file), c.sampleRate > 0);
    const int64_t length = int64_t{c.pictures} * kTestMsPerPicture;
    EXPECT_EQ(movieVideoDuration(file), length);
    EXPECT_NEAR(static_cast<double>(movieDuration(file)), static_cast<double>(length), kTestMsPerPicture);

    MovieVideoFrame* frame = movieCreateVideoFrame(file, screen->format, 1024, 768);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->surface->w, 1024);
    ASSERT_EQ(frame->surface->format->BitsPerPixel, screen->format->BitsPerPixel);
    int pictures = 0;
    while (movieGetVideoFrame(file, frame)) {
        EXPECT_EQ(frame->timestamp, static_cast<uint64_t>(pictures * kTestMsPerPicture)) << "picture " << pictures;
        EXPECT_TRUE(frame->ready);
        EXPECT_FALSE(frame->last);
        // Cleared by hand so that the check in the next pass proves the decoder set it again for
        // the new picture.
        frame->ready = false;
        ++pictures;
    }
    EXPECT_EQ(pictures, c.pictures);
    EXPECT_TRUE(frame->last);
    // The last picture decoded leaves the position one picture short of the
    // length: the end comes from the last flag.
    EXPECT_EQ(moviePosition(file), length - kTestMsPerPicture);
    movieFreeVideoFrame(frame);

    if (c.sampleRate > 0) {
        int16_t value = 0;
        uint64_t secondTimestamp = 0;
        const long frames = countSoundFrames(file, value, secondTimestamp);
        // For 20 pictures of 40 ms, 800 * 48000 / 1000 gives 38400 samples, whatever rate the file
        // was written at.
        const long expected = static_cast<long>(length * kOutputRate / 1000);
        // Resampling may trim or stretch the very edges by a few samples.
        const long slack = c.sampleRate == kOutputRate ? 0 : 64;
        EXPECT_NEAR(frames, expected, slack);
        EXPECT_NEAR(value, 9000, 200);                            // a constant level survives resampling
        EXPECT_EQ(secondTimestamp, 1024u * 1000u / kOutputRate);  // 1024 mono samples per block
    }
    movieFree(file);
}

INSTANTIATE_TEST_SUITE_P(Containers, MovieDecoderCases,
                         ::testing::Values(DecoderCase{"plain.divx", MovieContainer::Avi, 30, 48000, 1},
                                           DecoderCase{"resampled.divx", MovieContainer::Avi, 20, 22050, 1},
                                           DecoderCase{"plain.mov", MovieContainer::QuickTime, 30, 48000, 1},
                                           DecoderCase{"stereo.mov", MovieContainer::QuickTime, 25, 44100, 2},
                                           DecoderCase{"silent.mov", MovieContainer::QuickTime, 10, 0, 1}),
                         [](const ::testing::TestParamInfo<DecoderCase>& info) {
                             // GoogleTest accepts no dots in a parameter name. Keeping the
                             // extension leaves the names unique: plain_divx and plain_mov.
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '.') ch = '_';
                             return name;
                         });

// The colour of the picture's centre as the screen format reads it.
void centreColour(const MovieVideoFrame* frame, Uint8& r, Uint8& g, Uint8& b) {
    const SDL_Surface* s = frame->surface;
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + (s->h / 2) * s->pitch;
    // Stays 0, which reads as black, for a depth other than 2 or 4 bytes. The 24-bit case below
    // can therefore pass its red check only when the picture's own surface has one of those
    // depths.
    Uint32 pixel = 0;
    if (s->format->BytesPerPixel == 4) pixel = reinterpret_cast<const Uint32*>(row)[s->w / 2];
    if (s->format->BytesPerPixel == 2) pixel = reinterpret_cast<const Uint16*>(row)[s->w / 2];
    SDL_GetRGB(pixel, s->format, &r, &g, &b);
}

TEST_F(SdlVideo, PicturesKeepTheirColoursInEveryScreenFormat) {
    const std::string path = folder.path + "/colours.divx";
    TestMovie movie;
    movie.pictures = 4;
    ASSERT_TRUE(writeTestMovie(path, movie));
    struct Format {
        int bits;
        Uint32 r, g, b;
    };
    const Format formats[] = {{32, 0x00FF0000, 0x0000FF00, 0x000000FF},
                              {32, 0x000000FF, 0x0000FF00, 0x00FF0000},
                              {16, 0xF800, 0x07E0, 0x001F},
                              {24, 0xFF0000, 0x00FF00, 0x0000FF}};  // converted by the blit
    for (const Format& f : formats) {
        // This surface just lends its pixel format; the picture's size is given separately. It is
        // freed last because the frame was created from a pointer to that format.
        SDL_Surface* target = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, f.bits, f.r, f.g, f.b, 0);
        ASSERT_NE(target, nullptr);
        MovieFile* file = movieOpen(path.c_str());
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(movieSelectVideoStream(file, 0));
        MovieVideoFrame* frame = movieCreateVideoFrame(file, target->format, 333, 250);
        ASSERT_NE(frame, nullptr);
        Uint8 r, g, b;
        ASSERT_TRUE(movieGetVideoFrame(file, frame));
        centreColour(frame, r, g, b);
        // Of the four pictures the first two are red and the last two blue. Swapped channels would
        // fail both limits, which leave room for coding and 16-bit rounding losses.
        EXPECT_GT(r, 180) << f.bits << " bits";
        EXPECT_LT(b, 70) << f.bits << " bits";
        ASSERT_TRUE(movieGetVideoFrame(file, frame));
        ASSERT_TRUE(movieGetVideoFrame(file, frame));  // third: the blue half
        centreColour(frame, r, g, b);
        EXPECT_LT(r, 70) << f.bits << " bits";
        EXPECT_GT(b, 180) << f.bits << " bits";
        movieFreeVideoFrame(frame);
        movieFree(file);
        SDL_FreeSurface(target);
    }
}

// FFmpeg's libraries are open while a movie or one of its pictures lives,
// in whichever order they go, and closed after the last; a second movie
// opens them again and plays.
TEST_F(SdlVideo, TheLibrariesAreHeldWhileAMovieOrItsPictureLives) {
    const std::string path = folder.path + "/held.divx";
    TestMovie movie;
    movie.pictures = 3;
    ASSERT_TRUE(writeTestMovie(path, movie));
    ASSERT_FALSE(movieLibrariesOpen());
    // Freeing the movie first shows that a picture alone holds the libraries; the second round
    // shows the same for the movie alone. Each round also starts from closed libraries, so
    // reopening is tested twice.
    for (bool pictureLast : {true, false, true}) {
        MovieFile* file = movieOpen(path.c_str());
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(movieLibrariesOpen());
        ASSERT_TRUE(movieSelectVideoStream(file, 0));
        MovieVideoFrame* frame = movieCreateVideoFrame(file, screen->format, 64, 48);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(movieGetVideoFrame(file, frame));
        if (pictureLast) {
            movieFree(file);
            EXPECT_TRUE(movieLibrariesOpen()) << "the picture's conversion still lives";
            movieFreeVideoFrame(frame);
        } else {
            movieFreeVideoFrame(frame);
            EXPECT_TRUE(movieLibrariesOpen()) << "the movie still plays";
            movieFree(file);
        }
        EXPECT_FALSE(movieLibrariesOpen());
    }
    EXPECT_EQ(movieOpen(nullptr), nullptr);
    EXPECT_FALSE(movieLibrariesOpen()) << "a refused movie holds nothing";
    moviePrintErrors(stdout);
}

TEST_F(SdlVideo, FilesThatAreNotMoviesAreRefusedWithErrors) {
    const std::string garbage = folder.path + "/garbage.divx";
    ASSERT_TRUE(writeGarbageFile(garbage, 4096));
    const std::string empty = folder.path + "/empty.mov";
    ASSERT_TRUE(writeGarbageFile(empty, 0));
    const std::string missing = folder.path + "/missing.mov";
    for (const std::string& path : {garbage, empty, missing}) {
        // Empties the list first, so that the errors counted below belong to this path and not to
        // the one before.
        moviePrintErrors(stderr);
        EXPECT_EQ(movieOpen(path.c_str()), nullptr) << path;
        EXPECT_GT(moviePendingErrorCount(), 0) << path;
    }
    std::FILE* sink = std::tmpfile();
    ASSERT_NE(sink, nullptr);
    moviePrintErrors(sink);
    // The errors of the last path are still pending after the loop. ftell counts buffered output
    // too, so no flush is needed.
    EXPECT_GT(std::ftell(sink), 0);
    std::fclose(sink);
    EXPECT_EQ(moviePendingErrorCount(), 0);
}

TEST_F(SdlVideo, ATruncatedMovieEndsEarlyWithoutHarm) {
    const std::string whole = folder.path + "/whole.divx";
    TestMovie movie;
    movie.pictures = 40;
    ASSERT_TRUE(writeTestMovie(whole, movie));
    std::FILE* in = std::fopen(whole.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<char> bytes(1 << 20);
    // The buffer's size is read as the limit, 1 MiB, before resize shrinks it to the bytes
    // actually read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
    const std::string cut = folder.path + "/cut.divx";
    std::FILE* out = std::fopen(cut.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size() / 2, out);
    std::fclose(out);

    MovieFile* file = movieOpen(cut.c_str());
    ASSERT_NE(file, nullptr);  // the header is whole
    ASSERT_TRUE(movieSelectVideoStream(file, 0));
    ASSERT_TRUE(movieSelectAudioStream(file, 0));
    MovieVideoFrame* frame = movieCreateVideoFrame(file, screen->format, 64, 48);
    ASSERT_NE(frame, nullptr);
    // The limit of 1000 stops a decoder that would go on delivering pictures forever. The cut
    // movie must give at least one picture, fewer than 40, and still raise the last flag.
    int pictures = 0;
    while (movieGetVideoFrame(file, frame) && pictures < 1000) ++pictures;
    EXPECT_TRUE(frame->last);
    EXPECT_GT(pictures, 0);
    EXPECT_LT(pictures, movie.pictures);
    MovieAudioFrame* sound = movieCreateAudioFrame(file, 4096);
    ASSERT_NE(sound, nullptr);
    // 100 blocks of 2048 samples are about 4.3 s, well past the 1.6 s of the whole movie, so most
    // of these calls must succeed with no sound left to read.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(movieGetAudioFrame(file, sound));
    movieFreeAudioFrame(sound);
    movieFreeVideoFrame(frame);
    movieFree(file);
}

}  // namespace
