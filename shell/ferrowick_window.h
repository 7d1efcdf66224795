// shell/ferrowick_window.h -- the game's main window: the host window with
// the view, the Game and Help menus whose commands reach the game as SDL
// user events, the dialogs, and the list of display modes the options screen
// switches between.
#pragma once

#include "base/screen_state.h"
#include "host/host.h"
#include "host/host_window.h"
#include "shell/video_modes.h"

struct FerrowickWindowForm;

// The codes of the menu bar's SDL user events: the screens they open, which
// the screen loop hands to the driver as the next screen.
constexpr int kUserEventNewGame = static_cast<int>(ScreenState::Play);
constexpr int kUserEventHighScores = static_cast<int>(ScreenState::HighScores);
constexpr int kUserEventOptions = static_cast<int>(ScreenState::Options);

class FerrowickWindow : public HostWindow, public HostMainWindow {
    Q_OBJECT
public:
    explicit FerrowickWindow(QWidget* parent = nullptr);
    ~FerrowickWindow() override;

    // The list, filled from this desktop's modes on the first call.
    const VideoModeList& videoModes();
    // The desktop's modes come from the screen unless a test sets them.
    void setOfferedModesForTesting(const VideoModeList& offered);

    int videoModeCount() override;
    int currentVideoModeIndex() override;
    HostSize currentVideoMode() override;
    void applyVideoMode(int index, bool fullScreen) override;
    void applyVideoModeSize(HostSize size, bool fullScreen) override;
    HostSize shownPictureSize() override;

    FerrowickWindowForm& form() { return *ui; }

    // The About box's credits page in the game's language.
    static QString creditsPagePath();

public slots:
    void showAbout();
    void showHelp();
    // Says where the last run's crash report is (Help menu, shown only then).
    void showCrashReport();
    void on_actionQuit_activated();
    void on_actionAbout_Pellanor_Ferrowick_activated();
    void on_actionSend_Feedback_activated();
    void on_actionPellanor_Support_activated();
    void on_actionPellanor_Webpage_activated();
    void on_actionProduct_Page_activated();
    void on_actionShow_High_Scores_activated();
    void on_actionOptions_activated();
    void on_actionNew_Game_activated();
    void on_actionSubscribe_Free_Newsletter_triggered();
    // Alt+Enter and F11: full screen or window, from any screen; the game
    // is told the new form, which it keeps in its settings.
    void toggleFullScreen();

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectActions();
    void takeBackKeyboard();
    // Around every modal box: the system pointer, the game told it lost and
    // regained the keyboard.
    void beginDialog();
    void endDialog();

    FerrowickWindowForm* ui;
    VideoModeList videoModes_;
    int modeIndex = 0;
    bool offeredForTesting_ = false;
    VideoModeList offered_;
};

// The question asked before quitting, and its answer; tests replace the box.
using QuitQuestion = bool (*)();
void setQuitQuestionForTesting(QuitQuestion question);

// Tells where the manual lies when no program could open it; tests replace
// the box.
using ManualNotice = void (*)(QWidget* parent, const QString& path);
void setManualNoticeForTesting(ManualNotice notice);
// The box that says where the crash report is; null restores it.
void setCrashReportNoticeForTesting(ManualNotice notice);
