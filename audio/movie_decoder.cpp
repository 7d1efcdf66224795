// audio/movie_decoder.cpp -- the movie decoder on libavformat, libavcodec,
// libswscale and libswresample: two demuxing sides, pictures into surfaces,
// sound into the mixer's format, and the list of pending errors.
#include "audio/movie_decoder.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "audio/movie_libraries.h"

namespace {

// FFmpeg's functions, reached through the libraries each movie holds open.
const MovieLibraries& ff() { return movieLibraries(); }

// The sound format in force until movieSetAudioOutput names another.
constexpr int kDefaultOutputRate = 48000;
constexpr int kDefaultOutputChannels = 1;
constexpr int kBytesPerSample = 2;  // signed 16-bit
// Bounds what movieSetAudioOutput accepts from its caller; the movie's own channel count is not
// held to it.
constexpr int kMaxOutputChannels = 8;
// Applies to the picture size the caller asks for, not to the movie's own, which swscale brings to
// that size.
constexpr int kMaxFrameSide = 4096;
constexpr int64_t kMsPerSecond = 1000;

// --- pending errors: a fixed ring of lines, shared by both threads ---

constexpr int kMaxPendingErrors = 16;
// Terminator included: a longer message is cut to 255 characters.
constexpr int kErrorLength = 256;

// The first count entries are valid, oldest first; lock guards both lines and count.
struct PendingErrors {
    std::mutex lock;
    char lines[kMaxPendingErrors][kErrorLength] = {};
    int count = 0;
};

// Built at the first call; the language makes that first construction happen once even when two
// threads arrive together.
PendingErrors& pendingErrors() {
    static PendingErrors errors;
    return errors;
}

// The text is formatted before the lock is taken, so the lock covers little more than the copy.
// The mutex is not recursive: calling this with errors.lock held would deadlock.
void pushError(const char* format, ...) {
    char line[kErrorLength];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    PendingErrors& errors = pendingErrors();
    std::lock_guard<std::mutex> guard(errors.lock);
    if (errors.count == kMaxPendingErrors) {
        // Keep the newest: the first lines are usually the least telling.
        std::memmove(errors.lines[0], errors.lines[1], sizeof errors.lines[0] * (kMaxPendingErrors - 1));
        --errors.count;
    }
    std::memcpy(errors.lines[errors.count++], line, sizeof line);
}

void pushAvError(const char* what, int code) {
    // av_strerror writes a generic text for codes it does not know, so there is something to print
    // either way.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ff().av_strerror(code, text, sizeof text);
    pushError("%s: %s", what, text);
}

// FFmpeg's own complaints join the pending errors instead of going to the
// terminal in the middle of a game.
void logToPendingErrors(void*, int level, const char* format, va_list args) {
    // FFmpeg's levels grow as messages matter less: errors, fatal errors and panics pass, warnings
    // and chatter are dropped.
    if (level > AV_LOG_ERROR) return;
    char line[kErrorLength];
    std::vsnprintf(line, sizeof line, format, args);
    const size_t length = std::strlen(line);
    // moviePrintErrors ends the lines itself; a newline kept here would leave blank ones between
    // them.
    if (length > 0 && line[length - 1] == '\n') line[length - 1] = '\0';
    pushError("ffmpeg: %s", line);
}

// --- one demuxing side: its own format context, one stream, one decoder ---

struct MovieSide {
    // Owned by the side: openSide opens it, closeSide closes it.
    AVFormatContext* format = nullptr;
    // Null unless a stream is selected and its decoder open; movieValidVideo and movieValidAudio
    // rest on this.
    AVCodecContext* codec = nullptr;
    // The packet and the frame are allocated at the first selection and used again for all reads
    // until closeSide.
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    // Index into format->streams, not the count within one type that callers pass to selectStream.
    int streamIndex = -1;
    bool flushed = false;   // the end of input was sent to the decoder
    bool finished = false;  // the decoder gave its last frame
};

// The FFmpeg calls take the address of a pointer, accept a null one and leave null behind, so a
// side opened half way or not at all can be closed too. The final assignment resets the index and
// the flags.
void closeSide(MovieSide& side) {
    ff().avcodec_free_context(&side.codec);
    ff().av_packet_free(&side.packet);
    ff().av_frame_free(&side.frame);
    ff().avformat_close_input(&side.format);
    side = MovieSide{};
}

bool openSide(MovieSide& side, const char* path) {
    int code = ff().avformat_open_input(&side.format, path, nullptr, nullptr);
    // A failed avformat_open_input has already freed its context and nulled the pointer, so there
    // is nothing to close here; after the next call fails, the context is still open and must be
    // closed.
    if (code < 0) {
        pushAvError(path, code);
        return false;
    }
    code = ff().avformat_find_stream_info(side.format, nullptr);
    if (code < 0) {
        pushAvError(path, code);
        closeSide(side);
        return false;
    }
    return true;
}

// The stream of the index-th stream of `type`, or -1.
int findStream(const AVFormatContext* format, AVMediaType type, int index) {
    int seen = 0;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (format->streams[i]->codecpar->codec_type != type) continue;
        // Counts streams of the wanted type alone: with video, audio, audio in the file, audio
        // index 1 gives stream 2.
        if (seen++ == index) return static_cast<int>(i);
    }
    return -1;
}

// The former decoder goes first and the failure paths free the new one, so a false result leaves
// the side without a decoder rather than with a stale or half-opened one.
bool selectStream(MovieSide& side, AVMediaType type, int index, const char* what) {
    ff().avcodec_free_context(&side.codec);
    side.streamIndex = -1;
    if (!side.format) return false;
    const int stream = findStream(side.format, type, index);
    if (stream < 0) return false;  // a silent movie is no error
    const AVCodecParameters* parameters = side.format->streams[stream]->codecpar;
    const AVCodec* decoder = ff().avcodec_find_decoder(parameters->codec_id);
    if (!decoder) {
        pushError("movie: no decoder for the %s stream (%s)", what, ff().avcodec_get_name(parameters->codec_id));
        return false;
    }
    side.codec = ff().avcodec_alloc_context3(decoder);
    // A context that could not be allocated becomes an ordinary error code, so one failure path
    // below serves all three steps.
    int code = side.codec ? ff().avcodec_parameters_to_context(side.codec, parameters) : AVERROR(ENOMEM);
    if (code >= 0) {
        // The codec parameters do not carry the unit of the packet timestamps; the decoder has to
        // be told it separately, before it opens.
        side.codec->pkt_timebase = side.format->streams[stream]->time_base;
        code = ff().avcodec_open2(side.codec, decoder, nullptr);
    }
    if (code < 0) {
        pushAvError(what, code);
        ff().avcodec_free_context(&side.codec);
        return false;
    }
    if (!side.packet) side.packet = ff().av_packet_alloc();
    if (!side.frame) side.frame = ff().av_frame_alloc();
    if (!side.packet || !side.frame) {
        pushError("movie: out of memory");
        ff().avcodec_free_context(&side.codec);
        return false;
    }
    // Only this side's stream is demuxed; the other side reads the rest.
    for (unsigned i = 0; i < side.format->nb_streams; ++i)
        side.format->streams[i]->discard = static_cast<int>(i) == stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    // Set once nothing can fail any more. The flags are cleared with it because the new decoder
    // has been fed nothing, even if the former one had run to its end.
    side.streamIndex = stream;
    side.flushed = false;
    side.finished = false;
    return true;
}

// The next decoded frame of the side's stream into side.frame; false at the
// end of the stream (or on an error that ends it).
bool decodeNext(MovieSide& side) {
    // The finished flag sticks: after the end, further calls return at once until selectStream
    // clears it.
    if (!side.codec || side.finished) return false;
    for (;;) {
        // Asks for a frame before feeding a packet, since one packet may yield several frames or
        // none. Input is read only when the decoder answers EAGAIN, so it has room for the packet
        // sent below.
        int code = ff().avcodec_receive_frame(side.codec, side.frame);
        if (code >= 0) return true;
        if (code == AVERROR_EOF) {
            side.finished = true;
            return false;
        }
        if (code != AVERROR(EAGAIN)) {
            pushAvError("movie: decoding", code);
            side.finished = true;
            return false;
        }
        if (side.flushed) {  // drained decoder that still asks for input
            side.finished = true;
            return false;
        }
        code = ff().av_read_frame(side.format, side.packet);
        if (code < 0) {
            if (code != AVERROR_EOF) pushAvError("movie: reading", code);
            // The null packet starts draining: frames the decoder held back for reordering still
            // come out on the next rounds, and then AVERROR_EOF. A read error is treated the same
            // way, so what was read before it is not lost.
            ff().avcodec_send_packet(side.codec, nullptr);
            side.flushed = true;
            continue;
        }
        // The discard setting is a request to the demuxer, which may still hand over packets of
        // other streams.
        if (side.packet->stream_index == side.streamIndex) {
            code = ff().avcodec_send_packet(side.codec, side.packet);
            // A damaged packet costs one picture, not the movie.
            if (code < 0 && code != AVERROR(EAGAIN) && code != AVERROR_INVALIDDATA)
                pushAvError("movie: decoding", code);
        }
        // Releases the packet's data whether it was sent or skipped, as av_read_frame will fill
        // the same packet again; the decoder keeps its own reference to what it needs.
        ff().av_packet_unref(side.packet);
    }
}

// Milliseconds of a timestamp of the side's stream from the movie's start.
int64_t sideMs(const MovieSide& side, int64_t pts) {
    // Needs a selected stream and a real timestamp: callers test for AV_NOPTS_VALUE first.
    const AVStream* stream = side.format->streams[side.streamIndex];
    int64_t start = side.format->start_time;
    if (start == AV_NOPTS_VALUE) start = 0;
    // The two terms have different units: pts counts in the stream's time base, start_time in
    // AV_TIME_BASE units (microseconds). A pts of 180000 at 1/90000 is 2000 ms; with a start_time
    // of 500000, or 500 ms, the result is 1500.
    const int64_t ms = ff().av_rescale_q(pts, stream->time_base, AVRational{1, static_cast<int>(kMsPerSecond)}) -
                       ff().av_rescale(start, kMsPerSecond, AV_TIME_BASE);
    // A frame stamped before the start counts as 0; the callers go on to cast the result to
    // unsigned.
    return ms < 0 ? 0 : ms;
}

// --- the sound's output and its queue of converted samples ---

struct AudioOutput {
    int rate = kDefaultOutputRate;
    int channels = kDefaultOutputChannels;
    SwrContext* resampler = nullptr;
    // Interleaved values, one per channel, so a stereo sample frame takes two entries.
    std::vector<int16_t> queue;  // converted samples not yet handed out
    // Values before this index are already handed out. It does not pass the queue's size;
    // queueConverted erases that front part and sets it back to 0.
    size_t queueStart = 0;
    // Includes the silence that fills up a short frame, so that timestamps keep moving on.
    uint64_t deliveredFrames = 0;  // sample frames handed out so far
    // Stays -1 until the first sound frame is decoded.
    int64_t firstMs = -1;          // the first sound's time from the movie's start
    bool resamplerDrained = false;
};

}  // namespace

// Both sides open the same path, each with its own reading position, so pictures and sound can be
// taken at different paces without queuing the other's packets. A MovieFile also stands for one
// hold on the FFmpeg libraries, given back in movieFree.
struct MovieFile {
    MovieSide video;
    MovieSide audio;
    AudioOutput output;
    // Milliseconds of the last picture delivered; it also stands in for a picture without a
    // timestamp.
    int64_t position = 0;
    int64_t videoDuration = 0;
    int64_t duration = 0;
};

namespace {

// Prefers the stream's own duration, then its frame count at the average rate; 0 means unknown.
int64_t streamDurationMs(const AVFormatContext* format, int streamIndex) {
    if (!format || streamIndex < 0) return 0;
    const AVStream* stream = format->streams[streamIndex];
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return ff().av_rescale_q(stream->duration, stream->time_base, AVRational{1, static_cast<int>(kMsPerSecond)});
    // With 250 frames at 25/1, the inverted rate 1/25 is the unit of the count: 10 seconds, or
    // 10000.
    if (stream->nb_frames > 0 && stream->avg_frame_rate.num > 0)
        return ff().av_rescale_q(stream->nb_frames, av_inv_q(stream->avg_frame_rate),
                                 AVRational{1, static_cast<int>(kMsPerSecond)});
    return 0;
}

int64_t formatDurationMs(const AVFormatContext* format) {
    if (!format || format->duration == AV_NOPTS_VALUE || format->duration <= 0) return 0;
    return ff().av_rescale(format->duration, kMsPerSecond, AV_TIME_BASE);
}

// Builds the conversion from the decoder's format to the one in output, replacing any former one.
// On failure the resampler is left null, which makes movieValidAudio false.
bool makeResampler(MovieFile* file) {
    AudioOutput& out = file->output;
    ff().swr_free(&out.resampler);
    if (!file->audio.codec) return false;
    AVChannelLayout outLayout;
    ff().av_channel_layout_default(&outLayout, out.channels);
    AVChannelLayout inLayout;
    if (file->audio.codec->ch_layout.nb_channels > 0)
        ff().av_channel_layout_copy(&inLayout, &file->audio.codec->ch_layout);
    else
        ff().av_channel_layout_default(&inLayout, 1);
    // Such a layout knows its number of channels but not their places. The default layout for that
    // number, stereo for 2, gives the resampler something to mix from.
    if (inLayout.order == AV_CHANNEL_ORDER_UNSPEC) {
        // Read before the uninit, which clears the layout.
        const int count = inLayout.nb_channels;
        ff().av_channel_layout_uninit(&inLayout);
        ff().av_channel_layout_default(&inLayout, count);
    }
    // S16 is the interleaved format, which is why queueConverted passes a single target pointer.
    int code = ff().swr_alloc_set_opts2(&out.resampler, &outLayout, AV_SAMPLE_FMT_S16, out.rate, &inLayout,
                                        file->audio.codec->sample_fmt, file->audio.codec->sample_rate, 0, nullptr);
    ff().av_channel_layout_uninit(&inLayout);
    ff().av_channel_layout_uninit(&outLayout);
    if (code >= 0) code = ff().swr_init(out.resampler);
    if (code < 0) {
        pushAvError("movie: resampler", code);
        ff().swr_free(&out.resampler);
        return false;
    }
    // Samples still queued were converted to the former format and cannot be mixed with the new
    // ones.
    out.queue.clear();
    out.queueStart = 0;
    out.resamplerDrained = false;
    return true;
}

// Converts `frame` (null: what the resampler still holds) onto the queue.
void queueConverted(AudioOutput& out, const AVFrame* frame) {
    const int inSamples = frame ? frame->nb_samples : 0;
    // An upper bound that counts what the resampler still holds from earlier frames, not the exact
    // number to come.
    const int room = ff().swr_get_out_samples(out.resampler, inSamples);
    if (room <= 0) return;
    // The used front is dropped here rather than at each hand-out, so the rest moves at most once
    // per conversion and the queue does not grow with the movie.
    if (out.queueStart > 0) {
        out.queue.erase(out.queue.begin(), out.queue.begin() + static_cast<ptrdiff_t>(out.queueStart));
        out.queueStart = 0;
    }
    const size_t old = out.queue.size();
    out.queue.resize(old + static_cast<size_t>(room) * static_cast<size_t>(out.channels));
    // Taken after the resize, which may have moved the storage.
    uint8_t* target = reinterpret_cast<uint8_t*>(out.queue.data() + old);
    const int made = ff().swr_convert(out.resampler, &target, room,
                                      frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inSamples);
    // Cuts the queue back to what was made. With room for 1120 samples, 1114 made and two
    // channels, it grew by 2240 values and keeps 2228; after an error it keeps none of them.
    out.queue.resize(old + static_cast<size_t>(made > 0 ? made : 0) * static_cast<size_t>(out.channels));
    if (made < 0) pushAvError("movie: resampling", made);
}

// Tops the queue up to at least `samples` values, or until the sound ends.
void fillQueue(MovieFile* file, size_t samples) {
    // Runs in three stages: decoded frames while there are any, then once the tail held in the
    // resampler, then a return with the queue short. The caller has to cope with fewer values than
    // it asked for.
    AudioOutput& out = file->output;
    while (out.queue.size() - out.queueStart < samples) {
        if (decodeNext(file->audio)) {
            const AVFrame* frame = file->audio.frame;
            if (out.firstMs < 0) {
                const int64_t pts = frame->best_effort_timestamp;
                // Taken from the first frame alone; later times are counted from the samples
                // delivered. A first frame without a timestamp starts at 0.
                out.firstMs = pts == AV_NOPTS_VALUE ? 0 : sideMs(file->audio, pts);
            }
            queueConverted(out, frame);
            ff().av_frame_unref(file->audio.frame);
        } else if (!out.resamplerDrained) {
            queueConverted(out, nullptr);
            out.resamplerDrained = true;
        } else {
            return;
        }
    }
}

// The FFmpeg pixel format that matches an SDL surface format byte for byte,
// or AV_PIX_FMT_NONE.
AVPixelFormat pixelFormatOf(const SDL_PixelFormat* format) {
    // SDL's masks describe the pixel as a number, FFmpeg's names the bytes in memory. Red at
    // 0x00FF0000 lies third in memory on a little-endian machine, after blue and green, hence BGR0
    // there and 0RGB on a big-endian one.
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    if (format->BitsPerPixel == 32 && format->Rmask == 0x00FF0000 && format->Gmask == 0x0000FF00 &&
        format->Bmask == 0x000000FF)
        return little ? AV_PIX_FMT_BGR0 : AV_PIX_FMT_0RGB;
    if (format->BitsPerPixel == 32 && format->Rmask == 0x000000FF && format->Gmask == 0x0000FF00 &&
        format->Bmask == 0x00FF0000)
        return little ? AV_PIX_FMT_RGB0 : AV_PIX_FMT_0BGR;
    if (format->BitsPerPixel == 16 && format->Rmask == 0xF800 && format->Gmask == 0x07E0 && format->Bmask == 0x001F)
        return little ? AV_PIX_FMT_RGB565LE : AV_PIX_FMT_RGB565BE;
    return AV_PIX_FMT_NONE;
}

}  // namespace

MovieFile* movieOpen(const char* path) {
    if (!path) {
        pushError("movie: no file name");
        return nullptr;
    }
    std::string why;
    // The hold comes before the MovieFile because even freeing one calls into FFmpeg. From the
    // allocation on, failures go through movieFree, which gives the hold back.
    if (!holdMovieLibraries(why)) {
        pushError("movie: FFmpeg cannot be opened: %s", why.c_str());
        return nullptr;
    }
    // Opened afresh, the libraries forget where their complaints go.
    ff().av_log_set_callback(logToPendingErrors);
    MovieFile* file = new MovieFile;
    if (!openSide(file->video, path) || !openSide(file->audio, path)) {
        movieFree(file);
        return nullptr;
    }
    file->duration = formatDurationMs(file->video.format);
    // One kind of stream is enough. None is selected yet: frames can be had only after
    // movieSelectVideoStream or movieSelectAudioStream.
    if (findStream(file->video.format, AVMEDIA_TYPE_VIDEO, 0) < 0 &&
        findStream(file->audio.format, AVMEDIA_TYPE_AUDIO, 0) < 0) {
        pushError("%s: neither pictures nor sound", path);
        movieFree(file);
        return nullptr;
    }
    return file;
}

void movieFree(MovieFile* file) {
    if (!file) return;
    closeSide(file->video);
    closeSide(file->audio);
    ff().swr_free(&file->output.resampler);
    delete file;
    // Must come last: the calls above still run code inside the libraries.
    releaseMovieLibraries();
}

bool movieSelectVideoStream(MovieFile* file, int index) {
    if (!file) return false;
    if (!selectStream(file->video, AVMEDIA_TYPE_VIDEO, index, "video")) return false;
    file->position = 0;
    file->videoDuration = streamDurationMs(file->video.format, file->video.streamIndex);
    // The two durations fill in for each other: a stream of unknown length takes the container's,
    // and a container of unknown length takes the stream's. Both stay 0 when neither is known.
    if (file->videoDuration <= 0) file->videoDuration = file->duration;
    if (file->duration <= 0) file->duration = file->videoDuration;
    return true;
}

bool movieSelectAudioStream(MovieFile* file, int index) {
    if (!file) return false;
    if (!selectStream(file->audio, AVMEDIA_TYPE_AUDIO, index, "audio")) return false;
    if (!makeResampler(file)) {
        // A decoder without a resampler could not deliver sound, so the selection is undone as a
        // whole.
        ff().avcodec_free_context(&file->audio.codec);
        file->audio.streamIndex = -1;
        return false;
    }
    // The sound's clock starts anew with the stream: no frames delivered, first time unknown.
    file->output.deliveredFrames = 0;
    file->output.firstMs = -1;
    return true;
}

bool movieValidVideo(const MovieFile* file) { return file && file->video.codec; }
// Both are needed: a failed movieSetAudioOutput can leave the decoder open without a resampler.
bool movieValidAudio(const MovieFile* file) { return file && file->audio.codec && file->output.resampler; }

bool movieSetAudioOutput(MovieFile* file, int frequency, int channels) {
    if (!file || frequency <= 0 || channels <= 0 || channels > kMaxOutputChannels) {
        pushError("movie: unusable sound output (%d Hz, %d channels)", frequency, channels);
        return false;
    }
    file->output.rate = frequency;
    file->output.channels = channels;
    // Without a selected sound stream the format is merely stored, and movieSelectAudioStream
    // builds the resampler from it later.
    return !file->audio.codec || makeResampler(file);
}

// The file serves only to check that there are pictures; the result keeps no pointer to it. The
// caller frees the result with movieFreeVideoFrame.
MovieVideoFrame* movieCreateVideoFrame(MovieFile* file, const SDL_PixelFormat* format, int width, int height) {
    if (!movieValidVideo(file) || !format) return nullptr;
    if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide) {
        pushError("movie: picture size %dx%d refused", width, height);
        return nullptr;
    }
    // A screen format swscale cannot write gets a 32-bit picture that the
    // blit converts.
    SDL_Surface* surface =
        pixelFormatOf(format) != AV_PIX_FMT_NONE
            ? SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, format->BitsPerPixel, format->Rmask, format->Gmask,
                                   format->Bmask, 0)
            : SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!surface) {
        pushError("movie: no picture surface: %s", SDL_GetError());
        return nullptr;
    }
    // Its picture conversion lives in the libraries: they stay open until
    // it is freed, which may come after the movie's file.
    std::string why;
    if (!holdMovieLibraries(why)) {
        SDL_FreeSurface(surface);
        pushError("movie: FFmpeg cannot be opened: %s", why.c_str());
        return nullptr;
    }
    MovieVideoFrame* frame = new MovieVideoFrame;
    frame->surface = surface;
    return frame;
}

bool movieGetVideoFrame(MovieFile* file, MovieVideoFrame* frame) {
    if (!movieValidVideo(file) || !frame || !frame->surface) return false;
    MovieSide& side = file->video;
    if (!decodeNext(side)) {
        // Set by the call after the final picture, not together with it; the surface is left as it
        // was.
        frame->last = true;
        return false;
    }
    const AVFrame* picture = side.frame;
    SDL_Surface* surface = frame->surface;
    const AVPixelFormat target = pixelFormatOf(surface->format);
    // Returns the same scaler while sizes and formats stay the same, and replaces it when the
    // movie's pictures change, freeing the old one itself.
    frame->scaler = ff().sws_getCachedContext(frame->scaler, picture->width, picture->height,
                                              static_cast<AVPixelFormat>(picture->format), surface->w, surface->h,
                                              target, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!frame->scaler) {
        pushError("movie: cannot convert %dx%d pictures", picture->width, picture->height);
        ff().av_frame_unref(side.frame);
        return false;
    }
    // Comes before surface->pixels is read, as that pointer may be valid only while the surface is
    // locked.
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // The target formats are packed, so the first plane holds everything and the others stay null.
    uint8_t* planes[4] = {static_cast<uint8_t*>(surface->pixels), nullptr, nullptr, nullptr};
    int pitches[4] = {surface->pitch, 0, 0, 0};
    ff().sws_scale(frame->scaler, picture->data, picture->linesize, 0, picture->height, planes, pitches);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

    const int64_t pts = picture->best_effort_timestamp;
    // Worked out before the unref below, which clears the frame's fields.
    const int64_t ms = pts == AV_NOPTS_VALUE ? file->position : sideMs(side, pts);
    ff().av_frame_unref(side.frame);
    file->position = ms;
    frame->timestamp = static_cast<uint64_t>(ms);
    frame->ready = true;
    return true;
}

void movieFreeVideoFrame(MovieVideoFrame* frame) {
    if (!frame) return;
    SDL_FreeSurface(frame->surface);
    ff().sws_freeContext(frame->scaler);
    delete frame;
    // Gives back the hold taken in movieCreateVideoFrame, once the scaler is gone.
    releaseMovieLibraries();
}

MovieAudioFrame* movieCreateAudioFrame(MovieFile* file, int bytes) {
    if (!movieValidAudio(file)) return nullptr;
    const int frameBytes = kBytesPerSample * file->output.channels;
    // Rounds down to whole sample frames: 4099 bytes in stereo, at 4 bytes a frame, become 4096.
    // Less than one frame gives 0 and is refused.
    const int capacity = bytes / frameBytes * frameBytes;
    if (capacity <= 0) return nullptr;
    MovieAudioFrame* frame = new MovieAudioFrame;
    frame->buffer = new uint8_t[static_cast<size_t>(capacity)];
    frame->capacity = capacity;
    return frame;
}

bool movieGetAudioFrame(MovieFile* file, MovieAudioFrame* frame) {
    if (!movieValidAudio(file) || !frame || !frame->buffer) return false;
    AudioOutput& out = file->output;
    // Counts single values, not sample frames, like the queue.
    const size_t wanted = static_cast<size_t>(frame->capacity / kBytesPerSample);
    fillQueue(file, wanted);
    const size_t available = out.queue.size() - out.queueStart;
    const size_t taken = available < wanted ? available : wanted;
    std::memcpy(frame->buffer, out.queue.data() + out.queueStart, taken * kBytesPerSample);
    // What the queue could not supply becomes silence. After the sound has ended the whole buffer
    // is silent and the call still returns true, so the result does not tell the end.
    std::memset(frame->buffer + taken * kBytesPerSample, 0, (wanted - taken) * kBytesPerSample);
    out.queueStart += taken;

    const int64_t firstMs = out.firstMs < 0 ? 0 : out.firstMs;
    // The time of this buffer's first sample, as deliveredFrames is raised only afterwards. With a
    // first sound at 40 ms and 24000 frames delivered at 48000 Hz, it is 40 + 500 = 540.
    frame->timestamp =
        static_cast<uint64_t>(firstMs) + out.deliveredFrames * kMsPerSecond / static_cast<uint64_t>(out.rate);
    frame->size = frame->capacity;
    out.deliveredFrames += wanted / static_cast<size_t>(out.channels);
    return true;
}

// Holds no FFmpeg object, so unlike a video frame it has no hold on the libraries to give back.
void movieFreeAudioFrame(MovieAudioFrame* frame) {
    if (!frame) return;
    delete[] frame->buffer;
    delete frame;
}

int64_t moviePosition(const MovieFile* file) { return file ? file->position : 0; }
int64_t movieVideoDuration(const MovieFile* file) { return file ? file->videoDuration : 0; }
int64_t movieDuration(const MovieFile* file) { return file ? file->duration : 0; }

// Prints oldest first and empties the list, so a line appears once. The lock is held throughout: a
// thread reporting an error meanwhile waits for the printing to end.
void moviePrintErrors(FILE* out) {
    PendingErrors& errors = pendingErrors();
    std::lock_guard<std::mutex> guard(errors.lock);
    for (int i = 0; i < errors.count; ++i) std::fprintf(out, "%s\n", errors.lines[i]);
    errors.count = 0;
}

int moviePendingErrorCount() {
    PendingErrors& errors = pendingErrors();
    std::lock_guard<std::mutex> guard(errors.lock);
    return errors.count;
}
