#include "lanternova/data/dialogs/backup_database.h"

#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/platform/crypto.h"
#include "kvl/services/burn_cd.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/open_set.h"

namespace {

// The backup in the usual folder may be the only sound copy left.
bool MayReplaceBackupIn(const QString& folder)
{
    return !DataFilesDamaged || !FileExists(folder, DataBackup.FileName()) ||
           YesNo("Your data files are damaged, and this folder holds an earlier backup that you may need. It is safer "
                 "to choose another folder.\n\nReplace the earlier backup anyway?",
                 "File Backup", false);
}

} // namespace

Item Illustrated(const QString& icon, const QString& text)
{
    auto* picture = new QLabel;
    picture->setPixmap(ShippedIcon(icon).pixmap(QSize(64, 64), picture->devicePixelRatio()));
    picture->setAlignment(Qt::AlignTop);
    return Row{picture, Gap(), Wide(Label(text).Wrap(62))};
}

CBackupDatabase::CBackupDatabase() : FormDialog("Backup Database", "03.01")
{
    path.CaptionAbove().Required("Backup Path").Set(UsualBackupFolder());
    photos.Set(Preferences.backUpPhotos);
    SetContent(
        Stack{Illustrated("backup", "This procedure will backup your database so that it can be restored on "
                                    "this or another computer using the Lanternova File>Restore function.\n\n"
                                    "NOTE:  Files can also be emailed using the 'File>Email Data Files' option."),
              Gap(), path, photos, status});
    NeverAskToSave();
}

bool CBackupDatabase::BackUpTo(const QString& folder)
{
    const WaitCursor wait;
    // The encrypted archives' keys are derived while the files are packed.
    const ReadyKeys keys;
    keys.ForSeals(BackupPassPhrase(), DatabaseBackupSeals());
    // On a full disk the saving would fail for files that are sound, and take them for damaged.
    constexpr qint64 HeadRoom = 1 << 20;
    for (const QString& own : {FileDir[DataSet::Active], FileDir[DataSet::Program]})
        if (!CheckDiskSpace(HeadRoom, own))
            return DiskFull(own, "File Backup");
    // Damaged files are packed as they are, to have something to go back to after a repair.
    const bool done = (DataFilesDamaged || SaveDatabase()) &&
                      WriteBackupSets(DatabaseBackupSets(photos.Value()), folder, status.Reporter());
    status.Set({});
    return done;
}

bool CBackupDatabase::Save()
{
    const QString target = QDir::home().absoluteFilePath(path.Value());
    CBurnCD disc("Backup");
    const bool toDisc = disc.SelectBurner(target);
    const QString folder = MatchCase(toDisc ? TempFolder() : target);
    if (toDisc)
        EraseTempFolder(); // or the files of an earlier try would go on the disc
    if (!MayReplaceBackupIn(folder) || !MakeDirectory(folder))
        return false;
    if (!BackUpTo(folder)) {
        Error("Backup terminated");
        return true;
    }
    const auto add = [&](const BackupSet& set) { return disc.AddFile(target, set.FileName(), folder); };
    if (!toDisc)
        Success("Backup successful", "File Backup");
    else if (!std::ranges::all_of(DatabaseBackupSets(true), add) || disc.DoModal() != Accepted)
        return false;
    Preferences.backUpPhotos = photos.Value();
    RememberBackupFolder(target);
    return true;
}
