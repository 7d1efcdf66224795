// shell/ferrowick_app.h -- the application object: the program's names, the
// single-instance check and the factory of the main window.
#pragma once

#include <QApplication>

#include <QIcon>

#include "shell/single_instance.h"

class FerrowickWindow;

// The game's icon at every size painted for it, from the resources.
QIcon gameIcon();
class FerrowickApp : public QApplication {
    Q_OBJECT
public:
    FerrowickApp(int& argc, char** argv);
    ~FerrowickApp() override;

    // Whether this is the one game on its preferences file: another that
    // runs has been asked to raise its window; a lock that cannot be taken
    // has been said in one line.
    InstanceCheck checkInstance();

    // Creates the main window; it shows when the game gives it its form and
    // size. A window already shown is raised and made the active one.
    FerrowickWindow* newMainWindow();

protected:
    virtual FerrowickWindow* createMainWindow();

private:
    void raiseMainWindow();

    SingleInstance* instance_ = nullptr;
    FerrowickWindow* mainWindow_ = nullptr;
};
