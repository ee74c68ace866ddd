/*
 * Collects files for a disc and writes them from a dialog. SelectBurner decides whether a folder
 * belongs to a writer and remembers the drive and its top folder; AddFile uses that top to turn a
 * target folder into a path on the disc; DoModal shows the collected layout and writes it. The
 * calls must come in that order, because without a known top AddFile puts a file at the top of the
 * disc.
 */
#include "kvl/services/burn_cd.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/progress.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"

#include <QApplication>
#include <QDir>
#include <QSet>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <mntent.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr int MostFiles = 100;
constexpr int MostFolders = 100;

bool IsWithin(const QString& path, const QString& folder)
{
    // The added slashes make a folder contain itself but keep /media/cd2 out of /media/cd.
    return !folder.isEmpty() && (path + '/').startsWith(folder + '/');
}

// The device behind a name such as /dev/cdrom, when it can write; otherwise empty.
QString WriterAt(const QString& path)
{
    const QString device = path.startsWith("/dev/") ? QFileInfo(path).canonicalFilePath() : QString();
    if (!device.startsWith("/dev/sr"))
        return {};
    // O_NONBLOCK opens the drive even with no disc in it.
    const int handle = ::open(QFile::encodeName(device), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return {};
    const int abilities = ::ioctl(handle, CDROM_GET_CAPABILITY, 0);
    ::close(handle);
    // A failed call gives -1, in which every bit is set, so the sign is tested before the mask.
    return abilities > 0 && (abilities & (CDC_CD_R | CDC_CD_RW | CDC_DVD_R)) ? device : QString();
}

// The mount point and the device of the writer that a folder lies on. Only the table is read, since asking the
// volumes themselves can take long.
std::pair<QString, QString> MountedWriter(const QString& folder)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> table(::setmntent("/proc/self/mounts", "r"), ::endmntent);
    while (const mntent* mount = table ? ::getmntent(table.get()) : nullptr) {
        const QString point = QFile::decodeName(mount->mnt_dir);
        // WriterAt may open a device, so it is asked only about mounts that hold the folder.
        if (const QString device = IsWithin(folder, point) ? WriterAt(mount->mnt_fsname) : QString(); !device.isEmpty())
            return {point, device};
    }
    return {};
}

const char* Explanation(DiscResult result)
{
    switch (result) {
    case DiscResult::NoDrive:
        return "Unable to use the disc writer. Eject any disc that is in it, and close the programs that use it.";
    case DiscResult::NoDisc:
        return "There is no disc in the writer.";
    case DiscResult::NotBlank:
        return "This disc is not blank. Please insert a blank disc.";
    case DiscResult::TooLarge:
        return "The files do not fit on this disc.";
    default:
        return "Unable to write the disc. Please try again with a new one.";
    }
}

class BurnDialog : public FormDialog {
public:
    BurnDialog(const QString& kind, const QString& drive, const DiscLayout& files)
        : FormDialog("Copy files to CD"), kind(kind), drive(drive), files(files)
    {
        List list = List(kind + " files:").Headings({"File", "Size"}).Rows(5);
        // Sizes round up: 1 byte shows as 1 KB and 1025 bytes as 2 KB.
        for (const auto& [discPath, source] : files)
            list->Add(Format("%s\t%d KB", discPath, (GetFileSize(source) + 1023) / 1024));
        SetContent(Stack{Label("Insert a blank CD or DVD and press Write Disc. Anything on a rewritable DVD will be "
                               "overwritten.")
                             .Wrap(),
                         Gap(4), list, bar});
        SetButtons("Write Disc", "Cancel");
    }

private:
    bool Save() override
    {
        if (const QString problem = DiscWriterProblem(); !problem.isEmpty()) {
            Message(problem);
            return false;
        }
        const WaitCursor wait;
        bar->SetRange(0, 100);
        const DiscResult result = WriteDisc(drive, kind, files, [this](int percent) {
            // WriteDisc reports 0 while it waits or knows no total; the maximum keeps the bar from
            // moving back for it.
            bar->SetCurrent(std::max(percent, bar->Current()));
            // Lets the window repaint during the write without letting a click start something
            // else in the middle.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        if (result == DiscResult::Written)
            return true;
        bar->Reset();
        Message(Explanation(result));
        return false;
    }

    QString kind;
    QString drive;
    DiscLayout files;
    CProgressBar* bar = new CProgressBar;
};

} // namespace

bool CBurnCD::SelectBurner(const QString& folder)
{
    const QString path = QDir::cleanPath(TrimFolder(folder));
    // Takes the first two names of the path: /dev/sr0/Backup gives /dev/sr0.
    top = path.section('/', 0, 2);
    drive = WriterAt(top);
    if (drive.isEmpty())
        std::tie(top, drive) = MountedWriter(path);
    // An image file from the settings takes precedence over a drive found above; libburn writes to
    // a plain file when its address starts with stdio:.
    if (const QString image = Setting("Devices/DiscImage"); IsWithin(path, image)) {
        top = image;
        drive = "stdio:" + image;
    }
    return !drive.isEmpty();
}

bool CBurnCD::AddFile(const QString& discFolder, const QString& name, const QString& sourceFolder)
{
    const QString source = JoinPath(sourceFolder, name);
    if (!QFileInfo::exists(source))
        return true;
    const QString folder = QDir::cleanPath(TrimFolder(discFolder));
    // With top /media/cd, the folder /media/cd/kvl/old becomes kvl/old.
    const QString within = IsWithin(folder, top) ? folder.mid(top.size() + 1) : QString();
    const QString discPath = within + (within.isEmpty() ? "" : "/") + GetFileName(name);

    QSet<QString> folders{within};
    for (const auto& [path, from] : layout)
        folders.insert(GetFolderName(path));
    // Opened only to see that it can be read. A second file for the same disc path is refused as
    // well.
    QFile file(source);
    // The set already holds the new file's folder while layout does not yet hold the file, hence >
    // here and >= below.
    if (folders.size() > MostFolders)
        Message("Maximum folder count exceeded.");
    else if (layout.size() >= MostFiles)
        Message("Maximum file count exceeded.");
    else if (!OpenExisting(file) || !layout.emplace(discPath, source).second)
        Message(Format("Unable to add file to CD layout:\t\t%s", name));
    else
        return true;
    return false;
}

int CBurnCD::DoModal() const
{
    return BurnDialog(kind, drive, layout).DoModal();
}
