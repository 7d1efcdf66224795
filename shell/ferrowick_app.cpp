// shell/ferrowick_app.cpp -- the application object: names, one instance,
// the main window.
#include "shell/ferrowick_app.h"

#include <QFile>
#include <QIcon>

#include "base/files.h"
#include "base/identity.h"
#include "shell/ferrowick_window.h"
#include "shell/single_instance.h"

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

QIcon gameIcon() {
    // The pictures the art generator painted for the icon theme, so the
    // window, the task bar and the menu entry show the same engine.
    QIcon icon;
    for (int size : kIconSizes) {
        const std::string name = "icons/ferrowick-" + std::to_string(size) + ".png";
        const QString path = QFile::decodeName(resourceFilePath(name).c_str());
        if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
    }
    if (icon.isNull()) reportMissingResource("icons/ferrowick-*.png");
    return icon;
}

FerrowickApp::FerrowickApp(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QString::fromUtf8(kOrganisationName));
    setOrganizationDomain(QString::fromUtf8(kOrganisationDomain));
    setApplicationName(QString::fromUtf8(kApplicationName));
    setApplicationVersion(QString::fromLatin1(kProductVersion));
    // The desktop entry's name, so that the desktop matches the window to
    // its menu entry and icon.
    setDesktopFileName(QStringLiteral("ferrowick"));
    setWindowIcon(gameIcon());
    instance_ = new SingleInstance(SingleInstance::defaultKey(), this);
    connect(instance_, &SingleInstance::raiseRequested, this, &FerrowickApp::raiseMainWindow);
}

FerrowickApp::~FerrowickApp() { delete mainWindow_; }

bool FerrowickApp::isRunning() { return instance_->isRunning(); }

FerrowickWindow* FerrowickApp::createMainWindow() { return new FerrowickWindow(nullptr); }

FerrowickWindow* FerrowickApp::newMainWindow() {
    if (mainWindow_ == nullptr) mainWindow_ = createMainWindow();
    // The window first shows when the game gives it its form and size
    // (setWindowMode): shown at once at the form's default size and then
    // grown, a window manager filled the new part white for a moment before
    // the game's first picture.
    if (mainWindow_->isVisible()) {
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
    return mainWindow_;
}

void FerrowickApp::raiseMainWindow() {
    if (mainWindow_ == nullptr) return;
    if (mainWindow_->isMinimized()) mainWindow_->setWindowState(mainWindow_->windowState() & ~Qt::WindowMinimized);
    mainWindow_->raise();
    mainWindow_->activateWindow();
}
