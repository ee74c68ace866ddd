/*
 * Tests the advancement record of a scout through the global Advancement: where its views point,
 * how stored versions are read, and what is derived from its dates, credits and marks. Tests write
 * fields straight into that record and then call the counting or awarding method, so earlier lines
 * of a test feed the later expectations. A message is queued with leader.WillAnswer just before
 * the call that raises it. The last two tests check the printed part lists and the way earned
 * badges are spread over the slots of a rank.
 */
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/rules/rank_activity_badges.h"
#include "lanternova/data/rules/reqt_lists.h"
#include "tests/support/scratch.h"

namespace {

using testing::ElementsAre;
using AdvancementRecord = Scratch;

// The argument must be a reference into the global record itself, since the result is the distance
// in bytes from its start. A view that handed out a copy would give a meaningless offset.
std::ptrdiff_t OffsetOf(const auto& field)
{
    return reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&Advancement);
}

// Entries count from 0 within the rank, not within the table of all ranks.
void DateRequirements(Rank rank, std::initializer_list<int> entries, const char* date = "20100301")
{
    for (const int entry : entries)
        Advancement.OfRank(rank).dates[entry] = date;
}

TEST_F(AdvancementRecord, ViewsReachTheStoredBytes)
{
    // The table index of the badge entry that closes each rank, in the order of AllRanks.
    const int badgeEntries[] = {8, 25, 38, 63, 71, 84};
    for (int r = 1; const Rank rank : AllRanks) {
        const auto view = Advancement.OfRank(rank);
        const int last = badgeEntries[r - 1];
        // Dates take 9 bytes each and marks 40 bytes per entry, and the marks stop one entry
        // before the badge. For Bobcat, with r = 1 and last = 8, the offsets are 552 + 72 = 624,
        // 1317 + 280 = 1597, 12 and 44.
        EXPECT_THAT((std::array{OffsetOf(view.badge.date), OffsetOf(view.marks.back()), OffsetOf(view.badge.reported),
                                OffsetOf(view.badge.presented)}),
                    ElementsAre(552 + 9 * last, 1317 + 40 * (last - 1), 8 + 4 * r, 40 + 4 * r));
        ++r;
    }
    // One row per elective rank, holding the offsets of the first credit, first part mark, first
    // award date and first presented flag.
    const std::array<std::ptrdiff_t, 4> offsets[] = {
        {5042, 5390, 4717, 312}, {5142, 7790, 4825, 408}, {5290, 10190, 4933, 504}};
    for (int set = 0; const Rank rank : ElectiveRanks) {
        const auto view = Advancement.Electives(rank);
        EXPECT_EQ((std::array{OffsetOf(view.credits[0]), OffsetOf(view.parts[0]), OffsetOf(view.Award(0).date),
                              OffsetOf(view.Award(0).presented)}),
                  offsets[set++]);
    }
    // A rank outside the table gives an empty text instead of reading beyond it.
    EXPECT_EQ(Advancement.RankDate(Rank(99)), "");
    EXPECT_EQ(AdvancementDefs.RankName(Rank(-1)), "");
}

TEST_F(AdvancementRecord, OlderRecordsAreUpgradedAndNewerOnesRefused)
{
    // Subjects had other numbers in version 0. The academic pin at 2 * 7 + 1 = 15 has to move to
    // 19, the sports loop at 22 to 28 together with its marks and its presented flag, and the date
    // at 34 has no place afterwards.
    Advancement.version = 0;
    Advancement.cubAcademic.dates[2 * 7 + 1] = "20060101";
    Advancement.cubAcademic.dates[2 * 17] = "20060102";
    Advancement.webelosSports.marks[2 * 11][2] = 1;
    Advancement.webelosSports.presented[2 * 11] = 1;
    ASSERT_TRUE(ADVANCEMENT::Create());
    // The second round reads what the first one upgraded. If the version were not raised along
    // with the move, the awards would shift again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Advancement.Write(1) && Advancement.Read(1));
        EXPECT_EQ(Advancement.cubAcademic.dates[19], "20060101");
        EXPECT_EQ(AdvancementDefs.AcademicsAwardName(19), "Geography Pin");
        // One slot is dated, so neither the old position 15 nor the date from 34 is left behind.
        EXPECT_EQ(std::ranges::count_if(Advancement.cubAcademic.dates, &DateText::IsEmpty), AwardSlots - 1);
        EXPECT_TRUE(Advancement.webelosSports.marks[28][2] && Advancement.webelosSports.presented[28]);
        EXPECT_EQ(AdvancementDefs.SportsAwardName(28), "Ice Skating Loop");
    }
    Advancement.version = 2;
    ASSERT_TRUE(Advancement.Write(1));
    leader.WillAnswer("version");
    EXPECT_FALSE(Advancement.Read(1));
}

TEST_F(AdvancementRecord, AVersionThatNoEditionWroteIsDamageNotANewerFormat)
{
    ASSERT_TRUE(ADVANCEMENT::Create());
    // Versions 2 to 99 are taken for a newer format and lead to advice to update. From 100 upward,
    // or below zero, the number is taken for damage and ends in a fatal error.
    const struct {
        std::int32_t version;
        bool newer;
    } cases[] = {{2, true}, {99, true}, {100, false}, {-1, false}, {INT32_MAX, false}, {INT32_MIN, false}};
    for (const auto& [version, newer] : cases) {
        SCOPED_TRACE(version);
        // Both outcomes set this flag, so it is cleared here to show that the current case raised
        // it.
        DataFilesDamaged = false;
        Advancement.Init();
        Advancement.version = version;
        ASSERT_TRUE(Advancement.Write(1));
        if (newer)
            leader.WillAnswer("install the latest update patch");
        else
            leader.WillAnswer("Unable to Read File").WillAnswerFatalError();
        EXPECT_FALSE(Advancement.Read(1));
        EXPECT_TRUE(DataFilesDamaged);
    }
}

TEST_F(AdvancementRecord, ElectiveCreditsWinAwardsOnceTheRankIsEarned)
{
    const auto tiger = Advancement.Electives(Rank::Tiger);
    // 25 credits are worth two beads at 10 credits each, but none is awarded before the rank's
    // badge has a date. The text "Complete" counts as such a date.
    tiger.credits[49] = 25;
    Advancement.CreditTigerBeads("20100101", true);
    EXPECT_EQ(tiger.awardDates[0], "");
    Advancement.OfRank(Rank::Tiger).badge.date = "Complete";
    leader.WillAnswer("Scout has completed 2 additional Tiger Beads");
    Advancement.CreditTigerBeads("20100101", true);
    // The total is now 225, enough for 22 beads, but there are 12 award dates and two are taken,
    // so 10 more are given.
    tiger.credits[0] = 200;
    leader.WillAnswer("10 additional");
    Advancement.CreditTigerBeads("20100202", true);
    // A total that falls below zero takes no award back, and the earlier dates stay.
    tiger.credits[0] = -300;
    Advancement.CreditTigerBeads("20100303", true);
    EXPECT_EQ(tiger.awardDates[1], "20100101");
    EXPECT_EQ(tiger.awardDates[11], "20100202");

    const auto bear = Advancement.Electives(Rank::Bear);
    Advancement.OfRank(Rank::Bear).badge.date = "20100101";
    // 8 elective credits and 2 achievement credits make the 10 for one arrow point, so the second
    // date stays empty.
    bear.credits[3] = 8;
    bear.achievementCredits[0] = bear.achievementCredits[23] = 1;
    Advancement.CreditBearArrowPoints("20100404", false);
    EXPECT_THAT(std::vector(bear.awardDates.begin(), bear.awardDates.begin() + 2), ElementsAre("20100404", ""));
}

TEST_F(AdvancementRecord, ProgressBeads)
{
    // Entries 6 and 7 are 3Fa and 3Fb, which count as one family part once both are done. 3Fb is
    // dated 20100401, so a count up to 20100331 finds one F part and a count without a limit finds
    // two.
    DateRequirements(Rank::Tiger, {0, 6, 8, 9, 15});
    DateRequirements(Rank::Tiger, {7}, "20100401");
    EXPECT_EQ(Advancement.CountTigerAchievementParts("20100331"), (TigerParts{1, 1, 2}));
    EXPECT_EQ(Advancement.CountTigerAchievementParts(), (TigerParts{2, 1, 2}));

    DateRequirements(Rank::Wolf, {0, 1, 2, 3, 11});
    // Five dated entries and this one make six, and three give a bead, hence 2. "Complete" has no
    // day and counts at any limit, but alone it does not reach a bead.
    DateRequirements(Rank::Wolf, {4}, "Complete");
    EXPECT_EQ(Advancement.WolfProgressBeads("20100301"), 2);
    EXPECT_EQ(Advancement.WolfProgressBeads("20100228"), 0);

    // Nine entries are dated, but the first group needs one of its two. What counts is 1 + 3 + 4 =
    // 8, which gives 2 beads where nine would give 3.
    DateRequirements(Rank::Bear, {0, 1, 2, 3, 4, 7, 8, 9, 10});
    EXPECT_EQ(Advancement.BearProgressBeads(), 2);
    leader.WillAnswer("more dates entered than is needed");
    Advancement.CheckBearRequirementGroups();
    // Crediting the surplus achievement as an elective settles the group, so the second check
    // raises no message.
    Advancement.bearAchievementCredits[1] = 1;
    Advancement.CheckBearRequirementGroups();
}

TEST_F(AdvancementRecord, OnlyListedPartsCount)
{
    // Marks count from 0, so position 8 is a ninth mark that the badge does not list.
    Advancement.activityBadgePartMarks[0][8] = 1; // Aquanaut has eight
    EXPECT_FALSE(Advancement.ActivityBadgeStarted(0));
    Advancement.activityBadgePartMarks[0][7] = 1;
    EXPECT_TRUE(Advancement.ActivityBadgeStarted(0));
    // A badge with a date is earned, and no longer counts as started.
    Advancement.activityBadgeDates[0] = "20100101";
    EXPECT_FALSE(Advancement.ActivityBadgeStarted(0));
    // Row 10 is filled to its full width, but the counts stop at the listed parts: none for Tiger,
    // 6 for Wolf, 11 for Bear. Bear elective 25 lies past the last one and gives 0. A mark of 2
    // still counts as one part.
    for (const Rank rank : ElectiveRanks)
        Advancement.Electives(rank).parts[10].fill(2);
    EXPECT_THAT((std::array{Advancement.CountTigerElectiveParts(10), Advancement.CountWolfElectiveParts(10),
                            Advancement.CountBearElectiveParts(10), Advancement.CountBearElectiveParts(25)}),
                ElementsAre(0, 6, 11, 0));
}

TEST_F(AdvancementRecord, TheHighestOpenDennerPositionIsCurrent)
{
    EXPECT_EQ(Advancement.CurrentDennerPosition(), "");
    // Positions 0, 2 and 3 have a start, but 3 also has an end, so 2 is the highest one still
    // open.
    Advancement.dennerStart = {"20090101", "", "20100101", "20100601"};
    Advancement.dennerEnd[3] = "20100901";
    EXPECT_EQ(Advancement.CurrentDennerPosition(), "Webelos Denner");
    EXPECT_EQ(Advancement.CurrentDennerStartDate(), "20100101");
}

TEST(ReqtLists, PartsOfOneRequirementRunTogether)
{
    // The marked positions are 0, 2, 3 and 5. Letters after the same number are joined, so 1a and
    // 1c become 1ac, while 10 and 11 remain numbers of their own. With false, the unmarked parts
    // are listed instead.
    const PartMarks marks{1, 0, 1, 1, 0, 1};
    EXPECT_EQ(BuildReqtList("1a,1b,1c,2,10,11", marks, true), "1ac,  2,  11");
    EXPECT_EQ(BuildReqtList("a,b,c,d,e,", marks, false), "b,  e");
    EXPECT_EQ(BuildReqtList("B1,B2,B3,C", marks, true), "B13,  C");
    EXPECT_EQ(BuildReqtList("", marks, true), "");
    // Parts with a count of zero are skipped, and the fourth count has no part to belong to.
    EXPECT_EQ(BuildReqtCountList("A,B1,B2", PartCounts{2, 0, 11, 5}), "A-2   B2-11");
}

TEST(ActivityBadgeSlots, EachEarnedBadgeFillsOneSlot)
{
    // Slots fill in order of date. In the third case Scholar comes first and takes the starred
    // slot, Engineer takes Technology and Artist takes Mental. The note explains the star, so it
    // is empty once that slot is filled. In the second case Athlete is Physical, which the star
    // rules out, and goes to the last open slot.
    const struct {
        bool newHandbook;
        QString earned;       // in order of date
        const char* expected; // + marks a dated slot
        const char* note;
    } cases[] = {
        {true, "", "Fitness (P),Citizen (C),(Other *),Readyman (C),Outdoorsman (O),(Mental),(Technology),(Other)",
         "* Cannot come from:  Physical or Community"},
        {true, "Athlete,Citizen,Fitness",
         "+Fitness (P),+Citizen (C),(Other *),Readyman (C),Outdoorsman (O),(Mental),(Technology),+Athlete (P)",
         "* Cannot come from:  Physical or Community"},
        {true, "Scholar,Engineer,Artist",
         "Fitness (P),Citizen (C),+Scholar (M),Readyman (C),Outdoorsman (O),+Artist (M),+Engineer (T),(Other)", ""},
        {true, "Outdoorsman,Showman",
         "Fitness (P),Citizen (C),+Outdoorsman (O),Readyman (C),(Other),+Showman (M),(Technology),(Other)", ""},
        {false, "Athlete", "Fitness (P),(Other),(Other *),Citizen (C),Readyman (C),(Outdoor),(Mental),(Technology)",
         "* Cannot come from:  Physical or 2nd badge's group"},
        {false, "Geologist,Forester",
         "Fitness (P),+Geologist (O),(Other *),Citizen (C),Readyman (C),+Forester (O),(Mental),(Technology)",
         "* Cannot come from:  Physical or Outdoor"},
        {false, "Citizen,Readyman,Artist",
         "Fitness (P),+Citizen (C),+Artist (M),(Other),+Readyman (C),(Outdoor),(Other),(Technology)", ""},
    };
    for (const auto& test : cases) {
        Advancement.Init();
        Advancement.newWebelosHandbook = test.newHandbook;
        for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
            // chopped(4) drops the group, such as " (M)", from the badge name. The position in the
            // list becomes the day, so the first badge named gets 20100101, and a badge not named
            // gets no date.
            const auto day = test.earned.split(',').indexOf(AdvancementDefs.activityBadges[badge].name.chopped(4));
            Advancement.activityBadgeDates[badge] = day < 0 ? "" : QString::number(20100101 + day);
        }
        QStringList shown;
        for (const BadgeSlot& slot : GetRankActivityBadges(Advancement, Rank::ArrowOfLight).badges)
            shown << (slot.date.IsEmpty() ? "" : "+") + slot.name;
        EXPECT_EQ(shown.join(','), test.expected);
        // The slots are read for Arrow of Light but the note for Webelos, from the same record.
        EXPECT_EQ(GetRankActivityBadges(Advancement, Rank::Webelos).note, test.note);
    }
}

} // namespace
