// host/host_xcb_link.cpp -- the X side of the shared picture over a
// connection of the game's own: a SysV segment attached by the server, MIT-SHM
// puts into the view's window, and their completions read from this
// connection alone, so that no wait ever depends on Qt's event queue and
// every wait has a bound.
#include "host/host_present_link.h"

#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// How long opening the link waits for each of the server's answers.
constexpr int kOpenWaitMilliseconds = 1000;

using Clock = std::chrono::steady_clock;

// Whether the display is reached through a local socket. A display on a
// host name, even "localhost" (what a forwarded connection looks like), may
// be another machine, whose server would attach a segment of its own.
bool localDisplay(const char* name) {
    if (name == nullptr || *name == '\0') return false;
    const std::string display(name);
    if (display[0] == '/') return true;  // a socket path
    const size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = display.substr(0, colon);
    return host.empty() || host == "unix";
}

// A shared segment of this process: the memory and the id the server
// attaches it by.
struct SharedBlock {
    void* memory = nullptr;
    int id = -1;
};

// Made at once removed: it lives while the game or the server holds it.
SharedBlock makeShared(size_t bytes) {
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) return {};
    void* memory = shmat(id, nullptr, 0);
    shmctl(id, IPC_RMID, nullptr);
    if (memory == reinterpret_cast<void*>(-1)) return {};
    return {memory, id};
}

// The screen's pages in shared memory, at most a few at a time.
constexpr int kPageCapacity = 4;
SharedBlock sharedPages[kPageCapacity];

int sharedPageId(const void* memory) {
    for (const SharedBlock& page : sharedPages)
        if (page.memory != nullptr && page.memory == memory) return page.id;
    return -1;
}

bool sharedPageLives(int id) {
    for (const SharedBlock& page : sharedPages)
        if (page.memory != nullptr && page.id == id) return true;
    return false;
}

// Sequence numbers as the connection widens them; later or equal, allowing
// for the wrap.
bool reached(uint32_t seen, uint32_t wanted) { return static_cast<int32_t>(seen - wanted) >= 0; }

class XcbPresentLink : public HostPresentLink {
public:
    ~XcbPresentLink() override {
        if (connection_ == nullptr) return;
        dropSegment();
        if (gc_ != 0) xcb_free_gc(connection_, gc_);
        xcb_flush(connection_);
        xcb_disconnect(connection_);
    }

    bool open(const char* displayName) {
        int screenNumber = 0;
        connection_ = xcb_connect(displayName, &screenNumber);
        if (connection_ == nullptr || xcb_connection_has_error(connection_)) return false;
        const xcb_screen_t* screen = findScreen(screenNumber);
        if (screen == nullptr || !truecolourPixels(*screen)) return false;
        static const char kShm[] = "MIT-SHM";
        const xcb_query_extension_cookie_t ext =
            xcb_query_extension(connection_, static_cast<uint16_t>(std::strlen(kShm)), kShm);
        auto* present = static_cast<xcb_query_extension_reply_t*>(waitReply(ext.sequence, kOpenWaitMilliseconds));
        if (present == nullptr) return false;
        const bool hasShm = present->present != 0;
        completionEvent_ = static_cast<uint8_t>(present->first_event + XCB_SHM_COMPLETION);
        std::free(present);
        if (!hasShm) return false;
        depth_ = screen->root_depth;
        gc_ = xcb_generate_id(connection_);
        const uint32_t noExposures = 0;
        xcb_create_gc(connection_, gc_, screen->root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
        // A first segment tells whether the server can attach ours at all.
        if (makeSegment(1, 1) == nullptr) return false;
        const xcb_get_input_focus_cookie_t sync = xcb_get_input_focus(connection_);
        void* answer = waitReply(sync.sequence, kOpenWaitMilliseconds);
        if (answer == nullptr) return false;
        std::free(answer);
        takeEvents();
        return !broken_;
    }

    uint32_t* makeSegment(int width, int height) override {
        dropSegment();
        if (width <= 0 || height <= 0 || broken_) return nullptr;
        const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        // The attach reaches the server after the segment was marked for
        // removal, which it still may attach while we hold it.
        const SharedBlock block = makeShared(bytes);
        if (block.memory == nullptr) return nullptr;
        void* memory = block.memory;
        segment_ = xcb_generate_id(connection_);
        xcb_shm_attach(connection_, segment_, static_cast<uint32_t>(block.id), 1);
        xcb_flush(connection_);
        memory_ = memory;
        width_ = width;
        height_ = height;
        return static_cast<uint32_t*>(memory);
    }

    void put(uint32_t window, ChangeRect area, bool last) override {
        if (segment_ == 0) return;
        send(window, segment_, width_, height_, area, last);
    }

    bool reads(const void* memory) const override { return !broken_ && sharedPageId(memory) >= 0; }

    void putFrom(uint32_t window, const void* memory, int width, int height, ChangeRect area, bool last) override {
        const xcb_shm_seg_t segment = pageSegment(memory);
        if (segment != 0) send(window, segment, width, height, area, last);
    }

    bool settled(int milliseconds) override { return waitFor(waiting_, milliseconds); }
    bool settledBeforeLast(int milliseconds) override { return waitFor(waitingBefore_, milliseconds); }

    bool working() const override { return !broken_; }

private:
    const xcb_screen_t* findScreen(int number) const {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; it.rem > 0; ++i, xcb_screen_next(&it))
            if (i == number) return it.data;
        return nullptr;
    }

    // The segment's pixels go out as they are: the screen must keep 24-bit
    // colour in 32-bit pixels, red highest, as the game's pictures do.
    bool truecolourPixels(const xcb_screen_t& screen) const {
        if (screen.root_depth != 24) return false;
        bool thirtyTwo = false;
        xcb_format_iterator_t formats = xcb_setup_pixmap_formats_iterator(xcb_get_setup(connection_));
        for (; formats.rem > 0; xcb_format_next(&formats))
            if (formats.data->depth == 24) thirtyTwo = formats.data->bits_per_pixel == 32;
        if (!thirtyTwo) return false;
        xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(&screen);
        for (; depths.rem > 0; xcb_depth_next(&depths)) {
            xcb_visualtype_iterator_t visuals = xcb_depth_visuals_iterator(depths.data);
            for (; visuals.rem > 0; xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t& v = *visuals.data;
                if (v.visual_id != screen.root_visual) continue;
                return v._class == XCB_VISUAL_CLASS_TRUE_COLOR && v.red_mask == 0xff0000u && v.green_mask == 0xff00u &&
                       v.blue_mask == 0xffu;
            }
        }
        return false;
    }

    void send(uint32_t window, xcb_shm_seg_t segment, int width, int height, ChangeRect area, bool last) {
        if (broken_ || area.w <= 0 || area.h <= 0) return;
        const xcb_void_cookie_t cookie = xcb_shm_put_image(
            connection_, window, gc_, static_cast<uint16_t>(width), static_cast<uint16_t>(height),
            static_cast<uint16_t>(area.x), static_cast<uint16_t>(area.y), static_cast<uint16_t>(area.w),
            static_cast<uint16_t>(area.h), static_cast<int16_t>(area.x), static_cast<int16_t>(area.y), depth_,
            XCB_IMAGE_FORMAT_Z_PIXMAP, last ? 1 : 0, segment, 0);
        if (!last) return;
        awaitedBefore_ = awaited_;
        waitingBefore_ = waiting_;
        awaited_ = cookie.sequence;
        waiting_ = true;
        xcb_flush(connection_);
    }

    // Waits until `flag` (a batch not yet read) clears, at most the bound.
    bool waitFor(const bool& flag, int milliseconds) {
        takeEvents();
        if (!flag || broken_) return !flag;
        xcb_flush(connection_);
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
        while (flag && !broken_) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) break;
            pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&readable, 1, static_cast<int>(left));
            takeEvents();
        }
        return !flag;
    }

    // The server's name for a page, attached on first use; pages given back
    // since are detached then.
    xcb_shm_seg_t pageSegment(const void* memory) {
        const int id = sharedPageId(memory);
        if (id < 0 || broken_) return 0;
        for (Attached& a : attached_) {
            if (a.segment != 0 && !sharedPageLives(a.id)) {
                xcb_shm_detach(connection_, a.segment);
                a = Attached{};
            }
        }
        for (const Attached& a : attached_)
            if (a.segment != 0 && a.id == id) return a.segment;
        for (Attached& a : attached_) {
            if (a.segment != 0) continue;
            a.id = id;
            a.segment = xcb_generate_id(connection_);
            xcb_shm_attach(connection_, a.segment, static_cast<uint32_t>(id), 1);
            return a.segment;
        }
        return 0;
    }

    // A reply, waiting for it no longer than the bound; null past it or
    // when the server answered with an error.
    void* waitReply(unsigned int sequence, int milliseconds) {
        xcb_flush(connection_);
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
        for (;;) {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (xcb_poll_for_reply(connection_, sequence, &reply, &error) != 0) {
                std::free(error);
                return reply;
            }
            if (xcb_connection_has_error(connection_)) return nullptr;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return nullptr;
            pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&readable, 1, static_cast<int>(left));
        }
    }

    // Reads what has arrived without waiting: completions end the wait for
    // the puts before them, and any error (a refused attach or put) ends
    // the link.
    void takeEvents() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == 0) broken_ = true;
            if (type == completionEvent_) {
                if (waiting_ && reached(event->full_sequence, awaited_)) waiting_ = waitingBefore_ = false;
                if (waitingBefore_ && reached(event->full_sequence, awaitedBefore_)) waitingBefore_ = false;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection_)) broken_ = true;
        if (broken_) waiting_ = waitingBefore_ = false;
    }

    void dropSegment() {
        if (segment_ != 0) xcb_shm_detach(connection_, segment_);
        // The server's own mapping stays until the detach reaches it.
        if (memory_ != nullptr) shmdt(memory_);
        segment_ = 0;
        memory_ = nullptr;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_gcontext_t gc_ = 0;
    uint8_t depth_ = 24;
    uint8_t completionEvent_ = 0;
    xcb_shm_seg_t segment_ = 0;
    void* memory_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    // The last batch's put, and the one of the batch before it.
    uint32_t awaited_ = 0;
    uint32_t awaitedBefore_ = 0;
    bool waiting_ = false;
    bool waitingBefore_ = false;
    struct Attached {
        int id = -1;
        xcb_shm_seg_t segment = 0;
    };
    Attached attached_[kPageCapacity * 2];
    bool broken_ = false;
};

}  // namespace

void* hostTakeSharedPage(size_t bytes) {
    for (SharedBlock& page : sharedPages) {
        if (page.memory != nullptr) continue;
        page = makeShared(bytes);
        return page.memory;
    }
    return nullptr;
}

void hostGiveSharedPage(void* block, size_t) {
    for (SharedBlock& page : sharedPages) {
        if (page.memory == nullptr || page.memory != block) continue;
        shmdt(page.memory);
        page = SharedBlock{};
    }
}

std::unique_ptr<HostPresentLink> hostOpenXcbPresentLink(const char* displayName) {
    if (!localDisplay(displayName)) return nullptr;
    auto link = std::make_unique<XcbPresentLink>();
    if (!link->open(displayName)) return nullptr;
    return link;
}
