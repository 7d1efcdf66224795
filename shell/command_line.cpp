// shell/command_line.cpp -- the options parsed with QCommandLineParser; help
// and version are printed without opening a display, and an unknown option
// is refused in one line with status 2.
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <array>
#include <cinttypes>
#include <cstdio>

#include "base/identity.h"
#include "core/game_main.h"
#include "core/level_commands.h"
#include "gameplay/level_pack_format.h"
#include "gameplay/replay_format.h"
#include "gameplay/replay_run.h"

namespace {

// Turns the program's arguments into one CommandLineChoice and acts on it before any window
// exists. parseCommandLine only decides; handleCommandLine prints, runs a level tool or checks a
// replay. Its result steers appMain: zero or more is an exit status to end with, -1 means go on to
// the window and the game. One Options list feeds both the parser and the help text, so both name
// the same options.
constexpr int kRefusedStatus = 2;
// Kept apart from kRefusedStatus so that a script can tell a replay that ran but missed its
// recorded figures (1) from one that could not be loaded (2).
constexpr int kDiffersStatus = 1;

struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
    QCommandLineOption windowed{QStringLiteral("windowed"),
                                QStringLiteral("Play in a window, now and at later starts.")};
    QCommandLineOption fullScreen{QStringLiteral("fullscreen"),
                                  QStringLiteral("Play full screen, now and at later starts.")};
    // The third argument, the value's name, is what makes an option take a value; the options
    // without one are plain switches. The help prints that name after the option.
    QCommandLineOption replay{QStringLiteral("replay"), QStringLiteral("Show the recorded game FILE, then end."),
                              QStringLiteral("FILE")};
    QCommandLineOption verifyReplay{QStringLiteral("verify-replay"),
                                    QStringLiteral("Play the recorded game FILE with no window, print its figures, "
                                                   "exit 0 when they are those recorded."),
                                    QStringLiteral("FILE")};
    QCommandLineOption checkLevels{QStringLiteral("check-levels"),
                                   QStringLiteral("Check that every level of a levels file or pack can be won."),
                                   QStringLiteral("FILE")};
    QCommandLineOption exportLevels{QStringLiteral("export-levels"),
                                    QStringLiteral("Write the levels played as a pack, with a proof for each."),
                                    QStringLiteral("FILE")};
    QCommandLineOption importLevels{QStringLiteral("import-levels"),
                                    QStringLiteral("Check a pack and add it to the level sets."),
                                    QStringLiteral("FILE")};
    QCommandLineOption title{QStringLiteral("title"), QStringLiteral("The title of an exported pack."),
                             QStringLiteral("TEXT")};
    QCommandLineOption author{QStringLiteral("author"), QStringLiteral("The author of an exported pack."),
                              QStringLiteral("TEXT")};
    // An option left out here is unknown to the parser and absent from the help. The size must
    // match the list: a larger one would leave null pointers at the end, which the loops
    // dereference. The pointers lead into this object, so it has to outlive their use.
    std::array<const QCommandLineOption*, 11> all() const {
        return {&help,         &version, &windowed, &fullScreen, &checkLevels, &exportLevels,
                &importLevels, &title,   &author,   &replay,     &verifyReplay};
    }
};

void addOptions(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("A toy wooden railway: steer the engine at the junctions and couple every wagon."));
    for (const QCommandLineOption* option : options.all()) parser.addOption(*option);
}

std::string fileName(const QString& file) { return QFile::encodeName(file).toStdString(); }

// The level tools need no display, only the program's folder (where the
// shipped levels are found), which a core application object knows.
int runLevelTool(int argc, char** argv, const CommandLineChoice& choice) {
    // Lives only until this function returns, because Qt allows one application object at a time
    // and appMain builds its own after an import. Qt keeps a reference to argc, which holds here
    // since the parameter outlives app.
    QCoreApplication app(argc, argv);
    switch (choice.action) {
    case CommandLineChoice::CheckLevels: return checkLevelsCommand(fileName(choice.file));
    case CommandLineChoice::ExportLevels:
        return exportLevelsCommand(fileName(choice.file), choice.title.toStdString(), choice.author.toStdString());
    // Stands for ImportLevels: handleCommandLine calls this with the three level actions only.
    default: return importLevelsCommand(fileName(choice.file));
    }
}

}  // namespace

// The checks run from the general to the particular, and the first that fails returns with Refuse
// and its error text. Each error ends in a full stop, because handleCommandLine prints another
// sentence right after it.
CommandLineChoice parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    Options options;
    addOptions(parser, options);
    CommandLineChoice choice;
    // parse, unlike process, reports a failure instead of ending the program, and needs no
    // application object. It fails on an unknown option or a missing value, so --help beside a
    // misspelt option is refused too.
    if (!parser.parse(arguments)) {
        choice.action = CommandLineChoice::Refuse;
        choice.error = parser.errorText();
        return choice;
    }
    // With two files the message names the last one, even when both are packs. The ending is
    // compared with case.
    const QStringList positional = parser.positionalArguments();
    // One file may be given: a level pack, to import and open.
    if (positional.size() > 1 || (positional.size() == 1 && !positional.first().endsWith(kPackExtension))) {
        choice.action = CommandLineChoice::Refuse;
        choice.error = QStringLiteral("Unexpected argument '%1'.").arg(positional.last());
        return choice;
    }
    // The action is left alone here: a file with the action Run is how handleCommandLine
    // recognises a pack to import before the game opens.
    if (positional.size() == 1) choice.file = positional.first();
    // Counts different tools, not uses: --replay a --replay b counts 1, and value() later gives b.
    // --replay a with --check-levels c counts 2 and is refused, as is one tool beside a pack.
    int tools = 0;
    for (const QCommandLineOption* option :
         {&options.checkLevels, &options.exportLevels, &options.importLevels, &options.replay, &options.verifyReplay})
        tools += parser.isSet(*option) ? 1 : 0;
    if (tools > 1 || (tools == 1 && !positional.isEmpty())) {
        choice.action = CommandLineChoice::Refuse;
        choice.error = QStringLiteral(
            "--check-levels, --export-levels, --import-levels, --replay, --verify-replay and a pack to open "
            "exclude each other.");
        return choice;
    }
    if ((parser.isSet(options.title) || parser.isSet(options.author)) && !parser.isSet(options.exportLevels)) {
        choice.action = CommandLineChoice::Refuse;
        choice.error = QStringLiteral("--title and --author go with --export-levels.");
        return choice;
    }
    choice.title = parser.value(options.title);
    choice.author = parser.value(options.author);
    // The order of this chain does not matter, since at most one of the five is set by now.
    if (parser.isSet(options.checkLevels)) {
        choice.action = CommandLineChoice::CheckLevels;
        choice.file = parser.value(options.checkLevels);
    } else if (parser.isSet(options.exportLevels)) {
        choice.action = CommandLineChoice::ExportLevels;
        choice.file = parser.value(options.exportLevels);
    } else if (parser.isSet(options.importLevels)) {
        choice.action = CommandLineChoice::ImportLevels;
        choice.file = parser.value(options.importLevels);
    } else if (parser.isSet(options.verifyReplay)) {
        choice.action = CommandLineChoice::VerifyReplay;
        choice.file = parser.value(options.verifyReplay);
    } else if (parser.isSet(options.replay)) {
        choice.action = CommandLineChoice::WatchReplay;
        choice.file = parser.value(options.replay);
    }
    // Stands before the help check, so --help with both of these is still refused.
    if (parser.isSet(options.windowed) && parser.isSet(options.fullScreen)) {
        choice.action = CommandLineChoice::Refuse;
        choice.error = QStringLiteral("--windowed and --fullscreen exclude each other.");
        return choice;
    }
    // Comes last to override the action chosen above: --check-levels FILE --help prints the help
    // and checks nothing. Help wins over version when both are given.
    if (parser.isSet(options.help))
        choice.action = CommandLineChoice::ShowHelp;
    else if (parser.isSet(options.version))
        choice.action = CommandLineChoice::ShowVersion;
    // With neither switch, fullScreen keeps the value CommandLineChoice starts with.
    if (parser.isSet(options.windowed)) choice.fullScreen = 0;
    if (parser.isSet(options.fullScreen)) choice.fullScreen = 1;
    return choice;
}

QString commandLineHelp() {
    // QCommandLineParser words its help from the running application's
    // arguments; this runs before any application object exists, so the
    // usage line is written here and the options are listed the same way.
    QString text = QStringLiteral(
        "Usage: ferrowick [options] [PACK.ferrowick]\n"
        "A toy wooden railway: steer the engine at the junctions and couple every "
        "wagon.\n\nOptions:\n");
    // A named object, not a temporary inside the loop, because all() returns pointers into it.
    Options options;
    for (const QCommandLineOption* option : options.all()) {
        QString names;
        // A one-letter name gets one dash, a longer one two, so the first option reads "-h,
        // --help".
        for (const QString& name : option->names())
            names += (names.isEmpty() ? QString() : QStringLiteral(", ")) +
                     (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        if (!option->valueName().isEmpty()) names += QStringLiteral(" ") + option->valueName();
        // The width -24 pads on the right: "-h, --help" has 10 characters and gets 14 spaces,
        // which lines up the descriptions. Names longer than 24 would not be cut but would push
        // their description out of line.
        text += QStringLiteral("  %1%2\n").arg(names, -24).arg(option->description());
    }
    text += QStringLiteral("\nA level pack given as the file is imported and the level page opens.\n");
    text += QStringLiteral(
        "\nKeys: the arrows steer, P pauses, H shows the hint, Escape opens the pause menu, F12 saves a\n"
        "screenshot in the pictures folder under Ferrowick/. See ferrowick(6) for more.\n");
    return text;
}

QString commandLineVersion() { return QStringLiteral("ferrowick %1\n").arg(QString::fromLatin1(kProductVersion)); }

namespace {

// Loads the replay, or says in one line why it is refused.
bool loadReplayOrSay(const std::string& file, Replay& replay) {
    std::string why;
    if (loadReplay(file, replay, why)) return true;
    std::fprintf(stderr, "ferrowick: %s: %s\n", file.c_str(), why.c_str());
    return false;
}

// A replay to watch is read before any window opens, so a refused one is said
// with the same status as for --verify-replay.
int checkReplayToWatch(const QString& path) {
    Replay replay;
    const std::string file = path.toLocal8Bit().toStdString();
    if (!loadReplayOrSay(file, replay)) return kRefusedStatus;
    // Only the path is handed on; the replay loaded here served as the check and goes away on
    // return.
    requestReplayToWatch(file);
    return 0;
}

}  // namespace

// Gives 0 when the figures agree, kDiffersStatus when they do not and kRefusedStatus when the file
// does not load.
int verifyReplayFile(const QString& path) {
    Replay replay;
    const std::string file = path.toLocal8Bit().toStdString();
    if (!loadReplayOrSay(file, replay)) return kRefusedStatus;
    std::string why;
    ReplayFigures reached;
    const bool same = verifyReplay(replay, reached, why);
    // Printed before the outcome is looked at, so the figures reached appear on a mismatch too,
    // with the reason on stderr. The hash is padded to 16 hex digits: 0xab prints as
    // 00000000000000ab.
    std::printf("score %d wagons %d steps %u hash %016" PRIx64 "\n", reached.score, reached.wagons, reached.steps,
                reached.hash);
    if (same) return 0;
    std::fprintf(stderr, "ferrowick: %s: %s\n", file.c_str(), why.c_str());
    return kDiffersStatus;
}

// Has to run before the caller builds its application object, since a level tool makes one of its
// own.
int handleCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // The parser takes the first entry as the program's name and skips it, so an empty argument
    // list is given one.
    if (arguments.isEmpty()) arguments << QStringLiteral("ferrowick");
    const CommandLineChoice choice = parseCommandLine(arguments);
    switch (choice.action) {
    case CommandLineChoice::ShowHelp: std::fputs(commandLineHelp().toLocal8Bit().constData(), stdout); return 0;
    case CommandLineChoice::ShowVersion: std::fputs(commandLineVersion().toLocal8Bit().constData(), stdout); return 0;
    case CommandLineChoice::Refuse:
        std::fprintf(stderr, "ferrowick: %s Try 'ferrowick --help'.\n", qPrintable(choice.error));
        return kRefusedStatus;
    case CommandLineChoice::VerifyReplay: return verifyReplayFile(choice.file);
    case CommandLineChoice::WatchReplay:
        // Status 0 means the replay loaded and the start goes on; a refused one ends here, before
        // the window's form is requested.
        if (const int status = checkReplayToWatch(choice.file); status != 0) return status;
        requestWindowForm(choice.fullScreen);
        return -1;
    case CommandLineChoice::CheckLevels:
    case CommandLineChoice::ExportLevels:
    case CommandLineChoice::ImportLevels: return runLevelTool(argc, argv, choice);
    case CommandLineChoice::Run: break;
    }
    if (!choice.file.isEmpty()) {
        // A copy, as choice is const and its fullScreen is still needed below.
        CommandLineChoice import = choice;
        import.action = CommandLineChoice::ImportLevels;
        const int imported = runLevelTool(argc, argv, import);
        // A failed import ends the start with the tool's own status, so the game does not open
        // without the pack asked for.
        if (imported != kCommandDone) return imported;
        requestLevelPageFirst();
    }
    // Told before -1 lets appMain go on to create the window.
    requestWindowForm(choice.fullScreen);
    return -1;
}
