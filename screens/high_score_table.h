// screens/high_score_table.h -- the rules of the table of the eight best
// scores: where a new score goes and what a typed name may hold.
#pragma once

#include <cstdint>

#include "base/persistent_state.h"
#include "host/host.h"

constexpr int kNoHighScoreRow = -1;
constexpr int kMaxNameLength = kHighScoreNameSize - 1;  // 79 characters
constexpr int kMaxNameWidth = 459;                      // pixels, as textWidth measures

// Puts score into the table below every row with an equal or higher score,
// the last row falling out, and returns its row with an empty name; returns
// kNoHighScoreRow (table untouched) when it beats no row.
int insertHighScore(HighScoreEntry (&table)[kHighScoreCount], int32_t score);

// The characters a name may hold: as many of the widest as 459 pixels take
// (at most 79), so every letter is taken alike up to the limit.
int nameCharacterLimit();

// Appends a typed character (the key's Unicode value) to the name: its
// plain letters (é e, ß ss, nameLettersOf) when each has a glyph or is a
// space and they all fit the limit. length is the name's length and
// follows it.
bool appendNameCharacter(char (&name)[kHighScoreNameSize], int& length, int unicode);

// The longest start of name that fits within width pixels (textWidth), into
// fitted: how a row shows a name the entry did not measure.
void fitName(const char* name, int width, char (&fitted)[kHighScoreNameSize]);

// The letters a pad steps through at the name's cursor.
inline constexpr char kPadLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-! ";
inline constexpr int kPadLetterCount = static_cast<int>(sizeof kPadLetters) - 1;

// The name entry by pad: up and down show and step the letter at the
// cursor, right or the first button puts it into the name, the second
// button takes it away (or the name's last character when none is shown),
// Start ends the entry, and so does the first button with no letter shown.
struct PadNameEntry {
    int letter = -1;  // the index into kPadLetters shown at the cursor, -1 for none
    int last = 0;     // where the next letter starts: the one put in last
};

// Acts on a pad's key; returns true when the entry is done.
bool padNameKey(PadNameEntry& pad, char (&name)[kHighScoreNameSize], int& length, SDLKey sym, HostPadControl control);
