// shell/ferrowick_window.cpp -- the main window's slots, its display-mode
// list and the switch between full screen and window.
#include "shell/ferrowick_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "base/crash_report.h"
#include "base/files.h"
#include "base/identity.h"
#include "base/persistent_state.h"
#include "host/host_view.h"
#include "graphics/sprite_bank.h"
#include "shell/about_dialog.h"
#include "shell/ferrowick_window_form.h"
#include "shell/help_manager.h"
#include "shell/menu_bar_style.h"
#include "shell/product_picture.h"
#include "shell/product_resources.h"
#include "shell/subscription_dialog.h"

namespace {

const char* const kCreditsPage = ":/productinfo/credits.html";
const char* const kCopyrightYears = "2025\u20132026";
constexpr QSize kProductPictureSize(240, 180);
constexpr int kGamePictureWidth = 1024;
constexpr int kGamePictureHeight = 768;

bool askQuitQuestion() {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationName),
                    FerrowickWindow::tr("Do you really want to quit the game?"), QMessageBox::Yes | QMessageBox::No);
    // The buttons speak the game's language too, whether or not Qt's own
    // translations are installed.
    box.button(QMessageBox::Yes)->setText(FerrowickWindow::tr("&Yes"));
    box.button(QMessageBox::No)->setText(FerrowickWindow::tr("&No"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QuitQuestion quitQuestion = askQuitQuestion;

void tellWhereTheManualIs(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(kApplicationName),
                    FerrowickWindow::tr("No program could open the manual. You will find it here:"), QMessageBox::Ok,
                    parent);
    box.setInformativeText(QDir::toNativeSeparators(path));
    box.button(QMessageBox::Ok)->setText(FerrowickWindow::tr("OK"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

ManualNotice manualNotice = tellWhereTheManualIs;

// Where the report is, selectable for a mail, with a button that opens its
// folder.
void tellWhereTheCrashReportIs(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Information, QString::fromUtf8(kApplicationName),
                    FerrowickWindow::tr("The game ended on an error last time. Its report is here:"), QMessageBox::Ok,
                    parent);
    box.setInformativeText(QDir::toNativeSeparators(path));
    box.button(QMessageBox::Ok)->setText(FerrowickWindow::tr("OK"));
    QPushButton* open = box.addButton(FerrowickWindow::tr("Open Folder"), QMessageBox::ActionRole);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    if (box.clickedButton() == open) HelpManager::openLocalFile(QFileInfo(path).absolutePath());
}

ManualNotice crashReportNotice = tellWhereTheCrashReportIs;

}  // namespace

void setManualNoticeForTesting(ManualNotice notice) {
    manualNotice = notice != nullptr ? notice : tellWhereTheManualIs;
}

void setCrashReportNoticeForTesting(ManualNotice notice) {
    crashReportNotice = notice != nullptr ? notice : tellWhereTheCrashReportIs;
}

void setQuitQuestionForTesting(QuitQuestion question) {
    quitQuestion = question != nullptr ? question : askQuitQuestion;
}

FerrowickWindow::FerrowickWindow(QWidget* parent) : HostWindow(parent), ui(new FerrowickWindowForm) {
    ui->setupUi(this);
    connectActions();
    // Shortcuts of a hidden menu bar do not fire: the window carries every
    // action too, so Ctrl+N and Ctrl+Q work in full screen.
    for (QAction* action : {ui->actionNew_Game, ui->actionShow_High_Scores, ui->actionOptions, ui->actionProduct_Page,
                            ui->actionPellanor_Webpage, ui->actionPellanor_Support, ui->actionSend_Feedback,
                            ui->actionAbout_Pellanor_Ferrowick, ui->actionQuit, ui->actionSubscribe_Free_Newsletter,
                            ui->actionManual, ui->actionFull_Screen, ui->actionCrash_Report})
        addAction(action);
    ui->actionCrash_Report->setVisible(!crashReportOfThisStart().empty());
    ui->menubar->setVisible(false);
    // Black from the first frame on: the window is shown before the game
    // has drawn anything and before it takes its form, and the light
    // default showed around the view as a white flash at start.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    if (ui->centralwidget != nullptr) {
        ui->centralwidget->setPalette(black);
        ui->centralwidget->setAutoFillBackground(true);
    }
    // The bar keeps the desktop's colours: a palette equal to the default
    // would count as none set and take the window's black.
    QPalette bar = QApplication::palette(ui->menubar);
    bar.setResolveMask(~QPalette::ResolveMask(0));
    ui->menubar->setPalette(bar);
    // The game owns the keyboard: the bar opens with the mouse and its
    // commands have shortcuts, but Alt alone must not steal the arrows.
    auto* barStyle = new MenuBarStyle;
    barStyle->setParent(ui->menubar);
    ui->menubar->setStyle(barStyle);
    connect(&HelpManager::instance(), &HelpManager::requestAboutDialog, this, &FerrowickWindow::showAbout);
    ui->widget->setFocus(Qt::OtherFocusReason);
    hostRegisterMainWindow(this);
}

FerrowickWindow::~FerrowickWindow() {
    if (hostActiveMainWindow() == this) hostRegisterMainWindow(nullptr);
    delete ui;
}

void FerrowickWindow::connectActions() {
    // Qt 6 actions have no "activated" signal: the slots keep their names
    // and listen to "triggered".
    connect(ui->actionQuit, &QAction::triggered, this, &FerrowickWindow::on_actionQuit_activated);
    connect(ui->actionAbout_Pellanor_Ferrowick, &QAction::triggered, this,
            &FerrowickWindow::on_actionAbout_Pellanor_Ferrowick_activated);
    connect(ui->actionSend_Feedback, &QAction::triggered, this, &FerrowickWindow::on_actionSend_Feedback_activated);
    connect(ui->actionPellanor_Support, &QAction::triggered, this,
            &FerrowickWindow::on_actionPellanor_Support_activated);
    connect(ui->actionPellanor_Webpage, &QAction::triggered, this,
            &FerrowickWindow::on_actionPellanor_Webpage_activated);
    connect(ui->actionProduct_Page, &QAction::triggered, this, &FerrowickWindow::on_actionProduct_Page_activated);
    connect(ui->actionShow_High_Scores, &QAction::triggered, this,
            &FerrowickWindow::on_actionShow_High_Scores_activated);
    connect(ui->actionOptions, &QAction::triggered, this, &FerrowickWindow::on_actionOptions_activated);
    connect(ui->actionNew_Game, &QAction::triggered, this, &FerrowickWindow::on_actionNew_Game_activated);
    connect(ui->actionSubscribe_Free_Newsletter, &QAction::triggered, this,
            &FerrowickWindow::on_actionSubscribe_Free_Newsletter_triggered);
    connect(ui->actionManual, &QAction::triggered, this, &FerrowickWindow::showHelp);
    connect(ui->actionFull_Screen, &QAction::triggered, this, &FerrowickWindow::toggleFullScreen);
    connect(ui->actionCrash_Report, &QAction::triggered, this, &FerrowickWindow::showCrashReport);
}

QString FerrowickWindow::creditsPagePath() {
    // The page in the game's language, which the credits generator wrote
    // beside the other resources; the compiled-in English one without it.
    std::string code = languageCodeOf(persistentState.language);
    if (code.empty()) code = "en";
    const std::string path = resourceFilePath("credits/credits_" + code + ".html");
    if (isRegularFile(path)) return QFile::decodeName(QByteArray::fromStdString(path));
    return QString::fromLatin1(kCreditsPage);
}

void FerrowickWindow::showAbout() {
    registerProductResources();
    AboutDialog dialog(this);
    dialog.setFullProductName(QCoreApplication::applicationName());
    // The build's own version, the one --version prints.
    dialog.setVersion(QString::fromLatin1(kProductVersion));
    dialog.setProductPicture(paintProductPicture(kProductPictureSize));
    dialog.setCreditsPage(creditsPagePath());
    dialog.setCopyrightYears(QString::fromUtf8(kCopyrightYears));
    dialog.exec();
}

void FerrowickWindow::showHelp() {
    // The opener may answer after the window is gone.
    QPointer<FerrowickWindow> self(this);
    HelpManager::instance().showManual([self](const QString& path) {
        if (self.isNull()) return;
        self->beginDialog();
        manualNotice(self.data(), path);
        self->endDialog();
    });
}

void FerrowickWindow::showCrashReport() {
    const QString path = QFile::decodeName(QByteArray::fromStdString(crashReportOfThisStart()));
    if (path.isEmpty()) return;
    beginDialog();
    crashReportNotice(this, path);
    endDialog();
}

void FerrowickWindow::on_actionQuit_activated() {
    beginDialog();
    if (quitQuestion()) quitSDL();
    endDialog();
}

void FerrowickWindow::on_actionAbout_Pellanor_Ferrowick_activated() {
    beginDialog();
    ui->widget->setCursor(Qt::ArrowCursor);
    HelpManager::instance().showAbout();
    endDialog();
}

void FerrowickWindow::on_actionSend_Feedback_activated() { HelpManager::instance().sendFeedback(); }

void FerrowickWindow::on_actionPellanor_Support_activated() { HelpManager::instance().openSupportWebsite(); }

void FerrowickWindow::on_actionPellanor_Webpage_activated() { HelpManager::instance().openWebsite(); }

void FerrowickWindow::on_actionProduct_Page_activated() { HelpManager::instance().openProductWebsite(); }

void FerrowickWindow::on_actionShow_High_Scores_activated() { hostPushUserEvent(kUserEventHighScores); }

void FerrowickWindow::on_actionOptions_activated() { hostPushUserEvent(kUserEventOptions); }

void FerrowickWindow::on_actionNew_Game_activated() { hostPushUserEvent(kUserEventNewGame); }

void FerrowickWindow::on_actionSubscribe_Free_Newsletter_triggered() {
    beginDialog();
    SubscriptionDialog::showDialog(true, this);
    endDialog();
}

void FerrowickWindow::beginDialog() {
    hostShowSystemCursor(true);
    // A modal box stops the game's loop until it closes. Telling the game the
    // window lost the keyboard first makes the play screen pause, so the time
    // the box was open never turns into one long frame of train movement.
    hostPushActiveEvent(false, SDL_APPINPUTFOCUS);
}

void FerrowickWindow::endDialog() {
    hostShowSystemCursor(false);
    takeBackKeyboard();
    hostPushActiveEvent(true, SDL_APPINPUTFOCUS);
}

void FerrowickWindow::takeBackKeyboard() {
    // Without a window manager nobody hands the focus back when a dialog
    // closes; the game's keys must reach the view again.
    activateWindow();
    ui->widget->setFocus(Qt::ActiveWindowFocusReason);
}

void FerrowickWindow::setOfferedModesForTesting(const VideoModeList& offered) {
    offeredForTesting_ = true;
    offered_ = offered;
    videoModes_ = VideoModeList{};
}

const VideoModeList& FerrowickWindow::videoModes() {
    if (videoModes_.count == 0)
        videoModes_ = buildVideoModeList(offeredForTesting_ ? offered_ : desktopModes(hostPrimaryScreenSize()));
    return videoModes_;
}

int FerrowickWindow::videoModeCount() { return videoModes_.count; }

int FerrowickWindow::currentVideoModeIndex() { return modeIndex; }

HostSize FerrowickWindow::currentVideoMode() {
    if (modeIndex < 0 || modeIndex >= videoModes_.count) return {-1, -1};
    return videoModes_.modes[modeIndex];
}

HostSize FerrowickWindow::shownPictureSize() {
    HostView* view = getSDLWidget();
    if (view == nullptr || !view->isVisible()) return currentVideoMode();
    const PictureRect picture = view->pictureRect();
    if (picture.w <= 0 || picture.h <= 0) return currentVideoMode();
    return {picture.w, picture.h};
}

void FerrowickWindow::applyVideoMode(int index, bool fullScreen) {
    const VideoModeList& modes = videoModes();
    if (index < 0 || index >= modes.count) return;
    modeIndex = index;
    const HostSize mode = modes.modes[index];

    // Back to the normal form before the new one; a window not shown yet
    // waits for its size (setWindowMode shows it).
    if (isVisible()) showNormal();
    QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) setMaximumSize(screen->size());
    QCoreApplication::processEvents();

    // No display-mode switch here: full screen is this window over the
    // desktop at its own mode, the picture as large as fits; the window
    // form takes the mode's size, centred, by setWindowMode. Pointer
    // positions stay in the mode's pixels, which the game divides by.
    if (HostView* view = getSDLWidget()) view->sdlScene()->setSceneSize(mode.width, mode.height);
    setWindowMode(fullScreen, mode.width, mode.height);
}

void FerrowickWindow::applyVideoModeSize(HostSize size, bool fullScreen) {
    const VideoModeList& modes = videoModes();
    modeIndex = 0;
    // A stored size this desktop does not list (a smaller screen, another
    // machine) gives way to the nearest listed one, in the stored form.
    const int nearest = nearestVideoMode(modes, size);
    if (nearest >= 0) {
        applyVideoMode(nearest, fullScreen);
        return;
    }
    // No mode at all: the window keeps the stored form at the stored size
    // as far as the desktop has room, and the game goes on dividing pointer
    // positions by this size: the view reports them in its pixels.
    if (size.width <= 0 || size.height <= 0) size = {kGamePictureWidth, kGamePictureHeight};
    if (HostView* view = getSDLWidget()) view->sdlScene()->setSceneSize(size.width, size.height);
    setWindowMode(fullScreen, size.width, size.height);
}

void FerrowickWindow::toggleFullScreen() {
    const bool fullScreen = !isInFullScreenMode();
    const VideoModeList& modes = videoModes();
    if (modeIndex >= 0 && modeIndex < modes.count) {
        applyVideoMode(modeIndex, fullScreen);
    } else {
        // No mode to take a size from: the window keeps the game's own.
        setWindowMode(fullScreen, kGamePictureWidth, kGamePictureHeight);
    }
    hostReportWindowForm(fullScreen);
}

void FerrowickWindow::changeEvent(QEvent* event) {
    HostWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
