#pragma once

#include <QString>
#include <gtest/gtest.h>

// A test that puts a SmallDisk on a folder. Only root may mount a file system; any other user may in a user namespace
// of his own, which a process can enter only while it has a single thread: main() enters one before anything starts a
// thread, where the tests that it is to run include one declared so.
#define SMALL_DISK_TEST_F(Suite, Name)                                                                                 \
    const bool Suite##_##Name##_MountsASmallDisk = MountsASmallDisk(#Suite "." #Name);                                 \
    TEST_F(Suite, Name)

// Names a test that mounts a SmallDisk; SMALL_DISK_TEST_F calls it.
bool MountsASmallDisk(const char* test);
// Enters a user namespace of the process's own, with the user's own ID in it, where the process is not root and the
// gtest filter may take a test that mounts a small disk. The process holds no privilege there but while SmallDisk
// mounts or unmounts.
void PrepareSmallDisks(const std::string& filter);

// A small file system of its own on a folder, with the files that it held, seen only by this thread, which the test
// fills up.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder);
    ~SmallDisk();
    Q_DISABLE_COPY_MOVE(SmallDisk)

    bool Mounted() const { return refusal.isEmpty(); }
    // Why it could not be mounted, in words for the test's skip.
    std::string Refusal() const { return refusal.toStdString(); }
    // Takes all the room that is left, but for the bytes given.
    void Fill(qint64 leaving = 0) const;
    void Empty() const;

private:
    QString folder;
    QString refusal;
};
