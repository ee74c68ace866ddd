/*
 * Mounts a small tmpfs over a folder so that tests can meet a disk that is really full, even when
 * they do not run as root. Tests are registered by name first; PrepareSmallDisks then puts the
 * process into a user namespace if the filter takes one of them, and records how that went. Each
 * SmallDisk goes by that record: it mounts, or keeps a refusal that says why not. The right to
 * mount is held only while a Mounting lives.
 */
#include "tests/support/small_disk.h"

#include "tests/support/file_snapshot.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <fnmatch.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

namespace {

// A static inside a function exists from its first use, so a test may register before main runs.
std::set<std::string>& MountingTests()
{
    static std::set<std::string> tests;
    return tests;
}

// How the process came to its privileges: as root, in a namespace of its own, or with no privilege at all.
enum class Start { Root, Undeclared, OwnNamespace, Refused };
struct Privileges {
    // A user who is not root starts as Undeclared and stays so unless PrepareSmallDisks finds a
    // registered test that the filter takes.
    Start start = ::geteuid() == 0 ? Start::Root : Start::Undeclared;
    QString refusal; // why the system gave no namespace
};

Privileges& Process()
{
    static Privileges privileges;
    return privileges;
}

bool OwnNamespace()
{
    return Process().start == Start::OwnNamespace;
}

bool WriteProcFile(const char* name, const QByteArray& text)
{
    const int file = ::open(name, O_WRONLY);
    const bool written = file >= 0 && ::write(file, text.constData(), text.size()) == text.size();
    if (file >= 0)
        ::close(file);
    return written;
}

// The calling thread's effective privileges in its namespace: only the right to mount, or none. Every privilege
// stays permitted, so that it can be taken again.
void MayMount(bool may)
{
    // Process 0 means the calling thread. Version 3 spreads the privileges over two 32-bit words,
    // and CAP_SYS_ADMIN lies in the first. Reading the present state first keeps the permitted set
    // as it was when the effective one is written.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    data[0].effective = may ? 1U << CAP_SYS_ADMIN : 0;
    data[1].effective = 0;
    ::syscall(SYS_capset, &header, data);
}

// While it lives, the thread may mount in the process's own namespace.
struct Mounting {
    Mounting()
    {
        if (OwnNamespace())
            MayMount(true);
    }
    ~Mounting()
    {
        if (OwnNamespace())
            MayMount(false);
    }
    Q_DISABLE_COPY_MOVE(Mounting)
};

// Either side may hold the wildcards: "Disk.*" meets "Disk.Full" whichever of the two is the
// filter's.
bool Matches(const std::string& pattern, const std::string& test)
{
    return ::fnmatch(pattern.c_str(), test.c_str(), 0) == 0 || ::fnmatch(test.c_str(), pattern.c_str(), 0) == 0;
}

} // namespace

bool MountsASmallDisk(const char* test)
{
    // True for a name's first registration; a repeated one changes nothing.
    return MountingTests().insert(test).second;
}

void PrepareSmallDisks(const std::string& filter)
{
    // Root can mount without a namespace. For others this must run while the process has a single
    // thread, because unshare refuses a new user namespace to a process with several; main
    // therefore calls it before it makes the QApplication.
    if (::geteuid() == 0)
        return;
    // The patterns that take tests, before any that leave some out; with none, every test is taken.
    QStringList patterns = QString::fromStdString(filter).section('-', 0, 0).split(':', Qt::SkipEmptyParts);
    // "A.*:B.*-A.Slow" leaves "A.*" and "B.*", while "-A.Slow" has nothing before the dash and so
    // takes every test.
    if (patterns.isEmpty())
        patterns = {"*"};
    const bool wanted = std::ranges::any_of(MountingTests(), [&](const std::string& test) {
        return std::ranges::any_of(patterns,
                                   [&](const QString& pattern) { return Matches(pattern.toStdString(), test); });
    });
    if (!wanted)
        return;
    // The IDs must be read before unshare: in the new namespace they have no mapping yet and would
    // read as the overflow ID.
    const QByteArray uid = QByteArray::number(::getuid()), gid = QByteArray::number(::getgid());
    if (::unshare(CLONE_NEWUSER) != 0) {
        const int error = errno;
        Process() = {Start::Refused, QString("this system gives a user who is not root no user namespace of his "
                                             "own, in which the test would mount a small file system (%1)")
                                         .arg(std::strerror(error))};
        return;
    }
    // The kernel takes a group map from an ordinary user only after setgroups is denied. A map
    // such as "1000 1000 1" maps one ID to itself, so the user keeps his own number.
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1") ||
        !WriteProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1")) {
        const int error = errno;
        Process() = {Start::Refused,
                     QString("this system lets a user who is not root keep his own user ID in no namespace of his "
                             "own, in which the test would mount a small file system (%1)")
                         .arg(std::strerror(error))};
        return;
    }
    Process().start = Start::OwnNamespace;
    // A new user namespace comes with every privilege, including that of passing over file
    // permissions. Dropping them lets tests meet permissions as an ordinary user does.
    MayMount(false);
}

SmallDisk::SmallDisk(const QString& folder) : folder(folder)
{
    switch (Process().start) {
    case Start::Undeclared:
        // Skipped for every user who is not root, the test would no longer catch what it was written for.
        refusal = "a user who is not root may mount a small disk only in a test declared with SMALL_DISK_TEST_F";
        ADD_FAILURE() << refusal.toStdString();
        return;
    case Start::Refused:
        refusal = Process().refusal;
        return;
    case Start::Root:
    case Start::OwnNamespace:
        break;
    }
    // The files are read before the mount hides them, and are put back onto the new disk
    // afterwards.
    const FileSnapshot files = SnapshotOf(folder);
    qint64 size = 1 << 20;
    // Beyond 1 MiB of room, each file gets its length and one more 4096 bytes for its rounding up
    // to pages: files of 10000 and 500 bytes give 1048576 + 10500 + 8192 = 1067268.
    for (const QByteArray& content : files)
        size += content.size() + 4096;
    const Mounting mounting;
    // The order matters: first a mount namespace of its own, then every mount in it made private,
    // and only then the disk. Without the second step the mount could spread to the rest of the
    // system.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(folder), "tmpfs", 0, "size=" + QByteArray::number(size)) != 0) {
        const int error = errno;
        refusal = QString("this system lets %1 mount no file system of the test's own (%2)")
                      .arg(OwnNamespace() ? "a user who is not root, in a namespace of his own," : "even root",
                           std::strerror(error));
        return;
    }
    PutBack(files, folder);
}

SmallDisk::~SmallDisk()
{
    const Mounting mounting;
    // MNT_DETACH takes the disk away even while a file on it is open; the folder's own files,
    // hidden until now, show again.
    if (Mounted())
        ::umount2(QFile::encodeName(folder), MNT_DETACH);
}

void SmallDisk::Fill(qint64 leaving) const
{
    // Appending lets a second call go on at the filler's end. Whole blocks fill the disk quickly,
    // then single bytes take what a block no longer fits into.
    const int file = ::open(QFile::encodeName(folder + "/filler"), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const QByteArray block(4096, 'x');
    while (::write(file, block.constData(), block.size()) > 0) {
    }
    while (::write(file, "x", 1) > 0) {
    }
    // The filler gives back its last bytes: one of 1000000 with 4096 to leave is cut to 995904. A
    // wish larger than the filler cuts it to nothing instead of to a negative length.
    if (leaving > 0)
        static_cast<void>(::ftruncate(file, std::max<off_t>(::lseek(file, 0, SEEK_END) - leaving, 0)));
    ::close(file);
}

void SmallDisk::Empty() const
{
    QFile::remove(folder + "/filler");
}
