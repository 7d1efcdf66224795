// tests/graphics/sprite_files_test.cpp -- the start-up load of language.dat
// and sprites.dat into the bank, language reloads, and damaged files that
// must be refused without a crash or a half-built bank.
#include <QTemporaryDir>

#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <random>

#include "base/files.h"
#include "base/persistent_state.h"
#include "host/host.h"
#include "graphics/page_words.h"
#include "graphics/text.h"
#include "graphics_fixture.h"

using namespace testgfx;

namespace {

using Bytes = std::vector<uint8_t>;

// Builds small valid language and sprite files in memory, writes them to a temporary folder and
// runs the real loader on them, then reads the results back from the global bank, the screen and
// stderr. The frame widths carry the identity of each sprite, so a test can tell which record or
// language landed in a slot without comparing pixels. The fixture writes a good set of files and
// resets the language settings before each test; a test then overwrites or removes files, or sets
// the language, before it calls the loader. The damage tests start from the same valid bytes and
// change copies of them.
constexpr int kLanguages = 2;
// The 4 stands for the slots that are neither records of sprites.dat, language images nor flags:
// the two canvases, the line marker and the loading animation. Each language adds one flag.
constexpr int kBankSize = kSpriteFileCount + 4 + kLanguageImageCount + kLanguages;

// Sprite j of sprites.dat is one opaque frame j + 1 pixels wide; one has
// alpha and two frames.
SpriteRecordData gameSprite(int j) {
    if (j == 0) return {solidFrame(1, 2, 0, 0, kRed, 4), solidFrame(3, 2, 1, 1, kGreen, 4)};
    return {solidFrame(j + 1, 1, 0, 0, kRed)};
}

// The records follow each other with no file header, so sprite 0's frame count sits at offset 0.
// The corruption test relies on this for its offsets.
Bytes spritesFile() {
    Bytes bytes;
    for (int j = 0; j < kSpriteFileCount; ++j) appendSpriteRecord(bytes, gameSprite(j));
    return bytes;
}

// Language k's image i is one frame 100 * (k + 1) + i pixels wide; its page
// word w one frame 10 * (k + 1) + w wide, unless fewer words are asked for.
Bytes languageImages(int k, int pageWords = kPageWordFrameCount) {
    Bytes bytes;
    for (int i = 0; i < kLanguageImageCount; ++i)
        appendSpriteRecord(bytes, {solidFrame(100 * (k + 1) + i, 1, 0, 0, kBlue)});
    SpriteRecordData words;
    for (int w = 0; w < pageWords; ++w) words.push_back(solidFrame(10 * (k + 1) + w, 2, 0, 0, kWhite, 4));
    if (pageWords >= 0) appendSpriteRecord(bytes, words);
    return bytes;
}

Bytes languageFile() {
    // The widths 30 and 31 tell the two flags apart in the layout test, which also expects the
    // three frames of the animation below.
    const std::vector<SpriteRecordData> flags = {{solidFrame(30, 20, 15, 10, kRed)},
                                                 {solidFrame(31, 20, 15, 10, kGreen)}};
    const SpriteRecordData loading = {solidFrame(8, 8, 4, 4, kWhite, 4), solidFrame(8, 8, 4, 4, kGrey, 4),
                                      solidFrame(8, 8, 4, 4, kBlue, 4)};
    return buildLanguageFile({"lang_en.dat", "lang_fr.dat"}, flags, loading);
}

// Overwrites two bytes in place, high byte first: the value 3 becomes 00 03. Both offset and
// offset + 1 must lie inside the bytes, as nothing here checks them.
void putU16(Bytes& bytes, size_t offset, unsigned value) {
    bytes[offset] = static_cast<uint8_t>(value >> 8);
    bytes[offset + 1] = static_cast<uint8_t>(value);
}

// The length must not exceed the size of the bytes; a larger one would read past their end.
Bytes truncated(const Bytes& bytes, size_t length) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length));
}

// Every sprite's vectors agree with its count and hold live surfaces of the
// frame's size: what the blitters rely on.
void expectConsistentBank() {
    ASSERT_EQ(static_cast<int>(spriteBank.sprites.size()), kPageWordsSprite + 1);
    for (int i = 0; i < kPageWordsSprite + 1; ++i) {
        const Sprite& s = spriteBank[i];
        ASSERT_EQ(s.surfaces.size(), static_cast<size_t>(s.frameCount)) << i;
        ASSERT_EQ(s.frames.size(), static_cast<size_t>(s.frameCount)) << i;
        for (int f = 0; f < s.frameCount; ++f) {
            ASSERT_NE(s.surfaces[f], nullptr);
            ASSERT_EQ(s.surfaces[f]->w, s.frames[f].width);
            ASSERT_EQ(s.surfaces[f]->h, s.frames[f].height);
        }
    }
}

class SpriteFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen is opened before any test loads sprites or draws.
        openScreen();
        ASSERT_TRUE(dir.isValid());
        setResourceFolderForTesting(dir.path().toStdString());
        write("language.dat", languageFile());
        write("sprites.dat", spritesFile());
        write("lang_en.dat", languageImages(0));
        write("lang_fr.dat", languageImages(1));
        // These settings are global and outlive a test. With -1 no language is chosen, so a
        // start-up load leaves the language images empty; the count of 0 lets a test see that the
        // load itself sets it.
        persistentState.language = -1;
        persistentState.languageCount = 0;
    }
    // The folder setting lives outside the fixture, so it is replaced here, before the destructor
    // of dir deletes the directory it named.
    void TearDown() override { setResourceFolderForTesting(""); }

    void write(const char* name, const Bytes& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a loader opens it. An existing file is replaced whole, which lets tests swap in
        // damaged versions.
        std::ofstream(dir.filePath(name).toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static void expectLanguageImages(int k) {
        for (int i = 0; i < kLanguageImageCount; ++i) {
            const Sprite& s = spriteBank[kFirstLanguageSprite + i];
            ASSERT_EQ(s.frameCount, 1) << i;
            EXPECT_EQ(s.frames[0].width, 100 * (k + 1) + i);
        }
        const Sprite& words = spriteBank[kPageWordsSprite];
        ASSERT_EQ(words.frameCount, kPageWordFrameCount);
        EXPECT_EQ(words.frames[kPageWordFrameCount - 1].width, 10 * (k + 1) + kPageWordFrameCount - 1);
    }

    // Each test has its own fixture object and so its own directory, removed with its files when
    // the object is destroyed.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(SpriteFilesTest, StartUpLoadLaysOutTheBank) {
    ASSERT_TRUE(loadSpriteFiles());
    EXPECT_EQ(spriteBank.size, kBankSize);
    EXPECT_EQ(persistentState.languageCount, kLanguages);
    expectConsistentBank();
    for (int j = 0; j < kSpriteFileCount; ++j) {
        SCOPED_TRACE(j);
        const SpriteRecordData expected = gameSprite(j);
        const SpriteHold hold(j);  // the backgrounds and the editor's picture are decoded here
        ASSERT_EQ(spriteBank[j].frameCount, static_cast<int>(expected.size()));
        if (!expected.empty()) {
            EXPECT_EQ(spriteBank[j].frames.back().width, expected.back().width);
        }
    }
    // Once let go they are not kept.
    for (int j : {SpriteEditor, SpriteBackMainMenu, SpriteBackPlay}) EXPECT_EQ(spriteBank[j].frameCount, 0) << j;
    for (int canvas : {SpritePlayCanvas, SpriteMenuCanvas}) {
        ASSERT_EQ(spriteBank[canvas].frameCount, 1);
        const SpriteFrame& f = spriteBank[canvas].frames[0];
        EXPECT_EQ(f.width, 1024);
        EXPECT_EQ(f.height, 768);
        EXPECT_EQ(f.hotX, 512);
        EXPECT_EQ(f.hotY, 384);
        EXPECT_EQ(f.bytesPerPixel, 3);
    }
    EXPECT_EQ(spriteBank[SpriteLineMarker].frameCount, 0);
    EXPECT_EQ(spriteBank[SpriteLoading].frameCount, 0);  // shown while loading, then dropped
    for (int i = 0; i < kLanguageImageCount; ++i) EXPECT_EQ(spriteBank[kFirstLanguageSprite + i].frameCount, 0);
    EXPECT_EQ(spriteBank[SpriteFlagFirst].frames[0].width, 30);
    EXPECT_EQ(spriteBank[SpriteFlagFirst + 1].frames[0].width, 31);
    EXPECT_STREQ(languageFileTable[0], "lang_en.dat");
    EXPECT_STREQ(languageFileTable[1], "lang_fr.dat");
    EXPECT_EQ(glyphMap['a'], 0);  // the load builds the glyph map
}

// A background is decoded when its screen holds it, kept while any hold
// lasts, and freed by the last release; holds of sprites that are always
// there change nothing.
TEST_F(SpriteFilesTest, ABackgroundLivesWhileItIsHeld) {
    ASSERT_TRUE(loadSpriteFiles());
    EXPECT_EQ(spriteBank[SpriteBackPages].frameCount, 0);
    ASSERT_TRUE(holdSprite(SpriteBackPages));
    ASSERT_TRUE(holdSprite(SpriteBackPages));
    EXPECT_EQ(spriteBank[SpriteBackPages].frameCount, static_cast<int>(gameSprite(SpriteBackPages).size()));
    releaseSprite(SpriteBackPages);
    EXPECT_GT(spriteBank[SpriteBackPages].frameCount, 0) << "freed while still held";
    releaseSprite(SpriteBackPages);
    EXPECT_EQ(spriteBank[SpriteBackPages].frameCount, 0);
    releaseSprite(SpriteBackPages);  // one release too many does no harm
    ASSERT_TRUE(holdSprite(SpriteBackPages));
    EXPECT_GT(spriteBank[SpriteBackPages].frameCount, 0) << "decoded again";
    releaseSprite(SpriteBackPages);
    const int engineFrames = spriteBank[SpriteEngine].frameCount;
    EXPECT_TRUE(holdSprite(SpriteEngine));
    releaseSprite(SpriteEngine);
    EXPECT_EQ(spriteBank[SpriteEngine].frameCount, engineFrames);
}

// sprites.dat cut short after the start: the background it no longer holds
// stays empty and is said once, and the game goes on.
TEST_F(SpriteFilesTest, ABackgroundGoneFromTheFileIsSaidOnceAndLeftEmpty) {
    ASSERT_TRUE(loadSpriteFiles());
    const std::string path = dir.path().toStdString() + "/sprites.dat";
    ASSERT_EQ(truncate(path.c_str(), 20), 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(holdSprite(SpriteBackPlay));
    releaseSprite(SpriteBackPlay);
    EXPECT_FALSE(holdSprite(SpriteBackPlay));
    releaseSprite(SpriteBackPlay);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("sprites.dat refused (sprite 40: "), std::string::npos) << said;
    EXPECT_EQ(said.find("sprites.dat refused"), said.rfind("sprites.dat refused")) << "said more than once: " << said;
}

TEST_F(SpriteFilesTest, ChosenLanguageIsLoadedAtStartUp) {
    // Must be set before the load, which reads it to decide whether to fill the language images.
    persistentState.language = 1;
    ASSERT_TRUE(loadSpriteFiles());
    expectLanguageImages(1);
}

// Choosing a language twice replaces the images and lets go of the old
// surfaces (an extra reference shows when the bank drops its own).
TEST_F(SpriteFilesTest, LanguageReloadsReplaceTheImages) {
    ASSERT_TRUE(loadSpriteFiles());
    persistentState.language = 0;
    ASSERT_TRUE(loadLanguageImages());
    expectLanguageImages(0);
    SDL_Surface* first = spriteBank[kFirstLanguageSprite].surfaces[0];
    // The surface now has two owners, the bank and this test, so it survives the reload and its
    // count can still be read. A bank that kept its reference would leave the count at 2 instead
    // of 1.
    first->refcount++;
    persistentState.language = 1;
    ASSERT_TRUE(loadLanguageImages());
    expectLanguageImages(1);
    EXPECT_EQ(first->refcount, 1);
    // Gives up the test's own reference, the last one, which frees the surface.
    SDL_FreeSurface(first);
    ASSERT_TRUE(loadLanguageImages());  // the same language again
    expectLanguageImages(1);
    EXPECT_EQ(spriteBank.size, kBankSize);
    expectConsistentBank();
}

TEST_F(SpriteFilesTest, BadLanguageChoiceLeavesTheImagesAlone) {
    ASSERT_TRUE(loadSpriteFiles());
    persistentState.language = 0;
    ASSERT_TRUE(loadLanguageImages());
    for (int language : {2, 31, -1, -5}) {
        persistentState.language = language;
        EXPECT_FALSE(loadLanguageImages()) << language;
    }
    persistentState.language = 1;
    std::remove(dir.filePath("lang_fr.dat").toStdString().c_str());
    EXPECT_FALSE(loadLanguageImages());  // missing file: no exit, images kept
    expectLanguageImages(0);
    Bytes cut = languageImages(1);
    write("lang_fr.dat", truncated(cut, cut.size() - 1));
    EXPECT_FALSE(loadLanguageImages());  // a bad last record keeps the set whole
    expectLanguageImages(0);
    // A file of the numbered pictures only, with the words but not the
    // panel's key names, or with a frame too few, lacks what the pages draw.
    for (int words : {-1, static_cast<int>(kPageWordCount), kPageWordFrameCount - 1}) {
        write("lang_fr.dat", languageImages(1, words));
        EXPECT_FALSE(loadLanguageImages()) << words;
        expectLanguageImages(0);
    }
    // A file of zeros of the right size reads as empty pictures and a tail;
    // an empty picture the game draws, or bytes after the page words, are
    // refused.
    Bytes emptySign;
    for (int i = 0; i < kLanguageImageCount; ++i)
        appendSpriteRecord(emptySign, i == 4 ? SpriteRecordData{} : SpriteRecordData{solidFrame(2, 1, 0, 0, kBlue)});
    SpriteRecordData words;
    for (int w = 0; w < kPageWordCount; ++w) words.push_back(solidFrame(3, 2, 0, 0, kWhite, 4));
    appendSpriteRecord(emptySign, words);
    Bytes tail = languageImages(1);
    tail.push_back(7);
    const struct {
        Bytes file;
        const char* fault;
    } refused[] = {{Bytes(cut.size(), 0), "picture 0 without frames"},
                   {emptySign, "picture 4 without frames"},
                   {tail, "bytes after the page words"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.fault);
        write("lang_fr.dat", c.file);
        EXPECT_FALSE(loadLanguageImages());
        expectLanguageImages(0);
        ::testing::internal::CaptureStderr();
        reportRefusedLanguageImages();
        const std::string report = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find(std::string("lang_fr.dat refused (") + c.fault + ")"), std::string::npos) << report;
    }
}

TEST_F(SpriteFilesTest, StartUpWithALanguageTheFileLacksStillLoads) {
    // An index out of range is not fatal at start-up, unlike a damaged file: the load succeeds and
    // the image slots stay empty.
    persistentState.language = 9;
    ASSERT_TRUE(loadSpriteFiles());
    EXPECT_EQ(spriteBank[kFirstLanguageSprite].frameCount, 0);
}

// The animation turns while the files load: its frame lands with its hot spot
// on (400, 300) on one of the two pages.
TEST_F(SpriteFilesTest, LoadingAnimationIsDrawnAtItsPlace) {
    write("language.dat", buildLanguageFile({"lang_en.dat", "lang_fr.dat"},
                                            {{solidFrame(1, 1, 0, 0, kRed)}, {solidFrame(1, 1, 0, 0, kRed)}},
                                            {solidFrame(6, 4, 3, 2, kGreen)}));
    fill(screen, 0);
    hostFlip(screen);
    fill(screen, 0);
    ASSERT_TRUE(loadSpriteFiles());
    bool shown = false;
    for (int page = 0; page < 2; ++page, hostFlip(screen)) {
        if (screenAt(397, 298) != kGreen) continue;
        shown = true;
        EXPECT_EQ(screenAt(402, 301), kGreen);
        EXPECT_EQ(screenAt(396, 298), 0u);
        EXPECT_EQ(screenAt(403, 301), 0u);
        EXPECT_EQ(screenAt(397, 302), 0u);
    }
    EXPECT_TRUE(shown);
    fill(screen, 0);
    showLoadingProgress();  // the animation stops with the load
    EXPECT_EQ(screenAt(400, 300), 0u);
}

TEST_F(SpriteFilesTest, AMissingDataFileIsRefusedInOneLine) {
    std::remove(dir.filePath("sprites.dat").toStdString().c_str());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(loadSpriteFiles());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("ferrowick: sprites.dat missing; looked in: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(spriteBank.size, 0) << "no bank is left behind";
}

// Damaged files: each is refused in one line that names the file and says
// what was wrong, and leaves no bank behind.
TEST_F(SpriteFilesTest, CorruptFilesAreRefused) {
    const Bytes language = languageFile();
    const Bytes sprites = spritesFile();
    const size_t namesEnd = 6 + sizeof("lang_en.dat") + sizeof("lang_fr.dat");
    auto lang = [&](auto change) {
        Bytes b = language;
        change(b);
        return b;
    };
    Bytes longName =
        buildLanguageFile({"a_name_of_16_ch", "sixteen_chars_xx"}, {{}, {}}, {solidFrame(1, 1, 0, 0, kRed)});
    Bytes emptyName = buildLanguageFile({"", "b"}, {{}, {}}, {solidFrame(1, 1, 0, 0, kRed)});
    const SpriteRecordData flag = {solidFrame(1, 1, 0, 0, kRed)};
    Bytes noAnimation = buildLanguageFile({"a", "b"}, {flag, flag}, {});
    Bytes noLanguages = buildLanguageFile({}, {}, {solidFrame(1, 1, 0, 0, kRed)});
    std::vector<std::string> names32(32, "x");
    Bytes manyLanguages = buildLanguageFile(names32, std::vector<SpriteRecordData>(32), {solidFrame(1, 1, 0, 0, kRed)});
    Bytes spritesBadDepth = sprites;
    putU16(spritesBadDepth, 2 + 10 - 2, 2);  // sprite 0's first frame: 2 bytes a pixel
    Bytes spritesHugeCount = sprites;
    putU16(spritesHugeCount, 0, 0xFFFF);
    // Files of zeros of the right size: every count reads 0.
    const Bytes languageZeros(language.size(), 0);
    const Bytes spritesZeros(sprites.size(), 0);
    Bytes spritesEmptyFont;
    for (int j = 0; j < kSpriteFileCount; ++j)
        appendSpriteRecord(spritesEmptyFont, j == 16 ? SpriteRecordData{} : gameSprite(j));
    Bytes emptyFlag = buildLanguageFile({"lang_en.dat", "lang_fr.dat"}, {{solidFrame(1, 1, 0, 0, kRed)}, {}},
                                        {solidFrame(1, 1, 0, 0, kRed)});
    Bytes languageTail = language;
    languageTail.push_back(0);
    Bytes spritesTail = sprites;
    spritesTail.insert(spritesTail.end(), {0, 0});

    struct Case {
        const char* name;
        Bytes language, sprites;
        const char* line;  // the report, after "ferrowick: "
    };
    const std::vector<Case> cases = {
        {"language.dat empty", {}, sprites, "language.dat refused (empty)"},
        {"header cut short", truncated(language, 5), sprites, "language.dat refused (truncated)"},
        {"A not 41", lang([](Bytes& b) { putU16(b, 0, 40); }), sprites, "language.dat refused (bad magic"},
        {"L not 21", lang([](Bytes& b) { putU16(b, 2, 20); }), sprites, "language.dat refused (bad magic"},
        {"more languages than names", lang([](Bytes& b) { putU16(b, 4, 3); }), sprites,
         "language.dat refused (empty language name)"},
        {"32 languages", manyLanguages, sprites, "language.dat refused (language count not within 1 to 31)"},
        {"no languages", noLanguages, sprites, "language.dat refused (language count not within 1 to 31)"},
        {"name of 16 characters", longName, sprites, "language.dat refused (language name longer than 15"},
        {"empty name", emptyName, sprites, "language.dat refused (empty language name)"},
        {"names run off the end", truncated(language, 10), sprites,
         "language.dat refused (language name past the file)"},
        {"flag cut short", truncated(language, namesEnd + 20), sprites,
         "language.dat refused (flag 0: frame past the file)"},
        {"animation cut short", truncated(language, language.size() - 1), sprites,
         "language.dat refused (loading animation: frame past the file)"},
        {"animation without frames", noAnimation, sprites, "language.dat refused (loading animation without frames)"},
        {"sprites.dat empty", language, {}, "sprites.dat refused (empty)"},
        {"sprites.dat missing its last record", language, truncated(sprites, sprites.size() - 13),
         "sprites.dat refused (sprite 40: frame past the file)"},
        {"sprites.dat cut in a header", language, truncated(sprites, 7),
         "sprites.dat refused (sprite 0: count past the file)"},
        {"sprites.dat bad pixel size", language, spritesBadDepth,
         "sprites.dat refused (sprite 0: bad bytes per pixel)"},
        {"sprites.dat impossible count", language, spritesHugeCount,
         "sprites.dat refused (sprite 0: count past the file)"},
        {"language.dat of zeros", languageZeros, sprites, "language.dat refused (bad magic"},
        {"a flag without frames", emptyFlag, sprites, "language.dat refused (flag 1 without frames)"},
        {"bytes after the animation", languageTail, sprites,
         "language.dat refused (bytes after the loading animation)"},
        {"sprites.dat of zeros", language, spritesZeros, "sprites.dat refused (sprite 0 without frames)"},
        {"the font without frames", language, spritesEmptyFont, "sprites.dat refused (sprite 16 without frames)"},
        {"bytes after the last sprite", language, spritesTail, "sprites.dat refused (bytes after the last sprite)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("language.dat", c.language);
        write("sprites.dat", c.sprites);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(loadSpriteFiles());
        const std::string report = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(report.rfind(std::string("ferrowick: ") + c.line, 0), 0u) << report;
        EXPECT_NE(report.find("; looked in: " + dir.path().toStdString()), std::string::npos) << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
        EXPECT_TRUE(spriteBank.sprites.empty());
        EXPECT_EQ(spriteBank.size, 0);
        showLoadingProgress();  // the animation is off after a failed load
    }
    write("language.dat", language);
    write("sprites.dat", sprites);
    EXPECT_TRUE(loadSpriteFiles());  // and a good pair still loads afterwards
}

// Random damage to valid files: whatever the loader answers, it must not
// crash or read outside the image, and a bank it accepts must be whole.
TEST_F(SpriteFilesTest, RandomlyMutatedFilesNeverBreakTheLoader) {
    const Bytes language = languageFile();
    const Bytes sprites = spritesFile();
    // The fixed seed gives the same sequence of damage on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(20261222);
    int accepted = 0;
    for (int round = 0; round < 400; ++round) {
        // Fresh copies each round keep damage from piling up. Even rounds spoil language.dat and
        // odd ones sprites.dat, while the other file stays valid.
        Bytes l = language, s = sprites;
        Bytes& target = round % 2 ? s : l;
        switch (random() % 3) {
        case 0:  // a few bytes changed
            for (unsigned n = 1 + random() % 4; n > 0; --n)
                target[random() % target.size()] = static_cast<uint8_t>(random());
            break;
        case 1:  // cut at a random length
            // The new length is 0 to size - 1, so at least one byte is lost and an empty file is
            // possible.
            target.resize(random() % target.size());
            break;
        default:  // a count or size field made large
            // The offset is even and leaves room for both bytes: for a size of 101 the largest is
            // 98. The value lies between 0xFF00 and 0xFFFF.
            putU16(target, (random() % (target.size() / 2)) * 2, 0xFF00 | (random() & 0xFF));
            break;
        }
        write("language.dat", l);
        write("sprites.dat", s);
        // Gives -1, 0 or 1. The cast comes before the subtraction because the generator's result
        // is unsigned and would wrap below zero.
        persistentState.language = static_cast<int32_t>(random() % 3) - 1;
        if (loadSpriteFiles()) {
            ++accepted;
            expectConsistentBank();
            ASSERT_EQ(spriteBank.size, kBankSize);
        } else {
            ASSERT_TRUE(spriteBank.sprites.empty());
        }
    }
    // Without one accepted load the checks on a whole bank would never have run, and the test
    // would pass having proved only refusals.
    EXPECT_GT(accepted, 0);  // changes inside pixel bytes are harmless
}
