/*
 * Prints three detail reports for scouts: rank requirements, Wolf and Bear electives, and Faith In
 * God. Each dialog hands PrintAwardDetails or PrintDetails a function that prints one scout's
 * part. That function takes what was earned from Advancement and the names and numbering from
 * AdvancementDefs, matching the two by a common index, so it depends on the right scout being
 * loaded when it is called.
 */
#include "kvl/foundation/text/format.h"
#include "lanternova/data/rules/reqt_lists.h"
#include "lanternova/reports/advancement/advancement_reports.h"
#include "lanternova/reports/advancement/details_dialog.h"

namespace {

constexpr int ElectiveRows = 30;
constexpr int FaithInGodCategories = 5;

class CRepRankAwardDetails : public DetailsDialog {
public:
    CRepRankAwardDetails() : DetailsDialog("Rank Award Details", "10.03m")
    {
        // The rank goes along as the int data of its row, and the function in BuildReport casts it
        // back to Rank.
        for (const Rank rank : AllRanks)
            ranks->Add(AdvancementDefs.RankName(rank), int(rank));
        SetAwardChoice(ranks, 6, options.subRequirements);
    }

private:
    bool BuildReport() override
    {
        return PrintAwardDetails("RNK_DTLS", "Rank Award Details", ranks, options.subRequirements,
                                 [this](int rank) { PrintRank(AdvancementDefs.OfRank(Rank(rank))); });
    }

    // A rank's list is never split between pages.
    void PrintRank(const RankDef& rank) const
    {
        Header.group = {.text = rank.name, .once = true};
        PrintGroup();
        const Layouts columns{Left(3), Left(30), Left(10), Left(47)};
        Block block;
        // The last entry is included: a rank with first 8 and last 19 gives twelve lines. One
        // entry number serves the definition, the date and the part marks. The lines are gathered
        // in a single block, which is handed over whole to keep them together.
        for (int entry = rank.first; entry <= rank.last; ++entry) {
            const RequirementDef& def = AdvancementDefs.requirements[entry];
            const DateText& date = Advancement.requirementDates[entry];
            block.Add(columns, {def.Label(), ShownDate(date),
                                OpenParts(def.numbering, date, Advancement.requirementPartMarks[entry],
                                          options.subRequirements)});
        }
        BuildReportLines(block);
        BlankLine(2);
    }

    // Kept under activityBadgeDetails, so a change made here shows wherever else that part of the
    // preferences is used.
    ActivityBadgeDetailsOptions& options = Remember(Preferences.reports.activityBadgeDetails);
    List ranks{"Include Rank(s)"};
};

class CRepElectiveDetails : public DetailsDialog {
public:
    CRepElectiveDetails() : DetailsDialog("Wolf/Bear Elective Details", "10.03l")
    {
        kinds.Multiple().Rows(2);
        kinds->Add("Wolf Electives", 0);
        kinds->Add("Bear Electives", 1);
        // Lets the dialog open with a kind already chosen.
        kinds->SelectRow(0);
        SetContent(Row{scouts, Gap(12), kinds});
    }

private:
    bool BuildReport() override
    {
        // Read once before printing starts, so that the same kinds are used for each scout.
        const std::vector<int> chosen = kinds->SelectedData();
        return PrintDetails("ELEC_DTLS", "Elective Details", {.protectedName = false}, [&] {
            for (const int kind : chosen)
                PrintElectives(kind == 0 ? Rank::Wolf : Rank::Bear);
        });
    }

    static void PrintElectives(Rank rank)
    {
        const Layouts columns{Left(20), Centered(15), Left(55)};
        // The first heading names the rank, so the column headings are set and printed anew for
        // each kind.
        Column = {Spread(columns, {AdvancementDefs.RankName(rank) + " Electives", "# Complete", "Details"})};
        PrintColHeader();
        const ElectivesView<const ADVANCEMENT> electives = std::as_const(Advancement).Electives(rank);
        Block block;
        // Ends at 30 or at the last definition, whichever comes first: 22 definitions give slots 0
        // to 21. Unnamed electives are passed over while slot still counts on, which keeps credits
        // and parts matched to their definitions.
        for (int slot = 0; slot < std::min<int>(ElectiveRows, int(electives.defs.size())); ++slot) {
            const ElectiveDef& def = electives.defs[slot];
            if (def.name.isEmpty())
                continue;
            // Without numbering there are no parts to list, so the cell stays empty.
            const QString parts =
                def.numbering.isEmpty() ? QString() : BuildReqtCountList(def.numbering, electives.parts[slot]);
            block.Add(columns, {def.name, electives.credits[slot], parts});
        }
        BuildReportLines(block);
        BlankLine(2);
    }

    List kinds{"Include Elective(s)"};
};

class CRepFaithInGodDetails : public DetailsDialog {
public:
    CRepFaithInGodDetails() : DetailsDialog("Faith In God Details", "10.03o") { SetContent(scouts); }

private:
    bool BuildReport() override
    {
        return PrintDetails("FIG", "Faith In God Details", {.blankLinesAfter = 1, .continued = false}, [] {
            Block block;
            for (int part = 0; part < FaithInGodSections; ++part) {
                block.Add({Left(40).Bold(), Left(10)}, {AdvancementDefs.faithInGodSections[part].name + ':',
                                                        ShownDate(Advancement.faithInGodDates[part])});
            }
            BuildReportLines(block);
            BlankLine(2);
            std::vector<ListedItem> items;
            // The first five entries of the sections dated above are the ones whose requirements
            // are listed.
            for (int category = 0; category < FaithInGodCategories; ++category) {
                const FaithInGodSection& section = AdvancementDefs.faithInGodSections[category];
                items.push_back(ListHeading(section.name));
                items.push_back({{" "}});
                // Here the end comes from a count, not from an included last entry as in
                // PrintRank: first 10 with count 4 covers 10 to 13. The number indexes flags and
                // texts across the sections, without starting again at 0 for each.
                for (int requirement = section.first; requirement < section.first + section.count; ++requirement) {
                    items.push_back({{Advancement.faithInGodFlags[requirement] ? "X" : "__",
                                      AdvancementDefs.faithInGodRequirements[requirement]}});
                }
                items.push_back({{" "}});
            }
            PrintListCols({{Left(5)}, {Left(40)}}, std::move(items), {.sets = 2, .keepGroups = true, .barredRows = 11});
        });
    }
};

} // namespace

void RunRankAwardDetails()
{
    CRepRankAwardDetails().DoModal();
}

void RunElectiveDetails()
{
    CRepElectiveDetails().DoModal();
}

void RunFaithInGodDetails()
{
    CRepFaithInGodDetails().DoModal();
}
