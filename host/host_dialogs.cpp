// host/host_dialogs.cpp -- the window dialogs the editor asks through:
// save, discard or stay when leaving with changes, a failed save, a save of
// a level that cannot be won, and the offer of edits kept when the game last
// ended; and the notice of a player's file the start could not use.
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "base/identity.h"
#include "host/host.h"
#include "host/host_view.h"

namespace {

// The texts belong to this context, so translators find them together.
class EditorDialogs {
    Q_DECLARE_TR_FUNCTIONS(EditorDialogs)

public:
    static HostSaveAnswer ask(const std::string& path);
    static void reportFailure(const std::string& path, const std::string& reason);
    static bool offerRecovery(const std::string& path);
    static bool askUnwinnable(int levelNumber, const std::string& why);
};

QString nativePath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// While a box is open the game's loop waits: it shows the system pointer,
// and the game hears that the window lost the keyboard, then got it back.
class DialogScope {
public:
    DialogScope() {
        hostShowSystemCursor(true);
        hostPushActiveEvent(false, SDL_APPINPUTFOCUS);
    }
    ~DialogScope() {
        hostShowSystemCursor(false);
        // Without a window manager nobody hands the focus back.
        if (HostView* view = HostView::current()) {
            if (QWidget* window = view->window()) window->activateWindow();
            view->setFocus(Qt::ActiveWindowFocusReason);
        }
        hostPushActiveEvent(true, SDL_APPINPUTFOCUS);
    }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;
};

QWidget* dialogParent() {
    HostView* view = HostView::current();
    return view != nullptr ? view->window() : nullptr;
}

HostSaveAnswer EditorDialogs::ask(const std::string& path) {
    DialogScope scope;
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationName),
                    tr("The levels have changes that are not saved."), QMessageBox::NoButton, dialogParent());
    box.setInformativeText(tr("Save them to %1 before leaving the editor?").arg(nativePath(path)));
    QPushButton* save = box.addButton(tr("&Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return HostSaveAnswer::Save;
    if (box.clickedButton() == discard) return HostSaveAnswer::Discard;
    return HostSaveAnswer::Cancel;
}

void EditorDialogs::reportFailure(const std::string& path, const std::string& reason) {
    DialogScope scope;
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationName),
                    tr("The levels could not be saved to %1.").arg(nativePath(path)), QMessageBox::Ok, dialogParent());
    const QString why = reason.empty() ? tr("The system gave no reason.") : QString::fromLocal8Bit(reason.c_str());
    box.setInformativeText(tr("Reason: %1\n\nYour changes are still in the editor.").arg(why));
    box.exec();
}

bool EditorDialogs::offerRecovery(const std::string& path) {
    DialogScope scope;
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationName),
                    tr("The game ended while the editor had changes that were not saved."), QMessageBox::NoButton,
                    dialogParent());
    box.setInformativeText(tr("They were kept in %1. Restore them in the editor?").arg(nativePath(path)));
    QPushButton* restore = box.addButton(tr("&Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(discard);
    box.exec();
    return box.clickedButton() == restore;
}

bool EditorDialogs::askUnwinnable(int levelNumber, const std::string& why) {
    DialogScope scope;
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kApplicationName),
                    tr("Level %1 cannot be completed.").arg(levelNumber), QMessageBox::NoButton, dialogParent());
    box.setInformativeText(tr("The check found: %1\n\nSave the levels all the same?").arg(QString::fromStdString(why)));
    QPushButton* save = box.addButton(tr("Save &anyway"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == save;
}

class FileNotices {
    Q_DECLARE_TR_FUNCTIONS(FileNotices)

public:
    static void show(const std::string& path, const std::string& reason, HostRefusedFile kind);
};

void FileNotices::show(const std::string& path, const std::string& reason, HostRefusedFile kind) {
    // Not modal: the game goes on beneath it (on the defaults, or on the
    // shipped levels), and a signal to end still reaches the game's loop.
    auto* box =
        new QMessageBox(QMessageBox::Warning, QString::fromUtf8(kApplicationName),
                        tr("The file %1 could not be used.").arg(nativePath(path)), QMessageBox::Ok, dialogParent());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    const QString why = QString::fromLocal8Bit(reason.c_str());
    box->setInformativeText(kind == HostRefusedFile::Preferences
                                ? tr("Reason: %1\n\nThe game runs on the default settings and does not write over "
                                     "the file until it is moved away.")
                                      .arg(why)
                                : tr("Reason: %1\n\nThe shipped levels are played and the editor does not save over "
                                     "the file until it is moved away.")
                                      .arg(why));
    // Without a window manager nobody hands the focus back.
    QObject::connect(box, &QMessageBox::finished, [] {
        if (HostView* view = HostView::current()) {
            if (QWidget* window = view->window()) window->activateWindow();
            view->setFocus(Qt::ActiveWindowFocusReason);
        }
    });
    box->show();
    // The keyboard goes to the box, so Return reads it away, as a window
    // manager would give it a new window's focus.
    box->activateWindow();
}

HostSaveQuestion saveQuestion = nullptr;
HostRecoveryOffer recoveryOffer = nullptr;
HostSaveFailureReport saveFailureReport = nullptr;
HostUnwinnableQuestion unwinnableQuestion = nullptr;

}  // namespace

HostSaveAnswer hostAskSaveChanges(const std::string& path) {
    return saveQuestion != nullptr ? saveQuestion(path) : EditorDialogs::ask(path);
}

void hostReportSaveFailure(const std::string& path, const std::string& reason) {
    if (saveFailureReport != nullptr)
        saveFailureReport(path, reason);
    else
        EditorDialogs::reportFailure(path, reason);
}

bool hostOfferRecovery(const std::string& path) {
    if (recoveryOffer != nullptr) return recoveryOffer(path);
    // With no window (a headless run) nobody could answer.
    if (HostView::current() == nullptr) return false;
    return EditorDialogs::offerRecovery(path);
}

void hostSetRecoveryOfferForTesting(HostRecoveryOffer offer) { recoveryOffer = offer; }

bool hostAskSaveUnwinnable(int levelNumber, const std::string& why) {
    if (unwinnableQuestion != nullptr) return unwinnableQuestion(levelNumber, why);
    if (HostView::current() == nullptr) return true;
    return EditorDialogs::askUnwinnable(levelNumber, why);
}

void hostSetUnwinnableQuestionForTesting(HostUnwinnableQuestion question) { unwinnableQuestion = question; }

void hostReportRefusedFile(const std::string& path, const std::string& reason, HostRefusedFile kind) {
    if (QCoreApplication::instance() == nullptr || dialogParent() == nullptr) return;
    FileNotices::show(path, reason, kind);
}

void hostSetSaveDialogsForTesting(HostSaveQuestion question, HostSaveFailureReport report) {
    saveQuestion = question;
    saveFailureReport = report;
}
