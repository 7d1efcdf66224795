// screens/name_letters.h -- what a typed character puts into a high-score
// name: the bitmap font has plain letters only, so é gives E and ß SS.
#pragma once

// The plain letters for a character (the key's Unicode value): itself for
// ASCII, its transliteration for a letter of the table (é e, ß ss, Ж ZH),
// null for one the table lacks. The text is valid until the next call.
const char* nameLettersOf(int unicode);
