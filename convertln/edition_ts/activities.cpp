#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/operations.h"
#include "convertln/edition_ts/areas.h"
#include "convertln/edition_ts/convert.h"
#include "convertln/edition_ts/operations.h"
#include "convertln/listing.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"

namespace {

using namespace AreasTS;

constexpr std::size_t TimeWidthTS = 12;
constexpr std::size_t TimeWidth2006 = 6;

// Where a record of activities holds its columns: the pack's record or a den's, of either edition.
struct TimeColumns {
    std::size_t textTS;
    std::size_t start, end, startBeforeNoon, endBeforeNoon;
};

void ConvertTimes(Record2006& to, const RecordTS& from, const TimeColumns& columns, int listed)
{
    for (int i = 0; i < listed; ++i) {
        const QString text = from.Text(columns.textTS + TimeWidthTS * i, TimeWidthTS);
        if (const auto start = ConvertTime(text, true)) {
            to.SetText(columns.start + TimeWidth2006 * i, TimeWidth2006, start->time);
            to.SetInt(columns.startBeforeNoon + 4 * i, start->beforeNoon);
        }
        if (const auto end = ConvertTime(text, false)) {
            to.SetText(columns.end + TimeWidth2006 * i, TimeWidth2006, end->time);
            to.SetInt(columns.endBeforeNoon + 4 * i, end->beforeNoon);
        }
    }
}

constexpr Mapping PackRows[] = {
    Words(At2006::ActivityCount, AtTS::ActivityCount),
    Words(At2006::ActivityOrder, AtTS::ActivityOrder, PackActivitiesTS + 1),
    Texts(4, 4, 10, PackActivitiesTS),
    Dates(6004, 3004, PackActivitiesTS),
    {11404, 9304, Copy::Text, 20, PackActivitiesTS, 30, 20},
    Texts(29404, 15304, 50, PackActivitiesTS),
    Words(71404, 30304, PackActivitiesTS),
    Words(73804, 31504, PackActivitiesTS),
};
constexpr TimeColumns PackTimes = {5704, 59404, 63004, 66604, 69004};

constexpr Mapping DenRows[] = {
    Words(0, 0),
    Words(At2006::DenActivityCount, AtTS::DenActivityCount),
    Texts(4, 4, 10, DenActivitiesTS),
    Dates(1004, 1004, DenActivitiesTS),
    {1904, 3104, Copy::Text, 20, DenActivitiesTS, 30, 20},
    Texts(4904, 5104, 50, DenActivitiesTS),
    Words(11904, 10104, DenActivitiesTS),
    Words(12304, 10504, DenActivitiesTS),
};
constexpr TimeColumns DenTimes = {1904, 9904, 10504, 11104, 11504};
// Edition TS numbered a den's activities from 200, edition 2006 from 500.
constexpr int DenNumberShift = PackActivities2006 - PackActivitiesTS;

QString AttendanceLeftEmpty(const RecordTS& activities, std::size_t slot, std::size_t dates)
{
    return AttendanceLeftEmpty(activities.Text(4 + 10 * slot, 10), activities.Text(dates + 9 * slot, 9));
}

// Failed when the attendance file cannot be opened, or the files of edition 2006 cannot be written or read.
DenResult ConvertDen(const QString& source, int den, const std::vector<int>& scouts)
{
    const QString target = FileDir[FileSet];
    const Converted& converted = Current();
    RecordTS activities(FileTS::DenActiv), attendance(FileTS::Attend);
    if (!activities.Read(source, den))
        return DenResult::Unreadable;
    const auto numbers = ListedNumbers(activities, AtTS::DenActivityCount, AtTS::DenActivityOrder, PackActivitiesTS,
                                       DenActivitiesTS, true);
    if (!numbers) {
        NoteUnreadable(BuildPath(FileNameTS(FileTS::DenActiv, den), source, FileSet), 0,
                       "the den's activities were left out");
        return DenResult::Unreadable;
    }
    // Each den's record is begun anew, so that none takes what the den before it left.
    Record2006 activities2006(File2006::DenActiv), attendance2006(File2006::Attend);
    Apply(DenRows, activities2006.Bytes(), activities.Bytes());
    for (int position = 1; position <= DenActivitiesTS; ++position) {
        const int number = activities.Int(AtTS::DenActivityOrder + 4 * position);
        if (InRangeTS(number - PackActivitiesTS, DenActivitiesTS))
            activities2006.SetInt(At2006::DenActivityOrder + 4 * position, number + DenNumberShift);
    }
    ConvertTimes(activities2006, activities, DenTimes, DenActivitiesTS);
    if (!activities2006.Write(target, den))
        return DenResult::Failed;
    for (const int number : *numbers) {
        const QString outcome = AttendanceLeftEmpty(activities, std::size_t(number - PackActivitiesTS), 1004);
        if (attendance.ReadOrNote(source, number, outcome) == OldRead::NoFile ||
            !attendance2006.Read(target, number + DenNumberShift))
            return DenResult::Failed;
        for (const int scout : scouts) {
            if (converted.unitInfo.Int(At2006::UnitScoutDen + 4 * scout) == den)
                attendance2006.SetInt(4 * scout, attendance.Int(4 * scout));
        }
        if (!attendance2006.Write(target, number + DenNumberShift))
            return DenResult::Failed;
    }
    return DenResult::Converted;
}

} // namespace

namespace AreasTS {

bool ConvertPackActivities(const QString& source)
{
    RecordTS activities(FileTS::Activity);
    if (!ReadActivitiesTS(activities, source, true, -1))
        return false;
    const auto listed = ListedNumbers(activities, AtTS::ActivityCount, AtTS::ActivityOrder, 0, PackActivitiesTS, true);
    if (!listed)
        return false;
    // A new record for the pack: an untimed activity has no time of another's.
    Record2006 activities2006(File2006::Activity);
    Apply(PackRows, activities2006.Bytes(), activities.Bytes());
    ConvertTimes(activities2006, activities, PackTimes, PackActivitiesTS);

    const QString target = FileDir[FileSet];
    const Converted& converted = Current();
    RecordTS attendance(FileTS::Attend);
    Record2006 attendance2006(File2006::Attend);
    for (const int slot : *listed) {
        const QString outcome = AttendanceLeftEmpty(activities, std::size_t(slot), 3004);
        if (attendance.ReadOrNote(source, slot, outcome) == OldRead::NoFile)
            return false;
        attendance2006.Init();
        Apply(std::array{Words(0, 0, ScoutsTS), Words(1000, 4 * ScoutsTS, AdultsTS)}, attendance2006.Bytes(),
              attendance.Bytes());
        if (!attendance2006.Write(target, slot))
            return false;
        activities2006.SetInt(
            76204 + 4 * slot,
            std::min(ScoutAttendancePercent2006(attendance2006, converted.scoutIndex, converted.unitInfo, -1), 100));
    }
    return WriteActivities2006(activities2006, target, -1);
}

bool ConvertDenActivities(const QString& source)
{
    const Converted& converted = Current();
    const auto scouts = ListedNumbers(converted.scoutIndex, At2006::IndexCount, At2006::IndexOrder, 0, ScoutsTS);
    if (!scouts)
        return false;
    return ConvertEachDen(DensTS, [&](int den) { return ConvertDen(source, den, *scouts); });
}

} // namespace AreasTS
