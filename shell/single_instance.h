// shell/single_instance.h -- one running game per user and preferences: the
// first start holds a lock and listens on a local socket; a later start
// finds the lock, asks the first to raise its window and gives up.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key names the instance (the user, the application, the preferences
    // key names the instance (the user, the application, the preferences
    // folder).
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The key the game uses: the user, the application name and the folder
    // that holds the preferences file.
    static QString defaultKey();
    // The local socket's name for a key (short enough for any socket path).
    static QString serverName(const QString& key);

    // True when another instance holds the key. On the first call it either
    // becomes the instance (lock taken, socket listening) or, when another
    // runs, tells that one to raise its window.
    bool isRunning();

signals:
    // Another start asked this instance to show itself.
    void raiseRequested();

private:
    void acceptConnections();

    QString key_;
    int lockFd_ = -1;  // held open (and locked) while this instance runs
    std::unique_ptr<QLocalServer> server_;
    bool decided_ = false;
    bool running_ = false;
};
