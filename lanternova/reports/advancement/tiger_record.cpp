/*
 * Lets the user pick scouts and closing sections, then prints an advancement record for each scout
 * picked: the Tiger requirements, the electives, the track beads and the chosen award sections.
 * BuildReport hands PrintScoutPages a callback, and the print functions inside it take no scout.
 * They read the shared Advancement record, so they belong inside that callback, where the current
 * scout's records have been read.
 */
#include "kvl/foundation/text/format.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/reports/advancement/advancement_reports.h"
#include "lanternova/reports/advancement/scout_record.h"

namespace {

constexpr int ElectiveSets = 3;

void PrintHeading(const QString& text)
{
    PrintLine({Centered(FullWidth()).In(FontSlot::ColumnHeading)}, {text});
    BlankLine();
}

class CRepTigerRecord : public ReportDialog {
public:
    CRepTigerRecord() : ReportDialog("Tiger Advancement Record", "10.03d")
    {
        // Activating a scout in the list does the same as pressing OK.
        scouts.OnActivate([this] { OnOK(); });
        SetContent(Row{
            scouts,
            Gap(12),
            Group("Display:",
                  Stack{Check("Academic/Sports Awards", options.academicSports),
                        Check("Special Awards", options.specialAwards), Check("Advancement remarks", options.remarks),
                        Check("Include signature block", options.signature)}),
        });
    }

private:
    bool BuildReport() override
    {
        if (!StartScoutReport("TREC", "Tiger Advancement Record"))
            return false;
        // Remarks and the signature block do not count here: with only those ticked the parts are
        // still 2 lines apart, while either kind of award brings the spacing to 0.
        const int spacing = options.academicSports || options.specialAwards ? 0 : 2;
        PrintScoutPages(scouts.Records(), {.blankLinesAfter = spacing}, [&](int) {
            PrintRequirements();
            BlankLine(spacing);
            PrintElectives();
            BlankLine(spacing);
            PrintBeads();
            BlankLine(spacing);
            PrintAwardSections(ChosenAwardSections(options));
        });
        return EndReport();
    }

    static void PrintRequirements()
    {
        // The bead counts go into the list's own heading row, so this part needs no PrintHeading.
        const TigerParts beads = Advancement.CountTigerAchievementParts();
        std::vector<ListedItem> items{ListHeading(
            Format("Tiger  (Beads - White: %d  Orange: %d  Black: %d)", beads.family, beads.den, beads.goSeeIt))};
        const RankDef& tiger = AdvancementDefs.OfRank(Rank::Tiger);
        // Both ends belong to the rank, so the last entry is printed too.
        for (int entry = tiger.first; entry <= tiger.last; ++entry)
            items.push_back(RequirementItem(entry));
        PrintListCols({{Left(4)}, {Left(27)}, {Centered(8)}}, std::move(items), {.sets = 2});
    }

    static void PrintElectives()
    {
        int credits = 0;
        // ElectiveItems adds to credits, so it starts at 0 and the list is built before the
        // heading that shows the total.
        std::vector<ListedItem> items = ElectiveItems(Rank::Tiger, 0, credits);
        PrintHeading(Format("Tiger Electives  (%d Electives)", credits));
        PrintListCols({{Centered(5)}, {Left(23)}}, std::move(items), {.sets = ElectiveSets});
    }

    static void PrintBeads()
    {
        std::vector<ListedItem> items;
        // Each award date gets a row, and one still empty shows as "__/__/__".
        for (const DateText& bead : Advancement.Electives(Rank::Tiger).awardDates)
            items.push_back({{"Bead:", ShownDate(bead)}});
        PrintHeading("Tiger Track Beads");
        PrintListCols({{Left(0).Bold()}, {Left(0)}}, std::move(items), {.sets = ElectiveSets});
    }

    // Held by reference, so the check boxes and BuildReport work on the same options.
    TigerRecordOptions& options = Remember(Preferences.reports.tigerRecord);
    MemberPicks scouts{"Select scout", MemberKind::Scout};
};

} // namespace

void RunTigerRecord()
{
    CRepTigerRecord().DoModal();
}
