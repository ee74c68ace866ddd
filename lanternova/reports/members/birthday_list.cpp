/*
 * Lists birthdays by month, scouts on the left and adults on the right. Birthdays collects and
 * sorts each group once, OfMonth picks out a month, and Side supplies the three cells that a group
 * adds to a row. The checks on hidden or protected dates come first, so nothing is started when
 * the list may not be made.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/date8.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/members/member_reports.h"

#include <QLocale>

namespace {

struct Birthday {
    CDate8 born;
    QString name;

    int Month() const { return born.GetMonth(); }
    QString Day() const { return born.Display(DateFormat::MonthDay); }
    // The age that he reaches at his next birthday.
    int NextAge() const { return born.ComputeYears(CDate8::Today()) + 1; }
};

// Those with a date of birth, by the day of the year.
std::vector<Birthday> Birthdays(MemberKind kind, const std::vector<int>& members)
{
    std::vector<Birthday> birthdays;
    WalkMembers(kind, members, [&](int member) {
        const CDate8 born = kind == MemberKind::Scout ? ScoutData.birthDate : AdultData.birthDate;
        // Members without a valid date are dropped here, so the later steps can rely on having a
        // month and a day.
        if (born.IsDate())
            birthdays.push_back({born, ReportName(kind, member)});
    });
    // Compares the displayed month and day, so the year of birth plays no part. Being stable, the
    // sort leaves members with the same day in the order of the walk.
    std::ranges::stable_sort(birthdays, {}, &Birthday::Day);
    return birthdays;
}

std::vector<Birthday> OfMonth(const std::vector<Birthday>& birthdays, int month)
{
    std::vector<Birthday> chosen;
    // Copying keeps the order, so a month's entries stay sorted by day.
    std::ranges::copy_if(birthdays, std::back_inserter(chosen),
                         [month](const Birthday& day) { return day.Month() == month; });
    return chosen;
}

// Name, day and age; empty for nobody.
std::vector<CellText> Side(const std::vector<Birthday>& birthdays, std::size_t row)
{
    // The shorter group still supplies three blank cells, which keeps the other group in its own
    // columns.
    if (row >= birthdays.size())
        return {"", "", ""};
    const Birthday& day = birthdays[row];
    return {day.name, day.Day(), day.NextAge()};
}

bool BuildBirthdayList()
{
    if (CheckProtectedFields({ProtectedField::DOB}, "Date of Birth", "Birthday List"))
        return false;
    // The list is made of the dates of birth, so hiding them on reports leaves nothing to print.
    if (Preferences.hide.birthDate) {
        Message("Dates of birth are hidden on your copy of the database.", "Protected Fields");
        return false;
    }
    if (!StartReport())
        return false;
    const std::vector<Birthday> scouts = Birthdays(MemberKind::Scout, ScoutIndex.Records());
    const std::vector<Birthday> adults = Birthdays(MemberKind::Adult, AdultIndex.Records());
    // An indent of 2, then name, date and age for each group. Both heading rows below use these
    // layouts, so headings and cells line up.
    const Layouts columns{Left(2), Left(30), Centered(8), Centered(10), Left(30), Centered(8), Centered(10)};
    Header.title = UnitTitle("Birthday List");
    Column.main = {{"", columns[0]},       {"Scouts", columns[1]}, {"Date", columns[2]}, {"Age", columns[3]},
                   {"Adults", columns[4]}, {"Date", columns[5]},   {"Age", columns[6]}};
    Column.top = {{"", columns[0]}, {"", columns[1]}, {"", columns[2]},    {"Next", columns[3]},
                  {"", columns[4]}, {"", columns[5]}, {"Next", columns[6]}};
    StartPage();
    for (int month = 1; month <= 12; ++month) {
        const std::vector<Birthday> scoutDays = OfMonth(scouts, month);
        const std::vector<Birthday> adultDays = OfMonth(adults, month);
        // The longer group sets the number of rows: three scouts and one adult give three, with
        // the adult cells blank in the last two. A month without birthdays gets no heading.
        const std::size_t rows = std::max(scoutDays.size(), adultDays.size());
        if (rows == 0)
            continue;
        Block block;
        // The rule separates a month from what stands above it, so it is left out when the page
        // has no body yet.
        if (Page.hasBody)
            block.Add({MiddleRule()});
        block.Add({{QLocale(QLocale::English).standaloneMonthName(month), Left(20).Bold()}});
        for (std::size_t row = 0; row < rows; ++row) {
            // The empty text fills the indent column; the two sides then add three cells each, to
            // match the seven layouts.
            std::vector<CellText> texts{""};
            std::ranges::move(Side(scoutDays, row), std::back_inserter(texts));
            std::ranges::move(Side(adultDays, row), std::back_inserter(texts));
            // The month's name stays with its first row.
            BuildReportLines(block.Add(columns, texts));
        }
    }
    return EndReport();
}

} // namespace

void RunBirthdayList()
{
    RunReport(BuildBirthdayList);
}
