/*
 * Prints a list of activities for the pack, for each chosen den, or for both, with a count by type
 * below each list. Pack and den activities are read through separate walks, each with a query of
 * one kind, so that a pack activity is not repeated under every den. PrintSection lays out either
 * kind and takes its note from the query of the walk that supplied the section.
 */
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/activities/query_fields.h"

namespace {

const Layouts Columns{Left(10), Left(12), Centered(10), Left(20), Left(30)};

// Prints the types in blocks of eight, names above counts, and only the first block is headed
// "Totals:". Ten types make a block of eight and one of two. A type without activities shows 0.
void PrintTypeTotals(const Entries& types, const ActivitySection& section)
{
    constexpr int TypesAcross = 8;
    Block block;
    for (int first = 0; first < std::ssize(types); first += TypesAcross) {
        Cells names{{first == 0 ? "Totals:" : "", Left(8).Bold()}};
        Cells counts{Left(8)};
        for (int column = first; column < std::min(first + TypesAcross, int(types.size())); ++column) {
            names.emplace_back(types[column].text, Centered(10));
            // An activity's column is the index of its type in the query, the same numbering as
            // types here.
            counts.emplace_back(std::ranges::count(section.activities, column, &ListedActivity::column), Centered(10));
        }
        block.Add(names).Add(counts).Blank();
    }
    BuildReportLines(block);
}

// Works on a copy, so the caller's query keeps both flags.
ActivityQuery OneKind(ActivityQuery query, bool pack)
{
    query.pack = pack;
    query.dens = !pack;
    return query;
}

class CRepActivityList : public ReportDialog {
public:
    CRepActivityList() : ReportDialog("Activity List", "10.01b")
    {
        activities.den.EnabledBy(activities.dens);
        SetContent(Stack{activities, Check("Double space", options.doubleSpace)});
    }

private:
    bool BuildReport() override
    {
        if (!StartUnitReport("Activity List"))
            return false;
        Column = {Spread(Columns, {"Date", "Type", "Amount", "Location", "Remarks"})};
        // A den's list holds the pack's activities too: with both kinds, the pack's stand under the pack's heading
        // and each den's section lists its own.
        const ActivityQuery query = activities.Query();
        if (query.pack) {
            ActivityWalk pack(OneKind(query, true));
            SetSubtitle(query.dens ? DenDisplayName(WholePack) : QString());
            PrintSection(pack.query, pack.Section(WholePack));
        }
        if (query.dens) {
            // One walk serves all the dens.
            ActivityWalk dens(OneKind(query, false));
            for (const int den : activities.Dens()) {
                SetSubtitle(DenDisplayName(den));
                PrintSection(dens.query, dens.Section(den));
            }
        }
        return EndReport();
    }

    void PrintSection(const ActivityQuery& query, const ActivitySection& section) const
    {
        section.SetDateLine();
        StartPage(1);
        for (const ListedActivity& activity : section.activities) {
            PrintLine(Columns, activity.Texts(activity.amount));
            BlankLine(options.doubleSpace);
        }
        // Double spacing has already left a blank line after the last activity, so one is added
        // only without it.
        BlankLine(!options.doubleSpace);
        PrintTypeTotals(query.types, section);
        const auto count = section.activities.size();
        Page.note = Format("   ( %d Activit%s; %s)", count, count == 1 ? "y" : "ies", query.Includes());
        EndPage();
    }

    ActivityListOptions& options = Remember(Preferences.reports.activityList);
    ActivityQueryFields activities{options, Remember(ActivityDefault)};
};

} // namespace

void RunActivityList()
{
    CRepActivityList().DoModal();
}
