// tests/shell/main_window_test.cpp -- the main window's form (names, texts,
// shortcuts, menus), its commands as SDL events, the quit question, closing,
// and the registration the game finds it by.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <SDL.h>

#include "base/crash_report.h"
#include "base/files.h"
#include "base/persistent_state.h"
#include "host/host.h"
#include "host/host_pages.h"
#include "host/host_translation.h"
#include "host/host_view.h"
#include "graphics/sprite_bank.h"
#include "shell/ferrowick_window.h"
#include "shell/ferrowick_window_form.h"
#include "shell/help_manager.h"

namespace {

// Drives the real main window without a person at it and watches what comes out: SDL events in the
// queue, texts and palettes in the form, and calls to hooks that stand in for message boxes. Menu
// actions are found by object name and triggered, and the queue is then drained and compared.
// Hooks, environment variables, the resource folder and the language table are shared by the whole
// process, so a test that changes them has to reset them. The window is a member, so it is built
// before SetUp starts SDL and destroyed after TearDown has stopped it.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver during SDL_Init, so the choice has to be prepared before it.
        hostPrepareVideoDriver();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError();
        // Drops whatever the start itself queued, so a test counts only its own events.
        drain();
    }
    void TearDown() override {
        // The hook outlives the test object; left in place, it would answer the question in a
        // later test.
        setQuitQuestionForTesting(nullptr);
        // Pages are released while SDL is still running.
        hostReleasePages();
        SDL_Quit();
    }
    static void drain() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
    }
    // The events of interest in SDL's queue, in order (focus changes aside).
    static std::vector<SDL_Event> queued() {
        // Polling also empties the queue, so a second call returns only what arrived in between.
        std::vector<SDL_Event> events;
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type != SDL_ACTIVEEVENT) events.push_back(e);
        return events;
    }
    // Gives null for an unknown name, and most callers use the result unchecked; the form test
    // below asserts on the names first.
    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }

    FerrowickWindow window;
};

TEST_F(MainWindowTest, TheFormHasItsNamedObjectsTextsAndShortcuts) {
    struct Expected {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    const Expected actions[] = {
        {"actionNew_Game", "New Game", "Ctrl+N"},
        {"actionShow_High_Scores", "Show High Scores", ""},
        {"actionOptions", "Options", ""},
        {"actionProduct_Page", "Product Page...", ""},
        {"actionPellanor_Webpage", "Pellanor Website...", ""},
        {"actionPellanor_Support", "Pellanor Support...", ""},
        {"actionSend_Feedback", "Send Feedback...", ""},
        {"actionAbout_Pellanor_Ferrowick", "About Pellanor Ferrowick", ""},
        {"actionQuit", "Quit", "Ctrl+Q"},
        {"actionSubscribe_Free_Newsletter", "Subscribe Free Newsletter...", ""},
    };
    for (const Expected& e : actions) {
        QAction* a = action(e.name);
        ASSERT_NE(a, nullptr) << e.name;
        EXPECT_EQ(a->text().toStdString(), e.text);
        EXPECT_EQ(a->shortcut().toString().toStdString(), e.shortcut) << e.name;
        // Qt ignores the shortcut of an action whose only widget is hidden. Ctrl+N and Ctrl+Q
        // therefore work without the menu bar only if the window holds the actions too.
        EXPECT_TRUE(window.actions().contains(a)) << e.name << " must work with the bar hidden";
    }
    EXPECT_EQ(window.objectName(), QStringLiteral("FerrowickWindow"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("MainWindow"));
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("centralwidget")), nullptr);
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("widget")), nullptr);
    // Both sides are compared as QWidget pointers, as the SDL widget's own type may have further
    // bases.
    EXPECT_EQ(static_cast<QWidget*>(window.getSDLWidget()), window.findChild<QWidget*>(QStringLiteral("widget")));
    // The window has not been shown, so isVisible() would be false in any case; isVisibleTo()
    // tells whether the bar would appear along with it.
    EXPECT_FALSE(window.menuBar()->isVisibleTo(&window)) << "hidden at construction";
}

// Lists a menu as the player would see it: hidden actions are left out and a separator becomes
// "-". An entry that is only sometimes visible thus changes the list.
std::vector<std::string> entries(QMenu* menu) {
    std::vector<std::string> out;
    for (QAction* a : menu->actions())
        if (a->isVisible()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return out;
}

TEST_F(MainWindowTest, TheMenusListTheirEntriesInOrder) {
    FerrowickWindowForm& ui = window.form();
    EXPECT_EQ(ui.menuGame->title(), QStringLiteral("Game"));
    EXPECT_EQ(ui.menuHelp->title(), QStringLiteral("Help"));
    // The whole list is compared, so a moved, added or missing entry or separator fails.
    EXPECT_EQ(entries(ui.menuGame),
              (std::vector<std::string>{"New Game", "-", "Options", "-", "Show High Scores", "Quit"}));
    EXPECT_EQ(entries(ui.menuHelp),
              (std::vector<std::string>{"Pellanor Ferrowick Manual...", "-", "Subscribe Free Newsletter...", "-",
                                        "Product Page...", "-", "Pellanor Website...", "Pellanor Support...", "-",
                                        "Send Feedback...", "About Pellanor Ferrowick"}));
}

// Black from construction, so no light frame shows before the game draws;
// the menu bar keeps the desktop's colours, not the window's black.
TEST_F(MainWindowTest, TheWindowIsBlackAndItsMenuBarKeepsTheDesktopsColours) {
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::black));
    ASSERT_NE(window.centralWidget(), nullptr);
    EXPECT_EQ(window.centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(window.centralWidget()->autoFillBackground());
    // The default palette for this kind of widget, not the one the bar would inherit from its
    // black parent.
    const QPalette desktop = QApplication::palette(window.menuBar());
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
        EXPECT_EQ(window.menuBar()->palette().color(role), desktop.color(role)) << role;
    EXPECT_NE(window.menuBar()->palette().color(QPalette::Window), QColor(Qt::black));
}

// The About box's credits are the page of the game's language.
TEST_F(MainWindowTest, TheCreditsPageFollowsTheGamesLanguage) {
    QTemporaryDir resources;
    ASSERT_TRUE(QDir(resources.path()).mkpath(QStringLiteral("credits")));
    // Pages exist for en and ru only; ja is in the language table below but has none, which forces
    // the fallback.
    for (const char* code : {"en", "ru"}) {
        QFile page(resources.filePath(QStringLiteral("credits/credits_%1.html").arg(QString::fromLatin1(code))));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    setResourceFolderForTesting(resources.path().toStdString());
    // The language and its count are global, so they are saved here and put back after the loop.
    const int savedLanguage = persistentState.language, savedCount = persistentState.languageCount;
    std::snprintf(languageFileTable[0], kLanguageNameSize, "lang_en.dat");
    std::snprintf(languageFileTable[1], kLanguageNameSize, "lang_ru.dat");
    std::snprintf(languageFileTable[2], kLanguageNameSize, "lang_ja.dat");
    persistentState.languageCount = 3;
    // The index picks a name from the table, and its code picks the page: 1 is lang_ru.dat, so
    // credits_ru.html. An index of -1 names no language and gets the English page.
    const struct {
        int language;
        QString page;
    } cases[] = {{1, resources.filePath(QStringLiteral("credits/credits_ru.html"))},
                 {0, resources.filePath(QStringLiteral("credits/credits_en.html"))},
                 {-1, resources.filePath(QStringLiteral("credits/credits_en.html"))},
                 {2, QStringLiteral(":/productinfo/credits.html")}};  // no page: the compiled-in one
    for (const auto& c : cases) {
        persistentState.language = c.language;
        EXPECT_EQ(FerrowickWindow::creditsPagePath(), c.page) << c.language;
    }
    persistentState.language = savedLanguage;
    persistentState.languageCount = savedCount;
    for (int i = 0; i < 3; ++i) languageFileTable[i][0] = '\0';
    setResourceFolderForTesting("");
}

// Global because the hook is a plain function pointer and cannot carry state of its own.
QString noticedReport;
void recordReportNotice(QWidget*, const QString& path) { noticedReport = path; }

// After a crash the next start's Help menu says where the report is; other
// starts do not show the entry.
TEST_F(MainWindowTest, TheHelpMenuOffersTheLastCrashReportOnTheStartAfter) {
    QTemporaryDir state;
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    // Sends the report into a temporary folder, away from the real state folder of whoever runs
    // the test.
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    const std::string report = writeExceptionReport("uncaught exception: a test");
    // Taking the report here must not stop the next window from offering it; only after that
    // window has been built are a further take and a later window expected to find nothing.
    ASSERT_EQ(takeNewCrashReport(), report);
    {
        // Built inside a block so that it is gone before the later window, which stands for the
        // start after next.
        FerrowickWindow next;
        EXPECT_EQ(entries(next.form().menuHelp),
                  (std::vector<std::string>{"Pellanor Ferrowick Manual...", "-", "Subscribe Free Newsletter...", "-",
                                            "Product Page...", "-", "Pellanor Website...", "Pellanor Support...", "-",
                                            "Send Feedback...", "Report of the Last Crash...",
                                            "About Pellanor Ferrowick"}));
        setCrashReportNoticeForTesting(recordReportNotice);
        noticedReport.clear();
        next.form().actionCrash_Report->trigger();
        EXPECT_EQ(noticedReport.toStdString(), report);
        setCrashReportNoticeForTesting(nullptr);
    }
    EXPECT_TRUE(takeNewCrashReport().empty());
    FerrowickWindow later;
    EXPECT_FALSE(later.form().actionCrash_Report->isVisible());
    qputenv("XDG_STATE_HOME", saved);
}

TEST_F(MainWindowTest, GameCommandsArriveAsUserEventsWithTheirScreenCodes) {
    struct Case {
        const char* action;
        int code;
    };
    // One action at a time: queued() empties the queue, so each round sees only its own event. The
    // code alone carries the command, and both data pointers stay null.
    for (const Case& c : {Case{"actionNew_Game", 6}, Case{"actionShow_High_Scores", 7}, Case{"actionOptions", 9}}) {
        action(c.action)->trigger();
        const std::vector<SDL_Event> events = queued();
        // An assertion, because the lines below index the first event.
        ASSERT_EQ(events.size(), 1u) << c.action;
        EXPECT_EQ(events[0].type, SDL_USEREVENT);
        EXPECT_EQ(events[0].user.code, c.code) << c.action;
        EXPECT_EQ(events[0].user.data1, nullptr);
        EXPECT_EQ(events[0].user.data2, nullptr);
    }
}

TEST_F(MainWindowTest, QuitAsksAndOnlyYesQuits) {
    static int asked = 0;
    // The counter is static so that the lambda needs no capture and can serve as a plain hook; it
    // is set again because a static keeps its value when the test is repeated.
    asked = 0;
    setQuitQuestionForTesting([] {
        ++asked;
        return false;
    });
    // The handler runs inside trigger(), so the count and the queue can be checked straight away.
    action("actionQuit")->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(queued().empty()) << "answering No keeps the game running";

    setQuitQuestionForTesting([] {
        ++asked;
        return true;
    });
    action("actionQuit")->trigger();
    EXPECT_EQ(asked, 2);
    const std::vector<SDL_Event> events = queued();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, SDL_QUIT);
}

TEST_F(MainWindowTest, TheGameLosesTheKeyboardWhileTheQuestionIsOpen) {
    // The play screen pauses on the loss, so the time the box stays open is
    // never one long frame of train movement.
    static size_t queuedWhileAsking = 0;
    drain();
    setQuitQuestionForTesting([] {
        SDL_PumpEvents();
        // Peeking leaves the events in the queue, so the loop after the trigger can still read the
        // loss.
        queuedWhileAsking = static_cast<size_t>(SDL_PeepEvents(nullptr, 16, SDL_PEEKEVENT, SDL_ALLEVENTS));
        return false;
    });
    action("actionQuit")->trigger();
    EXPECT_EQ(queuedWhileAsking, 1u) << "the loss is queued before the box opens";
    std::vector<SDL_Event> focus;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_ACTIVEEVENT && (e.active.state & SDL_APPINPUTFOCUS)) focus.push_back(e);
    // Only the ends are fixed: the first focus event is a loss and the last a gain, whatever comes
    // between them.
    ASSERT_GE(focus.size(), 2u);
    EXPECT_EQ(focus[0].active.gain, 0);
    EXPECT_EQ(focus.back().active.gain, 1);
}

TEST_F(MainWindowTest, TheSystemPointerIsHiddenAgainAfterTheQuestion) {
    static bool visibleWhileAsking = false;
    setQuitQuestionForTesting([] {
        // SDL_QUERY reports the pointer's state without changing it.
        visibleWhileAsking = SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
        return false;
    });
    // The pointer starts hidden here, so the box has to show it and then hide it again; the two
    // checks below cover one half each.
    SDL_ShowCursor(SDL_DISABLE);
    action("actionQuit")->trigger();
    EXPECT_TRUE(visibleWhileAsking);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(MainWindowTest, ClosingTheWindowIsSdlsQuitAndTheWindowStays) {
    window.show();
    QCloseEvent close;
    // sendEvent delivers at once, without the event loop, so the results can be read on the next
    // lines.
    QCoreApplication::sendEvent(&window, &close);
    // A QCloseEvent starts out accepted, so this shows that the window refused it. Closing is left
    // to the SDL_QUIT in the queue.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(window.isVisible());
    const std::vector<SDL_Event> events = queued();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, SDL_QUIT);
}

TEST_F(MainWindowTest, TheWindowIsTheGamesMainWindowWhileItLives) {
    EXPECT_EQ(hostActiveMainWindow(), static_cast<HostMainWindow*>(&window));
    {
        FerrowickWindow second;
        // The window built last takes over the registration.
        EXPECT_EQ(hostActiveMainWindow(), static_cast<HostMainWindow*>(&second));
    }
    // When the second window goes the registration becomes empty; it does not fall back to the
    // first, although that one is still alive.
    EXPECT_EQ(hostActiveMainWindow(), nullptr);
}

}  // namespace

namespace {

QString noticedManual;
int notices = 0;
void recordManualNotice(QWidget*, const QString& path) {
    noticedManual = path;
    ++notices;
}

// A folder with an "xdg-open" that ends with the given status, or none.
QString openerFolder(const QString& base, int status) {
    // The status is part of the name, so each case has its own folder: -1 gives an empty "bin-1",
    // 3 gives "bin3" with a script.
    const QString folder = base + QStringLiteral("/bin%1").arg(status);
    QDir().mkpath(folder);
    if (status >= 0) {
        QFile script(folder + QStringLiteral("/xdg-open"));
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(status).toLatin1());
        script.close();
        // Without the execute permission the script could not be run, and the case would look like
        // one with no opener.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return folder;
}

}  // namespace

// Help, Manual with nothing that opens PDF files used to do nothing at all:
// the player is told where the manual lies.
TEST_F(MainWindowTest, TheManualWithNoViewerShowsWhereItLies) {
    QTemporaryDir base;
    const QByteArray savedPath = qgetenv("PATH");
    setManualNoticeForTesting(recordManualNotice);
    // The manual must exist for a viewer to be tried at all.
    QTemporaryDir resources;
    QFile manual(resources.filePath(HelpManager::manualPath().section(QLatin1Char('/'), -1)));
    manual.open(QIODevice::WriteOnly);
    manual.write("%PDF-1.4\n");
    manual.close();
    setResourceFolderForTesting(resources.path().toStdString());
    const struct {
        int opener;  // the opener's exit status; -1: no opener on the PATH
        // Whether the player must see the notice: yes with no opener or a failing one, no when the
        // opener ends with 0.
        bool told;
    } cases[] = {{-1, true}, {3, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        notices = 0;
        noticedManual.clear();
        // Only the test's folder: no opener and no browser to fall back on.
        qputenv("PATH", openerFolder(base.path(), c.opener).toLocal8Bit());
        window.showHelp();
        QElapsedTimer waited;
        waited.start();
        // The notice may come after showHelp() has returned, so events are processed while
        // waiting. An expected notice has up to 5 seconds and ends the wait early; that none comes
        // can only be shown by waiting the full 800 ms.
        while (waited.elapsed() < (c.told ? 5000 : 800) && notices == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(notices, c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(noticedManual, HelpManager::manualPath());
        }
    }
    // PATH goes back before other tests start programs by name.
    qputenv("PATH", savedPath);
    setResourceFolderForTesting("");
    setManualNoticeForTesting(nullptr);
}

// The menus follow the language the game's pictures are in: the translation
// that goes with a language's image file is loaded, and the form retranslates.
TEST_F(MainWindowTest, TheMenusFollowTheGamesLanguage) {
    const std::string built = FERROWICK_BUILD_DIR "/Resources/translations/";
    // The translations are a product of the build, so a build without them skips the test instead
    // of failing it.
    if (!QFile::exists(QString::fromStdString(built + "ferrowick_ru.qm")))
        GTEST_SKIP() << "no compiled translations in this build";
    EXPECT_TRUE(QString::fromStdString(windowTranslationPath("lang_ja.dat")).endsWith("translations/ferrowick_ja.qm"));
    const struct {
        const char* qm;
        const char* game;
        const char* quit;
    } cases[] = {{"ferrowick_ru.qm", "Игра", "Выход"},
                 {"ferrowick_ja.qm", "ゲーム", "終了"},
                 {"ferrowick_zh.qm", "游戏", "退出"},
                 {"", "Game", "Quit"}};
    // The empty name comes last: it checks the way back to the English texts and leaves no
    // translation loaded for later tests.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qm);
        hostUseTranslation(*c.qm ? built + c.qm : std::string());
        QCoreApplication::processEvents();  // the language change reaches the window
        EXPECT_EQ(window.form().menuGame->title(), QString::fromUtf8(c.game));
        EXPECT_EQ(action("actionQuit")->text(), QString::fromUtf8(c.quit));
        // The shortcut must survive a retranslation, so it is the same in every language.
        EXPECT_EQ(action("actionQuit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    }
}
