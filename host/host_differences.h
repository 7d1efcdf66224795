// host/host_differences.h -- the search for where two pictures of the
// same layout differ, as a short list of rectangles.
#pragma once

#include "host/host_changes.h"

// The rectangles where two pictures of the same layout differ, searched
// inside `where` only.
void hostFindDifferences(const unsigned char* a, const unsigned char* b, int pitch, int bytesPerPixel, int width,
                         int height, const ChangeRegion& where, ChangeRegion& differences);

// The same, searched inside any of several regions. They are searched side
// by side, never merged into one: a merge of two far-apart lists covers what
// lies between them, which can be most of the screen.
void hostFindDifferencesIn(const unsigned char* a, const unsigned char* b, int pitch, int bytesPerPixel, int width,
                           int height, const ChangeRegion* const* areas, int areaCount, ChangeRegion& differences);

// Where two pictures differ, for a caller that knows the pictures differ
// almost everywhere in `taken`: its rectangles go into the result as they
// are, uncompared, and only the parts of `searched` outside them are
// compared, each shrunk to its differing pixels.
void hostFindDifferencesBeside(const unsigned char* a, const unsigned char* b, int pitch, int bytesPerPixel, int width,
                               int height, const ChangeRegion& searched, const ChangeRegion& taken,
                               ChangeRegion& differences);
