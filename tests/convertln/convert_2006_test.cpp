/*
 * Drives the converter from its first dialog to its last over packs of edition 2006, and checks
 * the messages, the status file and the new files. A test fills a Pack2006, writes it to a folder
 * or a backup, may then remove or shorten some of its files, and answers the dialogs through
 * leader in the order in which they appear. ReadNewFiles then loads the result into shared objects
 * such as ScoutIndex and AdultIndex, so it has to come before the checks on them. The status file
 * holds "0" after a conversion that ran to its end, even in part, and "1" after one that was
 * abandoned; it is absent when nothing was converted.
 */
#include "convertln/converter.h"
#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/settings.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/repair.h"
#include "tests/convertln/converter_run.h"
#include "tests/convertln/edition_2006.h"
#include "tests/support/scratch.h"

namespace {

using Conversion = ConverterRun;

// Takes one pack through a run without errors: brothers in one household, an adult with two mail
// addresses, a den leader whose title has to be rebuilt, an activity, a password and the Webden
// settings. The record numbers that the Add calls return are used again on the new files, as the
// conversion keeps them.
TEST_F(Conversion, CarriesAPackAcross)
{
    Pack2006 pack;
    const int tom = pack.AddScout("Smith", "Tom", -1, {}, [](Record2006& advancement) {
        advancement.As<ADVANCEMENT_2006>().academicsBefore.dates[2 * 12] = "20060115"; // his Mathematics belt loop
    });
    const int ben = pack.AddScout("Smith", "Ben", pack.HouseholdOf(tom));
    const int ann = pack.AddAdult("Jones", "Ann", [](Record2006& adult) {
        ADULT_DATA_2006& record = adult.As<ADULT_DATA_2006>();
        // The old field holds both addresses in one text, parted by a semicolon; the new record
        // has a place for each.
        record.email = "ann@a.test;ann@b.test";
        record.positions.index[0] = 5;
        record.positions.title[0] = "Cubmaster";
    });
    // Edition 2006 named a den leader's position after the den, and the position list has no such name.
    pack.Unit().As<UNIT_INFO_2006>().denLevels[2] = 1; // the den is a Tiger den
    const int kim = pack.AddAdult("Lee", "Kim", [](Record2006& adult) {
        POSITIONS_2006& positions = adult.As<ADULT_DATA_2006>().positions;
        // The den counts from 0, so den 2 is called "Den 3" in the title. As that den has level 1,
        // position 7 must come out as 13 and the title as "Tiger Den 3 Leader", while the den
        // number and the date stay as they are.
        positions.index[0] = 7;
        positions.den[0] = 2;
        positions.title[0] = "Den 3 Leader";
        positions.date[0] = "20050901";
    });
    pack.AddActivity("Meeting", "20060301", "7:00", false);
    pack.SetPassword(1, "campfire");
    pack.Write(old);
    PREFERENCES_2006 settings{};
    settings.webdenPassive = 1;
    settings.webdenUserId = "pack123";
    // The old settings keep the password encoded, so it is encoded here too; the settings file
    // checked below must hold it decoded, as "ftppass".
    const QByteArray password = EncodePassword2006("ftppass").value().toLatin1();
    std::ranges::copy(password, settings.webdenPassword.bytes);
    settings.webdenPort = 21;
    settings.webdenServer = "ftp.pack.test";
    settings.webdenPath = "/data";
    // The struct is written byte for byte, since it has the layout of the old file.
    PutFile("Lanternova 2006/Preferences.kvl", QByteArray(reinterpret_cast<const char*>(&settings), sizeof(settings)));
    PutFile("Lanternova 2006/NOTES.TXT", "Bring rope");

    StartActive().Fill("Location:", old).Press("Convert ACTIVE Files");
    leader.Answer("Conversion has transferred your Webden FTP Site settings").Answer("Active data conversion complete");
    leader.Answer("Do you have any members in the archive that need to be converted?", "No");
    leader.Answer("Conversion of data from your previous version to the new Lanternova formats appears to have been "
                  "successful");
    EXPECT_TRUE(ended);
    EXPECT_EQ(FileContent("home/ConvertStatus.kvl"), "0");
    // A run that succeeds opens one page at its end; a cancelled or abandoned one opens none.
    ASSERT_EQ(Opened().size(), 1);
    EXPECT_TRUE(Opened()[0].toLocalFile().endsWith("After Converting.html"));
    EXPECT_FALSE(QFileInfo::exists(Path("home/Temp")));
    // Six lines in a fixed order, each closed by CR and LF: server, user, password, port, path and
    // the passive flag.
    EXPECT_EQ(FileContent("home/webden_settings.txt"), "ftp.pack.test\r\npack123\r\nftppass\r\n21\r\n/data\r\n1\r\n");
    EXPECT_EQ(FileContent("home/notes.txt"), "Bring rope");

    ReadNewFiles();
    ASSERT_EQ(ScoutIndex.count, 2);
    SCOUT_DATA scout;
    ASSERT_TRUE(scout.Read(tom));
    // Kept aside because the next Read puts Ben's data over Tom's in the same object.
    const int household = scout.household;
    ASSERT_TRUE(scout.Read(ben));
    EXPECT_EQ(scout.name.first, "Ben");
    EXPECT_EQ(scout.household, household);
    PARENT_DATA home;
    ASSERT_TRUE(home.Read(household));

    ADULT_DATA adult;
    ASSERT_TRUE(adult.Read(ann));
    EXPECT_EQ(adult.name.last, "Jones");
    EXPECT_EQ(adult.email, (std::array<FixedText<60>, 2>{"ann@a.test", "ann@b.test"}));
    EXPECT_EQ(adult.positions.index[0], 5);
    EXPECT_EQ(adult.positions.title[0], "Cubmaster");
    ASSERT_TRUE(adult.Read(kim));
    EXPECT_EQ(adult.positions.index[0], 13);
    EXPECT_EQ(adult.positions.title[0], "Tiger Den 3 Leader");
    EXPECT_EQ(adult.positions.den[0], 2);
    EXPECT_EQ(adult.positions.date[0], "20050901");

    ADVANCEMENT advancement;
    ASSERT_TRUE(advancement.Read(tom));
    // The place of the belt loop in the new table is looked up by its name, as the old index, 2 *
    // 12 = 24, need not hold there. The loop counts on the definitions naming Mathematics.
    int mathematics = 0;
    while (!AdvancementDefs.AcademicsAwardName(mathematics).contains("Mathematics"))
        ++mathematics;
    EXPECT_EQ(advancement.cubAcademic.dates[mathematics], "20060115");
    // Exactly one date in the whole table, so a date copied to a second place would show here.
    EXPECT_EQ(std::ranges::count_if(advancement.cubAcademic.dates, [](auto& date) { return !date.IsEmpty(); }), 1);

    ACTIVITY activities;
    ASSERT_TRUE(activities.Read());
    ASSERT_EQ(activities.Records(), std::vector{0});
    // The old file keeps the time and a flag for the morning apart: "7:00" with false becomes
    // "7:00 PM", and "9:30" with true becomes "9:30 AM" in a later test.
    EXPECT_EQ(activities.startTime[0], "7:00 PM");
    EXPECT_EQ(activities.type[0], "Meeting");

    DB_ACCESS access;
    ASSERT_TRUE(access.Read());
    EXPECT_EQ(access.GetPassword(1), "campfire");
    // The search goes the other way, from the encoded text to the number of the entry, so the
    // stored form must be right as well as the decoded one.
    EXPECT_EQ(access.FindEntry(EncodeName("campfire").value()), 1);
    EXPECT_EQ(access.GetPassword(DB_ACCESS::Administrator), "tulip");
}

TEST_F(Conversion, RefusesWhatItCannotConvert)
{
    // Two refusals in one run: a folder without data files, then a wrong password. Both lead back
    // to the same dialog, so the second attempt can go on where the first ended.
    MakePrivateFolder(Path("empty"));
    StartActive().Fill("Location:", Path("empty")).Press("Convert ACTIVE Files");
    leader.Answer("Unable to find data files at location specified.").Expect("Convert Active Data Files");

    Pack2006 pack;
    pack.AddScout("Smith", "Tom");
    // Sets the administrator's password, so that "elm", entered below, is wrong.
    pack.SetPassword(0, "oak");
    pack.Write(old);
    leader.Fill("Location:", old).Press("Convert ACTIVE Files").Expect("Administrator Password");
    leader.Fill("Please enter the Lanternova 2006 administrator password.", "elm").Press("OK");
    leader.Answer("Data may only be converted by a system administrator");
    leader.Expect("Convert Active Data Files").Press("Skip Active File Conversion");
    leader.Answer("Do you have any members in the archive", "No");
    EXPECT_TRUE(ended);
    EXPECT_EQ(NewFiles(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(Path("home/ConvertStatus.kvl")));
    // Nothing was written into the pack, so there is no conversion to offer again.
    EXPECT_FALSE(QFileInfo::exists(Path("home/Conversion.pending")));
}

TEST_F(Conversion, SearchesForTheOldFiles)
{
    // Found in the home folder, the search goes no further.
    PutFile("stick/backup/Pack/ADVANCEMENT.LN3", "");
    StartActive().Press("Search for files");
    // The dialog gets the folder of the file and not the file itself. An empty file with its name
    // in capitals is enough to be found, so neither the content nor the case of the name counts.
    EXPECT_EQ(leader.Value("Location:"), Path("stick/backup/Pack"));
    leader.Press("Skip Active File Conversion").Answer("Do you have any members in the archive", "No");
}

TEST_F(Conversion, AsksBeforeOverwritingMembers)
{
    ASSERT_TRUE(CreateDataFiles(DataSet::Active, Path("home/Data")));
    // CreateDataFiles makes a set without members, and the question about overwriting needs at
    // least one. Init clears the shared index first, so that nothing from an earlier test is
    // written with Oscar.
    ScoutIndex.Init();
    ASSERT_TRUE(ScoutIndex.Add("Old", "Oscar", "", "", false) > 0);
    ASSERT_TRUE(ScoutIndex.Write());
    // Compared byte for byte at the end, since "No" must leave the index file untouched.
    const QByteArray before = FileContent("home/Data/ScoutIndex.ln4");
    Pack2006 pack;
    pack.AddScout("Smith", "Tom");
    pack.Write(old);

    StartActive().Fill("Location:", old).Press("Convert ACTIVE Files");
    leader.Answer("This location currently contains data. Converting from your old database will overwrite ALL data "
                  "in the current files.\n\nDo you wish to continue?",
                  "No");
    leader.Expect("Convert Active Data Files").Press("Skip Active File Conversion");
    leader.Answer("Do you have any members in the archive", "No");
    EXPECT_EQ(FileContent("home/Data/ScoutIndex.ln4"), before);
}

TEST_F(Conversion, GoesOnPastAMissingFile)
{
    Pack2006 pack;
    pack.AddScout("Smith", "Tom");
    pack.AddActivity("Hiking", "20060410", "9:30", true);
    pack.Write(old);
    // The contacts fail as one area. The leader goes on, so the scout and the activity must still
    // arrive and the status is "0", although the last message speaks of a partial success.
    ASSERT_TRUE(QFile::remove(old + "/POCIndex.ln3"));

    StartActive().Fill("Location:", old).Press("Convert ACTIVE Files");
    leader.Answer("POCIndex.ln3");
    GoOnPastFailedArea("Points of Contact", "2006", "LN2006");
    leader.Answer("Do you have any members in the archive", "No");
    leader.Answer("only partially successful");
    EXPECT_EQ(FileContent("home/ConvertStatus.kvl"), "0");

    ReadNewFiles();
    EXPECT_EQ(ScoutIndex.count, 1);
    ACTIVITY activities;
    ASSERT_TRUE(activities.Read());
    // The flag for the morning was set, hence AM.
    EXPECT_EQ(activities.startTime[0], "9:30 AM");
}

// The leader knows his files where he keeps them: the converter's copies are gone once it ends.
TEST_F(Conversion, NamesTheLeadersFilesAndWhatFailed)
{
    Pack2006 pack;
    pack.AddScout("Smith", "Tom");
    pack.Write(old);
    // The two files belong to different areas, so there are two failures for the closing message
    // to gather.
    ASSERT_TRUE(QFile::remove(old + "/Activity.ln3"));
    ASSERT_TRUE(QFile::remove(old + "/DenActiv03.ln3"));

    StartActive().Fill("Location:", old).Press("Convert ACTIVE Files");
    // Each failure takes two messages: the first names the file with its full path in the leader's
    // own folder, the second its area. "No" goes on with the next area, where "Yes" would leave
    // the conversion.
    leader.Answer(old + "/Activity.ln3").Answer("Unable to convert:\n\n\tPack Activities/Attendance\n", "No");
    leader.Answer(old + "/DenActiv03.ln3").Answer("Unable to convert:\n\n\tDen Activities/Attendance\n", "No");
    leader.Answer("One or more errors occured while converting your LN2006 Active Data Files.");
    leader.Answer("Active data conversion finished, but not everything could be converted.\n\nThese areas could not be "
                  "converted:\n\n\tPack Activities/Attendance\n\tDen Activities/Attendance");
    leader.Answer("Do you have any members in the archive", "No").Answer("only partially successful");
}

TEST_F(Conversion, NamesTheEntryOfTheLeadersBackup)
{
    // The pack is written to a staging folder and then put into a backup, so the bad file exists
    // for the leader as an entry of that backup. The message must therefore name the backup, with
    // the entry in brackets, and not an unpacked copy.
    Pack2006 pack;
    pack.AddScout("Smith", "Tom");
    pack.Write(Path("staged"));
    // The file is there but holds nine bytes, too few for the index, and costs its area just as a
    // missing file does.
    PutFile("staged/POCIndex.ln3", "too short");
    MakePrivateFolder(old);
    Pack2006::WriteBackup(old + "/LN06Data.bak", {{Path("staged"), {}}});

    StartActive().Fill("Location:", old).Press("Convert ACTIVE Files");
    leader.Answer(old + "/LN06Data.bak (POCIndex.ln3)").Answer("Unable to convert:\n\n\tPoints of Contact", "No");
    leader.Answer("One or more errors occured").Answer("These areas could not be converted:\n\n\tPoints of Contact");
    leader.Answer("Do you have any members in the archive", "No").Answer("only partially successful");
}

TEST_F(Conversion, LeavingAfterAFailedAreaAbandonsTheWholeConversion)
{
    Pack2006 pack;
    pack.AddScout("Smith", "Tom");
    pack.Write(old);
    // The user list is the one thing that fails; the scouts' files are whole, so what is lost
    // below is lost by the answer "Yes".
    ASSERT_TRUE(QFile::remove(old + "/UserList.ln3"));

    StartActive().Fill("Location:", old).Press("Convert ACTIVE Files").Answer("UserList.ln3");
    leader.Answer("Unable to convert:\n\n\tUser List", "Yes").Answer("One or more errors occured");
    // Skipping after an abandoned conversion leads straight to the closing message. Where no
    // conversion had begun, the question about the archive comes first.
    leader.Expect("Convert Active Data Files").Press("Skip Active File Conversion");
    leader.Answer("SETUP was not able to convert your existing data to the new formats. Please locate a good set of "
                  "unit data and, optionally, archive files. Then, rerun SETUP and the data conversion.\n\nThis "
                  "installation will now be aborted. You must rerun Setup before Lanternova 2006 will be usable. If "
                  "you need assistance, please contact Hollowcrest Software.");
    EXPECT_TRUE(ended);
    EXPECT_EQ(FileContent("home/ConvertStatus.kvl"), "1");
    EXPECT_TRUE(Opened().isEmpty());
    // The new set can be read and is empty: leaving at a failed area brings no scout across.
    ReadNewFiles();
    EXPECT_EQ(ScoutIndex.count, 0);
}

// The program that started the converter has closed: a leader who cancels it hears that nothing was done and how
// to come back to it.
TEST_F(Conversion, ACancelSaysThatNothingWasConverted)
{
    // Gives the converter something that it could convert, so that the empty list of new files is
    // the work of the cancel.
    Pack2006 pack;
    pack.AddScout("Smith", "Tom");
    pack.Write(old);
    Start().Expect("ConvertLN").Press("Cancel");
    leader.Answer("Nothing was converted, and the files of your previous version are as they were.\n\nWhen you "
                  "want to convert them, start Lanternova again: it offers the conversion each time it starts with "
                  "an empty pack.");
    EXPECT_TRUE(ended);
    EXPECT_THAT(NewFiles(), testing::IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(Path("home/ConvertStatus.kvl")));
    EXPECT_TRUE(Opened().isEmpty());
}

TEST_F(Conversion, AsksForTheEncryptionPassword)
{
    Pack2006 pack;
    pack.AddScout("Smith", "Tom");
    pack.Write(Path("staged"));
    MakePrivateFolder(old);
    // The last argument encrypts the backup with that password.
    Pack2006::WriteBackup(old + "/LN06Data.bak", {{Path("staged"), {}}}, "secret");

    // The first attempt is made without a password and brings two messages before the converter
    // asks for it. After "OK" the conversion goes on by itself, with no second press of the
    // button.
    StartActive().Fill("Location:", old).Press("Convert ACTIVE Files").Answer("Unable to decrypt file");
    leader.Answer("Decryption of your database failed:   LN06Data.bak");
    leader.Expect("Data Encryption Password").Fill("Please enter the encryption password for these files.", "secret");
    leader.Press("OK").Answer("Active data conversion complete").Answer("Do you have any members in the archive", "No");
    leader.Answer("appears to have been successful");
    ReadNewFiles();
    EXPECT_EQ(ScoutIndex.last[0], "Smith");
}

TEST_F(Conversion, UnpacksTheArchivesOfABackupOneByOne)
{
    for (const int archive : {1, 2}) {
        // The files of an archive have an extension of their own, ".ln3a", which becomes ".ln4a"
        // in the new set.
        Pack2006 pack(".ln3a");
        pack.AddScout("Smith", Format("Archived%d", archive));
        const QString folder = Path(Format("staged/%d", archive));
        MakePrivateFolder(old);
        pack.Write(folder);
        // The picture is named after its archive, so a photo that lands in the wrong one shows in
        // the list of files below.
        PutFile(Format("staged/%d/Photo/%d.jpg", archive, archive), Picture("photo"));
    }
    // Each staged folder goes in under a name, and the backup unpacks into folders of these names
    // below home/Temp.
    Pack2006::WriteBackup(old + "/LN06Archive.bak", {{Path("staged/1"), "Archive 1"}, {Path("staged/2"), "Archive 2"}});

    StartActive().Press("Skip Active File Conversion");
    leader.Answer("Do you have any members in the archive", "Yes").Expect("Convert Archive Data Files");
    // With a backup this first press unpacks and converts nothing yet; the location then points at
    // the first unpacked archive, and each one needs a press of its own.
    leader.Fill("Location:", old).Press("Convert ARCHIVE Files").Answer("Your Archive file(s) have been decompressed");
    EXPECT_EQ(leader.Value("Location:"), Path("home/Temp/Archive 1"));
    for (const int archive : {1, 2}) {
        // The target moves on by itself: once "Archive 1" is converted, the dialog proposes
        // "Archive 2". The test fills in the location in each round.
        EXPECT_EQ(leader.Value("Archive:"), Path(Format("home/Data/Archive %d", archive)));
        leader.Fill("Location:", Path(Format("home/Temp/Archive %d", archive))).Press("Convert ARCHIVE Files");
        leader.Answer("Archive data conversion complete");
        // "Yes" after the first archive brings the dialog back for the second; "No" after that
        // ends the run.
        leader.Answer("Do you have another archive that you would like to convert?", archive == 1 ? "Yes" : "No");
    }
    leader.Answer("appears to have been successful");
    for (const int archive : {1, 2}) {
        FileDir[DataSet::Archive] = Path(Format("home/Data/Archive %d", archive));
        ReadNewFiles(DataSet::Archive);
        EXPECT_EQ(ScoutIndex.first[0], Format("Archived%d", archive));
        EXPECT_EQ(QDir(FileDir[DataSet::Archive] + "/Photo").entryList(QDir::Files),
                  QStringList(Format("%d.jpg", archive)));
        EXPECT_TRUE(QFileInfo::exists(FileDir[DataSet::Archive] + "/ScoutData.ln4a"));
    }
}

TEST_F(Conversion, AFullIndexKeepsItsLastMember)
{
    Pack2006 pack;
    // Fills the index to its last place. The numbers are padded to three digits so that the order
    // by name is also the order of the records, which puts Leader499 last.
    for (int adult = 0; adult < Adults2006; ++adult)
        pack.AddAdult(Format("Leader%03d", adult), "Pat");
    pack.Write(old);
    ConvertActive(old);
    leader.Answer("appears to have been successful");
    ReadNewFiles();
    EXPECT_EQ(AdultIndex.count, Adults2006);
    // RecordAt counts places from 1 and records count from 0, so the last place, Adults2006, must
    // hold record Adults2006 - 1. A loop that stopped one place early would lose this member.
    EXPECT_EQ(AdultIndex.RecordAt(Adults2006), Adults2006 - 1);
    EXPECT_EQ(AdultIndex.last[Adults2006 - 1], "Leader499");
}

TEST_F(Conversion, OldTextsLoseTheirTabsAndLineBreaksButRemarksKeepTheirLines)
{
    Pack2006 pack;
    const int ann = pack.AddAdult("Jo\r\nnes", "Ann\ta@b.co", [](Record2006& adult) {
        ADULT_DATA_2006& record = adult.As<ADULT_DATA_2006>();
        record.homeAddress.line1 = "1\tOak St";
        // Remarks may have several lines, so CR and LF stay here; the tab still becomes a space,
        // and the control character at the end goes.
        record.remarks = "Knots\r\nfire\tsafety\x01";
    });
    const int tom = pack.AddScout("Smith", "Tom", -1,
                                  [](Record2006& scout) { scout.As<SCOUT_DATA_2006>().school = "North\tElementary"; });
    pack.AddActivity("Den\r\nMeet", "20060301", "7:00", false);
    pack.Write(old);
    ConvertActive(old);
    leader.Answer("appears to have been successful");
    ReadNewFiles();
    // The name is stored in the index and in the adult's own record, and both must be cleaned
    // alike.
    EXPECT_EQ(AdultIndex.first[ann], "Ann a@b.co");
    EXPECT_EQ(AdultIndex.last[ann], "Jo nes");
    ADULT_DATA adult;
    ASSERT_TRUE(adult.Read(ann));
    EXPECT_EQ(adult.name.first, "Ann a@b.co");
    EXPECT_EQ(adult.name.last, "Jo nes");
    EXPECT_EQ(adult.homeAddress.line1, "1 Oak St");
    EXPECT_EQ(adult.remarks, "Knots\r\nfire safety");
    SCOUT_DATA scout;
    ASSERT_TRUE(scout.Read(tom));
    EXPECT_EQ(scout.school, "North Elementary");
    ACTIVITY activities;
    ASSERT_TRUE(activities.Read());
    EXPECT_EQ(activities.type[0], "Den Meet");
}

// The program's first start asks for the pack's number, then offers the conversion.
TEST_F(Conversion, KeepsThePackNumberOfTheFirstStart)
{
    // Stands for the first start: a set without members whose unit information already has the
    // number 57. The conversion fills the rest from the old unit, here the council, and must not
    // blank the number.
    ASSERT_TRUE(CreateDataFiles(DataSet::Active, Path("home/Data")));
    UnitInfo.Init();
    UnitInfo.unitNumber = "57";
    ASSERT_TRUE(UnitInfo.Write(Path("home/Data")));
    Pack2006 pack;
    pack.AddScout("Smith", "Tom");
    // Edition 2006 kept no pack number in the unit.
    pack.Unit().As<UNIT_INFO_2006>().councilName = "Blue Ridge";
    pack.Write(old);

    ConvertActive(old);
    leader.Answer("appears to have been successful");
    FileSet = DataSet::Active;
    // UnitInfo is the object that the test filled at its start, so the number counts for something
    // only after it has been read from the file again.
    ASSERT_TRUE(UnitInfo.Read(Path("home/Data")));
    EXPECT_EQ(UnitInfo.unitNumber, "57");
    EXPECT_EQ(UnitInfo.councilName, "Blue Ridge");
}

// Each area of an older pack with one record that cannot be read: a file cut short, or noise where its version is.
TEST_F(Conversion, ARecordThatCannotBeReadCostsThatRecordAlone)
{
    // Scouts are numbered in the order in which they are added: Tom is 0, Ray 1, Kim 2 and Ben 3,
    // with Ben in Tom's household. The messages below name these numbers.
    Pack2006 pack;
    const int tom = pack.AddScout("Smith", "Tom");
    const int ray = pack.AddScout("Diaz", "Ray", -1, {}, [](Record2006& record) {
        auto& advancement = record.As<ADVANCEMENT_2006>();
        advancement.version = 0x4e4f4953; // noise where the record keeps its version
        // A date in the record with the bad version: it must not come across, and the check that
        // all of Ray's dates are empty would show it.
        advancement.academicsBefore.dates[2 * 12] = "20060115";
    });
    const int kim = pack.AddScout("Lee", "Kim");
    const int ben = pack.AddScout("Smith", "Ben", pack.HouseholdOf(tom));
    pack.AddAdult("Jones", "Ann");
    const int pat = pack.AddAdult("Jones", "Pat");
    pack.AddPOC("Diaz", "Rosa");
    pack.AddActivity("Meeting", "20060301", "7:00", false);
    pack.AddActivity("Hiking", "20060410", "9:30", true);
    pack.AddDenActivity(4, "Den Mtg", "20060302");
    pack.AddDenActivity(5, "Den Hike", "20060303");
    pack.Write(old);
    {
        // The record belongs to the active set, so FileSet says so while it is written. The former
        // value returns at the end of the block, before the converter starts.
        const QScopedValueRollback set(FileSet, DataSet::Active);
        Record2006 attendance(File2006::Attend);
        attendance.As<ATTEND_2006>().scouts[tom] = 1;
        ASSERT_TRUE(attendance.Write(old, 0));
    }
    // The file ends before the record.
    const auto cut = [this](File2006 file, int record) {
        // Cutting at record times size keeps the records before it whole and drops it with all
        // that follow. For Ben, record 3, the file keeps records 0 to 2.
        QFile spoilt(old + "/" + FileName2006(file));
        ASSERT_TRUE(spoilt.resize(qint64(record) * qint64(InfoOf(file).size)));
    };
    cut(File2006::ScoutData, ben);
    // Kim's household is the last in its file, since Ben lives in Tom's, so this cut costs no
    // other scout his household.
    cut(File2006::ParentData, pack.HouseholdOf(kim));
    cut(File2006::AdultData, pat);
    // A cut at record 0 leaves an empty file. Here that costs the one contact, whose name is still
    // kept; the user list, cut the same way, fails as a whole area.
    cut(File2006::POCData, 0);
    // The file holds the attendance of pack and den activities alike, so this cut costs the
    // Hiking, record 1, and also the Den Hike, record 500.
    cut(File2006::Attend, 1);
    cut(File2006::UserList, 0); // the scouts need nothing of it
    // The number in the file's name is one above the den's: this is the file of den 4, so the Den
    // Mtg is lost and the Den Hike of den 5 is read back at the end.
    ASSERT_TRUE(QFile::remove(old + "/DenActiv05.ln3"));

    StartActive().Fill("Location:", old).Press("Convert ACTIVE Files").Answer(old + "/UserList.ln3");
    leader.Answer("Unable to convert:\n\n\tUser List", "No").Answer(old + "/DenActiv05.ln3");
    leader.Answer("Unable to convert:\n\n\tDen Activities/Attendance", "No").Answer("One or more errors occured");
    // Areas are listed apart from single records. The scout, household, adult and contact files
    // lose one record each, the attendance two, and Ray's advancement makes seven.
    AnswerUnread("Active data conversion finished, but not everything could be converted.\n\nThese areas could not "
                 "be converted:\n\n\tUser List, Activity Totals\n\tDen Activities/Attendance\n\n7 records could not "
                 "be read and were left blank. They are listed below, with what became of each.",
                 {old + "/Advancement.ln3, record 1: Diaz, Ray: the advancement was left empty",
                  old + "/ParentData.ln3, record 2: Lee, Kim: the household was left empty",
                  old + "/ScoutData.ln3, record 3: Smith, Ben: only the name was kept",
                  old + "/AdultData.ln3, record 1: Jones, Pat: only the name was kept",
                  old + "/POCData.ln3, record 0: Diaz, Rosa: only the name was kept",
                  old + "/Attend.ln3, record 1: the attendance at the Hiking of 04/10/06 was left empty",
                  old + "/Attend.ln3, record 500: the attendance at the Den Hike of 03/03/06 was left empty"});
    leader.Answer("Do you have any members in the archive", "No").Answer("only partially successful");

    ReadNewFiles();
    EXPECT_EQ(ScoutIndex.Records(), (std::vector{tom, ray, kim, ben}));
    ExpectHoused(ben, tom, kim);
    SCOUT_DATA scout;
    // Ben's own record was cut away, so his name here has to come from the index.
    ASSERT_TRUE(scout.Read(ben));
    EXPECT_EQ(std::tuple(scout.name.last.Text(), scout.name.first.Text()), std::tuple("Smith", "Ben"));
    ADVANCEMENT advancement;
    ASSERT_TRUE(advancement.Read(ray));
    EXPECT_TRUE(std::ranges::all_of(advancement.cubAcademic.dates, [](auto& date) { return date.IsEmpty(); }));
    EXPECT_EQ(AdultIndex.count, 2);
    ADULT_DATA adult;
    ASSERT_TRUE(adult.Read(pat));
    EXPECT_EQ(adult.name.first, "Pat");
    POC_DATA contact;
    ASSERT_TRUE(contact.Read(0));
    EXPECT_EQ(contact.name.first, "Rosa");

    ACTIVITY activities;
    ASSERT_TRUE(activities.Read());
    EXPECT_EQ(activities.Records().size(), 2u);
    ATTEND attendance;
    ASSERT_TRUE(attendance.Read(0));
    // Record 0 lies before the cut, so Tom's attendance at the Meeting must survive.
    EXPECT_EQ(attendance.scouts[tom], 1);
    DEN_ACTIV den;
    ASSERT_TRUE(den.Read(5));
    EXPECT_EQ(den.type[0], "Den Hike");
    // The program makes its preferences at the first start after the conversion.
    ASSERT_TRUE(Preferences.Read());
    // The blank records left for the lost ones must still form a consistent set, in which the
    // repair finds nothing wrong.
    EXPECT_TRUE(RepairFileSet().IsSound());
}

TEST_F(Conversion, AHouseholdNumberThatCannotBeGivesANewHousehold)
{
    Pack2006 pack;
    // No file is cut here; the scout's record can be read, but household 300 cannot exist. He must
    // get a new household and keep the rest, and the adult must not suffer from it.
    const int tom =
        pack.AddScout("Smith", "Tom", -1, [](Record2006& scout) { scout.As<SCOUT_DATA_2006>().household = 300; });
    pack.AddAdult("Jones", "Ann");
    pack.Write(old);
    StartActive().Fill("Location:", old).Press("Convert ACTIVE Files");
    // With a single record the message changes to "1 record" and "was".
    AnswerUnread("Active data conversion finished, but 1 record could not be read and was left blank.",
                 {old + "/ScoutData.ln3, record 0: Smith, Tom: the household was left empty"});
    leader.Answer("Do you have any members in the archive", "No");
    // Nothing failed as a whole, but the run is no success.
    leader.Answer("Conversion of data from your previous version to the new Lanternova formats has finished, but 1 "
                  "record could not be read and was left blank.");
    ReadNewFiles();
    EXPECT_EQ(ScoutIndex.count, 1);
    EXPECT_EQ(AdultIndex.count, 1);
    SCOUT_DATA scout;
    ASSERT_TRUE(scout.Read(tom));
    PARENT_DATA home;
    // The link is checked from both sides: the scout names a household that can be read, and that
    // household lists him as its one scout.
    ASSERT_TRUE(home.Read(scout.household));
    EXPECT_THAT(home.Scouts(), testing::ElementsAre(tom));
}

TEST_F(Conversion, ACleanArchiveKeepsTheErrorsOfAnEarlierOne)
{
    // Two archives with one scout and one adult each; the first then loses its adult index, and
    // the second stays whole.
    for (const int archive : {1, 2}) {
        Pack2006 pack(".ln3a");
        pack.AddScout("Smith", Format("Archived%d", archive));
        pack.AddAdult("Jones", Format("Archived%d", archive));
        pack.Write(Path(Format("archives/%d", archive)));
    }
    ASSERT_TRUE(QFile::remove(Path("archives/1/AdultIndex.ln3a")));

    StartActive().Press("Skip Active File Conversion");
    leader.Answer("Do you have any members in the archive", "Yes").Fill("Location:", Path("archives/1"));
    leader.Press("Convert ARCHIVE Files").Answer("AdultIndex.ln3a");
    // The one missing index costs two areas, the adults' data and their O/A.
    GoOnPastFailedArea("Adult Data\n\tAdult O/A", "2006", "LN2006", "Archive");
    leader.Answer("another archive", "Yes");
    // The location is still that of the first archive, so the converter warns that it was already
    // converted; "Cancel" returns to the dialog.
    leader.Press("Convert ARCHIVE Files").Answer("already converted", "Cancel");
    // Choosing a target that already holds an archive brings a question. After "No" the box must
    // go back to the free "Archive 2" and not stay on the first.
    leader.Choose("Archive:", Path("home/Data/Archive 1")).Answer("OVERWRITE any data", "No");
    EXPECT_EQ(leader.Value("Archive:"), Path("home/Data/Archive 2"));
    leader.Fill("Location:", Path("archives/2")).Press("Convert ARCHIVE Files");
    leader.Answer("Archive data conversion complete").Answer("another archive", "No");
    // The second archive had no error, but the closing message speaks for the whole run, so the
    // failure of the first must still count.
    leader.Answer("only partially successful");
    EXPECT_EQ(FileContent("home/ConvertStatus.kvl"), "0");
}

} // namespace
