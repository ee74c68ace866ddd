/*
 * Checks which faults are found in a rank's dates and what the import check does about them. The
 * first test runs small records through the fault finder and compares the joined texts. The second
 * one stores whole scouts, runs the import check and reads both the log and the corrected record.
 * Faulty dates are only reported, while the reported marks are brought into line.
 */
#include "lanternova/data/rules/rank_checks.h"
#include "lanternova/data/rules/validate_advancement.h"
#include "tests/support/empty_pack.h"

using testing::HasSubstr;

namespace {

class RankRules : public EmptyPack {};

// Gives every requirement and the badge the same date, which passes the date check; the cases then
// spoil one thing.
void Earn(ADVANCEMENT& record, Rank rank, const char* date)
{
    std::ranges::fill(record.OfRank(rank).dates, DateText(date));
    record.OfRank(rank).badge.date = date;
}

void EarnBear(ADVANCEMENT& record)
{
    // These 12 just fill each group, with 3, 4 and 5 standing for group 3-7, so losing one is
    // enough for a fault.
    for (const int achievement : {1, 3, 4, 5, 8, 9, 10, 11, 14, 15, 16, 17})
        record.OfRank(Rank::Bear).dates[achievement - 1] = "20260101";
    record.OfRank(Rank::Bear).badge.date = "20260201";
}

} // namespace

TEST_F(RankRules, FaultsOfARank)
{
    using enum Rank;
    // An empty text means no fault: a waived requirement has no date to compare, Tiger does not
    // depend on Bobcat, and Bear achievement 24 is an extra that may come after the badge. Credits
    // at index 3 turn achievement 4 into an elective and leave group 3-7 one short.
    const struct {
        Rank rank;
        std::function<void(ADVANCEMENT&)> fill;
        QString faults;
    } cases[] = {
        {Wolf, [](auto& r) { r.OfRank(Wolf).dates[0] = "20260101"; }, ""},
        {Wolf, [](auto& r) { Earn(r, Wolf, "20260101"), r.OfRank(Wolf).dates[3] = "Waived"; }, ""},
        {Wolf, [](auto& r) { Earn(r, Wolf, "20260101"), r.OfRank(Wolf).dates[3] = "20260102"; },
         "Dated earlier than the requirements"},
        {Wolf, [](auto& r) { Earn(r, Wolf, "20260101"), Earn(r, Bobcat, "20260102"); },
         "Dated earlier than the Bobcat badge"},
        {Tiger, [](auto& r) { Earn(r, Tiger, "20260101"), Earn(r, Bobcat, "20260102"); }, ""},
        {Bear, [](auto& r) { EarnBear(r), r.OfRank(Bear).dates[23] = "20260301"; }, ""},
        {Bear, [](auto& r) { EarnBear(r), r.bearAchievementCredits[3] = 2; },
         "Earned without completing achievements 3-7"},
        {Webelos, [](auto& r) { Earn(r, Webelos, "20260101"); }, "Earned without completing the activity badges"},
        {ArrowOfLight, [](auto& r) { Earn(r, ArrowOfLight, "20260101"), r.activityBadgeDates.fill("Complete"); },
         "Earned without completing the Webelos badge"},
    };
    for (const auto& [rank, fill, faults] : cases) {
        ADVANCEMENT record;
        fill(record);
        EXPECT_EQ(FindRankFaults(record, rank).join('|'), faults) << int(rank);
    }
}

TEST_F(RankRules, ImportCheckLogsFaultsAndCorrectsOnlyTheMarks)
{
    AddScout("Adams", "Al", {.fill = [] { Earn(Advancement, Rank::Wolf, "20260101"); }});
    EXPECT_TRUE(ValidateAdvancementDates());
    EXPECT_TRUE(Opened().isEmpty());

    const int tom = AddScout("Smith", "Tom", {.fill = [] {
                                 Advancement.OfRank(Rank::Bobcat).badge.date = "20260305";
                                 Advancement.OfRank(Rank::Bobcat).badge.presented = 1;
                                 Advancement.OfRank(Rank::Wolf).badge.reported = 1;
                             }});
    // Naming Wolf as Tom's earlier rank lets his bare Bobcat badge pass; without it the same
    // record fails.
    std::array<Rank, MaxScouts> earlier{};
    earlier[tom] = Rank::Wolf;
    EXPECT_TRUE(ValidateAdvancementDates(earlier));

    // The answer is set up beforehand because the message appears during the call.
    leader.WillAnswer("One or more of your scouts has invalid information");
    EXPECT_FALSE(ValidateAdvancementDates());
    const QString log = FileContent(Opened().value(0).toLocalFile()).simplified();
    EXPECT_EQ(Opened().value(0).toLocalFile(), Path("home/Import Errors.txt"));
    EXPECT_TRUE(log.startsWith("Lanternova incorporates most of the BSA advancement rules"));
    EXPECT_THAT(log.toStdString(), HasSubstr("Smith, Tom Bobcat 03/05/26 Earned without completing the requirements"));
    EXPECT_FALSE(log.contains("Adams"));
    const auto stored = Stored<ADVANCEMENT>(tom);
    EXPECT_EQ(stored.RankDate(Rank::Bobcat), "20260305");
    // A presented badge must also have been reported, and Wolf loses its reported mark because it
    // has no badge date.
    EXPECT_TRUE(stored.OfRank(Rank::Bobcat).badge.reported);
    EXPECT_FALSE(stored.OfRank(Rank::Wolf).badge.reported);
}
