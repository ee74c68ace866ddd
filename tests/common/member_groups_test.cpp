/*
 * Works the member group window as a leader would and compares the files it leaves on disk, byte
 * for byte, with files built by GroupFile. The tests rely on member flags standing at fixed
 * offsets, so a flag set in the wrong place shows up as a difference. The later tests call the
 * clean-up of group files and the den, rank and attendance helpers directly, on records that the
 * fixture stores.
 */
#include "kvl/foundation/files/folders.h"
#include "lanternova/common/group_members.h"
#include "lanternova/data/dialogs/select_den.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/data/store/attendance_clearing.h"
#include "tests/support/empty_pack.h"

namespace {

using MemberGroups = EmptyPack;

// Only a fill of 0 or 1 makes sense here, because !fill turns the one into the other.
// GroupFile(1300, 0, {500}) is a group with a single flag set, and GroupFile(1300, 1, {12}) is a
// full one with a single flag cleared.
QByteArray GroupFile(int size, char fill, const std::vector<int>& opposite = {})
{
    QByteArray bytes(size, fill);
    for (const int offset : opposite)
        bytes[offset] = !fill;
    return bytes;
}

TEST_F(MemberGroups, SavedUnderACleanNameAndKeptWhenThatFails)
{
    AddScout("Adams", "Al");
    const int scout = AddScout("Smith", "Tom");
    const int adult = AddAdult("Smith", "Ann");
    leader.Open<CGroupMembers>().Press("Add >>").Answer("No Member selected.");
    leader.DoubleClick(ScoutIndex.FormatName(scout));
    leader.Choose("Display:", "Adults").Choose(AdultIndex.FormatName(adult)).Press("Add >>");
    leader.Press("Close").Answer("Save changes?", "Yes").Fill("Enter Group Name", "?.x").Press("OK");
    leader.Answer("Unable to create file.").Expect("Group Members");
    // The failed save must leave the window open with its members. Two chosen members give four
    // entries, so the list holds more than their names.
    EXPECT_EQ(leader.Entries("Members of the group").size(), 4);
    leader.Press("Save...").Fill("Enter Group Name", "Den 5.old").Press("OK");
    // The typed extension gives way to .mbr. Adult flags start at offset 0 and scout flags at 500,
    // so adult 0 and scout 1 set bytes 0 and 501.
    EXPECT_EQ(FileContent("home/User Defined/Den 5.mbr"), GroupFile(1300, 0, {0, 501}));
    EXPECT_EQ(leader.Value("Select Group:"), "Den 5");

    leader.Press("Delete").Answer("Delete Den 5?", "Yes");
    EXPECT_TRUE(QDir(CustomFolder()).isEmpty());
}

TEST_F(MemberGroups, EditsAreNotDroppedWithoutAQuestion)
{
    AddScout("Smith", "Tom");
    const QString crew = PutFile("home/User Defined/Crew.mbr", GroupFile(1300, 0));
    PutFile("home/User Defined/Pool.mbr", GroupFile(1300, 0));
    leader.Open<CGroupMembers>().Choose("Select Group:", "Crew").DoubleClick("Smith,   Tom");
    leader.Choose("Select Group:", "Pool").Answer("Save changes?", "Yes").Press("Cancel");
    // Cancelling the name prompt also gives up the change of group, and the edit stays unsaved
    // until the same choice is answered with OK.
    EXPECT_EQ(leader.Value("Select Group:"), "Crew");
    leader.Choose("Select Group:", "Pool").Answer("Save changes?", "Yes").Press("OK");
    EXPECT_EQ(FileContent(crew), GroupFile(1300, 0, {500}));
    EXPECT_EQ(leader.Value("Select Group:"), "Pool");

    leader.DoubleClick("Smith,   Tom").Press("Import from LN2006").Answer("Save changes?", "No").Press("Cancel");
    // Answering No drops the added scout at once, even though the import is then cancelled.
    EXPECT_TRUE(leader.Entries("Members of the group").isEmpty());
    leader.Fill("Description:", "Mondays").Press("Close").Answer("Save changes?", "Yes").Press("OK");
    EXPECT_TRUE(FileContent("home/User Defined/Pool.mbr").contains("Mondays"));
}

TEST_F(MemberGroups, ImportedAndAnUnreadableOneIsEmpty)
{
    AddScout("Smith", "Tom");
    PutFile("old/User Defined/Crew.MBR", GroupFile(1300, 1));
    PutFile("old/User Defined/Cut.mbr", GroupFile(900, 1));
    leader.Open<CGroupMembers>()
        .Press("Import from LN2006")
        .Key(Qt::Key_A, Qt::ControlModifier)
        .Type(Path("old"))
        .Press("OK");
    // All flags are set but only one scout exists, so flags without a record add no entry. The
    // short file below counts as an empty group.
    EXPECT_EQ(leader.Choose("Select Group:", "Crew").Entries("Members of the group").size(), 2);
    EXPECT_EQ(leader.Choose("Select Group:", "Cut").Entries("Members of the group").size(), 0);
}

TEST_F(MemberGroups, ARemovedMemberLeavesThemAllButADamagedFileIsLeftAlone)
{
    const QString members = PutFile("home/User Defined/A.mbr", GroupFile(1300, 1));
    const QString cut = PutFile("home/User Defined/B.mbr", GroupFile(900, 1));
    const QString recipients = PutFile("home/User Defined/C.erg", GroupFile(2550, 1));
    for (const MemberKind kind : MemberKinds)
        RemoveMemberFromGroups(kind, 12);
    RemoveHouseholdFromGroups(12);
    // Record 12 is cleared once in each block of flags: 0 + 12, 500 + 12 and 750 + 12.
    EXPECT_EQ(FileContent(members), GroupFile(1300, 1, {12, 512, 762}));
    // One block of this longer file has three bytes for each record, so record 12 takes 750 + 3 *
    // 12 = 786 and the two bytes after it.
    EXPECT_EQ(FileContent(recipients), GroupFile(2550, 1, {12, 512, 786, 787, 788, 1512}));
    EXPECT_EQ(FileContent(cut), GroupFile(900, 1));
}

using DenHelpers = EmptyPack;

TEST_F(DenHelpers, PickADenFindTheRankAndClearOneDensAttendance)
{
    DefineDen(0, DenLevel::Wolf);
    DefineDen(3, DenLevel::Bear);
    int den = NoRecord;
    leader.Start([&] { den = SelectDen(true); }).Expect("Den Assignment").Choose(DenDisplayName(3)).Press("Select");
    EXPECT_EQ(den, 3);

    const int wolf = AddScout("Adams", "Al", {.den = 0});
    const int bear = AddScout("Brown", "Bo", {.den = 3});
    EXPECT_EQ(CurrentRankDate(), "");
    Advancement.OfRank(Rank::Bobcat).badge.date = "20250101";
    Advancement.OfRank(Rank::Bear).badge.date = "20240101";
    // The Bobcat date is the later one, yet the Bear date is returned, so the latest date does not
    // decide.
    EXPECT_EQ(CurrentRankDate(), "20240101");

    const int activity = AddActivity("Meeting", "20260901", {.den = 3, .scouts = {wolf, bear}});
    ClearActivityAttendance(activity, 3);
    EXPECT_TRUE(Stored<ATTEND>(activity).ScoutAttended(wolf));
    EXPECT_FALSE(Stored<ATTEND>(activity).ScoutAttended(bear));
}

} // namespace
