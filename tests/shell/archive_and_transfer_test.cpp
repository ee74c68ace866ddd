/*
 * Drives the program's menus and dialogs through the shared `leader` object, against data files on
 * disk, to check how members move between the active pack, its archives and another pack's
 * transfer file. Every test starts from the family that the fixture writes, calls Launch before
 * its first `leader` step, and then reads stored records back to see what really changed. Members,
 * households, activities and groups refer to one another by record number, so most expectations
 * concern links and numbers that are dropped, kept or reused. Changes made directly to global
 * records are written out before the program next has to find them.
 */
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/rules/family_links.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/data/store/archives.h"
#include "lanternova/data/store/attendance_files.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/member_copies.h"
#include "lanternova/data/store/member_groups.h"
#include "lanternova/data/store/packed_files.h"
#include "lanternova/data/store/record_updates.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"

#include <QImage>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto Scout = MemberKind::Scout;
constexpr auto Adult = MemberKind::Adult;

// The brothers Ben and Tom Smith, whose father Al is a leader and a point of contact. Tom has something of everything.
class SmithFamily : public Pack {
protected:
    // The order matters: Ben's father must become an adult and a point of contact while Ben's
    // household is still the current one, and the photo, activities and group need the record
    // numbers that the AddScout calls return.
    SmithFamily()
    {
        Preferences.formalNames = 0;
        EXPECT_TRUE(Preferences.Write());
        DefineDen(0, DenLevel::Wolf);
        ben = AddScout(
            "Smith", "Ben",
            {.den = 0, .fill = [] { ParentData.parent1.name = {.first = "Al", .last = "Smith", .nickname = "Al"}; }});
        EXPECT_TRUE(CopyParentToAdult(Parent1, false) && CopyParentToPOC(Parent1, false));
        CompleteParentLinks();
        // The household is read from the global ScoutData, which still holds Ben at this point.
        // Anything that loads another scout between the two AddScout calls would put Tom into the
        // wrong household.
        tom = AddScout("Smith", "Tom", {.den = 0, .household = ScoutData.household, .fill = [] {
                                            ScoutData.photoKind = BmpPhoto;
                                            ScoutData.joinedUnit = "20250901";
                                            Advancement.remarks = "Nearly a Wolf";
                                        }});
        // The picture is written to disk and read back as raw bytes, so that later tests can
        // demand an identical file and not merely a picture that looks the same.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        EXPECT_TRUE(MakeDirectory(GetFolderName(PhotoOf(tom))) && picture.save(PhotoOf(tom)));
        photo = FileContent(PhotoOf(tom));
        // The camp is created first but takes place later than the hike, which lets a test tell
        // sorting by date from sorting by record number. Only the camp is shared, so Ben's
        // attendance there shows whether Tom's removal touched too much.
        camp = AddActivity("Camping", "20260704", {.scouts = {ben, tom}, .adults = {al}});
        hike = AddActivity("Hiking", "20260601", {.scouts = {tom}});
        GROUP_DATA group;
        group.scouts[ben] = group.scouts[tom] = group.adults[al] = group.pocs[0] = 1;
        EXPECT_TRUE(group.Write("Campers"));
    }

    static QString PhotoOf(int scout) { return GetPhotoPath(BmpPhoto, "Scout", scout); }
    static bool InGroup(MemberKind kind, int number) { return MembersOfGroups(kind, {"Campers"}, false)[number]; }

    // Returns the listed names with runs of spaces collapsed: the dialogs' "Smith,   Tom" becomes
    // "Smith, Tom".
    static QStringList Names(MemberKind kind, DataSet set = DataSet::Active)
    {
        QStringList names;
        // A set that cannot be read yields the single name "unreadable", so an expectation of an
        // empty list fails on it instead of passing by accident.
        for (const Entry& member : MembersOfSet(kind, set).value_or(Entries{"unreadable"}))
            names << member.text.simplified();
        return names;
    }

    // Takes the active folder as FileDir has it at the time of the call, so two snapshots are
    // comparable only if the folder was not switched between them.
    static FileSnapshot DataFiles() { return SnapshotOf(FileDir[DataSet::Active]); }

    // Opens the dialog and leaves it there unconfirmed; the caller picks the archive or unticks
    // archiving, then presses OK. The name needs the three spaces with which the list shows it.
    Leader& DeleteScout(const QString& first)
    {
        return leader.Menu("Scouts", "Scout Management...").Choose("Smith,   " + first).Press("Del/Archive...");
    }

    // Leaves the dialog open with the location filled in. Nothing is transferred until the caller
    // has chosen members and pressed the button.
    Leader& StartTransfer()
    {
        return leader.Menu("Scouts", "Transfer Scouts To Another Pack...").Fill("Location:", Path("stick"));
    }

    // Goes one step further than StartTransfer and confirms the path, so what follows is either a
    // message or the list of received scouts.
    Leader& Receive()
    {
        return leader.Menu("Scouts", "Receive Scouts From Another Pack...").Fill("Path:", Path("stick")).Press("OK");
    }

    // Record numbers in the active pack, not positions in a sorted list. An archive or another
    // pack gives the same person a number of its own.
    int ben, tom, camp, hike;
    const int al = 0;
    QByteArray photo;
};

TEST_F(SmithFamily, AnArchivedScoutComesBackWhole)
{
    // Kept for a comparison of the whole record at the end: archiving Tom and fetching him back
    // must leave his brother's record unchanged to the byte.
    const SCOUT_DATA brother = StoredScout(ben);
    Launch();
    DeleteScout("Tom").Expect("Delete/Archive - Smith,   Tom");
    EXPECT_EQ(leader.Value("Select Archive:"), "Archive 1");
    leader.Press("OK").Answer("Archive complete").Expect("(1 scout)").Press("Close");

    // Tom is record 0 in the archive, whatever his number in the pack. The lines run by date, not
    // by record number: the hike of 20260601, created second, precedes the camp of 20260704. The
    // date is stored beside the number so that a later reuse of the number can be noticed.
    EXPECT_EQ(FileContent(AttendanceFile(Scout, 0, DataSet::Archive)),
              "1\t20260601\tHiking\t10\t-88\r\n0\t20260704\tCamping\t10\t-88\r\n");
    // Whatever refers to Tom by number has to go at once, since the next scout added receives that
    // very number and would otherwise inherit his photo, group and attendance.
    EXPECT_FALSE(QFile::exists(PhotoOf(tom)) || InGroup(Scout, tom) || Stored<ATTEND>(camp).ScoutAttended(tom));
    EXPECT_EQ(Stored<UNIT_INFO>().DenOf(tom), UnassignedDen);
    EXPECT_TRUE(StoredScout(tom).name.last.IsEmpty());

    // Meanwhile his record number goes to a newcomer, and the hike's to another day.
    ASSERT_EQ(AddScout("Young", "Sam"), tom);
    Activity.date[hike] = "20260602";
    ASSERT_TRUE(Activity.Write());
    Restart().Menu("Scouts", "Retrieve From Archive...").Press("Select").Expect("Retrieve Archived Scout");
    leader.Choose("Smith,   Tom").Press("Retrieve");
    EXPECT_TRUE(leader.Shows("Total scouts retrieved:  1"));
    leader.Press("Close");
    Restart();

    ASSERT_THAT(Names(Scout), ElementsAre("Smith, Ben", "Smith, Tom", "Young, Sam"));
    // Positions in the index start at 1 and follow the names, so 2 is Tom between Ben and Sam. His
    // old number now belongs to Sam, hence the lookup.
    const int back = ScoutIndex.RecordAt(2);
    EXPECT_EQ(Stored<ADVANCEMENT>(back).remarks, "Nearly a Wolf");
    // The fixture gave him 20250901; the date of joining does not survive the round trip, while
    // the remarks do.
    EXPECT_TRUE(StoredScout(back).joinedUnit.IsEmpty());
    EXPECT_EQ(FileContent(PhotoOf(back)), photo);
    // Attendance returns only where number and date still agree. The camp is still 20260704, but
    // the hike's record now says 20260602 against the archived 20260601, so Tom must not be marked
    // there.
    EXPECT_TRUE(Stored<ATTEND>(camp).ScoutAttended(back));
    EXPECT_FALSE(Stored<ATTEND>(hike).ScoutAttended(back));
    // He comes back with a household of his own: the father's name is copied, but the link to the
    // adult record is not, and Ben's household does not count him again.
    const PARENT_DATA home = StoredHouseholdOf(back);
    EXPECT_EQ(home.parent1.name.first, "Al");
    EXPECT_TRUE(home.scoutCount == 1 && home.HasScout(back) && home.parent1.adultLink == NoRecord);
    // Retrieving moves the member, so neither his attendance file nor his photo may stay behind in
    // the archive.
    EXPECT_THAT(Names(Scout, DataSet::Archive), IsEmpty());
    EXPECT_THAT(ListFiles(BuildArchivePath(1), "ScoutAttend*") + ListFiles(BuildArchivePath(1) + "/Photo"), IsEmpty());

    EXPECT_TRUE(SameBytes(StoredScout(ben), brother) && InGroup(Scout, ben) && Stored<ATTEND>(camp).ScoutAttended(ben));
    EXPECT_TRUE(StoredHouseholdOf(ben).scoutCount == 1 && StoredHouseholdOf(ben).parent1.adultLink == al);
}

TEST_F(SmithFamily, AnArchivedLeadersServiceEndsOnTheDayHeLeft)
{
    AdultData = StoredAdult(al);
    // This date must later reappear as the start of the prior service, and the position set next
    // must be gone by then.
    AdultData.becameLeader = "20240101";
    SetTigerAdultPartner(AdultData, true);
    ASSERT_TRUE(AdultData.Write(al) && EraseArchive(1));
    Launch().Menu("Adults", "Adult Members", "Adult Management...").Press("Del/Archive...");
    // A refused date leaves the dialog open, so the same field can be filled again. The date is
    // checked before the missing archive is reported.
    leader.Fill("Date Left Unit:", "13/45/26").Press("OK").Answer("Invalid date.");
    leader.Fill("Date Left Unit:", "09/30/26").Fill("Council Number:", "77").Press("OK").Answer("No archive selected");
    leader.Press("Create New...").Press("Create").Answer("successfully created");
    leader.Press("OK").Answer("Archive complete").Press("Close");
    EXPECT_EQ(StoredHouseholdOf(ben).parent1.adultLink, NoRecord);
    EXPECT_EQ(Stored<POC_DATA>(0).adultLink, NoRecord);
    EXPECT_FALSE(InGroup(Adult, al) || Stored<ATTEND>(camp).AdultAttended(al));

    // From inside the archive, which stays open.
    leader.Menu("File", "Open Archive Files...").Press("Select").Answer("Archive 1 successfully loaded");
    leader.Menu("Adults", "Adult Members", "Retrieve From Archive...").Press("Retrieve").Press("Close");
    // The index in memory is still the archive's, and its count of 0 shows that Al has left it
    // although he was retrieved into the pack.
    EXPECT_TRUE(leader.Title().endsWith("Archive 1") && AdultIndex.count == 0);
    Restart();
    ASSERT_THAT(Names(Adult), ElementsAre("Smith, Al"));
    const ADULT_DATA back = StoredAdult(al);
    const PriorService& service = back.priorService;
    // Leaving turns the current service into a prior one: becameLeader 20240101 becomes its start,
    // 09/30/26 its end as 20260930, and the typed council number goes with it. The leader date and
    // the position are then blank, so the same service is not also shown as current.
    EXPECT_THAT((QStringList{service.from[0], service.to[0], service.unitNumber[0], service.level[0],
                             service.councilNumber[0], back.history.to[0], back.becameLeader, back.positions.title[0]}),
                ElementsAre("20240101", "20260930", "123", "Pack", "77", "20260930", "", ""));
    // The household and contact links are not rebuilt, whereas the attendance is, because the camp
    // still has its number and date.
    EXPECT_TRUE(back.householdLink == NoRecord && back.pocLink == NoRecord && Stored<ATTEND>(camp).AdultAttended(al));
    EXPECT_EQ(UnitInfo.DenOf(tom), 0);
}

TEST_F(SmithFamily, ADenLeaderArchivesIntoTheArchivesThatThePackHas)
{
    BecomeDenUser(0);
    Launch();
    // The refusal leaves the dialog usable: the existing archive is still selected, and OK goes
    // through without reopening anything.
    DeleteScout("Tom").Press("Create New...").Answer("This option not available on a den system.");
    EXPECT_THAT(GetArchiveList(), ElementsAre(1));
    EXPECT_EQ(leader.Value("Select Archive:"), "Archive 1");
    leader.Press("OK").Answer("Archive complete").Press("Close");
    EXPECT_THAT(Names(Scout, DataSet::Archive), ElementsAre("Smith, Tom"));
}

TEST_F(SmithFamily, TheLastScoutTakesTheHouseholdAlongAndAContactItsLinks)
{
    Launch();
    // Answering "No" must leave both scouts in place, which the count of 2 on the next line
    // confirms.
    DeleteScout("Tom").Tick("Archive", false).Press("OK").Answer("Delete Tom Smith without archiving?", "No");
    // The second attempt starts from the personal data window, whose button has no dots in its
    // label, so both ways into the deletion are covered.
    leader.Expect("(2 scouts)").Press("Personal Data").Press("Del/Archive").Tick("Archive", false).Press("OK");
    leader.Answer("Delete Tom Smith without", "Yes").Expect("(1 scout)");
    leader.Press("Del/Archive...").Tick("Archive", false).Press("OK").Answer("Delete Ben Smith without", "Yes");
    leader.Press("Close");
    // Tom's departure left the household to Ben; with Ben gone it has no scouts, and its index
    // entry goes too. Al and his contact record outlive it, so their links to it must be cleared.
    EXPECT_THAT(Stored<PARENT_INDEX>().Records(), IsEmpty());
    EXPECT_TRUE(StoredAdult(al).householdLink == NoRecord && Stored<POC_DATA>(0).householdLink == NoRecord);
    EXPECT_THAT(Names(Scout, DataSet::Archive), IsEmpty());

    leader.Menu("Adults", "Points Of Contact", "POC Management...").Press("Delete...");
    leader.Answer("Delete Smith,   Al?", "Yes").Press("Close");
    // Deleting the contact must also clear the link that the adult record holds to it, and its
    // place in the group.
    EXPECT_TRUE(Stored<POC_INDEX>().count == 0 && StoredAdult(al).pocLink == NoRecord);
    EXPECT_FALSE(InGroup(MemberKind::POC, 0));

    // An adult is asked about first name first as well; a point of contact as he is listed.
    leader.Menu("Adults", "Adult Members", "Adult Management...").Press("Del/Archive...").Tick("Archive", false);
    leader.Press("OK").Answer("Delete Al Smith without archiving?", "No").Press("Close");
    EXPECT_THAT(Names(Adult), ElementsAre("Smith, Al"));
}

TEST_F(SmithFamily, NobodyInheritsFromAnInterruptedDeletion)
{
    // Killed just after the indexes were written.
    ScoutIndex.Delete(ScoutIndex.Find(tom));
    // Just the index entries are removed. Attendance, groups, household and contact still point to
    // the two numbers, which is the state that a kill at that moment leaves behind.
    AdultIndex.Delete(AdultIndex.Find(al));
    RecipientGroup parents;
    parents.adults[al] = parents.households[0][0] = parents.households[1][0] = 1;
    ASSERT_TRUE(ScoutIndex.Write() && AdultIndex.Write() && parents.Write("Parents"));
    // Starting the program is the whole repair; the checks that follow read the files without any
    // menu having been used.
    Launch();
    EXPECT_FALSE(InGroup(Scout, tom) || InGroup(Adult, al));
    EXPECT_TRUE(InGroup(Scout, ben) && InGroup(MemberKind::POC, 0) && parents.Read("Parents"));
    // The deleted adult's mark and the second household entry are cleared, while the entry for the
    // family's remaining household stays.
    EXPECT_THAT((std::array{parents.adults[al], parents.households[0][0], parents.households[1][0]}),
                ElementsAre(0, 1, 0));
    const PARENT_DATA home = StoredHouseholdOf(ben);
    EXPECT_TRUE(home.scoutCount == 1 && home.HasScout(ben) && home.parent1.pocLink == 0);
    EXPECT_TRUE(home.parent1.adultLink == NoRecord && Stored<POC_DATA>(0).adultLink == NoRecord);

    // The newcomer's father receives Al's old record number. Were the camp's attendance not
    // cleaned at the start, he would appear to have been there.
    AddScout("Young", "Sam",
             {.fill = [] { ParentData.parent1.name = {.first = "Jo", .last = "Young", .nickname = "Jo"}; }});
    ASSERT_TRUE(CopyParentToAdult(Parent1, false) && ParentData.parent1.adultLink == al);
    EXPECT_FALSE(Stored<ATTEND>(camp).AdultAttended(al));
}

TEST_F(SmithFamily, AnArchiveThatDoesNotLoadCanBeRepaired)
{
    // CreateArchive makes the new archive the current one, so Tom's copy lands in Archive 2.
    // Archive 1 is then made current again, so that the damaged one is not opened before the test
    // chooses it.
    ASSERT_TRUE(CreateArchive(2) && CopyScoutToFileSet(DataSet::Archive, tom) && MakeCurrentArchive(1));
    QFile::remove(Path("home/Data/Archive 2/ScoutIndex.ln4a"));
    Launch().Menu("File", "Open Archive Files...").Choose("Archive 2").Press("Select");
    leader.Answer("ScoutIndex").AnswerFatalError();
    // The repair ends in the pack, with no archive open, as the title shows. Tom's name is listed
    // again afterwards although the index file had been removed.
    leader.Menu("File", "Repair Database...").Press("Proceed").Answer("Your database was damaged.").Press("Close");
    EXPECT_EQ(leader.Title(), "Lanternova");
    leader.Menu("File", "Open Archive Files...").Choose("Archive 2").Press("Select").Answer("successfully loaded");
    EXPECT_THAT(Names(Scout, DataSet::Archive), ElementsAre("Smith, Tom"));
    leader.Menu("File", "Open Active Pack Data").Answer("Active files successfully loaded");
    Restart();
    EXPECT_THAT(Names(Scout), ElementsAre("Smith, Ben", "Smith, Tom"));
    EXPECT_TRUE(UnitInfo.DenOf(tom) == 0 && InGroup(Scout, tom) && StoredHouseholdOf(tom).parent1.pocLink == 0);
}

// Groups and dens belong to the pack and go by record number. Tom's deletion as record 0 of the
// archive must therefore not remove record 0 of the pack, Ben, from his den or group.
TEST_F(SmithFamily, WorkInAnArchiveLeavesThePackAlone)
{
    // There he has the record number that Ben has here.
    ASSERT_TRUE(CopyScoutToFileSet(DataSet::Archive, tom));
    Launch().Menu("File", "Open Archive Files...").Press("Select").Answer("Archive 1 successfully loaded");
    EXPECT_EQ(leader.Title(), "Lanternova - Archive 1");
    leader.Menu("File", "Backup Data Files...").Answer("not available when working with Archived data");
    leader.Menu("Scouts", "Transfer Scouts To Another Pack...").Answer("must be retrieved back");
    DeleteScout("Tom").Answer("Delete Tom Smith from archive?", "Yes").Expect("(0 scouts)").Press("Close");
    leader.Menu("File", "Open Active Pack Data").Answer("Active files successfully loaded");
    EXPECT_EQ(leader.Title(), "Lanternova");
    EXPECT_THAT(Names(Scout), ElementsAre("Smith, Ben", "Smith, Tom"));
    EXPECT_TRUE(InGroup(Scout, ben) && UnitInfo.DenOf(ben) == 0 && QFile::exists(PhotoOf(tom)));
}

TEST_F(SmithFamily, ArchivesFillTheGapsAndOnlyEmptyOnesAreDeleted)
{
    // Together with Archive 1 this leaves 3 as the first free number. Archive 2 is created last
    // because the copy goes into the archive made current most recently.
    ASSERT_TRUE(CreateArchive(4) && CreateArchive(2) && CopyScoutToFileSet(DataSet::Archive, tom));
    // An archive whose index cannot be read must not pass for an empty one: 4 survives the
    // clean-up below, while 1 and 3 are removed.
    PutFile("home/Data/Archive 4/ScoutIndex.ln4a", "damaged");
    Launch().Menu("File", "Create New Archive...");
    EXPECT_TRUE(leader.Shows("New Archive:  Archive 3"));
    leader.Press("Create").Answer("New Archive successfully created");
    Restart();
    EXPECT_EQ(FileDir[DataSet::Archive], BuildArchivePath(3));
    EXPECT_EQ(ListFiles(BuildArchivePath(3)).size(), 7);
    EXPECT_THAT(Names(Scout), ElementsAre("Smith, Ben", "Smith, Tom"));

    // Confirms the scan and leaves the resulting message to the caller, since the three runs end
    // differently.
    const auto deleteEmpty = [&]() -> Leader& {
        return leader.Menu("File", "Delete Empty Archives...").Answer("will scan", "Yes");
    };
    deleteEmpty().Answer("archives contained no members and have been removed:\n\nArchive 1\nArchive 3");
    deleteEmpty().Answer("No unused archives");
    EXPECT_THAT(GetArchiveList(), ElementsAre(2, 4));
    // Archive 2 has to be current before its one member, record 0, can be taken out. With 4
    // erased, the next run deletes the last archive, and a new one numbered 1 must take its place.
    ASSERT_TRUE(EraseArchive(4) && MakeCurrentArchive(2) && TakeBackMember(Scout, DataSet::Archive, 0));
    deleteEmpty().Answer("we will now create an archive").Answer("successfully created");
    EXPECT_THAT(GetArchiveList(), ElementsAre(1));

    // Bare folders are enough to occupy the numbers; with Archive 1 present, no gap is left to
    // fill.
    for (int number = 2; number <= MaxArchives; ++number)
        MakeDirectory(BuildArchivePath(number));
    leader.Menu("File", "Create New Archive...").Answer("more than 100");
}

TEST_F(SmithFamily, AScoutStaysWhenAnyPartOfHisCopyFails)
{
    // A folder bearing a file's name makes writing that file fail. `fatal` marks the cases in
    // which a fatal error has to be answered after the first message.
    const struct {
        const char* blocked;
        const char* message;
        bool fatal;
    } cases[] = {
        {"Photo/Scout000.bmp", "Unable to copy picture", false},
        {"ScoutAttend000.ln4a", "Unable to write attendance file", false},
        {"ParentData.ln4a", "ParentData", true},
        {"ScoutData.ln4a", "ScoutData", true},
        {"Advancement.ln4a", "Advancement", true},
    };
    for (const auto& [blocked, message, fatal] : cases) {
        SCOPED_TRACE(blocked);
        // A new archive for each case, so that the folder put in the way by the previous one
        // cannot cause the next failure.
        ASSERT_TRUE(EraseArchive(1) && CreateArchive(1));
        const QString path = BuildArchivePath(1) + '/' + blocked;
        // The file has to go first, as no folder can be made under a name in use. Where there is
        // no such file yet, the failed removal does no harm.
        QFile::remove(path);
        MakeDirectory(path);
        Launch();
        DeleteScout("Tom").Press("OK").Answer(message);
        if (fatal)
            leader.AnswerFatalError();
        leader.Expect("(2 scouts)").Press("Close");
        // The failure happens while the archive's files are being written, so the program must
        // have switched back to the pack before anything else uses the file set.
        EXPECT_EQ(FileSet, DataSet::Active);
        Restart();
        EXPECT_THAT(Names(Scout), ElementsAre("Smith, Ben", "Smith, Tom"));
        EXPECT_THAT(Names(Scout, DataSet::Archive), IsEmpty());
        EXPECT_EQ(FileContent(PhotoOf(tom)), photo);
    }
}

TEST_F(SmithFamily, AnotherPackReceivesTheFamily)
{
    Launch();
    Restart();
    // Taken after a full start and restart, and compared after another restart, so that what the
    // program writes on such occasions does not count as a change made by the transfer.
    const auto before = DataFiles();
    StartTransfer().Press("Transfer Members").Answer("No members selected for transfer.");
    // Two rounds in one dialog add to the same transfer file: Tom first, then Ben and Al, giving
    // totals of 2 scouts and 1 adult. Scouts already sent leave the list.
    leader.Choose("Smith,   Tom").Tick("Include Photos").Press("Transfer Members");
    leader.Choose("Smith,   Ben").Choose("Smith,   Al").Press("Transfer Members");
    EXPECT_TRUE(leader.Shows("Total scouts in transfer file: 2") && leader.Shows("Total adults in transfer file: 1"));
    EXPECT_THAT(leader.Entries("Select scout(s)"), IsEmpty());
    leader.Press("Close");
    Restart();
    // A transfer copies and does not move: the sending pack's files must be the same as before.
    EXPECT_TRUE(DataFiles() == before);
    EXPECT_THAT(ListFiles(Path("stick")), ElementsAre("LN4Transfer.bak", "LN4TransferPhoto.bak"));

    Exit();
    // The folder is switched while the program is closed, and the new pack's files, DBAccess and
    // the configuration are written before it starts again.
    FileDir[DataSet::Active] = Path("other pack");
    ASSERT_TRUE(CreateDataFiles(DataSet::Active, FileDir[DataSet::Active]) && DBAccess.Write() && ConfigFile(true));
    Launch();
    Receive().Expect("Receive Transfered Scout").Press("Retrieve").Press("Retrieve");
    EXPECT_TRUE(leader.Shows("Total scouts retrieved:  2"));
    leader.Press("Close").Answer("may also contain adult records");
    // The unpacked transfer files are a temporary folder inside the pack's own, and closing the
    // dialogs must remove it.
    EXPECT_FALSE(FileExists(FileDir[DataSet::Active], "Transfer"));
    Restart();
    ASSERT_THAT(Names(Scout), ElementsAre("Smith, Ben", "Smith, Tom"));
    EXPECT_EQ(FileContent(PhotoOf(ScoutIndex.RecordAt(2))), photo);
    EXPECT_EQ(StoredHouseholdOf(ScoutIndex.RecordAt(2)).parent1.name.first, "Al");

    // Tom's picture must not be taken for that of whoever is sent next.
    StartTransfer().Choose("Smith,   Ben").Press("Transfer Members").Press("Close");
    EXPECT_THAT(ListFiles(Path("stick")), ElementsAre("LN4Transfer.bak"));
}

TEST_F(SmithFamily, AReceivedScoutsTextsLoseTheirTabsAndLineBreaks)
{
    // Another pack's files may hold what our editors never store.
    ASSERT_TRUE(ScoutData.Read(tom) && ParentData.Read(ScoutData.household));
    ScoutData.name.first = "Tom\ta@b.co";
    ScoutData.remarks = "Swims\r\nwell\tenough";
    ParentData.homeAddress.line1 = "1 Oak\r\nSt";
    ASSERT_TRUE(ScoutData.Write(tom) && ParentData.Write(ScoutData.household));
    Launch();
    StartTransfer().Choose("Smith,   Tom").Press("Transfer Members").Press("Close");
    Exit();
    FileDir[DataSet::Active] = Path("other pack");
    ASSERT_TRUE(CreateDataFiles(DataSet::Active, FileDir[DataSet::Active]) && DBAccess.Write() && ConfigFile(true));
    Launch();
    Receive().Expect("Receive Transfered Scout").Press("Retrieve").Press("Close");
    Restart();
    ASSERT_EQ(ScoutIndex.count, 1);
    const int received = ScoutIndex.RecordAt(1);
    const SCOUT_DATA scout = StoredScout(received);
    EXPECT_EQ(scout.name.first, "Tom a@b.co");
    // Remarks may have several lines, so the line break stays and just the tab becomes a space. In
    // the one-line address "1 Oak\r\nSt" the pair of characters becomes a single space.
    EXPECT_EQ(scout.remarks, "Swims\r\nwell enough");
    EXPECT_EQ(StoredHouseholdOf(received).homeAddress.line1, "1 Oak St");
}

TEST_F(SmithFamily, LockedFieldsCannotLeaveByTransfer)
{
    // One locked field is enough to refuse the whole transfer, before its dialog opens.
    BecomeUser({.locked = {ProtectedField::SSN}});
    Launch().Menu("Scouts", "Transfer Scouts To Another Pack...").Answer("sensitive data fields");
    EXPECT_EQ(leader.Title(), "Lanternova");
}

TEST_F(SmithFamily, AHostileTransferFileChangesNothing)
{
    const QByteArray garbage(sizeof(ADULT_INDEX), '\x93');
    // The first three entries name places outside the Transfer folder; the others have the
    // expected names but unusable content, the last being far too short. `file` defaults to the
    // main transfer file, and only the photo case names another.
    const struct {
        QString entry;
        QByteArray content;
        QString file = "LN4Transfer.bak";
    } cases[] = {
        {"ScoutIndex.ln4", garbage},
        {"Archive 1\\ScoutIndex.ln4a", garbage},
        {"Photo\\Scout001.bmp", garbage, "LN4TransferPhoto.bak"},
        {"Transfer\\ScoutIndex.ln4t", garbage},
        {"Transfer\\ScoutData.ln4t", garbage},
        {"Transfer\\ParentData.ln4t", garbage},
        {"Transfer\\Advancement.ln4t", garbage},
        {"Transfer\\AdultIndex.ln4t", garbage},
        {"Transfer\\AdultData.ln4t", garbage},
        {"Transfer\\ScoutData.ln4t", "cut short"},
    };
    Launch();
    StartTransfer().Choose("Smith,   Tom").Choose("Smith,   Al").Press("Transfer Members").Press("Close");
    const QByteArray sound = FileContent("stick/LN4Transfer.bak");
    const auto before = DataFiles();
    for (const auto& [entry, content, file] : cases) {
        SCOPED_TRACE(entry.toStdString());
        PutFile("forge/" + QString(entry).replace('\\', '/'), content);
        // The header carries the running program's own product name, so the file is not turned
        // away for its header and its entries have to be examined.
        ArchiveWriter forged(Path("forged"), GetZipHeader(RunningProgram().productName));
        ASSERT_TRUE(forged.CompressFileToZIP(Path("forge"), entry) && forged.Finish());
        // Without this, a photo file from an earlier case would still be there in the next one.
        EraseFolder(Path("stick"));
        PutFile("stick/LN4Transfer.bak", sound);
        // Dropping the second header joins both archives under one, with the forged entry after
        // the genuine ones. The receiver thus meets valid members first and must still refuse the
        // file as a whole.
        PutFile("stick/" + file, sound + FileContent("forged").mid(ArchiveHeaderSize));
        Receive().Answer("No members were received.");
        // Checked in memory as well as on disk: a refusal must not mark the pack's own files as
        // damaged or leave the program in another file set.
        EXPECT_TRUE(DataFiles() == before && !DataFilesDamaged && FileSet == DataSet::Active);
        EXPECT_THAT(Names(Scout), ElementsAre("Smith, Ben", "Smith, Tom"));
    }

    // An earlier edition's file cannot vouch for its own conversion.
    EraseFolder(Path("stick"));
    Receive().Answer("Unable to locate transfer file.");
    PutFile("stick/success.txt", "");
    ArchiveWriter old(Path("stick/LNTransfer.bak"), "Lanternova TS - V2.01+        ");
    ASSERT_TRUE(old.CompressFileToZIP(Path("stick"), "success.txt") && old.Finish());
    Receive().Answer("Unable to import transfer data from LNTS");
    EXPECT_TRUE(DataFiles() == before);
}

// A photo of the transfer file that is not a whole picture is left out and named, and its member comes without it.
TEST_F(SmithFamily, APhotoThatIsNotWholeIsLeftOutOfTheTransfer)
{
    Launch();
    StartTransfer().Choose("Smith,   Tom").Press("Transfer Members").Press("Close");
    const QByteArray sound = FileContent("stick/LN4Transfer.bak");
    for (const auto& [name, content] : PhotosNotWhole()) {
        SCOPED_TRACE((name + QString(" %1 bytes").arg(content.size())).toStdString());
        const QString entry = "Transfer\\Photo\\" + name;
        PutFile("forge/" + QString(entry).replace('\\', '/'), content);
        // Only the photo file is replaced in each round. The transfer file beside it stays as the
        // program wrote it, which is why Tom is still offered after the warning.
        ArchiveWriter forged(Path("stick/LN4TransferPhoto.bak"), GetZipHeader(RunningProgram().productName));
        ASSERT_TRUE(forged.CompressFileToZIP(Path("forge"), entry) && forged.Finish());
        EraseFolder(Path("forge"));
        Receive().Answer(Format("These photos of the transfer file are damaged (they are not whole pictures), and "
                                "were left out:\n\n\tPhoto\\%s\n\n%s",
                                name, Path("stick/LN4TransferPhoto.bak")));
        leader.Expect("Receive Transfered Scout");
        // The damaged photo must be missing from the unpacked files too, or retrieving the member
        // could still pick it up.
        EXPECT_FALSE(QFile::exists(JoinPath(FileDir[DataSet::Transfer], QString("Photo/") + name)));
        leader.Press("Close");
    }
}

} // namespace
