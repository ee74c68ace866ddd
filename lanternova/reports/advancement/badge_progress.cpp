/*
 * Prints, for one rank, which requirements the scouts of the chosen dens have met. The rank picked
 * in the first list decides which dens the second one offers. BuildReport turns the rank's
 * requirements into columns, adds activity badge columns for Webelos and Arrow of Light, and calls
 * PrintDen for each selected den. PrintDen has to write its cells in the order in which the
 * columns were made. With numbered headings, a legend collected along with the columns follows
 * each den's table.
 */
#include "kvl/foundation/text/format.h"
#include "kvl/reports/lists.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_matrix.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/rank_activity_badges.h"
#include "lanternova/reports/advancement/advancement_matrix.h"
#include "lanternova/reports/advancement/advancement_reports.h"
#include "lanternova/reports/advancement/rank_dens.h"

namespace {

using Headings = BadgeProgressOptions::Headings;

constexpr int ShortText = 20;

// Offers the defined dens whose level works on the rank; the result is empty when none does.
Entries DensFor(Rank rank)
{
    Entries dens;
    for (const int den : DefinedDens()) {
        if (DenWorksOn(rank, UnitInfo.LevelOf(den)))
            dens.push_back({DenDisplayName(den), den});
    }
    return dens;
}

class CRepBadgeProgress : public ReportDialog {
public:
    CRepBadgeProgress() : ReportDialog("Badge Progress", "10.03b")
    {
        for (const Rank rank : AllRanks)
            badges->Add(AdvancementDefs.RankName(rank), int(rank));
        badges.Rows(6).OnSelect([this] { OnBadge(); });
        badges->SelectRow(0);
        dens.Multiple().Rows(8).Rule([this] { return !NoneSelected("Den", dens); });
        SetContent(Row{
            Stack{badges, dens},
            Gap(12),
            Stack{Radio("Column Headers",
                        {"Req't numbers with legend", "Full requirement description",
                         "Short requirement description (20 chars)"},
                        options.columnHeadings),
                  headers},
        });
        // Fills the den list for the first badge, whether or not selecting its row above has
        // already called the handler.
        OnBadge();
    }

private:
    // A value below Bobcat, such as a negative one for no selection, becomes Bobcat, so that the
    // lookups by rank get a real one.
    Rank Chosen() const { return Rank(std::max(badges->CurrentData(), int(Rank::Bobcat))); }

    void OnBadge()
    {
        // The old entries belong to the previous rank, so they are replaced as a whole and the
        // first den is selected afresh.
        dens->SetEntries(DensFor(Chosen()));
        dens->SelectRow(0);
    }

    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        const Rank rank = Chosen();
        const RankDef& def = AdvancementDefs.OfRank(rank);
        Header.title = "Badge Progress Report";
        Header.title.blankLines = 0;
        Header.subtitle = {.text = def.name, .blankLines = 2};

        std::vector<MatrixColumn> columns;
        std::vector<ListedItem> legend;
        // The range includes def.last. PrintDen walks the same range over requirementDates, which
        // keeps the marks under their headings.
        for (int entry = def.first; entry <= def.last; ++entry) {
            const RequirementDef& requirement = AdvancementDefs.requirements[entry];
            const QString& text = requirement.title;
            if (options.columnHeadings == Headings::NumbersWithLegend) {
                columns.push_back({requirement.number});
                legend.push_back({{requirement.number, text}});
            } else {
                columns.push_back({options.columnHeadings == Headings::ShortText ? text.left(ShortText) : text});
            }
        }
        // A heavy rule closes each group but the last. A group's first counts from the rank's own
        // first column, so a group with first 3 and count 4 ends at column 6. Adding 1 to group,
        // instead of taking 1 from the unsigned size, keeps an empty list from wrapping round.
        for (std::size_t group = 0; group + 1 < def.groups.size(); ++group)
            columns[def.groups[group].first + def.groups[group].count - 1].heavy = true;
        // PrintDen marks a cell for each slot that Own() gives, so these numbers must agree with
        // it.
        const int badgeColumns = rank == Rank::Webelos ? 3 : rank == Rank::ArrowOfLight ? 5 : 0;
        // The rule between requirements and badges has to be set before badge columns are added,
        // while back() is still the last requirement.
        if (badgeColumns > 0)
            columns.back().heavy = true;
        for (int badge = 1; badge <= badgeColumns; ++badge) {
            const QString heading = Format("Activity Badge #%d", badge);
            if (options.columnHeadings == Headings::NumbersWithLegend) {
                columns.push_back({Format("B%d", badge)});
                legend.push_back({{Format("B%d", badge), heading}});
            } else {
                columns.push_back({heading});
            }
        }
        const bool vertical = headers.Value() == VerticalHeaders;
        for (const int den : dens->SelectedData())
            PrintDen(rank, den, columns, vertical, legend);
        return EndReport();
    }

    void PrintDen(Rank rank, int den, const std::vector<MatrixColumn>& columns, bool vertical,
                  const std::vector<ListedItem>& legend) const
    {
        const RankDef& def = AdvancementDefs.OfRank(rank);
        bool first = true;
        const int printed =
            WalkMembers(MemberKind::Scout, ScoutsOfDen(ScoutIndex.Records(), den),
                        [&](int scout) {
                            // The table and the page begin with the first scout, so a den without
                            // scouts takes no page.
                            if (std::exchange(first, false)) {
                                BeginScoutMatrix(columns, {.vertical = vertical, .title = DenDisplayName(den)});
                                StartPage(1);
                            }
                            MatrixRow row({ReportName(MemberKind::Scout, scout)});
                            for (int entry = def.first; entry <= def.last; ++entry)
                                row.Mark(!Advancement.requirementDates[entry].IsEmpty());
                            if (rank == Rank::Webelos || rank == Rank::ArrowOfLight) {
                                const RankActivityBadges badges = GetRankActivityBadges(Advancement, rank);
                                for (const BadgeSlot& slot : badges.Own())
                                    row.Mark(!slot.date.IsEmpty());
                            }
                            row.Print();
                        },
                        {.withAdvancement = true});
        // No page was begun in this case, so there is none to end and no legend to print.
        if (printed == 0)
            return;
        if (options.columnHeadings == Headings::NumbersWithLegend) {
            BlankLine();
            PrintListCols({{Left(0), "Reqt #"}, {Left(0), "Description"}}, legend, {.sets = 2, .keepGroups = true});
        }
        EndPage();
        // The next den sets up its own table with its own title.
        ResetTable();
    }

    BadgeProgressOptions& options = Remember(Preferences.reports.badgeProgress);
    List badges{"Select Badge"};
    List dens{"Select Den(s)"};
    Radio headers = TableHeadersChoice();
};

} // namespace

void RunBadgeProgress()
{
    CRepBadgeProgress().DoModal();
}
