// graphics/credits_strip.cpp -- loading the credits' strip and blending its
// visible rows into the panel of the credits movie.
#include "graphics/credits_strip.h"

#include <QFile>
#include <QImage>

#include <algorithm>

#include "host/host.h"
#include "graphics/credits_layout.h"

// Turns a PNG into packed premultiplied pixels, then blends the rows that fall in the credits
// panel onto a 32-bit screen. Loading empties the strip first and fills it only after the size
// checks, so a failed load leaves a strip that drawing skips. Each draw takes the strip's top from
// the time, clips to panel and screen, and fades each row by its distance from the panel's edges.
// Blending reads the target, so the movie's picture must already be on the surface.
bool loadCreditsStrip(const std::string& path, CreditsStrip& strip, std::string* why) {
    strip = CreditsStrip{};
    QImage image;
    if (!image.load(QFile::decodeName(QByteArray::fromStdString(path)), "PNG")) {
        if (why) *why = "not a picture";
        return false;
    }
    if (image.width() <= 0 || image.width() > kCreditsPanelSize || image.height() <= 0 ||
        image.height() > kCreditsStripMaxHeight) {
        if (why) *why = "size past the panel";
        return false;
    }
    // Gives one 32-bit word a pixel with colours already multiplied by alpha, which blend relies
    // on when it adds them.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    strip.width = image.width();
    strip.height = image.height();
    strip.pixels.resize(static_cast<size_t>(strip.width) * static_cast<size_t>(strip.height));
    for (int y = 0; y < strip.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        std::copy(row, row + strip.width, strip.pixels.begin() + static_cast<ptrdiff_t>(y) * strip.width);
    }
    return true;
}

namespace {

// 0 at the panel's edge to 256 a fade's depth inside it.
int fadeAt(int y) {
    const int fromTop = y - kCreditsPanelY;
    const int fromBottom = kCreditsPanelY + kCreditsPanelSize - 1 - y;
    // The nearer edge decides, so the panel's first and last rows both give 0.
    const int edge = std::min(fromTop, fromBottom);
    if (edge <= 0) return 0;
    if (edge >= kCreditsFade) return 256;
    return edge * 256 / kCreditsFade;
}

// Colour and alpha shrink by the same fade, so the source stays premultiplied. Opaque white at
// fade 128 over a channel of 100: alpha and s are both 127, and 127 + 100 * 128 / 255 gives 177.
uint32_t blend(uint32_t source, uint32_t target, int fade) {
    const uint32_t alpha = ((source >> 24) * static_cast<uint32_t>(fade)) >> 8;
    if (alpha == 0) return target;
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t s = (((source >> shift) & 0xFF) * static_cast<uint32_t>(fade)) >> 8;
        const uint32_t t = (target >> shift) & 0xFF;
        // The cap keeps a colour larger than its alpha from carrying into the next channel.
        out |= std::min<uint32_t>(255, s + t * (255 - alpha) / 255) << shift;
    }
    return out | (target & 0xFF000000u);
}

}  // namespace

void drawCreditsStrip(SDL_Surface* screen, const CreditsStrip& strip, double seconds) {
    if (!screen || screen->format->BytesPerPixel != 4 || strip.width <= 0 || strip.pixels.empty()) return;
    // The strip is painted with the screen's own channel order (R, G, B from
    // the high byte down), which the game's 32-bit screens have.
    if (screen->format->Rmask != 0x00FF0000u || screen->format->Bmask != 0x000000FFu) return;
    const int top = creditsStripTop(strip.height, seconds);
    const int left = kCreditsPanelX + (kCreditsPanelSize - strip.width) / 2;
    // Starting no higher than top keeps y - top from going negative in the row lookup.
    const int firstRow = std::max({kCreditsPanelY, top, 0});
    const int endRow = std::min({kCreditsPanelY + kCreditsPanelSize, top + strip.height, static_cast<int>(screen->h)});
    const int firstColumn = std::max(left, 0);
    const int endColumn = std::min(left + strip.width, static_cast<int>(screen->w));
    // Leaves before the lock, with no change noted.
    if (firstRow >= endRow || firstColumn >= endColumn) return;
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return;
    for (int y = firstRow; y < endRow; ++y) {
        const int fade = fadeAt(y);
        if (fade == 0) continue;
        auto* target = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) + y * screen->pitch);
        const uint32_t* source = strip.pixels.data() + static_cast<ptrdiff_t>(y - top) * strip.width;
        for (int x = firstColumn; x < endColumn; ++x) target[x] = blend(source[x - left], target[x], fade);
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    SDL_Rect panel = {static_cast<Sint16>(kCreditsPanelX), static_cast<Sint16>(kCreditsPanelY),
                      static_cast<Uint16>(kCreditsPanelSize), static_cast<Uint16>(kCreditsPanelSize)};
    hostNoteScreenChange(panel);
}
