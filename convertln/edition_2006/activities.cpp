#include "convertln/edition_2006/member_layouts.h"
#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/records.h"
#include "convertln/listing.h"
#include "convertln/mapping.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"

#include <QScopedValueRollback>

namespace {

constexpr std::size_t TimeWidth2006 = 6;
constexpr std::size_t TimeWidth = 10;

// Edition 2006 kept the time and whether it was before noon apart.
QString TimeOf(const Record2006& from, std::size_t time, std::size_t beforeNoon)
{
    const QString text = from.Text(time, TimeWidth2006);
    return text.isEmpty() ? text : Format("%s %s", text, from.Int(beforeNoon) != 0 ? "AM" : "PM");
}

// The columns of the activities, the same in the pack's record and in a den's.
struct Columns {
    std::size_t start2006, startBeforeNoon, end2006, endBeforeNoon;
    std::size_t startNow, endNow;
};

void FillTimes(std::span<std::byte> to, const Record2006& from, const Columns& columns, int activities)
{
    for (int i = 0; i < activities; ++i) {
        SetTextAt(to, columns.startNow + TimeWidth * i, TimeWidth,
                  TimeOf(from, columns.start2006 + TimeWidth2006 * i, columns.startBeforeNoon + 4 * i));
        SetTextAt(to, columns.endNow + TimeWidth * i, TimeWidth,
                  TimeOf(from, columns.end2006 + TimeWidth2006 * i, columns.endBeforeNoon + 4 * i));
    }
}

constexpr Mapping PackRows[] = {
    Words(96604, At2006::ActivityCount),         Words(96608, At2006::ActivityOrder, PackActivities2006 + 1),
    Texts(4, 4, 10, PackActivities2006),         Dates(6004, 6004, PackActivities2006),
    Texts(29404, 11404, 30, PackActivities2006), Texts(47404, 29404, 50, PackActivities2006),
    Words(89404, 71404, PackActivities2006),     Words(91804, 73804, PackActivities2006),
    Words(94204, 76204, PackActivities2006),
};
constexpr Columns PackTimes = {59404, 66604, 63004, 69004, 77404, 83404};

constexpr Mapping DenRows[] = {
    Words(0, 0),
    Words(At2006::DenActivityCount, At2006::DenActivityCount),
    Words(At2006::DenActivityOrder, At2006::DenActivityOrder, DenActivities2006 + 1),
    Words(11904, 11904, 3 * DenActivities2006),
    Texts(4, 4, 10, DenActivities2006),
    Dates(1004, 1004, DenActivities2006),
    Texts(1904, 1904, 30, DenActivities2006),
    Texts(4904, 4904, 50, DenActivities2006),
};
constexpr Columns DenTimes = {9904, 11104, 10504, 11504, 9904, 10904};

// The activity numbers listed, or nothing when the count or one of them cannot be.
std::optional<std::vector<int>> Listed(const Record2006& record, std::size_t count, std::size_t order, int first,
                                       int capacity)
{
    return ListedNumbers(record, count, order, first, capacity);
}

bool ClearAttendance(int first, int count)
{
    for (int number = first; number < first + count; ++number) {
        Attend.Init();
        if (!Attend.Write(number))
            return false;
    }
    return true;
}

bool WritePackActivities()
{
    const QScopedValueRollback pack(LoadedPackActivities, true);
    const QScopedValueRollback den(LoadedActivityDen, WholePack);
    return Activity.Write();
}

QString AttendanceLeftEmpty(const Record2006& activities, std::size_t number, std::size_t dates = 6004)
{
    return AttendanceLeftEmpty(activities.Text(4 + 10 * number, 10), activities.Text(dates + 9 * number, 9));
}

// Failed when the attendance file cannot be opened, or this program's own files cannot be written or read.
DenResult ConvertDen(const QString& source, int number)
{
    Record2006 den(File2006::DenActiv), attendance(File2006::Attend);
    if (!den.Read(source, number))
        return DenResult::Unreadable;
    const auto listed =
        Listed(den, At2006::DenActivityCount, At2006::DenActivityOrder, FirstDenActivity, DenActivities2006);
    if (!listed) {
        NoteUnreadable(BuildPath(FileName2006(File2006::DenActiv, number), source, FileSet), 0,
                       "the den's activities were left out");
        return DenResult::Unreadable;
    }
    auto activities = std::make_unique<DEN_ACTIV>();
    activities->Init();
    Apply(DenRows, BytesOf(*activities), den.Bytes());
    FillTimes(BytesOf(*activities), den, DenTimes, DenActivities2006);
    if (!activities->Write(number))
        return DenResult::Failed;
    for (const int activity : *listed) {
        const std::size_t within = std::size_t(activity - FirstDenActivity);
        // Without the attendance file no den has attendance.
        if (attendance.ReadOrNote(source, activity, AttendanceLeftEmpty(den, within, 1004)) == OldRead::NoFile ||
            !Attend.Read(activity))
            return DenResult::Failed;
        // A scout who has moved to another den keeps no attendance at this one's activities.
        for (const int scout : ScoutIndex.Records()) {
            if (UnitInfo.scoutDen[scout] == number)
                Attend.scouts[scout] = attendance.Int(4 * scout);
        }
        if (!Attend.Write(activity))
            return DenResult::Failed;
    }
    return DenResult::Converted;
}

} // namespace

bool ConvertPackActivities(const QString& source)
{
    Record2006 activities(File2006::Activity);
    if (!activities.Read(source) || !ClearAttendance(0, MaxPackActivities))
        return false;
    Activity.Init();
    Apply(PackRows, BytesOf(Activity), activities.Bytes());
    FillTimes(BytesOf(Activity), activities, PackTimes, PackActivities2006);
    const auto numbers = Listed(activities, At2006::ActivityCount, At2006::ActivityOrder, 0, PackActivities2006);
    if (!numbers)
        return false;
    Record2006 attendance(File2006::Attend);
    for (const int number : *numbers) {
        if (attendance.ReadOrNote(source, number, AttendanceLeftEmpty(activities, number)) == OldRead::NoFile)
            return false;
        Attend.Init();
        std::ranges::copy(attendance.Bytes(), BytesOf(Attend).begin());
        if (!Attend.Write(number))
            return false;
    }
    return WritePackActivities();
}

bool ConvertDenActivities(const QString& source)
{
    if (!ClearAttendance(FirstDenActivity, MaxDenActivities) || !ScoutIndex.Read())
        return false;
    const bool converted = ConvertEachDen(MaxDens, [&](int den) { return ConvertDen(source, den); });
    return WritePackActivities() && converted;
}
