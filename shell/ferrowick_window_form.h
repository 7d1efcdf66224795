// shell/ferrowick_window_form.h -- the main window's form built in code: its
// actions, the view in a margin-less grid, the Game and Help menus, and the
// texts applied (again) through Qt's translation.
#pragma once

#include <QCoreApplication>

class QAction;
class QGridLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;
class HostView;

struct FerrowickWindowForm {
    QAction* actionNew_Game = nullptr;
    QAction* actionShow_High_Scores = nullptr;
    QAction* actionOptions = nullptr;
    QAction* actionProduct_Page = nullptr;
    QAction* actionPellanor_Webpage = nullptr;
    QAction* actionPellanor_Support = nullptr;
    QAction* actionSend_Feedback = nullptr;
    QAction* actionAbout_Pellanor_Ferrowick = nullptr;
    QAction* actionQuit = nullptr;
    QAction* actionSubscribe_Free_Newsletter = nullptr;
    // Not on the original form: the way to the manual.
    QAction* actionManual = nullptr;
    // Shown only when the last run left a crash report.
    QAction* actionCrash_Report = nullptr;
    // On no menu: the window's full-screen switch, by its keys alone.
    QAction* actionFull_Screen = nullptr;
    QWidget* centralwidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    HostView* widget = nullptr;
    QMenuBar* menubar = nullptr;
    QMenu* menuGame = nullptr;
    QMenu* menuHelp = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};
