// shell/single_instance.h -- one running game per preferences file: the
// first start holds a lock beside that file and listens on a local socket
// in the player's runtime folder; a later start finds the lock held, asks
// the first to raise its window and gives up.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <sys/types.h>

#include <memory>
#include <string>

enum class InstanceCheck {
    First,        // this start holds the lock and listens
    AnotherRuns,  // another game holds it and was asked to show itself
    Refused,      // the lock could not be taken: refusal() says why
};

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // preferencesFile names the instance: two games on the same file, by
    // whatever path they reach it, are one too many.
    explicit SingleInstance(const std::string& preferencesFile, QObject* parent = nullptr);
    // Removes the lock file and the socket this instance made.
    ~SingleInstance() override;

    // The lock file for a preferences file: beside the file it resolves to
    // (links and trailing slashes followed), named after it.
    static std::string lockPathFor(const std::string& preferencesFile);
    // The folder the raise socket goes in: $XDG_RUNTIME_DIR when it is the
    // player's own and private, else a private folder of the player's beside
    // the lock.
    static std::string runtimeFolderFor(const std::string& preferencesFile);
    // The socket's full path for a preferences file.
    static std::string socketPathFor(const std::string& preferencesFile);

    // Decides on the first call; later calls give the same answer.
    InstanceCheck check();
    // One line: the file and why the lock could not be taken.
    const std::string& refusal() const { return refusal_; }

    // Gives up the lock and the socket now (the normal end, or an exit that
    // skips the destructor).
    void release();

signals:
    // Another start asked this instance to show itself.
    void raiseRequested();

private:
    InstanceCheck takeLock();
    InstanceCheck refuse(const std::string& path, const std::string& reason);
    void listen();
    void acceptConnections();

    std::string preferencesFile_;
    std::string lockPath_;
    int lockFd_ = -1;  // held open (and locked) while this instance runs
    std::unique_ptr<QLocalServer> server_;
    std::string refusal_;
    bool decided_ = false;
    InstanceCheck answer_ = InstanceCheck::First;
};
