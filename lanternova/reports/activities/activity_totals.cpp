/*
 * Prints a table of what each member was credited with, by activity type, for scouts or for
 * adults. The dialog wraps a ParticipationTable and supplies its captions and cells, while the
 * kind radio decides whose fields the table shows.
 */
#include "lanternova/common/report_dialog.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/activities/participation_table.h"

namespace {

constexpr std::size_t MostPortraitTypes = 10;

class CRepActivityTotals : public ReportDialog {
public:
    CRepActivityTotals() : ReportDialog("Activity Totals", "10.01h")
    {
        kind.Across().OnChange([this] { OnLoad(); });
        // Without pack activities only scouts can be reported. The radio is set before OnLoad,
        // which hands its value to the table.
        table.activities.pack.OnChange([this] {
            if (!table.activities.pack.Value())
                kind.Set(int(MemberKind::Scout));
            OnLoad();
        });
        SetContent(Row{table.activities, Gap(12),
                       Stack{Group("Members", Stack{kind, table.MemberFields()}), table.doubleSpace,
                             AlwaysPortrait(options.alwaysPortrait)}});
        CheckFirst(table.activities.start, table.activities.end);
    }

private:
    void OnLoad() override { table.SetKind(MemberKind(kind.Value())); }

    bool BuildReport() override
    {
        ActivityWalk walk(table.activities.Query());
        // Refers to the walk's own query, which lives until the table is printed; the caption
        // function reads it for each column.
        const Entries& types = walk.query.types;
        if (!StartWideReport(types.size() > MostPortraitTypes, options.alwaysPortrait))
            return false;
        Header.title = UnitTitle("- Activity Totals");
        table.Print(walk, {.nameWidth = 30,
                           .note = walk.query.Note(),
                           .caption = [&](int column) { return UserList.activityTypeUnits[types[column].data].Text(); },
                           .cell = [](int, const Participation& part) { return MarkerText(part.credited); }});
        return EndReport();
    }

    ActivityTotalsOptions& options = Remember(Preferences.reports.activityTotals);
    ACTIVITY_DEFAULT period; // its own: totals are wanted for all time
    // Must be declared after options and period, which its initializer uses.
    ParticipationTable table{"Include", options, period, false};
    Radio kind{"", {"Scouts", "Adults"}};
};

} // namespace

void RunActivityTotals()
{
    CRepActivityTotals().DoModal();
}
