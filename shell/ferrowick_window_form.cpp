// shell/ferrowick_window_form.cpp -- the main window's objects, their names
// (the slots and the tests find them by name), menus and texts.
#include "shell/ferrowick_window_form.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "host/host_view.h"

namespace {

// The form's size, which is also the game picture's.
constexpr int kFormWidth = 1024;
// The window's source repeats 1024 by 768 as kGamePictureWidth and kGamePictureHeight for a
// desktop that lists no mode, so a change here belongs there too.
constexpr int kFormHeight = 768;
constexpr int kMenuBarHeight = 22;

// The window as parent owns the action and deletes it with itself. The action starts without text:
// retranslateUi gives the menu commands theirs.
QAction* newAction(QMainWindow* window, const char* name) {
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

// Builds the objects from the inside out: actions first, since the menus take them, then the view
// in its layout, the menus, and the texts last. Meant to run once per window: a second call would
// create a second set and overwrite the pointers to the first.
void FerrowickWindowForm::setupUi(QMainWindow* window) {
    // A name the caller has already set is kept.
    if (window->objectName().isEmpty()) window->setObjectName(QStringLiteral("FerrowickWindow"));
    window->resize(kFormWidth, kFormHeight);
    // The window paints its own background from its palette, which the FerrowickWindow constructor
    // turns black after this call.
    window->setAutoFillBackground(true);

    actionNew_Game = newAction(window, "actionNew_Game");
    actionShow_High_Scores = newAction(window, "actionShow_High_Scores");
    actionOptions = newAction(window, "actionOptions");
    actionProduct_Page = newAction(window, "actionProduct_Page");
    actionPellanor_Webpage = newAction(window, "actionPellanor_Webpage");
    actionPellanor_Support = newAction(window, "actionPellanor_Support");
    actionSend_Feedback = newAction(window, "actionSend_Feedback");
    actionAbout_Pellanor_Ferrowick = newAction(window, "actionAbout_Pellanor_Ferrowick");
    actionQuit = newAction(window, "actionQuit");
    actionSubscribe_Free_Newsletter = newAction(window, "actionSubscribe_Free_Newsletter");
    actionManual = newAction(window, "actionManual");
    actionCrash_Report = newAction(window, "actionCrash_Report");
    // This action stands in no menu and gets no text. Its keys work because the FerrowickWindow
    // constructor adds it to the window itself; a shortcut on an action that no widget carries
    // does not fire.
    actionFull_Screen = newAction(window, "actionFull_Screen");
    // Keys, not words: the same on every keyboard layout and language.
    actionFull_Screen->setShortcuts(
        {QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter), QKeySequence(Qt::Key_F11)});

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    gridLayout = new QGridLayout(centralwidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // Without margins or spacing the view reaches the window's edges; the style's default margins
    // would leave a border around the picture.
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    widget = new HostView(centralwidget);
    widget->setObjectName(QStringLiteral("widget"));
    gridLayout->addWidget(widget, 0, 0, 1, 1);
    window->setCentralWidget(centralwidget);

    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    // A starting geometry: once setMenuBar has taken the bar, the main window's layout places it.
    menubar->setGeometry(QRect(0, 0, kFormWidth, kMenuBarHeight));
    menuGame = new QMenu(menubar);
    menuGame->setObjectName(QStringLiteral("menuGame"));
    menuHelp = new QMenu(menubar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    window->setMenuBar(menubar);

    // Being a child of the bar does not show a menu in it; adding its menuAction does.
    menubar->addAction(menuGame->menuAction());
    menubar->addAction(menuHelp->menuAction());
    menuGame->addAction(actionNew_Game);
    menuGame->addSeparator();
    menuGame->addAction(actionOptions);
    menuGame->addSeparator();
    menuGame->addAction(actionShow_High_Scores);
    menuGame->addAction(actionQuit);
    menuHelp->addAction(actionManual);
    menuHelp->addSeparator();
    menuHelp->addAction(actionSubscribe_Free_Newsletter);
    menuHelp->addSeparator();
    menuHelp->addAction(actionProduct_Page);
    menuHelp->addSeparator();
    menuHelp->addAction(actionPellanor_Webpage);
    menuHelp->addAction(actionPellanor_Support);
    menuHelp->addSeparator();
    menuHelp->addAction(actionSend_Feedback);
    // The entry is added in every run; the FerrowickWindow constructor hides it when there is no
    // crash report to show.
    menuHelp->addAction(actionCrash_Report);
    menuHelp->addAction(actionAbout_Pellanor_Ferrowick);

    // Must come after the actions and menus exist, as it uses their pointers unchecked.
    retranslateUi(window);
}

// Runs at setup and again from changeEvent on each language change, so it must stay repeatable: it
// sets texts and shortcuts on existing objects and creates none.
void FerrowickWindowForm::retranslateUi(QMainWindow* window) {
    // Spelt out call by call so that lupdate finds every text in its context.
    window->setWindowTitle(QCoreApplication::translate("FerrowickWindow", "MainWindow"));
    actionNew_Game->setText(QCoreApplication::translate("FerrowickWindow", "New Game"));
    // The key passes through the translation, so a language may choose another. setShortcut
    // replaces the former key, so a language change leaves no old one behind.
    actionNew_Game->setShortcut(QKeySequence(QCoreApplication::translate("FerrowickWindow", "Ctrl+N")));
    actionShow_High_Scores->setText(QCoreApplication::translate("FerrowickWindow", "Show High Scores"));
    actionOptions->setText(QCoreApplication::translate("FerrowickWindow", "Options"));
    actionProduct_Page->setText(QCoreApplication::translate("FerrowickWindow", "Product Page..."));
    actionPellanor_Webpage->setText(QCoreApplication::translate("FerrowickWindow", "Pellanor Website..."));
    actionPellanor_Support->setText(QCoreApplication::translate("FerrowickWindow", "Pellanor Support..."));
    actionSend_Feedback->setText(QCoreApplication::translate("FerrowickWindow", "Send Feedback..."));
    actionAbout_Pellanor_Ferrowick->setText(QCoreApplication::translate("FerrowickWindow", "About Pellanor Ferrowick"));
    actionQuit->setText(QCoreApplication::translate("FerrowickWindow", "Quit"));
    actionQuit->setShortcut(QKeySequence(QCoreApplication::translate("FerrowickWindow", "Ctrl+Q")));
    actionSubscribe_Free_Newsletter->setText(
        QCoreApplication::translate("FerrowickWindow", "Subscribe Free Newsletter..."));
    actionManual->setText(QCoreApplication::translate("FerrowickWindow", "Pellanor Ferrowick Manual..."));
    actionCrash_Report->setText(QCoreApplication::translate("FerrowickWindow", "Report of the Last Crash..."));
    menuGame->setTitle(QCoreApplication::translate("FerrowickWindow", "Game"));
    menuHelp->setTitle(QCoreApplication::translate("FerrowickWindow", "Help"));
}
