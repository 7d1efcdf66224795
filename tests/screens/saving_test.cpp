// tests/screens/saving_test.cpp -- the screens that change what the player
// keeps write the preferences as they are left, not only when the program
// ends well: the name entry and the options page, whatever way they end.
#include <cstdio>
#include <cstring>
#include <fstream>

#include "base/persistent_state.h"
#include "screen_fixture.h"
#include "screens/high_score_table.h"
#include "screens/screens.h"

namespace {

using Saving = ScreenTest;

bool onDisk(PersistentState& record) {
    std::ifstream in(preferencesPath(), std::ios::binary);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&record), sizeof record));
}

TEST_F(Saving, TheNameEntryIsOnDiskAsSoonAsItEnds) {
    for (const bool closeTheWindow : {false, true}) {
        SCOPED_TRACE(closeTheWindow ? "closed" : "Return");
        std::remove(preferencesPath().c_str());
        std::memset(persistentState.highScores, 0, sizeof persistentState.highScores);
        persistentState.score = 700;
        typeText("Eve");
        if (closeTheWindow)
            quit();
        else
            key(SDLK_RETURN);
        runHighScoreScreen(menu, 1);
        PersistentState record{};
        ASSERT_TRUE(onDisk(record));
        EXPECT_EQ(record.highScores[0].score, 700);
        EXPECT_STREQ(record.highScores[0].name, "Eve");
    }
}

TEST_F(Saving, TheOptionsAreOnDiskWhenThePageIsLeft) {
    for (const bool byEscape : {true, false}) {
        std::remove(preferencesPath().c_str());
        persistentState.effectsVolume = 128.0f;
        menu.selected = 0;
        key(SDLK_DOWN);  // from back to the effects row
        key(SDLK_LEFT);
        if (byEscape)
            key(SDLK_ESCAPE);
        else
            userEvent(6);  // the menu bar's new game
        runOptionsScreen(menu);
        PersistentState record{};
        ASSERT_TRUE(onDisk(record)) << byEscape;
        EXPECT_FLOAT_EQ(record.effectsVolume, persistentState.effectsVolume);
        EXPECT_LT(record.effectsVolume, 128.0f);
    }
}

TEST_F(Saving, LookingAtTheTableWritesNothing) {
    std::remove(preferencesPath().c_str());
    key(SDLK_RETURN);
    runHighScoreScreen(menu, 0);
    PersistentState record{};
    EXPECT_FALSE(onDisk(record));
}

}  // namespace
