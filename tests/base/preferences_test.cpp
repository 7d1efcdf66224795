// tests/base/preferences_test.cpp -- the preferences file: every way a load
// can find it, the defaults, the byte-exact round trip, and the clamping of
// loaded values to the data actually present.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "base/persistent_state.h"
#include "core/game_main.h"
#include "host/host.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Views the record as raw memory, so a comparison of two results covers padding and the bytes
// behind a name's terminator as well as the fields.
Bytes recordBytes(const PersistentState& record) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&record);
    return Bytes(p, p + sizeof record);
}

// A record unlike the defaults in every field, padding included.
PersistentState customRecord() {
    // The 0x5A fill marks the padding, so a save or load that dropped those bytes would show up in
    // a byte comparison. The fields set below all lie within what clampPreferences(5, 10) accepts,
    // and the clamp tests rely on that.
    PersistentState r;
    std::memset(&r, 0x5A, sizeof r);
    r.magic = kPreferencesMagic;
    r.difficulty = 2;
    r.level = 4;
    r.lives = 1;
    r.score = 4321;
    r.baseSpeed = 180.0;
    r.speed = 90.5;
    r.wagonSpacing = 7.0f;
    r.highestLevel = 6;
    r.fullScreen = 0;
    r.language = 2;
    r.languageCount = 5;
    r.effectsVolume = 32.0f;
    r.musicVolume = 64.0f;
    for (int i = 0; i < kHighScoreCount; ++i) {
        r.highScores[i].score = 1000 - i;
        // Clears the 0x5A fill first, because snprintf writes nothing behind the terminator. The
        // scores run downwards: 1000, 999, 998 and so on.
        std::memset(r.highScores[i].name, 0, kHighScoreNameSize);
        std::snprintf(r.highScores[i].name, kHighScoreNameSize, "PLAYER %d", i);
    }
    r.displayWidth = 1280;
    r.displayHeight = 960;
    return r;
}

// Gives each test its own temporary configuration folder and a zeroed global record. The tests
// then work on persistentState directly and look at the file through writeFile and savedFile,
// which go round the game's own reader and writer.
class PreferencesTest : public ::testing::Test {
protected:
    // The application object is static because a process may hold just one and it must outlive the
    // tests. QGuiApplication keeps references to argc and argv, so these are static too. The last
    // argument 0 of setenv leaves a platform already chosen in the environment as it is.
    static void SetUpTestSuite() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "test_core";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A configuration folder that does not exist yet: saving creates it.
        setenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit().constData(), 1);
        // The record is a global, so without this a test would start with what the one before it
        // left there.
        std::memset(&persistentState, 0, sizeof persistentState);
        // As the start-up does.
        setDefaultDisplaySizeSource(defaultDisplaySize);
    }

    // Puts arbitrary bytes in place of the file, including ones savePreferences would not write.
    // The call to preferencesPath() also makes the folder, without which the stream could not
    // open. The stream is a temporary, so the file is flushed and closed when the statement ends.
    void writeFile(const Bytes& bytes) {
        const std::string path = preferencesPath();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A missing file gives no bytes, just as an empty one does; a test that must tell them apart
    // needs stat.
    Bytes savedFile() {
        std::ifstream in(preferencesPath(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Works through the global: the call overwrites persistentState with the defaults. LoadCases
    // takes the result up front and fills the record again before each load.
    static Bytes defaults() {
        applyDefaultPreferences();
        return recordBytes(persistentState);
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(PreferencesTest, PathIsTheOrganisationFileInTheConfigFolder) {
    EXPECT_EQ(preferencesPath(), (dir.path() + "/config/com.pellanor.Ferrowick.pref").toStdString());
    // SetUp only names the folder, so it is the call to preferencesPath() above that has created
    // it.
    EXPECT_TRUE(QDir(dir.path() + "/config").exists());
}

TEST_F(PreferencesTest, DefaultsAreTheFirstStartSettings) {
    // Asked from the host rather than written as numbers, since the size depends on the Qt
    // platform the tests run under.
    const HostSize screenSize = hostPrimaryScreenSize();
    applyDefaultPreferences();
    const PersistentState& p = persistentState;
    EXPECT_EQ(p.magic, kPreferencesMagic);
    // The same value clampPreferences falls back to for a language out of range.
    EXPECT_EQ(p.language, -1);
    EXPECT_EQ(p.fullScreen, 1);
    EXPECT_EQ(p.effectsVolume, 128.0f);
    EXPECT_EQ(p.musicVolume, 128.0f);
    EXPECT_EQ(p.difficulty, 1);
    EXPECT_EQ(p.baseSpeed, 120.0);
    EXPECT_EQ(p.speed, 120.0);
    EXPECT_EQ(p.lives, 3);
    EXPECT_EQ(p.wagonSpacing, 13.0f);
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.highestLevel, 0);
    EXPECT_EQ(p.displayWidth, screenSize.width);  // no main window: the primary screen
    EXPECT_EQ(p.displayHeight, screenSize.height);
    for (const HighScoreEntry& e : p.highScores) {
        EXPECT_EQ(e.score, 0);
        EXPECT_EQ(e.name[0], 0);
    }
}

TEST_F(PreferencesTest, DefaultsWithoutADisplaySourceTakeTheScreenSize) {
    // With no source to ask, the size is the fixed 1024 by 768, which is also the clamp's answer
    // to an unusable size. SetUp installs the source again for the next test.
    setDefaultDisplaySizeSource(nullptr);
    applyDefaultPreferences();
    EXPECT_EQ(persistentState.displayWidth, 1024);
    EXPECT_EQ(persistentState.displayHeight, 768);
}

// Every shape of file a start can meet, and the record it leaves.
TEST_F(PreferencesTest, LoadCases) {
    const Bytes custom = recordBytes(customRecord());
    // The record a short file must leave: its n bytes, then zeros up to the full size. For n = 68,
    // bytes 0 to 67 come from the file and 68 to 751 are 0, so the missing fields take neither the
    // defaults nor what was in memory before.
    auto prefixOfCustom = [&](size_t n) {
        Bytes expected(sizeof(PersistentState), 0);
        std::copy(custom.begin(), custom.begin() + static_cast<long>(n), expected.begin());
        return expected;
    };
    // One bit off in the first byte, 0x4A for 0x4B, is enough to refuse the file.
    Bytes wrongMagic = custom;
    wrongMagic[0] = 0x4A;
    Bytes bigEndianMagic = custom;
    // Turns 4B 57 52 46 into 46 52 57 4B. The expected defaults show that a file in the other byte
    // order is refused, not converted.
    std::reverse(bigEndianMagic.begin(), bigEndianMagic.begin() + 4);
    Bytes longer = custom;
    // Makes 852 bytes; the load must take the first 752 and ignore the rest.
    longer.insert(longer.end(), 100, 0xEE);

    // When present is false no file is written and the file member is not used.
    struct Case {
        const char* name;
        bool present;
        Bytes file;
        Bytes expected;
    };
    // The dividing line is the four-byte magic: three bytes give the defaults, while four give a
    // record that is zero behind the magic.
    const std::vector<Case> cases = {
        {"no file", false, {}, defaults()},
        {"empty", true, {}, defaults()},
        {"wrong magic", true, wrongMagic, defaults()},
        {"magic bytes reversed", true, bigEndianMagic, defaults()},
        {"only part of the magic", true, Bytes(custom.begin(), custom.begin() + 3), defaults()},
        {"just the magic", true, Bytes(custom.begin(), custom.begin() + 4), prefixOfCustom(4)},
        {"short, 68 bytes", true, Bytes(custom.begin(), custom.begin() + 68), prefixOfCustom(68)},
        {"exactly 752", true, custom, custom},
        {"longer than 752", true, longer, custom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the file of the case before, so that "no file" holds whatever the order of
        // the table.
        std::remove(preferencesPath().c_str());
        if (c.present) writeFile(c.file);
        // A byte the load forgot to set would stay 0x33 and fail the comparison.
        std::memset(&persistentState, 0x33, sizeof persistentState);  // whatever ran before
        // The refused files make the load write to stderr. That text is dropped here and checked
        // in AFileThatIsNotTheGamesIsSaidAndNeverSavedOver.
        testing::internal::CaptureStderr();
        loadPreferences();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(recordBytes(persistentState), c.expected);
    }
}

TEST_F(PreferencesTest, OnDiskMagicIsLittleEndian) {
    applyDefaultPreferences();
    savePreferences();
    const Bytes file = savedFile();
    // Must be an ASSERT: taking the first four bytes of a shorter vector would run past its end.
    ASSERT_EQ(file.size(), 752u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{0x4B, 0x57, 0x52, 0x46}));
}

TEST_F(PreferencesTest, SaveAndLoadRoundTripIsByteIdentical) {
    persistentState = customRecord();
    const Bytes before = recordBytes(persistentState);
    savePreferences();
    // Checks the file against memory before loading it back, so a writer and a reader that altered
    // the bytes in matching ways could not pass together.
    EXPECT_EQ(savedFile(), before);
    std::memset(&persistentState, 0, sizeof persistentState);
    loadPreferences();
    EXPECT_EQ(recordBytes(persistentState), before);
}

// True takes a complete magic, not just some bytes: no file, an empty file and a single byte all
// give false, while the four magic bytes alone give true.
TEST_F(PreferencesTest, ReadReportsWhetherAnyByteWasRead) {
    EXPECT_FALSE(readPreferencesFile());
    writeFile({});
    EXPECT_FALSE(readPreferencesFile());
    writeFile({0x4B, 0x57, 0x52, 0x46});
    EXPECT_TRUE(readPreferencesFile());
    writeFile({0x4B});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(readPreferencesFile()) << "part of a magic is not the game's file";
    testing::internal::GetCapturedStderr();
}

TEST_F(PreferencesTest, ClampBringsLoadedValuesIntoRange) {
    // Static, so that the lambdas below can use it without a capture; one with a capture would not
    // convert to the plain function pointers in Case.
    static constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        void (*spoil)(PersistentState&);
        int languages, levels;
        void (*check)(const PersistentState&);
    };
    // Out-of-range values are not all treated alike. Levels and volumes move to the nearest limit,
    // while language, difficulty, full screen and the display size go back to a fixed value:
    // difficulty 3 becomes 1, not 2. A language is valid from -1 to count - 1, so with 5 languages
    // 4 stays and 5 becomes -1.
    const Case cases[] = {
        {"language past the count", [](PersistentState& p) { p.language = 5; }, 5, 10,
         [](const PersistentState& p) { EXPECT_EQ(p.language, -1); }},
        {"language below -1", [](PersistentState& p) { p.language = -7; }, 5, 10,
         [](const PersistentState& p) { EXPECT_EQ(p.language, -1); }},
        {"last language kept", [](PersistentState& p) { p.language = 4; }, 5, 10,
         [](const PersistentState& p) { EXPECT_EQ(p.language, 4); }},
        {"levels past the set",
         [](PersistentState& p) {
             p.level = 12;
             p.highestLevel = 40;
         },
         5, 10,
         [](const PersistentState& p) {
             // Levels count from 0, so with 10 of them the last is 9.
             EXPECT_EQ(p.level, 9);
             EXPECT_EQ(p.highestLevel, 9);
         }},
        {"negative levels",
         [](PersistentState& p) {
             p.level = -3;
             p.highestLevel = -1;
         },
         5, 10,
         [](const PersistentState& p) {
             EXPECT_EQ(p.level, 0);
             EXPECT_EQ(p.highestLevel, 0);
         }},
        {"empty level set",
         [](PersistentState& p) {
             p.level = 3;
             p.highestLevel = 3;
         },
         5, 0,
         [](const PersistentState& p) {
             // With no levels, count - 1 would be -1; the result must still be 0.
             EXPECT_EQ(p.level, 0);
             EXPECT_EQ(p.highestLevel, 0);
         }},
        {"display 0 by 0",
         [](PersistentState& p) {
             p.displayWidth = 0;
             p.displayHeight = 0;
         },
         5, 10,
         [](const PersistentState& p) {
             EXPECT_EQ(p.displayWidth, 1024);
             EXPECT_EQ(p.displayHeight, 768);
         }},
        {"negative height", [](PersistentState& p) { p.displayHeight = -4; }, 5, 10,
         [](const PersistentState& p) {
             // Width and height are replaced as a pair: the width of 1280 was valid, but goes with
             // the bad height.
             EXPECT_EQ(p.displayWidth, 1024);
             EXPECT_EQ(p.displayHeight, 768);
         }},
        {"volumes out of range",
         [](PersistentState& p) {
             p.effectsVolume = -3.0f;
             p.musicVolume = 900.0f;
         },
         5, 10,
         [](const PersistentState& p) {
             EXPECT_EQ(p.effectsVolume, 0.0f);
             EXPECT_EQ(p.musicVolume, 128.0f);
         }},
        {"volumes not a number",
         [](PersistentState& p) {
             p.effectsVolume = nan;
             p.musicVolume = nan;
         },
         5, 10,
         [](const PersistentState& p) {
             // NaN compares false with both limits, so a plain range check would let it through.
             // It becomes 128, the default volume.
             EXPECT_EQ(p.effectsVolume, 128.0f);
             EXPECT_EQ(p.musicVolume, 128.0f);
         }},
        {"difficulty 3", [](PersistentState& p) { p.difficulty = 3; }, 5, 10,
         [](const PersistentState& p) { EXPECT_EQ(p.difficulty, 1); }},
        {"difficulty -1", [](PersistentState& p) { p.difficulty = -1; }, 5, 10,
         [](const PersistentState& p) { EXPECT_EQ(p.difficulty, 1); }},
        {"full screen 7", [](PersistentState& p) { p.fullScreen = 7; }, 5, 10,
         [](const PersistentState& p) { EXPECT_EQ(p.fullScreen, 1); }},
        {"unterminated name", [](PersistentState& p) { std::memset(p.highScores[3].name, 'A', kHighScoreNameSize); }, 5,
         10, [](const PersistentState& p) { EXPECT_EQ(std::strlen(p.highScores[3].name), 79u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh valid record for each case, so that only the spoiled fields can be out of range.
        persistentState = customRecord();
        c.spoil(persistentState);
        clampPreferences(c.languages, c.levels);
        c.check(persistentState);
    }
}

// A valid record passes untouched.
TEST_F(PreferencesTest, ClampLeavesAValidRecordAlone) {
    persistentState = customRecord();
    const Bytes before = recordBytes(persistentState);
    // The record has language 2 of 5 and levels 4 and 6 of 10. The bytes are compared, so a
    // rewrite of padding or of a name's tail would fail as well.
    clampPreferences(5, 10);
    EXPECT_EQ(recordBytes(persistentState), before);
}

// A named pipe would hold the start in fopen for ever and a folder gives odd
// errors: anything but a regular file is refused at once, the defaults are
// used, it is said, and saving leaves it in place.
TEST_F(PreferencesTest, APathThatIsNotARegularFileIsRefusedWithoutBlocking) {
    // Taken before the loop because defaults() overwrites the global record.
    const Bytes expected = defaults();
    const std::string path = preferencesPath();
    for (const char* kind : {"named pipe", "folder"}) {
        SCOPED_TRACE(kind);
        std::remove(path.c_str());
        rmdir(path.c_str());
        // Both calls fail when something already lies at the path, so this also catches a leftover
        // from the round before.
        ASSERT_EQ(std::string(kind) == "folder" ? mkdir(path.c_str(), 0755) : mkfifo(path.c_str(), 0644), 0);
        std::memset(&persistentState, 0x33, sizeof persistentState);
        testing::internal::CaptureStderr();
        loadPreferences();  // a blocking open would hang the test here
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(recordBytes(persistentState), expected);
        EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
        // One line feed means one line: the refusal is not reported a second time by another
        // layer.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        testing::internal::CaptureStderr();
        savePreferences();
        said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "") << "said once, at the load";
        struct stat info;
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_FALSE(S_ISREG(info.st_mode)) << "the player's pipe or folder stays";
    }
    rmdir(path.c_str());
}

// A file that is there but is not the game's (another magic, too short for
// one) is said in one line with its path and reason, the game runs on the
// defaults, and no save replaces it, until the player moves it away.
TEST_F(PreferencesTest, AFileThatIsNotTheGamesIsSaidAndNeverSavedOver) {
    const Bytes custom = recordBytes(customRecord());
    Bytes wrongMagic = custom;
    wrongMagic[3] = 0x00;
    const struct {
        const char* name;
        Bytes file;
        const char* reason;
    } cases[] = {
        {"another magic", wrongMagic, "bad magic"},
        {"three bytes", Bytes(custom.begin(), custom.begin() + 3), "shorter than the 4 bytes of its magic"},
    };
    const std::string path = preferencesPath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.file);
        testing::internal::CaptureStderr();
        loadPreferences();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(recordBytes(persistentState), defaults());
        // rfind with position 0 can match only at the start, so this is a test for the prefix.
        EXPECT_EQ(said.rfind("ferrowick: " + path + " cannot be used (" + c.reason, 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(preferencesRefusal().find(c.reason), std::string::npos);
        // Makes the record differ from the defaults, so the save has something new to write and
        // only the refusal holds it back.
        persistentState.musicVolume = 12.0f;
        savePreferences();
        EXPECT_EQ(savedFile(), c.file) << "the file was saved over";
    }
    // Moved away: the next save writes a new file, with the umask's mode.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    // A new file starts from 0666, and 0666 without the bits of 027 is 0640, the mode checked
    // below.
    const mode_t mask = umask(027);
    savePreferences();
    umask(mask);
    EXPECT_EQ(savedFile(), recordBytes(persistentState));
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // The refusal lasts only as long as the refused file: once a save has gone through, it is
    // empty again.
    EXPECT_TRUE(preferencesRefusal().empty());
}

// A file the player cannot read (mode 000) was once taken as absent and
// replaced by defaults with its mode 000 copied, so every later start lost
// everything again. Run as another user, since the superuser reads it.
TEST_F(PreferencesTest, AnUnreadableFileIsSaidAndNeverSavedOver) {
    const std::string path = preferencesPath();
    const std::string folder = path.substr(0, path.rfind('/'));
    const bool root = geteuid() == 0;
    // The child below gives up root for user 65534, which then needs to own both folders to reach
    // the path and create the file in it.
    if (root) {
        ASSERT_EQ(chown(dir.path().toLocal8Bit().constData(), 65534, 65534), 0);
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    }
    const Bytes custom = recordBytes(customRecord());
    // Runs in the child process of EXPECT_EXIT, so the change of user and of the global record
    // never reaches the other tests. A failed gtest check in the child would not count in the
    // parent, so each step that fails has its own exit code, from 3 to 6.
    auto unreadable = [&] {
        // The group goes first: after setuid the process would no longer have the right to change
        // it.
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(3);
        writeFile(custom);
        if (chmod(path.c_str(), 0) != 0) std::_Exit(4);
        loadPreferences();
        if (recordBytes(persistentState) != defaults() || preferencesRefusal().empty()) std::_Exit(5);
        savePreferences();
        struct stat info;
        // stat needs access to the folder but not to the file, so it works at mode 000. Both mode
        // and size must be unchanged, since a replacement could match in one of them.
        if (stat(path.c_str(), &info) != 0 || (info.st_mode & 0777) != 0 || info.st_size != 752) std::_Exit(6);
        std::_Exit(0);
    };
    // The pattern is anchored at both ends, so the load must say exactly this line and the save
    // after it nothing at all.
    EXPECT_EXIT(unreadable(), ::testing::ExitedWithCode(0),
                "^ferrowick: " + path +
                    " cannot be used \\(Permission denied\\); the default preferences are used "
                    "and the file is left as it is\n$");
}
