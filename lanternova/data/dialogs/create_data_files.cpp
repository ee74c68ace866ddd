/*
 * Creates empty data files for the records selected in a list, in the active folder, the archive
 * folder or both, and then stores those folders as the data locations. The constructor gives each
 * list row a number made of file and den, and CreateFiles looks up the same number to answer which
 * files are wanted. OnCheck holds the questions that come before anything is erased, while Save
 * does the work and leaves DataFilesDamaged set after any creation, so that old records in memory
 * are not saved over the new files.
 */
#include "lanternova/data/dialogs/create_data_files.h"

#include "kvl/foundation/files/folders.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/store/create_files.h"

#include <QScopedValueRollback>

namespace {

constexpr std::pair<RecordFile, const char*> FileNames[] = {
    {RecordFile::Preferences, "Preferences"},    {RecordFile::ScoutIndex, "Scout Index"},
    {RecordFile::ScoutData, "Scout Info"},       {RecordFile::Advancement, "Advancement"},
    {RecordFile::ScoutFund, "Scout Fundraiser"}, {RecordFile::ParentIndex, "Parent Index"},
    {RecordFile::ParentData, "Parent Info"},     {RecordFile::AdultIndex, "Adult Index"},
    {RecordFile::AdultData, "Adult Info"},       {RecordFile::AdultFund, "Adult Fundraiser"},
    {RecordFile::POCIndex, "POC Index"},         {RecordFile::POCData, "POC Info"},
    {RecordFile::Activity, "Activities"},        {RecordFile::Attend, "Attendance"},
    {RecordFile::UnitInfo, "Unit Info"},         {RecordFile::RecharterInfo, "Recharter Info"},
    {RecordFile::TourPermit, "Tour Permit"},     {RecordFile::DBAccess, "Database Access"},
    {RecordFile::UserList, "User List"},
};

// Each file owns a block of MaxDens numbers, so a den below MaxDens cannot run into the next
// file's block. If MaxDens were 10, file 3 with den 2 would give 32.
int RowData(RecordFile file, int den = 0)
{
    return int(file) * MaxDens + den;
}

} // namespace

CCreateDataFiles::CCreateDataFiles(bool newSet) : FormDialog("Create New Empty Data Files")
{
    for (const auto& [file, name] : FileNames)
        files->Add(Format("%s\t%u", name, InfoOf(file).size), RowData(file));
    for (int den = 0; den < MaxDens; ++den)
        files->Add(Format("Den %02d Activities\t%u", den + 1, InfoOf(RecordFile::DenActiv).size),
                   RowData(RecordFile::DenActiv, den));
    // A location that is already set is shown but locked; only an empty one can be filled in here.
    for (auto [field, set] : {std::pair(activeFolder, DataSet::Active), {archiveFolder, DataSet::Archive}}) {
        field.Set(FileDir[set]);
        field.SetEnabled(FileDir[set].isEmpty());
    }
    Button selectAll("Select File(s)", [this] { files->selectAll(); });
    Label note("NOTE: This procedure will create a new, empty set of data files.");
    if (newSet) {
        files->selectAll();
        files.SetEnabled(false);
        selectAll.SetEnabled(false);
        active.SetEnabled(false).Set(true);
        archive.SetEnabled(false).Set(true);
    } else {
        note.Bold().Set("PLEASE CONTACT HOLLOWCREST SOFTWARE BEFORE RUNNING THIS PROCEDURE.");
    }
    SetContent(
        Stack{note, Gap(4), files, Row{selectAll, Stretch(), active, archive}, Gap(4), activeFolder, archiveFolder});
    SetButtons("Create", "Cancel");
    NeverAskToSave();
}

bool CCreateDataFiles::OnCheck()
{
    // A Yes here skips the checks on files and folders, as Save then creates nothing and only
    // stores the locations.
    if (!active.Value() && !archive.Value())
        return YesNo("No destination selected (i.e., Active/Archive).\n\nDo you want to save the new data location "
                     "without creating files?",
                     "New Data Location");
    return !NoneSelected("Files", files) && (!active.Value() || RequireText(activeFolder.Value(), "Active Location")) &&
           (!archive.Value() || RequireText(archiveFolder.Value(), "Archive Location")) &&
           YesNo("This procedure will erase any existing data in the file(s) selected for creation. This process "
                 "cannot be undone.\n\nProceed anyway?",
                 "Create Data Files", false);
}

bool CCreateDataFiles::CreateFiles(DataSet set, const QString& folder)
{
    const WaitCursor wait;
    // RepairDataFiles is false while the files are made, and gets its former value back on return.
    const QScopedValueRollback tellFailures(RepairDataFiles, false);
    return CreateDataFiles(set, folder,
                           [this](RecordFile file, int den) { return files->ItemDataSelected(RowData(file, den)); });
}

bool CCreateDataFiles::Save()
{
    if (active.Value() || archive.Value()) {
        DataFilesDamaged = false;
        // The active set goes first, and its failure keeps the archive set from being tried. When
        // the archive set fails, the active files have already been created.
        const bool created = (!active.Value() || CreateFiles(DataSet::Active, activeFolder.Value())) &&
                             (!archive.Value() || CreateFiles(DataSet::Archive, archiveFolder.Value()));
        if (created && files->ItemDataSelected(RowData(RecordFile::Preferences)))
            Preferences.Read();
        // Until the database is opened again, the records in memory must not be saved over the new files.
        DataFilesDamaged = true;
        if (!created)
            return false;
        Message("File(s) successfully created.", "New Data Files");
    }
    for (const auto& [field, set] : {std::pair(activeFolder, DataSet::Active), {archiveFolder, DataSet::Archive}}) {
        // A field left empty keeps the location as it was.
        if (!field.IsEmpty())
            FileDir[set] = field.Value();
    }
    return ConfigFile(true);
}
