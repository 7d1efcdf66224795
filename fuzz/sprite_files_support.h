// fuzz/sprite_files_support.h -- the smallest well-formed language.dat and
// sprites.dat, for targets that vary one sprite file and need the others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The language image file the minimal language.dat names for its language.
constexpr const char* kFuzzLanguageImageName = "fuzz.lang";

// One language (the image file above), one flag and a one-frame loading
// animation.
std::vector<uint8_t> minimalLanguageFile();
// Every record of sprites.dat with no frames.
std::vector<uint8_t> minimalSpritesFile();
// Writes both into the scratch folder and makes it the resource folder.
void useScratchResources();
