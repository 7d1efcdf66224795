// audio/movie_libraries.cpp -- opening FFmpeg's five libraries by the
// versions the game was built against, finding the decoder's functions in
// them, and closing them when the last hold goes.
#include "audio/movie_libraries.h"

#include <dlfcn.h>
#include <malloc.h>

#include <mutex>

namespace {

// These values index both kLibraryFiles and handles, so a new library needs its place in the enum
// and in the name list alike.
enum Library { AvUtil, SwResample, SwScale, AvCodec, AvFormat, LibraryCount };

// In the order they depend on one another; closed in the other.
const std::string kLibraryFiles[LibraryCount] = {
    "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." + std::to_string(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR),
};

// Guards holds, handles and functions while they change; movieLibraries() reads the table without
// it and relies on the caller's hold.
std::mutex lock;
// Above zero only when all five libraries are open and the whole function table is filled.
int holds = 0;
void* handles[LibraryCount] = {};
MovieLibraries functions{};

// Called with the lock held, also after a failed opening, when later handles are still null and
// are passed over.
void closeAll() {
    for (int i = LibraryCount - 1; i >= 0; --i)
        if (handles[i] != nullptr) {
            dlclose(handles[i]);
            handles[i] = nullptr;
        }
    // The pointers lead into unloaded code once the libraries are closed, so the table goes back
    // to nulls.
    functions = MovieLibraries{};
#ifdef __GLIBC__
    // What the decoders left free goes back to the system with them.
    malloc_trim(0);
#endif
}

// Function is deduced from the table's slot, so the raw address is cast to exactly the type that
// slot declares.
template <typename Function>
bool find(Library library, const char* name, Function& slot, std::string& why) {
    void* address = dlsym(handles[library], name);
    if (address == nullptr) {
        why = kLibraryFiles[library] + " has no " + name;
        return false;
    }
    slot = reinterpret_cast<Function>(address);
    return true;
}

// The macro uses one name as both the symbol looked up and the field filled. The && chain stops at
// the first missing symbol, so why names that one and the slots before it stay filled until
// closeAll().
bool findAll(std::string& why) {
    MovieLibraries& f = functions;
#define FERROWICK_FIND(library, name) find(library, #name, f.name, why)
    return FERROWICK_FIND(AvUtil, av_channel_layout_copy) && FERROWICK_FIND(AvUtil, av_channel_layout_default) &&
           FERROWICK_FIND(AvUtil, av_channel_layout_uninit) && FERROWICK_FIND(AvUtil, av_frame_alloc) &&
           FERROWICK_FIND(AvUtil, av_frame_free) && FERROWICK_FIND(AvUtil, av_frame_unref) &&
           FERROWICK_FIND(AvUtil, av_log_set_callback) && FERROWICK_FIND(AvUtil, av_rescale) &&
           FERROWICK_FIND(AvUtil, av_rescale_q) && FERROWICK_FIND(AvUtil, av_strerror) &&
           FERROWICK_FIND(AvCodec, av_packet_alloc) && FERROWICK_FIND(AvCodec, av_packet_free) &&
           FERROWICK_FIND(AvCodec, av_packet_unref) && FERROWICK_FIND(AvCodec, avcodec_alloc_context3) &&
           FERROWICK_FIND(AvCodec, avcodec_find_decoder) && FERROWICK_FIND(AvCodec, avcodec_free_context) &&
           FERROWICK_FIND(AvCodec, avcodec_get_name) && FERROWICK_FIND(AvCodec, avcodec_open2) &&
           FERROWICK_FIND(AvCodec, avcodec_parameters_to_context) && FERROWICK_FIND(AvCodec, avcodec_receive_frame) &&
           FERROWICK_FIND(AvCodec, avcodec_send_packet) && FERROWICK_FIND(AvFormat, av_read_frame) &&
           FERROWICK_FIND(AvFormat, avformat_close_input) && FERROWICK_FIND(AvFormat, avformat_find_stream_info) &&
           FERROWICK_FIND(AvFormat, avformat_open_input) && FERROWICK_FIND(SwResample, swr_alloc_set_opts2) &&
           FERROWICK_FIND(SwResample, swr_convert) && FERROWICK_FIND(SwResample, swr_free) &&
           FERROWICK_FIND(SwResample, swr_get_out_samples) && FERROWICK_FIND(SwResample, swr_init) &&
           FERROWICK_FIND(SwScale, sws_freeContext) && FERROWICK_FIND(SwScale, sws_getCachedContext) &&
           FERROWICK_FIND(SwScale, sws_scale);
#undef FERROWICK_FIND
}

}  // namespace

bool holdMovieLibraries(std::string& why) {
    std::lock_guard<std::mutex> hold(lock);
    if (holds > 0) {
        ++holds;
        return true;
    }
    for (int i = 0; i < LibraryCount; ++i) {
        // Each keeps its symbols to itself: only the table reaches them.
        handles[i] = dlopen(kLibraryFiles[i].c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handles[i] == nullptr) {
            // dlerror() clears its message once read, so it is called once, and the text is copied
            // into why before closeAll() calls dlclose(), which may replace it.
            const char* reason = dlerror();
            why = reason != nullptr ? reason : kLibraryFiles[i] + " cannot be opened";
            closeAll();
            return false;
        }
    }
    if (!findAll(why)) {
        closeAll();
        return false;
    }
    // Set only after every step has succeeded; a failure leaves 0, so the next call tries again
    // from the first library.
    holds = 1;
    return true;
}

void releaseMovieLibraries() {
    std::lock_guard<std::mutex> hold(lock);
    // A release without a hold does nothing, so the count cannot go negative.
    if (holds == 0) return;
    // With two holds, the first release takes 2 to 1 and keeps everything open; the second reaches
    // 0 and closes.
    if (--holds == 0) closeAll();
}

// Returns the shared table itself, not a copy, so its pointers turn null after the last release.
const MovieLibraries& movieLibraries() { return functions; }

bool movieLibrariesOpen() {
    std::lock_guard<std::mutex> hold(lock);
    return holds > 0;
}
