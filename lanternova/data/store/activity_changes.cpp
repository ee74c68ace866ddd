/*
 * Inserts, replaces and deletes activities in the global list Activity and keeps the attendance
 * record of the same number in step. Edits run inside ChangeList, which writes the list once at
 * the end, or puts the old one back in memory. Attendance lies outside that copy, so the order
 * matters: a save writes the marks before the list, a deletion writes the list before it clears
 * the marks.
 */
#include "lanternova/data/store/activity_changes.h"

#include "kvl/foundation/dialogs/messages.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/store/attendance_clearing.h"

namespace {

// Makes a change to the list in memory and writes it, or takes it back.
bool ChangeList(const std::function<bool()>& change)
{
    // The whole object is copied, so the count, the current position and the percentages come back
    // along with the entries.
    const auto before = std::make_unique<ACTIVITY>(Activity);
    // A change that reports false is never written; the file then still holds the earlier list.
    if (change() && Activity.Write())
        return true;
    Activity = *before;
    return false;
}

// For a den, marks of other dens' scouts and of adults stay in the target as they were. ReadMarks
// thus gets defaults for them, and WriteCurrentMarks keeps what the record holds.
void CopyMarks(const ATTEND& from, ATTEND& to, int den)
{
    if (den == WholePack) {
        to = from;
        return;
    }
    for (int scout = 0; scout < MaxScouts; ++scout) {
        if (UnitInfo.DenOf(scout) == den)
            to.scouts[scout] = from.scouts[scout];
    }
}

// The activity must already be the current one, as its number comes from there. The percentage
// only goes into the list in memory and reaches the disk with the write in ChangeList.
bool WriteCurrentMarks(int den, const ATTEND& marks)
{
    const int number = Activity.CurrentRecord();
    Activity.attendancePercent[number] = marks.ScoutAttendancePercent(den);
    if (!Attend.Read(number))
        return false;
    const ATTEND stored = Attend;
    CopyMarks(marks, Attend, den);
    // The record is written only when a mark differs from what was read; saving an activity with
    // unaltered marks costs just the read.
    return (Attend.scouts == stored.scouts && Attend.adults == stored.adults) || Attend.Write(number);
}

// The list is written first: were that to fail, the activities would still have their attendance.
bool RemoveActivities(int den, const std::vector<int>& numbers)
{
    const WaitCursor wait;
    const auto remove = [&] {
        // Delete takes a position, numbers holds record numbers. Each is looked up right before
        // its deletion, so that no position is kept across one.
        for (const int number : numbers)
            Activity.Delete(Activity.Find(number), false);
        return true;
    };
    if (!ChangeList(remove))
        return false;
    // They are gone even if a mark is left: the next activity with that number starts from its own.
    for (const int number : numbers) {
        if (!ClearActivityAttendance(number, den))
            break;
    }
    return true;
}

} // namespace

std::optional<ATTEND> ReadMarks(int number, int den)
{
    if (!Attend.Read(number))
        return std::nullopt;
    ATTEND marks;
    CopyMarks(Attend, marks, den);
    return marks;
}

bool SaveNewActivity(int den, const ActivityEntry& entry, const ATTEND& marks)
{
    // The insertion comes first because it makes the new activity the current one, which
    // WriteCurrentMarks relies on.
    return ChangeList([&] { return InsertActivity(entry) && WriteCurrentMarks(den, marks); });
}

bool SaveCurrentActivity(int den, const ActivityEntry& entry, const ATTEND* marks)
{
    return ChangeList([&] {
        // The number that is freed is the next one to be taken, so the activity keeps it.
        Activity.Delete(Activity.current, false);
        return InsertActivity(entry) && (!marks || WriteCurrentMarks(den, *marks));
    });
}

bool DeleteActivity(int den)
{
    const int number = Activity.CurrentRecord();
    const QString question = Format("Delete %s on %s?", Activity.type[number], DisplayDate(Activity.date[number]));
    // Answering no gives false, just as a failure does.
    return YesNo(question, "Delete Activity", false) && RemoveActivities(den, {number});
}

bool SaveActivitySeries(int den, ActivityEntry entry, const std::vector<CDate8>& dates)
{
    if (!Activity.ReadOwn(den))
        return false;
    // Checked for the whole series before anything is inserted: with 3 places left, 4 dates are
    // refused and none is added.
    if (Activity.count + std::ssize(dates) > (den == WholePack ? MaxPackActivities : MaxDenActivities)) {
        Message("This procedure will exceed the maximum number of activities.\n\n"
                "Delete some activities first and then try again.");
        return false;
    }
    const WaitCursor wait;
    const auto add = [&](const CDate8& date) {
        entry.date = date.GetDate();
        // Blank marks are written because a number that is handed out again may still carry marks
        // of its former activity.
        return InsertActivity(entry) && WriteCurrentMarks(den, ATTEND());
    };
    // The first date that fails ends the run, and ChangeList takes the earlier ones back out of
    // the list.
    return ChangeList([&] { return std::ranges::all_of(dates, add); });
}

std::optional<int> DeleteActivities(int den, const QStringList& types, const CDate8& from, const CDate8& to)
{
    if (!Activity.ReadOwn(den))
        return std::nullopt;
    std::vector<int> numbers = Activity.Records();
    std::erase_if(numbers, [&](int number) {
        const QString date = Activity.date[number];
        // Both ends belong to the period: an activity dated exactly from or to is deleted.
        return !types.contains(Activity.type[number].Text()) || date < from.GetDate() ||
               (!to.IsEmpty() && date > to.GetDate());
    });
    // When nothing matches, nothing is written and the result is 0, not an empty optional.
    if (!numbers.empty() && !RemoveActivities(den, numbers))
        return std::nullopt;
    return int(numbers.size());
}
