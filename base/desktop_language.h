// base/desktop_language.h -- the language the desktop asks for, from the
// locale variables, as the two-letter code the game's language files use.
#pragma once

#include <string>

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// decides, as the C library's own lookup does: its language part in lower
// case ("de" from "de_AT.UTF-8@euro"), Norwegian Bokmål and Nynorsk as "no".
// Empty for the C and POSIX locales and when none is set.
std::string desktopLanguageCode(const char* lcAll, const char* lcMessages, const char* lang);
// The same from this process's environment.
std::string desktopLanguageCode();
