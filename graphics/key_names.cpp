// graphics/key_names.cpp -- the label of a key that has no word of its own.
#include "graphics/key_names.h"

#include <cctype>
#include <cstdio>

#include "graphics/text.h"

// Writes SDL's key name into out, capitalises it in place and then tests that text; a zero or
// negative key gives "-".
void keyLabel(int32_t key, char* out, size_t size, int room) {
    if (size == 0) return;
    if (key <= 0) {
        std::snprintf(out, size, "-");
        return;
    }
    const char* name = SDL_GetKeyName(static_cast<SDLKey>(key));
    std::snprintf(out, size, "%s", name ? name : "");
    bool shown = out[0] != 0;
    for (char* c = out; *c; ++c) {
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        // A space passes without a glyph; the 0x7F mask keeps the index within 0 to 127.
        if (*c != ' ' && glyphMap[static_cast<unsigned char>(*c) & 0x7F] == -1) shown = false;
    }
    if (!shown || textWidth(out) > room) std::snprintf(out, size, "KEY %d", key);
}
