/*
 * Turns the activity lists and attendance records of edition 2000 into those of edition TS, first
 * for the pack and then den by den. The pack's conversion creates the TS attendance file that the
 * dens' conversion reads and adds to, so it has to run first. Both work on the records shared
 * through Current(), and need the member indexes there to be filled already; the dens also need
 * the unit record that says which den a scout belongs to. AddActivity gives each activity a slot
 * number, and that number ties it to its attendance record.
 */
#include "convertln/conversion_notes.h"
#include "convertln/edition_2000/areas.h"
#include "convertln/edition_2000/codes.h"
#include "convertln/edition_2000/convert.h"
#include "convertln/edition_2000/records.h"
#include "convertln/edition_2000/unit_layouts.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/operations.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "convertln/listing.h"
#include "convertln/mapping.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"

using namespace Edition2000;

namespace {

// The abbreviation of the type with that code; of the last when several have it, empty when none.
QString TypeAbbreviation(const Record2000& record, char code)
{
    const auto& types = record.As<ACTIVITY_TYPES_2000>();
    QString abbreviation;
    for (int i = 0; i < ActivityTypes2000; ++i) {
        if (types.codes[i] == code)
            abbreviation = record.Text(types.abbreviations[i]);
    }
    return abbreviation;
}

// The members of an index in its order, as a member area of this step left it.
template <class Index>
std::vector<int> Members(const Index& index, int capacity)
{
    std::vector<int> members;
    // Places in the order start at 1. The count comes from a file, so it is held between 0 and the
    // capacity: -3 gives no members, and a count too large stops at the last place. Numbers that
    // edition 2000 could not have are dropped, because the callers use them as indexes into its
    // attendance arrays.
    const int count = std::clamp(int(index.count), 0, capacity);
    for (int position = 1; position <= count; ++position) {
        const int number = index.order[std::size_t(position)];
        if (number >= 0 && number < Members2000)
            members.push_back(number);
    }
    return members;
}

// The count of an activity list, after telling the user when it cannot be.
template <class List>
std::optional<int> Count(const List& list)
{
    const int count = list.count;
    // A count of 0 is a valid empty list and differs from no value, so callers must test the
    // optional and not the number.
    if (count >= 0 && count <= List::capacity)
        return count;
    Error(Format("The activity list holds %d activities, which cannot be.", count), "Error");
    return std::nullopt;
}

// Read as edition TS keeps its dates, of nine characters.
template <class List>
QString DateOf(const List& list, int p, const Record2000& from)
{
    return from.Text(list.dates[p]).left(DateWidth);
}

// Goes from the type's code to its edition 2000 abbreviation and from there to the TS type.
// AddActivity and the note about unreadable attendance both use it, so the note names the activity
// as it was stored.
template <class List>
QString TypeOf(const List& list, int p, const Record2000& types)
{
    return ActivityTypeTS(TypeAbbreviation(types, list.typeCodes[p]), false);
}

// Adds entry p of the list to the activities; its number, or nothing when the activities are full.
template <class List>
std::optional<int> AddActivity(RecordTS& record, const Record2000& from, int p, const Record2000& types)
{
    const List& list = from.As<List>();
    const QString date = DateOf(list, p, from);
    const QString type = TypeOf(list, p, types);
    // This is a place in the order of the activities, with 0 for a full list. It is not yet the
    // slot in the columns.
    const int position = AddActivityTS(record, date, type);
    if (position == 0)
        return std::nullopt;
    auto& activities = record.As<ACTIVITY_TS>();
    // Must be set before CurrentNumberTS is asked, which gives the slot of the activity at the
    // current position.
    activities.position = position;
    const int number = CurrentNumberTS(activities);
    if (!InCount(number, ActivitySlotsTS))
        return std::nullopt;
    activities.columns.dates[number] = date;
    activities.columns.types[number] = type;
    activities.columns.shortTexts[number] = from.Text(list.texts[p]);
    activities.columns.descriptions[number] = from.Text(list.descriptions[p]);
    const int amount = list.amounts[p];
    const int second = list.secondAmounts[p];
    // The stored credit is ten times the older amount. Camping with amounts 3 and 2 uses the
    // second and gives 20, another type with the same amounts gives 30, and with 0 and 2 it falls
    // back to the second and gives 20.
    activities.columns.credits[number] = 10 * (type == "Camping" || amount == 0 ? second : amount);
    activities.columns.secondValues[number] = list.SecondValue(p);
    return number;
}

// False when the file cannot be opened at all; an attendance record that cannot be read is left empty.
template <class List>
bool ReadAttendance(Record2000& attendance, const QString& source, const Record2000& from, int p,
                    const Record2000& types, std::pair<int, int> records)
{
    const List& list = from.As<List>();
    // Made before the read, since ReadOrNote needs the text at hand in case the record turns out
    // unreadable.
    const QString outcome = AttendanceLeftEmpty(TypeOf(list, p, types), DateOf(list, p, from));
    return attendance.ReadOrNote(source, list.attendance[p], outcome, records) != OldRead::NoFile;
}

// The pack's activities take the attendance records before the dens'.
constexpr std::pair PackAttendance{0, DenAttendance2000 - 1};
// Both ends belong to the range, so the pack's ends one record before this one begins.
constexpr std::pair DenAttendance{DenAttendance2000, 299};

} // namespace

bool Edition2000::ConvertPackActivities(const QString& source)
{
    Converted& ts = Current();
    Record2000 list(File2000::PackActivities), types(File2000::ActivityTypes);
    if (!list.Read(source) || !types.Read(source) || !ts.userList.Read({}) || !ts.activities.Create({}) ||
        !ts.attendance.Create({}))
        return false;
    const std::optional<int> count = Count(list.As<PACK_ACTIVITIES_2000>());
    if (!count)
        return false;
    for (int p = 1; p <= *count; ++p) {
        // A new record for each activity, so that one that cannot be read does not show the
        // attendance of the activity before.
        Record2000 attendance(File2000::Attend);
        if (!ReadAttendance<PACK_ACTIVITIES_2000>(attendance, source, list, p, types, PackAttendance))
            return false;
        const std::optional<int> number = AddActivity<PACK_ACTIVITIES_2000>(ts.activities, list, p, types);
        if (!number)
            return false;
        // The TS record is shared by the whole loop. Without clearing it, marks of the previous
        // activity would remain for members that the index does not list.
        ts.attendance.Init();
        const auto& from = attendance.As<ATTEND_2000>();
        auto& to = ts.attendance.As<ATTEND_TS>();
        // A member has the same number in both editions, so the marks are copied number by number
        // and only their code is translated.
        for (const int scout : Members(ts.scoutIndex.As<SCOUT_INDEX_TS>(), ScoutsTS))
            to.scouts[scout] = AttendanceTS(from.scouts[scout]);
        for (const int adult : Members(ts.adultIndex.As<ADULT_INDEX_TS>(), AdultsTS))
            to.adults[adult] = AttendanceTS(from.adults[adult]);
        // Stored under the activity's slot number, not under p, its place in the older list.
        if (!ts.attendance.Write({}, *number))
            return false;
    }
    // AddActivity leaves the position at the last activity added; the written list should open at
    // the first.
    ts.activities.As<ACTIVITY_TS>().position = 1;
    // The pack's list goes under -1, where the dens pass their own number.
    return WriteActivitiesTS(ts.activities, {}, -1);
}

bool Edition2000::ConvertDenActivities(const QString& source)
{
    Converted& ts = Current();
    Record2000 types(File2000::ActivityTypes);
    if (!types.Read(source) || !ts.userList.Read({}))
        return false;
    // A den whose own file is damaged gives Unreadable, and trouble with the records being written
    // gives Failed, so ConvertEachDen can tell the two apart.
    return ConvertEachDen(Dens2000, [&](int den) {
        // The den's file of the next edition is there even when this one's cannot be read.
        if (!RecordTS(FileTS::DenActiv).Create({}, den))
            return DenResult::Failed;
        Record2000 list(File2000::DenActivities);
        if (!list.Read(source, den))
            return DenResult::Unreadable;
        // The activities record is shared too, so the den's own list replaces what the pack or the
        // previous den left in it.
        if (!ReadActivitiesTS(ts.activities, {}, false, den))
            return DenResult::Failed;
        const std::optional<int> count = Count(list.As<DEN_ACTIVITIES_2000>());
        // The count has been reported by now. The den keeps the empty file created above.
        if (!count)
            return DenResult::Unreadable;
        for (int p = 1; p <= *count; ++p) {
            Record2000 attendance(File2000::Attend);
            if (!ReadAttendance<DEN_ACTIVITIES_2000>(attendance, source, list, p, types, DenAttendance))
                return DenResult::Failed;
            // The attendance record is then read rather than cleared as for the pack: only some
            // scouts are set below, and the marks it already holds for other members must survive
            // the write.
            const std::optional<int> number = AddActivity<DEN_ACTIVITIES_2000>(ts.activities, list, p, types);
            if (!number || !ts.attendance.Read({}, *number))
                return DenResult::Failed;
            // Only the den's own scouts were asked to come.
            const auto& scoutDen = ts.unit.As<UNIT_INFO_TS>().scoutDen;
            // For den 3, a scout whose entry in scoutDen is 5 is passed over and keeps the mark
            // read from the TS record. Adults are not touched here.
            for (const int scout : Members(ts.scoutIndex.As<SCOUT_INDEX_TS>(), ScoutsTS)) {
                if (scoutDen[scout] == den)
                    ts.attendance.As<ATTEND_TS>().scouts[scout] =
                        AttendanceTS(attendance.As<ATTEND_2000>().scouts[scout]);
            }
            if (!ts.attendance.Write({}, *number))
                return DenResult::Failed;
        }
        // Back to the first activity, as for the pack, before the den's list is written.
        ts.activities.As<ACTIVITY_TS>().position = 1;
        return WriteActivitiesTS(ts.activities, {}, den) ? DenResult::Converted : DenResult::Failed;
    });
}
