// tests/graphics/shipped_sprites_test.cpp -- the generated sprite files of
// the build load into the bank with the frame counts the game draws from.
#include <QDir>

#include <chrono>
#include <cstdio>

#include "base/files.h"
#include "base/persistent_state.h"
#include "graphics_fixture.h"

using namespace testgfx;

namespace {

// Joined by literal concatenation at compile time, so FERROWICK_BUILD_DIR has to expand to a
// string literal.
const std::string kResources = FERROWICK_BUILD_DIR "/Resources";

class ShippedSpritesTest : public ::testing::Test {
protected:
    // A skip here returns before the screen is opened and keeps the test body from running, but
    // TearDown still runs and so must not count on an open screen.
    void SetUp() override {
        if (!fileExists(kResources + "/language.dat") || !fileExists(kResources + "/sprites.dat"))
            GTEST_SKIP() << "no generated Resources in this build";
        openScreen();
        setResourceFolderForTesting(kResources);
    }
    void TearDown() override { setResourceFolderForTesting(""); }
};

}  // namespace

TEST_F(ShippedSpritesTest, EveryFileLoadsWithTheFramesTheGameUses) {
    persistentState.language = -1;
    // The time is only printed, never checked, so a slow machine cannot fail the test.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(loadSpriteFiles());
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("start-up sprite load: %lld ms\n", static_cast<long long>(ms.count()));

    const int languages = persistentState.languageCount;
    EXPECT_EQ(languages, 19);
    // The flags close the bank, one for each language: with 19 languages the last is at
    // SpriteFlagFirst + 18, the bank's last index.
    EXPECT_EQ(spriteBank.size, SpriteFlagFirst + languages);
    const struct {
        int sprite, frames;
    } counts[] = {{SpriteEngine, 320},    {SpriteItemWagon, 50},    {SpriteItemLife, 50},      {SpritePuff, 50},
                  {SpriteTrackTiles, 11}, {SpriteHintArrows, 12},   {SpriteFont, 50},          {SpriteDigits, 10},
                  {SpritePointer, 20},    {SpriteSelectorLeft, 20}, {SpriteSelectorRight, 20}, {SpriteArrowButtons, 6}};
    for (const auto& c : counts) EXPECT_EQ(spriteBank[c.sprite].frameCount, c.frames) << c.sprite;
    for (int background : {SpriteBackMainMenu, SpriteBackLanguage, SpriteBackPages, SpriteBackHighScores,
                           SpriteBackPlay, SpriteEditor}) {
        // The hold needs a name: an unnamed temporary would be gone before the check on the next
        // line.
        const SpriteHold hold(background);  // decoded when a screen shows it
        EXPECT_GE(spriteBank[background].frameCount, 1) << background;
    }
    for (int k = 0; k < languages; ++k) EXPECT_EQ(spriteBank[SpriteFlagFirst + k].frameCount, 1) << k;

    for (int k = 0; k < languages; ++k) {
        SCOPED_TRACE(languageFileTable[k]);
        // Set before the load, which takes no argument. Each pass reuses the same sprite slots, so
        // the checks must come before the next language.
        persistentState.language = k;
        ASSERT_TRUE(loadLanguageImages());
        for (int i = kFirstLanguageSprite; i < kFirstLanguageSprite + kLanguageImageCount; ++i)
            EXPECT_EQ(static_cast<size_t>(spriteBank[i].frameCount), spriteBank[i].frames.size());
        // The loop above would also accept 0 frames against an empty list, so this asks for a real
        // picture.
        EXPECT_GE(spriteBank[SpriteTextPlay].frameCount, 1);
    }
}
