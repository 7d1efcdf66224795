// host/host_shared_picture.h -- the view's whole picture (bars
// included) in memory the X server reads: made again when the view's size
// changes, written only once the server has read the puts before, and put
// into the window area by area.
#pragma once

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <memory>

#include "host/host_present_link.h"

class HostSharedPicture {
public:
    // How long a present waits for the server to finish reading before it
    // goes on without writing.
    static constexpr int kWriteWaitMilliseconds = 20;

    explicit HostSharedPicture(std::unique_ptr<HostPresentLink> link) : link_(std::move(link)) {}

    bool working() const { return link_ != nullptr && link_->working(); }

    // Makes the picture width by height device pixels when it is not; a
    // new one is black and wants writing whole. Returns whether it was made.
    bool fit(int width, int height);

    // Whether the pixels may be written now: the server has read every put,
    // or does so within the bound. When not, the next write must be whole,
    // since what should have been written now is missed.
    bool mayWrite();
    bool wantsWhole() const { return wantsWhole_; }

    // The pixels (32-bit 0x00RRGGBB), valid until the next fit.
    uint32_t* pixels() { return pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // An image over the pixels, for writing with a painter.
    QImage image() {
        return QImage(reinterpret_cast<uchar*>(pixels_), width_, height_, width_ * 4, QImage::Format_RGB32);
    }

    // Puts the areas (device pixels, clipped to the picture) into the
    // window; wroteWhole says a write covered the whole picture.
    void put(uint32_t window, const QRegion& areas);
    void wroteWhole() { wantsWhole_ = false; }

    // Pictures held in pages the server reads go out without a copy: the
    // areas (clipped to the page) put straight from it. The segment then
    // no longer holds what the window shows. Returns whether any was put.
    bool readsPage(const void* memory) const { return working() && link_->reads(memory); }
    bool putPage(uint32_t window, const QImage& page, const QRegion& areas);
    // The same for a flip's changed rectangles, put as they are rather than
    // banded into a region: banding splits overlapping rectangles into
    // several times as many requests, and each costs the server about as
    // much as copying a thousand pixels more. Returns the pixels put.
    long long putPageAreas(uint32_t window, const QImage& page, const ChangeRegion& areas);
    // Whether the page shown before this one may be drawn into again: the
    // server has read every batch before this flip's own (`putNow`), or
    // every batch when the flip put none; waits at most the bound.
    bool pageFree(bool putNow);

private:
    std::unique_ptr<HostPresentLink> link_;
    uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool wantsWhole_ = true;
};
