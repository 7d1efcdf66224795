// host/host_translation.h -- the language of the window's own texts
// (menus and dialogs), which follows the language the game's pictures are in.
#pragma once

#include <string>

// Loads a compiled translation (a .qm file) for the window's texts in place
// of the one in use; an empty path, or a file that does not load, leaves
// them in English. Every window and dialog is told, and retranslates itself.
void hostUseTranslation(const std::string& path);
