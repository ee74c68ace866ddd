/*
 * Reads activities and attendance for the activity reports and turns a member's markers into
 * totals. Section gives the activities that match the query, Markers looks up one member's marker
 * for each of them, and Tally adds these up by type. Each read overwrites the global Activity
 * record, so sections hold copies of what they list. ActivityWalk keeps sections, pack listings
 * and attendance records for its lifetime, which lets a report ask for them again for every member
 * without another read.
 */
#include "lanternova/reports/activities/activity_walk.h"

#include "kvl/foundation/text/edit_format.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/statistics.h"
#include "kvl/reports/engine.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/scout_data.h"

#include <climits>

namespace {

// Goes back by the day of the month less one: from the 17th, 16 days.
CDate8 FirstOfMonth(const CDate8& date)
{
    return date.SubtractTime(0, date.GetDay() - 1);
}

} // namespace

QString ActivityQuery::Includes() const
{
    return pack && dens ? "Includes pack and den activities"
                        : Format("Includes %s activities only", pack ? "pack" : "den");
}

QString ActivityQuery::Note(const QString& more) const
{
    return Format("   (%s%s)", Includes(), more);
}

std::vector<CellText> ListedActivity::Texts(int shownAmount) const
{
    return {date.Display(), type, MarkerText(shownAmount), location, remarks};
}

void ActivitySection::SetDateLine() const
{
    // Without activities, an open period has no dates to show.
    const bool dated = !start.IsEmpty() || !end.IsEmpty();
    Header.date = dated ? Format("%s - %s", start.Display(), end.Display()) : CDate8::Today().Display();
}

int Participation::Percent() const
{
    return GetPercent(attended, Expected(), true, true);
}

QString Participation::AmountText() const
{
    return Format("%d / %s", attended, CMarker.Display(credited));
}

QString Participation::RatioText() const
{
    return Format("%d / %d", attended, Expected());
}

QString Participation::PercentText() const
{
    return Format("%d / %d%%", attended, Percent());
}

// Without den activities every den shares the one section of the whole pack, so it is read once
// and not once for each den.
const ActivitySection& ActivityWalk::Section(int den)
{
    if (!query.dens || den >= MaxDens)
        den = WholePack;
    if (!sections.contains(den))
        sections[den] = Read(den);
    return sections[den];
}

// When pack and den activities are both wanted for a den, the pack's are read once into a record
// of their own and each den is read beside them. The pointer is set only after a successful read,
// so a failure is tried again with the next den.
bool ActivityWalk::ReadActivities(int den)
{
    if (!query.pack || den < 0 || den >= MaxDens)
        return Activity.Read(query.pack, den);
    if (!pack) {
        auto read = std::make_unique<ACTIVITY>();
        if (!read->Read(true, WholePack))
            return false;
        packKeys = read->PackKeys();
        pack = std::move(read);
    }
    return Activity.ReadBeside(*pack, packKeys, den);
}

// A failed read gives a section without activities that still carries the dates of the query.
ActivitySection ActivityWalk::Read(int den)
{
    ActivitySection section{query.start, query.end};
    if (!ReadActivities(den) || Activity.Records().empty())
        return section;
    const std::vector<int> numbers = Activity.Records();
    // An open start or end takes the date of the first or last record, which relies on Records
    // being in date order. This happens before types are matched, so an activity of another type
    // can set the period.
    if (section.start.IsEmpty())
        section.start = Activity.date[numbers.front()];
    if (section.end.IsEmpty())
        section.end = Activity.date[numbers.back()];
    // An end of 17 March goes to 1 March, on to 1 April and back a day to 31 March, so months of
    // any length work.
    if (query.wholeMonths) {
        section.start = FirstOfMonth(section.start);
        section.end = FirstOfMonth(section.end).AddTime(1, 0).SubtractTime(0, 1);
    }
    for (const int number : numbers) {
        std::optional<ListedActivity> own;
        const std::optional<ListedActivity>* listed = &own;
        // Pack activities come up again in each den's section, so their listings are kept,
        // including the empty result for a type that was not chosen.
        if (number < FirstDenActivity) {
            const auto [place, isNew] = packListings.try_emplace(number);
            if (isNew)
                place->second = Listing(number);
            listed = &place->second;
        } else {
            own = Listing(number);
        }
        if (!*listed || !(section.start <= (*listed)->date && (*listed)->date <= section.end) ||
            (query.calendarOnly && !Activity.onCalendar[number]))
            continue;
        section.activities.push_back(**listed);
    }
    return section;
}

// Gives nothing when the activity's type is not in the query. The position of the first matching
// type becomes its column, which Tally uses as an index.
std::optional<ListedActivity> ActivityWalk::Listing(int number) const
{
    const QString type = Activity.type[number];
    const auto chosen = std::ranges::find_if(
        query.types, [&](const Entry& entry) { return entry.text.compare(type, query.typeCase) == 0; });
    if (chosen == query.types.end())
        return std::nullopt;
    return ListedActivity{number,
                          int(chosen - query.types.begin()),
                          type,
                          Activity.date[number],
                          Activity.TimeRange(number),
                          Activity.location[number],
                          Activity.remarks[number],
                          Activity.amount[number],
                          Activity.DayCount(number)};
}

// A record that cannot be read is remembered as empty, so it is tried once and gives null from
// then on.
const ATTEND* ActivityWalk::Attendance(const ListedActivity& activity)
{
    const auto [place, isNew] = attendance.try_emplace(activity.number, std::in_place);
    std::optional<ATTEND>& record = place->second;
    if (isNew && !record->Read(activity.number))
        record.reset();
    return record ? &*record : nullptr;
}

// Marker i belongs to activity i of the section. The result ends at the first record that cannot
// be read: if the third of five fails, there are two markers.
std::vector<int> ActivityWalk::Markers(const ActivitySection& section, MemberKind kind, int member)
{
    std::vector<int> markers;
    for (const ListedActivity& activity : section.activities) {
        const ATTEND* record = Attendance(activity);
        if (!record)
            break;
        markers.push_back(kind == MemberKind::Scout ? record->scouts[member] : record->adults[member]);
    }
    return markers;
}

namespace {

// A damaged entry may hold any number; a member's credit stops at the end of the range.
int AddCredit(int total, int credit)
{
    int sum;
    // A sum overflows only when both numbers have the same sign, so the sign of credit tells which
    // end was passed.
    return __builtin_add_overflow(total, credit, &sum) ? (credit < 0 ? INT_MIN : INT_MAX) : sum;
}

} // namespace

// Returns one entry for each type of the query, in its order, with zeros for types without
// activities. Activities beyond the last marker are not counted at all.
std::vector<Participation> ActivityWalk::Tally(const ActivitySection& section, MemberKind kind, int member,
                                               const CDate8& joined)
{
    std::vector<Participation> tally(query.types.size());
    for (auto activity = section.activities.begin(); const int marker : Markers(section, kind, member)) {
        Participation& part = tally[activity->column];
        ++part.activities;
        part.credited = AddCredit(part.credited, MarkerValue(marker, activity->amount));
        // Attendance comes first: a member who attended before joining counts as attended, not as
        // excused.
        if (MemberAttended(marker))
            ++part.attended;
        else if (marker == ATTEND::NotCounted || activity->date < joined)
            ++part.excused;
        ++activity;
    }
    return tally;
}

// Reads the scout or adult record as it stands, so the member in question must be loaded first.
CDate8 DateJoined(MemberKind kind)
{
    return kind == MemberKind::Scout ? ScoutData.joinedUnit : AdultData.joinedUnit;
}

QString MarkerText(int marker)
{
    // A matrix shows its few marks hundreds of times: each mark's text is made once.
    static std::array<QString, 256> marks;
    // Only -1 to -255 are kept, at the index of their positive value: -3 is at 3. The test comes
    // before the negation, which would overflow for the lowest int.
    if (marker >= 0 || marker < -255)
        return CMarker.Display(marker, false);
    QString& mark = marks[std::size_t(-marker)];
    if (mark.isNull())
        mark = CMarker.Display(marker, false);
    return mark;
}
