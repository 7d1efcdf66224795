// tests/base/desktop_language_test.cpp -- which locale variable decides the
// desktop's language, and how its value is reduced to a language code.
#include <gtest/gtest.h>

#include "base/desktop_language.h"

TEST(DesktopLanguageTest, TheFirstVariableSetDecides) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* code;
    };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, "ja_JP.UTF-8", "de_DE.UTF-8", "ja"},
        {"fr_CA.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8", "fr"},
        {"", "", "pt_BR", "pt"},                  // empty counts as unset
        {"C", "ja_JP.UTF-8", "de_DE.UTF-8", ""},  // C wins and asks for no language
        {nullptr, nullptr, "POSIX", ""},
        {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "nb_NO.UTF-8", "no"},
        {nullptr, nullptr, "nn_NO", "no"},
        {nullptr, nullptr, "sr_RS@latin", "sr"},
        {nullptr, nullptr, "EN_gb", "en"},
        {nullptr, nullptr, "zh_TW.Big5", "zh"},
        {nullptr, nullptr, "/etc/weird", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") + " " +
                     (c.lang ? c.lang : "-"));
        EXPECT_EQ(desktopLanguageCode(c.lcAll, c.lcMessages, c.lang), c.code);
    }
}
