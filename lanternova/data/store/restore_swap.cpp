#include "lanternova/data/store/restore_swap.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/worker.h"

#include <QDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::array Targets{RestoreTarget::DataFolder, RestoreTarget::ProgramFolder};

QString FolderOf(RestoreTarget target)
{
    return FileDir[target == RestoreTarget::DataFolder ? DataSet::Active : DataSet::Program];
}

// It lists the removals, each as its target's digit, its name and a zero byte.
QString Journal()
{
    return FileDir[DataSet::Active] + "/Restore.journal";
}

bool Remove(const QByteArray& entry)
{
    const QString name = QFile::decodeName(entry.mid(1));
    const QStringList parts = QString(name).replace('\\', '/').split('/');
    if (parts.contains("") || parts.contains(".") || parts.contains(".."))
        return true;
    const QFileInfo path(JoinPath(FolderOf(Targets[entry[0] != '0']), name));
    return path.isDir() ? EraseFolder(path.filePath()) : !path.exists() || QFile::remove(path.filePath());
}

// The rename that replaces a file also frees the old one, which took longer than all the rest of a swap: the
// replaced files are held open until the swap is done, and then let go on a thread of their own.
class ReplacedFiles {
public:
    ReplacedFiles() = default;
    ~ReplacedFiles()
    {
        if (held.empty())
            return;
        try {
            StartWork([held = held] { std::ranges::for_each(held, ::close); }).Detach();
        } catch (const std::system_error&) {
            std::ranges::for_each(held, ::close);
        }
    }
    ReplacedFiles(const ReplacedFiles&) = delete;
    ReplacedFiles& operator=(const ReplacedFiles&) = delete;

    void Hold(const QString& path)
    {
        if (held.size() >= MostHeld)
            return;
        // Without blocking on a pipe of that name, which is no file of ours.
        const int file = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat details {};
        if (file >= 0 && ::fstat(file, &details) == 0 && S_ISREG(details.st_mode))
            held.push_back(file);
        else if (file >= 0)
            ::close(file);
    }

private:
    static constexpr size_t MostHeld = 512; // well within the open files that a program may have
    std::vector<int> held;
};

// What has been moved is no longer staged, so this can be taken up again at any point.
bool MoveInto(const QString& staged, const QString& folder, ReplacedFiles& replaced)
{
    if (!MakePrivateFolder(folder))
        return false;
    for (const QFileInfo& entry : QDir(staged).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = JoinPath(folder, entry.fileName());
        if (!entry.isDir())
            replaced.Hold(target);
        const bool moved = entry.isDir()
                               ? MoveInto(entry.filePath(), target, replaced)
                               : std::rename(QFile::encodeName(entry.filePath()), QFile::encodeName(target)) == 0;
        if (!moved)
            return false;
    }
    FlushFolder(folder);
    return true;
}

bool Swap()
{
    const std::optional<QByteArray> journal = ReadWholeFile(Journal());
    ReplacedFiles replaced;
    const auto moveIn = [&](RestoreTarget target) {
        return MoveInto(StagingFolder(target), FolderOf(target), replaced);
    };
    return journal && std::ranges::all_of(Targets, moveIn) && std::ranges::all_of(journal->split(0), Remove) &&
           QFile::remove(Journal());
}

} // namespace

QString StagingFolder(RestoreTarget target)
{
    // Two names, because the data may lie in the program folder itself.
    return FolderOf(target) + (target == RestoreTarget::DataFolder ? "/TempRestore" : "/TempRestoreUser");
}

bool CommitRestore(const std::vector<Removal>& removals)
{
    QByteArray journal;
    for (const auto& [target, name] : removals)
        journal += char('0' + int(target)) + QFile::encodeName(name) + '\0';
    return ReplaceFile(Journal(), journal);
}

bool IsRestorePending()
{
    return !FileDir[DataSet::Active].isEmpty() && QFileInfo::exists(Journal());
}

bool CompleteRestore()
{
    // The journal may be on a drive that is not there today.
    if (!QFileInfo(FileDir[DataSet::Active]).isDir())
        return true;
    if (IsRestorePending()) {
        if (!Swap()) {
            const bool full = LackedRoom();
            DataFilesDamaged = true;
            Error(full ? Format("The disk is full, so not all of the restored files could be moved into %s.\n\nMake "
                                "room on the disk, then start Lanternova again. It will finish the restore.",
                                FileDir[DataSet::Active])
                       : Format("Unable to move the restored files into %s.\n\nMake sure that the disk is neither "
                                "full nor write-protected, then start Lanternova again. It will finish the restore.",
                                FileDir[DataSet::Active]),
                  "File Restore");
            return false;
        }
        FlushFolder(FileDir[DataSet::Active]);
    }
    QFile::remove(Journal() + ".~new"); // a journal that was never written: the restore did not happen
    for (const RestoreTarget target : Targets)
        if (QFileInfo::exists(StagingFolder(target)))
            EraseFolder(StagingFolder(target));
    return true;
}
