// tests/editor/editor_keys_test.cpp -- which key the editor acts on for a key
// press: its own code, or $ when the character typed is a dollar sign.
#include <gtest/gtest.h>

#include <SDL.h>

#include "editor/editor_tools.h"

namespace {

struct KeyCase {
    int sym;
    int unicode;
    int expected;
};

TEST(EditorKeys, OnlyATypedDollarSignCountsAsTheSaveKey) {
    const KeyCase cases[] = {
        {SDLK_DOLLAR, 0, SDLK_DOLLAR},                                // a key of its own, no character
        {SDLK_DOLLAR, '$', SDLK_DOLLAR}, {SDLK_4, '$', SDLK_DOLLAR},  // Shift+4 on most layouts
        {SDLK_4, '4', SDLK_4},           {SDLK_a, 0x0424, SDLK_a},    // Cyrillic capital EF
        {SDLK_t, 0x03A4, SDLK_t},                                     // Greek capital TAU
        {SDLK_4, 0x00A4, SDLK_4},                                     // the currency sign
        {SDLK_PAGEUP, 0, SDLK_PAGEUP},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(editorKeyOf(c.sym, c.unicode), c.expected) << c.sym << " typed U+" << std::hex << c.unicode;
}

// The first six keys of the top letter row give the six tools in order on
// every layout; keys elsewhere go by their letter.
TEST(EditorKeys, TheToolKeysByPositionOnTheTopLetterRow) {
    const struct {
        int sym;
        int column;
        int expected;
    } cases[] = {
        {SDLK_q, 0, SDLK_a},  // QWERTY: Q W E R T Y
        {SDLK_w, 1, SDLK_z},  {SDLK_e, 2, SDLK_e},  {SDLK_r, 3, SDLK_r},
        {SDLK_t, 4, SDLK_t},  {SDLK_z, 5, SDLK_y},   // QWERTZ puts Z where the Y tool is
        {SDLK_a, 0, SDLK_a},                         // AZERTY: letters and places agree
        {SDLK_z, 1, SDLK_z},  {SDLK_u, 6, SDLK_u},   // the seventh key is no tool
        {SDLK_p, 9, SDLK_p},  {SDLK_a, -1, SDLK_a},  // off the row, or no scan code: the letter
        {SDLK_z, -1, SDLK_z}, {SDLK_y, -1, SDLK_y},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editorKeyOf(c.sym, c.sym, c.column), c.expected) << c.sym << " in column " << c.column;
    EXPECT_EQ(editorKeyOf(SDLK_4, '$', 3), SDLK_DOLLAR);
}

}  // namespace
