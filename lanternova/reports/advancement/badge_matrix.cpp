/*
 * Prints a matrix of scouts against the Webelos activity badges, with an X for an earned badge and
 * a star for one that is started. BuildReport sets up the columns once and then calls PrintPass,
 * either once for all selected scouts or once for each den in range. PrintPass prints the rows and
 * counts the scouts who still need each badge. The sort choice decides between the two forms and,
 * through OnSort, whether the den controls can be used.
 */
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_matrix.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/reports/advancement/advancement_matrix.h"
#include "lanternova/reports/advancement/advancement_reports.h"

namespace {

using Order = ActivityBadgeMatrixOptions::Order;

constexpr char InProgressNote[] = "( *Badge In Progress )";

Entries DenChoices()
{
    Entries dens{{" All Dens", WholePack}};
    // The upper bound is included, so that the unassigned den can be offered as well.
    for (int den = 0; den <= UnassignedDen; ++den) {
        if (IsDenDefined(den))
            dens.push_back({DenDisplayName(den), den});
    }
    return dens;
}

class CRepWebelosBadgeMatrix : public ReportDialog {
public:
    CRepWebelosBadgeMatrix() : ReportDialog("Webelos Activity Badge Matrix", "10.03g")
    {
        den.Name("Den");
        sort.OnChange([this] { OnSort(); });
        SetContent(Row{
            Stack{scouts, sort, Indented(Stack{den, separatePages})},
            Gap(12),
            Stack{Check("Include rank", options.includeRank), AlwaysPortrait(options.alwaysPortrait), headers},
        });
    }

private:
    // Brings the den controls in line with the sort choice before the user has changed it.
    void OnLoad() override { OnSort(); }

    void OnSort()
    {
        const bool byDen = sort.Value() == int(Order::ByDen);
        // The den controls are reset as well as disabled, so that they do not show a choice that
        // has no effect.
        if (!byDen) {
            den.Set(WholePack);
            separatePages.Set(false);
        }
        den.SetEnabled(byDen);
        separatePages.SetEnabled(byDen);
    }

    bool BuildReport() override
    {
        if (!StartUnitReport("Webelos Activity Badge Matrix"))
            return false;
        Header.title.blankLines = 2;
        StartPage();
        std::vector<MatrixColumn> columns;
        // The columns follow the badge index that PrintPass uses for its cells, so both must keep
        // the same order.
        for (const ActivityBadgeDef& badge : AdvancementDefs.activityBadges)
            columns.push_back({badge.name});
        BeginScoutMatrix(
            columns,
            {.nameWidth = 25, .columnWidth = 5, .share = true, .vertical = headers.Value() == VerticalHeaders});

        const std::vector<int> selected = scouts.Records();
        if (options.sort == Order::Alphabetically) {
            PrintTableHeader();
            PrintPass(selected, false);
            Report.countText = InProgressNote;
        } else {
            const int chosen = den.Value();
            // With all dens chosen the passes run from 0 through UnassignedDen; with den 3 chosen
            // both bounds are 3 and there is a single pass.
            for (int pass = chosen == WholePack ? 0 : chosen; pass <= (chosen == WholePack ? UnassignedDen : chosen);
                 ++pass) {
                Page.note = InProgressNote;
                PrintPass(ScoutsOfDen(selected, pass), true, pass);
            }
        }
        return EndReport();
    }

    void PrintPass(const std::vector<int>& members, bool byDen, int pass = WholePack)
    {
        std::vector<int> needing(AdvancementDefs.activityBadges.size());
        const int printed =
            WalkMembers(MemberKind::Scout, members,
                        [&](int scout) {
                            // The header waits for the first scout, so an empty den prints none.
                            // Asking for front() is valid here because the callback runs for a
                            // member of the list.
                            if (byDen && scout == members.front()) {
                                Table.title = DenDisplayName(pass);
                                PrintTableHeader();
                            }
                            QStringList label{ReportName(MemberKind::Scout, scout)};
                            if (options.includeRank)
                                label << "  " + AdvancementDefs.RankName(CurrentRank());
                            MatrixRow row(label);
                            for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
                                const bool earned = !Advancement.activityBadgeDates[badge].IsEmpty();
                                // A badge that is started but not earned still counts as needed.
                                needing[badge] += !earned;
                                row.Text(earned ? "X" : Advancement.ActivityBadgeStarted(badge) ? "*" : "");
                            }
                            row.Print();
                        },
                        {.withAdvancement = true});
        // An empty den ends here without totals or a page feed; the ungrouped table goes on to its
        // totals even with no rows.
        if (printed == 0 && byDen)
            return;
        // Dens that share a page are set apart by blank lines and get no totals.
        if (!byDen || options.separatePages) {
            PrintMatrixTotals("Scouts Needing Badge:", needing);
            FormFeed(1, false, false);
        } else {
            BlankLine(2);
        }
    }

    // Members are initialised in the order of declaration, so options must stand before the
    // controls that are given its fields.
    ActivityBadgeMatrixOptions& options = Remember(Preferences.reports.activityBadgeMatrix);
    SelectionCombo scouts{"Include", MemberKind::Scout};
    Radio sort{"Sort", {"Alphabetically", "Group by Den"}, options.sort};
    Combo den{"", DenChoices()};
    Check separatePages{"Print each group on separate page", options.separatePages};
    Radio headers = TableHeadersChoice();
};

} // namespace

void RunActivityBadgeMatrix()
{
    CRepWebelosBadgeMatrix().DoModal();
}
