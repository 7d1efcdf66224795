// screens/high_score_table.h -- the rules of the table of the eight best
// scores: where a new score goes and what a typed name may hold.
#pragma once

#include <cstdint>

#include "base/persistent_state.h"

constexpr int kNoHighScoreRow = -1;
constexpr int kMaxNameLength = kHighScoreNameSize - 1;  // 79 characters
constexpr int kMaxNameWidth = 459;                       // pixels, as textWidth measures

// Puts score into the table below every row with an equal or higher score,
// the last row falling out, and returns its row with an empty name; returns
// kNoHighScoreRow (table untouched) when it beats no row.
int insertHighScore(HighScoreEntry (&table)[kHighScoreCount], int32_t score);

// Appends a typed character (the key's Unicode value) to the name when it
// has a glyph or is a space, the name is below 79 characters and it stays
// within 459 pixels. length is the name's length and follows it.
bool appendNameCharacter(char (&name)[kHighScoreNameSize], int& length, int unicode);
