// tests/tools/pages_layout_test.cpp -- the generated pages, flags and word
// signs fit the places where the screens draw them, in every language:
// backgrounds cover the screen, menu signs share their height and fit their
// columns, the high-score title stays above the table, nothing painted is
// cut off at a frame's edge.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/editor_tray_layout.h"
#include "gameplay/play_feedback.h"
#include "gameplay/run_timer.h"
#include "graphics/page_words.h"
#include "graphics/sprite_format.h"
#include "graphics/sprite_ids.h"
#include "screens/controls_layout.h"
#include "screens/options_layout.h"

namespace {

const std::string kResources = FERROWICK_BUILD_DIR "/Resources";
constexpr int kScreenW = 1024, kScreenH = 768;

struct Frame {
    int w = 0, h = 0, hotX = 0, hotY = 0, bpp = 0;
    std::vector<uint8_t> pixels;
    int alpha(int x, int y) const { return bpp == 4 ? pixels[(static_cast<size_t>(y) * w + x) * 4 + 3] : 255; }
    // Screen rectangle when drawn with its hot spot at (x, y).
    int left(int x) const { return x - hotX; }
    int top(int y) const { return y - hotY; }
    int right(int x) const { return x - hotX + w; }   // exclusive
    int bottom(int y) const { return y - hotY + h; }  // exclusive
};
using Sprite = std::vector<Frame>;

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool readSprite(ByteReader& reader, Sprite& sprite) {
    unsigned count = 0;
    if (!reader.readU16(count)) return false;
    for (unsigned i = 0; i < count; ++i) {
        SpriteFrameHeader h{};
        if (!readSpriteFrameHeader(reader, h)) return false;
        Frame f;
        f.w = static_cast<int>(h.width);
        f.h = static_cast<int>(h.height);
        f.hotX = static_cast<int>(h.hotX);
        f.hotY = static_cast<int>(h.hotY);
        f.bpp = static_cast<int>(h.bytesPerPixel);
        const size_t bytes = static_cast<size_t>(f.w) * f.h * f.bpp;
        f.pixels.assign(reader.data + reader.position, reader.data + reader.position + bytes);
        reader.position += bytes;
        sprite.push_back(std::move(f));
    }
    return true;
}

bool readRecords(const std::string& path, int count, std::vector<Sprite>& out) {
    const std::vector<uint8_t> bytes = readFile(path);
    ByteReader reader{bytes.data(), bytes.size(), 0};
    out.assign(static_cast<size_t>(count), Sprite());
    for (Sprite& s : out)
        if (!readSprite(reader, s)) return false;
    return reader.position == bytes.size();
}

// The largest alpha on a frame's outermost ring of pixels: a word, a board
// or an outline cut off by the frame leaves an opaque edge there, while a
// soft shadow fades out before it.
int edgeAlpha(const Frame& f) {
    int most = 0;
    for (int x = 0; x < f.w; ++x) most = std::max({most, f.alpha(x, 0), f.alpha(x, f.h - 1)});
    for (int y = 0; y < f.h; ++y) most = std::max({most, f.alpha(0, y), f.alpha(f.w - 1, y)});
    return most;
}

// The lowest and the highest screen row with ink above `threshold` when the
// frame is drawn at y.
int lowestInkRow(const Frame& f, int y, int threshold = 0) {
    for (int row = f.h - 1; row >= 0; --row)
        for (int col = 0; col < f.w; ++col)
            if (f.alpha(col, row) > threshold) return f.top(y) + row;
    return f.top(y) - 1;
}

int highestInkRow(const Frame& f, int y, int threshold = 0) {
    for (int row = 0; row < f.h; ++row)
        for (int col = 0; col < f.w; ++col)
            if (f.alpha(col, row) > threshold) return f.top(y) + row;
    return f.bottom(y);
}

class PagesLayoutTest : public ::testing::Test {
protected:
    std::vector<Sprite> game;   // sprites.dat, 0 to 40
    std::vector<Sprite> flags;  // language.dat
    Sprite loading;
    std::vector<std::string> imageFiles;

    void SetUp() override {
        const std::vector<uint8_t> language = readFile(kResources + "/language.dat");
        if (language.empty() || readFile(kResources + "/sprites.dat").empty())
            GTEST_SKIP() << "no generated Resources in this build";
        ASSERT_TRUE(readRecords(kResources + "/sprites.dat", kSpriteFileCount, game));
        ByteReader reader{language.data(), language.size(), 0};
        unsigned a = 0, l = 0, n = 0;
        ASSERT_TRUE(reader.readU16(a) && reader.readU16(l) && reader.readU16(n));
        ASSERT_LE(n, static_cast<unsigned>(kMaxLanguages));
        for (unsigned i = 0; i < n; ++i) {
            std::string name;
            while (reader.has(1) && reader.data[reader.position] != 0)
                name += static_cast<char>(reader.data[reader.position++]);
            ASSERT_TRUE(reader.has(1));
            ++reader.position;
            imageFiles.push_back(name);
        }
        flags.assign(n, Sprite());
        for (Sprite& f : flags) ASSERT_TRUE(readSprite(reader, f));
        ASSERT_TRUE(readSprite(reader, loading));
        EXPECT_EQ(reader.position, language.size());
    }

    const Frame& first(int sprite) const { return game[static_cast<size_t>(sprite)].at(0); }
    int arrowWidth() const { return std::max(first(SpriteSelectorLeft).w, first(SpriteSelectorRight).w); }
};

}  // namespace

TEST_F(PagesLayoutTest, BackgroundsCoverTheScreenWhereverTheyAreDrawn) {
    struct Placement {
        int sprite, x, y;
    };
    const Placement placements[] = {{SpriteBackMainMenu, 512, 384}, {SpriteBackLanguage, 512, 384},
                                    {SpriteBackPages, 512, 384},    {SpriteBackHighScores, 512, 384},
                                    {SpriteBackPlay, 512, 384},     {SpriteBackPlay, 400, 300}};
    for (const Placement& p : placements) {
        SCOPED_TRACE(testing::Message() << "sprite " << p.sprite << " at " << p.x << "," << p.y);
        // The scene is frame 0; the high-score board adds its lit row, the
        // play board the cards laid over it.
        const size_t frames = p.sprite == SpriteBackHighScores ? kHighScoreLitRowFrame + 1
                              : p.sprite == SpriteBackPlay     ? PlayCardColon + 1
                                                               : 1;
        ASSERT_EQ(game[static_cast<size_t>(p.sprite)].size(), frames);
        const Frame& f = first(p.sprite);
        EXPECT_EQ(f.bpp, 3);
        EXPECT_LE(f.left(p.x), 0);
        EXPECT_LE(f.top(p.y), 0);
        EXPECT_GE(f.right(p.x), kScreenW);
        EXPECT_GE(f.bottom(p.y), kScreenH);
    }
}

TEST_F(PagesLayoutTest, LoadingAnimationIsOpaqueFramesOfOneSizeOnTheScreen) {
    ASSERT_GE(loading.size(), 24u);
    ASSERT_LE(loading.size(), 40u);
    for (const Frame& f : loading) {
        EXPECT_EQ(f.bpp, 3);
        EXPECT_EQ(f.w, loading[0].w);
        EXPECT_EQ(f.h, loading[0].h);
        EXPECT_EQ(f.hotX, loading[0].hotX);
        EXPECT_EQ(f.hotY, loading[0].hotY);
    }
    EXPECT_GE(loading[0].left(400), 0);
    EXPECT_GE(loading[0].top(300), 0);
    EXPECT_LE(loading[0].right(400), kScreenW);
    EXPECT_LE(loading[0].bottom(300), kScreenH);
}

TEST_F(PagesLayoutTest, FlagsFitTheLanguagePageGrid) {
    ASSERT_EQ(flags.size(), 19u);
    const int rows = (static_cast<int>(flags.size()) + 2) / 3, step = kScreenH / (rows + 1);
    for (size_t i = 0; i < flags.size(); ++i) {
        SCOPED_TRACE(imageFiles[i]);
        EXPECT_LE(imageFiles[i].size(), static_cast<size_t>(kLanguageNameSize - 1));
        ASSERT_EQ(flags[i].size(), 1u);
        const Frame& f = flags[i][0];
        // Rows must not overlap, and the selector arrows beside a flag must
        // stay clear of the next column's flag and of the screen's edges.
        EXPECT_LE(f.h, step);
        EXPECT_LE(f.w + 2 * (5 + arrowWidth()), 341 - 4);
        EXPECT_LE(edgeAlpha(f), 40);
    }
}

TEST_F(PagesLayoutTest, WordSignsFitTheirMenusInEveryLanguage) {
    const Frame& panel = first(SpriteMenuPanel);
    const int arrow = arrowWidth();
    for (const std::string& name : imageFiles) {
        SCOPED_TRACE(name);
        std::vector<Sprite> words;
        // The numbered pictures, then the page words as one more record.
        ASSERT_TRUE(readRecords(kResources + "/" + name, kLanguageImageCount + 1, words)) << "cannot read";
        auto sign = [&](int sprite) -> const Frame& {
            return words[static_cast<size_t>(sprite - kFirstLanguageSprite)].at(0);
        };
        for (int s = kFirstLanguageSprite; s < kFirstLanguageSprite + kLanguageImageCount; ++s) {
            const Sprite& frames = words[static_cast<size_t>(s - kFirstLanguageSprite)];
            for (size_t f = 0; f < frames.size(); ++f) {
                EXPECT_EQ(frames[f].bpp, 4) << s << " frame " << f;
                EXPECT_LE(edgeAlpha(frames[f]), 40) << "sprite " << s << " frame " << f << " is cut off at its frame";
            }
        }
        // A column of menu items: one height, centred hot spots (the
        // screens make each item's hot rectangle from its size around the
        // anchor), and the selector arrows at x1 - 25 and mirrored inside the
        // screen.
        struct Menu {
            std::vector<int> items;
            int column;
        };
        const Menu menus[] = {
            {{SpriteTextPlay, SpriteTextHighScores, SpriteTextOptions, SpriteTextCredits, SpriteTextQuit}, 809},
            {{SpriteTextContinue, SpriteTextOptions, SpriteTextEndGame}, 462},
            {{SpriteTextStartFirst, SpriteTextContinueAt, SpriteTextBack}, 512},
            {{SpriteTextEasy, SpriteTextNormal, SpriteTextHard}, 512},
        };
        for (const Menu& m : menus) {
            for (int s : m.items) {
                const Frame& f = sign(s);
                EXPECT_EQ(f.h, sign(m.items[0]).h) << s;
                EXPECT_EQ(f.hotX, f.w / 2) << s;
                EXPECT_EQ(f.hotY, f.h / 2) << s;
                const int leftArrow = m.column - f.w / 2 - 25;
                EXPECT_GE(leftArrow - arrow / 2, 0) << s;
                EXPECT_LE(2 * m.column - leftArrow + arrow / 2, kScreenW - 1) << s;
            }
        }
        // Start-level and difficulty items lie on their panel at (512, 424).
        const int panelLeft = panel.left(512), panelRight = panel.right(512);
        for (int s : {SpriteTextStartFirst, SpriteTextContinueAt, SpriteTextBack, SpriteTextEasy, SpriteTextNormal,
                      SpriteTextHard}) {
            EXPECT_GE(sign(s).left(512), panelLeft) << s;
            EXPECT_LE(sign(s).right(512), panelRight) << s;
        }
        // The options page puts the back sign's left edge at 662.
        const Frame& back = sign(SpriteTextBack);
        const int backX = 662 + back.w / 2, backArrow = backX - back.w / 2 - 25;
        EXPECT_LE(2 * backX - backArrow + arrow / 2, kScreenW - 1);
        // Side panel words inside the floor of the panel's tray (x 888 to
        // 1012) around x = 950, shadows included.
        for (int s = SpriteTextLevel; s <= SpriteTextScore; ++s) {
            EXPECT_LE(sign(s).w, 124) << s;
            EXPECT_GE(sign(s).left(950), 888) << s;
            EXPECT_LE(sign(s).right(950), 1012) << s;
        }
        // The name entry's prompt stands where the table's prompt does.
        EXPECT_GE(sign(SpriteTextTypeName).left(512), 0);
        EXPECT_LE(sign(SpriteTextTypeName).right(512), kScreenW);
        // The pause prompt over the board (24..839) and on the high-score page.
        EXPECT_GE(sign(SpriteTextPressKey).left(408), 24);
        EXPECT_LE(sign(SpriteTextPressKey).right(408), 840);
        // The title ends above the first row of the table (glyphs from 147).
        EXPECT_LT(lowestInkRow(sign(SpriteTextHighScoreTitle), 134), 144);
        EXPECT_GE(sign(SpriteTextHighScoreTitle).top(134), 0);

        // The play's signs: the prompt in the panel's tray below the hearts
        // (their second row ends at 452) and above the tray's floor (744);
        // on the tally card (440 by 330 about the board's middle, 432 by
        // 384, its field from 16 px in) the title above the rows, the
        // labels left of the numbers (from 544); on the lives card (380
        // wide) the label left of its number (from 512).
        const Sprite& play = words[static_cast<size_t>(SpriteTextPlaySigns - kFirstLanguageSprite)];
        ASSERT_EQ(play.size(), 8u);
        const Frame& prompt = play[PlaySignPrompt];
        EXPECT_GE(prompt.left(950), 888);
        EXPECT_LE(prompt.right(950), 1012);
        EXPECT_GE(prompt.top(574), 452);
        EXPECT_LE(prompt.bottom(574), 744);
        // The first levels' lessons (the full-screen prompt's frames 1 to 3)
        // below the panel's prompt at y = 680, within the tray.
        const Sprite& pressKey = words[static_cast<size_t>(SpriteTextPressKey - kFirstLanguageSprite)];
        ASSERT_EQ(pressKey.size(), static_cast<size_t>(1 + kLessonSignCount));
        for (int n = 1; n <= kLessonSignCount; ++n) {
            EXPECT_LE(edgeAlpha(pressKey[n]), 40) << "lesson " << n << " cut off at its frame";
            EXPECT_GE(pressKey[n].left(950), 888) << n;
            EXPECT_LE(pressKey[n].right(950), 1012) << n;
            EXPECT_GE(pressKey[n].top(680), prompt.bottom(574)) << n;
            EXPECT_LE(pressKey[n].bottom(680), 744) << n;
        }
        // The panel's note place, between the hearts (the second row at 430,
        // the "+N" of many lives beside it, its band to 450) and whatever the
        // tray holds: the prompt and the lesson while the level waits or is
        // paused, the timer while it runs. Its sign is a watched game's
        // "Replay" or a practice's restart; the line under it the player's
        // name (the bitmap font's band) or the restart's key, each named key
        // by its small word with the widest pad button's number beside it.
        {
            const Sprite& laterWords = words[kLanguageImageCount];
            ASSERT_EQ(laterWords.size(), static_cast<size_t>(kPageWordFrameCount));
            const struct {
                const char* what;
                const Frame& frame;
            } signs[] = {
                {"replay", words[static_cast<size_t>(SpriteTextLevel - kFirstLanguageSprite)].at(kReplaySignFrame)},
                {"restart", laterWords[WordPanelRestart]},
            };
            const int above = std::max(lowestInkRow(first(SpriteLifeIcon), 430, 40), 450);
            int signBottom = 0;
            for (const auto& sg : signs) {
                SCOPED_TRACE(sg.what);
                EXPECT_GE(sg.frame.left(kPanelNoteX), 888);
                EXPECT_LE(sg.frame.right(kPanelNoteX), 1012);
                EXPECT_GT(highestInkRow(sg.frame, kPanelNoteSignY, 40), above);
                signBottom = std::max(signBottom, lowestInkRow(sg.frame, kPanelNoteSignY, 40));
            }
            const Frame& timeSign = laterWords.at(WordPanelTime);
            int below = highestInkRow(timeSign, kRunTimerSignY, 40);
            below = std::min(below, highestInkRow(prompt, 574, 40));
            for (int n = 1; n <= kLessonSignCount; ++n) below = std::min(below, highestInkRow(pressKey[n], 680, 40));
            // The name's glyphs.
            EXPECT_LT(signBottom, kPanelNoteLineY - 58);
            EXPECT_LT(kPanelNoteLineY - 25, below);
            int widestPad = 0;
            for (int b = 0; b < kPanelPadNumberCount; ++b) {
                const Frame& pad = laterWords[static_cast<size_t>(panelPadNumberFrame(b))];
                EXPECT_LE(edgeAlpha(pad), 40) << "pad button " << b + 1;
                EXPECT_GT(highestInkRow(pad, kPanelNoteLineMiddle, 40), signBottom) << b + 1;
                EXPECT_LT(lowestInkRow(pad, kPanelNoteLineMiddle, 40), below) << b + 1;
                widestPad = std::max(widestPad, pad.w);
            }
            for (int w = WordKeySpace; w <= WordKeypadEquals; ++w) {
                SCOPED_TRACE(kPageWordKeys[w]);
                const Frame& key = laterWords[static_cast<size_t>(panelKeyNameFrame(static_cast<PageWord>(w)))];
                EXPECT_LE(edgeAlpha(key), 40) << "cut off at its frame";
                EXPECT_LE(key.w, kPanelKeyNameWidth);
                EXPECT_LE(key.w + 6 + widestPad, kPanelNoteRoom);
                EXPECT_GT(highestInkRow(key, kPanelNoteLineMiddle, 40), signBottom);
                EXPECT_LT(lowestInkRow(key, kPanelNoteLineMiddle, 40), below);
            }
            // The arrows, should the restart be given one.
            for (int way = 0; way < kPanelArrowCount; ++way) {
                const Frame& arrow = laterWords[static_cast<size_t>(panelArrowFrame(way))];
                EXPECT_LE(edgeAlpha(arrow), 40) << "arrow " << way;
                EXPECT_LE(arrow.w + 6 + widestPad, kPanelNoteRoom) << way;
                EXPECT_GT(highestInkRow(arrow, kPanelNoteLineMiddle, 40), signBottom) << way;
                EXPECT_LT(lowestInkRow(arrow, kPanelNoteLineMiddle, 40), below) << way;
            }
        }
        const Frame& title = play[PlaySignCompleteTitle];
        EXPECT_GE(title.left(432), 212 + 16);
        EXPECT_LE(title.right(432), 652 - 16);
        EXPECT_LE(title.bottom(384 - 112), 384 - 40 - 18);
        for (int f = PlaySignWagons; f <= PlaySignTime; ++f) {
            EXPECT_EQ(play[f].h, play[PlaySignWagons].h) << f;
            EXPECT_GE(play[f].left(432 - 70), 212 + 16) << f;
            EXPECT_LE(play[f].right(432 - 70), 544) << f;
        }
        EXPECT_GE(play[PlaySignLivesLeft].left(432 - 50), 432 - 190 + 12);
        EXPECT_LE(play[PlaySignLivesLeft].right(432 - 50), 512);
        // The last crash's "game over" alone across the same card.
        EXPECT_GE(play[PlaySignGameOver].left(432), 432 - 190 + 12);
        EXPECT_LE(play[PlaySignGameOver].right(432), 432 + 190 - 12);

        // The page words: each whole in its frame and in its room. A label
        // ends before the row's left arrow (options) or the key's window
        // (controls); a value fits its window; a sign's selector arrows stay
        // on the screen; a prompt spans no more than the screen.
        const Sprite& pageWords = words[kLanguageImageCount];
        ASSERT_EQ(pageWords.size(), static_cast<size_t>(kPageWordFrameCount));
        for (int w = 0; w < kPageWordCount; ++w) {
            SCOPED_TRACE(kPageWordKeys[w]);
            const Frame& f = pageWords[static_cast<size_t>(w)];
            EXPECT_EQ(f.bpp, 4);
            EXPECT_LE(edgeAlpha(f), 40) << "cut off at its frame";
            EXPECT_EQ(f.hotX, f.w / 2);
            switch (pageWordStyle(static_cast<PageWord>(w))) {
            case WordStyleLabel:
                EXPECT_LE(kOptionsLabelLeft + f.w, kOptionsLeftArrowX - 24);
                EXPECT_LE(kControlsLabelLeft + f.w, kControlsKeyX - kControlsKeyHalfWidth);
                EXPECT_LE(f.h, kOptionsRowStep - 8);
                EXPECT_LE(f.h, kControlsRowStep);
                break;
            case WordStyleValue:
                EXPECT_LE(f.w, kOptionsValueRight - kOptionsValueLeft);
                EXPECT_LE(f.h, kOptionsRowStep - 8);
                break;
            case WordStyleSign:
                EXPECT_GE(kOptionsControlsX - f.w / 2 - 25 - arrow / 2, 0);
                EXPECT_LE(kControlsResetX + f.w / 2, kControlsBackLeft - 25 - arrow);
                break;
            case WordStylePrompt: EXPECT_LE(f.w, kScreenW); break;
            case WordStylePanel:
                // In the side panel's column, as its own signs are.
                EXPECT_EQ(f.w, sign(SpriteTextLevel).w);
                EXPECT_EQ(f.h, sign(SpriteTextLevel).h);
                break;
            case WordStylePanelLine:
                // Over its line of the timer: within the panel's width and
                // the band the timer restores, clear of the time's glyphs.
                for (const auto& [wordY, timeY] : {std::pair{kRunTimerLevelWordY, kRunTimerLevelTimeY},
                                                   std::pair{kRunTimerGameWordY, kRunTimerGameTimeY}}) {
                    EXPECT_GE(f.left(kRunTimerX), kRunTimerX - kRunTimerHalfWidth);
                    EXPECT_LE(f.right(kRunTimerX), kRunTimerX + kRunTimerHalfWidth + 1);
                    EXPECT_GE(highestInkRow(f, wordY), wordY - kRunTimerWordAbove);
                    EXPECT_LT(lowestInkRow(f, wordY, 40), timeY - 58);
                }
                EXPECT_LE(lowestInkRow(f, kRunTimerGameWordY), kScreenH - 1);
                break;
            case WordStyleKeyName:
                // In the key's window of a row of the controls page.
                EXPECT_LE(f.w, 2 * kControlsKeyHalfWidth - 8);
                EXPECT_GE(highestInkRow(f, controlsRowY(0), 40), controlsRowY(0) - kControlsValueHalfHeight);
                EXPECT_LE(lowestInkRow(f, controlsRowY(0), 40), controlsRowY(0) + kControlsValueHalfHeight);
                break;
            }
        }
    }
}

TEST_F(PagesLayoutTest, OptionIconsLoopWithFramesOfOneSize) {
    const struct {
        int sprite;
        size_t frames;
    } icons[] = {// The sounds' pictures end with a frame at rest, for silence.
                 {SpriteOptionEffects, 26},
                 {SpriteOptionMusic, 26},
                 {SpriteOptionVideoMode, 50},
                 {SpriteOptionLanguage, 50},
                 {SpriteOptionMovie, 50},
                 // The stopwatch, then the ghost train.
                 {SpriteOptionTimer, 100}};
    for (const auto& icon : icons) {
        const Sprite& s = game[static_cast<size_t>(icon.sprite)];
        ASSERT_EQ(s.size(), icon.frames) << icon.sprite;
        for (const Frame& f : s) {
            EXPECT_EQ(f.w, s[0].w) << icon.sprite;
            EXPECT_EQ(f.h, s[0].h) << icon.sprite;
            EXPECT_LE(edgeAlpha(f), 40) << icon.sprite;
        }
        // Not a still picture: the cycle moves.
        EXPECT_NE(s[0].pixels, s[s.size() / 2].pixels) << icon.sprite;
    }
}

TEST_F(PagesLayoutTest, PagePicturesAreWholeAndOnTheScreen) {
    const struct {
        int sprite, x, y;
    } pictures[] = {{SpriteLevelPageTop, 512, 149},
                    {SpriteOptionFullScreen, kOptionsIconX, optionsRowY(RowScreenMode)},
                    {SpriteOptionWindow, kOptionsIconX, optionsRowY(RowScreenMode)},
                    {SpriteOptionsPage, 512, 384},
                    {SpriteControlsPage, 512, 384},
                    {SpriteMenuPanel, 512, 424},
                    {SpriteMenuPanel, 462, 384}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(testing::Message() << "sprite " << p.sprite);
        // The scene is frame 0; the high-score board adds its lit row, the
        // play board the cards laid over it.
        const size_t frames = p.sprite == SpriteBackHighScores ? kHighScoreLitRowFrame + 1
                              : p.sprite == SpriteBackPlay     ? PlayCardColon + 1
                                                               : 1;
        ASSERT_EQ(game[static_cast<size_t>(p.sprite)].size(), frames);
        const Frame& f = first(p.sprite);
        EXPECT_EQ(f.bpp, 4);
        EXPECT_LE(edgeAlpha(f), 40);
        EXPECT_GE(f.left(p.x), 0);
        EXPECT_GE(f.top(p.y), 0);
        EXPECT_LE(f.right(p.x), kScreenW);
        EXPECT_LE(f.bottom(p.y), kScreenH);
    }
    // The plaque above the start-level panel does not reach into it (their
    // soft shadows may meet).
    EXPECT_LT(lowestInkRow(first(SpriteLevelPageTop), 149, 128), highestInkRow(first(SpriteMenuPanel), 424, 128));
}

TEST_F(PagesLayoutTest, EditorPictureLeavesEveryBoardCellClearBesideItsTray) {
    namespace et = editor_tray;
    ASSERT_EQ(game[SpriteEditor].size(), 7u);
    const Frame& page = first(SpriteEditor);
    const int x = kScreenW / 2, y = kScreenH / 2;  // where the editor draws it
    ASSERT_EQ(page.bpp, 3);
    ASSERT_EQ(page.left(x), 0);
    ASSERT_EQ(page.top(y), 0);
    ASSERT_EQ(page.right(x), kScreenW);
    ASSERT_EQ(page.bottom(y), kScreenH);
    auto rgb = [&](int px, int py, int channel) {
        return page.pixels[(static_cast<size_t>(py) * page.w + px) * 3 + channel];
    };
    // Every cell of the board is open felt, green through and through: no
    // part of the tray or the strip lies over it.
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 17; ++column) {
            long sum[3] = {0, 0, 0};
            int woodish = 0;
            for (int py = row * 48; py < row * 48 + 48; ++py)
                for (int px = column * 48; px < column * 48 + 48; ++px) {
                    for (int c = 0; c < 3; ++c) sum[c] += rgb(px, py, c);
                    if (rgb(px, py, 0) > rgb(px, py, 1)) ++woodish;
                }
            EXPECT_GT(sum[1], sum[0]) << "cell " << column << "," << row;
            EXPECT_GT(sum[1], sum[2]) << "cell " << column << "," << row;
            EXPECT_EQ(woodish, 0) << "cell " << column << "," << row;
        }
    // The wood of the tray and the strip begins where the board ends.
    for (int py = 0; py < kScreenH; py += 16)
        EXPECT_GT(rgb(et::kBoardRight + 1, py, 0), rgb(et::kBoardRight + 1, py, 1)) << py;
    for (int px = 0; px < et::kBoardRight; px += 16)
        EXPECT_GT(rgb(px, et::kBoardBottom + 1, 0), rgb(px, et::kBoardBottom + 1, 1)) << px;

    // Every place of the tray lies off the board and on the screen.
    std::vector<et::Box> places = {et::kLevelPlate, et::kPageDownKey, et::kPageUpKey, et::kCurrentTool,
                                   et::kNextKindKey};
    for (int i = 0; i < et::kSlotCount; ++i) places.push_back(et::slotBox(i));
    for (int i = 0; i < et::kStripCount; ++i) places.push_back(et::stripKeyBox(i));
    for (const et::Box& b : places) {
        EXPECT_TRUE(b.x >= et::kBoardRight || b.y >= et::kBoardBottom) << b.x << "," << b.y;
        EXPECT_GE(b.x, 0);
        EXPECT_LE(b.right(), kScreenW) << b.x << "," << b.y;
        EXPECT_LE(b.bottom(), kScreenH) << b.x << "," << b.y;
    }
    // The rings that mark the current tool fit around their slots.
    const Frame& ring = game[SpriteEditor][1];
    const Frame& wideRing = game[SpriteEditor][2];
    EXPECT_LE(ring.left(et::slotBox(0).x), et::slotBox(0).x);
    EXPECT_GE(ring.right(et::slotBox(0).x), et::slotBox(0).right());
    EXPECT_GE(wideRing.right(et::slotBox(et::kSlotCount - 1).x), et::slotBox(et::kSlotCount - 1).right());
    EXPECT_GE(ring.left(et::slotBox(0).x), et::kBoardRight);
    // The ring of a cell at fault goes round the whole cell; the check's
    // badge sits on the Check key's corner, on the screen.
    const Frame& faultRing = game[SpriteEditor][6];
    EXPECT_GE(faultRing.w, et::kCell);
    EXPECT_GE(faultRing.h, et::kCell);
    const Frame& mark = game[SpriteEditor][4];
    const et::Box check = et::stripKeyBox(et::kCheckSlot);
    EXPECT_GE(mark.left(et::kCheckMarkX), check.centreX());
    EXPECT_LE(mark.right(et::kCheckMarkX), check.right() + 4);
    EXPECT_LE(mark.bottom(et::kCheckMarkY), check.bottom());
    EXPECT_LE(mark.bottom(et::kCheckMarkY), kScreenH);
}

// The side panel's picture stands inside its tray with room on every side:
// below the tray's top edge (y 10, its floor from 18) and above the first
// word sign, within the floor's width (x 888 to 1012).
TEST_F(PagesLayoutTest, ThePanelPictureHasRoomInsideItsTray) {
    ASSERT_EQ(game[SpritePanelTop].size(), 1u);
    const Frame& top = first(SpritePanelTop);
    EXPECT_GE(top.left(950), 888 + 4);
    EXPECT_LE(top.right(950), 1012 - 4);
    EXPECT_GE(highestInkRow(top, 55, 40), 18 + 6);
    EXPECT_LE(lowestInkRow(top, 55, 40), 92);
}
