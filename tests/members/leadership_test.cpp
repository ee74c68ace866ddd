/*
 * Checks how changes in the leadership windows reach the stored positions and the history of past
 * ones. Most tests start from an adult who holds one position and has one old history entry,
 * change the positions through the window, and read the record back. The position, its title, its
 * den and its start date are parallel arrays, so entries at the same index belong together. The
 * last test does the same for denners while stepping from scout to scout.
 */
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/members/adult_leadership.h"
#include "lanternova/members/scout_leadership.h"
#include "tests/support/empty_pack.h"

namespace {

class Leadership : public EmptyPack {
protected:
    // Puts the position in the first place with a start date of September 1, 2021. The Den Mother
    // entry of 1925 is older than anything the tests add, so its index shows how many entries were
    // put ahead of it.
    int AddLeader(int position, const QString& title, int den = UnassignedDen)
    {
        return AddAdult("Smith", "Ann", [&](ADULT_DATA& adult) {
            adult.positions.index[0] = position;
            adult.positions.title[0] = title;
            adult.positions.den[0] = den;
            adult.positions.date[0] = "20210901";
            adult.AddLeadershipHistory("Den Mother", "19250101", "19260101", false);
        });
    }
};

TEST_F(Leadership, AReplacedPositionGoesToTheHistoryOnce)
{
    const int ann = AddLeader(Position::Cubmaster, "Cubmaster");
    leader.Open<CAdultLeadership>().Expect("Adult Leadership - Smith");
    leader.Choose("Position 1", "Treasurer").Type("9/1/2025").Key(Qt::Key_Tab);
    // The new position's start date becomes the end date of the one it replaced.
    EXPECT_EQ(leader.Entries("Leadership History").value(0), "Cubmaster\t09/01/21\t09/01/25");
    // Treasurer was never saved, so replacing it again must not add a history entry of its own.
    leader.Choose("Position 1", "Asst Cubmaster").Choose("Position 3", "Secretary");
    leader.Press("OK").Answer("Date required").Fill("Date 3", "1/2/2026").Press("OK");

    const ADULT_DATA stored = StoredAdult(ann);
    EXPECT_EQ(stored.positions.title[0], "Asst Cubmaster");
    // Chosen as Position 3 while Position 2 was empty; saving closes the gap.
    EXPECT_EQ(stored.positions.title[1], "Secretary");
    // Den Mother has moved down by exactly one, so Cubmaster was entered once and Treasurer not at
    // all.
    EXPECT_EQ(stored.history.from[1], "19250101");
    EXPECT_TRUE(stored.history.title[2].IsEmpty());
}

TEST_F(Leadership, ADenLeaderMovesToATigerDen)
{
    DefineDen(0, DenLevel::Wolf);
    DefineDen(1, DenLevel::Tiger);
    const int ann = AddLeader(Position::DenLeader, "Den 1 Leader", 0);
    // Den Chief needs a den, and cancelling that choice must leave the position empty.
    leader.Open<CAdultLeadership>().Choose("Position 2", "Den Chief").Expect("Den Assignment").Press("Cancel");
    EXPECT_EQ(leader.Value("Position 2"), "");
    leader.Choose("Position 2", "Asst Tiger Leader").Answer("no longer a valid", "No");
    leader.Choose("Position 1", "Den Leader").Choose(DenDisplayName(1)).Press("Select");
    leader.Type("9/1/2025").Key(Qt::Key_Return);

    const ADULT_DATA stored = StoredAdult(ann);
    // The places not listed are zero, so neither Den Chief nor the declined Asst Tiger Leader was
    // kept. Den Leader became TigerLeader because of the den that was chosen.
    EXPECT_EQ(stored.positions.index, (std::array<int, 4>{Position::TigerLeader}));
    EXPECT_EQ(stored.positions.title[0], "Tiger Den 2 Leader");
    EXPECT_EQ(stored.history.title[0], "Den 1 Leader");
    EXPECT_EQ(stored.history.to[0], "20250901");
}

TEST_F(Leadership, ACorrectionLeavesNoHistoryAndAnEndedPositionDoes)
{
    const int ann = AddLeader(Position::Cubmaster, "Cubmaster");
    // The position changes while its date stays, which counts as a correction and not as a new
    // term.
    leader.Open<CAdultLeadership>().Choose("Position 1", "Treasurer").Press("OK");
    EXPECT_EQ(StoredAdult(ann).history.title[0], "Den Mother");

    leader.Open<CAdultLeadership>().Choose("Position 1", "").Enter("Date 1", "6/1/2026");
    EXPECT_EQ(leader.Value("Date 1"), "");
    leader.Choose("Position", "Chaplain").Fill("From", "1/1/2010").Fill("To", "1/1/2009");
    // The history entry was filled in but not added, so OK asks about it first. Yes then fails,
    // because 2009 is before 2010.
    leader.Press("OK").Answer("Add position to Leadership History?", "Yes").Answer("Ending date earlier");
    leader.Press("Cancel").Answer("Save changes?", "No");
    // Looks at the record in memory, which must also be back to its saved state after the changes
    // are declined.
    EXPECT_EQ(AdultData.history.title[0], "Den Mother");

    leader.Open<CAdultLeadership>().Choose("Position", "Chaplain").Fill("From", "1/1/2010").Fill("To", "1/1/2011");
    leader.Press("Cancel").Answer("Save changes?", "Yes").Answer("Add position to Leadership History?", "Yes");
    EXPECT_EQ(StoredAdult(ann).history.title[0], "Chaplain");
}

TEST_F(Leadership, OwnPositionsComeAndGoButTheirHoldersKeepTheTitle)
{
    const int ann = AddLeader(UserList.AddLeadershipPosition("Derby Chair", false), "Derby Chair");
    leader.Open<CAdultLeadership>().Press("Define Positions...");
    leader.Choose("Cubmaster").Press("Remove").Answer("Cannot delete system defined leadership position.");
    // The list marks the unit's own positions with an asterisk; these can be removed.
    leader.Choose("Derby Chair*").Press("Remove").Fill("Position:", "Webmaster").Key(Qt::Key_Return).Press("OK");
    EXPECT_TRUE(leader.Entries("Position 2").contains("Webmaster"));
    leader.Press("OK");
    EXPECT_EQ(StoredAdult(ann).positions.title[0], "Derby Chair");
    // The title survives the removal, but the index can no longer point to the removed position
    // and falls back to CommitteeMember.
    EXPECT_EQ(StoredAdult(ann).positions.index[0], Position::CommitteeMember);

    BecomeReadOnlyUser();
    leader.Open<CAdultLeadership>().Press("Define Positions...").Answer("read-only system");
    EXPECT_FALSE(leader.Enabled("Locked"));
}

TEST_F(Leadership, DennersAreSavedWhileSteppingThroughTheSelection)
{
    DefineDen(0, DenLevel::Wolf);
    AddScout("Young", "Yan", {.den = 0});
    AddScout("Miller", "Max");
    const int al = AddScout("Adams", "Al", {.den = 0});
    ScoutFilter.SetSelection(0);
    leader.Open<CScoutLeadership>(0).Fill("Denner From", "2/1/2026").Fill("Denner To", "1/1/2026");
    // The save is refused, so Next must stay on this scout and return to the dates.
    leader.Press("Next").Answer("Save changes?", "Yes").Answer("Ending date earlier");
    EXPECT_EQ(leader.Focused(), "Denner From");
    // With no end date he is the current denner. Next passes over Miller, who is not in the
    // selected den.
    leader.Fill("Denner To", "").Press("Next").Answer("Save changes?", "Yes").Expect("Leadership - Young");
    EXPECT_EQ(Stored<ADVANCEMENT>(al).CurrentDennerPosition(), "Denner");
    EXPECT_EQ(leader.Value("Denner From"), "");

    ScoutFilter.searchText = "nobody";
    BecomeReadOnlyUser();
    // No scout matches the search any more, so Next comes back to Young himself.
    leader.Press("Next").Answer("wrapping around to first Scout").Expect("Leadership - Young");
    EXPECT_FALSE(leader.Enabled("Rec Locked"));
}

} // namespace
