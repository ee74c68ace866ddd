/*
 * Copies files one at a time from one folder to another, chosen either by pattern or from a list
 * of data file names. Both ways trim the two folders, let CanCopy judge the pair and then pass the
 * names to CopyOne, giving it the message for a failed copy. Copying stops at the first name for
 * which CopyOne gives false, and an empty list counts as success.
 */
#include "kvl/foundation/files/file_copy.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/platform/safe_file.h"

#include <QFileInfo>

namespace {

// An empty folder is refused without a message. Two equal paths are refused only if the source
// exists; otherwise the pair passes here.
bool CanCopy(const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty())
        return false;
    if (QFileInfo(MatchCase(source)) != QFileInfo(MatchCase(target)) || !FileExists(source))
        return true;
    Message("Source folder must be different from destination folder.");
    return false;
}

bool CopyOne(const QString& source, const QString& target, const QString& name, const Progress& progress,
             const std::function<void()>& reportFailure)
{
    ShowProgress(progress, Format("Copying:   %s", name));
    const QString from = JoinPath(source, name);
    const QString to = JoinPath(target, name);
    // With report set, CheckDiskSpace tells the user itself, so nothing more is shown here.
    if (!CheckDiskSpace(from, to, true))
        return false;
    // The name may hold a sub-folder, so the folder is taken from the joined path: "Sub\a.txt"
    // needs "Sub" in the target before the copy.
    if (MakePrivateFolder(GetFolderName(to)) && CopyOver(from, to))
        return true;
    // The room can run out after the check above. This case gets its own message in place of the
    // caller's, so the user sees one, not two.
    if (LackedRoom())
        return DiskFull(to, "Disk Full");
    reportFailure();
    return false;
}

} // namespace

QStringList FilterFiles(const QString& folder, const QString& patterns, const QString& subFolder)
{
    QStringList names;
    for (const QString& name : ListFiles(JoinPath(folder, subFolder), patterns))
        if (name.compare("readme.txt", Qt::CaseInsensitive) != 0)
            names << (subFolder.isEmpty() ? name : subFolder + '\\' + name);
    return names;
}

bool FilterCopy(const QString& source, const QString& target, const QString& patterns, const Progress& progress,
                const QString& subFolder)
{
    const QString from = TrimFolder(source);
    const QString to = TrimFolder(target);
    return CanCopy(from, to) && std::ranges::all_of(FilterFiles(from, patterns, subFolder), [&](const QString& name) {
               return CopyOne(from, to, name, progress, [] { Message("Unable to copy file."); });
           });
}

bool CopyFileList(const QString& source, const QString& target, const QStringList& names, DataSet set,
                  const Progress& progress)
{
    const QString from = TrimFolder(source);
    const QString to = TrimFolder(target);
    if (!CanCopy(from, to))
        return false;
    for (const QString& name : names) {
        if (FileExists(from, name + FileExt[set]))
            continue;
        ShowProgress(progress, {});
        // When the folder holds no file of the set at all, CheckVersion says so and gives false;
        // the single name is reported only when others of the set are there.
        if (CheckVersion(from, set, MissingFiles::Report))
            Error(Format("Unable to locate file:  %s\n\nBackup files either missing or damaged.", name),
                  "File Restore");
        return false;
    }
    return std::ranges::all_of(names, [&](const QString& name) {
        return CopyOne(from, to, name + FileExt[set], progress,
                       [&] { Error(Format("Unable to copy file: %s", name), "File Restore"); });
    });
}
