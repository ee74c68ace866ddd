#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/comms/handheld/handheld_database.h"
#include "lanternova/data/rules/households.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/member_copies.h"
#include "lanternova/data/store/member_groups.h"
#include "lanternova/data/store/open_set.h"
#include "lanternova/data/store/restore_sets.h"
#include "tests/support/file_snapshot.h"
#include "tests/survival/hard_pressed_pack.h"
#include "tests/survival/tracer.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using testing::IsEmpty;

// What the leader saw, as the exit code of the traced process.
enum Seen { Success = 10, Complaint, Nothing };

// A checksum of each part of each member, by "name: part".
using Roster = std::map<QString, std::size_t>;

class SurvivalOfWrites;

struct Job {
    const char* name;
    int perCall;      // how many of each kind of call are interrupted, unless LANTERNOVA_WRITES asks for more
    bool everyRename; // a kill is tried at each rename too, as the order of those is what keeps the files whole
    void (SurvivalOfWrites::*arrange)();
    // The steps up to the last button, and from there to the end. Any other window than they expect throws.
    void (SurvivalOfWrites::*lead)();
    void (SurvivalOfWrites::*finish)();
    void (SurvivalOfWrites::*check)(bool succeeded);
    bool fullDiskTold = false; // a full disk is named as such, is no damage, and the next start opens the pack
};

class SurvivalOfWrites : public HardPressedPack, public testing::WithParamInterface<std::tuple<Job, Mishap>> {
public:
    SurvivalOfWrites() : HardPressedPack(4, 4) {}

    void EnterBrother()
    {
        leader.Menu("Scouts", "Scout Management...").Press("Add New").Enter("Last:", ScoutIndex.last[0]);
        leader.Expect("Select Sibling").Choose(ScoutIndex.FormatName(0)).Press("OK").Answer("family link");
        leader.Fill("First:", Newcomer).Fill("School:", "Oak Hill").Press("OK");
    }
    void EnterFamily()
    {
        leader.Menu("Scouts", "Scout Management...").Press("Add New").Enter("First:", Newcomer);
        leader.Enter("Last:", "Quill").Fill("School:", "Oak Hill").Fill("Address:", "1 Elm St").Press("OK");
    }
    void SaveScout()
    {
        leader.Answer("Missing Data", "No").Expect("Den Assignment").Choose(DenDisplayName(0)).Press("Select");
        leader.Expect("Add New Scout");
    }
    void CheckNewScout(bool succeeded)
    {
        // A brother's saving rewrites the household, and the adults who are linked to it.
        if (saved.empty())
            saved = Members();
        ExpectIntact(before, Members(), saved);
        const auto scout = std::ranges::find(ScoutIndex.first, Newcomer) - ScoutIndex.first.begin();
        if (succeeded || ScoutIndex.Find(scout)) {
            EXPECT_EQ(StoredScout(scout).school, "Oak Hill");
            EXPECT_FALSE(StoredHouseholdOf(scout).homeAddress.line1.IsEmpty());
        }
        EXPECT_TRUE(!succeeded || UnitInfo.DenOf(scout) == 0);
    }

    void ChooseLeaver()
    {
        leader.Menu("Scouts", "Scout Management...").Choose(ScoutIndex.FormatName(Leaver)).Press("Del/Archive...");
    }
    void Archive() { leader.Press("OK").Answer("Archive complete").Expect("(3 scouts)"); }
    void PutLeaverInGroup()
    {
        GROUP_DATA group;
        group.scouts[Leaver] = 1;
        ASSERT_TRUE(group.Write("Campers"));
        leaver = "Scout " + ScoutIndex.FormatName(Leaver);
    }
    void CheckArchived(bool succeeded)
    {
        if (ScoutIndex.Find(Leaver)) {
            EXPECT_FALSE(succeeded);
            return ExpectIntact(before, Members());
        }
        ASSERT_TRUE(TakeBackMember(MemberKind::Scout, DataSet::Archive, 0));
        EXPECT_TRUE(MembersOfGroups(MemberKind::Scout, {"Campers"}, false).none()) << "inherited with the number";
        Roster expected = before;
        for (const char* stays : {"den", "sales"})
            expected.erase(leaver + ": " + stays);
        ExpectIntact(expected, Members());
    }

    // The handheld comes back with a change for every scout, household and adult, each written once.
    void UsePalm()
    {
        Preferences.handheld.kind = HandheldKind::Palm;
        Preferences.handheldNoticePending = 0;
        ASSERT_TRUE(Preferences.Write());
    }
    void SyncHandheld()
    {
        leader.Menu("File", "Transfer Data to LN-Roamer...").Press("Sync");
        leader.Answer("Synchronizing data files is a very complicated", "Yes").Expect("LN-Roamer Sync");
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "handheld");
        db.setDatabaseName(HandheldDatabasePath());
        if (!db.open())
            throw std::runtime_error("no exchange database");
        for (const char* change : {"UPDATE LN_Scouts SET Phone1 = '555-0100', Class1 = '03/14/26'",
                                   "UPDATE LN_Parents SET City = 'Elsewhere'", "UPDATE LN_Adults SET City = 'Faraway'",
                                   "UPDATE LN_ScoutAttend SET MarkerList = 'X\tX\tX\tX'"})
            if (!QSqlQuery(db).exec(change))
                throw std::runtime_error(change);
        db.close();
        db = {};
        QSqlDatabase::removeDatabase("handheld");
    }
    void Merge()
    {
        // Only a merge that corrected a scout's advancement offers to download.
        if (leader.Press("Click Here When HotSync is Complete"); leader.Front()->inherits("QMessageBox"))
            leader.Answer("finished loading the new data", "No");
        leader.Expect("Transfer Data to LN-Roamer");
    }

    // A Sync that was stopped halfway is told of at the next start, and only then.
    void CheckSync(bool succeeded)
    {
        CheckOldOrNew(succeeded);
        const Roster now = Members();
        const bool told = shownAtStarts.contains("The last Sync with the handheld did not finish");
        // A full disk is told of as the Sync runs; one that refuses even the removal of the mark may leave it.
        if (std::get<Mishap>(GetParam()) == Mishap::Killed) {
            EXPECT_TRUE(told || now == before || now == saved) << "the pack holds a part of the handheld's changes";
            EXPECT_FALSE(succeeded && told);
        }
        EXPECT_TRUE(Opens());
        EXPECT_THAT(shownAtStarts.count("did not finish"), testing::Le(1)) << "told again";
    }

    void ChooseForGroupCredit()
    {
        leader.Menu("Advancement", "Group Credit", "Webelos Activity Badges...").Press("Select All");
        leader.Choose("Artist (M)").Choose("Athlete (P) - 1b");
    }
    void Credit() { leader.Press("OK").Answer("scouts credited"); }

    // Every member's parts are the old ones or the new ones; and the indexes, made again at the start, agree.
    void CheckOldOrNew(bool succeeded)
    {
        if (saved.empty())
            saved = Members();
        ExpectIntact(before, Members(), saved);
        if (succeeded)
            ExpectIntact(saved, Members());
        for (const int scout : ScoutIndex.Records()) {
            EXPECT_EQ(ScoutIndex.last[scout], StoredScout(scout).name.last) << "scout " << scout;
            EXPECT_EQ(ScoutIndex.swimmingLevel[scout], StoredScout(scout).swimmingLevel) << "scout " << scout;
        }
        for (const int adult : AdultIndex.Records())
            EXPECT_EQ(AdultIndex.last[adult], StoredAdult(adult).name.last) << "adult " << adult;
    }

    void ChangeOptions() { Preferences.nextTip = 7; }
    void Leave()
    {
        if (leader.Menu("File", "Exit"); Running())
            throw std::runtime_error("still running");
    }
    void CheckExit(bool succeeded)
    {
        ExpectIntact(before, Members());
        EXPECT_TRUE(!succeeded || Preferences.nextTip == 7);
    }

    // Leaves a backup on the stick, and a pack that differs from it in files of every kind.
    void BackUpAndGoOn()
    {
        PutFile("home/notes.txt", "old notes");
        ASSERT_TRUE(Opens() && SaveDatabase());
        ASSERT_TRUE(MakeDirectory(Stick()) && WriteBackupSets(DatabaseBackupSets(true), Stick()));
        backedUp = Members();
        backedUpFiles = PackFiles();
        backup = SnapshotOf(Stick());
        AddScout("Quill", Newcomer, {.den = 0, .fill = [] { ScoutData.photoKind = 3; }});
        AddAdult("Quill", "Ann");
        AddPOC("Quill", "Bob");
        AddActivity("Outing", "20260101", {.scouts = {0}});
        for (const char* name : {"Data/Photo/Scout004.jpg", "notes.txt", "User Defined/Hikers.mbr"})
            PutFile(QString("home/") + name, QString(name).endsWith(".jpg") ? Picture("new") : "new");
        UnitInfo.district = "Changed";
        FileSet = DataSet::Archive;
        ASSERT_TRUE(SCOUT_DATA{.school = "Changed"}.Write(0));
        FileSet = DataSet::Active;
        ASSERT_TRUE(UnitInfo.Write());
    }

    void ChooseBackup()
    {
        leader.Menu("File", "Backup Data Files...").Fill("Backup Files To:", Stick()).Tick("Include photos (if any)");
    }
    void BackUp() { leader.Press("OK").Answer("Backup successful"); }
    void CheckBackup(bool succeeded)
    {
        ExpectIntact(before, Members());
        ExpectNothingHalfDone();
        const FileSnapshot stick = SnapshotOf(Stick());
        const auto kept = [&](const QString& name) { return stick.value(name) == backup[name]; };
        if (!succeeded && std::ranges::all_of(backup.keys(), kept))
            return; // the restore's own case shows that this one restores
        ASSERT_TRUE(EraseFolder(FileDir[DataSet::Active] + "/Photo"));
        ASSERT_EQ(RestoreBackupSets(Stick(), {.confirm = false}), RestoreResult::Restored);
        ASSERT_TRUE(Opens());
        EXPECT_FALSE(succeeded && std::ranges::any_of(backup.keys(), kept));
        ExpectIntact(kept(DataBackup.FileName()) ? backedUp : before, Members());
    }

    void ChooseRestore()
    {
        leader.Menu("File", "Restore Data Files...").Fill("Folder to Restore Files From:", Stick());
    }
    void Restore() { leader.Press("OK").Answer("Restore files from", "Yes").Answer("successfully restored"); }
    void CheckRestore(bool succeeded)
    {
        ExpectNothingHalfDone();
        const FileSnapshot files = PackFiles();
        if (succeeded || !Differences(filesBefore, files).isEmpty()) {
            EXPECT_THAT(Differences(backedUpFiles, files), IsEmpty()) << "neither one pack nor the other";
        }
        EXPECT_THAT(Differences(backup, SnapshotOf(Stick())), IsEmpty());
    }

protected:
    static constexpr char Newcomer[] = "Zeb";

    // What a killed backup or restore leaves is gone after the start, the decrypted copy above all.
    void ExpectNothingHalfDone() const
    {
        QStringList left = SnapshotOf(Stick()).keys().filter(".part");
        left << SnapshotOf(Path("home"))
                    .keys()
                    .filter(QRegularExpression("^Backup.pending|^Data/Restore.journal|"
                                               "^Data/TempRestore|^TempDecrypt|^[^/]*\\.tmp(\\.~new)?$"));
        EXPECT_THAT(left, IsEmpty());
    }
    static constexpr int Leaver = 3; // an only son

    QString Stick() const { return Path("stick"); }

    // Without the work files, which nothing reads again.
    FileSnapshot PackFiles() const
    {
        FileSnapshot files = SnapshotOf(Path("home"));
        files.removeIf([](FileSnapshot::iterator file) {
            return file.key().endsWith(".~new") || !(file.key().startsWith("Data/") || file.key() == "notes.txt" ||
                                                     file.key().startsWith("User Defined/"));
        });
        return files;
    }

    // Without what a stay in the archive changes.
    Roster Members() const
    {
        Roster roster;
        QString name;
        const auto note = [&](const char* part, const auto& record) {
            roster[name + ": " + part] = qHashBits(&record, sizeof record);
        };
        const auto notePhoto = [&](int kind, const char* prefix, int number) {
            note("photo", qHash(FileContent(GetPhotoPath(kind, prefix, number))));
        };
        for (const int scout : ScoutIndex.Records()) {
            name = "Scout " + ScoutIndex.FormatName(scout);
            SCOUT_DATA record = StoredScout(scout);
            PARENT_DATA household = StoredHouseholdOf(scout);
            record.joinedUnit.Clear();
            record.household = NoRecord;
            DetachHousehold(household);
            note("record", record);
            note("household", household);
            note("advancement", Stored<ADVANCEMENT>(scout));
            note("sales", Stored<FundRecord<FundKind::Scout>>(scout));
            note("den", UnitInfo.DenOf(scout));
            note("attendance", std::array{Stored<ATTEND>(1).scouts[scout], Stored<ATTEND>(2).scouts[scout]});
            notePhoto(StoredScout(scout).photoKind, "Scout", scout);
        }
        for (const int adult : AdultIndex.Records()) {
            name = "Adult " + AdultIndex.FormatName(adult);
            ADULT_DATA record = StoredAdult(adult);
            record.householdLink = NoRecord;
            note("record", record);
            notePhoto(StoredAdult(adult).photoKind, "Adult", adult);
        }
        for (const int poc : POCIndex.Records()) {
            name = "POC " + POCIndex.FormatName(poc);
            POC_DATA record = Stored<POC_DATA>(poc);
            record.householdLink = NoRecord;
            note("record", record);
        }
        return roster;
    }

    static void ExpectIntact(const Roster& expected, const Roster& found, const Roster& later = {})
    {
        QStringList lost;
        for (const auto& [part, checksum] : expected)
            if (!found.contains(part) ||
                (found.at(part) != checksum && !(later.contains(part) && found.at(part) == later.at(part))))
                lost << part;
        EXPECT_THAT(lost, IsEmpty());
    }

    // A number that a household lists in vain is handed out again, and makes a stranger a brother.
    static void ExpectHouseholdsAgree()
    {
        std::map<int, std::vector<int>> sons;
        for (const int scout : ScoutIndex.Records())
            sons[StoredScout(scout).household].push_back(scout);
        for (const int household : ParentIndex.Records())
            sons.try_emplace(household); // it may be kept, empty, for the repair
        for (const auto& [household, scouts] : sons) {
            EXPECT_TRUE(InRange(household, ParentIndex.used) && ParentIndex.used[household]);
            const auto stored = Stored<PARENT_DATA>(household);
            EXPECT_TRUE(std::ranges::is_permutation(stored.Scouts(), scouts)) << "household " << household;
        }
        for (const int adult : AdultIndex.Records()) {
            const int link = StoredAdult(adult).householdLink;
            EXPECT_TRUE(link == NoRecord || sons.contains(HouseholdOfLink(link))) << "adult " << adult;
        }
    }

    // Whoever is told of a failure turns down what is offered, and leaves the program.
    // What was shown goes to the output.
    Seen Finish(const Job& job)
    {
        try {
            (this->*job.finish)();
            if (!leader.Front() || !leader.Front()->inherits("QMessageBox"))
                return Success;
        } catch (const std::runtime_error&) {
        }
        const bool told = leader.Front() && leader.Front()->inherits("QMessageBox");
        const QString shown = DeclineAll();
        std::printf("%s", qPrintable(shown));
        std::fflush(stdout); // the copy ends without flushing
        if (Running())
            leader.Close();
        return shown.contains("successful") ? Success : told ? Complaint : Nothing;
    }

    std::optional<TracedRun> Run(const Job& job, const std::optional<Injection>& injection = {})
    {
        EndProcess();
        PutBack(start, folder.path());
        shownAtStarts.clear();
        const auto lead = [&] {
            Launch();
            (this->*job.lead)();
        };
        return RunTraced(
            folder.path(), lead, [&] { return Finish(job); }, injection);
    }

    void CheckAftermath(const Job& job, bool succeeded)
    {
        if (!Opens()) {
            EXPECT_FALSE(succeeded);
            ++repairs;
            ASSERT_TRUE(Running() && OpensAfterRepair());
        }
        ExpectHouseholdsAgree();
        (this->*job.check)(succeeded);
    }

    FileSnapshot start;
    FileSnapshot backup;
    FileSnapshot filesBefore;
    FileSnapshot backedUpFiles;
    Roster before;
    Roster saved;
    Roster backedUp;
    QString leaver;
    int repairs = 0;
};

// So many of each kind of call, evenly spread and with the last; and, if asked, every rename.
std::vector<FileWrite> SampleOf(const std::vector<FileWrite>& writes, int perCall, bool everyRename)
{
    std::map<QString, int> total, passed;
    for (const FileWrite& write : writes)
        ++total[write.call];
    std::vector<FileWrite> sample;
    for (const FileWrite& write : writes) {
        const int before = passed[write.call]++;
        if ((before + 1) * perCall / total[write.call] > before * perCall / total[write.call] ||
            (everyRename && write.call.startsWith("rename")))
            sample.push_back(write);
    }
    return sample;
}

TEST_P(SurvivalOfWrites, NothingIsLost)
{
#ifdef __SANITIZE_ADDRESS__
    // This allocator takes no care of its locks across fork, so the copy of the program may wait for ever on one that
    // another thread held at that moment.
    GTEST_SKIP() << "the traced copy of the program cannot run under the address sanitizer";
#endif
    const auto& [job, mishap] = GetParam();
    if (job.arrange)
        (this->*job.arrange)();
    ASSERT_TRUE(Opens());
    before = Members();
    filesBefore = PackFiles();
    EndProcess();
    start = SnapshotOf(folder.path());

    const std::optional<TracedRun> undisturbed = Run(job);
    if (!undisturbed)
        GTEST_SKIP() << "strace is missing, or this system forbids tracing";
    ASSERT_EQ(undisturbed->exitCode, Success) << undisturbed->output.toStdString();
    ASSERT_FALSE(undisturbed->writes.empty());
    CheckAftermath(job, true);

    std::vector<FileWrite> writes = undisturbed->writes;
    // Killed there or at the next call, the process leaves the same files.
    std::erase_if(writes,
                  [&, mishap = mishap](auto& write) { return mishap == Mishap::Killed && write.call == "fsync"; });
    // Qt replaces the settings file through one whose name is another each time.
    std::erase_if(writes,
                  [](auto& write) { return write.path.contains("/#") || write.path.contains("settings.ini."); });
    writes = SampleOf(writes, std::max(job.perCall, qEnvironmentVariableIntValue("LANTERNOVA_WRITES")),
                      job.everyRename && mishap == Mishap::Killed);
    for (const FileWrite& write : writes) {
        SCOPED_TRACE(Format("at %s number %d on %s", write.call, write.nth, write.path).toStdString());
        const TracedRun run = Run(job, Injection{write, mishap}).value();
        EXPECT_TRUE(run.injected);
        const int repaired = repairs;
        if (mishap == Mishap::NoSpace) {
            EXPECT_THAT(run.exitCode, testing::AnyOf(Success, Complaint)) << run.output.toStdString();
        }
        if (mishap == Mishap::NoSpace && job.fullDiskTold) {
            EXPECT_THAT(run.output.toStdString(),
                        testing::AllOf(testing::Not(testing::ContainsRegex("Fatal Error|Database Error|TempDecrypt "
                                                                           "folder")),
                                       testing::AnyOf(testing::IsEmpty(), testing::HasSubstr("disk is full"))));
        }
        CheckAftermath(job, run.exitCode == Success);
        EXPECT_TRUE(mishap == Mishap::Killed || !job.fullDiskTold || repairs == repaired) << "the pack needed a repair";
    }
    std::printf("%zu of %zu writes tried, %d repairs needed\n", writes.size(), undisturbed->writes.size(), repairs);
}

using S = SurvivalOfWrites;
constexpr int EveryWrite = 1000;
constexpr Job Jobs[] = {
    {"NewBrother", 2, false, nullptr, &S::EnterBrother, &S::SaveScout, &S::CheckNewScout},
    {"NewFamily", 2, false, nullptr, &S::EnterFamily, &S::SaveScout, &S::CheckNewScout},
    {"Archive", 4, false, &S::PutLeaverInGroup, &S::ChooseLeaver, &S::Archive, &S::CheckArchived},
    {"Exit", 2, false, nullptr, &S::ChangeOptions, &S::Leave, &S::CheckExit, true},
    {"Backup", 2, true, &S::BackUpAndGoOn, &S::ChooseBackup, &S::BackUp, &S::CheckBackup},
    {"Restore", 3, false, &S::BackUpAndGoOn, &S::ChooseRestore, &S::Restore, &S::CheckRestore, true},
    {"HandheldMerge", EveryWrite, false, &S::UsePalm, &S::SyncHandheld, &S::Merge, &S::CheckSync},
    {"GroupCredit", EveryWrite, false, nullptr, &S::ChooseForGroupCredit, &S::Credit, &S::CheckOldOrNew},
};

INSTANTIATE_TEST_SUITE_P(Survival, SurvivalOfWrites,
                         testing::Combine(testing::ValuesIn(Jobs), testing::Values(Mishap::Killed, Mishap::NoSpace)),
                         [](const auto& info) {
                             return std::string(std::get<Job>(info.param).name) +
                                    (std::get<Mishap>(info.param) == Mishap::Killed ? "Killed" : "OutOfSpace");
                         });

} // namespace
