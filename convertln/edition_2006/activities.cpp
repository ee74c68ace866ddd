/*
 * Converts the activities of the pack and the dens from edition 2006, with their attendance, into
 * this program's own records. Columns that keep their form are copied by rows of mappings, while
 * times are put together one by one. Both conversions share one attendance file, the pack's
 * numbers starting at 0 and the dens' at FirstDenActivity, and each clears its own range before
 * filling it. They work through the global records Activity, Attend, ScoutIndex and UnitInfo, so
 * what these hold at the time of a call matters.
 */
#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/areas.h"
#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/records.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/listing.h"
#include "convertln/mapping.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/record_texts.h"
#include "lanternova/data/records/unit_info.h"

#include <QScopedValueRollback>

using namespace Edition2006;

namespace {

// Edition 2006 kept the time and whether it was before noon apart.
QString TimeOf(const FixedText<6>& time, std::int32_t beforeNoon)
{
    const QString text = time.Text();
    // An empty time stays empty and does not become a lone "PM". The text "7:30" with a flag of 0
    // gives "7:30 PM".
    return text.isEmpty() ? text : Format("%s %s", text, beforeNoon != 0 ? "AM" : "PM");
}

template <class To, int Slots>
void FillTimes(To& to, const ActivityColumns2006<Slots>& from, int activities)
{
    // Two old columns make one new text, which a row of the mapping cannot do. All slots are
    // filled, not only those of listed activities.
    for (int i = 0; i < activities; ++i) {
        to.startTime[i] = TimeOf(from.startTimes[i], from.startsBeforeNoon[i]);
        to.endTime[i] = TimeOf(from.endTimes[i], from.endsBeforeNoon[i]);
    }
}

// The columns that keep their form, the first count of each.
template <class To, class From>
void CopyColumns(FieldCopies& copy, const To& to, const From& from, int count)
{
    // An activity is one index across all these columns, so they are copied with the same count
    // and no shift.
    copy(to.type, from.types, count);
    copy(to.date, from.dates, count);
    copy(to.location, from.locations, count);
    copy(to.remarks, from.remarks, count);
    copy(to.amount, from.amounts, count);
    copy(to.onCalendar, from.onCalendar, count);
    copy(to.attendancePercent, from.attendancePercents, count);
}

const std::vector<Mapping> PackRows =
    FieldRows<ACTIVITY, ACTIVITY_2006>([](const ACTIVITY& to, const ACTIVITY_2006& from, FieldCopies& copy) {
        copy(to.count, from.count);
        // The order has one entry more than there are activities.
        copy(to.order, from.order, PackActivities2006 + 1);
        CopyColumns(copy, to, from.columns, PackActivities2006);
    });

const std::vector<Mapping> DenRows =
    FieldRows<DEN_ACTIV, DEN_ACTIV_2006>([](const DEN_ACTIV& to, const DEN_ACTIV_2006& from, FieldCopies& copy) {
        copy(to.current, from.position);
        copy(to.count, from.count);
        copy(to.order, from.order);
        CopyColumns(copy, to, from.columns, DenActivities2006);
    });

// The activity numbers listed, or nothing when the count or one of them cannot be.
template <class Layout>
std::optional<std::vector<int>> Listed(const Layout& record, int first, int capacity)
{
    // The first number differs: a pack's list starts at 0, a den's at FirstDenActivity.
    return ListedNumbers(record.count, record.order, first, capacity);
}

bool ClearAttendance(int first, int count)
{
    for (int number = first; number < first + count; ++number) {
        // Covers first up to first + count - 1, and stops at the first record that cannot be
        // written.
        Attend.Init();
        if (!Attend.Write(number))
            return false;
    }
    return true;
}

bool WritePackActivities()
{
    // Both globals describe the whole pack's activities while Activity is written, and get their
    // former values back on return, also when the write fails.
    const QScopedValueRollback pack(LoadedPackActivities, true);
    const QScopedValueRollback den(LoadedActivityDen, WholePack);
    TidyTexts(Activity);
    return Activity.Write();
}

template <int Slots>
QString AttendanceLeftEmpty(const ActivityColumns2006<Slots>& activities, std::size_t number)
{
    // The number is the place in the columns, counted from 0, so a den's activity number must be
    // reduced first.
    return AttendanceLeftEmpty(activities.types[number].Text(), activities.dates[number].Text());
}

// Failed when the attendance file cannot be opened, or this program's own files cannot be written or read.
DenResult ConvertDen(const QString& source, int number)
{
    Record2006 record(File2006::DenActiv), attendance(File2006::Attend);
    if (!record.Read(source, number))
        return DenResult::Unreadable;
    const auto& den = record.As<DEN_ACTIV_2006>();
    const auto listed = Listed(den, FirstDenActivity, DenActivities2006);
    if (!listed) {
        // A den whose list cannot be right is left out before anything of it is written.
        NoteUnreadable(BuildPath(FileName2006(File2006::DenActiv, number), source, FileSet), 0,
                       "the den's activities were left out");
        return DenResult::Unreadable;
    }
    auto activities = std::make_unique<DEN_ACTIV>();
    // Gives the fields that no row names their starting values before the rows are applied.
    activities->Init();
    Apply(DenRows, BytesOf(*activities), record.Bytes());
    FillTimes(*activities, den.columns, DenActivities2006);
    TidyTexts(*activities);
    if (!activities->Write(number))
        return DenResult::Failed;
    for (const int activity : *listed) {
        // A den's activities are numbered on from FirstDenActivity in the attendance file, but its
        // columns start at 0: activity FirstDenActivity + 3 is at place 3.
        const std::size_t within = std::size_t(activity - FirstDenActivity);
        // Without the attendance file no den has attendance.
        if (attendance.ReadOrNote(source, activity, AttendanceLeftEmpty(den.columns, within)) == OldRead::NoFile ||
            !Attend.Read(activity))
            return DenResult::Failed;
        // A scout who has moved to another den keeps no attendance at this one's activities.
        for (const int scout : ScoutIndex.Records()) {
            // Attend was read back above, not started anew, so that dens sharing an activity add
            // up: each puts in its own scouts and leaves the others' entries as they are.
            if (UnitInfo.scoutDen[scout] == number)
                Attend.scouts[scout] = attendance.As<ATTEND_2006>().scouts[scout];
        }
        if (!Attend.Write(activity))
            return DenResult::Failed;
    }
    return DenResult::Converted;
}

} // namespace

bool Edition2006::ConvertPackActivities(const QString& source)
{
    Record2006 record(File2006::Activity);
    if (!record.Read(source) || !ClearAttendance(0, MaxPackActivities))
        return false;
    const auto& activities = record.As<ACTIVITY_2006>();
    Activity.Init();
    Apply(PackRows, BytesOf(Activity), record.Bytes());
    FillTimes(Activity, activities.columns, PackActivities2006);
    // The list is checked after Activity is filled in memory, but before any attendance or
    // Activity itself is written.
    const auto numbers = Listed(activities, 0, PackActivities2006);
    if (!numbers)
        return false;
    Record2006 attendance(File2006::Attend);
    for (const int number : *numbers) {
        if (attendance.ReadOrNote(source, number, AttendanceLeftEmpty(activities.columns, number)) == OldRead::NoFile)
            return false;
        Attend.Init();
        // The pack takes the old record byte for byte, whatever den a scout is in. Attend must be
        // at least as long as that record.
        std::ranges::copy(attendance.Bytes(), BytesOf(Attend).begin());
        if (!Attend.Write(number))
            return false;
    }
    return WritePackActivities();
}

bool Edition2006::ConvertDenActivities(const QString& source)
{
    // ConvertDen goes through the scouts of this index and looks up their dens in UnitInfo, which
    // is not read here and must already be loaded.
    if (!ClearAttendance(FirstDenActivity, MaxDenActivities) || !ScoutIndex.Read())
        return false;
    const bool converted = ConvertEachDen(MaxDens, [&](int den) { return ConvertDen(source, den); });
    // The write comes first in the condition, so Activity is saved even when a den could not be
    // converted.
    return WritePackActivities() && converted;
}
