/*
 * Tests how the levels, numbers and names of dens act on the scouts and leaders who belong to
 * them. The fixture sets up three dens with a level, which the code counts from 0 and the windows
 * from 1. The tests work the windows for defining dens and assigning scouts through the leader,
 * and then check the records, mostly after a Reread, so that an edit counts once the window has
 * saved it.
 */
#include "lanternova/data/dialogs/select_den.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/unit/define_dens.h"
#include "lanternova/unit/den_assignments.h"
#include "tests/support/empty_pack.h"
#include "tests/support/window_survey.h"

#include <QClipboard>
#include <QGuiApplication>

using testing::ElementsAre;

// Al Adams is in the Bear den and Bo Baker in the Tiger den, while the Webelos den is empty. Cy
// Clark has led Den 1 since 20250901, the date that the tests later look for in his position or
// his history.
struct Dens : EmptyPack {
    Dens()
    {
        DefineDen(0, DenLevel::Bear);
        DefineDen(1, DenLevel::Tiger);
        DefineDen(2, DenLevel::FirstYearWebelos);
        bear = AddScout("Adams", "Al", {.den = 0});
        tiger = AddScout("Baker", "Bo", {.den = 1});
        akela = AddAdult("Clark", "Cy", [](ADULT_DATA& adult) {
            adult.positions = {{Position::DenLeader}, {0}, {"Den 1 Leader"}, {"20250901"}};
        });
    }

    // Needs the den assignments window in front. The move is pending until the caller presses OK
    // there, and Cancel can still drop it.
    Leader& Move(int scout, int den)
    {
        return leader.Choose(ScoutIndex.FormatName(scout)).Choose("Dens", DenDisplayName(den)).Press("Assign");
    }

    int bear, tiger, akela;
};

TEST_F(Dens, TitlesFollowTheLevelOfTheDen)
{
    const struct {
        // The den counts from 0, so den 2 appears in a title as Den 3.
        int position, den, becomes;
        const char* title;
    } cases[] = {
        {Position::DenLeader, 2, Position::WebelosLeader, "Webelos Den 3 Leader"},
        {Position::WebelosCoLeader, 1, Position::TigerCoLeader, "Tiger Den 2 Co-Leader"},
        {Position::AsstWebelosLeader, 0, Position::AsstDenLeader, "Den 1 Asst Leader"},
        {Position::DenChief, 2, Position::DenChief, "Den 3 Chief"},
        {Position::PackTrainer, 0, Position::PackTrainer, "Pack Trainer"},
        {Position::TigerLeader, UnassignedDen, Position::TigerLeader, "Tiger Leader"},
        {Position::DenLeader, -7, Position::DenLeader, "Den Leader"},
    };
    // The entries are copied, not bound by const reference, because BuildDenPositionTitle also
    // changes the position it is given: a WebelosCoLeader in the Tiger den 1 comes back as
    // TigerCoLeader. An unassigned or impossible den leaves the position alone and the number out
    // of the title.
    for (auto [position, den, becomes, title] : cases) {
        EXPECT_EQ(BuildDenPositionTitle(position, den), title);
        EXPECT_EQ(position, becomes) << title;
    }
}

TEST_F(Dens, MovingUpAsksOnceAndUpdatesScoutsAndLeaders)
{
    leader.Open<CDefineDens>().Choose("Level 1", "Webelos").Choose("Level 2", "Wolf").Press("OK");
    EXPECT_TRUE(leader.Expect("Den Level Changed").Shows("One or more of the changes you have made affect"));
    EXPECT_TRUE(leader.Shows("If you would like Lanternova to automatically update these other items"));
    // A month 13 is refused and the window stays open, so the next line can correct the date in
    // it.
    leader.Fill("Effective Date:", "13/45/26").Press("OK").Answer("date");
    leader.Fill("Effective Date:", "6/1/26").Press("OK");
    EXPECT_EQ(leader.Title(), "");

    Reread();
    EXPECT_EQ(UnitInfo.LevelOf(0), DenLevel::Webelos);
    // The date goes to the field of the level reached: Bear to Webelos sets becameWebelos, Tiger
    // to Wolf sets becameCub. The flag for moving up from Tiger is set for the second scout alone.
    EXPECT_EQ(StoredScout(bear).becameWebelos, "20260601");
    EXPECT_EQ(StoredScout(tiger).becameCub, "20260601");
    EXPECT_TRUE(Stored<ADVANCEMENT>(tiger).movedUpFromTiger);
    EXPECT_FALSE(Stored<ADVANCEMENT>(bear).movedUpFromTiger);
    const ADULT_DATA adult = StoredAdult(akela);
    // The old title goes to the history, ending on the day on which the new one begins.
    EXPECT_EQ(adult.positions.title[0], "Webelos Den 1 Leader");
    EXPECT_EQ(adult.positions.date[0], "20260601");
    EXPECT_EQ(adult.history.title[0], "Den 1 Leader");
    EXPECT_EQ(adult.history.from[0], "20250901");
    EXPECT_EQ(adult.history.to[0], "20260601");
}

TEST_F(Dens, WithoutADateOnlyTheTitlesChange)
{
    leader.Open<CDefineDens>().Fill("Name 1", "Foxes").Press("OK");
    // The den's number is part of the leader's title, so this change leads to the question, and
    // Cancel there declines the date but not the new title. His position thus keeps its start of
    // 20250901, and no history is written.
    leader.Open<CDefineDens>().Fill("Den # 1", "Den 1A").Press("Close").Answer("Save changes?", "Yes");
    leader.Expect("Den Level Changed").Press("Cancel");

    const ADULT_DATA adult = StoredAdult(akela);
    EXPECT_EQ(adult.positions.title[0], "Den 1A Leader");
    EXPECT_EQ(adult.positions.date[0], "20250901");
    EXPECT_TRUE(adult.history.title[0].IsEmpty());
}

TEST_F(Dens, AScoutWhoMovesKeepsOnlyHisPackAttendance)
{
    // The two activities differ in their den: the hike has none and so belongs to the pack, the
    // meeting belongs to den 0, which the scout is about to leave.
    const int hike = AddActivity("Hiking", "20260801", {.scouts = {bear}});
    const int meeting = AddActivity("Hiking", "20260802", {.den = 0, .scouts = {bear}});
    leader.Open<CDenAssignments>().Press("Assign").Answer("No Scouts selected.");
    // The list is narrowed to his old den, and is empty before anything has been saved.
    Move(bear, 2).Choose("List Currently Displays", DenDisplayName(0));
    EXPECT_THAT(leader.Entries("Scouts"), ElementsAre());
    leader.Press("OK").Expect("Den Level Changed").Press("OK");

    Reread();
    EXPECT_EQ(UnitInfo.DenOf(bear), 2);
    // No date was typed, so this is the one that the window offered by itself.
    EXPECT_EQ(StoredScout(bear).becameWebelos, "20260912");
    EXPECT_NE(Stored<ATTEND>(hike).scouts[bear], ATTEND::Absent);
    EXPECT_EQ(Stored<ATTEND>(meeting).scouts[bear], ATTEND::Absent);
}

TEST_F(Dens, DroppedAssignmentsAreUndoneEvenAfterDefiningDens)
{
    leader.Open<CDenAssignments>();
    // Level 4 belongs to den 3. Its window is closed with its own OK, which saves the definition
    // while the move of the scout is still pending.
    Move(tiger, 0).Press("Define Dens...").Choose("Level 4", "Wolf").Press("OK");
    // The four dens that now have a level, and one entry more.
    EXPECT_EQ(leader.Entries("Dens").size(), 5);
    leader.Press("Cancel").Answer("Save changes?", "No");

    Reread();
    EXPECT_EQ(UnitInfo.DenOf(tiger), 1);
    EXPECT_EQ(UnitInfo.LevelOf(3), DenLevel::Wolf);
}

TEST_F(Dens, ADenLeaderSeesHisOwnScoutsAndCannotDefineDens)
{
    BecomeDenUser(1);
    leader.Open<CDenAssignments>();
    EXPECT_THAT(leader.Entries("Scouts"), ElementsAre(ScoutIndex.FormatName(tiger) + '\t' + DenDisplayName(1)));
    leader.Press("Define Dens...").Answer("not available on a den system").Expect("Den Assignments");
}

// A den without a level is left out of the lists of dens, and its scouts stay in it: both lists of dens say which
// dens are left out and why, and the scouts list says where such a scout is.
TEST_F(Dens, ADenLeftOutForWantOfALevelIsNamed)
{
    // A name without a level: den 5, shown as Den 6, is left out of the lists but has no scouts
    // yet.
    UnitInfo.denName[5] = "Foxes";
    const QString foxes =
        "Den 6 Foxes is not listed, because it has no level. A den is listed once Define Dens has given "
        "it a level.";
    const QString both = "Den 2 (1 scout) and Den 6 Foxes are not listed, because they have no level; their scouts "
                         "stay in them. A den is listed once Define Dens has given it a level.";
    leader.Open<CDenAssignments>();
    EXPECT_TRUE(leader.Shows(foxes));
    // Takes the level from den 1, where Bo Baker is, so the note must now name two dens and speak
    // of scouts as well.
    leader.Press("Define Dens...").Choose("Level 2", "").Press("OK");
    EXPECT_TRUE(leader.Shows(both));
    EXPECT_THAT(leader.Entries("Scouts"), testing::Contains(ScoutIndex.FormatName(tiger) + "\tDen 2 (no level)"));
    // Two dens with a level remain, and the one further entry.
    EXPECT_EQ(leader.Entries("Dens").size(), 3);
    leader.Press("OK");
    Reread();
    EXPECT_EQ(UnitInfo.DenOf(tiger), 1);

    // The same note must appear in the other list of dens, which is opened by a function of its
    // own.
    leader.Start([] { SelectDen(true); }).Expect("Den Assignment");
    EXPECT_TRUE(leader.Shows(both));
    leader.Press("Cancel");
}

// A name longer than its field stops at the field's width, typed or pasted. The note at the window's foot names the
// field and what it kept, stays while the leader types on at the limit, goes once the name is shorter or the field is
// left, and moves no control of the window: the next click lands where the leader saw the next den.
TEST_F(Dens, ANameThatStopsAtItsWidthIsToldWithoutMovingTheForm)
{
    QWidget* window = leader.Open<CDefineDens>().Front();
    // Taken before any note is shown, as the measure for the comparisons below.
    const QStringList places = ControlPlaces(window);
    // "Roaring Thunder" has 15 characters, of which the first 13 are kept.
    EXPECT_EQ(leader.Fill("Name 1", "Roaring Thunder").Value("Name 1"), "Roaring Thund");
    EXPECT_THAT(ShownNotes(),
                ElementsAre("Name 1 holds at most 13 characters; the rest was not taken. Kept: Roaring Thund"));
    EXPECT_EQ(ControlPlaces(window), places);
    EXPECT_THAT(CoveredByNotes(), testing::IsEmpty());
    EXPECT_EQ(leader.Type("er").Value("Name 1"), "Roaring Thund");
    EXPECT_EQ(ShownNotes().size(), 1) << "typed on at the limit";
    // At 12 characters the name is below the limit, and the note must go without the field being
    // left.
    EXPECT_EQ(leader.Key(Qt::Key_Backspace).Value("Name 1"), "Roaring Thun");
    EXPECT_THAT(ShownNotes(), testing::IsEmpty()) << "corrected";

    QGuiApplication::clipboard()->setText("Thundering Bears");
    // The field is emptied first, so the whole width is free for the paste: 13 of the 16
    // characters of "Thundering Bears" fit.
    EXPECT_EQ(leader.Fill("Name 3", "").Key(Qt::Key_V, Qt::ControlModifier).Value("Name 3"), "Thundering Be");
    EXPECT_THAT(ShownNotes(),
                ElementsAre("Name 3 holds at most 13 characters; the rest was not taken. Kept: Thundering Be"));
    EXPECT_EQ(leader.Fill("Name 4", "Owls").Value("Name 4"), "Owls");
    EXPECT_THAT(ShownNotes(), testing::IsEmpty()) << "left";
    EXPECT_EQ(ControlPlaces(window), places);
    leader.Press("OK");
    EXPECT_EQ(UnitInfo.denName[0], "Roaring Thun");
}
