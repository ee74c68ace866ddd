/*
 * Drives backup and restore through the program's own dialogs, and compares snapshots of the
 * pack's files taken before and after. The usual path is to back up to the folder "stick", alter
 * the pack with ChangeEverything, restore, and check which files differ. Other tests replace a
 * backup file with a cut, altered or hand-made one, or recreate on disk what a killed run leaves
 * behind. The answers given to leader must follow the order of the messages, since that order is
 * part of what is tested.
 */
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/photo_check.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/platform/settings.h"
#include "kvl/services/burn_cd.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/packed_files.h"
#include "lanternova/data/store/restore_sets.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"

#include <QProcess>

namespace {

using testing::ElementsAre;

// The date is part of the expected text, so it holds only while the day that the tests run under
// is this one.
constexpr char Question[] = "Restore files from backup made on 09/12/26?";
// Where the first entry's name begins in a photo backup. The test that alters the name asserts
// this position first.
constexpr int FirstEntryName = 99 + 8;

// A pack with one scout and a file of each kind that a restore can touch: a photo, notes, a
// user-defined group and an archived attendance file. The old texts in them are what a restore has
// to bring back.
class Backup : public Pack {
protected:
    Backup()
    {
        tom = AddScout("Smithfield", "Tom", {.fill = [] { ScoutData.photoKind = 3; }});
        PutFile("home/Data/Photo/Scout000.jpg", Picture("old photo"));
        PutFile("home/notes.txt", "old notes");
        PutFile("home/User Defined/Campers.mbr", "old group");
        PutFile("home/Data/Archive 1/ScoutAttend000.ln4a", "old attendance");
    }

    // Stops after OK and returns the leader, so that the test itself names the messages it
    // expects. Restore works the same way.
    Leader& BackUp(const QString& folder = "stick")
    {
        leader.Menu("File", "Backup Data Files...").Fill("Backup Files To:", Path(folder));
        return leader.Tick("Include photos (if any)").Press("OK");
    }

    Leader& Restore(const QString& folder = "stick")
    {
        leader.Menu("File", "Restore Data Files...").Fill("Folder to Restore Files From:", Path(folder));
        return leader.Press("OK");
    }

    // Overwrites what the fixture stored and also adds a scout, a second archive, a group and an
    // attendance file. A restore therefore has to remove files as well as replace them. A failed
    // ASSERT leaves just this helper, and the calling test goes on.
    void ChangeEverything()
    {
        SCOUT_DATA scout = StoredScout(tom);
        scout.school = "New School";
        ASSERT_TRUE(scout.Write(tom) && CreateDataFiles(DataSet::Archive, BuildArchivePath(2)));
        AddScout("Jones", "Ben", {.fill = [] { ScoutData.photoKind = 3; }});
        // Photos receive a whole picture, because one that is not whole would be left out of a
        // later backup.
        for (const char* name :
             {"Data/Photo/Scout000.jpg", "Data/Photo/Scout001.jpg", "notes.txt", "User Defined/Campers.mbr",
              "User Defined/Hikers.mbr", "Data/Archive 1/AdultAttend004.ln4a"})
            PutFile(QString("home/") + name, QString(name).endsWith(".jpg") ? Picture("new") : "new");
    }

    // All that a restore may change.
    FileSnapshot PackFiles() const
    {
        FileSnapshot files = SnapshotOf(Path("home"));
        for (const char* own : {"Preferences.kvl", "settings.ini", "background.html"})
            files.remove(own);
        return files;
    }

    // The first scout's record number, which is why his photo is Scout000.jpg.
    int tom;
};

TEST_F(Backup, BringsEverythingBack)
{
    Launch().Menu("File", "Backup Data Files...");
    EXPECT_EQ(leader.Value("Backup Files To:"), Path("Documents/Lanternova Backup"));
    // A path of nothing but a blank is refused as missing, and the dialog stays open to be
    // cancelled.
    leader.Fill("Backup Files To:", " ").Press("OK").Answer("Backup Path required").Press("Cancel");
    BackUp().Answer("Backup successful");
    EXPECT_THAT(ListFiles(Path("stick")), ElementsAre("LN4Archive.bak", "LN4Data.bak", "LN4DataPhoto.bak"));
    // Neither the name of a packed file nor that of a scout may be readable in the data and
    // archive sets. The photo set is left out, as it is packed without encryption.
    for (const char* file : {"stick/LN4Data.bak", "stick/LN4Archive.bak"})
        EXPECT_FALSE(FileContent(file).contains("ScoutIndex") || FileContent(file).contains("Smithfield"));
    const FileSnapshot before = PackFiles();

    ChangeEverything();
    leader.Menu("File", "Restore Data Files...");
    // The dialog offers the folder of the last backup.
    EXPECT_EQ(leader.Value("Folder to Restore Files From:"), Path("stick"));
    leader.Press("OK").Answer(Question, "Yes").Answer("Files successfully restored");
    EXPECT_THAT(Differences(before, PackFiles()), ElementsAre());
    // This archive was made after the backup, so the restore has to delete it.
    EXPECT_FALSE(FileExists(BuildArchivePath(2)));
    // The new start reads the index from disk, which shows that the restored files and not just
    // the lists in memory are right.
    Restart();
    EXPECT_THAT(ScoutIndex.Records(), ElementsAre(tom));
}

TEST_F(Backup, WhatTheBackupLacksOrTheUserKeepsStays)
{
    // Archived photos are in none of the backup sets. This one must outlive a restore that removes
    // existing files first.
    PutFile("home/Data/Archive 1/Photo/Scout007.jpg", Picture("archived"));
    Preferences.promptForBackup = 1;
    Preferences.Write();
    // The backup made on the way out leaves the photo option as the dialog offers it. It holds no
    // photos, so the new picture survives the restore below.
    Launch().Menu("File", "Exit").Answer("Backup database?", "Yes").Press("OK").Answer("Backup successful");
    EXPECT_FALSE(Running());
    Launch();
    ChangeEverything();

    // Leaving the files out also unticks and disables the removal, because files that are not
    // brought back must not be deleted.
    leader.Menu("File", "Restore Data Files...").Tick("Restore files", false);
    const QString remove = "Remove existing files before restoring";
    EXPECT_FALSE(leader.Ticked(remove) || leader.Enabled(remove));
    leader.Press("OK").Answer(Question, "Yes").Answer("Files successfully restored");
    EXPECT_EQ(FileContent("home/User Defined/Campers.mbr") + FileContent("home/Data/Photo/Scout000.jpg"),
              "new" + Picture("new"));
    EXPECT_EQ(FileContent("home/Data/Archive 1/Photo/Scout007.jpg"), Picture("archived"));

    // Now the files are restored without removing the present ones: Campers.mbr goes back to its
    // old text and Hikers.mbr, unknown to the backup, stays.
    leader.Menu("File", "Restore Data Files...")
        .Tick(remove, false)
        .Press("OK")
        .Answer(Question, "Yes")
        .Answer("restored");
    EXPECT_EQ(FileContent("home/User Defined/Campers.mbr") + FileContent("home/User Defined/Hikers.mbr"),
              "old groupnew");
}

TEST_F(Backup, ARefusedRestoreChangesNothing)
{
    Launch();
    BackUp().Answer("Backup successful");
    ChangeEverything();
    Restart();
    const FileSnapshot before = PackFiles();
    const FileSnapshot good = SnapshotOf(Path("stick"));
    // Failed decryption raises two messages and then asks for a password, which giveUp cancels.
    const auto undecryptable = [&] { leader.Answer("Unable to decrypt").Answer("Decryption of your database failed"); };
    const auto giveUp = [&] { undecryptable(), leader.Press("Cancel"); };
    // Changes one bit near the end and one at byte 200, so the length stays right and only the
    // content is wrong. The bytes come in by value, which keeps the good snapshot usable for the
    // next case.
    const auto flip = [](QByteArray bytes) { return bytes[bytes.size() - 3] ^= 1, bytes[200] ^= 1, bytes; };
    // Each case names the file to replace, its new content and the messages that follow, and empty
    // content means that the file is missing. An archive set in place of the data set decrypts but
    // lacks ScoutIndex. A damaged archive set is found only after the question about the date, so
    // Yes comes before the decryption messages.
    const std::tuple<QString, QByteArray, std::function<void()>> cases[] = {
        {"LN4Data.bak", {}, [&] { leader.Answer("Unable to locate encrypted file"); }},
        {"LN4Data.bak", good["LN4Data.bak"].left(5000), giveUp},
        {"LN4Data.bak", flip(good["LN4Data.bak"]),
         [&] {
             undecryptable();
             leader.Fill("Data Encryption Password:", "a guess").Press("OK").Answer("Unable to decrypt");
         }},
        {"LN4Data.bak", good["LN4Data.bak"], [&] { leader.Answer(Question, "No"); }},
        {"LN4Data.bak", good["LN4Archive.bak"], [&] { leader.Answer("Unable to locate file:  ScoutIndex"); }},
        {"LN4Archive.bak", flip(good["LN4Archive.bak"]), [&] { leader.Answer(Question, "Yes"), giveUp(); }},
    };
    for (const auto& [name, content, answer] : cases) {
        QFile::remove(Path("stick/" + name));
        if (!content.isEmpty())
            PutFile("stick/" + name, content);
        Restore();
        answer();
        // A refusal returns to the dialog instead of closing it, so it has to be cancelled before
        // the next case can open the menu.
        leader.Answer("Restore terminated").Expect("Restore Database").Press("Cancel");
        EXPECT_THAT(Differences(before, PackFiles()), ElementsAre());
        PutFile("stick/" + name, good[name]);
    }
    // The password guessed in the third case must not have been stored.
    EXPECT_TRUE(Stored<PREFERENCES>().encryptionPassword.IsEmpty());

    // The exit must not save the blank records of a pack that could not be opened.
    Exit();
    const QByteArray unit = FileContent("home/Data/UnitInfo.ln4");
    QFile::remove(Path("home/Data/DBAccess.ln4"));
    // Without this file the pack cannot be opened, yet the restore command still works.
    Launch().Answer("DBAccess").AnswerFatalError();
    Restore().Answer(Question, "No").Answer("Restore terminated").Press("Cancel");
    Exit();
    EXPECT_EQ(FileContent("home/Data/UnitInfo.ln4"), unit);
}

TEST_F(Backup, AnInterruptedRestoreIsUndoneOrFinished)
{
    Launch();
    BackUp().Answer("Backup successful");
    const FileSnapshot backedUp = PackFiles();
    ChangeEverything();
    Exit();
    const FileSnapshot changed = PackFiles();

    // Killed while unpacking: the disk holds what it held at the question about the date.
    Launch();
    Restore();
    // At this point the question about the date is open: the sets are unpacked and no file has
    // been swapped yet.
    const FileSnapshot unpacking = SnapshotOf(Path("home"));
    leader.Answer(Question, "No").Answer("Restore terminated").Press("Cancel");
    // The refusal above let the run end in its normal way. Putting the snapshot back recreates the
    // disk as a kill at the question would have left it, and the next start has to clear it.
    PutBack(unpacking, Path("home"));
    Launch().Expect("Lanternova");
    EXPECT_THAT(Differences(changed, PackFiles()), ElementsAre());

    // Stopped half-way through the swap, by a folder in the place of a file.
    const QString stuck = "Unable to move the restored files";
    const QString obstacle = Path("home/Data/POCData.ln4");
    // A directory under the name of a data file cannot be replaced by a file, so the swap stops
    // there.
    ASSERT_TRUE(QFile::remove(obstacle) && MakeDirectory(obstacle));
    Restore().Answer(Question, "Yes").Answer(stuck).Answer(stuck).Answer("Restore terminated").Press("Cancel");
    // The start tries to finish the restore and meets the same obstacle, so the database is marked
    // as damaged.
    Restart().Answer(stuck);
    EXPECT_TRUE(DataFilesDamaged);
    // While the database is damaged, a backup asks before it replaces the earlier one. No leads
    // back to the dialog, and even after Yes the backup ends at the unfinished swap.
    BackUp().Answer("Replace the earlier backup anyway?", "No").Press("OK").Answer("anyway?", "Yes");
    leader.Answer(stuck).Answer("Backup terminated");
    leader.Menu("File", "Repair Database...").Press("Proceed").Answer(stuck).Press("Cancel").Answer(stuck);
    EraseFolder(obstacle);
    Restart().Expect("Lanternova");
    // With the obstacle gone, the start completes the restore unasked: the files match the backup
    // and not the state before the restore.
    EXPECT_THAT(Differences(backedUp, PackFiles()), ElementsAre());
}

TEST_F(Backup, ABackupBringsOnlyItsOwnKindsOfFiles)
{
    ASSERT_TRUE(MakeDirectory(Path("stick")) && WriteBackupSets({DataBackup, DataPhotoBackup}, Path("stick")));
    const std::optional<BackupNote> note = BackupNote::Of(Path("stick/LN4DataPhoto.bak"));
    ASSERT_TRUE(note);
    // The forged set carries the text of the genuine note, so it still belongs to the data set
    // beside it.
    ArchiveWriter forged(Path("stick/LN4DataPhoto.bak"), GetZipHeader("Lanternova"));
    // Four entries are packed, but just the last is a photo. The access file, the journal and the
    // script must not reach the pack, and the restore still reports success.
    for (const char* name : {"DBAccess.ln4", "Restore.journal", "Photo/run.sh", "Photo/Scout000.jpg"}) {
        PutFile(QString("forged/") + name, Picture("forged"));
        forged.CompressFileToZIP(Path("forged"), name);
    }
    ASSERT_TRUE(forged.AddEntry(BackupNoteEntry, note->Text()) && forged.Finish());
    const FileSnapshot before = PackFiles();
    EXPECT_EQ(RestoreBackupSets(Path("stick"), {.confirm = false}), RestoreResult::Restored);
    EXPECT_THAT(Differences(before, PackFiles()), ElementsAre("Data/Photo/Scout000.jpg"));
}

// Sets made by hand: each is refused with its message, and the pack, its photos and the staging folder stay as they
// were.
TEST_F(Backup, AHandMadeSetIsRefusedAndChangesNothing)
{
    Launch();
    BackUp().Answer("Backup successful");
    const FileSnapshot good = SnapshotOf(Path("stick"));
    const std::optional<BackupNote> photoNote = BackupNote::Of(Path("stick/LN4DataPhoto.bak"));
    ASSERT_TRUE(photoNote);
    ChangeEverything();
    // A second backup from changed data supplies a photo set that is sound in itself but belongs
    // to other data.
    BackUp().Answer("Backup successful");
    const QByteArray otherPhotos = FileContent("stick/LN4DataPhoto.bak");

    // The pack's data set with one file replaced, packed and encrypted as an older backup without its note.
    const auto data = [&](const QString& name, const QByteArray& content) {
        // Clears the folder so that the file replaced by an earlier call does not get into this
        // set.
        EraseFolder(Path("made"));
        for (const QString& file : ListDataFiles(DataSet::Active))
            PutFile("made/" + file + ".ln4", FileContent("home/Data/" + file + ".ln4"));
        PutFile("made/" + name, content);
        ArchiveWriter writer(Path("made.bak"), GetZipHeader(RunningProgram().productName));
        // Encrypting with the pack's own password lets the set pass decryption, so the refusal has
        // to come from its content.
        EXPECT_TRUE(writer.BackupFilesZip(Path("made"), ListDataFiles(DataSet::Active), DataSet::Active) &&
                    writer.Finish() && EncryptData(Path("made.bak"), Preferences.encryptionPassword.encoded));
        return FileContent("made.bak");
    };
    // A photo backup that the data's note names, and whose picture is larger than its own note says unless the note is
    // made for it.
    const auto photos = [&](const QByteArray& picture, bool noted = false) {
        PutFile("made/Photo/Scout000.jpg", picture);
        // Starts from the genuine note, which keeps the set tied to the data set. The size
        // recorded for the photo stays the old one unless noted is true.
        BackupNote note = *photoNote;
        if (noted)
            note.sizes["Photo\\Scout000.jpg"] = picture.size();
        ArchiveWriter writer(Path("made.bak"), GetZipHeader(RunningProgram().productName));
        EXPECT_TRUE(writer.CompressFileToZIP(Path("made"), "Photo/Scout000.jpg") &&
                    writer.AddEntry(BackupNoteEntry, note.Text()) && writer.Finish());
        return FileContent("made.bak");
    };
    // A photo that its note claims to be of nearly a gigabyte, and that unpacks to more than any photo may be.
    const auto bomb = [&] {
        BackupNote note = *photoNote;
        note.sizes["Photo\\Scout000.jpg"] = 999'740'024;
        ArchiveWriter writer(Path("made.bak"), GetZipHeader(RunningProgram().productName));
        // The bytes of a picture followed by LargestPhoto zeros exceed the limit by the length of
        // that picture. The zeros pack small, so the file itself stays short.
        EXPECT_TRUE(writer.AddEntry("Photo\\Scout000.jpg", Picture({}) + QByteArray(LargestPhoto, 0)) &&
                    writer.AddEntry(BackupNoteEntry, note.Text()) && writer.Finish());
        return FileContent("made.bak");
    };
    QByteArray badName = good["LN4DataPhoto.bak"];
    // Stops here if the name is not where FirstEntryName says, before other bytes are overwritten.
    // The replacement has the same six characters, so nothing behind it moves.
    ASSERT_EQ(badName.mid(FirstEntryName, 6), "Photo\\");
    badName.replace(FirstEntryName, 6, "..\\..\\");
    // One case below pads these records with zeros to a length for MaxScouts + 1 scouts, one more
    // than the pack can hold.
    const QByteArray scouts = FileContent("home/Data/ScoutData.ln4");

    const struct {
        const char* file;
        QByteArray content;
        bool asked; // whether the date of the backup is asked for before the refusal
        const char* message;
    } cases[] = {
        {"LN4Data.bak", data("UnitInfo.ln4", QByteArray(1000, 'u')), false, "Unable to locate file:  UnitInfo.ln4"},
        {"LN4Data.bak", data("UnitInfo.ln4", QByteArray(126384 * 2, 0)), false, "UnitInfo.ln4"},
        {"LN4Data.bak", data("ScoutData.ln4", scouts.leftJustified(6236 * (MaxScouts + 1), 0)), false,
         "Unable to decompress data file:\n\nScoutData.ln4"},
        {"LN4DataPhoto.bak", photos(Picture(QByteArray(2 << 20, 'x'))), true, "Unable to decompress file"},
        {"LN4DataPhoto.bak", bomb(), true, "Unable to decompress file"},
        {"LN4DataPhoto.bak", badName, true, "Unable to read file header"},
        {"LN4DataPhoto.bak", otherPhotos, true, "LN4DataPhoto.bak belongs to another backup than LN4Data.bak"},
    };
    for (const auto& [file, content, asked, message] : cases) {
        SCOPED_TRACE(message);
        // Starts from the first backup again, since the previous case replaced one of its files.
        PutBack(good, Path("stick"));
        // A data set made here has no note, so the files of the real backup cannot be matched to
        // it and are taken away. The data file is then judged by itself.
        if (QString(file) == "LN4Data.bak") // the others belong to another backup
            QFile::remove(Path("stick/LN4Archive.bak")), QFile::remove(Path("stick/LN4DataPhoto.bak"));
        PutFile(QString("stick/") + file, content);
        const FileSnapshot before = PackFiles();
        Restore();
        if (asked)
            leader.Answer(Question, "Yes");
        // The message "Unable to decompress file" is a question and is answered No. "Unable to
        // decompress data file" does not contain that text, so it gets OK.
        leader.Answer(message, QString(message).contains("decompress file") ? "No" : "OK");
        leader.Answer("Restore terminated").Press("Cancel");
        EXPECT_THAT(Differences(before, PackFiles()), ElementsAre());
        // Neither the unpacked files nor the decrypted sets may stay on disk after a refusal.
        EXPECT_FALSE(FileExists(Path("home/Data/TempRestore")) || FileExists(Path("home/TempDecrypt")));
    }
}

// A photo of the backup that is not a whole picture, such as one that an earlier version stored cut short, is left
// out and named; everything else is restored, and the photo of that name here stays as it was.
TEST_F(Backup, APhotoThatIsNotWholeIsLeftOutOfTheRestore)
{
    Launch();
    BackUp().Answer("Backup successful");
    const FileSnapshot good = SnapshotOf(Path("stick"));
    const QByteArray scouts = FileContent("home/Data/ScoutData.ln4");
    const std::optional<BackupNote> note = BackupNote::Of(Path("stick/LN4DataPhoto.bak"));
    ASSERT_TRUE(note);
    auto cases = PhotosNotWhole();
    // Adds a file that has a photo's name but holds plain text.
    cases.emplace_back("Scout000.jpg", "a script, not a picture");
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE((name + QString(" %1 bytes").arg(content.size())).toStdString());
        PutBack(good, Path("stick"));
        // The backup's photo of Tom is the broken one.
        BackupNote forged = *note;
        // The note is given the true size of the broken photo, so the size check passes and the
        // photo is judged by its content. Names inside a set use a backslash.
        forged.sizes[QString("Photo\\") + name] = content.size();
        EraseFolder(Path("made"));
        PutFile(QString("made/Photo/") + name, content);
        ArchiveWriter writer(Path("stick/LN4DataPhoto.bak"), GetZipHeader(RunningProgram().productName));
        ASSERT_TRUE(writer.CompressFileToZIP(Path("made"), QString("Photo/") + name) &&
                    writer.AddEntry(BackupNoteEntry, forged.Text()) && writer.Finish());
        ChangeEverything();
        const QString own = Path("home/Data/Photo/") + name;
        // Read after ChangeEverything and before the restore, because this is the content that has
        // to remain.
        const QByteArray ownPhoto = FileContent(own);
        Restore().Answer(Question, "Yes");
        leader.Answer(QString("These photos of the backup are damaged (they are not whole pictures), and were left "
                              "out:\n\n\tPhoto\\") +
                      name);
        leader.Answer("Files successfully restored");
        EXPECT_EQ(FileContent("home/Data/ScoutData.ln4"), scouts);
        EXPECT_EQ(FileContent(own), ownPhoto);
    }
}

// A photo file that cannot be read, cut short on its way, costs only the photos: the records are restored, the photos
// here stay as they were, and the leader is told.
TEST_F(Backup, ADamagedPhotoFileCostsOnlyThePhotos)
{
    Launch();
    BackUp().Answer("Backup successful");
    const FileSnapshot good = SnapshotOf(Path("stick"));
    const QByteArray scouts = FileContent("home/Data/ScoutData.ln4");
    // The first cut loses two bytes at the end and the second keeps the first 150 bytes.
    for (const QByteArray& cut : {good["LN4DataPhoto.bak"].chopped(2), good["LN4DataPhoto.bak"].left(150)}) {
        SCOPED_TRACE(cut.size());
        PutBack(good, Path("stick"));
        PutFile("stick/LN4DataPhoto.bak", cut);
        // The changes are repeated for each cut, since the previous restore undid them.
        ChangeEverything();
        Restore().Answer(Question, "Yes");
        leader.Answer("The photos were not brought over: this photo file of the backup is damaged and cannot be "
                      "read.\n\n" +
                      Path("stick/LN4DataPhoto.bak"));
        leader.Answer("Files successfully restored");
        EXPECT_EQ(FileContent("home/Data/ScoutData.ln4"), scouts);
        // Tom keeps the photo that he has here, where the backup's would have replaced it.
        EXPECT_EQ(FileContent("home/Data/Photo/Scout000.jpg"), Picture("new"));
    }
}

// A photo stored before photos were checked, cut short, is left out of every backup and named, so that the backup is
// one that a restore takes whole.
TEST_F(Backup, AStoredPhotoThatIsNotWholeIsLeftOutOfTheBackup)
{
    // Tom's photo, written as it was stored before it could be refused.
    const QString cut = PutFile("home/Data/Photo/Scout000.jpg", CutPictures()[0]);
    Launch();
    // The message names the damaged file by its full path, which PutFile returned.
    BackUp().Answer("These photos are damaged (they are not whole pictures), and were left out:\n\n\t" + cut);
    leader.Answer("Backup successful");
    ChangeEverything();
    Restore().Answer(Question, "Yes").Answer("Files successfully restored");
    // ChangeEverything had set a new school, so the empty one shows that the records came back.
    // The photo stays new because the backup holds none for this scout.
    EXPECT_EQ(StoredScout(tom).school, "");
    EXPECT_EQ(FileContent("home/Data/Photo/Scout000.jpg"), Picture("new"));
}

// A whole photo with stray bytes between its segments, which the decoder passes over, goes into the backup and comes
// back with the restore.
TEST_F(Backup, AWholePhotoWithStrayBytesIsBackedUpAndRestored)
{
    PutFile("home/Data/Photo/Scout000.jpg", PictureWithStrayBytes());
    Launch();
    BackUp().Answer("Backup successful");
    ChangeEverything();
    Restore().Answer(Question, "Yes").Answer("Files successfully restored");
    // The comparison is byte for byte, so the stray bytes have to come back too.
    EXPECT_EQ(FileContent("home/Data/Photo/Scout000.jpg"), PictureWithStrayBytes());
}

// A run killed in a restore or a backup leaves its work for the next start, which finishes it or clears it away.
TEST_F(Backup, TheNextStartClearsAwayWhatAKillLeft)
{
    Launch();
    // Two different backups are needed, so that the files show whether the next start kept the
    // earlier one or finished the later.
    BackUp().Answer("Backup successful");
    const FileSnapshot previous = SnapshotOf(Path("stick"));
    ChangeEverything();
    BackUp().Answer("Backup successful");
    const FileSnapshot next = SnapshotOf(Path("stick"));
    Exit();

    // Lists the target files one to a line, with the data set last.
    const QString pending =
        QStringList{Path("stick/LN4DataPhoto.bak"), Path("stick/LN4Archive.bak"), Path("stick/LN4Data.bak")}.join('\n');
    // With the data set's .part in place the new backup is complete, and the start moves the three
    // files over the old ones. If only its .~new exists, the writing was cut short: the new files
    // are dropped and the previous backup stands. The two must not be mixed, because the sets of a
    // backup belong together.
    for (const bool written : {false, true}) {
        PutBack(previous, Path("stick"));
        PutFile("home/Backup.pending", pending.toUtf8());
        PutFile("stick/LN4DataPhoto.bak.part", next["LN4DataPhoto.bak"]);
        PutFile("stick/LN4Archive.bak.part", next["LN4Archive.bak"]);
        if (written)
            PutFile("stick/LN4Data.bak.part", next["LN4Data.bak"]);
        else
            PutFile("stick/LN4Data.bak.part.~new", "cut short");
        // These leftovers have to go in both cases, above all the decrypted records.
        PutFile("home/TempDecrypt/LN4Data.bak", "the records in the clear");
        PutFile("home/Data/Restore.journal.~new", "half a journal");
        PutFile("home/backup.tmp.~new", "the archive sealed, not yet renamed");
        Launch().Expect("Lanternova");
        EXPECT_THAT(Differences(written ? next : previous, SnapshotOf(Path("stick"))), ElementsAre());
        EXPECT_FALSE(FileExists(Path("home/Backup.pending")) || FileExists(Path("home/TempDecrypt")) ||
                     FileExists(Path("home/Data/Restore.journal.~new")) || FileExists(Path("home/backup.tmp.~new")));
        Exit();
    }
}

TEST_F(Backup, AFailedBackupLeavesThePreviousOneWhole)
{
    Launch();
    BackUp().Answer("Backup successful");
    const FileSnapshot previous = SnapshotOf(Path("stick"));
    ChangeEverything();
    MakeDirectory(Path("stick/LN4DataPhoto.bak.part")); // the last file cannot be written
    // New sets are written beside the old ones under .part names, so a failure at this file leaves
    // the earlier backup as it was.
    BackUp().Answer("Unable to copy file.").Answer("Backup terminated");
    EXPECT_THAT(Differences(previous, SnapshotOf(Path("stick"))), ElementsAre());
}

TEST_F(Backup, ANewComputerAsksForBothPasswords)
{
    // The backup carries an administrator's password, an encryption password and a read-only user.
    // The new computer has to ask for them and then apply that user's rights.
    DBAccess.SetPassword(DB_ACCESS::Administrator, "akela");
    Preferences.encryptionPassword.Set("secret 9");
    BecomeUser({.readOnly = true});
    Launch();
    BackUp().Answer("Backup successful");
    Exit();
    // Erasing the folder stands for a new computer, and DenSystem.txt makes the program start as a
    // den leader's installation.
    EraseFolder(Path("home"));
    PutFile("home/DenSystem.txt", {});

    // Giving up the restore leaves a den leader without a pack, so the program ends instead of
    // creating one.
    Launch().Fill("Pack Number:", "9").Press("OK").Answer("installed as a Den Leader").Press("Cancel");
    leader.Answer("Please ask your Pack Leader");
    EXPECT_FALSE(Running());
    Launch().Answer("installed as a Den Leader").Fill("Folder to Restore Files From:", Path("stick")).Press("OK");
    // The new installation does not know the encryption password, so decryption fails once before
    // it is asked for. The password for data access follows, and the question about the date comes
    // after both.
    leader.Answer("Unable to decrypt").Answer("Decryption of your database failed");
    leader.Fill("Data Encryption Password:", "secret 9").Press("OK").Answer("does not currently match");
    leader.Fill("Data Access Password:", "user1").Press("OK").Answer(Question, "Yes").Answer("successfully restored");

    leader.Expect("Tip of the Day").Close();
    EXPECT_TRUE(Launch().Close().Shows("Pack 123")); // no password is asked for again
    EXPECT_THAT(ScoutIndex.Records(), ElementsAre(tom));
    // The user who signed in during the restore was read-only, and stays so after the next start.
    EXPECT_FALSE(DBAccess.CanUpdate());
}

TEST_F(Backup, RestoresWhenTheDataFolderIsGone)
{
    Launch();
    BackUp().Answer("Backup successful");
    Exit();
    EraseFolder(Path("home/Data"));
    // The configured data folder lies below /dev/null, which is a device, so it can neither be
    // found nor created.
    PutFile("home/config.kvl", "/dev/null/unplugged\n");
    Launch().Answer("/dev/null/unplugged does not exist", "Yes").Press("Cancel").Answer("unable to locate");
    // Yes to the first question lets the restore go on without the configured folder. The files
    // then arrive in home/Data.
    Restore().Answer("cannot be reached", "Yes").Answer(Question, "Yes").Answer("Files successfully restored");
    EXPECT_TRUE(Restart().Shows("Pack 123"));
    EXPECT_EQ(FileContent("home/Data/Photo/Scout000.jpg"), Picture("old photo"));
}

TEST_F(Backup, GoesOnADisc)
{
    // Neither a missing folder nor a device that is no disc drive is accepted as a burner.
    EXPECT_FALSE(CBurnCD("Backup").SelectBurner(Path("stick")) || CBurnCD("Backup").SelectBurner("/dev/null"));
    // Makes this image file act as the disc drive, so a backup folder below it leads to the step
    // that writes a disc.
    EXPECT_TRUE(StoreSetting("Devices/DiscImage", Path("drive/disc.iso")));
    Launch();
    // The folder that should hold the image does not exist yet, so the first attempt to write
    // fails.
    BackUp("drive/disc.iso/Pack 123").Expect("Copy files to CD").Press("Write Disc").Answer("disc");
    leader.Press("Cancel").Expect("Backup Database");
    // A backup that was given up must not be remembered as the last backup folder.
    EXPECT_TRUE(Preferences.backupFolder.IsEmpty());

    MakeDirectory(Path("drive"));
    {
        leader.Press("OK");
        // Limits the free space until the end of this block. The write fails while it lasts, and
        // the same button succeeds afterwards.
        const FullDisk scratched(70000);
        leader.Press("Write Disc").Answer("Unable to write the disc");
    }
    leader.Press("Write Disc").Expect("Lanternova");
    // A separate program reads the image and extracts it, so the disc is not judged by the code
    // that wrote it. The restore needs the extracted files, so the test stops here if this fails.
    ASSERT_EQ(QProcess::execute("xorriso", {"-report_about", "SORRY", "-osirrox", "on", "-indev",
                                            "stdio:" + Path("drive/disc.iso"), "-extract", "/", Path("read")}),
              0);
    ChangeEverything();
    // The sets lie in the subfolder that was named in the backup path.
    Restore("read/Pack 123").Answer(Question, "Yes").Answer("Files successfully restored");
    EXPECT_EQ(FileContent("home/Data/Photo/Scout000.jpg"), Picture("old photo"));
}

} // namespace
