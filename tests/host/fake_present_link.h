// tests/host/fake_present_link.h -- a stand-in for the X server's side of the
// shared picture: the segment is plain memory, every put copies its area
// into a picture of the window (from the segment, or from a picture's own
// memory when the fake is told it reads pictures), and the answers to "has
// the server read everything" follow a script.
#pragma once

#include <QImage>

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "host/host_present_link.h"

struct FakePresentLink : HostPresentLink {
    std::vector<uint32_t> segment;
    int width = 0;
    int height = 0;
    int segmentsMade = 0;
    // What the window shows; a colour no screen shows where nothing was put.
    QImage window;
    std::vector<ChangeRect> puts;
    int batches = 0;
    std::deque<bool> settleAnswers;  // true when it runs out
    int longestWait = 0;
    bool refused = false;
    bool readsPictures = false;  // every picture's memory, as if a shared page
    int pagePuts = 0;
    int waitsBeforeLast = 0;

    uint32_t* makeSegment(int w, int h) override {
        segment.assign(static_cast<size_t>(w) * h, 0);
        width = w;
        height = h;
        ++segmentsMade;
        window = QImage(w, h, QImage::Format_RGB32);
        window.fill(0xffff00ffu);
        return segment.data();
    }
    void put(uint32_t, ChangeRect area, bool last) override {
        puts.push_back(area);
        if (last) ++batches;
        for (int y = area.y; y < area.y + area.h; ++y)
            std::memcpy(window.scanLine(y) + area.x * 4, &segment[static_cast<size_t>(y) * width + area.x],
                        static_cast<size_t>(area.w) * 4);
    }
    bool reads(const void*) const override { return readsPictures; }
    void putFrom(uint32_t, const void* memory, int w, int, ChangeRect area, bool last) override {
        puts.push_back(area);
        ++pagePuts;
        if (last) ++batches;
        const auto* from = static_cast<const uint32_t*>(memory);
        for (int y = area.y; y < area.y + area.h; ++y)
            std::memcpy(window.scanLine(y) + area.x * 4, from + static_cast<size_t>(y) * w + area.x,
                        static_cast<size_t>(area.w) * 4);
    }
    bool settledBeforeLast(int milliseconds) override {
        ++waitsBeforeLast;
        return settled(milliseconds);
    }
    bool settled(int milliseconds) override {
        longestWait = std::max(longestWait, milliseconds);
        if (settleAnswers.empty()) return true;
        const bool answer = settleAnswers.front();
        settleAnswers.pop_front();
        return answer;
    }
    bool working() const override { return !refused; }
};

// The link the last view made took; the maker for setPresentLinkMakerForTesting.
inline FakePresentLink* fakePresentLink = nullptr;
inline std::unique_ptr<HostPresentLink> makeFakePresentLink() {
    auto link = std::make_unique<FakePresentLink>();
    fakePresentLink = link.get();
    return link;
}
