// core/host/host_shared_picture.cpp -- keeping the shared picture in step
// with the view and never writing it while the server may still read it.
#include "core/host/host_shared_picture.h"

#include <algorithm>

// Obtains pixels from link_ for a picture of the view's size, and hands changed areas of it to a
// window. fit sizes it, mayWrite must say yes before the pixels are changed, and put sends the
// areas. putPage and putPageAreas send a caller's page instead, which leaves the shared picture
// behind, so they raise wantsWhole_.
bool HostSharedPicture::fit(int width, int height) {
    if (!working() || width <= 0 || height <= 0) return false;
    if (pixels_ != nullptr && width == width_ && height == height_) return false;
    pixels_ = link_->makeSegment(width, height);
    width_ = pixels_ != nullptr ? width : 0;
    height_ = pixels_ != nullptr ? height : 0;
    // A new segment holds none of the picture yet, so a partial update would leave the rest
    // unfilled.
    wantsWhole_ = true;
    return pixels_ != nullptr;
}

bool HostSharedPicture::mayWrite() {
    if (!working() || pixels_ == nullptr) return false;
    if (link_->settled(kWriteWaitMilliseconds)) return true;
    wantsWhole_ = true;
    return false;
}

void HostSharedPicture::put(uint32_t window, const QRegion& areas) {
    if (!working() || pixels_ == nullptr) return;
    const QRegion inside = areas & QRect(0, 0, width_, height_);
    int left = inside.rectCount();
    // The last argument is true for the final rectangle only: three rectangles give false, false,
    // true.
    for (const QRect& r : inside) link_->put(window, {r.x(), r.y(), r.width(), r.height()}, --left == 0);
}

bool HostSharedPicture::putPage(uint32_t window, const QImage& page, const QRegion& areas) {
    wantsWhole_ = true;
    if (!working()) return false;
    const QRegion inside = areas & page.rect();
    int left = inside.rectCount();
    for (const QRect& r : inside)
        link_->putFrom(window, page.constBits(), page.width(), page.height(), {r.x(), r.y(), r.width(), r.height()},
                       --left == 0);
    return !inside.isEmpty();
}

long long HostSharedPicture::putPageAreas(uint32_t window, const QImage& page, const ChangeRegion& areas) {
    wantsWhole_ = true;
    if (!working()) return 0;
    // Clipping comes first so that the final flag lands on a rectangle really sent, even when the
    // last area lies outside the page. An area with x -5 and width 20 becomes x 0 and width 15.
    ChangeRect inside[kChangeRectCapacity];
    int count = 0;
    long long pixels = 0;
    for (int i = 0; i < areas.count; ++i) {
        const ChangeRect& r = areas.rects[i];
        const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.w, page.width());
        const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.h, page.height());
        if (x1 <= x0 || y1 <= y0) continue;
        inside[count++] = {x0, y0, x1 - x0, y1 - y0};
        pixels += static_cast<long long>(x1 - x0) * (y1 - y0);
    }
    for (int i = 0; i < count; ++i)
        link_->putFrom(window, page.constBits(), page.width(), page.height(), inside[i], i == count - 1);
    return pixels;
}

bool HostSharedPicture::pageFree(bool putNow) {
    if (!working()) return true;
    return putNow ? link_->settledBeforeLast(kWriteWaitMilliseconds) : link_->settled(kWriteWaitMilliseconds);
}
