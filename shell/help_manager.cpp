// shell/help_manager.cpp -- opening the help pages and the manual that the
// build writes beside the game.
#include "shell/help_manager.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "base/files.h"
#include "base/identity.h"

HelpManager& HelpManager::instance() {
    static HelpManager manager;
    return manager;
}

QString HelpManager::pageFileName(HelpPage page) {
    switch (page) {
    case HelpPage::Product: return QStringLiteral("product.html");
    case HelpPage::Website: return QStringLiteral("website.html");
    case HelpPage::Support: return QStringLiteral("support.html");
    case HelpPage::Feedback: return QStringLiteral("feedback.html");
    }
    return {};
}

QString HelpManager::pagePath(HelpPage page) {
    return QFile::decodeName(resourceFilePath("help/" + pageFileName(page).toStdString()).c_str());
}

QString HelpManager::manualPath() { return QFile::decodeName(resourceFilePath(kManualFileName).c_str()); }

bool HelpManager::openLocalFile(const QString& path) {
    // Only a regular file goes to the desktop's viewer, which would wait on
    // a named pipe as Qt would.
    if (!QFileInfo(path).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HelpManager::showAbout() { emit requestAboutDialog(); }

void HelpManager::openProductWebsite() { openLocalFile(pagePath(HelpPage::Product)); }

void HelpManager::openWebsite() { openLocalFile(pagePath(HelpPage::Website)); }

void HelpManager::openSupportWebsite() { openLocalFile(pagePath(HelpPage::Support)); }

void HelpManager::sendFeedback() { openLocalFile(pagePath(HelpPage::Feedback)); }

void HelpManager::showManual(std::function<void(const QString&)> noViewer) {
    const QString path = manualPath();
    // The desktop's opener is started and left running; it only says later,
    // by its exit status, that no program takes PDF files. Qt's own way
    // starts it the same way but never listens for that answer.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !QFileInfo::exists(path)) {
        if (!openLocalFile(path)) noViewer(path);
        return;
    }
    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this, [process, path, noViewer](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) noViewer(path);
        process->deleteLater();
    });
    connect(process, &QProcess::errorOccurred, this, [process, path, noViewer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        noViewer(path);
        process->deleteLater();
    });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(opener, {path});
}
