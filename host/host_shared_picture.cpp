// host/host_shared_picture.cpp -- keeping the shared picture in step
// with the view and never writing it while the server may still read it.
#include "host/host_shared_picture.h"

// False covers both an unchanged size and a failure, so only true means a fresh black picture that
// needs drawing whole.
bool HostSharedPicture::fit(int width, int height) {
    if (!working() || width <= 0 || height <= 0) return false;
    if (pixels_ != nullptr && width == width_ && height == height_) return false;
    pixels_ = link_->makeSegment(width, height);
    // A failed segment leaves a size of 0 by 0 and null pixels, so the next fit tries again even
    // at the same size.
    width_ = pixels_ != nullptr ? width : 0;
    height_ = pixels_ != nullptr ? height : 0;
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
    // Counts down so that only the final rectangle ends the batch: with three, left runs 2, 1, 0
    // and the third is last.
    int left = inside.rectCount();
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
    ChangeRect inside[kChangeRectCapacity];
    int count = 0;
    long long pixels = 0;
    for (int i = 0; i < areas.count; ++i) {
        // Clipping comes before any put, so the end of the batch falls on a rectangle that is
        // really sent, even when later ones clip to nothing.
        const ChangeRect r = clippedTo(areas.rects[i], page.width(), page.height());
        if (isEmpty(r)) continue;
        inside[count++] = r;
        // Overlapping rectangles count their shared pixels each time, as each is put in full.
        pixels += static_cast<long long>(r.w) * r.h;
    }
    for (int i = 0; i < count; ++i)
        link_->putFrom(window, page.constBits(), page.width(), page.height(), inside[i], i == count - 1);
    return pixels;
}

bool HostSharedPicture::pageFree(bool putNow) {
    if (!working()) return true;
    // This flip's own batch reads the new page, not the one before, so it need not be waited for.
    return putNow ? link_->settledBeforeLast(kWriteWaitMilliseconds) : link_->settled(kWriteWaitMilliseconds);
}
