#pragma once

#include <QFile>
#include <QFileSystemWatcher>

#include <functional>

// Lets one copy of a program run for each program folder. The kernel holds the lock, so a killed process leaves
// none behind.
class InstanceLock {
public:
    ~InstanceLock();

    // False when another copy has the lock; that copy's onSecondStart is then called. Where locking is not
    // possible at all, the program runs.
    bool Claim(const QString& name, std::function<void()> onSecondStart);

private:
    int folder = -1; // the program folder itself is what is locked
    QFile door;      // a second copy knocks by writing to it
    QFileSystemWatcher watcher;
};
