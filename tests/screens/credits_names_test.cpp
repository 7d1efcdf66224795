// tests/screens/credits_names_test.cpp -- the credits' lines in the player's
// language, English for a language the game does not know.
#include <gtest/gtest.h>

#include <cstdio>

#include "base/persistent_state.h"
#include "graphics/sprite_bank.h"
#include "screens/screens.h"

// Writes three file names into the global language table and checks that the code inside each
// reappears in the strip's path: index 2 holds lang_ja.dat, so it gives credits_ja.png.
TEST(CreditsNames, TheStripOfThePlayersLanguageElseEnglish) {
    const int savedCount = persistentState.languageCount;
    std::snprintf(languageFileTable[0], kLanguageNameSize, "lang_en.dat");
    std::snprintf(languageFileTable[1], kLanguageNameSize, "lang_fr.dat");
    std::snprintf(languageFileTable[2], kLanguageNameSize, "lang_ja.dat");
    persistentState.languageCount = 3;
    EXPECT_EQ(creditsStripName(2), "credits/credits_ja.png");
    EXPECT_EQ(creditsStripName(1), "credits/credits_fr.png");
    EXPECT_EQ(creditsStripName(-1), "credits/credits_en.png");
    // With a count of 3 the valid indices are 0 to 2, so 3 is the first to fall back.
    EXPECT_EQ(creditsStripName(3), "credits/credits_en.png") << "past the languages";
    EXPECT_EQ(creditsStripName(kMaxLanguages + 5), "credits/credits_en.png");
    // The count and table are globals that outlive this test.
    persistentState.languageCount = savedCount;
    for (int i = 0; i < 3; ++i) languageFileTable[i][0] = '\0';
}
