/*
 * Makes empty record files for a set, and settles where the active data folder is to be when the
 * present one cannot be reached. CreateDataFiles goes through RecordFiles and passes each wanted
 * file to Create, which hands it to the record type concerned. ProvideDataFolder tries the present
 * folder first, and changes FileDir only after the standard folder has been agreed to and made.
 */
#include "lanternova/data/store/create_files.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/records/unit_info.h"

#include <QScopedValueRollback>

namespace {

// Only DenActiv uses the den, and Preferences takes no folder. The switch has no default label, so
// that a compiler can warn of a RecordFile without a case; such a value gives false, which stops
// CreateDataFiles.
bool Create(RecordFile file, int den, const QString& folder)
{
    // clang-format off
    switch (file) {
    case RecordFile::ScoutIndex:    return SCOUT_INDEX::Create(folder);
    case RecordFile::ScoutData:     return SCOUT_DATA::Create(folder);
    case RecordFile::Advancement:   return ADVANCEMENT::Create(folder);
    case RecordFile::ScoutFund:     return FUND_DATA::Create(FundKind::Scout, folder);
    case RecordFile::ParentIndex:   return PARENT_INDEX::Create(folder);
    case RecordFile::ParentData:    return PARENT_DATA::Create(folder);
    case RecordFile::AdultIndex:    return ADULT_INDEX::Create(folder);
    case RecordFile::AdultData:     return ADULT_DATA::Create(folder);
    case RecordFile::AdultFund:     return FUND_DATA::Create(FundKind::Adult, folder);
    case RecordFile::Activity:      return ACTIVITY::Create(folder);
    case RecordFile::Attend:        return ATTEND::Create(folder);
    case RecordFile::DenActiv:      return DEN_ACTIV::Create(den, folder);
    case RecordFile::POCIndex:      return POC_INDEX::Create(folder);
    case RecordFile::POCData:       return POC_DATA::Create(folder);
    case RecordFile::UnitInfo:      return UNIT_INFO::Create(folder);
    case RecordFile::RecharterInfo: return RECHARTER_INFO::Create(folder);
    case RecordFile::TourPermit:    return TOUR_PERMIT::Create(folder);
    case RecordFile::DBAccess:      return DB_ACCESS::Create(folder);
    case RecordFile::UserList:      return USER_LIST::Create(folder);
    case RecordFile::Preferences:   return PREFERENCES::Create();
    }
    // clang-format on
    return false;
}

} // namespace

bool CreateDataFiles(DataSet set, const QString& folder, const FileChoice& chosen)
{
    if (!MakeDirectory(folder))
        return false;
    // The record types are given the folder but not the set, so FileSet names it while they work.
    // It is put back at each return, after a failure too.
    const QScopedValueRollback borrowed(FileSet, set);
    for (int number = 0; number < std::ssize(RecordFiles); ++number) {
        // The place in RecordFiles is taken as the enumerator's value, so the two must keep the
        // same order, counted from 0.
        const auto file = RecordFile(number);
        // DenActiv has a file for each den, 0 to MaxDens - 1; the other files go round once, with
        // den 0.
        for (int den = 0; den < (file == RecordFile::DenActiv ? MaxDens : 1); ++den) {
            const bool wanted = chosen ? chosen(file, den) : file != RecordFile::Preferences;
            if (wanted && !Create(file, den, folder))
                return false;
        }
    }
    return true;
}

QString StandardDataFolder()
{
    return DefaultTargetPath("Data");
}

bool ProvideDataFolder()
{
    const QString lost = FileDir[DataSet::Active];
    const QString standard = StandardDataFolder();
    if (MakePrivateFolder(lost))
        return true;
    // When the lost folder is the standard one there is no other to offer. A standard folder that
    // passes CheckVersion as an active set is not offered either, and the lost folder has to be
    // made again or the call fails.
    if (lost == standard || CheckVersion(standard, DataSet::Active))
        return MakeDirectory(lost);
    const QString question =
        Format("The data folder %s cannot be reached.\n\nKeep the pack's data in %s from now on?", lost, standard);
    // With no folder set there is nothing to move away from, so the question is left out. A
    // refusal, or a standard folder that cannot be made, leaves both paths in FileDir as they
    // were.
    if ((!lost.isEmpty() && !YesNo(question, "Active Data Files", false)) || !MakeDirectory(standard))
        return false;
    FileDir[DataSet::Active] = standard;
    FileDir[DataSet::Archive] = BuildArchivePath(1);
    return ConfigFile(true);
}
