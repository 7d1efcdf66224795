// tests/base/settings_test.cpp -- settings.ini: defaults, the round trip,
// values out of bounds or doubled on load, rebinding by swapping, and the
// marks of assisted rows as the table moves.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <SDL.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <string>

#include "base/settings.h"

namespace {

std::string writeIni(const QTemporaryDir& dir, const std::string& text) {
    const std::string path = dir.path().toStdString() + "/settings.ini";
    std::ofstream(path) << text;
    return path;
}

bool sameSettings(const GameSettings& a, const GameSettings& b) {
    for (int i = 0; i < ControlActionCount; ++i) {
        if (a.controls[i].key != b.controls[i].key || a.controls[i].padButton != b.controls[i].padButton) return false;
    }
    if (a.speedPercent != b.speedPercent || a.runTimer != b.runTimer || a.ghostTrain != b.ghostTrain ||
        a.openingMovieAlways != b.openingMovieAlways || std::strcmp(a.movieSeenVersion, b.movieSeenVersion) != 0 ||
        a.assistedCount != b.assistedCount)
        return false;
    for (int i = 0; i < a.assistedCount; ++i) {
        if (a.assisted[i].score != b.assisted[i].score || a.assisted[i].sameAbove != b.assisted[i].sameAbove ||
            std::strcmp(a.assisted[i].name, b.assisted[i].name) != 0)
            return false;
    }
    return true;
}

TEST(SettingsTest, MissingFileGivesTheDocumentedDefaults) {
    QTemporaryDir dir;
    GameSettings s;
    std::memset(&s, 0x7F, sizeof s);
    EXPECT_TRUE(readGameSettings(dir.path().toStdString() + "/none/settings.ini", s));
    EXPECT_EQ(s.controls[ControlUp].key, SDLK_UP);
    EXPECT_EQ(s.controls[ControlLeft].key, SDLK_LEFT);
    EXPECT_EQ(s.controls[ControlPause].key, SDLK_p);
    EXPECT_EQ(s.controls[ControlPauseMenu].key, SDLK_ESCAPE);
    EXPECT_EQ(s.controls[ControlScreenshot].key, SDLK_F12);
    EXPECT_EQ(s.controls[ControlRestart].key, SDLK_r);
    EXPECT_EQ(s.controls[ControlUp].padButton, kNoPadButton);
    EXPECT_EQ(s.speedPercent, 100);
    EXPECT_FALSE(s.runTimer);
    EXPECT_FALSE(s.ghostTrain);
    EXPECT_FALSE(s.openingMovieAlways);
    EXPECT_STREQ(s.movieSeenVersion, "");
    EXPECT_EQ(s.assistedCount, 0);
}

TEST(SettingsTest, EverySettingSurvivesAWriteAndARead) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/ferrowick/settings.ini";
    GameSettings s = defaultGameSettings();
    bindKey(s, ControlUp, SDLK_w);
    bindPadButton(s, ControlPause, 5);
    s.speedPercent = 70;
    s.runTimer = true;
    s.ghostTrain = true;
    s.openingMovieAlways = true;
    std::strcpy(s.movieSeenVersion, "1.2.3");
    s.assistedCount = 1;
    s.assisted[0] = {450, 1, "ZOE"};
    notePracticeResult(s, 0, 1, 41200, 35);
    notePracticeResult(s, 255, 2, 900, 7);
    ASSERT_TRUE(writeGameSettings(path, s));
    GameSettings back;
    ASSERT_TRUE(readGameSettings(path, back));
    EXPECT_TRUE(sameSettings(s, back));
    EXPECT_EQ(back.practiceBest[0][1].ms, 41200u);
    EXPECT_EQ(back.practiceBest[0][1].score, 35);
    EXPECT_EQ(back.practiceBest[255][2].ms, 900u);
    EXPECT_EQ(back.practiceBest[1][1].ms, 0u);
}

// A practice's time and its score are each kept where they beat the best.
TEST(SettingsTest, APracticeKeepsTheShortestTimeAndTheBestScoreApart) {
    GameSettings s = defaultGameSettings();
    notePracticeResult(s, 3, 0, 50000, 20);
    notePracticeResult(s, 3, 0, 40000, 10);   // faster, fewer points
    notePracticeResult(s, 3, 0, 60000, 30);   // slower, more points
    notePracticeResult(s, 3, 5, 1000, 99);    // no such difficulty
    notePracticeResult(s, 300, 0, 1000, 99);  // no such level
    EXPECT_EQ(s.practiceBest[3][0].ms, 40000u);
    EXPECT_EQ(s.practiceBest[3][0].score, 30);
}

TEST(SettingsTest, ValuesOutOfBoundsKeepTheirDefaultsOrAreBroughtIn) {
    const struct {
        const char* text;
        int speed;
        int upKey;
        int hintPad;
        bool timer;
    } cases[] = {
        {"[play]\nspeed_percent=45\n", 50, SDLK_UP, 3, false},
        {"[play]\nspeed_percent=77\n", 70, SDLK_UP, 3, false},
        {"[play]\nspeed_percent=250\n", 100, SDLK_UP, 3, false},
        {"[play]\nspeed_percent=fast\nrun_timer=2\n", 100, SDLK_UP, 3, false},
        {"[play]\nrun_timer=1\n", 100, SDLK_UP, 3, true},
        {"[controls]\nup=99999\nhint_pad=40\n", 100, SDLK_UP, 3, false},
        {"[controls]\nup=-3\nhint_pad=0\n", 100, SDLK_UP, 3, false},  // button 0 is the pad's Return
        {"[controls]\nup=119\nhint_pad=5\n", 100, SDLK_w, 5, false},
        // One key for two actions: nothing of the file's controls is taken.
        {"[controls]\nup=119\ndown=119\nhint_pad=5\n", 100, SDLK_UP, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QTemporaryDir dir;
        GameSettings s;
        readGameSettings(writeIni(dir, c.text), s);
        EXPECT_EQ(s.speedPercent, c.speed);
        EXPECT_EQ(s.controls[ControlUp].key, c.upKey);
        EXPECT_EQ(s.controls[ControlHint].padButton, c.hintPad);
        EXPECT_EQ(s.runTimer, c.timer);
    }
}

TEST(SettingsTest, DamagedAssistedRowsAreLeftOut) {
    QTemporaryDir dir;
    const std::string name(100, 'A');
    GameSettings s;
    readGameSettings(writeIni(dir, "[assisted]\nsize=20\n1\\score=10\n1\\name=" + name +
                                       "\n2\\score=20\n2\\name=BOB\n3\\score=x\n3\\name=EVE\n"
                                       "4\\score=5\n4\\same_above=99\n4\\name=AL\n"),
                     s);
    ASSERT_EQ(s.assistedCount, 1);
    EXPECT_EQ(s.assisted[0].score, 20);
    EXPECT_STREQ(s.assisted[0].name, "BOB");
}

TEST(SettingsTest, APathThatIsNoFileIsNeverOpened) {
    QTemporaryDir dir;
    const std::string pipe = dir.path().toStdString() + "/settings.ini";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    GameSettings s;
    EXPECT_FALSE(readGameSettings(pipe, s));
    EXPECT_EQ(s.speedPercent, 100);
    EXPECT_FALSE(writeGameSettings(pipe, s));
}

TEST(SettingsTest, AKeyAlreadyUsedIsSwappedNotDoubled) {
    GameSettings s = defaultGameSettings();
    bindKey(s, ControlUp, SDLK_p);  // P was pause's
    EXPECT_EQ(s.controls[ControlUp].key, SDLK_p);
    EXPECT_EQ(s.controls[ControlPause].key, SDLK_UP);
    EXPECT_EQ(actionOfKey(s, SDLK_p), ControlUp);
    EXPECT_EQ(actionOfKey(s, SDLK_UP), ControlPause);
    bindPadButton(s, ControlPause, 2);  // 2 was restart's
    EXPECT_EQ(s.controls[ControlPause].padButton, 2);
    EXPECT_EQ(s.controls[ControlRestart].padButton, kNoPadButton);
    bindPadButton(s, ControlPause, 1);  // the pad's Escape stays its own
    EXPECT_EQ(s.controls[ControlPause].padButton, 2);
    EXPECT_EQ(actionOfKey(s, SDLK_q), ControlActionCount);
}

HighScoreEntry row(int score, const char* name) {
    HighScoreEntry e;
    std::memset(&e, 0, sizeof e);
    e.score = score;
    std::strcpy(e.name, name);
    return e;
}

TEST(SettingsTest, AnAssistedMarkFollowsItsRowAsTheTableMoves) {
    HighScoreEntry table[kHighScoreCount] = {row(900, "ANN"), row(500, "BOB"), row(500, "BOB"), row(100, "CY"),
                                             row(0, ""),      row(0, ""),      row(0, ""),      row(0, "")};
    GameSettings s = defaultGameSettings();
    markAssistedRow(s, table, 2);  // the second of two equal rows
    EXPECT_FALSE(isAssistedRow(s, table, 1));
    EXPECT_TRUE(isAssistedRow(s, table, 2));
    // A better score enters at the top: every row moves down one.
    for (int i = kHighScoreCount - 1; i > 0; --i) table[i] = table[i - 1];
    table[0] = row(1000, "DEE");
    EXPECT_FALSE(isAssistedRow(s, table, 2));
    EXPECT_TRUE(isAssistedRow(s, table, 3));
    // Its row falls out of the table: the mark goes with it.
    for (int i = 0; i < kHighScoreCount; ++i) table[i] = row(2000 - i, "NEW");
    forgetStaleAssistedScores(s, table);
    EXPECT_EQ(s.assistedCount, 0);
}

// In full at the first start and after a new version, or always when asked;
// once this version's was seen, it may be cut short.
TEST(SettingsTest, TheOpeningMoviePlaysInFullFirstAfterANewVersionOrAlways) {
    GameSettings s = defaultGameSettings();
    EXPECT_TRUE(openingMoviePlaysInFull(s, "1.0.0"));  // the first start
    noteOpeningMovieSeen(s, "1.0.0");
    EXPECT_FALSE(openingMoviePlaysInFull(s, "1.0.0"));
    EXPECT_TRUE(openingMoviePlaysInFull(s, "1.1.0"));  // a new version
    s.openingMovieAlways = true;
    EXPECT_TRUE(openingMoviePlaysInFull(s, "1.0.0"));
}

// The record shares its file with values stored by key: writing it leaves
// them as they were.
TEST(SettingsTest, WritingTheRecordKeepsTheValuesStoredByKey) {
    ASSERT_TRUE(writeSetting("sets/chosen", "pack-one"));
    GameSettings s = defaultGameSettings();
    s.speedPercent = 60;
    ASSERT_TRUE(writeGameSettings(settingsPath(), s));
    EXPECT_EQ(readSetting("sets/chosen"), "pack-one");
    GameSettings back;
    ASSERT_TRUE(readGameSettings(settingsPath(), back));
    EXPECT_EQ(back.speedPercent, 60);
}

}  // namespace
