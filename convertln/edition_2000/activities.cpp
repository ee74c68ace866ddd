#include "convertln/edition_ts/member_layouts.h"
#include "convertln/conversion_notes.h"
#include "convertln/edition_2000/areas.h"
#include "convertln/edition_2000/codes.h"
#include "convertln/edition_2000/convert.h"
#include "convertln/edition_2000/records.h"
#include "convertln/edition_ts/operations.h"
#include "convertln/listing.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"

namespace {

// The fields of activity n in edition TS's activities, at the offset plus the width times n.
constexpr std::size_t ActivityTypes = 4;
constexpr std::size_t ActivityDates = 3004;
constexpr std::size_t ActivityTexts = 9304;
constexpr std::size_t ActivityDescriptions = 15304;
constexpr std::size_t ActivityCredits = 30304;
constexpr std::size_t ActivitySecondValues = 31504;
// A scout's attendance at 4 times his record number, an adult's after all the scouts'.
constexpr std::size_t AttendAdults = 4 * ScoutsTS;

// Where an activity list of edition 2000 keeps the fields of entry p, at the base plus the stride times p.
struct ActivityLayout2000 {
    std::size_t secondValue, secondAmount, amount, attendance, date, type, text, description;
    int capacity;
    std::pair<int, int> attendanceRecords;
};

constexpr ActivityLayout2000 PackLayout = {
    0, 602, 1204, 1806, 3022, 6032, 6333, 11149, PackActivities2000, {0, DenAttendance2000 - 1}};
constexpr ActivityLayout2000 DenLayout = {
    0, 202, 404, 606, 1054, 2064, 2165, 3781, DenActivities2000, {DenAttendance2000, 299}};

// The abbreviation of the type with that code; of the last when several have it, empty when none.
QString TypeAbbreviation(const Record2000& types, char code)
{
    QString abbreviation;
    for (int i = 0; i < At2000::ActivityTypes; ++i) {
        if (types.Byte(At2000::ActivityTypeCodes + i) == code)
            abbreviation = types.Text(At2000::ActivityTypeNames + 6 * i, 6);
    }
    return abbreviation;
}

// The members of an index in its order, as a member area of this step left it.
std::vector<int> Members(const RecordTS& index, int capacity)
{
    std::vector<int> members;
    const int count = std::clamp(index.Int(AtTS::IndexCount), 0, capacity);
    for (int position = 1; position <= count; ++position) {
        const int number = index.Int(AtTS::IndexOrder + 4 * position);
        if (number >= 0 && number < Members2000)
            members.push_back(number);
    }
    return members;
}

// The count of an activity list, after telling the user when it cannot be.
std::optional<int> Count(const Record2000& list, int capacity)
{
    const int count = list.Short(At2000::ActivityCount);
    if (count >= 0 && count <= capacity)
        return count;
    Error(Format("The activity list holds %d activities, which cannot be.", count), "Error");
    return std::nullopt;
}

// Adds entry p of the list to the activities; its number, or nothing when the activities are full.
std::optional<int> AddActivity(RecordTS& activities, const Record2000& list, const ActivityLayout2000& at, int p,
                               const Record2000& types)
{
    const QString date = list.Text(at.date + 10 * p, 9);
    const QString type = ActivityTypeTS(TypeAbbreviation(types, list.Byte(at.type + p)), false);
    const int position = AddActivityTS(activities, date, type);
    if (position == 0)
        return std::nullopt;
    activities.SetInt(AtTS::IndexPosition, position);
    const int number = CurrentNumberTS(activities);
    if (!InRangeTS(number, ActivitySlotsTS))
        return std::nullopt;
    activities.SetText(ActivityDates + 9 * number, 9, date);
    activities.SetText(ActivityTypes + 10 * number, 10, type);
    activities.SetText(ActivityTexts + 20 * number, 20, list.Text(at.text + 16 * p, 16));
    activities.SetText(ActivityDescriptions + 50 * number, 50, list.Text(at.description + 50 * p, 50));
    const int amount = list.Short(at.amount + 2 * p);
    const int second = list.Short(at.secondAmount + 2 * p);
    activities.SetInt(ActivityCredits + 4 * number, 10 * (type == "Camping" || amount == 0 ? second : amount));
    activities.SetInt(ActivitySecondValues + 4 * number, list.Short(at.secondValue + 2 * p));
    return number;
}

// False when the file cannot be opened at all; an attendance record that cannot be read is left empty.
bool ReadAttendance(Record2000& attendance, const QString& source, const Record2000& list, const ActivityLayout2000& at,
                    int p, const Record2000& types)
{
    const QString type = ActivityTypeTS(TypeAbbreviation(types, list.Byte(at.type + p)), false);
    const QString outcome = AttendanceLeftEmpty(type, list.Text(at.date + 10 * p, 9));
    return attendance.ReadOrNote(source, list.Short(at.attendance + 2 * p), outcome, at.attendanceRecords) !=
           OldRead::NoFile;
}

} // namespace

bool ConvertPackActivities2000(const QString& source)
{
    TargetsTS& ts = TargetsFrom2000();
    Record2000 list(File2000::PackActivities), types(File2000::ActivityTypes);
    if (!list.Read(source) || !types.Read(source) || !ts.userList.Read({}) || !ts.activities.Create({}) ||
        !ts.attendance.Create({}))
        return false;
    const std::optional<int> count = Count(list, PackLayout.capacity);
    if (!count)
        return false;
    for (int p = 1; p <= *count; ++p) {
        Record2000 attendance(File2000::Attend);
        if (!ReadAttendance(attendance, source, list, PackLayout, p, types))
            return false;
        const std::optional<int> number = AddActivity(ts.activities, list, PackLayout, p, types);
        if (!number)
            return false;
        ts.attendance.Init();
        for (const int scout : Members(ts.scoutIndex, ScoutsTS))
            ts.attendance.SetInt(4 * scout, AttendanceTS(attendance.Short(2 * scout)));
        for (const int adult : Members(ts.adultIndex, AdultsTS))
            ts.attendance.SetInt(AttendAdults + 4 * adult, AttendanceTS(attendance.Short(2 * (Members2000 + adult))));
        if (!ts.attendance.Write({}, *number))
            return false;
    }
    ts.activities.SetInt(AtTS::IndexPosition, 1);
    return WriteActivitiesTS(ts.activities, {}, -1);
}

bool ConvertDenActivities2000(const QString& source)
{
    TargetsTS& ts = TargetsFrom2000();
    Record2000 types(File2000::ActivityTypes);
    if (!types.Read(source) || !ts.userList.Read({}))
        return false;
    return ConvertEachDen(Dens2000, [&](int den) {
        // The den's file of the next edition is there even when this one's cannot be read.
        if (!RecordTS(FileTS::DenActiv).Create({}, den))
            return DenResult::Failed;
        Record2000 list(File2000::DenActivities);
        if (!list.Read(source, den))
            return DenResult::Unreadable;
        if (!ReadActivitiesTS(ts.activities, {}, false, den))
            return DenResult::Failed;
        const std::optional<int> count = Count(list, DenLayout.capacity);
        if (!count)
            return DenResult::Unreadable;
        for (int p = 1; p <= *count; ++p) {
            Record2000 attendance(File2000::Attend);
            if (!ReadAttendance(attendance, source, list, DenLayout, p, types))
                return DenResult::Failed;
            const std::optional<int> number = AddActivity(ts.activities, list, DenLayout, p, types);
            if (!number || !ts.attendance.Read({}, *number))
                return DenResult::Failed;
            // Only the den's own scouts were asked to come.
            for (const int scout : Members(ts.scoutIndex, ScoutsTS)) {
                if (ts.unit.Int(AtTS::UnitScoutDen + 4 * scout) == den)
                    ts.attendance.SetInt(4 * scout, AttendanceTS(attendance.Short(2 * scout)));
            }
            if (!ts.attendance.Write({}, *number))
                return DenResult::Failed;
        }
        ts.activities.SetInt(AtTS::IndexPosition, 1);
        return WriteActivitiesTS(ts.activities, {}, den) ? DenResult::Converted : DenResult::Failed;
    });
}
