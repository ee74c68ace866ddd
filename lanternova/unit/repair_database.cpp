/*
 * Runs the emergency repair of the data files and tells the user how it went. Save flags the
 * records in memory as out of date, lets RepairFileSet do the work, and turns the returned
 * DamageSummary into messages. If damage was found, BuildDamageSummary lays out the same summary
 * as a report, which is then previewed.
 */
#include "lanternova/unit/repair_database.h"

#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/widgets/links.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/repair.h"
#include "lanternova/data/store/restore_swap.h"

#include <QScopedValueRollback>

namespace {

constexpr char Explanation[] =
    "This function is designed to do minor database repair should one or more of your data files become damaged. It "
    "will rebuild your index file and examine each of your data files. Unreadable records will be replaced with blank "
    "records.\n\nThis function will also examine files that contain commonly used items, such as award names and "
    "requirements. If any of these are unreadable, they will be replaced with original versions.\n\nHowever, the "
    "repairs are very limited. Data records that are readable but contain damaged data will still contain damaged "
    "data.\n\nFor this reason, we STRONGLY recommend that you make frequent backups of your data. YOUR BEST OPTION IF "
    "DAMAGE OCCURS IS TO RESTORE YOUR DATA FROM A RECENT BACKUP.\n\nBefore proceeding, you should backup your existing "
    "database to a new location.\nDO NOT OVERWRITE ANY PREVIOUS BACKUPS!";

constexpr char DamageNotice[] =
    "Your database was damaged. The repair utility has saved as much of your existing data as possible. However, some "
    "records may now be blank. You should now review the affected areas and reenter any entries that were blanked "
    "out.\n\nIf you think you have a good database backup, it might be better to restore that data. If you decide to "
    "try that, please backup the current data to a BLANK set of diskettes. The new backup will allow you to recover if "
    "the older backup is unusable.\n\nClick OK to view a summary of the damaged files.";

// False if the report cannot be started; otherwise the result of ending it decides whether Save
// shows a preview.
bool BuildDamageSummary(const DamageSummary& summary)
{
    if (!StartReport())
        return false;
    Header.title = "Damage Summary";
    StartPage();
    const Layouts columns{Left(20), Left(70)};
    // A blank line parts the groups, and 0 stands for no group yet. Entries of groups 1, 1, 2 give
    // one blank line, before the third. The entries of a group must stand together, or the group
    // is split.
    for (int group = 0; const DamageEntry& entry : summary.entries) {
        if (const int previous = std::exchange(group, entry.group); previous != 0 && previous != group)
            BlankLine();
        PrintLine(columns, {entry.file, entry.message});
    }
    if (summary.familyLinks)
        PrintLine(columns,
                  {"Family Links:", "Some of your family links were damaged and may need to be reestablished."});
    return EndReport(false);
}

} // namespace

CRepairDatabase::CRepairDatabase() : FormDialog("Repair Data Files", "03.18")
{
    SetContent(Stack{BlinkingLabel("NOTE:  THIS OPERATION IS AN EMERGENCY PROCEDURE"), Gap(),
                     Label(Explanation).Wrap(76), status});
    SetButtons("Proceed", "Cancel");
    // Enter pressed at once cancels instead of starting the repair.
    cancelButton->setDefault(true);
}

bool CRepairDatabase::Save()
{
    const WaitCursor wait;
    // Both steps come before the flag below is set, so a failure here leaves it as it was and the
    // repair has not begun. CompleteRestore is skipped if the data folder cannot be provided.
    if (!ProvideDataFolder() || !CompleteRestore())
        return false;
    // The records in memory are out of date from here on, and are not saved before the database is opened again.
    DataFilesDamaged = true;
    const DamageSummary summary = RepairFileSet(status.Reporter());
    status.Set({});
    for (const QString& file : summary.newerFormat)
        Message(Format("The %s file holds records in a format that this version of %s does not recognize: they are "
                       "damaged, or were written by a newer version. They have been replaced with blank records.\n\n"
                       "If the data came from a newer version, restore your latest backup and install the latest "
                       "update patch from the Hollowcrest website.",
                       file, RunningProgram().productName),
                "Repair Data Files");
    // The failed file is looked at first, so that an incomplete repair is not followed by the
    // message that no damage was detected.
    if (!summary.failedFile.isEmpty()) {
        Error(Format("The repair could not be completed, because this file cannot be opened or written:\n\n%s\n\nMake "
                     "sure that the disk is neither full nor write-protected, then run the repair again.",
                     summary.failedFile),
              "Repair Data Files");
    } else if (summary.IsSound()) {
        Message("No damage was detected.", "Damage Summary");
    } else {
        Message(DamageNotice, "Database Damaged");
        // The former value comes back when this block is left, with or without a preview.
        const QScopedValueRollback quiet(RepairDataFiles, true); // the report window saves its settings
        if (BuildDamageSummary(summary))
            PreviewReport({});
    }
    // True even after an incomplete repair, because the records in memory are already out of date.
    return true;
}
