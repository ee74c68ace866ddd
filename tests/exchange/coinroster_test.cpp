/*
 * Drives the Coinroster export and import through the menus, then checks the raw records, the pack
 * as stored afterwards and the refusals. Each test exports first, because the files CPERW.DAT and
 * APERW.DAT that this leaves in the folder coin are what the imports read, as they are or damaged.
 * A good import replaces scouts, households and adults but keeps points of contact, and a refused
 * one must leave the stored pack alone.
 */
#include "kvl/foundation/text/format.h"
#include "kvl/platform/code_page.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/store/member_groups.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"

#include <QRandomGenerator>

using testing::ElementsAre;

namespace {

// Twelve Wolves of one den, each with his own household, and a leader who is a point of contact too.
class CoinrosterPack : public Pack {
protected:
    CoinrosterPack()
    {
        // Den 0 has to exist before the scouts are put in it.
        DefineDen(0, DenLevel::Wolf, "Red");
        for (int boy = 1; boy <= 12; ++boy)
            AddScout(Format("Boy%02d", boy), "Scout",
                     {.den = 0, .fill = [boy] {
                          ScoutData.phones[0] = {.type = PhoneType::Cellular, .areaCode = "555", .number = "123-4567"};
                          ParentData.parent1.name = {.first = "Pat", .last = "Boy", .nickname = "Pat"};
                          ParentData.homeAddress.line1 = Format("%d Oak St", boy);
                          // Gives each boy his own date, 20250912 for the twelfth, so that a
                          // mix-up of records would show.
                          ScoutData.joinedUnit = Format("202509%02d", boy);
                      }});
        // Texts that fill their fields, and every phone that the record has room for.
        ann = AddAdult("Jones", "Ann", [](ADULT_DATA& adult) {
            adult.spouse = "Bob";
            // A leap day, which the date check of the import must accept.
            adult.joinedUnit = "20240229";
            adult.homeAddress.line1 = "12345 North Longfellow Avenue West";
            adult.email[0] = "ann.jones.treasurer.of.pack.57@example.test";
            adult.phones[1] = {.type = PhoneType::Work, .areaCode = "555", .number = "987-6543", .extension = "12345"};
            adult.phones[2] = {.type = PhoneType::Fax, .areaCode = "555", .number = "987-6544"};
        });
        // Both links point at records that the import erases, so they must be cleared while the
        // contact himself stays.
        poc = AddPOC("Jones", "Ann", [this](POC_DATA& contact) {
            contact.adultLink = ann;
            contact.householdLink = 0;
        });
        // The charter code and the group are tied to scout record 0. Were they kept, they would
        // pass to whichever imported scout gets that record.
        RecharterInfo.scoutCode[0] = CharterCode(1);
        EXPECT_TRUE(RecharterInfo.Write());
        GROUP_DATA group;
        group.scouts[0] = 1;
        EXPECT_TRUE(group.Write("Campers"));
    }

    int ann = NoRecord;
    int poc = NoRecord;
};

TEST_F(CoinrosterPack, FilesWrittenForCoinrosterComeBackAsAFreshPack)
{
    Launch().Menu("File", "Create Coinroster Import Files...").Fill("Location:", Path("coin")).Press("OK");
    leader.Answer("Files successfully created");
    EXPECT_EQ(FileContent("coin/PVERSION.DAT"), "LNW 2.0\r\nPACK\r\n");
    const QByteArray scouts = FileContent("coin/CPERW.DAT");
    // The file has a fixed size of 200 records of 512 bytes, however few scouts there are.
    ASSERT_EQ(scouts.size(), 200 * 512);
    // Whole fields are compared with their zero padding, so that stray bytes behind a text fail
    // the test too.
    EXPECT_EQ(scouts.mid(0, 16), QByteArray("Boy01").leftJustified(16, '\0'));
    EXPECT_EQ(scouts.mid(98, 14), QByteArray("555-123-4567").leftJustified(14, '\0'));
    EXPECT_EQ(scouts.mid(160, 30), ToCodePage(DenDisplayName(0)).leftJustified(30, '\0'));
    // Records 13 to 200 are unused and must be all zeros.
    EXPECT_EQ(scouts.mid(12 * 512), QByteArray(188 * 512, '\0'));
    const QByteArray adults = FileContent("coin/APERW.DAT");
    ASSERT_EQ(adults.size(), 200 * 512);
    EXPECT_EQ(adults.mid(166, 12), QByteArray("Bob").leftJustified(12, '\0'));
    EXPECT_EQ(adults[212], 1);
    EXPECT_EQ(Preferences.exportFolder.Text(), Path("coin"));

    leader.Menu("File", "Import", "From Coinroster...").Fill("Location:", Path("coin")).Press("Import");
    leader.Answer("erase any existing scouts", "Yes").Answer("Files successfully imported");
    // The checks below are about what was stored, not about what the import left in memory.
    Reread();
    ASSERT_EQ(ScoutIndex.count, 12);
    EXPECT_EQ(ParentIndex.Records().size(), 12u);
    for (const int scout : ScoutIndex.Records()) {
        // The den name is in the exported record, but the import does not put the scout back in
        // that den.
        EXPECT_EQ(DenDisplayName(UnitInfo.scoutDen[scout]), "Unassigned");
        EXPECT_EQ(RecharterInfo.scoutCode[scout], CharterCode(0));
        const PARENT_DATA household = StoredHouseholdOf(scout);
        // The link must hold both ways: the household lists this scout alone, and he names that
        // household.
        EXPECT_THAT(household.Scouts(), ElementsAre(scout));
        EXPECT_EQ(household.recordNumber, StoredScout(scout).household);
        EXPECT_EQ(StoredScout(scout).phones[0].areaCode.Text(), "555");
    }
    EXPECT_EQ(StoredHouseholdOf(ScoutIndex.RecordAt(1)).homeAddress.line1.Text(), "1 Oak St");
    EXPECT_FALSE(MembersOfGroups(MemberKind::Scout, {"Campers"}, false)[0]);
    ASSERT_EQ(AdultIndex.count, 1);
    EXPECT_EQ(StoredScout(ScoutIndex.RecordAt(12)).joinedUnit.Text(), "20250912");
    const ADULT_DATA jones = StoredAdult(AdultIndex.RecordAt(1));
    EXPECT_EQ(jones.spouse.Text(), "Bob");
    EXPECT_EQ(jones.joinedUnit.Text(), "20240229");
    // The file has room for 26 characters of this address, so the rest is cut off.
    EXPECT_EQ(jones.homeAddress.line1.Text(), "12345 North Longfellow Ave");
    EXPECT_EQ(jones.phones[1].extension.Text(), "12345");
    // The fax number left from slot 2 and comes back in slot 3, so phones return to the place of
    // their kind, not in the order they had.
    EXPECT_EQ(jones.phones[3].number.Text(), "987-6544");
    // The leader number is kept in the record and in the index, and the two must agree.
    EXPECT_EQ(jones.leader, AdultIndex.leader[AdultIndex.RecordAt(1)]);
    const POC_DATA contact = Stored<POC_DATA>(poc);
    EXPECT_EQ(POCIndex.count, 1);
    EXPECT_EQ(contact.adultLink, NoRecord);
    EXPECT_EQ(contact.householdLink, NoRecord);
}

TEST_F(CoinrosterPack, AFolderWithoutBothFilesChangesNothing)
{
    Launch().Menu("File", "Create Coinroster Import Files...").Fill("Location:", Path("coin")).Press("OK");
    leader.Answer("Files successfully created");
    // The folder half lacks the adults' file. In short that file is there, but it is less than one
    // record long.
    PutFile("half/CPERW.DAT", FileContent("coin/CPERW.DAT"));
    PutFile("short/CPERW.DAT", FileContent("coin/CPERW.DAT"));
    PutFile("short/APERW.DAT", "too short");
    const QByteArray before = FileContent(FileDir[DataSet::Active] + "/ScoutIndex.ln4");
    leader.Menu("File", "Import", "From Coinroster...").Fill("Location:", Path("half")).Press("Import");
    // The dialog stays open after a refusal, so the next folder is entered without going through
    // the menu again.
    leader.Answer("Unable to locate file").Fill("Location:", Path("short")).Press("Import");
    leader.Answer("Unable to Read File").Press("Cancel");
    Reread();
    EXPECT_EQ(FileContent(FileDir[DataSet::Active] + "/ScoutIndex.ln4"), before);
    EXPECT_EQ(ScoutIndex.count, 12);
    EXPECT_EQ(Stored<POC_DATA>(poc).adultLink, ann);
}

// Sets that only bear the names: noise, a stray control character, records that are not as the layout has them, and
// files larger than any pack's or not of whole records.
TEST_F(CoinrosterPack, ASetThatIsNotSoundIsRefusedWithThePackAsItWas)
{
    Launch().Menu("File", "Create Coinroster Import Files...").Fill("Location:", Path("coin")).Press("OK");
    leader.Answer("Files successfully created");
    const QByteArray scouts = FileContent("coin/CPERW.DAT");
    const QByteArray adults = FileContent("coin/APERW.DAT");
    QByteArray noise;
    // The fixed seed gives the same bytes in each run, so the record named in the refusal does not
    // vary.
    QRandomGenerator random(196);
    while (noise.size() < 100 * 512)
        noise += char(random.bounded(256));
    QByteArray tab = scouts;
    // Index 5 is the sixth record, and messages count from 1.
    tab[5 * 512 + 30] = '\t'; // in the address of the sixth scout
    // Random characters that are all text, plain or accented.
    const auto printable = [&](int from, int to) {
        QByteArray records;
        // The upper bound of bounded is exclusive, hence to + 1. Neither range in use contains a
        // zero byte, so no text ever ends within its field.
        while (records.size() < 200 * 512)
            records += char(random.bounded(from, to + 1));
        return records;
    };
    // A sound file with the bytes at one place of one record changed.
    const auto changed = [](QByteArray file, int record, int at, const QByteArray& bytes) {
        // The file is taken by value and as many bytes are replaced as are put in, so the sound
        // copy stays whole and the size stays right.
        return file.replace(record * 512 + at, bytes.size(), bytes);
    };

    // One file of each pair is bad, and refused names it. The row with 501 * 512 + 100 bytes
    // breaks two rules, too many records and a broken last one, and the count must be reported. In
    // the row with 51 empty records added, 200 + 51 = 251 is already too many, though none of the
    // added ones holds a scout.
    const struct {
        QByteArray scouts, adults;
        const char* refused;
        const char* reason;
    } sets[] = {
        {noise, adults, "CPERW.DAT", "Record 1 of this file holds characters that are not text"},
        {scouts, noise, "APERW.DAT", "Record 1 of this file"},
        {tab, adults, "CPERW.DAT", "Record 6 of this file"},
        {printable(0x20, 0x7e), adults, "CPERW.DAT", "Record 1 of this file has a text that runs past the end"},
        {scouts, printable(0x80, 0xff), "APERW.DAT", "Record 1 of this file has a text that runs past the end"},
        {scouts.leftJustified(250 * 512, '\0') + printable(0x20, 0x7e).left(511), adults, "CPERW.DAT",
         "ends with 511 bytes that are not a whole record"},
        {changed(scouts, 2, 16 + 8, "x"), adults, "CPERW.DAT", "Record 3 of this file has more in a field after"},
        {changed(scouts, 3, 150, "20251301"), adults, "CPERW.DAT", "Record 4 of this file has a date joined that"},
        {scouts, changed(adults, 0, 156, "2024-2-9"), "APERW.DAT", "Record 1 of this file has a date joined that"},
        {scouts, changed(adults, 0, 212, "\2"), "APERW.DAT", "Record 1 of this file has a leader mark"},
        {changed(scouts, 199, 300, "x"), adults, "CPERW.DAT", "Record 200 of this file holds more after its last"},
        {scouts + QByteArray(51 * 512, '\0'), adults, "CPERW.DAT", "room for 251 records"},
        {scouts, QByteArray(501 * 512 + 100, '\0'), "APERW.DAT", "at most 500 adults"},
    };
    // Taken after the export, which itself stores the chosen folder in the preferences.
    const FileSnapshot pack = SnapshotOf(FileDir[DataSet::Active]);
    leader.Menu("File", "Import", "From Coinroster...");
    for (const auto& set : sets) {
        SCOPED_TRACE(set.reason);
        // The folder is used again for each set, so both files are written anew, or the bad one of
        // the last set would remain.
        PutFile("bad/CPERW.DAT", set.scouts);
        PutFile("bad/APERW.DAT", set.adults);
        leader.Fill("Location:", Path("bad")).Press("Import");
        EXPECT_TRUE(leader.Shows(Path("bad/") + set.refused + "\n\n"));
        leader.Answer(set.reason).Expect("Import From Coinroster");
    }
    leader.Press("Cancel");
    EXPECT_THAT(Differences(pack, SnapshotOf(FileDir[DataSet::Active])), testing::IsEmpty());
    Reread();
    EXPECT_EQ(ScoutIndex.count, 12);
}

} // namespace
