/*
 * Tests the checking of requirement dates, small arithmetic and text helpers, and the dialogs that
 * edit the parts of a requirement. Where a question to the user is expected, its answer is queued
 * on leader before the call, and the other calls are expected to settle without one. The dialog
 * tests hand over arrays and a counter that live outside the dialogs, so what a closed dialog left
 * behind can be read afterwards.
 */
#include "kvl/foundation/dialogs/check_dates.h"
#include "kvl/foundation/dialogs/reqt_details.h"
#include "kvl/foundation/text/skills.h"
#include "kvl/foundation/text/statistics.h"
#include "tests/support/scratch.h"

#include <QScreen>

namespace {

using testing::ElementsAre;
using CreditChecks = Scratch;

TEST_F(CreditChecks, AllRequirements)
{
    std::vector<DateText> dates{"20100301", "", "Waived"};
    EXPECT_TRUE(CheckDates(dates, "", true));
    // With false as the last argument, the missing second date refuses the completion without a
    // question; with true the user decides.
    EXPECT_FALSE(CheckDates(dates, "20100301", false));
    leader.WillAnswer("incomplete", "No");
    EXPECT_FALSE(CheckDates(dates, "20100301", true));
    EXPECT_EQ(dates[1], "");

    // Yes fills the blank with "Complete", and that stays even though the second question, about
    // February 28 against March 1, is answered No. A completion on the very day of the requirement
    // passes, and "Transfer" is not compared as a date.
    leader.WillAnswer("incomplete", "Yes").WillAnswer("Completion date earlier", "No");
    EXPECT_FALSE(CheckDates(dates, "20100228", true));
    EXPECT_THAT(dates, ElementsAre("20100301", "Complete", "Waived"));
    EXPECT_TRUE(CheckDates(dates, "20100301", false));
    EXPECT_TRUE(CheckDates(dates, "Transfer", false));
}

TEST_F(CreditChecks, AGroupIsAskedEachQuestionOnce)
{
    // Carries the answers from call to call: after one Yes to each question, later groups with the
    // same shortcoming pass unasked. Two of the three dates are needed.
    CreditQuestions questions;
    const auto check = [&](const std::vector<DateText>& dates) {
        return CheckDates(dates, 2, "20100301", questions, true);
    };
    EXPECT_TRUE(check({"20100101", "20110101", "Complete"})); // the late one is not needed
    leader.WillAnswer("incomplete", "Yes");
    EXPECT_TRUE(check({"20100101", "", ""}));
    EXPECT_TRUE(check({"", "", ""}));
    leader.WillAnswer("earlier", "Yes");
    EXPECT_TRUE(check({"20110101", "", ""}));
    EXPECT_TRUE(check({"20110101", "20110101", ""}));
}

TEST(Statistics, PercentagesAndChanges)
{
    // 1 of 8 is 12.5, rounded to 13 or cut to 12; 9 of 8 is held at 100, and a zero divisor gives
    // 0. A thousand million times 100 overflows 32 bits, so the product cannot be formed in a
    // plain int.
    EXPECT_THAT((std::array{GetPercent(1, 8, false, true), GetPercent(1, 8, false, false), GetPercent(9, 8, true, true),
                            GetPercent(-3, 4, true, true), GetPercent(5, 0, false, true),
                            GetPercent(1'000'000'000, 2'000'000'000, false, true)}),
                ElementsAre(13, 12, 100, -75, 0, 50));
    // Halves round away from zero: 3.5 becomes 4 and -3.5 becomes -4.
    EXPECT_THAT((std::array{Divide(7, 2, true), Divide(7, 2, false), Divide(-7, 2, true), Divide(4, 3, true),
                            Divide(1, 0, true)}),
                ElementsAre(4, 3, -4, 1, 0));
    EXPECT_THAT((std::array{DisplayNetChange(4, 6), DisplayNetChange(6, 4), DisplayNetChange(0, 4),
                            DisplayPercentChange(40, 50, 1), DisplayPercentChange(50, 40, 1),
                            DisplayPercentChange(5, 5, 1), DisplayPercentChange(0, 5, 1)}),
                ElementsAre("+2", "-2", "", "+25.0%", "-20.0%", "0%", ""));
}

TEST(Statistics, AttendanceAndActivityLength)
{
    // A positive entry counts as its own amount, a negative one is a marker character with its
    // sign turned. 'X' earns the value passed in, here 10; '0' is attended without credit; '*' is
    // not attended.
    const std::tuple<int, bool, int> entries[] = {
        {0, false, 0}, {25, true, 25}, {-'X', true, 10}, {-'0', true, 0}, {-'*', false, 0}};
    for (const auto& [entry, attended, credit] : entries)
        EXPECT_EQ(std::pair(MemberAttended(entry), MarkerValue(entry, 10)), std::pair(attended, credit)) << entry;
    // The amounts are tenths: 20 is two nights, which span three days, 25 is two and a half days,
    // cut to two, and 90 is nine hours. Zero still gives one day.
    const std::tuple<int, const char*, int> lengths[] = {
        {20, "Nights", 3}, {25, " days:", 2}, {0, "day", 1}, {90, "Hours", 1}};
    for (const auto& [amount, unit, days] : lengths)
        EXPECT_EQ(ComputeActivityLength(amount, unit), days) << unit;
}

TEST(Skills, TermsMatchTheStartOfASkill)
{
    const std::array<FixedText<30>, 3> skills{"First Aid", "Cooking"};
    // Terms are trimmed, compared without regard to case, and skipped when blank; a list with
    // nothing but blanks matches. "aid" fails because it starts the second word of "First Aid" and
    // not the skill.
    const std::tuple<QStringList, bool, bool> cases[] = {{{" cook ", "", "FIRST"}, true, true},
                                                         {{"cook", "swim"}, false, true},
                                                         {{"aid"}, false, false},
                                                         {{" "}, true, true}};
    for (const auto& [terms, all, any] : cases)
        EXPECT_EQ(std::pair(CheckPOCSkill(skills, false, terms), CheckPOCSkill(skills, true, terms)),
                  std::pair(all, any));
}

class RequirementParts : public Scratch {
protected:
    struct Page : FormDialog {
        explicit Page(RequirementParts* test) : FormDialog("Wolf")
        {
            auto* flag = new CStaticReqtDetails("2.\tYour Flag");
            auto* plain = new CStaticReqtDetails("3Fa.\tHome Fire Drill");
            auto* map = new CStaticReqtDetails("Map & Compass");
            const auto changed = [test] { ++test->edits; };
            flag->SetDetails({"Show respect for the flag.", "a,b,c,d,e,f,g,", test->marks}, changed, Qt::blue);
            flag->SetBadgeName("Wolf");
            map->SetDetails({"Loop Details", "1,2,3", test->marks}, {"Pin Details", "I-1,I-2", test->pin}, changed,
                            Qt::blue);
            SetContent(Stack{flag, plain, map});
        }
    };

    // The flag's labels name seven parts, so the last two marks belong to none; closing its
    // details is expected to clear them.
    std::array<std::uint8_t, 9> marks{1, 0, 0, 0, 0, 0, 0, 1, 1};
    std::array<std::uint8_t, 3> pin{};
    int edits = 0;
};

TEST_F(RequirementParts, TicksAreKeptHoweverTheDetailsClose)
{
    leader.Open<Page>(this).Press("2. Your Flag").Expect("Wolf  -  2. Your Flag");
    EXPECT_TRUE(leader.Ticked("a"));
    EXPECT_TRUE(leader.Front()->screen()->geometry().contains(leader.Front()->geometry()));
    leader.Tick("c").Key(Qt::Key_Escape);
    EXPECT_THAT(marks, ElementsAre(1, 0, 1, 0, 0, 0, 0, 0, 0));

    leader.Press("Map & Compass").Menu("Pin").Expect("Map & Compass").Tick("I-2").Press("OK");
    EXPECT_THAT(pin, ElementsAre(0, 1, 0));
    EXPECT_TRUE(leader.Press("3Fa. Home Fire Drill").Shows("3Fa. Home Fire Drill"));
    EXPECT_EQ(leader.Close().Title(), "Wolf");
    // One call for each details window in which a tick changed; the fire drill, which has no
    // details to tick, adds none.
    EXPECT_EQ(edits, 2);
}

TEST_F(RequirementParts, TheTotalFollowsTheCountsOnlyAfterAnEdit)
{
    // The counts add up to 11 and not 20, so a total worked out anew on a mere OK would show.
    std::array<std::int16_t, 9> counts{1, 3, 0, 0, 0, 0, 0, 0, 7};
    std::int16_t total = 20;
    const auto open = [&](const char* labels) -> Leader& {
        return leader.Open<CReqtDetailCount>(QString("Elective ") + labels, "Birds", labels, std::span(counts), &total,
                                             [this] { ++edits; });
    };
    open("A,B,C,D,E,F,G,H").Press("OK");
    EXPECT_EQ(std::pair(int(total), edits), std::pair(20, 0));
    // "123" is kept as 12 and the emptied B as 0. The 7 beyond the three labels is cleared, so the
    // total becomes 1 + 0 + 12 = 13.
    open("A,B,C").Fill("C", "123").Fill("B", "").Close();
    EXPECT_THAT(counts, ElementsAre(1, 0, 12, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(total, 13);
    EXPECT_GT(edits, 0);
    EXPECT_TRUE(open("").Shows("(No subrequirements)"));
}

} // namespace
