// shell/help_manager.h -- the help menu's pages: local HTML pages shipped in
// Resources/help/ and the manual, opened with the desktop's viewer; asks for
// the About dialog through a signal the main window answers.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

enum class HelpPage { Product, Website, Support, Feedback };

class HelpManager : public QObject {
    Q_OBJECT
public:
    static HelpManager& instance();

    // File name of a page inside Resources/help/.
    static QString pageFileName(HelpPage page);
    // Full paths of a page and of the manual.
    static QString pagePath(HelpPage page);
    static QString manualPath();

    void showAbout();
    void openProductWebsite();
    void openWebsite();
    void openSupportWebsite();
    void sendFeedback();
    // Opens the manual with the desktop's viewer. When nothing takes it (at
    // once, or when the desktop's opener reports it failed), noViewer is
    // called with the manual's path.
    void showManual(std::function<void(const QString&)> noViewer);

    // Opens a local file with the desktop's viewer; false when it is missing
    // or nothing could open it.
    static bool openLocalFile(const QString& path);

signals:
    void requestAboutDialog();
};
