/*
 * Runs whole Syncs between the leader's record files and the exchange database. The program writes
 * its records to the database, a tool or the test itself changes rows there, and the program then
 * takes the changes back, after which the tests read the stored records. The Pocket PC road runs a
 * script that makes the changes, while the Palm road waits for a button, so those tests edit the
 * database before they press it. A mark file stands for a Sync that has not finished, and the
 * tests check when it goes and when it stays.
 */
#include "lanternova/comms/handheld/handheld_database.h"
#include "lanternova/comms/handheld/roamer_transfer.h"

#include "kvl/foundation/files/file_sets.h"
#include "tests/support/empty_pack.h"
#include "tests/support/file_snapshot.h"
#include "tests/survival/tracer.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <unistd.h>

namespace {

// A Sync through a stand-in for the Pocket PC tool, which runs the Python given on the exchange database.
class HandheldSync : public EmptyPack {
protected:
    // The Pocket PC road is the default here because its tool can change the database without the
    // test's help. The first-download reminder is switched off so that no extra box gets in the
    // way.
    HandheldSync()
    {
        Preferences.handheld.kind = HandheldKind::PocketPC;
        Preferences.handheldNoticePending = 0;
    }
    void PutTool(const QString& python)
    {
        // The quotes around the first PY keep the shell from touching dollar signs and backslashes
        // in the Python. The database is named without a folder, so the script relies on being
        // started in its own. The commit is needed because sqlite3 drops open changes on closing,
        // and SyncInfo.txt is removed last, when the changes are already in place.
        const QString script = "#!/bin/sh\npython3 - <<'PY'\nimport sqlite3\nc = sqlite3.connect('handheld.ln4')\n" +
                               python + "\nc.commit()\nPY\nrm SyncInfo.txt\n";
        const QString path = PutFile("home/LN-Roamer/SyncPPC.exe", script.toUtf8());
        // PutFile makes an ordinary file, which could not be started without the execute bit.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    }
    void PutPalmTool()
    {
        // This tool only notes its arguments in calls.txt, a line for each call, and leaves the
        // database alone.
        const QString path = PutFile("home/LN-Roamer/UCConfigCmd.EXE",
                                     ("#!/bin/sh\necho \"$*\" >> \"" + Path("calls.txt") + "\"\n").toUtf8());
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    }
    Leader& Sync()
    {
        // For the Pocket PC only: the wait ends when the Sync window closes by itself, whereas on
        // the Palm road that window stays until its button is pressed. The box that follows the
        // Sync is left for the caller to answer.
        leader.Open<CRoamerTransfer>().Press("Sync").Answer("Synchronizing data files is a very complicated", "Yes");
        return leader.WaitUntil([this] { return !leader.Title().contains("LN-Roamer Sync"); });
    }
};

TEST_F(HandheldSync, TakesBackWhatTheLeaderChangedOnTheHandheld)
{
    const int tom = AddScout("Smith", "Tom", {.fill = [] {
                                 ScoutData.medical.healthFormA = "19990101";
                                 // The Bear requirements start at index 9 + 17 + 13 = 39, so this
                                 // date is the first piece of the Bear column, bear[0] in the
                                 // script.
                                 Advancement.requirementDates[9 + 17 + 13] = "20260301"; // Bear 1
                             }});
    const int hike = AddActivity("Hike", "20260915", {.scouts = {tom}});
    // The marker list is indexed by the scout's record number, so one arg fills both places of %1.
    // The blank date stands for a requirement that was taken back. The queries without WHERE rely
    // on there being one scout and one activity.
    PutTool(QString("c.execute('UPDATE \"LN_Scouts\" SET \"Phone1\"=?, \"Class1\"=? WHERE \"KVLRecno\"=?', "
                    "('555-1234', '03/14/26', %1))\n"
                    "bear = c.execute('SELECT \"Bear\" FROM \"LN_Advancement\"').fetchone()[0].split('\\t')\n"
                    "bear[0] = '__/__/__'\n"
                    "c.execute('UPDATE \"LN_Advancement\" SET \"Bear\"=?', ('\\t'.join(bear),))\n"
                    "m = c.execute('SELECT \"MarkerList\" FROM \"LN_ScoutAttend\"').fetchone()[0].split('\\t')\n"
                    "m[%1] = '2'\n"
                    "c.execute('UPDATE \"LN_ScoutAttend\" SET \"MarkerList\"=?', ('\\t'.join(m),))")
                .arg(tom));
    Sync().Press("Close");
    EXPECT_FALSE(QFile::exists(Path("home/HandheldSync.pending")));

    const SCOUT_DATA scout = StoredScout(tom);
    EXPECT_EQ(scout.phones[0].number, "555-1234");
    EXPECT_EQ(scout.medical.healthFormA, "20260314");
    EXPECT_TRUE(Stored<ADVANCEMENT>(tom).requirementDates[9 + 17 + 13].IsEmpty());
    // The marker "2" is kept in tenths, as 20.
    EXPECT_EQ(Stored<ATTEND>(hike).scouts[tom], 20);
    // The reloaded records in memory are those of the files.
    EXPECT_EQ(ScoutData.Read(tom) && ScoutData.medical.healthFormA == "20260314", true);
}

TEST_F(HandheldSync, ASyncThatChangesNothingLeavesEveryRecordFileAsItWas)
{
    AddScout("Smith", "Tom", {.fill = [] {
                 ScoutData.email = {QString(30, 'a'), QString(30, 'b')};
                 // This date goes out as 07/04/25, so reading it without regard to the stored one
                 // would move it to 2025 and change the file.
                 ScoutData.medical.healthFormA = "19250704";
                 Advancement.specialAwards.Add("Whittling Chip", "N/A", true);
                 Advancement.specialAwards.Add("Recruiter", "", false);
             }});
    AddAdult("Jones", "Ann", [](ADULT_DATA& adult) {
        adult.email = {QString(30, 'c'), QString(30, 'd')};
        adult.specialAwards.Add("Den Leader Award", "N/A", false);
        adult.AddTraining("C40", "20070314");
    });
    AddActivity("Hike", "20260915", {.scouts = {0}, .adults = {0}});
    PutTool("pass");
    // The snapshot has to follow the last record added, or the additions themselves would show as
    // differences.
    const FileSnapshot before = SnapshotOf(FileDir[DataSet::Active]);
    Sync().Press("Close");
    EXPECT_EQ(Differences(before, SnapshotOf(FileDir[DataSet::Active])), QStringList());
}

TEST_F(HandheldSync, TheCompanionFindsTheAwardListsUnderTheirNames)
{
    const int tom = AddScout("Smith", "Tom", {.fill = [] { Advancement.specialAwards.Add("Recruiter", "", false); }});
    const int ann = AddAdult("Jones", "Ann",
                             [](ADULT_DATA& adult) { adult.specialAwards.Add("Den Leader Award", "20070314", true); });
    // The companion reads both lists by the column name that it knows, and gives the adult one more award.
    PutTool(QString("a = c.execute('SELECT \"AwardList\" FROM \"LN_AdultAwards\" WHERE \"KVLRecno\"=?', (%1,))"
                    ".fetchone()[0]\n"
                    "s = c.execute('SELECT \"AwardList\" FROM \"LN_ScoutAwards\" WHERE \"KVLRecno\"=?', (%2,))"
                    ".fetchone()[0]\n"
                    "open('%3', 'w').write(a + '|' + s)\n"
                    "c.execute('UPDATE \"LN_AdultAwards\" SET \"AwardList\"=? WHERE \"KVLRecno\"=?', "
                    "(a + '\\tCubmaster Award05/01/26N', %1))")
                .arg(ann)
                .arg(tom)
                .arg(Path("lists.txt")));
    Sync().Press("Close");
    EXPECT_EQ(FileContent("lists.txt"), "Den Leader Award03/14/07Y|RecruiterN");
    const SpecialAwardList awards = StoredAdult(ann).specialAwards;
    EXPECT_EQ(awards.Count(), 2);
    // Find gives a slot, so 0 is a hit as well.
    EXPECT_GE(awards.Find("Cubmaster Award", "20260501"), 0);
}

TEST_F(HandheldSync, TabsAndLineBreaksComeBackAsBlanksButRemarksKeepTheirLines)
{
    const int tom = AddScout("Smith", "Tom");
    // Rows of LN_Parents are keyed by household, not by scout.
    const int household = StoredScout(tom).household;
    const int hike = AddActivity("Hike", "20260915");
    // The doubled backslashes leave the escapes for Python to resolve, so the database receives
    // real tabs, line ends and a bell character.
    PutTool(QString("c.execute('UPDATE \"LN_Scouts\" SET \"EmContact\"=?, \"Other\"=? WHERE \"KVLRecno\"=?', "
                    "('Al\\ta@b.co\\r\\n.netrc', 'Pollen\\r\\nDust\\tmites\\x07', %1))\n"
                    "c.execute('UPDATE \"LN_Parents\" SET \"Address1\"=? WHERE \"KVLRecno\"=?', "
                    "('1\\tOak\\nSt', %2))\n"
                    "c.execute('UPDATE \"LN_Activities\" SET \"Location\"=? WHERE \"KVLRecno\"=?', "
                    "('Park\\r\\ngate', %3))")
                .arg(tom)
                .arg(household)
                .arg(hike));
    Sync().Press("Close");

    const SCOUT_DATA scout = StoredScout(tom);
    // A carriage return with its line feed becomes one blank, not two.
    EXPECT_EQ(scout.medical.emergencyContact[0], "Al a@b.co .netrc");
    // The remarks keep their line end, but the tab still turns into a blank and the bell is
    // dropped.
    EXPECT_EQ(scout.medical.other, "Pollen\r\nDust mites");
    EXPECT_EQ(StoredHouseholdOf(tom).homeAddress.line1, "1 Oak St");
    ACTIVITY activities;
    ASSERT_TRUE(activities.Read());
    // RecordAt turns a place in the list, counted from 1, into a record number.
    EXPECT_EQ(activities.location[activities.RecordAt(1)], "Park gate");
}

TEST_F(HandheldSync, LettersThatCannotBeStoredComeBackAsTheNearestOnesAndAreNamed)
{
    const int tom = AddScout("Smith", "Tom", {.fill = [] {
                                 // The message names a household by its parent, so the parent
                                 // needs a name.
                                 ParentData.parent1.name.last = "Smith";
                                 ParentData.parent1.name.first = "Ann";
                             }});
    const int household = StoredScout(tom).household;
    const int hike = AddActivity("Hike", "20260915");
    // The three rows cover a scout, a household and an activity, which the message names in
    // different ways.
    PutTool(QString("c.execute('UPDATE \"LN_Scouts\" SET \"EmContact\"=? WHERE \"KVLRecno\"=?', ('Paweł Nowak', %1))\n"
                    "c.execute('UPDATE \"LN_Parents\" SET \"City\"=? WHERE \"KVLRecno\"=?', ('Hà Nội', %2))\n"
                    "c.execute('UPDATE \"LN_Activities\" SET \"Location\"=? WHERE \"KVLRecno\"=?', ('Błonia', %3))")
                .arg(tom)
                .arg(household)
                .arg(hike));
    Sync().Answer(
        "Letters that Lanternova cannot store were replaced with the nearest ones in: Smith, Tom; Smith, Ann; "
        "Hike, 09/15/26.");
    leader.Press("Close");

    EXPECT_STREQ(StoredScout(tom).medical.emergencyContact[0].bytes, "Pawel Nowak");
    // Only the letter that has no place in the code page is replaced: the "à" stays as the byte
    // E0, while the "ộ" becomes a plain "o". The raw bytes are compared so that no conversion can
    // hide a difference.
    EXPECT_STREQ(StoredHouseholdOf(tom).homeAddress.city.bytes, "H\xE0 Noi");
    ACTIVITY activities;
    ASSERT_TRUE(activities.Read());
    EXPECT_STREQ(activities.location[hike].bytes, "Blonia");
}

TEST_F(HandheldSync, ANewActivityKeepsItsAttendanceUnderTheNumberThatItGets)
{
    const int tom = AddScout("Smith", "Tom");
    const int hike = AddActivity("Hike", "20260915", {.start = "9:30 AM"});
    // The new activity arrives under a number seven past the one in use, as the handheld chose it.
    // Its attendance row carries the same number, with a "*" for each of the 250 scout places.
    PutTool(QString("c.execute('INSERT INTO \"LN_Activities\" (\"KVLRecno\", \"Type\", \"Date\", \"Time\", "
                    "\"TimeAMPM\") VALUES (?, ?, ?, ?, ?)', (%1, 'Swim', '09/20/26', '7:00', 0))\n"
                    "c.execute('INSERT INTO \"LN_ScoutAttend\" (\"KVLRecno\", \"MarkerList\") VALUES (?, ?)', "
                    "(%1, '\\t'.join(['*'] * 250)))")
                .arg(hike + 7));
    Sync().Press("Close");
    ACTIVITY activities;
    ASSERT_TRUE(activities.Read());
    ASSERT_EQ(activities.count, 2);
    // Swim is second in the list, and its record number is looked up because the program gives it
    // one of its own.
    const int swim = activities.RecordAt(2);
    EXPECT_EQ(activities.type[swim], "Swim");
    // TimeAMPM is 0 in the new row, which stands for PM.
    EXPECT_EQ(activities.startTime[swim], "7:00 PM");
    EXPECT_EQ(activities.startTime[hike], "9:30 AM");
    EXPECT_EQ(activities.onCalendar[swim], 0);
    EXPECT_EQ(Stored<ATTEND>(swim).scouts[tom], -42);
    // The attendance must have moved to the new number, with nothing left under the handheld's.
    EXPECT_EQ(Stored<ATTEND>(hike + 7).scouts[tom], 0);
}

TEST_F(HandheldSync, ADenLeaderTakesBackOnlyHisDen)
{
    DefineDen(0, DenLevel::Wolf, "Foxes");
    DefineDen(1, DenLevel::Bear, "Owls");
    const int art = AddScout("Able", "Art", {.den = 0});
    const int bob = AddScout("Baker", "Bob", {.den = 1});
    // ScoutData still holds Bob, the scout added last, so this must come before anything else is
    // read into it.
    const int bobsHome = ScoutData.household;
    const int ann = AddAdult("Jones", "Ann");
    const int pack = AddActivity("Pack Night", "20260915", {.scouts = {bob}});
    const int den = AddActivity("Den Hike", "20260916", {.den = 0});
    const int bobAtPackNight = Stored<ATTEND>(pack).scouts[bob];
    // The leader is limited to den 0 only after the records of the other den and the pack exist.
    BecomeDenUser(0);
    // Rows for Bob and his home, Ann and the pack activity, as another leader's handheld might hold them.
    PutTool(
        QString("c.execute('UPDATE \"LN_Scouts\" SET \"Phone1\"=?', ('555-0000',))\n"
                "c.execute('INSERT INTO \"LN_Scouts\" (\"KVLRecno\", \"Phone1\") VALUES (?, ?)', (%1, '555-9999'))\n"
                "c.execute('INSERT INTO \"LN_Parents\" (\"KVLRecno\", \"City\") VALUES (?, ?)', (%2, 'Elsewhere'))\n"
                "c.execute('UPDATE \"LN_Adults\" SET \"City\"=?', ('Elsewhere',))\n"
                "c.execute('UPDATE \"LN_Activities\" SET \"Location\"=?', ('Park',))\n"
                "c.execute('INSERT INTO \"LN_Activities\" (\"KVLRecno\", \"Type\", \"Date\") VALUES (?, ?, ?)', "
                "(%3, 'Pack Night', '09/15/26'))\n"
                "c.execute('INSERT INTO \"LN_ScoutAttend\" (\"KVLRecno\", \"MarkerList\") VALUES (?, ?)', "
                "(%3, '\\t'.join(['X'] * 250)))")
            .arg(bob)
            .arg(bobsHome)
            .arg(pack));
    Sync().Press("Close");
    EXPECT_EQ(StoredScout(art).phones[0].number, "555-0000");
    EXPECT_EQ(StoredScout(bob).phones[0].number, "");
    EXPECT_EQ(StoredHouseholdOf(bob).homeAddress.city, "");
    EXPECT_EQ(StoredAdult(ann).homeAddress.city, "");
    // Without a marker of his own from before, the comparison below could pass on two zeros.
    EXPECT_NE(bobAtPackNight, 0);
    EXPECT_EQ(Stored<ATTEND>(pack).scouts[bob], bobAtPackNight);
    // The inserted row marks all 250 places, Art's included, so even a scout of the leader's own
    // den gains nothing from a pack activity.
    EXPECT_EQ(Stored<ATTEND>(pack).scouts[art], 0);
    ACTIVITY activities;
    ASSERT_TRUE(activities.Read(false, 0));
    EXPECT_EQ(activities.location[den], "Park");
    ASSERT_TRUE(activities.Read(true, WholePack));
    EXPECT_EQ(activities.location[pack], "");
}

TEST_F(HandheldSync, AnUnreadableDatabaseEndsWithAMessageAndTheConduitSwitchedOff)
{
    Preferences.handheld.kind = HandheldKind::Palm;
    PutPalmTool();
    const int tom = AddScout("Smith", "Tom");
    leader.Open<CRoamerTransfer>().Press("Sync").Answer("Synchronizing data files is a very complicated", "Yes");
    leader.Expect("LN-Roamer Sync");
    {
        // The database is opened once the Sync window is up, after the export, and the block
        // closes it again before the program reads it.
        HandheldDatabase db(HandheldDatabasePath());
        // This row is readable but names a scout who does not exist; the next one puts a word
        // where a number belongs and makes the whole read fail.
        ASSERT_TRUE(db.Insert("LN_Scouts", {{"KVLRecno", 900}, {"Phone1", "555-9999"}}));
        ASSERT_TRUE(db.Insert("LN_Adults", {{"KVLRecno", 5}, {"AdultUpdated", "yes"}}));
    }
    leader.Press("Click Here When HotSync is Complete").Answer("which is no number").Press("Close");
    EXPECT_FALSE(QFile::exists(Path("home/HandheldSync.pending"))) << "a failure that was told ends the Sync too";
    // The conduit tool runs on its own, so its call may be noted some time after the window has
    // closed.
    leader.WaitUntil([this] { return FileContent("calls.txt").contains("/DISABLE"); });
    EXPECT_TRUE(FileContent("calls.txt").contains("/DISABLE Lanternova Roamer"));
    ASSERT_TRUE(ScoutData.Read(tom));
    // Scout 900 from the readable row must not have been added.
    EXPECT_EQ(ScoutIndex.count, 1);
}

// A record that does not reach the disk, written or flushed, leaves the mark, so that the next start asks for the
// Sync again.
TEST_F(HandheldSync, AFailedWriteOrFlushKeepsTheMarkOfAnUnfinishedSync)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the whole program runs in the traced copy, which this allocator's locks may stop";
#endif
    Preferences.handheld.kind = HandheldKind::Palm;
    PutPalmTool();
    AddScout("Smith", "Tom");
    leader.Open<CRoamerTransfer>().Press("Sync").Answer("Synchronizing data files is a very complicated", "Yes");
    leader.Expect("LN-Roamer Sync");
    // Each run brings in a number of its own, so that the scout's record is written again.
    const auto prepare = [] {
        // The process number differs between runs, so the phone number does too; an unchanged
        // record might not be written and there would be no write to fail.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "handheld-test");
        db.setDatabaseName(HandheldDatabasePath());
        if (!db.open() || !QSqlQuery(db).exec(QString("UPDATE LN_Scouts SET Phone1 = '%1'").arg(::getpid())))
            throw std::runtime_error("no exchange database");
    };
    const auto merge = [this] {
        leader.Press("Click Here When HotSync is Complete");
        // The number of message boxes depends on how the merge went, so they are dismissed as they
        // come. The limit of ten keeps a box that returns from holding the run forever.
        for (int boxes = 0; boxes < 10 && leader.Front() && leader.Front()->inherits("QMessageBox"); ++boxes)
            leader.Dismiss();
        // The traced run can report only through its exit code, so the mark is turned into one:
        // still there means failure.
        return QFile::exists(Path("home/HandheldSync.pending")) ? EXIT_FAILURE : EXIT_SUCCESS;
    };
    // The first run goes undisturbed and records the writes, from which the calls to fail are
    // picked.
    const std::optional<TracedRun> clean = RunTraced(Path("home"), prepare, merge);
    if (!clean)
        GTEST_SKIP() << "strace is missing, or this system forbids tracing";
    ASSERT_EQ(clean->exitCode, EXIT_SUCCESS) << "a whole Sync ends its mark";
    for (const QString call : {"pwrite64", "fsync"}) {
        SCOPED_TRACE(call.toStdString());
        // Searching from the back finds the last such call on the scout file.
        const auto last = std::ranges::find_if(clean->writes.rbegin(), clean->writes.rend(), [&](const FileWrite& w) {
            return w.call == call && w.path.endsWith("/ScoutData.ln4");
        });
        ASSERT_NE(last, clean->writes.rend());
        const std::optional<TracedRun> failed =
            RunTraced(Path("home"), prepare, merge, Injection{*last, Mishap::NoSpace});
        // If the chosen call was never reached, the exit code would say nothing about the failure,
        // so the injection itself is checked first.
        ASSERT_TRUE(failed && failed->injected);
        EXPECT_EQ(failed->exitCode, EXIT_FAILURE);
    }
}

} // namespace
