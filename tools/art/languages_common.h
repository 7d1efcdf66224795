// tools/art/languages_common.h -- what the language makers share: the font
// face of each language's script.
#pragma once

#include "tools/art/paint_common.h"
#include "tools/art/sprite_makers.h"

// Comfortaa (with Noto Sans for the letters it lacks) for Latin, Greek and
// Cyrillic; WenQuanYi Micro Hei for Chinese and Japanese.
paint::FontFace languageFace(int language);
