/*
 * Carries the activities of the pack and of its dens from edition TS to edition 2006, together
 * with the attendance record of each listed activity. Both paths read the old activity record,
 * check its list of numbers, copy the like fields by a table of mappings and parse the typed times
 * apart. They differ in order: a den's activity record is written before its attendance, the
 * pack's after it, because the pack's holds percentages worked out from the attendance. Both lean
 * on the unit info in Current(), and the scout index there gives the pack's percentages and the
 * dens' scouts, so those must be converted first.
 */
#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/operations.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/edition_ts/areas.h"
#include "convertln/edition_ts/convert.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/operations.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "convertln/listing.h"
#include "convertln/mapping.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"

namespace {

using namespace EditionTS;

// The times of each activity listed, which edition TS kept as the leader typed them.
template <int SlotsTS, int Slots2006>
void ConvertTimes(ActivityColumns2006<Slots2006>& to, const ActivityColumnsTS<SlotsTS>& from, int listed)
{
    // One typed text yields both ends, the flag choosing the start or the end. A time that
    // ConvertTime does not give leaves its two fields untouched, so the caller must pass a record
    // that holds nothing from elsewhere.
    for (int i = 0; i < listed; ++i) {
        const QString text = from.times[i];
        if (const auto start = ConvertTime(text, true)) {
            to.startTimes[i] = start->time;
            to.startsBeforeNoon[i] = start->beforeNoon;
        }
        if (const auto end = ConvertTime(text, false)) {
            to.endTimes[i] = end->time;
            to.endsBeforeNoon[i] = end->beforeNoon;
        }
    }
}

// The columns that keep their form, the first count of each.
template <class To, class From>
void CopyColumns(FieldCopies& copy, const To& to, const From& from, int count)
{
    // The callers pass edition TS's count; any further slots of edition 2006 keep what the new
    // record began with.
    copy(to.types, from.types, count);
    copy(to.dates, from.dates, count);
    copy(to.locations, from.shortTexts, count);
    copy(to.remarks, from.descriptions, count);
    copy(to.amounts, from.credits, count);
    copy(to.onCalendar, from.secondValues, count);
}

const std::vector<Mapping> PackRows =
    FieldRows<ACTIVITY_2006, ACTIVITY_TS>([](const ACTIVITY_2006& to, const ACTIVITY_TS& from, FieldCopies& copy) {
        copy(to.count, from.count);
        // Positions in the order list are counted from 1, so one entry more than the number of
        // activities is copied, entry 0 included. Pack activities keep their numbers, so the list
        // can be copied as it is.
        copy(to.order, from.order, PackActivitiesTS + 1);
        CopyColumns(copy, to.columns, from.columns, PackActivitiesTS);
    });

// The order list is absent here because a den's activity numbers change; ConvertDen fills it after
// these rows are applied.
const std::vector<Mapping> DenRows =
    FieldRows<DEN_ACTIV_2006, DEN_ACTIV_TS>([](const DEN_ACTIV_2006& to, const DEN_ACTIV_TS& from, FieldCopies& copy) {
        copy(to.position, from.position);
        copy(to.count, from.count);
        CopyColumns(copy, to.columns, from.columns, DenActivitiesTS);
    });
// Edition TS numbered a den's activities from 200, edition 2006 from 500.
constexpr int DenNumberShift = PackActivities2006 - PackActivitiesTS;

template <int Slots>
QString AttendanceLeftEmpty(const ActivityColumnsTS<Slots>& activities, std::size_t slot)
{
    // The slot counts from 0 within the columns, so a den's activity number must have
    // PackActivitiesTS taken off before it is passed.
    return AttendanceLeftEmpty(activities.types[slot].Text(), activities.dates[slot].Text());
}

// Failed when the attendance file cannot be opened, or the files of edition 2006 cannot be written or read.
DenResult ConvertDen(const QString& source, int den, const std::vector<int>& scouts)
{
    const QString target = FileDir[FileSet];
    const Converted& converted = Current();
    RecordTS record(FileTS::DenActiv), attendance(FileTS::Attend);
    if (!record.Read(source, den))
        return DenResult::Unreadable;
    const auto& activities = record.As<DEN_ACTIV_TS>();
    const auto numbers = ListedNumbers(activities.count, activities.order, PackActivitiesTS, DenActivitiesTS, true);
    if (!numbers) {
        NoteUnreadable(BuildPath(FileNameTS(FileTS::DenActiv, den), source, FileSet), 0,
                       "the den's activities were left out");
        return DenResult::Unreadable;
    }
    // Each den's record is begun anew, so that none takes what the den before it left.
    Record2006 record2006(File2006::DenActiv), attendance2006(File2006::Attend);
    auto& activities2006 = record2006.As<DEN_ACTIV_2006>();
    Apply(DenRows, record2006.Bytes(), record.Bytes());
    // Every position is gone through, not just the listed ones. A number in the den's range is
    // shifted, so 203 becomes 503; one outside it is not carried over, and its entry stays as the
    // new record has it.
    for (int position = 1; position <= DenActivitiesTS; ++position) {
        const int number = activities.order[position];
        if (InCount(number - PackActivitiesTS, DenActivitiesTS))
            activities2006.order[position] = number + DenNumberShift;
    }
    ConvertTimes(activities2006.columns, activities.columns, DenActivitiesTS);
    if (!record2006.Write(target, den))
        return DenResult::Failed;
    // Attendance is filed by activity number, the columns by slot: activity 203 has its type and
    // date in slot 3, its old attendance under 203 and its new under 503.
    for (const int number : *numbers) {
        const QString outcome = AttendanceLeftEmpty(activities.columns, std::size_t(number - PackActivitiesTS));
        if (attendance.ReadOrNote(source, number, outcome) == OldRead::NoFile ||
            !attendance2006.Read(target, number + DenNumberShift))
            return DenResult::Failed;
        // Membership comes from the converted unit info. The new attendance record was read from
        // the target first and only this den's scouts are replaced in it, so the marks of other
        // dens' scouts under the same number survive. Beginning it anew here would wipe them.
        const auto& scoutDen = converted.unitInfo.As<UNIT_INFO_2006>().scoutDen;
        for (const int scout : scouts) {
            if (scoutDen[scout] == den)
                attendance2006.As<ATTEND_2006>().scouts[scout] = attendance.As<ATTEND_TS>().scouts[scout];
        }
        if (!attendance2006.Write(target, number + DenNumberShift))
            return DenResult::Failed;
    }
    return DenResult::Converted;
}

} // namespace

namespace EditionTS {

bool ConvertPackActivities(const QString& source)
{
    RecordTS record(FileTS::Activity);
    if (!ReadActivitiesTS(record, source, true, -1))
        return false;
    const auto& activities = record.As<ACTIVITY_TS>();
    const auto listed = ListedNumbers(activities.count, activities.order, 0, PackActivitiesTS, true);
    if (!listed)
        return false;
    // A new record for the pack: an untimed activity has no time of another's.
    Record2006 record2006(File2006::Activity);
    auto& activities2006 = record2006.As<ACTIVITY_2006>();
    Apply(PackRows, record2006.Bytes(), record.Bytes());
    ConvertTimes(activities2006.columns, activities.columns, PackActivitiesTS);

    const QString target = FileDir[FileSet];
    const Converted& converted = Current();
    RecordTS attendance(FileTS::Attend);
    Record2006 attendance2006(File2006::Attend);
    // A pack activity's number is also its slot and its attendance number in both editions, so no
    // shift is needed.
    for (const int slot : *listed) {
        const QString outcome = AttendanceLeftEmpty(activities.columns, std::size_t(slot));
        if (attendance.ReadOrNote(source, slot, outcome) == OldRead::NoFile)
            return false;
        // The one record serves all the activities; without this, places that edition TS's shorter
        // or equal lists do not fill would keep the previous activity's marks.
        attendance2006.Init();
        const auto& from = attendance.As<ATTEND_TS>();
        auto& to = attendance2006.As<ATTEND_2006>();
        std::ranges::copy(from.scouts, to.scouts.begin());
        std::ranges::copy(from.adults, to.adults.begin());
        if (!attendance2006.Write(target, slot))
            return false;
        // Worked out from the attendance just converted and held to 100, so a result of 104 would
        // be stored as 100.
        activities2006.columns.attendancePercents[slot] =
            std::min(ScoutAttendancePercent2006(attendance2006, converted.scoutIndex, converted.unitInfo, -1), 100);
    }
    // Written last, since the loop fills in the percentages. A failure in the loop therefore
    // returns before the activity record is written, though attendance of earlier slots may
    // already be.
    return WriteActivities2006(record2006, target, -1);
}

bool ConvertDenActivities(const QString& source)
{
    const Converted& converted = Current();
    const auto& index = converted.scoutIndex.As<SCOUT_INDEX_2006>();
    // The scouts are listed once from the converted index and shared by all dens; ConvertDen picks
    // out its own from them.
    const auto scouts = ListedNumbers(index.count, index.order, 0, ScoutsTS);
    if (!scouts)
        return false;
    return ConvertEachDen(DensTS, [&](int den) { return ConvertDen(source, den, *scouts); });
}

} // namespace EditionTS
