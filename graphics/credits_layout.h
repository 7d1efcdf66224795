// graphics/credits_layout.h -- where the credits' lines scroll, shared by the
// movie generator, which paints the panel under them, the credits-page
// generator, which paints the lines, and the game, which scrolls them over
// the playing movie.
#pragma once

// The panel of the credits movie in the game's pixels (1024 by 768).
constexpr int kCreditsPanelX = 218;
constexpr int kCreditsPanelY = 90;
constexpr int kCreditsPanelSize = 588;
constexpr double kCreditsPanelRadius = 28.0;
// The lines fade in and out over this many pixels at the panel's top and
// bottom.
constexpr int kCreditsFade = 64;
// The movie's length, and how long the last line stays still at its end.
constexpr double kCreditsSeconds = 52.0;
constexpr double kCreditsRestSeconds = 5.0;
// The strip of lines is never wider than the panel nor taller than this.
constexpr int kCreditsStripMaxHeight = 8192;

// The strip's top at a time of the movie: its first line rises from the
// panel's bottom, and the strip travels until its last line stands in the
// middle of the panel, kCreditsRestSeconds before the end.
inline int creditsStripTop(int stripHeight, double seconds) {
    const double travel = stripHeight + kCreditsPanelSize * 0.5 - 51.0;
    const double moving = kCreditsSeconds - kCreditsRestSeconds;
    double offset = seconds <= 0 ? 0.0 : seconds * travel / moving;
    if (offset > travel) offset = travel;
    return kCreditsPanelY + kCreditsPanelSize - static_cast<int>(offset);
}
