/*
 * Harms the files of a small pack in many ways, then opens, tours, restores and repairs it as a
 * user would. DamagedPack holds the means: Spoil, Truncate and Harm change a file on disk, and
 * Tour runs the menus over what is left. Rounds are kept apart by snapshots of a folder, taken
 * before the harm and put back for the next round. The damage follows a seed that depends on the
 * test's name, so the same test meets the same damage when it runs again.
 */
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/windows.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/member_copies.h"
#include "lanternova/data/store/packed_files.h"
#include "lanternova/data/store/transfer_files.h"
#include "lanternova/shell/command_table.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/report_pages.h"
#include "tests/survival/damage.h"
#include "tests/survival/hard_pressed_pack.h"
#include "tests/survival/wanderer.h"

// Most of what these show is that the process gets to their end: no crash, no failed assertion, no hang.

namespace {

using testing::IsEmpty;

class DamagedPack : public HardPressedPack {
protected:
    explicit DamagedPack(int scouts = 6) : HardPressedPack(scouts, 12) {}

    // Every command of the menus, on the files as they are now.
    void Tour(const QStringList& menus)
    {
        // The tour starts from this state, damage included. Once a command has ended the program
        // or marked the files as damaged, the next one gets this state again, so that one
        // command's harm does not hide what the others do.
        const FileSnapshot files = SnapshotOf(Path("home"));
        const std::function<void(const Command&)> visit = [&](const Command& command) {
            std::ranges::for_each(command.items, visit);
            // A transfer writes where the damaged preferences say.
            if (!command.run || PlainCaption(command.caption).startsWith("Transfer"))
                return;
            std::fprintf(stderr, "%s\n", command.caption); // a crash leaves no other trace
            if (!Running() || DataFilesDamaged) {
                EndProcess();
                PutBack(files, Path("home"));
                ASSERT_TRUE(Opens());
            }
            wanderer.Try([&] { command.Execute(); });
        };
        for (const Command& menu : CommandTable())
            if (menus.contains(PlainCaption(menu.caption)))
                visit(menu);
    }

    void Spoil(const QString& name, Damage damage)
    {
        QByteArray content = FileContent(name);
        damage.Spoil(std::as_writable_bytes(std::span(content.data(), content.size())));
        PutFile(name, content);
    }

    void Truncate(const QString& name)
    {
        const QByteArray content = FileContent(name);
        // The rest is always shorter than the file, unless that is empty: 1000 bytes leave 0 to
        // 999. The lower bound of 1 keeps the remainder from dividing by zero.
        PutFile(name, content.left(random() % std::max<qsizetype>(content.size(), 1)));
    }

    // The ways in which any file is damaged here, by turns.
    static constexpr int Ways = 4;
    void Harm(const QString& name, int way)
    {
        if (way % Ways == 0)
            return Truncate(name);
        constexpr std::pair<Damage::Kind, int> Others[] = {
            {Damage::WildNumbers, 2}, {Damage::NearMisses, 30}, {Damage::Noise, 100}};
        // Ways 1, 2 and 3 pick entries 0, 1 and 2: way 6 is 6 % 4 - 1 = 1, near misses at 30
        // percent. A fresh seed for each call harms each file differently.
        const auto [kind, percent] = Others[way % Ways - 1];
        Spoil(name, Damage(kind, percent, random()));
    }

    // LANTERNOVA_SEED gives other damage and other ways through the windows.
    const unsigned seed = qEnvironmentVariableIntValue("LANTERNOVA_SEED") +
                          qChecksum(testing::UnitTest::GetInstance()->current_test_info()->name());
    // Must stay below the seed, since members are initialised in the order of their declaration.
    // Without the environment variable the seed is the checksum of the test's name alone.
    std::mt19937 random{seed};
    Wanderer wanderer{leader, seed};
};

// The name becomes part of a test's name, where GoogleTest takes just letters, digits and
// underscores; percent is the chance that a place fit for the damage is struck.
struct Spoiling {
    const char* name;
    Damage::Kind kind;
    int percent;
};

constexpr Spoiling Spoilings[] = {
    {"AllNumbersWild", Damage::WildNumbers, 100},     {"SomeNumbersWild", Damage::WildNumbers, 15},
    {"NearMisses", Damage::NearMisses, 50},           {"EndlessTexts", Damage::EndlessTexts, 80},
    {"ImpossibleDates", Damage::ImpossibleDates, 60}, {"Noise", Damage::Noise, 20},
};

class SpoiltRecords : public DamagedPack, public testing::WithParamInterface<std::tuple<Spoiling, QStringList>> {};

TEST_P(SpoiltRecords, CanBeWorkedWithAndRepaired)
{
    const auto& [spoiling, menus] = GetParam();
    UnitInfo.ldsUnit = 1; // such a pack has all the windows
    Damage(spoiling.kind, spoiling.percent, seed).SpoilOpenSet();
    Spoil("home/User Defined/Day Camp.mbr", Damage(spoiling.kind, spoiling.percent, seed));
    Truncate("home/User Defined/Color Guard.mbr");
    // Kept because the tour may write to the files: the repair at the end must meet the damage as
    // it was made, not what the tour left.
    const FileSnapshot spoilt = SnapshotOf(Path("home"));
    // A number that no sound file holds is damage: the program then opens only for Restore and Repair.
    ASSERT_TRUE(Opens() || OpensAfterRepair());
    Tour(menus);
    std::printf("%d windows, %d reports\n", wanderer.windows, wanderer.reports);
    // More than three shows that the tour got into the program rather than being turned away at
    // every command. The Reports menu is judged by reports, the others by windows.
    EXPECT_GT(menus.contains("Reports") ? wanderer.reports : wanderer.windows, 3);

    EndProcess();
    PutBack(spoilt, Path("home"));
    // The outcome is left open, as files so spoilt may open or not; what counts is that the repair
    // works.
    Opens();
    EXPECT_TRUE(OpensAfterRepair());
}

// Six kinds of damage with three groups of menus make 18 tests, named like NoiseInReports.
INSTANTIATE_TEST_SUITE_P(Survival, SpoiltRecords,
                         testing::Combine(testing::ValuesIn(Spoilings),
                                          testing::Values(QStringList{"Scouts", "Adults", "Unit"},
                                                          QStringList{"Advancement", "Activities", "Fundraisers"},
                                                          QStringList{"Reports"})),
                         [](const auto& info) {
                             return std::get<Spoiling>(info.param).name +
                                    ("In" + std::get<1>(info.param)[0].toStdString());
                         });

class BrokenFile : public DamagedPack, public testing::WithParamInterface<int> {};

TEST_P(BrokenFile, IsNoticedOrHarmlessAndTheRepairGetsPastIt)
{
    QStringList names{"config.kvl", InfoOf(RecordFile::Preferences).name};
    // One file stands for all the den activities, that of den 0; the other data files are each
    // harmed in turn.
    for (const QString& name : ListDataFiles(DataSet::Active, "Data/"))
        if (!name.contains("DenActiv") || name.endsWith(DenFileName(0)))
            names << name + FileExt[DataSet::Active];
    const FileSnapshot sound = SnapshotOf(Path("home"));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EndProcess();
        PutBack(sound, Path("home"));
        Harm("home/" + name, GetParam());
        Launch();
        // Harm to config.kvl can lose the program the place of its data, and it then asks for a
        // new one. Otherwise a question for the access password means that the program cannot be
        // entered, and the repair is not tried.
        if (name == "config.kvl" && leader.Shows("Unable to locate")) {
            leader.Dismiss().Answer("Save new location?", "Yes");
        } else if (DeclineAll().contains("Access Password")) {
            EXPECT_FALSE(Running()); // only a restore helps against passwords that nobody knows
            continue;
        }
        DeclineAll();
        EXPECT_TRUE(OpensAfterRepair());
    }
}

// The end is excluded: 0 to 3, one for each of the Ways.
INSTANTIATE_TEST_SUITE_P(Survival, BrokenFile, testing::Range(0, 4));

class SurvivalOfDamage : public DamagedPack {
protected:
    // The entries of an archive of the folder have sound checksums, whatever its files hold.
    void Repack(const QString& folder, const QString& archive)
    {
        ArchiveWriter writer(Path(archive), GetZipHeader(RunningProgram().productName));
        for (const QString& name : SnapshotOf(Path(folder)).keys())
            writer.CompressFileToZIP(Path(folder), name);
        ASSERT_TRUE(writer.Finish());
    }

    FileSnapshot DataFiles() const { return SnapshotOf(Path("home/Data")); }
};

TEST_F(SurvivalOfDamage, FilesThatAreReadOnlyLaterAreCutShort)
{
    for (const char* name : {"ScoutFund", "AdultFund", "Attend", "DenActiv01"})
        PutFile(Format("home/Data/%s.ln4", name), "short");
    ASSERT_TRUE(Opens());
    Tour({"Scouts", "Activities", "Fundraisers", "Reports"});
}

TEST_F(SurvivalOfDamage, ADamagedBackupChangesNothingOrIsRestored)
{
    ASSERT_TRUE(MakeDirectory(Path("stick")) && WriteBackupSets({DataBackup, DataPhotoBackup}, Path("stick")));
    const FileSnapshot sound = SnapshotOf(Path("stick"));
    const QString data = "stick/" + DataBackup.FileName();
    const QString password = Preferences.encryptionPassword.encoded;
    // Joins after the backup was written, so the pack now has one scout more than the backup's
    // six; a count of six below shows that the records came from the backup.
    AddScout("Quill", "Zeb");
    ASSERT_TRUE(Opens());
    const FileSnapshot before = DataFiles();
    // Photos of another backup, beside this one's records.
    ASSERT_TRUE(MakeDirectory(Path("other")) && WriteBackupSets({DataBackup, DataPhotoBackup}, Path("other")));
    // Packed again with its note: a record file of the wrong size, or a photo that is no picture.
    const auto repack = [&](const QString& archive, const QString& name, int way) {
        const std::optional<BackupNote> note = BackupNote::Of(Path(archive));
        ASSERT_TRUE(note &&
                    UncompressZIPFile(Path(archive), Path("unpacked"), GetZipHeader(RunningProgram().productName), {}));
        const QByteArray sound = FileContent("unpacked/" + name);
        // Way 0 cuts the file to 1000 bytes at most, way 2 doubles it and any other puts a few
        // words in its place. The photo's layer passes 3 + way, which is 3, 5 or 6, and so takes
        // the last.
        PutFile("unpacked/" + name, way == 0 ? sound.left(1000) : way == 2 ? sound + sound : "not a picture");
        ArchiveWriter writer(Path(archive), GetZipHeader(RunningProgram().productName));
        for (const QString& entry : note->sizes.keys())
            writer.CompressFileToZIP(Path("unpacked"), QString(entry).replace('\\', '/'));
        ASSERT_TRUE(writer.AddEntry(BackupNoteEntry, note->Text()) && writer.Finish() && EraseFolder(Path("unpacked")));
    };
    const std::function<void(int)> layers[] = {
        [&](int way) { Harm(data, way); },
        [&](int way) { Harm("stick/" + DataPhotoBackup.FileName(), way); },
        [&](int way) {
            // Harm done under the encryption gets through the decryption and reaches the code that
            // reads the archive, where harm to the outer file may stop earlier.
            ASSERT_EQ(DecryptData(Path(data), password), DecryptResult::Done);
            Harm(data, way);
            ASSERT_TRUE(EncryptData(Path(data), password));
        },
        [&](int way) {
            ASSERT_EQ(DecryptData(Path(data), password), DecryptResult::Done);
            repack(data, way == 3 ? "ScoutData.ln4" : "UnitInfo.ln4", way);
            ASSERT_TRUE(EncryptData(Path(data), password));
        },
        [&](int way) { repack("stick/" + DataPhotoBackup.FileName(), "Photo/Scout000.jpg", 3 + way); },
        [&](int) {
            PutFile("stick/" + DataPhotoBackup.FileName(), FileContent("other/" + DataPhotoBackup.FileName()));
        },
    };
    for (const auto& harm : layers) {
        // For Harm these are a cut, near misses and noise. The last layer ignores the way and does
        // the same three times.
        for (const int way : {0, 2, 3}) {
            PutBack(sound, Path("stick"));
            harm(way);
            leader.Menu("File", "Restore Data Files...").Fill("Folder to Restore Files From:", Path("stick"));
            if (leader.Press("OK").Shows("Restore files from"))
                leader.Answer({}, "Yes");
            // Both outcomes are right. After a restore the pack is put back as it was, for the
            // next round; after a refusal nothing is put back, so the comparison below shows that
            // the refusal left the data files untouched.
            if (DeclineAll().contains("successfully restored")) {
                EXPECT_EQ(ScoutIndex.count, 6);
                PutBack(before, Path("home/Data"));
                ASSERT_TRUE(Opens());
            }
            EXPECT_THAT(Differences(before, DataFiles()), IsEmpty());
            EXPECT_FALSE(DataFilesDamaged);
        }
    }
}

TEST_F(SurvivalOfDamage, AnAccessFileThatRefusesEveryPasswordLeavesTheWayToABackup)
{
    ASSERT_TRUE(MakeDirectory(Path("stick")) && WriteBackupSets({DataBackup}, Path("stick")));
    const FileSnapshot sound = DataFiles();
    const QString password = Preferences.accessPassword.Plain();
    QByteArray access = FileContent("home/Data/DBAccess.ln4");
    access[1] = char(access[1] ^ 0x10); // within the administrator's password
    PutFile("home/Data/DBAccess.ln4", access);
    const auto refused = [&] {
        leader.Answer("does not currently match any of the passwords").Fill("Data Access Password:", password);
        leader.Press("OK").Answer("does not currently match any of the passwords");
        leader.Expect("Data Access Password").Press("Cancel");
    };

    Launch();
    refused();
    // No ends the program; Yes opens it with the files marked as damaged, which leaves the restore
    // within reach.
    leader.Answer("None of the passwords of this database matches", "No");
    EXPECT_FALSE(Running());
    Launch();
    refused();
    leader.Answer("None of the passwords of this database matches", "Yes");
    ASSERT_TRUE(Running() && AtMainWindow() && DataFilesDamaged);
    leader.Menu("File", "Restore Data Files...").Fill("Folder to Restore Files From:", Path("stick")).Press("OK");
    leader.Answer("Restore files from", "Yes").Answer("Files successfully restored");
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_TRUE(DBAccess.IsAdministrator());
    EXPECT_THAT(Differences(sound, DataFiles()), IsEmpty());
    EXPECT_TRUE(Restart().Shows(UnitInfo.unitNumber));
}

class FullPack : public DamagedPack {
protected:
    FullPack() : DamagedPack(MaxScouts) {}
};

TEST_F(FullPack, NoiseInTheAdvancementIsOneMessageBeforeTheSummary)
{
    // As long as the sound file, so the size gives nothing away and the content alone must show
    // the damage.
    QByteArray noise(FileContent("home/Data/Advancement.ln4").size(), 0);
    std::ranges::generate(noise, [this] { return char(random()); });
    PutFile("home/Data/Advancement.ln4", noise);
    EXPECT_FALSE(Opens());
    // Noise is no newer format: the repair does not speak of one.
    leader.Menu("File", "Repair Database...").Press("Proceed");
    leader.Answer("Your database was damaged").Expect("Damage Summary");
    const QStringList summary = ReportLines();
    EXPECT_TRUE(std::ranges::any_of(summary, [](const QString& line) { return line.startsWith("Advancement"); }))
        << summary.join('\n').toStdString();
    leader.Press("Close");
    EXPECT_TRUE(AtMainWindow());
    EXPECT_TRUE(Opens());
}

TEST_F(SurvivalOfDamage, ADamagedTransferFileNeverHarmsThePack)
{
    {
        // Lives only for this block: the rounds below make a TransferFolder of their own, so the
        // set is kept in forge meanwhile.
        const TransferFolder transfer;
        ASSERT_TRUE(CreateDataFiles(DataSet::Transfer, FileDir[DataSet::Transfer]) &&
                    CopyScoutToFileSet(DataSet::Transfer, 0) && CopyAdultToFileSet(DataSet::Transfer, 0, {}) &&
                    MakeDirectory(Path("stick")));
        PutBack(SnapshotOf(FileDir[DataSet::Transfer]), Path("forge/Transfer"));
    }
    const FileSnapshot sound = SnapshotOf(Path("forge"));
    const FileSnapshot before = DataFiles();
    const QString file = "stick/" + TransferBackup.FileName();
    int received = 0;
    for (const QString& part : ListDataFiles(DataSet::Transfer, "forge/Transfer/") + QStringList(file)) {
        for (int way = 0; way < Ways; ++way) {
            SCOPED_TRACE(part.toStdString() + ", way " + std::to_string(way));
            PutBack(sound, Path("forge"));
            // A part is harmed before the packing, so that the archive's checksums agree with the
            // damage and it is found, if at all, in the records; the archive itself is harmed
            // after it.
            if (part != file)
                Harm(part + FileExt[DataSet::Transfer], way);
            Repack("forge", file);
            if (part == file)
                Harm(file, way);
            // An earlier round may have taken members into the pack; the files go back first, and
            // Reread then brings memory in line.
            PutBack(before, Path("home/Data"));
            Reread();
            bool accepted = false;
            leader.Start([&] {
                const TransferFolder transfer;
                accepted = ReceiveTransferFile(Path("stick"));
                for (const MemberKind kind : {MemberKind::Scout, MemberKind::Adult})
                    for (const Entry& member : accepted ? MembersOfSet(kind, DataSet::Transfer).value() : Entries())
                        received += TakeBackMember(kind, DataSet::Transfer, member.data);
            });
            DeclineAll();
            EXPECT_FALSE(DataFilesDamaged);
            // An accepted file may change the pack, which must still open; a refused one must
            // leave every byte as it was.
            EXPECT_TRUE(accepted ? Opens() : DataFiles() == before);
        }
    }
    // Without one member received in all the rounds, the test would have tried the refusals alone.
    EXPECT_GT(received, 0);
}

} // namespace
