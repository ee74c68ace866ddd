/*
 * Credits many scouts or adults in one go and reads each record back to see who was changed. Each
 * test opens a group credit window, picks people and items, and checks the counts of credited and
 * skipped in the closing message. The stored records then show that existing entries survive, that
 * only the chosen people are touched and that a retry adds nothing twice. An untouched date field
 * stands for the current day, 20260912 in these tests.
 */
#include "tests/support/pack.h"

namespace {

class GroupCredit : public Pack {
protected:
    Leader& Open(const QString& item) { return leader.Menu("Advancement", "Group Credit", item + "..."); }
    Leader& OpenForAll(const QString& item) { return Open(item).Press("Select All"); }
    static ADVANCEMENT Of(int scout) { return Stored<ADVANCEMENT>(scout); }
};

} // namespace

TEST_F(GroupCredit, OneQuestionSettlesTheBadgeForTheWholeGroup)
{
    const int scouts[] = {AddScout("Adams", "Al"), AddScout("Baker", "Bo"), AddScout("Chen", "Cy")};
    // Di already has the badge, so she must be skipped and keep her 2025 date.
    const int early = AddScout("Diaz", "Di", {.fill = [] { Advancement.OfRank(Rank::Bear).badge.date = "20250101"; }});
    Launch();
    // The checks come one at a time: scouts first, then requirements, then the date. Each refusal
    // leaves the window open for the next try.
    Open("Bear").Press("OK").Answer("No Scouts selected.").Press("Select All");
    leader.Press("OK").Answer("No Requirements selected.").Choose("Badge Earned");
    leader.Fill("Date:", "").Press("OK").Answer("Date required").Fill("Date:", "9/1/26");
    // Answering No once drops the whole group, so all 4 count as skipped.
    leader.Press("OK").Answer("Some reqt(s) are incomplete.", "No").Answer("0 scouts credited, 4 skipped.");

    OpenForAll("Bear").Choose("Badge Earned").Press("OK").Answer("Some reqt(s) are incomplete.", "Yes");
    leader.Answer("3 scouts credited, 1 skipped.\n\nAlready credited: Diaz, Di");
    for (const int scout : scouts) {
        EXPECT_EQ(Of(scout).RankDate(Rank::Bear), "20260912");
        EXPECT_FALSE(Of(scout).rankReported[int(Rank::Bear)]);
    }
    EXPECT_EQ(Of(early).RankDate(Rank::Bear), "20250101");
}

TEST_F(GroupCredit, RequirementsPartsAndBadgesGoToTheChosenDenOnly)
{
    DefineDen(0, DenLevel::Wolf);
    // The waived first requirement must not be overwritten by a date, yet Al still counts as
    // credited because the other items are new to him.
    const int al =
        AddScout("Adams", "Al", {.den = 0, .fill = [] { Advancement.OfRank(Rank::Wolf).dates[0] = "Waived"; }});
    const int bo = AddScout("Baker", "Bo");
    Launch();
    // Narrowing the display to den 0 after selecting everyone leaves Bo out, hence 1 scout.
    OpenForAll("Wolf").Choose("Display:", DenDisplayName(0)).Choose("1. Feats of Skill").Choose("2. Your Flag");
    leader.Choose("3b").Press("OK").Answer("1 scout credited, 0 skipped.");
    OpenForAll("Webelos Activity Badges")
        .Choose("Artist (M)")
        .Choose("Athlete (P) - 1b")
        .Press("OK")
        .Answer("2 scouts");

    const ADVANCEMENT record = Of(al);
    const auto wolf = record.OfRank(Rank::Wolf);
    EXPECT_EQ(wolf.dates[0], "Waived");
    EXPECT_EQ(wolf.dates[1], "20260912");
    // Requirement and part are both counted from zero: 3b is requirement 2, part 1.
    EXPECT_EQ(wolf.marks[2], (PartMarks{0, 1}));
    EXPECT_TRUE(Of(bo).OfRank(Rank::Wolf).dates[1].IsEmpty());
    EXPECT_EQ(Of(bo).activityBadgeDates[1], "20260912");
    EXPECT_EQ(Of(bo).activityBadgePartMarks[2], (PartMarks{0, 1}));
}

TEST_F(GroupCredit, ElectivesAddUpAndAreNotCountedTwiceAfterAFailure)
{
    // The elective's total and its parts are set together so that they agree; elective 13 is index
    // 12.
    const int al = AddScout("Adams", "Al", {.fill = [] {
                                Advancement.OfRank(Rank::Wolf).badge.date = "20260101";
                                Advancement.wolfElectiveCredits[12] = Advancement.Electives(Rank::Wolf).parts[12][0] =
                                    8;
                            }});
    const int bo = AddScout("Baker", "Bo");
    Launch();
    OpenForAll("Wolf Electives").Choose("Birds #13 - A").Choose("Birds #13 - C");
    {
        // There is room for one record only: Al's is written and Bo's fails.
        const FullDisk roomForOne(sizeof(ADVANCEMENT));
        leader.Press("OK").Answer("Unable to Write File").AnswerFatalError();
    }
    DataFilesDamaged = false;
    EXPECT_TRUE(leader.Shows("additional Arrow Points: Adams"));
    // Only Bo is left to credit on the second try. Crediting Al again would give him 12 credits
    // instead of 10.
    leader.Answer("still ticked").Press("OK").Answer("1 scout credited");
    OpenForAll("Tiger Electives").Choose("Elective 50").Press("OK").Answer("2 scouts credited");

    const ADVANCEMENT record = Of(al);
    // Part A goes from 8 to 9 and part C from 0 to 1. That makes 10 credits, enough for one arrow
    // point dated today.
    EXPECT_EQ(record.Electives(Rank::Wolf).parts[12], (PartCounts{9, 0, 1}));
    EXPECT_EQ(record.ElectiveCredits(Rank::Wolf), 10);
    EXPECT_EQ(record.Electives(Rank::Wolf).awardDates[0], "20260912");
    EXPECT_EQ(Of(bo).ElectiveCredits(Rank::Wolf), 2);
    EXPECT_EQ(Of(bo).tigerElectiveCredits[49], 1);
}

TEST_F(GroupCredit, LoopsCountAsWebelosFromTheDayHeBecameOne)
{
    std::map<QString, int> scouts;
    // The three cases are no date, today and tomorrow.
    for (const QString became : {"", "20260912", "20260913"})
        scouts[became] = AddScout("Scout" + became, "Al", {.fill = [&] { ScoutData.becameWebelos = became; }});
    Launch();
    OpenForAll("Academic/Sports Awards").Choose("Art Pin").Choose("Archery Loop").Press("OK").Answer("3 scouts");
    for (const auto& [became, scout] : scouts) {
        ADVANCEMENT record = Of(scout);
        // The day itself already counts as Webelos; an empty or later date does not. The last
        // check makes sure the other record stays empty.
        const bool webelos = became == "20260912";
        EXPECT_EQ(record.Subjects(SubjectKind::Academic, webelos).dates[1], "20260912");
        EXPECT_EQ(record.Subjects(SubjectKind::Sports, webelos).dates[0], "20260912");
        EXPECT_TRUE(record.Subjects(SubjectKind::Sports, !webelos).dates[0].IsEmpty());
    }
}

TEST_F(GroupCredit, AnAwardOrACourseIsStoredOncePerDate)
{
    const int al = AddScout("Adams", "Al");
    const int ann = AddAdult("Adams", "Ann");
    Launch();
    // The same date twice is skipped the second time, while a new date adds an entry, so three
    // rounds leave two.
    for (const auto& [date, outcome] : {std::pair{"9/1/26", "credited, 0 skipped"},
                                        {"9/1/26", "credited, 1 skipped"},
                                        {"9/2/26", "credited, 0 skipped"}}) {
        const auto credit = [&, date = date, outcome = outcome](const QString& list) {
            leader.Press("Select All").Choose(leader.Entries(list)[1]).Fill("Date:", date).Press("OK").Answer(outcome);
        };
        Open("Special Awards");
        credit("Awards");
        leader.Menu("Adults", "Adult Members", "Group Credit", "Special Awards...");
        credit("Awards");
        leader.Menu("Adults", "Adult Members", "Group Credit", "Training...");
        credit("Training");
    }
    EXPECT_EQ(Of(al).SpecialAwardCount(), 2);
    EXPECT_EQ(StoredAdult(ann).specialAwards.Count(), 2);
    EXPECT_EQ(StoredAdult(ann).TrainingCount(), 2);
}
