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
        {SDLK_DOLLAR, 0, SDLK_DOLLAR},      // a key of its own, no character
        {SDLK_DOLLAR, '$', SDLK_DOLLAR},
        {SDLK_4, '$', SDLK_DOLLAR},         // Shift+4 on most layouts
        {SDLK_4, '4', SDLK_4},
        {SDLK_a, 0x0424, SDLK_a},           // Cyrillic capital EF
        {SDLK_t, 0x03A4, SDLK_t},           // Greek capital TAU
        {SDLK_4, 0x00A4, SDLK_4},           // the currency sign
        {SDLK_PAGEUP, 0, SDLK_PAGEUP},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(editorKeyOf(c.sym, c.unicode), c.expected) << c.sym << " typed U+" << std::hex << c.unicode;
}

}  // namespace
