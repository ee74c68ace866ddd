/*
 * Prints a table of members against activity types, as amounts, ratios or percentages, for scouts
 * or for adults. ParticipationTable does the printing and calls back into the dialog: CountCell
 * gives the text of a cell, and PrintSummary runs after each group. CountCell also adds to the
 * column sums while it makes that text, so the summary depends on the group's cells having been
 * made first. PrintSummary then clears the sums for the next group.
 */
#include "kvl/foundation/text/statistics.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/activities/participation_table.h"

namespace {

using Totals = ParticipationSummaryOptions::Totals;

// The dialog offers these for scouts, and then again for adults.
enum Mode { Amounts, Ratios, Percentages, Modes };

// With 8 types or more a wide page is asked for.
constexpr std::size_t MostPortraitTypes = 7;
constexpr int NameWidth = 27;

// Of the members printed in one group, for one type.
struct ColumnSums {
    int members = 0;
    int credited = 0;
    // The sum of the members' percentages, divided by members for the average.
    int percents = 0;
};

class CRepActivityParticipationSummary : public ReportDialog {
public:
    CRepActivityParticipationSummary() : ReportDialog("Participation Summary", "10.01f")
    {
        display.OnChange([this] { OnLoad(); });
        withSummary.OnChange([this] { OnLoad(); });
        totals.Across().OnChange([this] { options.totals = Totals(totals.Value()); });
        table.activities.pack.OnChange([this] {
            // Adults have no den activities, so without the pack the same mode is chosen among the
            // scouts' entries: 4, the adults' ratios, becomes 1.
            if (!table.activities.pack.Value())
                display.Set(CurrentMode());
            OnLoad();
        });
        // The six entries of one radio are shown as two groups; first is 0 for the scouts and 3
        // for the adults.
        const auto choices = [this](const QString& title, int first) {
            return Group(title, Stack{display.Choice(first + Amounts), display.Choice(first + Ratios),
                                      display.Choice(first + Percentages)});
        };
        SetContent(Row{
            table.activities,
            Gap(12),
            Stack{Row{choices("Scouts", 0), choices("Adults", Modes)}, table.MemberFields(), withSummary,
                  Indented(totals), table.doubleSpace, AlwaysPortrait(options.alwaysPortrait)},
        });
        // Not bound to the option, so the stored choice has to be put in by hand.
        totals.Set(int(options.totals));
    }

private:
    // Entry 5 gives mode 5 % 3 = 2, Percentages, and kind 5 / 3 = 1, the adults.
    Mode CurrentMode() const { return Mode(display.Value() % Modes); }
    MemberKind Kind() const { return MemberKind(display.Value() / Modes); }

    void OnLoad() override
    {
        // Ratios have no summary, so the box is cleared as well as disabled; PrintSummary then
        // needs no test for that mode.
        withSummary.SetEnabled(CurrentMode() != Ratios).Set(CurrentMode() != Ratios && withSummary.Value());
        // Must follow the line above, which may just have cleared withSummary.
        totals.Offer(withSummary.Value() && CurrentMode() == Amounts, int(options.totals));
        table.SetKind(Kind());
    }

    bool BuildReport() override
    {
        ActivityWalk walk(table.activities.Query());
        // Types and sums must be in place before table.Print, whose callbacks index both by
        // column.
        types = walk.query.types;
        sums.assign(types.size(), {});
        if (!StartWideReport(types.size() > MostPortraitTypes, options.alwaysPortrait))
            return false;
        Header.title = UnitTitle("- Participation Summary");
        table.Print(walk, {.nameWidth = NameWidth,
                           .note = walk.query.Note(CurrentMode() == Percentages ? "; * Low attendance" : ""),
                           .caption = [this](int column) { return Caption(column, "# / Percent"); },
                           .cell = std::bind_front(&CRepActivityParticipationSummary::CountCell, this),
                           .afterGroup = [this](const ActivitySection& section) { PrintSummary(section); }});
        return EndReport();
    }

    QString Caption(int column, const QString& ofPercentages) const
    {
        const QString ofAmounts = "# / " + UserList.activityTypeUnits[types[column].data].Text();
        // Indexed by mode, so the order must be that of the enumerators.
        return std::array<QString, Modes>{ofAmounts, "Attend/Total", ofPercentages}[CurrentMode()];
    }

    QString LowMark(int column, int activities, int percent) const
    {
        // The minimum itself is enough: with a minimum of 50, 49 is marked and 50 is not. A type
        // without activities is not marked, nor is any adult.
        const bool low = activities > 0 && percent < UserList.activityTypeMinimumPercents[types[column].data];
        return low && Kind() == MemberKind::Scout ? " *" : "";
    }

    QString CountCell(int column, const Participation& part)
    {
        ColumnSums& sum = sums[column];
        // The values stand in the order of ColumnSums' fields. Each call counts one more member,
        // so a cell must be asked for only once.
        sum = {sum.members + 1, sum.credited + part.credited, sum.percents + part.Percent()};
        if (CurrentMode() == Percentages)
            return part.PercentText() + LowMark(column, part.activities, part.Percent());
        return CurrentMode() == Amounts ? part.AmountText() : part.RatioText();
    }

    QString SummaryCell(int column, const ActivitySection& section) const
    {
        Participation unit; // as if one member had attended everything
        for (const ListedActivity& activity : section.activities) {
            // Counts the activities of this column's type, and the next line adds up their
            // amounts.
            unit.attended += activity.column == column;
            unit.credited += activity.column == column ? activity.amount : 0;
        }
        // Member totals add up what the group's members were credited with; unit totals show what
        // the activities themselves offered.
        if (CurrentMode() == Amounts)
            return Totals(totals.Value()) == Totals::Member ? CMarker.Display(sums[column].credited)
                                                            : unit.AmountText();
        // A mean of percentages, in which each member weighs the same: 100, 50 and 75 give 225 / 3
        // = 75.
        const int average = Divide(sums[column].percents, sums[column].members, true);
        return Format("%d / %d%%%s", unit.attended, average, LowMark(column, unit.attended, average));
    }

    void PrintSummary(const ActivitySection& section)
    {
        if (options.includeSummary) {
            // Has to make the same choice as SummaryCell, or the label would not fit the figures.
            const QString label = CurrentMode() == Percentages               ? "Unit Summary:"
                                  : Totals(totals.Value()) == Totals::Member ? MemberWord(Kind()) + " Totals:"
                                                                             : "Unit Totals:";
            // As wide as the name column, so the cells that follow line up with the types above.
            Cells cells{{label, Right(NameWidth)}};
            for (int column = 0; column < std::ssize(types); ++column)
                cells.emplace_back(SummaryCell(column, section), ParticipationTable::TypeColumn());
            BlankLine();
            ParticipationTable::SetHeadings(types, {}, {.nameWidth = NameWidth, .caption = [this](int column) {
                                                            return Caption(column, "# / Avg Pct");
                                                        }});
            PrintColHeader();
            PrintLine(cells);
        }
        // Done whether or not a summary is printed, since CountCell adds in both cases and each
        // group must start from zero.
        sums.assign(types.size(), {});
    }

    ParticipationSummaryOptions& options = Remember(Preferences.reports.participationSummary);
    ParticipationTable table{"Include:", options, Remember(ActivityDefault), true};
    // CurrentMode and Kind work from the position, so the scouts' three entries come first and the
    // adults' follow in the same order.
    Radio display{"",
                  {"Amount Totals", "Attendance Ratios", "Attendance Percentages", "Amount Totals", "Attendance Ratios",
                   "Attendance Percentages"}};
    Check withSummary{"Include summary", options.includeSummary};
    Radio totals{"", {"Unit totals", "Member totals"}}; // not bound: the choice is kept while it is not offered

    // Of the report being built.
    Entries types;
    std::vector<ColumnSums> sums;
};

} // namespace

void RunParticipationSummary()
{
    CRepActivityParticipationSummary().DoModal();
}
