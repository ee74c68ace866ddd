/*
 * Damages the files of a small pack in many ways, runs the repair and compares what it reports and
 * what it saves. Some tests call RepairFileSet through Findings; others go through the menu, as a
 * user would, with Proceed. A test first takes a snapshot or changes files, then repairs, and then
 * calls SoundMembers, which repairs a second time and expects nothing more to be found. Since the
 * repair changes the files, tests with several cases put a snapshot back before each one.
 */
#include "kvl/foundation/files/file_tools.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/store/repair.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"
#include "tests/support/report_pages.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// These begin with a colon because Findings joins a file's name and its message in the same way.
const QString Created = ": Unable to read - Created new file";
const QString Rebuilt = ": File damaged - Rebuilt index";
const QString Salvaged = ": Unable to read - Recovered as many records as possible";

// The pack is built so that each kind of link occurs: brothers in one household, a parent who is
// also an adult and a POC, and activities of the pack and of a den. Dens count from 0 and their
// files from 1, so den 6 is kept in DenActiv07.
class Repair : public Pack {
protected:
    // Scouts 0 and 2 are brothers, whose father is adult 0 and POC 0.
    Repair()
    {
        AddScout("Smith", "Tom", {.fill = [] {
                     ParentData.parent1 = {.name = {.first = "Al", .last = "Smith"}, .adultLink = 0, .pocLink = 0};
                 }});
        AddScout("Adams", "Joe");
        AddScout("Smith", "Ben", {.household = 0});
        AddAdult("Smith", "Al", [](ADULT_DATA& al) { al.householdLink = 1, al.pocLink = 0; });
        AddAdult("Baker", "Sue");
        AddPOC("Smith", "Al", [](POC_DATA& al) { al.householdLink = 1, al.adultLink = 0; });
        AddPOC("", "", [](POC_DATA& poc) { poc.employer = "Fire Station", poc.kind = POCKind::Organization; });
        AddActivity("Hike", "20260901", {.scouts = {0}});
        AddActivity("Camp", "20260905");
        AddActivity("Den Mtg", "20260902", {.den = 6});
    }

    Leader& Proceed() { return leader.Menu("File", "Repair Database...").Press("Proceed"); }
    QString Data(const QString& name) const { return Path("home/Data/" + name + ".ln4"); }

    // Writes the changed record with its own Write, so that the file keeps its form and only the
    // values in it are wrong.
    template <class Record>
    static void Change(auto change, auto... number)
    {
        Record record = Stored<Record>(number...);
        change(record);
        ASSERT_TRUE(record.Write(number...));
    }

    // Runs a repair and gives one line for each finding, in the order reported, with "links" at
    // the end if family links were damaged. A file that could not be repaired fails the test here.
    static QStringList Findings()
    {
        const DamageSummary summary = RepairFileSet();
        QStringList lines;
        for (const DamageEntry& entry : summary.entries)
            lines << entry.file + ": " + entry.message;
        if (summary.familyLinks)
            lines << "links";
        EXPECT_EQ(summary.failedFile, "");
        return lines;
    }

    // The pack opens, has nothing left to repair, and every scout is in his household. Gives the members' counts.
    std::array<int, 3> SoundMembers()
    {
        // Fails unless an earlier repair has mended everything, so call Findings first after doing
        // damage.
        EXPECT_THAT(Findings(), ElementsAre());
        Launch();
        EXPECT_FALSE(DataFilesDamaged);
        for (const int scout : ScoutIndex.Records())
            EXPECT_TRUE(StoredHouseholdOf(scout).HasScout(scout) && ParentIndex.used[StoredScout(scout).household]);
        return {ScoutIndex.count, AdultIndex.count, POCIndex.count};
    }
};

TEST_F(Repair, LeavesSoundFilesAsTheyAre)
{
    // The pack is opened twice before the snapshot, so that what an opening writes isn't taken for
    // the work of the repair.
    Launch();
    Restart();
    const FileSnapshot before = SnapshotOf(Path("home/Data"));
    // Return leads back to the main window; the repair is then asked for again and started with
    // its own button.
    leader.Menu("File", "Repair Database...").Key(Qt::Key_Return).Expect("Lanternova");
    Proceed().Answer("No damage was detected.");
    Exit();
    EXPECT_THAT(Differences(before, SnapshotOf(Path("home/Data"))), ElementsAre());
    EXPECT_EQ(POCIndex.FormatName(1), "Fire Station");
}

TEST_F(Repair, KeepsAllThatCanBeRead)
{
    // The damage is done later, in the loop, so these return functions that hold the name by
    // value.
    const auto lose = [&](const char* name) { return [=, this] { QFile::remove(Data(name)); }; };
    // Nine bytes less leave the last record incomplete and the ones before it whole.
    const auto cut = [&](const char* name) {
        return [=, this] { QFile::resize(Data(name), GetFileSize(Data(name)) - 9); };
    };
    const std::array everyone{3, 2, 2};
    // Each case gives the damage, the findings in order, and the scouts, adults and POCs that
    // remain. Cutting ScoutData costs only Ben, who is last in it, and the household that listed
    // him is mended too. A lost index costs nobody, since it is rebuilt from the records; a lost
    // AdultData costs both adults, since their names in the index can't replace their records.
    const std::tuple<std::function<void()>, QStringList, std::array<int, 3>> cases[] = {
        {cut("ScoutData"), {"Scout Index" + Rebuilt, "Scout Data" + Salvaged, "Parent Data" + Salvaged}, {2, 2, 2}},
        {lose("ScoutIndex"), {"Scout Index" + Rebuilt, "Scout Index" + Created}, everyone},
        {cut("Advancement"), {"Advancement" + Salvaged}, everyone},
        {lose("AdultFund"), {"Adult Fundraiser" + Salvaged}, everyone},
        {lose("ParentData"), {"Scout Data" + Salvaged, "Parent Data" + Created, "links"}, everyone},
        {lose("AdultData"),
         {"Adult Index" + Rebuilt, "Adult Data" + Created, "Adult Data" + Salvaged, "links"},
         {3, 0, 2}},
        {cut("POCIndex"), {"POC Index" + Rebuilt, "POC Index" + Created}, everyone},
        {cut("Attend"), {"Den Activity Attendance" + Salvaged}, everyone},
        {lose("DenActiv07"), {"Den 07 Activities" + Created}, everyone},
        {cut("UserList"), {"User List" + Created}, everyone},
        {[] { Change<ADULT_DATA>([](auto& sue) { std::ranges::fill(sue.name.last.bytes, 'x'); }, 1); },
         {"Adult Index" + Rebuilt, "Adult Data" + Salvaged},
         {3, 1, 2}},
        {[] { Change<SCOUT_DATA>([](auto& joe) { joe.household = 999; }, 1); }, {"Scout Data" + Salvaged}, everyone},
        {[] { Change<PARENT_DATA>([](auto& smiths) { smiths.scoutCount = 77; }, 0); },
         {"Parent Data" + Salvaged},
         everyone},
        {[] { Change<ADULT_DATA>([](auto& sue) { sue.householdLink = 1, sue.pocLink = 400; }, 1); },
         {"links"},
         everyone},
    };
    const FileSnapshot sound = SnapshotOf(Path("home"));
    for (const auto& [damage, findings, members] : cases) {
        SCOPED_TRACE(findings.join(", ").toStdString());
        // Undoes the damage and the repair of the case before.
        PutBack(sound, Path("home"));
        damage();
        EXPECT_THAT(Findings(), ElementsAreArray(findings));
        EXPECT_EQ(SoundMembers(), members);
        // The brothers must still share a household, even one made anew. With fewer than three
        // scouts Ben is gone, and there is nothing to compare.
        EXPECT_TRUE(ScoutIndex.count < 3 || StoredScout(0).household == StoredScout(2).household);
    }
}

TEST_F(Repair, RebuildsTheOrderOfActivities)
{
    Activity.Read();
    Activity.order[3] = 0;
    // Record 1 is the camp. With a date in this form it is left out of the rebuilt order, which
    // then holds the hike and the den's meeting, numbered 500.
    Activity.date[1] = "2026-9-5";
    Activity.Write();
    Change<DEN_ACTIV>([](DEN_ACTIV& den) { den.count = -4; }, 6);
    EXPECT_THAT(Findings(), ElementsAre("Pack Activities" + Rebuilt, "Den 07 Activities" + Rebuilt));
    ASSERT_TRUE(Activity.Read(true, 6));
    EXPECT_THAT(Activity.Records(), ElementsAre(0, 500));
    EXPECT_EQ(Activity.type[500], "Den Mtg");
    // Rebuilding the order must not cost the hike its attendance.
    EXPECT_TRUE(Stored<ATTEND>(0).ScoutAttended(0));
}

// Whatever the order of a save's writes, a kill leaves some of its files written and the others not.
TEST_F(Repair, MendsEveryHalfSavedScout)
{
    const FileSnapshot before = SnapshotOf(Path("home"));
    // The new scout first gets a household of his own, then joins the one of the brothers, which
    // changes other records.
    for (const int household : {NoRecord, 0}) {
        PutBack(before, Path("home"));
        // Memory must match the files put back, or the scout would be added to what the round
        // before left behind.
        Reread();
        AddScout("New", "Kid", {.household = household});
        const FileSnapshot after = SnapshotOf(Path("home"));
        const QStringList written = Differences(before, after);
        // Each bit of done stands for one written file, so all mixtures of old and new are tried.
        // With three files there are eight, and 5, binary 101, takes the first and the third from
        // after.
        for (int done = 0; done < 1 << written.size(); ++done) {
            FileSnapshot half = before;
            for (int file = 0; file < written.size(); ++file)
                if (done >> file & 1)
                    half[written[file]] = after[written[file]];
            SCOPED_TRACE(Differences(before, half).join(", ").toStdString());
            PutBack(half, Path("home"));
            Findings();
            // The scout exists if his record was written, whatever the index says: the index
            // follows the records.
            const int scouts = half["Data/ScoutData.ln4"] == after["Data/ScoutData.ln4"] ? 4 : 3;
            EXPECT_EQ(SoundMembers(), (std::array{scouts, 2, 2}));
            EXPECT_EQ(StoredHouseholdOf(0).parent1.adultLink, 0);
        }
    }
}

TEST_F(Repair, KeepsTheRightsAndThePackNumberThatAreKnown)
{
    BecomeReadOnlyUser();
    Launch();
    Restart();
    // Both files vanish while the program is running, with the pack number and the user's rights
    // already known to it. The new files must keep both: a read-only user must not gain the right
    // to write by a repair.
    for (const char* name : {"DBAccess", "UnitInfo"})
        QFile::remove(Data(name));
    Proceed().Answer("Your database was damaged.").Press("Close");
    EXPECT_TRUE(Restart().Shows("Pack 123"));
    EXPECT_FALSE(DBAccess.CanUpdate());
}

TEST_F(Repair, MakesADamagedPackWorkAgain)
{
    Preferences.accessPassword.Set("akela");
    Preferences.Write();
    for (const char* name : {"DBAccess", "ParentIndex"})
        QFile::remove(Data(name));
    // A link that goes one way, since the adult doesn't name this POC. It brings the family links
    // into the report below.
    Change<POC_DATA>([](POC_DATA& station) { station.adultLink = 1; }, 1);
    // The opening fails, but the menu must still lead to the repair.
    Launch().Answer("DBAccess").AnswerFatalError();
    {
        const FileSnapshot damaged = SnapshotOf(Path("home/Data"));
        // While the disk is full the repair must fail without changing a file. The disk has room
        // again at the end of this block, and the same repair then succeeds.
        const FullDisk full;
        Proceed().Answer("The repair could not be completed").Answer("DBAccess").AnswerFatalError();
        EXPECT_THAT(Differences(damaged, SnapshotOf(Path("home/Data"))), ElementsAre());
    }
    Proceed().Answer("Your database was damaged.").Expect("Damage Summary");
    EXPECT_TRUE(ReportText().endsWith("Parent Index | File damaged - Rebuilt index\n"
                                      "Parent Index | Unable to read - Created new file\n"
                                      "Database Access | Unable to read - Created new file\n"
                                      "Family Links: | Some of your family links were damaged and may need to be "
                                      "reestablished."))
        << ReportText().toStdString();
    leader.Press("Close").Menu("Scouts", "Scout Management...").Expect("Scout Management").Close();
    // The access file was made anew, and the user whose password was set above is its
    // administrator.
    EXPECT_TRUE(DBAccess.IsAdministrator());

    Exit();
    // With the whole folder gone, the repair makes an empty pack that opens.
    EraseFolder(Path("home/Data"));
    Launch().Answer("Data does not exist", "Yes").Press("Cancel").Answer("unable to locate");
    Proceed().Answer("Your database was damaged.").Press("Close");
    EXPECT_EQ(SoundMembers(), (std::array{0, 0, 0}));
}

} // namespace
