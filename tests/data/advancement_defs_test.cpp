/*
 * Pins the tables of ranks, electives, badges and awards to literal values, so that an entry
 * moved, renumbered or given another number of parts makes a test fail. Part counts come from
 * splitting a numbering text such as "A,B,C,D" through ItemCounts, and the expected lists follow
 * the order of the tables. The last test walks the same tables and compares text lengths with the
 * stored widths.
 */
#include "lanternova/data/records/advancement_defs.h"

#include <gtest/gtest.h>

#include <ranges>

// The record keeps one mark per listed part, so the order, the numbers and the part counts are stored data.
namespace {

// Taking the range by auto&& lets a temporary transform view be passed straight in. An empty
// numbering yields 0, which the expected lists use for a requirement without parts.
QList<int> ItemCounts(auto&& numberings)
{
    QList<int> counts;
    for (const QString& numbering : numberings)
        counts << int(NumberingItems(numbering).size());
    return counts;
}

TEST(AdvancementDefinitions, RanksKeepTheirEntriesNumbersAndParts)
{
    // The entries of the ranks lie end to end in one table: Bobcat ends at 8 and Tiger starts at
    // 9. The last entry of a rank is its badge, which has no parts, so parts is one shorter than
    // numbers: Tiger's 9 to 25 are 17 entries with 16 counts. Rank::None has last before first,
    // which makes its range empty.
    const struct {
        Rank rank;
        int first, last;
        QString numbers;
        QList<int> parts;
    } ranks[] = {
        {Rank::None, 0, -1, "", {}},
        {Rank::Bobcat, 0, 8, "1 2 3 4 5 6 7 8 9", {0, 0, 0, 0, 0, 0, 0, 0}},
        {Rank::Tiger, 9, 25, "1F 1D 1G 2F 2D 2G 3Fa 3Fb 3D 3G 4F 4D 4G 5F 5D 5G 6", QList<int>(16, 0)},
        {Rank::Wolf, 26, 38, "1 2 3 4 5 6 7 8 9 10 11 12 13", {12, 7, 3, 6, 5, 3, 6, 5, 5, 7, 4, 11}},
        {Rank::Bear, 39, 63, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25", {2, 0, 10, 3, 5, 7,
                                                                                                   6, 7, 7,  2, 7, 5,
                                                                                                   7, 7, 3,  3, 6, 8,
                                                                                                   4, 3, 7,  6, 5, 6}},
        {Rank::Webelos, 64, 71, "1 2 3 4 6 7 8 9", {0, 0, 0, 0, 0, 3, 11}},
        {Rank::ArrowOfLight, 72, 84, "1 2a 2b 2c 2d 2e 4 5 6 7a 7b 7c 8", QList<int>(12, 0)},
    };
    for (const auto& [rank, first, last, numbers, parts] : ranks) {
        const RankDef& def = AdvancementDefs.OfRank(rank);
        EXPECT_EQ(std::pair(def.first, def.last), std::pair(first, last)) << def.name.toStdString();
        QStringList listed;
        for (int entry = first; entry <= last; ++entry)
            listed << AdvancementDefs.requirements[entry].number;
        EXPECT_EQ(listed.join(' '), numbers);
        EXPECT_EQ(ItemCounts(def.requirements | std::views::transform(&RequirementDef::numbering)), parts);
        // Rank::None ends at -1, which would index before the table.
        if (last >= 0) {
            EXPECT_EQ(AdvancementDefs.requirements[last].Label(), listed.back() + ".\tBadge Earned");
        }
    }
    // Entry 69 is Webelos number 7, the sixth from 64. Its numbering ends in a comma, yet its part
    // count above is 3, so the trailing comma adds no empty part.
    EXPECT_EQ(AdvancementDefs.requirements[69].numbering, "a,b,c,");
    EXPECT_EQ(AdvancementDefs.requirements[9].Label(), "1F.\tMaking My Family Special");
    QList<std::array<int, 3>> bear;
    for (const RequirementGroup& group : AdvancementDefs.OfRank(Rank::Bear).groups)
        bear.push_back({group.first, group.count, group.needed});
    // Each group gives its first requirement, how many it has and how many are needed. The groups
    // join without gaps and cover the 24 Bear requirements: 2 + 5 + 6 + 11.
    EXPECT_EQ(bear, (QList<std::array<int, 3>>{{0, 2, 1}, {2, 5, 3}, {7, 6, 4}, {13, 11, 4}}));
}

TEST(AdvancementDefinitions, ElectivesBadgesAndAwardsKeepTheirParts)
{
    const auto numberings = [](Rank rank) {
        return AdvancementDefs.Electives(rank) | std::views::transform(&ElectiveDef::numbering);
    };
    EXPECT_EQ(ItemCounts(numberings(Rank::Tiger)), QList<int>(50, 0));
    // Elective names count from 1 and the table from 0.
    EXPECT_EQ(AdvancementDefs.Electives(Rank::Tiger)[16].name, "Elective 17");
    EXPECT_EQ(ItemCounts(numberings(Rank::Wolf)),
              (QList<int>{4, 5, 5, 6, 9, 3, 3, 4, 3, 6, 6, 6, 6, 4, 5, 3, 7, 7, 6, 15, 3, 5, 8}));
    EXPECT_EQ(ItemCounts(numberings(Rank::Bear)),
              (QList<int>{6, 6, 2, 5, 5, 7, 4, 4, 3, 3, 11, 8, 4, 4, 5, 4, 5, 10, 5, 6, 2, 3, 5, 3, 8}));
    EXPECT_EQ(AdvancementDefs.Electives(Rank::Wolf)[0].numbering, "A,B,C,D");
    // Numbered letters are separate parts: A1 to A7 with B, C and D make the 10 expected at
    // position 17 of the Bear list.
    EXPECT_EQ(AdvancementDefs.Electives(Rank::Bear)[17].numbering, "A1,A2,A3,A4,A5,A6,A7,B,C,D");
    EXPECT_EQ((std::array{AdvancementDefs.TigerElectiveCount(), AdvancementDefs.WolfElectiveCount(),
                          AdvancementDefs.BearElectiveCount()}),
              (std::array{50, 23, 25}));

    EXPECT_EQ(ItemCounts(AdvancementDefs.activityBadges | std::views::transform(&ActivityBadgeDef::numbering)),
              (QList<int>{8, 11, 16, 19, 16, 4, 10, 13, 10, 11, 9, 19, 15, 12, 17, 15, 14, 23, 4, 13}));
    EXPECT_EQ(AdvancementDefs.activityBadges[19].name, "Traveler (M)");
    EXPECT_EQ(AdvancementDefs.activityBadges[4].supplyNumber, "#00495");

    // A subject has two neighbouring slots, the loop at the even number and the pin at the odd
    // one. Astronomy's pin is 3 = 2 * 1 + 1 and the chess loop is 4 = 2 * 2.
    EXPECT_EQ(AdvancementDefs.AcademicsAwardName(3), "Astronomy Pin");
    EXPECT_EQ(AdvancementDefs.AcademicsAwardName(4), "Chess Loop");
    // A slot without an award has an empty name.
    EXPECT_EQ(AdvancementDefs.AcademicsAwardName(50), "");
    EXPECT_EQ(AdvancementDefs.SportsAwardName(59), "Volleyball Pin");
    const auto& mathematics = AdvancementDefs.SubjectAward(SubjectKind::Academic, 31);
    EXPECT_EQ(std::pair(mathematics.name, NumberingItems(mathematics.numbering).size()),
              std::pair(QString("Mathematics Pin"), qsizetype(17)));
    const auto& skating = AdvancementDefs.SubjectAward(SubjectKind::Sports, 40);
    EXPECT_EQ(std::tuple(skating.name, skating.numbering, skating.supplyNumber),
              std::tuple(QString("Skating# Loop"), QString("1,2,3"), QString("#17902")));
    EXPECT_EQ(AdvancementDefs.SubjectAward(SubjectKind::Sports, 43).numbering, ""); // Skiing#: no pin list

    const auto& sections = AdvancementDefs.faithInGodSections;
    // Sections 0 to 3 are checked by where they start, section 4 by its last requirement, first +
    // count - 1 = 47, and section 5 by having none.
    EXPECT_EQ((std::array{sections[0].first, sections[1].first, sections[2].first, sections[3].first,
                          sections[4].first + sections[4].count - 1, sections[5].count}),
              (std::array{0, 10, 20, 30, 47, 0}));
    EXPECT_EQ(sections[7].name, "Faith In God Complete");
}

// Every text is stored and exchanged in a fixed width, with room for the terminating zero.
TEST(AdvancementDefinitions, EveryTextFitsItsStoredWidth)
{
    QStringList tooLong;
    // The comparison is >= because a text that fills the width leaves no room for the zero: a
    // width of 40 takes 39 characters. Misfits are collected, so one run names them all.
    const auto fits = [&](const QString& text, int width) {
        if (text.size() >= width)
            tooLong << text;
    };
    for (const RequirementDef& def : AdvancementDefs.requirements) {
        fits(def.Label(), 40), fits(def.text, 600), fits(def.numbering, 100);
        // A missing title goes into the same list, which makes the final check fail for it too.
        if (def.title.isEmpty())
            tooLong << def.number + " has no title";
    }
    for (const Rank rank : ElectiveRanks) {
        for (const ElectiveDef& def : AdvancementDefs.Electives(rank))
            fits(def.name, 30), fits(def.numbering, 100);
    }
    for (const ActivityBadgeDef& def : AdvancementDefs.activityBadges)
        fits(def.name, 20), fits(def.text, 600), fits(def.numbering, 100), fits(def.supplyNumber, 20);
    for (const SubjectKind kind : {SubjectKind::Academic, SubjectKind::Sports}) {
        // Goes through the unused slots as well, whose empty texts fit.
        for (int award = 0; award < AwardSlots; ++award) {
            const SubjectAwardDef& def = AdvancementDefs.SubjectAward(kind, award);
            fits(def.subject, 30), fits(def.numbering, 100), fits(def.supplyNumber, 20);
        }
    }
    for (const FaithInGodSection& section : AdvancementDefs.faithInGodSections)
        fits(section.name, 40);
    for (const QString& requirement : AdvancementDefs.faithInGodRequirements)
        fits(requirement, 50);
    EXPECT_TRUE(tooLong.isEmpty()) << tooLong.join(" | ").toStdString();
}

} // namespace
