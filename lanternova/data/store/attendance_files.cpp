/*
 * Turns a member's marks in the attendance records into lines of text, and such lines back into
 * marks. Both directions borrow the global Activity and read its list anew, since the lines are
 * made from its entries and matched against them.
 */
#include "lanternova/data/store/attendance_files.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/statistics.h"
#include "lanternova/data/store/borrowed_activities.h"

namespace {

// The order of the columns that AttendanceLines writes; the two must change together.
enum LineField { NumberField, DateField, TypeField, AmountField, MarkField };

std::int32_t& MarkOf(ATTEND& attend, MemberKind kind, int number)
{
    return kind == MemberKind::Scout ? attend.scouts[number] : attend.adults[number];
}

} // namespace

QString AttendanceFile(MemberKind kind, int number, DataSet set)
{
    return BuildPath(Format("%sAttend%03d", MemberWord(kind), number), {}, set);
}

std::optional<QByteArray> AttendanceLines(MemberKind kind, int number, DataSet target)
{
    const BorrowedActivities borrowed;
    if (!Activity.Read())
        return {};
    QString lines;
    for (const int activity : Activity.Records()) {
        ATTEND attend;
        if (!attend.Read(activity))
            return {};
        if (const int mark = MarkOf(attend, kind, number); MemberAttended(mark)) {
            // For a target other than the archive, a fixed word takes the place of the date.
            // RestoreAttendance compares that column with the activity's date, so such a line
            // matches none.
            const QString date = target == DataSet::Archive ? Activity.date[activity].Text() : "Transfer";
            lines += Format("%d\t%s\t%s\t%d\t%d\r\n", activity, date, Activity.type[activity],
                            Activity.amount[activity], mark);
        }
    }
    return ToCodePage(lines);
}

bool RestoreAttendance(MemberKind kind, int number, const QByteArray& lines)
{
    const BorrowedActivities borrowed;
    if (!Activity.Read())
        return false;
    for (const QString& line : FromCodePage(lines).split('\n')) {
        const QStringList fields = line.split('\t');
        const auto holds = [&](LineField field, const QString& text) {
            // A missing column counts as empty text, which covers short lines and the piece after
            // the last line break.
            return fields.value(field).compare(text, Qt::CaseInsensitive) == 0;
        };
        const int activity = fields.value(NumberField).toInt();
        // Find comes first, so that a number from the text is known to be in the list before it
        // serves as an index.
        if (!Activity.Find(activity) || !holds(DateField, Activity.date[activity]) ||
            !holds(TypeField, Activity.type[activity]))
            continue;
        ATTEND attend;
        if (!attend.Read(activity))
            return false;
        // The carriage return left by the split is still on this last column; toInt ignores white
        // space at the ends.
        MarkOf(attend, kind, number) = fields.value(MarkField).toInt();
        if (!attend.Write(activity))
            return false;
    }
    return true;
}
