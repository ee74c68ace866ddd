/*
 * Works through one scout's advancement from the list of items into the editors and back, checking
 * the list, the editors and the stored record. Most tests start from the menu, and a few open a
 * window directly to see its result or its effect on the shared records. Dates can be typed in
 * short form, and leaving an editor for another one raises the save question first. The last test
 * needs no pack and checks the order of the elective lists.
 */
#include "lanternova/advancement/ranks/academic_sports.h"
#include "lanternova/advancement/ranks/electives.h"
#include "lanternova/advancement/ranks/individual_advancement.h"
#include "lanternova/data/records/preferences.h"
#include "tests/support/pack.h"

#include <QScopedValueRollback>

#include <ranges>

using testing::Contains;

namespace {

class ScoutAdvancement : public Pack {
protected:
    Leader& Begin() { return Launch().Menu("Advancement", "Individual Scout..."); }
    // Return opens the chosen row, and the title must then start with the item's name, so a wrong
    // window stops the test here.
    Leader& Edit(const QString& item) { return leader.Choose(item).Key(Qt::Key_Return).Expect(item + " - "); }
    QStringList Items() { return leader.Entries("Advancement"); }
};

} // namespace

TEST_F(ScoutAdvancement, BobcatFromTheKeyboard)
{
    const int tom = AddScout("Smith", "Tom");
    Begin().Key(Qt::Key_Return).Expect("Bobcat - Smith").Type("9/1/26");
    // Typing s repeats the date from the field above, which takes 9/1/26 from requirement 1 down
    // to requirement 7.
    for (int more = 0; more < 6; ++more)
        leader.Key(Qt::Key_Down).Type("s");
    // Two steps down skip requirement 8 and reach the badge date, so the badge is entered with one
    // requirement missing.
    leader.Key(Qt::Key_Down).Key(Qt::Key_Down).Type("t").Tick("Badge Earned Presented");
    leader.Press("OK").Answer("Some reqt(s) are incomplete.  Credit anyway?", "No").Expect("Bobcat");
    // Answering No keeps the editor open and must not have written anything.
    EXPECT_TRUE(Stored<ADVANCEMENT>(tom).RankDate(Rank::Bobcat).IsEmpty());
    leader.Press("OK").Answer("Some reqt(s) are incomplete.  Credit anyway?", "Yes");
    EXPECT_EQ(Items()[0], "Bobcat\tEarned 09/12/26\tPresented");

    EXPECT_EQ(Edit("Bobcat").Value("Requirement 7"), "09/01/26");
    // Answering Yes filled the gap with the word Complete, as no date is known for it.
    EXPECT_EQ(leader.Value("Requirement 8"), "Complete");
    EXPECT_TRUE(leader.Ticked("Badge Earned Reported"));
    leader.Fill("Badge Earned", "13/45/26").Press("OK").Answer("Invalid date.");
    // Without a badge date neither mark can stand, so clearing the date clears both. Ticking one
    // again by hand does not get it stored either.
    leader.Enter("Badge Earned", "");
    EXPECT_FALSE(leader.Ticked("Badge Earned Reported") || leader.Ticked("Badge Earned Presented"));
    leader.Tick("Badge Earned Presented").Press("OK");
    const auto stored = Stored<ADVANCEMENT>(tom);
    EXPECT_FALSE(stored.OfRank(Rank::Bobcat).badge.reported || stored.OfRank(Rank::Bobcat).badge.presented);
    EXPECT_EQ(Items()[0], "Bobcat\t8 of 8\tReady for the badge");
}

TEST_F(ScoutAdvancement, ArrowPointsWaitForTheRankAndAreNeverTakenBack)
{
    const int tom = AddScout("Smith", "Tom");
    Begin();
    // The credits are counted before the Wolf badge is earned, so 25 of them bring no arrow point
    // yet.
    Edit("Electives").Press("Wolf").Press("Birds").Fill("A", "20").Fill("C", "5").Press("OK").Press("OK");
    EXPECT_THAT(Items(), Contains("Electives\t\t25 Wolf credits"));
    // Ten credits make one arrow point, so 25 give two as soon as the badge is there, with 5 over.
    Edit("Wolf").Fill("Badge Earned", "9/5/26").Press("OK").Answer("incomplete", "Yes");
    leader.Answer("Scout has completed 2 additional Arrow Points");
    // Setting A to 0 leaves 5 credits, fewer than one arrow point needs, but both points already
    // awarded stay.
    Edit("Electives").Press("Birds").Fill("A", "0").Press("OK").Tick("Silver 1 Presented").Press("OK");
    EXPECT_THAT(Items(), Contains("Electives\t2 arrow points\t5 Wolf credits"));

    // The silver one moves up with its marks, and a Tiger's typed credits stay with their elective in either order.
    Edit("Electives").Fill("Gold", "").Press("Tiger").Fill("Elective 50", "3").Press("Numerically");
    EXPECT_EQ(leader.Value("Elective 50"), "3");
    leader.Fill("Elective 6", "2").Press("OK");
    const auto stored = Stored<ADVANCEMENT>(tom);
    const auto wolf = stored.Electives(Rank::Wolf);
    // With the gold one cleared, slot 0 now holds the former silver one, and slot 1 must be empty,
    // marks included.
    EXPECT_EQ(wolf.awardDates[0], "20260905");
    EXPECT_TRUE(wolf.Award(0).reported && wolf.Award(0).presented);
    EXPECT_TRUE(wolf.awardDates[1].IsEmpty() && !wolf.Award(1).presented);
    EXPECT_EQ(stored.tigerElectiveCredits[49], 3);
    EXPECT_EQ(stored.tigerElectiveCredits[5], 2);
    EXPECT_EQ(stored.ElectiveCredits(Rank::Tiger), 5);
    // The order chosen in the window is kept as a preference.
    EXPECT_TRUE(Preferences.electivesByNumber);
}

TEST_F(ScoutAdvancement, AnExtraBearAchievementBecomesElectiveCredits)
{
    const int tom = AddScout("Smith", "Tom");
    Begin();
    // Achievements 1 and 2 share a group that needs only one of them, so the second date brings up
    // the message.
    Edit("Bear").Fill("Requirement 1", "t").Fill("Requirement 2", "t").Press("OK").Answer("more dates entered");
    Edit("Bear").Fill("Requirement 1 Elective Credits", "2").Press("OK");
    // Turning achievement 1 into 2 elective credits takes it out of the badge count and leaves
    // achievement 2 as the only one.
    EXPECT_THAT(Items(), Contains("Bear\t1 of 12"));
    EXPECT_THAT(Items(), Contains("Electives\t\t2 Bear credits"));

    // An arrow point that is won after the badge does not take the badge's date.
    Edit("Bear").Fill("Requirement 2", "1/5/26").Fill("Badge Earned", "2/1/26").Press("OK").Answer("incomplete", "Yes");
    // These 8 credits and the earlier 2 make 10, which is one arrow point.
    Edit("Bear").Fill("Requirement 3 Elective Credits", "8").Press("OK").Answer("incomplete", "Yes");
    leader.Answer("1 additional Arrow Point");
    EXPECT_EQ(Stored<ADVANCEMENT>(tom).Electives(Rank::Bear).awardDates[0], "20260912");
}

TEST_F(ScoutAdvancement, ARankEnteredLateIsCheckedAgainstTheHigherOnes)
{
    const int tom = AddScout("Smith", "Tom", {.fill = [] { Advancement.OfRank(Rank::Wolf).badge.date = "20260301"; }});
    Begin();
    // Today is later than the Wolf date of March 1, so a second question follows the one about
    // missing requirements. No returns to the editor.
    Edit("Bobcat").Fill("Badge Earned", "t").Press("OK").Answer("incomplete", "Yes").Answer("earlier than", "No");
    // The same day as the higher rank is accepted without that question.
    leader.Fill("Badge Earned", "3/1/26").Press("OK").Answer("incomplete", "Yes");
    EXPECT_EQ(Stored<ADVANCEMENT>(tom).RankDate(Rank::Bobcat), "20260301");
}

TEST_F(ScoutAdvancement, ActivityBadgesFillTheWebelosSlotsByTheHandbook)
{
    const int tom = AddScout("Smith", "Tom");
    Begin();
    // One part does not earn the badge, so Forester shows up later as started and not among the 4
    // earned.
    Edit("Activity Badges").Press("Forester (O)").Tick("5a").Press("OK");
    for (const QString badge : {"Fitness (P)", "Citizen (C)", "Athlete (P)"})
        leader.Fill(badge + " Earned", "t");
    leader.Press("Webelos").Answer("Save changes?", "Yes").Expect("Webelos - ");
    // Fitness and Athlete are physical and Citizen is community, so none of the three can fill the
    // remaining slot.
    EXPECT_TRUE(leader.Shows("(Other *)") && leader.Shows("* Cannot come from:  Physical or Community"));
    // Artist comes from the mental group and fills it, which also removes the footnote.
    leader.Press("Activity Badges").Fill("Artist (M) Earned", "t").Press("Webelos").Answer("Save changes?", "Yes");
    EXPECT_TRUE(leader.Shows("Artist (M)") && !leader.Shows("(Other *)") && !leader.Shows("Cannot come"));
    leader.Press("Arrow of Light").Fill("Graduation Ceremony", "t").Press("OK");
    EXPECT_THAT(Items(), Contains("Activity Badges\t4 badges\t1 started"));

    leader.Press("Old Webelos handbook").Press("Edit...").Answer("Save changes?", "Yes").Expect("Arrow of Light");
    EXPECT_TRUE(leader.Shows("(Outdoor)"));
    EXPECT_FALSE(Stored<ADVANCEMENT>(tom).newWebelosHandbook);
    // Going back to the old handbook changes the slots but keeps the graduation date.
    EXPECT_EQ(Stored<ADVANCEMENT>(tom).graduationDate, "20260912");
}

TEST_F(ScoutAdvancement, LoopsLeadOnToRemarksAndFaithInGod)
{
    // The unit setting is written before the launch because the Faith In God page is used further
    // down.
    UnitInfo.ldsUnit = 1;
    ASSERT_TRUE(UnitInfo.Write());
    const int tom = AddScout("Smith", "Tom");
    Begin();
    EXPECT_EQ(Edit("Academic/Sports Awards").Fill("Art Loop", "c").Value("Art Loop"), "Complete");
    leader.Tick("Art Loop Presented").Tick("Art Pin Presented").Tick("Academic/Sports Letter Presented");
    leader.Press("Sports - Webelos").Fill("Golf Pin", "99").Press("Academic - Cub");
    // The bad Golf Pin text is found on saving although another page is showing, and the field can
    // then be corrected at once.
    leader.Press("Remarks").Answer("Save changes?", "Yes").Answer("Invalid date.").Fill("Golf Pin", "x");
    leader.Press("Remarks").Answer("Save changes?", "Yes").Expect("Advancement Remarks - Smith");
    leader.Fill("Remarks:", "Keen\non golf").Press("Faith In God").Answer("Save changes?", "Yes");
    leader.Choose("Serving Others", "Activity 2").Fill("Interview:", "t").Press("OK").Expect("Individual");

    const auto stored = Stored<ADVANCEMENT>(tom);
    EXPECT_EQ(stored.cubAcademic.dates[0], "Complete");
    // The pin was ticked as presented without a date, so its mark is not kept, while the letter
    // needs none.
    EXPECT_TRUE(stored.cubAcademic.presented[0] && !stored.cubAcademic.presented[1] && stored.letterPresented);
    // A loop and its pin sit side by side, with pins at odd indexes; x is stored as Transfer.
    EXPECT_EQ(stored.webelosSports.dates[19], "Transfer");
    // Line breaks are stored as carriage return plus line feed.
    EXPECT_EQ(stored.remarks, "Keen\r\non golf");
    EXPECT_TRUE(stored.faithInGodFlags[11]);
    EXPECT_EQ(stored.faithInGodDates[6], "20260912");
}

TEST_F(ScoutAdvancement, DroppedChangesLeaveNothingInMemory)
{
    AddScout("Smith", "Tom");
    leader.Open<CAdvAcademicSports>().Press("Art").Menu("Pin").Tick("2").Press("OK");
    leader.Press("Arrow of Light").Answer("Save changes?", "No");
    EXPECT_EQ(leader.Result(), PreviousItem);
    // The editor works on the shared record, so dropped changes have to be gone from memory too,
    // not just from the file.
    EXPECT_FALSE(Advancement.cubAcademic.marks[1][1]);
    leader.Open<CAdvAcademicSports>().Tick("Art Loop Presented").Press("Cancel").Answer("Save changes?", "No");
}

TEST_F(ScoutAdvancement, MovesAmongScoutsAndLeavesTheEditorsEntriesAlone)
{
    const int al = AddScout("Adams", "Al");
    const int tom = AddScout("Smith", "Tom");
    Begin().Expect("Smith").Choose("Scouts", ScoutIndex.FormatName(al)).Expect("Adams");
    Edit("Tiger").Fill("Requirement 1F", "t").Press("OK").Press("Next").Expect("Smith");
    EXPECT_THAT(Items(), Contains("Tiger\tNot started"));
    leader.Press("Special Awards").Expect("Smith").Press("Cancel").Press("Previous");
    EXPECT_THAT(Items(), Contains("Tiger\t1 of 16\t1 white bead"));
    EXPECT_FALSE(leader.Press("Personal Data").Has("Advancement"));
    leader.Press("Cancel").Press("OK");
    // The scout shown last stays the current one after everything is closed.
    EXPECT_EQ(ScoutIndex.CurrentRecord(), al);

    leader.Menu("Scouts", "Scout Management...").Press("Personal Data").Fill("First:", "Alan").Press("Advancement");
    EXPECT_FALSE(leader.Enabled("Personal Data"));
    // The personal data editor still holds the unsaved name Alan while another scout is shown on
    // top of it.
    leader.Press("Next").Expect("Smith").Press("Cancel");
    EXPECT_EQ(leader.Value("First:"), "Alan");
    // The shared scout record must be Al's again, or a later save of the editor could write his
    // entries over Tom's.
    EXPECT_EQ(ScoutData.name.last, "Adams");
    EXPECT_EQ(StoredScout(tom).name.first, "Tom");
}

TEST_F(ScoutAdvancement, ReadOnlyUsersAndFullDisksChangeNothing)
{
    const int tom = AddScout("Smith", "Tom");
    leader.Open<CIndividualAdvancement>();
    Edit("Wolf").Fill("Requirement 1", "t");
    {
        const FullDisk full;
        leader.Press("OK").Answer("Unable to Write File").AnswerFatalError();
    }
    // The editor stays open after the failed write, so the typed date is not lost.
    EXPECT_EQ(leader.Expect("Wolf - ").Value("Requirement 1"), "09/12/26");
    leader.CloseAll();

    DataFilesDamaged = false;
    BecomeReadOnlyUser();
    leader.Open<CIndividualAdvancement>();
    EXPECT_FALSE(Edit("Wolf").Enabled("Locked"));
    // A read-only user can still type, but the entry is dropped with a message on the way to the
    // next item.
    leader.Fill("Requirement 1", "t").Press("Bear").Answer("Changes will be discarded").Expect("Bear - ");
    EXPECT_TRUE(Stored<ADVANCEMENT>(tom).OfRank(Rank::Wolf).dates[0].IsEmpty());
}

TEST(ElectiveLists, NamedOnesSortByNameAndNumberedOnesKeepTheirOrder)
{
    // The preference is global, so it is put back at the end and other tests do not inherit the
    // last order.
    const QScopedValueRollback order(Preferences.electivesByNumber);
    const auto firstThree = [](Rank rank, bool byNumber) {
        Preferences.electivesByNumber = byNumber;
        QStringList texts;
        for (const auto& [text, elective] : ElectiveEntries(rank) | std::views::take(3))
            texts << Format("%s=%d", text, elective);
        return texts.join(" | ");
    };
    // Tiger electives have numbers for names. Sorted as text, Elective 10 would come before
    // Elective 2, so their order must not change.
    EXPECT_EQ(firstThree(Rank::Tiger, false), "Elective 1=0 | Elective 2=1 | Elective 3=2");
    EXPECT_EQ(firstThree(Rank::Tiger, true), "Elective 1=0 | Elective 2=1 | Elective 3=2");
    // The number after the equals sign is the elective's own index, which stays the same however
    // the list is sorted.
    EXPECT_EQ(firstThree(Rank::Wolf, false), "American Indian Lore  #10=9 | Be an Actor  #2=1 | Be an Artist  #12=11");
    EXPECT_EQ(firstThree(Rank::Wolf, true), "1. It's a Secret=0 | 2. Be an Actor=1 | 3. Make It Yourself=2");
}
