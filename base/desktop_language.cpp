// base/desktop_language.cpp -- the desktop's language from the locale
// variables, reduced to the language part of the first one set.
#include "base/desktop_language.h"

#include <cstdlib>

// Takes the first non-empty value, lower-cases its language part and maps special codes; the
// overload without arguments feeds it the environment.
std::string desktopLanguageCode(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* locale = nullptr;
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value != nullptr && value[0] != '\0') {
            locale = value;
            break;
        }
    }
    if (locale == nullptr) return {};
    std::string code;
    for (const char* c = locale; *c != '\0' && *c != '_' && *c != '.' && *c != '@' && code.size() < 8; ++c) {
        const char letter = *c >= 'A' && *c <= 'Z' ? static_cast<char>(*c - 'A' + 'a') : *c;
        // Any other character voids the result, with no fall back to the next variable: "de-AT"
        // gives empty, as '-' ends nothing.
        if (letter < 'a' || letter > 'z') return {};
        code += letter;
    }
    // Compared after cutting and lower-casing, so "C.UTF-8" arrives here as "c".
    if (code == "c" || code == "posix") return {};
    if (code == "nb" || code == "nn") return "no";
    return code;
}

std::string desktopLanguageCode() {
    // An unset variable comes as null, which the loop above skips.
    return desktopLanguageCode(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
