// shell/ferrowick_app.cpp -- the application object: names, one instance,
// the main window.
#include "shell/ferrowick_app.h"

#include <QFile>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <memory>

#include "base/exit_tasks.h"
#include "base/files.h"
#include "base/identity.h"
#include "base/persistent_state.h"
#include "shell/ferrowick_window.h"
#include "shell/single_instance.h"

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The instance whose files an exit that skips the destructors removes.
SingleInstance* runningInstance = nullptr;

void releaseRunningInstance() {
    if (runningInstance != nullptr) runningInstance->release();
}

}  // namespace

QIcon gameIcon() {
    // The pictures the art generator painted for the icon theme, so the
    // window, the task bar and the menu entry show the same engine.
    // Each is read by the game's own reader, which refuses anything but a
    // regular file without waiting: Qt's own open of a named pipe there
    // would hold the start for ever.
    QIcon icon;
    for (int size : kIconSizes) {
        const std::string name = "icons/ferrowick-" + std::to_string(size) + ".png";
        const std::string path = resourceFilePath(name);
        std::unique_ptr<unsigned char[]> bytes;
        int length = 0;
        std::string why;
        const FileReadResult read = readRegularFile(path, bytes, length, why);
        if (read == FileReadResult::Missing) continue;
        QPixmap picture;
        if (read == FileReadResult::Refused || !picture.loadFromData(bytes.get(), static_cast<uint>(length), "PNG")) {
            reportRefusedResource(name, path, read == FileReadResult::Refused ? why : "not a PNG picture");
            continue;
        }
        icon.addPixmap(picture);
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
    instance_ = new SingleInstance(preferencesPath(), this);
    connect(instance_, &SingleInstance::raiseRequested, this, &FerrowickApp::raiseMainWindow);
}

FerrowickApp::~FerrowickApp() {
    delete mainWindow_;
    disarmExitTask(releaseRunningInstance);
    runningInstance = nullptr;
}

InstanceCheck FerrowickApp::checkInstance() {
    const InstanceCheck answer = instance_->check();
    if (answer == InstanceCheck::Refused) {
        std::fprintf(stderr, "%s\n", instance_->refusal().c_str());
    } else if (answer == InstanceCheck::First) {
        runningInstance = instance_;
        armExitTask(releaseRunningInstance);
    }
    return answer;
}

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
