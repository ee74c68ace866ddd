/*
 * Prints the unit's activities either as a list with month headings or as one table per month with
 * a column for each weekday. BuildReport fetches a section of activities for the whole pack or for
 * each chosen den and hands it to the layout in use. For the calendar, MonthsOf first spreads the
 * activities over their days, and PrintMonth then builds the table week by week. Activities are
 * passed around as places, their indexes in the section, so a place is good only with the section
 * it came from. The same place also yields the number that ties a calendar cell to its line in the
 * details.
 */
#include "kvl/reports/tables.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/activities/query_fields.h"

#include <set>

namespace {

using Layout = UnitCalendarOptions::Form;

constexpr int DaysInWeek = 7;
// Limits the cells of the calendar alone; an eleventh activity on a day still appears in the
// details.
constexpr std::size_t MostInADay = 10;
constexpr int LongestTheme = 50;

const Layouts ListColumns{Left(2), Left(9), Centered(14), Left(11), Left(22), Left(30)};
const Layouts DetailColumns{Centered(4), Centered(9), Left(13), Left(21), Left(25), Left(28)};

// The activities of each day of a month, by their places in the section.
using Month = std::map<int, std::vector<int>>;

// By their first days. An activity is on each of its days up to the last one given.
std::map<QDate, Month> MonthsOf(const ActivitySection& section, QDate lastDay)
{
    // Walks through the days of each activity and files its place under the month and the day.
    // Four days from January 30 give January 30 and 31 and February 1 and 2. An invalid date adds
    // nothing, and a month without activities gets no entry and so no table.
    std::map<QDate, Month> months;
    for (int place = 0; const ListedActivity& activity : section.activities) {
        QDate day = activity.date.ToQDate();
        for (int left = activity.days; left > 0 && day.isValid() && day <= lastDay; --left, day = day.addDays(1))
            months[day.addDays(1 - day.day())][day.day()].push_back(place);
        // Counts activities that added no days too, or later places would point at the wrong
        // activity.
        ++place;
    }
    return months;
}

QString MonthName(int month)
{
    // The C locale gives English names whatever the user's system language, in keeping with the
    // fixed English weekdays.
    return QLocale::c().monthName(month);
}

// Gives, say, " (5 Miles)" for an amount of 5 in a unit named Miles. A zero amount, or a unit
// called just "Amount", adds nothing to the type.
QString AmountText(const ListedActivity& activity)
{
    const QString unit = UserList.ActivityTypeUnit(activity.type);
    return unit == "Amount" || activity.amount == 0 ? QString()
                                                    : Format(" (%s %s)", CAmount.Display(activity.amount), unit);
}

class CRepActivityCalendar : public ReportDialog {
public:
    CRepActivityCalendar() : ReportDialog("Unit Calendar", "10.01i")
    {
        activities.types->selectAll();
        activities.den.EnabledBy(activities.dens);
        format.Across().OnChange([this] { OnLoad(); });
        SetContent(Row{activities, Gap(12),
                       Stack{theme.Limit(LongestTheme).CaptionAbove(), format, withDetails,
                             Check("Double space", options.doubleSpace), AlwaysPortrait(options.alwaysPortrait)}});
    }

private:
    // Also runs whenever the format changes. Details belong to the calendar alone, so choosing the
    // list clears and disables the box; choosing the calendar enables it but does not tick it
    // again.
    void OnLoad() override
    {
        const bool grid = Layout(format.Value()) == Layout::Calendar;
        withDetails.SetEnabled(grid).Set(grid && withDetails.Value());
    }

    bool BuildReport() override
    {
        const bool grid = options.format == Layout::Calendar;
        if (!StartWideReport(grid, options.alwaysPortrait))
            return false;
        Report.title = "Unit Calendar";
        ActivityQuery query = activities.Query();
        // The calendar asks for whole months because its tables run from the 1st to the last day.
        query.calendarOnly = query.wholeMonths = grid;
        ActivityWalk walk(query);
        // Without dens there is a single pass, with WholePack in place of a den number.
        for (const int den : query.dens ? activities.Dens() : std::vector{WholePack}) {
            const ActivitySection& section = walk.Section(den);
            if (!grid) {
                PrintList(section, den);
                continue;
            }
            // Without an end date, the last activity may run on into the next month.
            const QDate end = section.end.ToQDate();
            for (const auto& [first, month] : MonthsOf(section, query.end.IsEmpty() ? end.addMonths(1) : end))
                PrintMonth(section, den, first, month);
        }
        return EndReport();
    }

    // With both kinds of activities the subtitle is taken up by the den's name, so the theme moves
    // into the title in parentheses. Otherwise the theme is the subtitle.
    void SetTitles(int den, const QString& month = {}) const
    {
        const bool both = options.packActivities && options.denActivities;
        Header.title = (options.packActivities ? UnitTitle("Calendar") : DenDisplayName(den) + " Calendar") + month +
                       (both && !theme.IsEmpty() ? Format(" (%s)", theme.Value()) : QString());
        SetSubtitle(both ? Format("(Includes %s)", DenDisplayName(den)) : theme.Value());
    }

    void PrintList(const ActivitySection& section, int den) const
    {
        SetTitles(den);
        ResetGroup();
        Column = {.main = Spread(ListColumns, {"", "", "Time", "Type", "Location", "Remarks"}), .blankLines = 0};
        StartPage(1);
        // month starts at 0, which no date has, so the first activity gets a heading too. An
        // activity of several days is listed once, under the month it starts in.
        for (int month = 0; const ListedActivity& activity : section.activities) {
            if (std::exchange(month, activity.date.GetMonth()) != activity.date.GetMonth()) {
                BlankLine(Page.hasBody);
                Header.group = PageHeading{.text = MonthName(month), .blankLines = 0};
                PrintGroup();
            }
            PrintLine(ListColumns,
                      {"", activity.date.Display(), activity.time, activity.type, activity.location, activity.remarks});
            BlankLine(options.doubleSpace);
        }
    }

    void PrintMonth(const ActivitySection& section, int den, QDate first, const Month& month) const
    {
        SetTitles(den, Format(" - %s %04d", MonthName(first.month()), first.year()));
        ResetColumns();
        Table.across = Table.enclose = true;
        SetTableWidth(Hundredths(GetPageWidth() / DaysInWeek));
        for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
            Table.Add(day);
        StartPage(1);
        // sunday is the day number of the row's first column and can be zero or less. If the 1st
        // has day of week 3, sunday starts at -2 and day 1 lands in cell 1 - (-2) = 3, under
        // Wednesday.
        for (int sunday = 1 - CDate8(first).DayOfWeek(); sunday <= first.daysInMonth(); sunday += DaysInWeek)
            PrintWeek(section, month, sunday, first.daysInMonth());
        ResetTable();
        if (options.includeDetails)
            PrintDetails(section, month);
    }

    // The days of the month count from 1; the first week's Sunday may come before that.
    void PrintWeek(const ActivitySection& section, const Month& month, int sunday, int lastDay) const
    {
        std::vector<TableLine> lines(options.includeDetails ? 5 : 6);
        const auto write = [&](std::size_t line, int day, const QString& text) {
            lines.resize(std::max(lines.size(), line + 1));
            lines[line].cells.resize(DaysInWeek);
            lines[line].cells[day - sunday] = text;
        };
        for (int day = std::max(sunday, 1); day < sunday + DaysInWeek && day <= lastDay; ++day) {
            write(0, day, QString::number(day));
            const std::vector<int> places = month.contains(day) ? month.at(day) : std::vector<int>();
            for (std::size_t index = 0; index < std::min(places.size(), MostInADay); ++index) {
                const QString& type = section.activities[places[index]].type;
                write(index + 2, day,
                      options.includeDetails ? Format("%s (%d)", type, places[index] + 1) : type + " (cont)");
            }
        }
        TableData(lines);
    }

    void PrintDetails(const ActivitySection& section, const Month& month) const
    {
        // The set keeps an activity of several days from being listed once per day and puts the
        // places in ascending order. One that runs into the next month is listed under both
        // months.
        std::set<int> places;
        for (const auto& [day, ofDay] : month)
            places.insert(ofDay.begin(), ofDay.end());
        BlankLine();
        Column = {Spread(DetailColumns, {" # ", "Date", "Time", "Type", "Location", "Remarks"})};
        PrintColHeader();
        for (const int place : places) {
            const ListedActivity& activity = section.activities[place];
            PrintLine(DetailColumns, {Format("(%d)", place + 1), activity.date.Display(), activity.time,
                                      activity.type + AmountText(activity), activity.location, activity.remarks});
            BlankLine(options.doubleSpace);
        }
    }

    // Must stay ahead of the fields below, whose initialisers use it; members are initialised in
    // the order of their declaration.
    UnitCalendarOptions& options = Remember(Preferences.reports.unitCalendar);
    ActivityQueryFields activities{options, Remember(ActivityDefault), {.start = "Start Date:", .end = "End Date:"}};
    Text theme{"Theme (optional):"};
    Radio format{"Format", {"List", "Calendar"}, options.format};
    Check withDetails{"Include activity details", options.includeDetails};
};

} // namespace

void RunUnitCalendar()
{
    CRepActivityCalendar().DoModal();
}
