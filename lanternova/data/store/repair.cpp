/*
 * Runs the repair of the open file set as a fixed list of steps, and holds the steps for
 * preferences, activities and unit files with the helpers that the other steps share.
 * RepairFileSet makes one RepairRun, whose Run takes the link limits, tries to open the files and
 * calls the steps until a file has failed. Steps report through AddRepairEntry and write through
 * Attempt, so the first failed write stops the later ones. The order counts: later steps use the
 * member lists and the household map that earlier ones fill.
 */
#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/member_fields.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/repair_run.h"

#include <QScopedValueRollback>

namespace {

// Makes a new QFileInfo each time, since one object may keep the size it first saw while the
// repair changes the files.
QFileInfo InfoOnDisk(RecordFile file)
{
    return QFileInfo(BuildPath(InfoOf(file).name, {}, FileSet));
}

// A file that is there but closed to this user is not damaged, and must not be replaced by a blank one.
QString FileThatWillNotOpen()
{
    for (const QString& name : ListDataFiles(FileSet)) {
        if (QFile file(BuildPath(name, {}, FileSet)); file.exists() && !OpenExisting(file))
            return name;
    }
    return {};
}

// Asks for a type with text and a zero byte inside its field, and for a date of full length in
// digits alone.
bool IsActivity(const auto& list, int slot)
{
    const auto& type = list.type[slot];
    const QString date = list.date[slot];
    return !type.IsEmpty() && std::ranges::count(type.bytes, 0) > 0 && date.size() == DateText::Limit &&
           std::ranges::all_of(date, [](QChar c) { return c.isDigit(); });
}

} // namespace

DamageSummary RepairFileSet(const Progress& progress)
{
    const QScopedValueRollback quiet(RepairDataFiles, true);
    return RepairRun().Run(progress);
}

DamageSummary RepairRun::Run(const Progress& progress)
{
    // Scouts come before households, which are rebuilt from the scouts' choices. Family links come
    // last, since they need the finished lists of households, adults and points of contact.
    static constexpr std::pair<const char*, void (RepairRun::*)()> steps[] = {
        {"preferences", &RepairRun::RepairPreferences},
        {"scouts", &RepairRun::RepairScouts},
        {"advancement", &RepairRun::RepairScoutFiles},
        {"households", &RepairRun::RepairHouseholds},
        {"adults", &RepairRun::RepairAdults},
        {"points of contact", &RepairRun::RepairPOCs},
        {"pack activities", &RepairRun::RepairPackActivities},
        {"den activities", &RepairRun::RepairDenActivities},
        {"unit files", &RepairRun::RepairUnitFiles},
        {"family links", &RepairRun::RepairFamilyLinks},
    };
    // Taken before the first step, because steps create and lengthen files. A missing file counts
    // with its full capacity, so ClampLink lets links into it pass; in the active set
    // RepairFamilyLinks then reads the other side.
    const auto limit = [](RecordFile file) { return IsDataFileMissing(file) ? InfoOf(file).records : RecordsIn(file); };
    // Household links run in tens, and one household beyond those on disk is allowed. With 20 on
    // disk and room for more the limit is (20 + 1) * 10 = 210: 209 passes, 210 is broken.
    householdLinkLimit = std::min(limit(RecordFile::ParentData) + 1, MaxHouseholds) * 10;
    adultLimit = limit(RecordFile::AdultData);
    pocLimit = limit(RecordFile::POCData);

    summary.failedFile = MakePrivateFolder(FileDir[FileSet]) ? FileThatWillNotOpen() : FileDir[FileSet];
    for (const auto& [subject, step] : steps) {
        if (Failed())
            break;
        ShowProgress(progress, Format("Checking %s...", subject));
        ++group;
        (this->*step)();
    }
    // False sorts before true, so within a group "Scout Index" stands before "Scout Data", against
    // the alphabet.
    std::ranges::sort(summary.entries, {}, [](const DamageEntry& entry) {
        return std::tuple(entry.group, !entry.file.contains("Index"), entry.file, entry.message);
    });
    return summary;
}

void RepairRun::RepairPreferences()
{
    if (!PREFERENCES().Read()) {
        ReportFileCreated(NameOf(RecordFile::Preferences));
        Create(RecordFile::Preferences);
    }
}

// The list holds so many activity numbers, from first on.
void RepairRun::RepairActivities(auto& list, const QString& name, int first, int numbers, auto read, auto write)
{
    // A view into the list's own order, not a copy: what is written to positions changes the list.
    // Slot 0 is left out.
    const auto positions = std::span(list.order).subspan(1, numbers);
    if (!read()) {
        ReportFileCreated(name);
        list.Init();
    } else if (IsCompleteOrder(positions, first) && list.count >= 0 && list.count <= numbers) {
        return;
    } else {
        ReportIndexRebuilt(name);
        const auto damaged = list;
        // A negative count tells nothing, so the whole order is searched.
        const int listed = damaged.count < 0 ? numbers : std::min(damaged.count, numbers);
        list.Init();
        for (const int number : std::span(damaged.order).subspan(1, listed)) {
            // Drops numbers that are out of range, repeated or without a real activity, and keeps
            // the order of the rest. With first 0 and numbers 4, a damaged order of 2, 2, 7, 0
            // keeps 2 and 0 if both are real; the loop below then puts 1 and 3 behind them as free
            // numbers.
            if (number < first || number >= first + numbers || list.Find(number) ||
                !IsActivity(damaged, number - first))
                continue;
            CopyActivity(damaged, number - first, list, number - first);
            positions[list.count++] = number;
        }
        for (int number = first, free = list.count; number < first + numbers; ++number)
            if (!list.Find(number))
                positions[free++] = number;
    }
    Attempt(name, write);
}

// Pack and den activities share one attendance file. When it is missing, the pack step creates it
// whole and reports it, and the den step finds it there.
void RepairRun::RepairAttendance(const QString& name, int first, int end)
{
    if (IsDataFileMissing(RecordFile::Attend)) {
        ReportRecordsSalvaged(name);
        Create(RecordFile::Attend);
    }
    for (int number = first; number < end; ++number) {
        if (!ATTEND().Read(number)) {
            ReportRecordsSalvaged(name);
            Put(RecordFile::Attend, ATTEND(), number);
        }
    }
}

void RepairRun::RepairPackActivities()
{
    if (!Active())
        return;
    RepairActivities(
        Activity, NameOf(RecordFile::Activity), 0, MaxPackActivities, [] { return Activity.Read(); },
        [] { return Activity.Write(); });
    RepairAttendance("Pack Activity Attendance", 0, MaxPackActivities);
}

void RepairRun::RepairDenActivities()
{
    if (!Active())
        return;
    // The dens' lists pass through the same DenActiv, so each is mended and written before the
    // next is read.
    for (int den = 0; den < MaxDens; ++den) {
        RepairActivities(
            DenActiv, Format("Den %02d Activities", den + 1), FirstDenActivity, MaxDenActivities,
            [den] { return DenActiv.Read(den); }, [den] { return DenActiv.Write(den); });
    }
    RepairAttendance("Den Activity Attendance", FirstDenActivity, MaxActivities);
}

void RepairRun::RepairUnitFiles()
{
    if (UNIT_INFO unit; !unit.Read()) {
        // No dialog edits the pack's number, but the charter has a copy.
        unit.Init();
        // Must come before the charter's own check below, which may replace it by a blank one. If
        // it cannot be read here, the number from Init stays.
        if (RECHARTER_INFO charter; charter.Read())
            unit.unitNumber = charter.unitNumber;
        ReportFileCreated(NameOf(RecordFile::UnitInfo));
        Put(RecordFile::UnitInfo, unit);
    }
    const std::pair<RecordFile, bool> readable[] = {{RecordFile::UserList, USER_LIST().Read()},
                                                    {RecordFile::RecharterInfo, RECHARTER_INFO().Read()},
                                                    {RecordFile::TourPermit, TOUR_PERMIT().Read()}};
    for (const auto& [file, read] : readable) {
        if (!read) {
            ReportFileCreated(NameOf(file));
            Create(file);
        }
    }
    if (DB_ACCESS access; !access.Read()) {
        // The profiles may still be in memory. Otherwise the user becomes the administrator: with the default password,
        // which he may never have seen, he would be locked out of the repaired pack.
        access = DBAccess;
        // A password that is still in memory stays; only an empty one is filled in.
        if (StoredPassword& first = access.AccessPassword[DB_ACCESS::Administrator]; first.IsEmpty())
            first = Preferences.accessPassword;
        ReportFileCreated(NameOf(RecordFile::DBAccess));
        Put(RecordFile::DBAccess, access);
    }
}

QString RepairRun::NameOf(RecordFile file)
{
    // In the order of RecordFile's values, which are the subscripts; the assertion checks only how
    // many there are. Run's sort looks for the word "Index" in these names.
    static constexpr const char* names[] = {"Scout Index",      "Scout Data",      "Advancement", "Scout Fundraiser",
                                            "Parent Index",     "Parent Data",     "Adult Index", "Adult Data",
                                            "Adult Fundraiser", "Pack Activities", "Attendance",  "Den Activities",
                                            "POC Index",        "POC Data",        "Unit Info",   "Recharter Info",
                                            "Tour Permit",      "Database Access", "User List",   "Preferences"};
    static_assert(std::size(names) == std::size(RecordFiles));
    return names[int(file)];
}

bool RepairRun::IsDataFileMissing(RecordFile file)
{
    return !InfoOnDisk(file).exists();
}

int RepairRun::RecordsIn(RecordFile file)
{
    return std::min<qint64>(InfoOnDisk(file).size() / InfoOf(file).size, InfoOf(file).records);
}

bool RepairRun::IsTruncated(RecordFile file)
{
    const qint64 size = InfoOnDisk(file).size();
    // With records of 100 bytes, a file of 250 has 2 whole ones and is truncated, so callers that
    // add the two visit 3. An empty or missing file has size 0 and counts as truncated; extra
    // bytes behind a full file do not.
    return size == 0 || (size % InfoOf(file).size != 0 && RecordsIn(file) < InfoOf(file).records);
}

void RepairRun::AddRepairEntry(const QString& message, const QString& file)
{
    // The same finding is kept once per step, so callers may report inside a loop over records.
    if (const DamageEntry entry{group, file, message}; std::ranges::count(summary.entries, entry) == 0)
        summary.entries.push_back(entry);
}

bool RepairRun::BreakLinkIf(bool wrong, std::int32_t& link)
{
    if (wrong) {
        link = NoRecord;
        summary.familyLinks = true;
    }
    return wrong;
}

void RepairRun::Attempt(const QString& file, const std::function<bool()>& write)
{
    // After a failure write is not even called, and the first failed name stays.
    if (!Failed() && !write())
        summary.failedFile = file;
}

void RepairRun::Create(RecordFile file)
{
    Attempt(NameOf(file), [file] {
        return CreateDataFiles(FileSet, FileDir[FileSet], [file](RecordFile other, int) { return other == file; });
    });
}
