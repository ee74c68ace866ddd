/*
 * Packs small files into archives, encrypts them and opens them again, with a scripted leader
 * answering the message boxes. The fixture keeps one archive path: Packed writes there and returns
 * the bytes, a test alters them, and Unpack writes them back to the same path and extracts into a
 * fresh folder, so each call replaces the archive left by the one before. The last tests leave
 * archives aside and work on sealed strings and on keys derived ahead of time, where the processor
 * affinity that a test changes must be put back.
 */
#include "kvl/platform/crypto.h"
#include "kvl/platform/settings.h"
#include "lanternova/data/store/packed_files.h"
#include "tests/support/scratch.h"

#include <QDirIterator>
#include <QScopeGuard>

#include <sched.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Offsets into an archive: after a header of 99 bytes, an entry has 8 bytes of size and CRC and a
// 176-byte name ahead of its data. The first name therefore starts at 107 and the first data at
// 283.
constexpr int FirstName = 99 + 8;
constexpr int FirstData = 99 + 184;

class ArchiveFiles : public Scratch {
protected:
    // Each file holds its own name.
    QByteArray Packed(const QStringList& names)
    {
        for (const QString& name : names)
            PutFile("in/" + name, name.toLatin1());
        EXPECT_TRUE(ZipFileList("Test", Path("in"), names, archive, ""));
        return FileContent(archive);
    }

    // Extracts into out/here while Unpacked lists everything under out, so an entry that climbed
    // out of its target would show as "../x". Erasing out first keeps the results of an earlier
    // call from being counted.
    bool Unpack(const QByteArray& bytes, const EntryFilter& accept = {})
    {
        EraseFolder(Path("out"));
        return UncompressZIPFile(PutFile("pack.bak", bytes), Path("out/here"), GetZipHeader("Test"), "backup", accept);
    }

    QStringList Unpacked() const
    {
        QStringList names;
        for (QDirIterator files(Path("out"), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            names << QDir(Path("out/here")).relativeFilePath(files.next());
        names.sort();
        return names;
    }

    const QString archive = Path("pack.bak");
};

TEST_F(ArchiveFiles, AFolderSurvivesPackingAndEncryption)
{
    const QByteArray sample = FileContent(TestFile("sample.plain"));
    const std::map<QString, QByteArray> files{
        {"Archive 1/Scouts.ln4", sample.repeated(10)}, {"Empty.ln4", ""}, {"Photo/Zoë.JPG", qCompress(sample)}};
    for (const auto& [name, content] : files)
        PutFile("in/" + name, content);
    PutFile("in/Photo/README.TXT", "left out");
    ArchiveWriter writer(archive, GetZipHeader("Test"));
    // The names are given without extension and with a backslash, yet come back as .ln4 files in
    // their folders. Finish stands last in the chain and is not reached if an addition fails.
    ASSERT_TRUE(writer.BackupFilesZip(Path("in"), {"Archive 1\\Scouts", "Empty"}, DataSet::Active) &&
                writer.FilterCopyZip(Path("in"), ",*.jpg,*.txt", "Photo") && writer.Finish());

    ASSERT_TRUE(EncryptData(archive, "twenty-one characters"));
    const QByteArray encrypted = FileContent(archive);
    EXPECT_FALSE(encrypted.contains("Scouts"));
    // The last 128 bytes are the password block, blank here; TheKeysAreSettings fills it by
    // storing a public key.
    EXPECT_EQ(encrypted.right(128), QByteArray(128, 0));
    leader.WillAnswer("Unable to decrypt file");
    // The passwords differ in the case of the last letter alone, so the end of a long password
    // must count too.
    EXPECT_EQ(DecryptData(archive, "twenty-one characterS"), DecryptResult::WrongPassword);
    EXPECT_EQ(FileContent(archive), encrypted);
    ASSERT_EQ(DecryptData(archive, "twenty-one characters"), DecryptResult::Done);

    ASSERT_TRUE(Unpack(FileContent(archive)));
    EXPECT_EQ(Unpacked().size(), 3);
    for (const auto& [name, content] : files)
        EXPECT_EQ(FileContent("out/here/" + name), content);
}

TEST_F(ArchiveFiles, TheStoredBytes)
{
    PutFile("in/Sub/none", "");
    PutFile("in/a.gif", "123456789");
    ASSERT_TRUE(ZipFileList("Test", Path("in"), {"Sub/none", "a.gif"}, Path(""), "pack.bak"));
    // The empty file has a size and CRC of zero. For a.gif the size 0f000000 is 15 in
    // little-endian order, the length of the data as stored and not of the nine characters, and
    // 2639f4cb is 0xCBF43926, the CRC-32 of "123456789". Cutting off 13 bytes leaves the first two
    // of those 15 to compare.
    const QByteArray expected = QByteArray("Test").leftJustified(99) + QByteArray(8, 0) +
                                QByteArray("Sub\\none").leftJustified(176, 0) +
                                QByteArray::fromHex("0f0000002639f4cb") + QByteArray("a.gif").leftJustified(176, 0) +
                                QByteArray::fromHex("0006");
    EXPECT_EQ(FileContent(archive).chopped(13), expected);
}

TEST_F(ArchiveFiles, NoEntryLeavesTheTargetFolder)
{
    const QByteArray good = Packed({"x"});
    // Steps upward with either slash, rooted and absolute paths, a drive letter, an empty name,
    // and one that fills its 176 bytes without a closing zero. Each overwrites the name in a good
    // archive, so the name alone must cause the refusal.
    const QByteArray names[] = {"..\\x", "a/../../x", "\\x", Path("out/x").toLatin1(), "C:x", "", QByteArray(176, 'x')};
    for (const QByteArray& name : names) {
        leader.WillAnswer("Invalid File Header");
        EXPECT_FALSE(Unpack(QByteArray(good).replace(FirstName, 176, name.leftJustified(176, 0))));
        EXPECT_THAT(Unpacked(), IsEmpty());
    }
    // The filter sees names with backslashes, as they are stored. An entry that it declines is
    // passed over without failing the call.
    EXPECT_TRUE(Unpack(Packed({"Transfer/a", "b"}), [](const QString& name) { return name.startsWith("Transfer\\"); }));
    EXPECT_THAT(Unpacked(), ElementsAre("Transfer/a"));
}

// Names are matched without regard to case, against the files that are there and those that the archive added.
TEST_F(ArchiveFiles, AnEntryReplacesTheFileOfItsNameInAnyCase)
{
    const QByteArray bytes = Packed({"Photo/s001.jpg", "PHOTO/S001.JPG", "Photo/s002.jpg", "notes.txt"});
    EraseFolder(Path("out"));
    PutFile("out/here/photo/S002.JPG", "older");
    PutFile("out/here/Notes.TXT", "older");
    // Called directly, because Unpack would erase the older files first.
    ASSERT_TRUE(UncompressZIPFile(PutFile("pack.bak", bytes), Path("out/here"), GetZipHeader("Test"), "backup"));
    EXPECT_THAT(Unpacked(), ElementsAre("Notes.TXT", "photo/S002.JPG", "photo/s001.jpg"));
    // The first s001 entry creates s001.jpg in the photo folder that is already there; the second
    // replaces its content but not its name.
    EXPECT_EQ(FileContent("out/here/photo/s001.jpg"), "PHOTO/S001.JPG");
    EXPECT_EQ(FileContent("out/here/photo/S002.JPG"), "Photo/s002.jpg");
}

TEST_F(ArchiveFiles, ADamagedPhotoMayBeSkippedButNoDataFile)
{
    // A changed bit in the first data byte upsets decompression. One in the byte before the name
    // damages the stored CRC, while the data still expands.
    for (const auto& [position, title] : {std::pair{FirstData, "Decompression Error"}, {FirstName - 1, "CRC Error"}}) {
        QByteArray data = Packed({"a.ln4", "b"});
        QByteArray photo = Packed({"a.jpg", "b"});
        data[position] ^= 0x40;
        photo[position] ^= 0x40;
        // The first answer is for the .ln4 file, where the call fails; the others are for the
        // photo, where No stops and Yes goes on to b.
        leader.WillAnswer(title).WillAnswer(title, "No").WillAnswer(title, "Yes");
        EXPECT_FALSE(Unpack(data));
        EXPECT_FALSE(Unpack(photo));
        EXPECT_TRUE(Unpack(photo));
        EXPECT_THAT(Unpacked(), ElementsAre("b"));
    }
}

TEST_F(ArchiveFiles, ACutOrForeignArchiveIsNoticed)
{
    QByteArray bytes = Packed({"a.jpg"});
    leader.WillAnswer("truncated").WillAnswer("truncated").WillAnswer("Invalid File Header").WillAnswer("truncated");
    // 50 falls inside the header, 107 just before the first name, and 286 leaves three bytes of
    // data.
    for (const int size : {50, FirstName, FirstData + 3})
        EXPECT_FALSE(Unpack(bytes.left(size)));

    // The header now reads "Rest", which the reader asks about: No leaves nothing unpacked, Yes
    // unpacks as usual.
    bytes[0] = 'R';
    leader.WillAnswer("created using:\tRest", "No").WillAnswer("File Version", "Yes");
    EXPECT_FALSE(Unpack(bytes));
    EXPECT_THAT(Unpacked(), IsEmpty());
    EXPECT_TRUE(Unpack(bytes));
}

// The reader shows nothing: its questions go to the caller as it meets them, in one reading of the archive.
TEST_F(ArchiveFiles, TheReaderAsksTheCallerAsItReadsTheArchiveOnce)
{
    struct Recorded : UnpackQuestions {
        bool GoOn(const Unpacking& question) override
        {
            asked.push_back(question);
            QFile::remove(archive); // a second reading would find nothing
            // The question was just added, so the first one takes answer 0. More questions than
            // answers make at() throw, so an unexpected one cannot go unseen.
            return answers.at(asked.size() - 1);
        }
        QString archive;
        std::vector<bool> answers;
        std::vector<Unpacking> asked;
    };
    QByteArray bytes = Packed({"a.jpg", "b", "c.jpg", "d"});
    bytes[0] = 'R';
    bytes[FirstData] ^= 0x40;
    // Writes the archive anew for each run, because GoOn deletes it at the first question. On
    // Linux a file that is already open stays readable after that.
    const auto unpack = [&](std::vector<bool> answers) {
        EraseFolder(Path("out"));
        Recorded questions;
        questions.archive = PutFile("pack.bak", bytes);
        questions.answers = std::move(answers);
        const Unpacking outcome =
            UnpackArchive(questions.archive, Path("out/here"), GetZipHeader("Test"), "backup", questions);
        return std::pair{outcome, questions.asked};
    };
    const auto [declined, asked] = unpack({false});
    EXPECT_EQ(declined.fault, UnpackFault::ForeignHeader);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "File Version");
    EXPECT_TRUE(asked[0].message.contains("This file created using:\tRest")) << asked[0].message.toStdString();
    EXPECT_THAT(Unpacked(), IsEmpty());

    const auto [passed, both] = unpack({true, true});
    EXPECT_TRUE(passed) << passed.message.toStdString();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].fault, UnpackFault::Damaged);
    EXPECT_EQ(both[1].title, "Decompression Error");
    EXPECT_TRUE(both[1].message.endsWith("Do you wish to continue?")) << both[1].message.toStdString();
    EXPECT_THAT(Unpacked(), ElementsAre("b", "c.jpg", "d"));

    // a.jpg is the first entry, so stopping there leaves the undamaged ones after it unwritten as
    // well.
    const auto [stopped, _] = unpack({true, false});
    EXPECT_EQ(stopped.fault, UnpackFault::Damaged);
    EXPECT_THAT(Unpacked(), IsEmpty());
}

TEST_F(ArchiveFiles, AFullDiskKeepsTheFormerArchive)
{
    const QByteArray former = Packed({"a"});
    leader.WillAnswer("Unable to add file to backup: a").WillAnswer("Unable to write encrypted file.");
    {
        // 284 bytes hold the header, the head of the entry and one byte of data, so the space runs
        // out in the middle of the entry. The writer is declared after the limit and is therefore
        // destroyed before it.
        const FullDisk full(FirstData + 1);
        ArchiveWriter writer(archive, GetZipHeader("Other"));
        EXPECT_FALSE(writer.CompressFileToZIP(Path("in"), "a"));
        EXPECT_FALSE(writer.Finish());
    }
    {
        // The archive is longer than 283 bytes, so an encrypted copy of it cannot fit.
        const FullDisk full(FirstData);
        EXPECT_FALSE(EncryptData(archive, ""));
    }
    EXPECT_EQ(FileContent(archive), former);
    EXPECT_THAT(ListFiles(Path("")), ElementsAre("pack.bak"));
}

TEST_F(ArchiveFiles, TooShortToHaveBeenEncrypted)
{
    // 127 is one byte short of the password block. With 227, taking the block away leaves 99
    // bytes, which are refused as well. Either way the file must keep its length.
    for (const auto& [size, text] : {std::pair{127, "Unable to detach password."}, {227, "Unable to read file"}}) {
        leader.WillAnswer(text);
        EXPECT_EQ(DecryptData(PutFile("pack.bak", QByteArray(size, 'x')), ""), DecryptResult::Failed);
        EXPECT_EQ(GetFileSize(archive), size);
    }
}

TEST_F(ArchiveFiles, TheKeysAreSettings)
{
    const auto passwordBlock = [&](const QString& publicKey) {
        EXPECT_TRUE(StoreSetting("Keys/PublicKey", publicKey));
        EXPECT_TRUE(EncryptData(PutFile("pack.bak", ""), "secret"));
        return FileContent(archive).right(128);
    };
    EXPECT_TRUE(passwordBlock("nonsense").startsWith("Error attaching password"));
    // A random byte is zero once in 256 times, so fewer than 20 zeros among 128 tell a filled
    // block from a blank one.
    EXPECT_LT(passwordBlock("MIGlOM6MMLoERDi3HMBVXULBC3JEHVKCiNSTjBAxhcUkvJejsRupSAe4YqtkyQ/"
                            "idzm4YBN8rTyIWtDpCtSBteVP7EOLWPBK6xX82AYMOOfgvKh9aOMJmlSF2StfVLfS6dOYUVIfUKCOPnK9XEuCPnPgV"
                            "VQpr6jPtwWT0Tz7uaXwZk0UxAjxSrfDcWXGGvj6AAK/675w4132uVq/CwIDAQAB")
                  .count('\0'),
              20);
    EXPECT_EQ(DecryptData(archive, "secret"), DecryptResult::Done);
    EXPECT_EQ(GetFileSize(archive), 0);

    EXPECT_TRUE(StoreSetting("Keys/PassPhrase", "AAAAA"));
    // The password is repeated along the pass phrase and the codes are added: 'A' is 65, so a
    // space (32) gives 97, which is 'a', and '!' (33) gives 98, which is 'b'.
    EXPECT_EQ(GenerateFullPassword(" !"), "ababa");
}

// A text sealed with a password opens only with it, and is left as it was when it does not.
TEST(EncryptedStrings, OpenOnlyWithTheirPassword)
{
    QString text = "Tom: peanuts, bee stings";
    ASSERT_TRUE(EncryptString(text, "Akela"));
    EXPECT_FALSE(text.contains("peanuts"));
    // Strict decoding returns nothing if it meets a foreign character, so a result shows that the
    // sealed text is Base64 throughout.
    EXPECT_FALSE(QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors).isEmpty());
    const QString sealed = text;
    const Reported<DecryptResult> refused = DecryptString(text, "Baloo");
    EXPECT_EQ(refused.fault, DecryptResult::WrongPassword);
    EXPECT_EQ(refused.message, "Unable to decrypt string.");
    EXPECT_EQ(text, sealed);
    ASSERT_TRUE(DecryptString(text, "Akela"));
    EXPECT_EQ(text, "Tom: peanuts, bee stings");
    QString again = "Tom: peanuts, bee stings";
    ASSERT_TRUE(EncryptString(again, "Akela"));
    EXPECT_NE(again, sealed) << "each sealing is salted anew";
}

// Keys readied ahead of their work are taken only by a Seal with their pass phrase, which keeps the salt that each was
// made for, or by the Unseal of data with their salt and pass phrase; whatever was readied, what is sealed opens with
// its own pass phrase only.
TEST(ReadyKeys, AreTakenOnlyForTheirPassPhraseAndSalt)
{
    // The affinity mask tells how many processors this process may use, which can be fewer than
    // the machine has.
    cpu_set_t processors;
    ASSERT_EQ(sched_getaffinity(0, sizeof processors, &processors), 0);
    if (CPU_COUNT(&processors) < 2)
        GTEST_SKIP() << "one processor readies no keys";
    const QByteArray plain = "Tom: peanuts, bee stings";
    const ReadyKeys keys;
    keys.ForSeals("Akela", 2);
    // Asking again for two keys leaves two and not four; with the one for Baloo, three wait.
    keys.ForSeals("Akela", 2);
    keys.ForSeals("Baloo", 1);
    EXPECT_EQ(ReadyKeys::Waiting(), 3);
    // Two keys were readied for Akela, so the third Seal has to derive its own, and its result
    // must open just the same.
    const CryptoResult first = Seal(plain, "Akela"), second = Seal(plain, "Akela"), third = Seal(plain, "Akela");
    const CryptoResult other = Seal(plain, "Bagheera");
    EXPECT_NE(first.bytes.first(SealSaltSize), second.bytes.first(SealSaltSize));
    for (const CryptoResult& sealed : {first, second, third})
        EXPECT_EQ(Unseal(sealed.bytes, "Akela").bytes, plain);
    EXPECT_EQ(Unseal(other.bytes, "Bagheera").bytes, plain);

    const auto salt = [](const CryptoResult& sealed) { return sealed.bytes.first(SealSaltSize); };
    // Of these four, the second alone fits a later Unseal that succeeds. The first has the right
    // salt but the wrong pass phrase, the third a salt that no sealed data here carries, and the
    // last a salt of the wrong length.
    keys.ForUnseal("Baloo", salt(first));
    keys.ForUnseal("Akela", salt(second));
    keys.ForUnseal("Akela", QByteArray(SealSaltSize, 'x'));
    keys.ForUnseal("Akela", "short");
    EXPECT_EQ(Unseal(first.bytes, "Akela").bytes, plain);
    EXPECT_EQ(Unseal(second.bytes, "Akela").bytes, plain);
    EXPECT_EQ(Unseal(second.bytes, "Akela").bytes, plain) << "a key is taken once";
    EXPECT_EQ(Unseal(first.bytes, "Baloo").failure, CryptoFailure::Refused);
    EXPECT_EQ(Unseal(other.bytes, "Akela").failure, CryptoFailure::Refused);
}

// What a scope readied and nobody took goes with it; and on one processor nothing is readied, since a key derived
// beside the work would only slow it down, while every Seal and Unseal still derives its own.
TEST(ReadyKeys, GoWithTheirScopeAndWaitForNoOneOnOneProcessor)
{
    const QByteArray plain = "Tom: peanuts, bee stings";
    cpu_set_t all, one;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) > 1) {
        const ReadyKeys keys;
        keys.ForSeals("Akela", 2);
        keys.ForUnseal("Akela", QByteArray(SealSaltSize, 'x'));
        EXPECT_EQ(ReadyKeys::Waiting(), 3);
    }
    EXPECT_EQ(ReadyKeys::Waiting(), 0);

    CPU_ZERO(&one);
    // Picks the first processor that the process may use, since processor 0 need not be among
    // them.
    for (int processor = 0; processor < CPU_SETSIZE; ++processor)
        if (CPU_ISSET(processor, &all)) {
            CPU_SET(processor, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // The affinity would outlast this test and keep later ones on one processor. The guard
    // restores it even when an assertion returns early.
    const auto back = qScopeGuard([&] { sched_setaffinity(0, sizeof all, &all); });
    const ReadyKeys keys;
    keys.ForSeals("Akela", 2);
    const CryptoResult sealed = Seal(plain, "Akela");
    keys.ForUnseal("Akela", sealed.bytes.first(SealSaltSize));
    EXPECT_EQ(ReadyKeys::Waiting(), 0);
    EXPECT_EQ(Unseal(sealed.bytes, "Akela").bytes, plain);
}

} // namespace
