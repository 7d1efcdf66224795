// shell/ferrowick_app.cpp -- the application object: names, one instance,
// the main window.
#include "shell/ferrowick_app.h"

#include "base/identity.h"
#include "shell/ferrowick_window.h"
#include "shell/single_instance.h"

FerrowickApp::FerrowickApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setOrganizationName(QString::fromUtf8(kOrganisationName));
    setOrganizationDomain(QString::fromUtf8(kOrganisationDomain));
    setApplicationName(QString::fromUtf8(kApplicationName));
    instance_ = new SingleInstance(SingleInstance::defaultKey(), this);
    connect(instance_, &SingleInstance::raiseRequested, this, &FerrowickApp::raiseMainWindow);
}

FerrowickApp::~FerrowickApp()
{
    delete mainWindow_;
}

bool FerrowickApp::isRunning()
{
    return instance_->isRunning();
}

FerrowickWindow* FerrowickApp::createMainWindow()
{
    return new FerrowickWindow(nullptr);
}

FerrowickWindow* FerrowickApp::newMainWindow()
{
    if (mainWindow_ == nullptr)
        mainWindow_ = createMainWindow();
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
    return mainWindow_;
}

void FerrowickApp::raiseMainWindow()
{
    if (mainWindow_ == nullptr)
        return;
    if (mainWindow_->isMinimized())
        mainWindow_->setWindowState(mainWindow_->windowState() & ~Qt::WindowMinimized);
    mainWindow_->raise();
    mainWindow_->activateWindow();
}
