// host/host_present_link.h -- the X server's side of showing the view's
// picture through memory the game and the server share: a segment holding
// the picture, areas of it put into the view's window, and word of when the
// server has read them. Behind an interface so that a fake stands in for it
// where there is no server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/host_changes.h"

class HostPresentLink {
public:
    virtual ~HostPresentLink() = default;

    // A new segment of width by height 32-bit 0x00RRGGBB pixels, rows of
    // width pixels, all black, which the server reads from; it replaces the
    // one before. Null when it cannot be made or shared.
    virtual uint32_t* makeSegment(int width, int height) = 0;

    // Puts an area of the segment's picture at the same place in the
    // window. `last` ends a batch: it is sent at once, and the server says
    // when it has read everything put up to it.
    virtual void put(uint32_t window, ChangeRect area, bool last) = 0;

    // Whether areas can be put straight from this memory: a page the server
    // can read (hostTakeSharedPage).
    virtual bool reads(const void* memory) const = 0;
    // Puts an area of the picture at `memory` (width by height pixels, rows
    // of width) at the same place in the window, as put does.
    virtual void putFrom(uint32_t window, const void* memory, int width, int height, ChangeRect area, bool last) = 0;

    // Whether the server has read every batch put so far, or every batch but
    // the last; waits for that up to `milliseconds`, never longer.
    virtual bool settled(int milliseconds) = 0;
    virtual bool settledBeforeLast(int milliseconds) = 0;

    // False once the server refused something or the connection broke:
    // the picture must be shown another way.
    virtual bool working() const = 0;
};

// Memory for the screen's pages that the server can read from directly,
// for hostSetPageMemory: a SysV segment, gone with the game even after a crash.
void* hostTakeSharedPage(size_t bytes);
void hostGiveSharedPage(void* block, size_t bytes);

// The link to the display Qt shows the window on (its name as in DISPLAY),
// or null when that display is not on this machine, has no shared-memory
// puts, shows pixels in another layout, or refuses the segment.
std::unique_ptr<HostPresentLink> hostOpenXcbPresentLink(const char* displayName);
