/*
 * Counts, den by den, the awards that scouts earned between two dates and prints the counts as a
 * matrix with a row for each den, grouped by den level. BuildReport first goes through the scouts,
 * reads each one into the global Advancement record and has Count add it to the totals of the
 * scout's den. Printing starts after that pass and works from the totals alone. Columns, the array
 * built in Count and DenCounts::earned are matched by position, so a new column needs the same
 * place in all three.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/common/member_matrix.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/advancement/advancement_matrix.h"
#include "lanternova/reports/advancement/advancement_reports.h"

namespace {

// The columns, in order; a heavy rule stands before Wolf, Bear, Webelos, the loops and the special awards.
const std::vector<MatrixColumn> Columns{
    {"Bobcat"},
    {"Tiger"},
    {"Tiger Beads", true},
    {"Wolf"},
    {"Wolf Gold"},
    {"Wolf Silver", true},
    {"Bear"},
    {"Bear Gold"},
    {"Bear Silver", true},
    {"Webelos"},
    {"Arrow of Light"},
    {"Activity Badge"},
    {"Emblem"},
    {"Point", true},
    {"Acad/Sport Loop"},
    {"Acad/Sport Pin", true},
    {"Special Award"},
};

// What the scouts of one den earned in the period, column by column.
struct DenCounts {
    // Counts a scout even when he earned nothing in the period; a den left at zero gets no row.
    int scouts = 0;
    std::array<int, 17> earned{};
};

// Tests dates against a period that includes both its first and its last day.
class Period {
public:
    Period(const CDate8& start, const CDate8& end) : start(start.GetDate()), end(end.GetDate()) {}

    // The dates are compared as text, which gives date order as long as both sides use one
    // fixed-width, year-first form. The result is an int so that callers can add it up.
    int operator()(const DateText& date) const
    {
        const QString text = date.Text();
        // An empty date needs its own test: with an empty start it would otherwise pass, since an
        // empty text is not less than another empty one.
        return !text.isEmpty() && text >= start && text <= end;
    }
    // The object passes itself as the predicate, so each date goes through the overload above.
    int operator()(std::span<const DateText> dates) const { return int(std::ranges::count_if(dates, *this)); }

private:
    QString start;
    QString end;
};

void Count(ADVANCEMENT& record, const Period& in, DenCounts& den)
{
    const auto& tiger = record.Electives(Rank::Tiger).awardDates;
    const auto& wolf = record.Electives(Rank::Wolf).awardDates;
    const auto& bear = record.Electives(Rank::Bear).awardDates;
    int loops = 0;
    int pins = 0;
    for (const SubjectKind kind : {SubjectKind::Academic, SubjectKind::Sports}) {
        for (const bool webelos : {false, true}) {
            const auto& dates = record.Subjects(kind, webelos).dates;
            // Loops and pins alternate: the fourth subject has its loop in dates[6] and its pin in
            // dates[7]. An award dated in the period in both the Cub and the Webelos list counts
            // twice.
            for (std::size_t award = 0; award < dates.size(); ++award)
                (award % 2 == 0 ? loops : pins) += in(dates[award]);
        }
    }
    int special = 0;
    // A date in a slot without an award name is not counted.
    for (int slot = 0; slot < SpecialAwardList::Capacity; ++slot)
        special += !record.specialAwards.name[slot].IsEmpty() && in(record.specialAwards.date[slot]);
    // The first Wolf and Bear date is the gold point and the rest are silver: with four dates in
    // the period, the first among them, the cells get 1 and 3.
    const std::array earned{
        in(record.RankDate(Rank::Bobcat)),
        in(record.RankDate(Rank::Tiger)),
        in(tiger),
        in(record.RankDate(Rank::Wolf)),
        in(wolf[0]),
        in(std::span(wolf).subspan(1)),
        in(record.RankDate(Rank::Bear)),
        in(bear[0]),
        in(std::span(bear).subspan(1)),
        in(record.RankDate(Rank::Webelos)),
        in(record.RankDate(Rank::ArrowOfLight)),
        in(record.activityBadgeDates),
        in(record.compassPointDates[0]),
        in(std::span(record.compassPointDates).subspan(1)),
        loops,
        pins,
        special,
    };
    ++den.scouts;
    for (std::size_t column = 0; column < earned.size(); ++column)
        den.earned[column] += earned[column];
}

class CRepAdvancementSummary : public ReportDialog {
public:
    CRepAdvancementSummary() : ReportDialog("Advancement Summary", "10.03a")
    {
        SetContent(Stack{Row{start, end}, headers});
    }

private:
    bool OnCheck() override
    {
        if (!BadDateOrder(start.Value(), end.Value(), true))
            return true;
        start.Focus();
        return false;
    }

    bool BuildReport() override
    {
        if (!StartUnitReport("Advancement Summary"))
            return false;
        Header.title.blankLines = 2;
        Header.date = Format("%s - %s", start.Value().Display(), end.Value().Display());
        StartPage();

        const Period period(start.Value(), end.Value());
        std::array<DenCounts, MaxDens> dens{};
        // The den number is an index into dens, so a scout whose den lies outside 0 to MaxDens - 1
        // is passed over before his record is read.
        for (const int scout : ScoutIndex.Records()) {
            const int den = UnitInfo.DenOf(scout);
            if (den < 0 || den >= MaxDens)
                continue;
            if (!Advancement.Read(scout))
                break;
            Count(Advancement, period, dens[den]);
        }

        BeginScoutMatrix(Columns, {.nameWidth = 30, .columnWidth = 3, .vertical = headers.Value() == VerticalHeaders});
        PrintTableHeader();
        // The outer loop goes by level, so dens come out from Tiger up to second-year Webelos and
        // by den number within a level.
        for (int level = int(DenLevel::Tiger); level <= int(DenLevel::SecondYearWebelos); ++level) {
            bool first = true;
            for (int den = 0; den < MaxDens; ++den) {
                if (dens[den].scouts == 0 || !IsDenDefined(den) || int(UnitInfo.LevelOf(den)) != level)
                    continue;
                // The exchange yields true once per level, so the heading comes just before the
                // first row and a level without counted scouts has none.
                if (std::exchange(first, false)) {
                    NeedLines(4);
                    TableSectionHeader(Format("%s Dens", ADVANCEMENT_DEFS::DenLevelName(level)));
                }
                MatrixRow row({"     " + DenDisplayName(den)});
                for (const int count : dens[den].earned)
                    row.Count(count);
                row.Print();
            }
        }
        return EndReport();
    }

    Date start{"Start Date:"};
    Date end{"End Date:"};
    Radio headers = TableHeadersChoice();
};

} // namespace

void RunAdvancementSummary()
{
    CRepAdvancementSummary().DoModal();
}
