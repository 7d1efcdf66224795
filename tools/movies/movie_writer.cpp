// tools/movies/movie_writer.cpp -- the movie encoder: swscale into YUV 4:2:0,
// the mpeg4 encoder at a fixed quantiser, PCM sound, AVI or QuickTime muxing
// with every time- and version-dependent field left out.
#include "tools/movies/movie_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <cstring>

namespace {
// Turns a run of BGRX pictures and a ready-made soundtrack into one AVI or QuickTime file through
// FFmpeg's libraries. Opening builds the encoders and writes the header, each added picture is
// converted, encoded and followed by the sound up to its end, and closing drains the encoders
// before the trailer. Both streams pass through one encode routine, which shares a single packet
// and hands the results to the muxer. A failure while adding a picture is remembered in the
// writer, so later pictures are refused, but the writer must still be closed to be freed.
constexpr int kSoundPacketFrames = 1024;
// Must agree with the 16-bit sample format chosen in openAudio, since writeSound sizes its copy by
// it.
constexpr int kBytesPerSample = 2;
// At most this many pictures from one key picture to the next: one second at the default 25
// pictures a second.
constexpr int kKeyFrameInterval = 25;

void report(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    std::fprintf(stderr, "movie writer: %s: %s\n", what, text);
}
}  // namespace

struct MovieWriter {
    MovieWriterSettings settings;
    std::vector<int16_t> soundtrack;
    // Counts sample frames, one sample for every channel, and serves both as the read position in
    // the soundtrack and as the next packet's timestamp.
    size_t soundFramesWritten = 0;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVStream* videoStream = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    // Doubles as the next picture's timestamp, because the video time base is one picture.
    int64_t picturesWritten = 0;
    bool headerWritten = false;
    bool failed = false;
};

namespace {

// Also used on a half-opened writer: FFmpeg's free functions accept null, so members not yet
// reached do no harm. The streams belong to the format context and go with it.
void freeWriter(MovieWriter* w) {
    avcodec_free_context(&w->video);
    avcodec_free_context(&w->audio);
    sws_freeContext(w->scaler);
    av_frame_free(&w->picture);
    av_packet_free(&w->packet);
    if (w->format) {
        // The file handle is held by the format context, so it has to be closed before the context
        // is freed.
        if (w->format->pb) avio_closep(&w->format->pb);
        avformat_free_context(w->format);
    }
    delete w;
}

// Sends `frame` (null: flush) and writes every packet that comes out.
bool encode(MovieWriter* w, AVCodecContext* codec, AVStream* stream, const AVFrame* frame, int64_t packetDuration) {
    int code = avcodec_send_frame(codec, frame);
    if (code < 0) {
        report("encoding", code);
        return false;
    }
    for (;;) {
        code = avcodec_receive_packet(codec, w->packet);
        // EAGAIN means the encoder wants another frame before it gives more, EOF that a flush has
        // finished. Both are normal ends, as one frame may yield no packet or several.
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
        if (code < 0) {
            report("encoding", code);
            return false;
        }
        // QuickTime needs each packet's duration, set in the codec's time
        // base before rescaling, or the last picture is lost.
        if (w->packet->duration == 0) w->packet->duration = packetDuration;
        // The muxer may replace the stream's time base when the header is written, so timestamps
        // are converted from the codec's units here.
        av_packet_rescale_ts(w->packet, codec->time_base, stream->time_base);
        w->packet->stream_index = stream->index;
        // The muxer takes over the packet's data and leaves the packet blank, which lets the same
        // one be used for the next round.
        code = av_interleaved_write_frame(w->format, w->packet);
        if (code < 0) {
            report("writing", code);
            return false;
        }
    }
}

// Sound packets up to the time of `pictures` pictures (all of it when
// `everything`), so that sound and pictures interleave in the file.
bool writeSound(MovieWriter* w, int64_t pictures, bool everything) {
    if (!w->audio) return true;
    const MovieWriterSettings& s = w->settings;
    const size_t totalFrames = w->soundtrack.size() / static_cast<size_t>(s.channels);
    // Worked out from the total picture count, so rounding never builds up: at 44100 Hz and 24
    // pictures a second, one picture reaches frame 1837 and two reach 3675.
    size_t until = static_cast<size_t>(pictures * s.sampleRate / s.framesPerSecond);
    if (everything || until > totalFrames) until = totalFrames;
    AVFrame* frame = av_frame_alloc();
    if (!frame) return false;
    bool ok = true;
    while (ok && w->soundFramesWritten < until) {
        // The last packet of a batch may be short: at 48000 Hz and 25 pictures a second, each
        // picture's 1920 frames go out as 1024 and 896.
        const size_t count = std::min<size_t>(kSoundPacketFrames, until - w->soundFramesWritten);
        // The buffer is sized from these fields, and the unref at the end of each round clears
        // them, so they are set again every time.
        frame->nb_samples = static_cast<int>(count);
        frame->format = w->audio->sample_fmt;
        av_channel_layout_copy(&frame->ch_layout, &w->audio->ch_layout);
        frame->sample_rate = s.sampleRate;
        if (av_frame_get_buffer(frame, 0) < 0) {
            ok = false;
            break;
        }
        // One copy is enough because this sample format is interleaved, as the soundtrack is, and
        // lies in a single plane.
        std::memcpy(frame->data[0], w->soundtrack.data() + w->soundFramesWritten * static_cast<size_t>(s.channels),
                    count * static_cast<size_t>(s.channels) * kBytesPerSample);
        frame->pts = static_cast<int64_t>(w->soundFramesWritten);
        ok = encode(w, w->audio, w->audioStream, frame, static_cast<int64_t>(count));
        w->soundFramesWritten += count;
        av_frame_unref(frame);
    }
    av_frame_free(&frame);
    return ok;
}

bool openVideo(MovieWriter* w) {
    const MovieWriterSettings& s = w->settings;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return false;
    w->videoStream = avformat_new_stream(w->format, nullptr);
    w->video = avcodec_alloc_context3(codec);
    if (!w->videoStream || !w->video) return false;
    AVCodecContext* c = w->video;
    c->width = s.width;
    c->height = s.height;
    c->time_base = AVRational{1, s.framesPerSecond};
    c->framerate = AVRational{s.framesPerSecond, 1};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->gop_size = kKeyFrameInterval;
    c->max_b_frames = 0;
    c->thread_count = 1;  // one thread: the same bytes on every run
    c->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
    // The encoder takes quality in lambda units, hence the factor. It counts only together with
    // the QSCALE flag above.
    c->global_quality = FF_QP2LAMBDA * s.quantiser;
    if (s.container == MovieContainer::Avi) c->codec_tag = MKTAG('X', 'V', 'I', 'D');
    // Has to be set before the encoder is opened, for formats that keep the codec headers once in
    // the file header instead of in the stream.
    if (w->format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int code = avcodec_open2(c, codec, nullptr);
    if (code < 0) {
        report("mpeg4 encoder", code);
        return false;
    }
    // Copied only after opening, when the encoder has filled in its header data.
    avcodec_parameters_from_context(w->videoStream->codecpar, c);
    w->videoStream->time_base = c->time_base;
    w->videoStream->avg_frame_rate = c->framerate;
    w->picture = av_frame_alloc();
    if (!w->picture) return false;
    w->picture->format = c->pix_fmt;
    w->picture->width = c->width;
    w->picture->height = c->height;
    if (av_frame_get_buffer(w->picture, 0) < 0) return false;
    // Source and target sizes are equal, so this only converts colour; the exact flags keep the
    // result repeatable.
    w->scaler = sws_getContext(s.width, s.height, AV_PIX_FMT_BGR0, s.width, s.height, AV_PIX_FMT_YUV420P,
                               SWS_BICUBIC | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    return w->scaler != nullptr;
}

bool openAudio(MovieWriter* w) {
    const MovieWriterSettings& s = w->settings;
    // Leaves the audio context null, which writeSound and movieWriterClose take to mean a movie
    // without sound.
    if (s.sampleRate <= 0) return true;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!codec) return false;
    w->audioStream = avformat_new_stream(w->format, nullptr);
    w->audio = avcodec_alloc_context3(codec);
    if (!w->audioStream || !w->audio) return false;
    AVCodecContext* c = w->audio;
    c->sample_fmt = AV_SAMPLE_FMT_S16;
    c->sample_rate = s.sampleRate;
    av_channel_layout_default(&c->ch_layout, s.channels);
    c->time_base = AVRational{1, s.sampleRate};
    c->flags |= AV_CODEC_FLAG_BITEXACT;
    int code = avcodec_open2(c, codec, nullptr);
    if (code < 0) {
        report("pcm encoder", code);
        return false;
    }
    avcodec_parameters_from_context(w->audioStream->codecpar, c);
    w->audioStream->time_base = c->time_base;
    return true;
}

}  // namespace

MovieWriter* movieWriterOpen(const std::string& path, const MovieWriterSettings& settings,
                             std::vector<int16_t> soundtrack) {
    MovieWriter* w = new MovieWriter;
    w->settings = settings;
    w->soundtrack = std::move(soundtrack);
    const char* formatName = settings.container == MovieContainer::Avi ? "avi" : "mov";
    int code = avformat_alloc_output_context2(&w->format, nullptr, formatName, path.c_str());
    if (code < 0 || !w->format) {
        report(formatName, code);
        freeWriter(w);
        return nullptr;
    }
    w->format->flags |= AVFMT_FLAG_BITEXACT;
    w->packet = av_packet_alloc();
    if (!w->packet || settings.channels <= 0 || !openVideo(w) || !openAudio(w)) {
        std::fprintf(stderr, "movie writer: cannot set up %s\n", path.c_str());
        freeWriter(w);
        return nullptr;
    }
    // The file is created only once both encoders are open, so a failed set-up does not touch an
    // existing file at this path.
    code = avio_open(&w->format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (code >= 0) code = avformat_write_header(w->format, nullptr);
    if (code < 0) {
        report(path.c_str(), code);
        freeWriter(w);
        return nullptr;
    }
    w->headerWritten = true;
    return w;
}

bool movieWriterAddPicture(MovieWriter* w, const uint8_t* pixels, int stride) {
    if (!w || w->failed) return false;
    // The encoder may still hold a reference to the last picture's buffer; this gives the frame a
    // buffer of its own before it is overwritten. The comma expression marks the writer as failed
    // and returns false.
    if (av_frame_make_writable(w->picture) < 0) return w->failed = true, false;
    const uint8_t* planes[1] = {pixels};
    const int strides[1] = {stride};
    sws_scale(w->scaler, planes, strides, 0, w->settings.height, w->picture->data, w->picture->linesize);
    w->picture->pts = w->picturesWritten;
    // With a fixed quantiser the encoder reads the quality from each frame, so it is set on every
    // picture.
    w->picture->quality = w->video->global_quality;
    if (!encode(w, w->video, w->videoStream, w->picture, 1)) return w->failed = true, false;
    ++w->picturesWritten;
    if (!writeSound(w, w->picturesWritten, false)) w->failed = true;
    return !w->failed;
}

bool movieWriterClose(MovieWriter* w) {
    if (!w) return false;
    bool ok = !w->failed;
    // The call stands left of the && so that it runs even after an earlier failure; the same holds
    // for the steps below.
    ok = encode(w, w->video, w->videoStream, nullptr, 1) && ok;
    // Sound longer than the pictures is still written to its end, and must go in before the audio
    // encoder is flushed.
    ok = writeSound(w, w->picturesWritten, true) && ok;
    if (w->audio) ok = encode(w, w->audio, w->audioStream, nullptr, 0) && ok;
    if (w->headerWritten) {
        const int code = av_write_trailer(w->format);
        if (code < 0) {
            report("trailer", code);
            ok = false;
        }
    }
    freeWriter(w);
    return ok;
}
