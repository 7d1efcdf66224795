// tests/shell/command_line_test.cpp -- the options: what each line asks for,
// the refusals, and the version being the build's.
#include <gtest/gtest.h>

#include "base/identity.h"
#include "shell/command_line.h"

// Checks the command line at two levels: parseCommandLine as a plain function from arguments to a
// choice, and handleCommandLine as the step that turns a refused line into an exit status and a
// message. The table covers the action and the window mode, and the checks after it cover the
// values that options carry, such as the file, title and author. Version and help texts are
// compared with the build's identity and with a list of options.
TEST(CommandLine, EachLineAsksForWhatItSays) {
    const struct {
        QStringList arguments;
        CommandLineChoice::Action action;
        // -1 when the line names no mode, 0 for --windowed and 1 for --fullscreen; naming both is
        // refused.
        int fullScreen;
    } cases[] = {
        {{"ferrowick"}, CommandLineChoice::Run, -1},
        {{"ferrowick", "--windowed"}, CommandLineChoice::Run, 0},
        {{"ferrowick", "--fullscreen"}, CommandLineChoice::Run, 1},
        {{"ferrowick", "--help"}, CommandLineChoice::ShowHelp, -1},
        {{"ferrowick", "-h"}, CommandLineChoice::ShowHelp, -1},
        {{"ferrowick", "--version"}, CommandLineChoice::ShowVersion, -1},
        {{"ferrowick", "-v", "--windowed"}, CommandLineChoice::ShowVersion, 0},
        {{"ferrowick", "--bogus"}, CommandLineChoice::Refuse, -1},
        {{"ferrowick", "-x"}, CommandLineChoice::Refuse, -1},
        {{"ferrowick", "levels.dat"}, CommandLineChoice::Refuse, -1},
        {{"ferrowick", "--windowed", "--fullscreen"}, CommandLineChoice::Refuse, -1},
        {{"ferrowick", "--verify-replay", "a.fwreplay"}, CommandLineChoice::VerifyReplay, -1},
        {{"ferrowick", "--replay", "a.fwreplay", "--windowed"}, CommandLineChoice::WatchReplay, 0},
        {{"ferrowick", "--replay"}, CommandLineChoice::Refuse, -1},
        {{"ferrowick", "--replay", "a", "--verify-replay", "b"}, CommandLineChoice::Refuse, -1},
        {{"ferrowick", "--check-levels", "a.dat"}, CommandLineChoice::CheckLevels, -1},
        {{"ferrowick", "--export-levels", "a.ferrowick", "--title", "T"}, CommandLineChoice::ExportLevels, -1},
        {{"ferrowick", "--import-levels", "a.ferrowick"}, CommandLineChoice::ImportLevels, -1},
        {{"ferrowick", "--windowed", "a.ferrowick"}, CommandLineChoice::Run, 0},
        {{"ferrowick", "--check-levels"}, CommandLineChoice::Refuse, -1},
        {{"ferrowick", "--check-levels", "a", "--import-levels", "b"}, CommandLineChoice::Refuse, -1},
        {{"ferrowick", "--import-levels", "a.ferrowick", "b.ferrowick"}, CommandLineChoice::Refuse, -1},
        {{"ferrowick", "--title", "T"}, CommandLineChoice::Refuse, -1},
        {{"ferrowick", "a.ferrowick", "b.ferrowick"}, CommandLineChoice::Refuse, -1},
    };
    for (const auto& c : cases) {
        // Names the failing line in the output, as the expectations in the loop are shared by all
        // rows.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandLineChoice choice = parseCommandLine(c.arguments);
        EXPECT_EQ(choice.action, c.action);
        // A refused line promises only a message, not empty and without a line break; its window
        // mode is not compared.
        if (c.action == CommandLineChoice::Refuse) {
            EXPECT_FALSE(choice.error.isEmpty());
            EXPECT_FALSE(choice.error.contains('\n'));
        } else {
            EXPECT_EQ(choice.fullScreen, c.fullScreen);
        }
    }
    // The message must name the offending option, so that the user can find it in a long line.
    EXPECT_TRUE(parseCommandLine({"ferrowick", "--bogus"}).error.contains("bogus"));
    EXPECT_EQ(parseCommandLine({"ferrowick", "--verify-replay", "a.fwreplay"}).file, "a.fwreplay");
    const CommandLineChoice exported =
        parseCommandLine({"ferrowick", "--export-levels", "out.ferrowick", "--title", "Mine", "--author", "Me"});
    EXPECT_EQ(exported.file, QStringLiteral("out.ferrowick"));
    EXPECT_EQ(exported.title, QStringLiteral("Mine"));
    EXPECT_EQ(exported.author, QStringLiteral("Me"));
    // A lone pack file needs no option: the action stays Run and the path arrives in file, while
    // the table above refuses levels.dat.
    EXPECT_EQ(parseCommandLine({"ferrowick", "pack.ferrowick"}).file, QStringLiteral("pack.ferrowick"));
}

TEST(CommandLine, TheVersionIsTheBuildsAndTheHelpListsEveryOption) {
    EXPECT_EQ(commandLineVersion(), QStringLiteral("ferrowick %1\n").arg(kProductVersion));
    // Without this check a build that had no version would pass, since the line above compares the
    // text with the same constant.
    EXPECT_STRNE(kProductVersion, "unknown");
    const QString help = commandLineHelp();
    for (const char* option : {"--help", "--version", "--windowed", "--fullscreen", "--check-levels", "--export-levels",
                               "--import-levels", "--title", "--author", "--replay FILE", "--verify-replay FILE"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
}

// A refused line ends with status 2 before any display is asked for.
TEST(CommandLine, ARefusedLineEndsWithStatusTwoAndOneLine) {
    // Arrays rather than string literals, because argv takes pointers to writable characters.
    char program[] = "ferrowick", bogus[] = "--bogus";
    char* argv[] = {program, bogus};
    // The statement runs in a child process, so the exit does not end the test program. The
    // returned status must be 2, and the pattern is matched against what the child wrote to
    // stderr; its anchors and the final line break leave no room for a second line.
    EXPECT_EXIT(std::exit(handleCommandLine(2, argv)), ::testing::ExitedWithCode(2),
                "^ferrowick: Unknown option 'bogus'\\. Try 'ferrowick --help'\\.\n$");
}
