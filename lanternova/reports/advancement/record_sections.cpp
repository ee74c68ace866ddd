/*
 * Prints the requirements, electives, badges and award dates of one scout, rank by rank. Each
 * section gathers rows into a left and a right list, which PrintHalves sets side by side. The
 * values come from the shared Advancement record and the names from AdvancementDefs, so the scout
 * must be loaded before either section is called. In the Cub section the Bear requirements also
 * yield credits that count towards the Bear electives, so they are built before the electives are
 * printed.
 */
#include "lanternova/reports/advancement/record_sections.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/rank_activity_badges.h"
#include "lanternova/reports/advancement/scout_record.h"

namespace {

// The requirement groups of the Bear badge, in the order of its groups.
constexpr const char* BearGroupNames[] = {"God", "Country", "Family", "Self"};

const std::vector<ListColumn> RankColumns{{Left(4)}, {Left(27)}, {Centered(8)}};
// Under the centred headings of the two halves.
const Layouts HalfHeadings{Centered(45).In(FontSlot::ColumnHeading), Centered(45).In(FontSlot::ColumnHeading)};

using Items = std::vector<ListedItem>;

QString Span(const DateText& start, const DateText& end)
{
    return Format("%s - %s", ShownDate(start), ShownDate(end));
}

// Both from and to are offsets within the rank, and to is exclusive; a negative to runs through
// the rank's last entry. From 0 to 4 adds the first four entries, and a second call from 4 adds
// the rest with no overlap, which lets a caller insert other rows between them.
void AddRequirements(Items& items, Rank rank, int from = 0, int to = -1)
{
    const RankDef& def = AdvancementDefs.OfRank(rank);
    const int last = to < 0 ? def.last : def.first + to - 1;
    for (int entry = def.first + from; entry <= last; ++entry)
        items.push_back(RequirementItem(entry));
}

// Adds the credits of each achievement to the caller's count without resetting it, so the caller
// sets the starting value.
Items BearItems(int& credits)
{
    const RankDef& bear = AdvancementDefs.OfRank(Rank::Bear);
    Items items{ListHeading(Format("Bear  (%d Red Beads Earned)", Advancement.BearProgressBeads()))};
    for (std::size_t group = 0; group < bear.groups.size(); ++group) {
        const RequirementGroup& range = bear.groups[group];
        // The remainder keeps the index within the four names whatever the number of groups.
        ListedItem heading{{"", Format("%s  (%d required)", BearGroupNames[group % 4], range.needed), ""}};
        heading.font = FontSlot::DataLabel;
        if (group == 0)
            heading.trailer = Cell("[Elect]", Centered(5));
        items.push_back(heading);
        // Achievement numbers are offsets within the Bear rank. They index the credits directly,
        // but need bear.first added to reach the shared requirement table.
        for (int achievement = range.first; achievement < range.first + range.count; ++achievement) {
            ListedItem item = RequirementItem(bear.first + achievement);
            const int count = Advancement.bearAchievementCredits[achievement];
            item.trailer = Cell(Format("[%d]", count), Centered(5));
            credits += count;
            items.push_back(item);
        }
    }
    // The rank's last entry is added on its own after the groups.
    items.push_back(RequirementItem(bear.last));
    return items;
}

void PrintElectives(int bearCredits)
{
    // Wolf is padded to one row more than the longer of the two lists, so at least one blank row
    // parts it from Bear. With counts of 20 and 24, Wolf takes 25 rows. Bear comes last and needs
    // no padding.
    const std::size_t most = std::max(AdvancementDefs.WolfElectiveCount(), AdvancementDefs.BearElectiveCount());
    int wolfTotal = 0;
    Items items = ElectiveItems(Rank::Wolf, most + 1, wolfTotal);
    // The count already holds the achievement credits, and the elective credits are added on top:
    // 3 from achievements and 7 from electives show as 10. Both lists must be built before the
    // heading below, which prints their totals.
    Items bear = ElectiveItems(Rank::Bear, 0, bearCredits);
    items.insert(items.end(), bear.begin(), bear.end());
    PrintLine(HalfHeadings, {Format("Wolf Electives  (%d Electives)", wolfTotal),
                             Format("Bear Electives  (%d Electives)\n", bearCredits)});
    PrintListCols({{Right(4)}, {Left(18)}}, std::move(items), {.sets = 4, .keepGroups = true});
}

void PrintArrowPoints()
{
    const auto& wolf = Advancement.Electives(Rank::Wolf).awardDates;
    const auto& bear = Advancement.Electives(Rank::Bear).awardDates;
    const Layouts columns{Left(8).Bold(), Left(12), Left(8).Bold(), Left(16),
                          Left(8).Bold(), Left(12), Left(8).Bold(), Left(12)};
    Block block;
    block.Add(HalfHeadings, {"Wolf Arrow Points", "Bear Arrow Points\n"});
    block.Add(columns, {"Gold:", ShownDate(wolf[0]), "Silver:", ShownDate(wolf[6]), "Gold:", ShownDate(bear[0]),
                        "Silver:", ShownDate(bear[6])});
    // Of the twelve dates of a rank, 0 is the gold point and 1 to 11 are silver. They run down two
    // columns, 0 to 5 and 6 to 11, so each row pairs a date with the one six further on; the last
    // row shows 5 and 11.
    for (int point = 1; point <= 5; ++point) {
        block.Add(columns, {"Silver:", ShownDate(wolf[point]), "Silver:", ShownDate(wolf[point + 6]), "Silver:",
                            ShownDate(bear[point]), "Silver:", ShownDate(bear[point + 6]) + (point == 5 ? "\n" : "")});
    }
    BuildReportLines(block);
}

// Only the first badge carries the requirement number, found by comparing addresses with the start
// of the span; the others get a dash. An empty span adds nothing.
void AddBadgeSlots(Items& items, std::span<const BadgeSlot> badges, const QString& number)
{
    for (const BadgeSlot& slot : badges)
        items.push_back({{&slot == badges.data() ? number : QString("-"), slot.name, ShownDate(slot.date)}});
}

} // namespace

void PrintCubSection()
{
    PrintLine({Left(10).Bold(), Left(35), Left(15).Bold(), Left(20)},
              {"Denner:", Span(Advancement.dennerStart[0], Advancement.dennerEnd[0]),
               "Asst Denner:", Span(Advancement.dennerStart[1], Advancement.dennerEnd[1])});
    BlankLine();

    Items left{ListHeading("Bobcat")};
    AddRequirements(left, Rank::Bobcat);
    left.push_back(ListHeading(Format("Wolf  (%d Yellow Beads Earned)", Advancement.WolfProgressBeads())));
    AddRequirements(left, Rank::Wolf);
    // Filled by BearItems while the halves are printed, then passed to PrintElectives, so these
    // two calls can't be swapped.
    int bearCredits = 0;
    PrintHalves(RankColumns, std::move(left), BearItems(bearCredits));
    PrintElectives(bearCredits);
    PrintArrowPoints();
}

void PrintWebelosSection()
{
    NeedLines(34);
    Block block;
    block.Add({Left(20).Bold(), Left(25)}, {"Date Became Webelos:", ShownDate(ScoutData.becameWebelos, false) + '\n'});
    block.Add({Left(20).Bold(), Left(25), Left(20).Bold(), Left(20)},
              {"Webelos Denner:", Span(Advancement.dennerStart[2], Advancement.dennerEnd[2]),
               "Webelos Asst Denner:", Span(Advancement.dennerStart[3], Advancement.dennerEnd[3])});
    BuildReportLines(block);
    BlankLine();

    Items left{ListHeading("Webelos Activity Badges")};
    for (int badge = 0; badge < ActivityBadgeCount; ++badge)
        left.push_back(
            {{"-", AdvancementDefs.activityBadges[badge].name, ShownDate(Advancement.activityBadgeDates[badge])}});
    left.emplace_back();
    left.push_back(ListHeading("Compass Points"));
    // The first slot is the emblem and the rest are the points.
    for (int point = 0; point < CompassSlots; ++point)
        left.push_back({{"-", point == 0 ? "Emblem" : "Point", ShownDate(Advancement.compassPointDates[point])}});

    const RankActivityBadges webelos = GetRankActivityBadges(Advancement, Rank::Webelos, true);
    const RankActivityBadges arrow = GetRankActivityBadges(Advancement, Rank::ArrowOfLight, true);
    Items right{ListHeading("Webelos")};
    // The activity badges that count for the rank are slotted in after its first four entries, and
    // for Arrow of Light after its first six. If entries are added to the requirement table ahead
    // of those places, both numbers of each pair of calls must move with them.
    AddRequirements(right, Rank::Webelos, 0, 4);
    AddBadgeSlots(right, webelos.Own(), "5.");
    AddRequirements(right, Rank::Webelos, 4);
    if (!webelos.note.isEmpty())
        right.push_back({{"", webelos.note, ""}});
    right.emplace_back();
    right.push_back(ListHeading("Arrow of Light"));
    AddRequirements(right, Rank::ArrowOfLight, 0, 6);
    AddBadgeSlots(right, arrow.Own(), "3.");
    AddRequirements(right, Rank::ArrowOfLight, 6);
    right.push_back({{"", "Graduation Ceremony", ShownDate(Advancement.graduationDate)}});
    PrintHalves(RankColumns, std::move(left), std::move(right));
    BlankLine();
}
