#include "lanternova/data/dialogs/setup.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "lanternova/data/dialogs/create_data_files.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/store/conversion_mark.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/upward_calls.h"

#include <QScopedValueRollback>

namespace {

constexpr char Title[] = "Lanternova Setup";

QString ArchiveFolder()
{
    return JoinPath(StandardDataFolder(), ArchiveName(1));
}

bool AskPackNumber(QString& number)
{
    auto* logo = new QLabel;
    logo->setPixmap(ShippedIcon("lanternova").pixmap(QSize(72, 72), logo->devicePixelRatio()));
    // One digit more than a pack number has, so that a number too large is refused aloud instead of cut short.
    Text field = Text("Pack Number:", number).Limit(5).Digits().Chars(7).Required("Pack Number");
    // The rule holds the edit, not the handle, which would then own itself.
    field.Rule([edit = field.Get()] {
        const int value = edit->text().trimmed().toInt();
        if (value >= 1 && value <= 9999)
            return true;
        OutOfBounds("Pack Number", "1", "9999");
        return false;
    });
    FormDialog dialog(Title);
    dialog.SetContent(Row{logo, Gap(),
                          Stack{Label("Which pack's records will this copy of Lanternova keep?"), Gap(4),
                                Row{field, Label("a whole number from 1 to 9999")}}});
    dialog.NeverAskToSave();
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    number = QString::number(number.toInt()); // "057" is pack 57
    return true;
}

bool CreatePack(const QString& number)
{
    // As in a repair, a failure is not fatal and shows no box of its own.
    const QScopedValueRollback quiet(RepairDataFiles, true);
    UnitInfo.Init();
    UnitInfo.unitNumber = number;
    return CreateDataFiles(DataSet::Active, StandardDataFolder()) &&
           CreateDataFiles(DataSet::Archive, ArchiveFolder()) && UnitInfo.Write() && ConfigFile(true);
}

} // namespace

bool NeedsFirstSetup()
{
    return !FileExists(FileDir[DataSet::Program], ConfigFileName) &&
           !CheckVersion(StandardDataFolder(), DataSet::Active) && !CheckVersion(ArchiveFolder(), DataSet::Archive);
}

bool RunFirstSetup()
{
    QString number;
    if (!AskPackNumber(number))
        return false;
    FileDir[DataSet::Active] = StandardDataFolder();
    FileDir[DataSet::Archive] = ArchiveFolder();
    if (CreatePack(number))
        return true;
    for (const DataSet set : {DataSet::Archive, DataSet::Active}) {
        EraseFiles(FileDir[set], '*' + FileExt[set]);
        QDir().rmdir(FileDir[set]);
    }
    Error(Format("Unable to create the pack's data files in %s.\n\nMake sure that the disk is not full, then start "
                 "Lanternova again.",
                 StandardDataFolder()),
          Title);
    return false;
}

bool RunSetupAgain()
{
    if (!DBAccess.IsAdministrator()) {
        Message("Only the database administrator can run the setup.", Title);
        return true;
    }
    if (YesNo("Do you want to replace the existing data files with a new, empty set of files?", Title, false)) {
        // A new set replaces the pack whole, and with it what a stopped conversion had left.
        if (CCreateDataFiles(true).DoModal() == QDialog::Accepted && !ClearConversionMark())
            Error(Format("Unable to delete file: %s", ConversionMarkPath()), Title);
        if (!OpenDatabase(false))
            return false;
    }
    QString number = UnitInfo.unitNumber;
    if (DataFilesDamaged || !AskPackNumber(number))
        return true;
    // The charter's number follows, unless the council knows the pack by another.
    if (RecharterInfo.unitNumber == UnitInfo.unitNumber)
        RecharterInfo.unitNumber = number;
    UnitInfo.unitNumber = number;
    UnitInfo.Write();
    if (Upward.refreshView)
        Upward.refreshView();
    return true;
}
