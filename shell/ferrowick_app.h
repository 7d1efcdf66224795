// shell/ferrowick_app.h -- the application object: the program's names, the
// single-instance check and the factory of the main window.
#pragma once

#include <QApplication>

#include <QIcon>

class FerrowickWindow;

// The game's icon at every size painted for it, from the resources.
QIcon gameIcon();
class SingleInstance;

class FerrowickApp : public QApplication {
    Q_OBJECT
public:
    FerrowickApp(int& argc, char** argv);
    ~FerrowickApp() override;

    // True when another instance of the game already runs (that one has been
    // asked to raise its window).
    bool isRunning();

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
