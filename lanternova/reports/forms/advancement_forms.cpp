/*
 * Prints two blank advancement records to be filled in by hand, one for Bobcat through Arrow of
 * Light and one for Tiger. Requirement labels and elective names come from AdvancementDefs, while
 * the dates, boxes and check marks are constant blanks. Helpers collect ListedItem rows, which go
 * to PrintHalves or PrintListCols; lines of mixed captions and blanks go through a Block to
 * BuildReportLines. Each Build function runs under RunReport, gives up when StartReport refuses,
 * and otherwise prints its parts in page order and returns the result of EndReport.
 */
#include "kvl/reports/lists.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/rules/rank_activity_badges.h"
#include "lanternova/reports/advancement/scout_record.h"
#include "lanternova/reports/forms/forms.h"

#include <algorithm>

namespace {

using Items = std::vector<ListedItem>;

const QString DateBlank = "__/__/__";
const QString Box = "[__]";
const QString CheckBlank = "___";

// Number, title, date, and the elective box of the Bear requirements.
const std::vector<ListColumn> RankColumns{{Left(4)}, {Left(27)}, {Centered(8)}, {Centered(5)}};
// Two headings of 45 characters each. A half in RankColumns is 4 + 27 + 8 + 5 = 44 wide, so it
// fits within one of them.
const Layouts HalfHeadings{Centered(45).In(FontSlot::ColumnHeading), Centered(45).In(FontSlot::ColumnHeading)};

// The Bear groups, each before the requirement of that number.
struct BearGroup {
    // Counted from 1 within the rank; it is not an index into AdvancementDefs.requirements.
    int before;
    const char* heading;
};
constexpr BearGroup BearGroups[] = {
    {1, "God  (1 required)"}, {3, "Country  (3 required)"}, {8, "Family  (4 required)"}, {14, "Self  (4 required)"}};

ListedItem Requirement(int entry, const QString& box = {})
{
    // Number and title are parted by a TAB in the label. value() gives an empty string for a
    // missing part, so a label without a TAB goes whole into the number column and leaves the
    // title empty.
    const QStringList label = AdvancementDefs.requirements[entry].Label().split('\t');
    return {{label.value(0), label.value(1), DateBlank, box}};
}

// Both from and to count from 0 within the rank, and to is the first requirement left out; a
// negative to runs through the rank's last. With 0 and 4 the entries are def.first to def.first +
// 3, and a second call with from = 4 goes on without a gap or a repeat. A to beyond the rank stops
// at its last requirement.
void AddRequirements(Items& items, Rank rank, int from = 0, int to = -1)
{
    const RankDef& def = AdvancementDefs.OfRank(rank);
    const int last = to < 0 ? def.last : std::min(def.last, def.first + to - 1);
    for (int entry = def.first + from; entry <= last; ++entry)
        items.push_back(Requirement(entry));
}

void AddBadges(Items& items, std::span<const BadgeSlot> badges)
{
    for (const BadgeSlot& slot : badges)
        items.push_back({{"-", slot.name, DateBlank}});
}

// A check blank for each of the first so many elective slots of the rank, by name, the empty slots last.
Items ElectiveChecks(Rank rank, std::size_t count)
{
    Items items;
    for (const ElectiveDef& elective : AdvancementDefs.Electives(rank)) {
        if (items.size() == count)
            break;
        items.push_back({{CheckBlank, elective.name}});
    }
    // Sorted before the padding, because the rows with an empty name have to stay behind the real
    // ones. The cut at count comes earlier still, so it goes by slot order and not by the
    // alphabet.
    SortByElectiveName(items);
    items.resize(count, ListedItem{{CheckBlank, ""}});
    return items;
}

void StartForm(const QString& title)
{
    Header.title = title;
    StartPage(0, true);
    PrintLine({Left(10).Bold(), Left(35)}, {"Scout:", QString(30, '_')});
    BlankLine();
}

void PrintAwards(const QString& title, int rows)
{
    PrintListCols({{Left(0)}, {Centered(0)}}, Items(rows, ListedItem{{QString(20, '_'), DateBlank}}), {.title = title});
}

void PrintCenteredHeading(const QString& text)
{
    PrintLine({Centered(FullWidth()).In(FontSlot::ColumnHeading)}, {text});
    BlankLine();
}

void AddLeadership(Block& block)
{
    const QString span = DateBlank + " - " + DateBlank;
    block.Add({Left(15).Bold(), Left(13).Bold(), Left(20), Left(13).Bold(), Left(20)},
              {"Leadership", "Denner:", span, "Asst Denner:", span});
}

void PrintRanks()
{
    Items left{ListHeading("Bobcat")};
    AddRequirements(left, Rank::Bobcat);
    left.emplace_back();
    left.push_back(ListHeading("Wolf"));
    AddRequirements(left, Rank::Wolf);

    Items right{ListHeading("Bear")};
    const RankDef& bear = AdvancementDefs.OfRank(Rank::Bear);
    for (int entry = bear.first; entry <= bear.last; ++entry) {
        const int number = entry - bear.first + 1;
        // The heading goes in just before the requirement whose number it names: at entry
        // bear.first + 2 the number is 3, so "Country" is pushed first and requirement 3 after it.
        for (const BearGroup& group : BearGroups) {
            if (group.before == number) {
                // Only the first heading carries "[Elect]", which thus stands once at the top of
                // the column of boxes.
                ListedItem heading{{"", group.heading, "", number == 1 ? "[Elect]" : ""}};
                heading.font = FontSlot::DataLabel;
                right.push_back(heading);
            }
        }
        right.push_back(Requirement(entry, Box));
    }
    PrintHalves(RankColumns, std::move(left), std::move(right));
}

void PrintElectives()
{
    constexpr std::size_t Shown = 30;
    // Each rank is padded to 30 rows, so Bear begins at item 30 of 60 however few electives Wolf
    // has. Four sets of 15 then give each rank two sets, to match the two headings.
    Items items = ElectiveChecks(Rank::Wolf, Shown);
    Items bear = ElectiveChecks(Rank::Bear, Shown);
    items.insert(items.end(), bear.begin(), bear.end());
    PrintLine(HalfHeadings, {"Wolf Electives", "Bear Electives\n"});
    PrintListCols({{Right(4)}, {Left(18)}}, std::move(items), {.sets = 4});
}

void PrintArrowPointsAndDenners()
{
    // The first four columns are for Wolf, 8 + 12 + 8 + 16 = 44 characters, and the last four for
    // Bear. The wider fourth column moves Bear over to its own half.
    const Layouts columns{Left(8).Bold(), Left(12), Left(8).Bold(), Left(16),
                          Left(8).Bold(), Left(12), Left(8).Bold(), Left(12)};
    Block block;
    block.Add(HalfHeadings, {"Wolf Arrow Points", "Bear Arrow Points\n"});
    block.Add(columns, {"Gold:", DateBlank, "Silver:", DateBlank, "Gold:", DateBlank, "Silver:", DateBlank});
    // Each row adds two silver dates for each rank; with the one beside the gold date that makes
    // 11 per rank. The last row ends in a line break, to part it from the leadership line.
    for (int point = 1; point <= 5; ++point)
        block.Add(columns, {"Silver:", DateBlank, "Silver:", DateBlank, "Silver:", DateBlank,
                            "Silver:", DateBlank + (point == 5 ? "\n" : "")});
    AddLeadership(block);
    BuildReportLines(block);
    BlankLine(2);
}

void PrintWebelos()
{
    NeedLines(31);
    Items left{ListHeading("Webelos Activity Badges")};
    for (const ActivityBadgeDef& badge : AdvancementDefs.activityBadges)
        left.push_back({{"-", badge.name, DateBlank}});
    left.emplace_back();
    left.push_back(ListHeading("Compass Points"));
    for (int point = 0; point < CompassSlots; ++point)
        left.push_back({{"-", point == 0 ? "Emblem" : "Point", DateBlank}});

    // The badges of a scout who has earned nothing yet, under the current rules.
    ADVANCEMENT blank;
    blank.newWebelosHandbook = 1;
    const RankActivityBadges webelos = GetRankActivityBadges(blank, Rank::Webelos, true);
    const RankActivityBadges arrow = GetRankActivityBadges(blank, Rank::ArrowOfLight, true);
    Items right{ListHeading("Webelos")};
    // The rank's own badges stand between its fourth and fifth requirement. The 4 that ends this
    // call and the 4 that starts the next one have to change together, or a requirement is lost or
    // printed twice; the same goes for the 6 of Arrow of Light.
    AddRequirements(right, Rank::Webelos, 0, 4);
    AddBadges(right, webelos.Own());
    AddRequirements(right, Rank::Webelos, 4);
    right.emplace_back();
    right.push_back(ListHeading("Arrow of Light"));
    AddRequirements(right, Rank::ArrowOfLight, 0, 6);
    AddBadges(right, arrow.Own());
    AddRequirements(right, Rank::ArrowOfLight, 6);
    PrintHalves(RankColumns, std::move(left), std::move(right));

    Block block;
    AddLeadership(block);
    BuildReportLines(block);
    BlankLine(2);
}

bool BuildAdvancementRecordForm()
{
    // A report that did not start is not ended either, so EndReport is reached only past this
    // check.
    if (!StartReport())
        return false;
    StartForm("Cub/Webelos Advancement Record");
    PrintRanks();
    PrintElectives();
    PrintArrowPointsAndDenners();
    PrintWebelos();
    PrintAwards("Academic/Sports Awards", 18);
    PrintAwards("Special Awards", 18);
    return EndReport();
}

bool BuildTigerRecordForm()
{
    if (!StartReport())
        return false;
    StartForm("Tiger Advancement Record");
    Items tiger{ListHeading("Tiger")};
    AddRequirements(tiger, Rank::Tiger);
    // The fourth column is left off, as it holds the box that only the Bear requirements have.
    PrintListCols({RankColumns.begin(), RankColumns.begin() + 3}, std::move(tiger), {.sets = 2});

    PrintCenteredHeading("Tiger Electives");
    // Here count is the full ElectiveSlots, so slots without an elective come out at the end as
    // check blanks with no name.
    PrintListCols({{Centered(5)}, {Left(23)}}, ElectiveChecks(Rank::Tiger, ElectiveSlots), {.sets = 3});

    PrintCenteredHeading("Tiger Track Beads");
    PrintListCols({{Left(0).Bold()}, {Left(0)}}, Items(12, ListedItem{{"Bead:", DateBlank}}), {.sets = 3});

    PrintAwards("Academic/Sports Awards", 12);
    PrintAwards("Special Awards", 12);
    return EndReport();
}

} // namespace

void RunAdvancementRecordForm()
{
    RunReport(BuildAdvancementRecordForm);
}

void RunTigerRecordForm()
{
    RunReport(BuildTigerRecordForm);
}
