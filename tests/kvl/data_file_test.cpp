/*
 * Exercises the reading and writing of numbered records in .ln4 files under home/Data, along with
 * the scrambling of records and names and the opening of web addresses. The tests hand DataFile an
 * operation, a RecordPlace and a span whose length is the record's size, then compare the outcome
 * with the bytes on disk. A failed write marks the database as damaged, and later writes to the
 * set are then refused without a message, so a test that goes on after a failure has to reckon
 * with that state. Messages that a call will raise are queued on leader before the call.
 */
#include "kvl/foundation/files/scramble.h"
#include "kvl/foundation/files/shell_open.h"
#include "lanternova/data/records/poc_data.h"
#include "tests/support/own_pages.h"
#include "tests/support/scratch.h"

#include <numeric>
#include <sys/mman.h>
#include <unistd.h>

namespace {

class DataFiles : public Scratch {
protected:
    // The bytes come by value because DataFile takes writable memory for each operation, even a
    // write. After a Read the filled copy is dropped, so the caller learns whether the read worked
    // but not what it read.
    static bool Put(FileOperation operation, const RecordPlace& place, QByteArray bytes)
    {
        return DataFile(operation, place, std::as_writable_bytes(std::span(bytes)));
    }
};

TEST_F(DataFiles, AFullDiskKeepsTheOldContentAndMarksTheDatabase)
{
    ASSERT_TRUE(Put(FileOperation::Create, {.name = "One"}, "the old record"));
    leader.WillAnswer("Unable to Write File").WillAnswerFatalError();
    {
        // The limit lasts for this scope alone. The refusal further down comes after it has gone,
        // so it stems from the mark that the failed write left and not from the disk.
        const FullDisk full(4);
        EXPECT_FALSE(Put(FileOperation::Write, {.name = "One"}, "the new record"));
    }
    EXPECT_EQ(FileContent("home/Data/One.ln4"), "the old record");
    // Hidden files are listed too, so a partly written temporary file left in the folder would
    // show up here.
    EXPECT_THAT(QDir(Path("home/Data")).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("One.ln4"));

    EXPECT_FALSE(Put(FileOperation::Write, {.name = "One"}, "refused, silently"));
    // A place outside the set is still written despite the mark, and the read below passes because
    // it does not heed the mark. That read also finds One.ln4 under the name ONE, and its four
    // characters merely set how many bytes are read.
    EXPECT_TRUE(Put(FileOperation::Write, {.name = "One", .inSet = false}, "not in the set"));
    EXPECT_TRUE(Put(FileOperation::Read, {.name = "ONE", .marksDamaged = false}, "1234"));
}

TEST_F(DataFiles, HeldFilesGiveWhatWasWrittenOrReplacedSince)
{
    // Reads one record of two bytes: in "aabbcc", number 1 is bytes 2 and 3, "bb". A read that
    // fails gives "failed" and, with marksDamaged and tell off, neither marks the database nor
    // shows a message, so a test can probe past the end and carry on.
    const auto get = [](const QString& name, int number) {
        QByteArray bytes(2, '-');
        const RecordPlace place{.name = name, .number = number, .last = 99, .marksDamaged = false, .tell = false};
        return DataFile(FileOperation::Read, place, std::as_writable_bytes(std::span(bytes))) ? bytes : "failed";
    };
    PutFile("home/Data/Held.ln4", "aabbcc");
    // More files than are kept open, and than the paths that are kept: each member's own files are read so.
    constexpr int files = 140;
    // Each file holds its own number as two digits in base 36, so a read served from the wrong
    // file is noticed: file 7 holds "07" and file 139 holds "3v", since 3 * 36 + 31 is 139.
    for (int file = 0; file < files; ++file)
        PutFile(QString("home/Data/Own%1.ln4").arg(file), QByteArray::number(file, 36).rightJustified(2, '0'));

    const HeldFileReads reads;
    EXPECT_EQ(get("Held", 1), "bb");
    ASSERT_TRUE(Put(FileOperation::Write, {.name = "Held", .number = 1, .last = 99}, "XY"));
    EXPECT_EQ(get("Held", 1), "XY");
    // Create replaces a file that the reads are holding. The old content had three records, so
    // number 3 can come just from the new one, and number 4 lies past the end of both.
    ASSERT_TRUE(Put(FileOperation::Create, {.name = "Held", .last = 99}, "ddeeffgg"));
    EXPECT_EQ(get("Held", 3), "gg");
    EXPECT_EQ(get("Held", 4), "failed");
    // Read forward, a few records at a time, and written meanwhile, alone or while writes are held.
    EXPECT_EQ(get("Held", 0), "dd");
    EXPECT_EQ(get("Held", 1), "ee");
    // Both records lie beyond the two just read, where a forward read may already have fetched the
    // old "ff" and "gg". A write has to supersede such bytes.
    for (const auto& [number, record] : {std::pair(2, "ZZ"), {3, "WW"}}) {
        {
            HeldFileWrites writes;
            ASSERT_TRUE(Put(FileOperation::Write, {.name = "Held", .number = number, .last = 99}, record));
            ASSERT_TRUE(writes.Flush());
        }
        EXPECT_EQ(get("Held", number), record);
    }
    // What was read ahead may be given back at any time: the records come from the file again.
    EXPECT_EQ(get("Held", 0), "dd");
    HeldFileReads::LetGoOfReadAhead();
    EXPECT_EQ(get("Held", 1), "ee");
    EXPECT_EQ(get("Held", 3), "WW");
    // The second round returns to files that the first has pushed out of the limited number kept
    // open, so they have to be opened anew and still give their own records.
    for (int round = 0; round < 2; ++round)
        for (int file = 0; file < files; ++file)
            ASSERT_EQ(get(QString("Own%1").arg(file), 0), QByteArray::number(file, 36).rightJustified(2, '0')) << file;
}

TEST_F(DataFiles, HeldWritesLeaveStoredRecordsAloneAndFailAsOthersDo)
{
    const RecordPlace many{.name = "Many", .number = 1, .last = 99};
    const auto at = [&](int number) { return RecordPlace{.name = "Many", .number = number, .last = 99}; };
    PutFile("home/Data/Many.ln4", "aabbcc");
    PutFile("home/Data/Index.ln4", "old index");
    // The old modification time serves as a witness: a write to the file would move it to the
    // present, even a write of the same bytes.
    const QDateTime long_ago(QDate(2001, 1, 1), QTime(0, 0));
    const auto untouched = [&] { return QFileInfo(Path("home/Data/Many.ln4")).lastModified() == long_ago; };
    {
        QFile file(Path("home/Data/Many.ln4"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(long_ago, QFileDevice::FileModificationTime));
    }
    {
        HeldFileWrites writes;
        EXPECT_TRUE(Put(FileOperation::Write, many, "bb"));
        // Without a number and a last one, Index is a file of a single record, so the comparison
        // with what is stored covers its whole content.
        EXPECT_TRUE(Put(FileOperation::Write, {.name = "Index"}, "old index"));
        EXPECT_TRUE(untouched()) << "what is stored already is not written again";
        ASSERT_TRUE(Put(FileOperation::Write, at(2), "XY"));
        ASSERT_TRUE(Put(FileOperation::Write, at(0), "AA"));
        ASSERT_TRUE(Put(FileOperation::Write, {.name = "Index"}, "new index"));
        // The records were written out of order, 2 before 0, and can be read from the file before
        // Flush is called. Flush therefore reports on the writes and is not what makes them
        // visible here.
        EXPECT_EQ(FileContent("home/Data/Many.ln4"), "AAbbXY");
        EXPECT_TRUE(writes.Flush());
        // The scope takes further writes after a Flush. Record 3 starts at byte 6, the end of the
        // file, and lengthens it from three records to four.
        ASSERT_TRUE(Put(FileOperation::Write, at(3), "zz"));
    }
    EXPECT_EQ(FileContent("home/Data/Many.ln4"), "AAbbXYzz");
    EXPECT_EQ(FileContent("home/Data/Index.ln4"), "new index");

    leader.WillAnswer("Unable to Write File").WillAnswerFatalError();
    {
        const FullDisk full(8);
        HeldFileWrites writes;
        // Record 1 replaces bytes 2 and 3 of an 8-byte file and needs no more space, so it
        // succeeds under the limit. The next write lies past byte 8 and fails, and the one after
        // it is refused because of the mark, with no second message queued.
        EXPECT_TRUE(Put(FileOperation::Write, at(1), "BB"));
        EXPECT_FALSE(Put(FileOperation::Write, at(4), "no room"));
        EXPECT_FALSE(Put(FileOperation::Write, at(2), "refused, silently"));
        EXPECT_TRUE(writes.Flush()) << "what was written before the failure is kept";
    }
    EXPECT_EQ(FileContent("home/Data/Many.ln4"), "AABBXYzz");
}

// A flush fails as the work ends: Flush tells the user, while a scope left without it only marks the damage, since
// it may be an exception's unwinding.
TEST_F(DataFiles, OnlyAnExplicitFlushTellsOfItsFailure)
{
    PutFile("home/Data/Many.ln4", "aabb");
    const RecordPlace second{.name = "Many", .number = 1, .last = 99};
    // The held file's handle becomes a pipe, which cannot be flushed.
    const auto spoilFlush = [this] {
        for (const QFileInfo& entry : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files)) {
            if (entry.symLinkTarget() == QFileInfo(Path("home/Data/Many.ln4")).canonicalFilePath()) {
                int ends[2];
                ASSERT_EQ(::pipe(ends), 0);
                ASSERT_GE(::dup2(ends[1], entry.fileName().toInt()), 0);
                ::close(ends[0]);
                ::close(ends[1]);
                return;
            }
        }
        FAIL() << "the held file is not open";
    };
    for (const bool flushed : {false, true}) {
        // Has to be cleared each round: the first leaves the mark set, and the second round's
        // write would then be refused before any flush.
        DataFilesDamaged = false;
        if (flushed)
            leader.WillAnswer("Unable to Write File").WillAnswerFatalError();
        {
            HeldFileWrites writes;
            // The text differs between the rounds because bytes that are stored already are not
            // written again. A second "BB" would leave nothing to flush.
            ASSERT_TRUE(Put(FileOperation::Write, second, flushed ? "CC" : "BB"));
            spoilFlush();
            if (flushed) {
                EXPECT_FALSE(writes.Flush());
            }
        }
        EXPECT_TRUE(DataFilesDamaged) << flushed;
    }
}

TEST_F(DataFiles, ARecordOutOfRangeTouchesNothing)
{
    PutFile("home/Data/Many.ln4", "AABB");
    // The place gives no number, and the message reports it as 0, below the first allowed number
    // 1. Create would replace the file, so the unchanged content shows that the range is checked
    // before the file is touched.
    leader.WillAnswer("Record Out of Range: 0").WillAnswerFatalError();
    EXPECT_FALSE(Put(FileOperation::Create, {.name = "Many", .first = 1, .last = 5}, "XX"));
    EXPECT_EQ(FileContent("home/Data/Many.ln4"), "AABB");
}

// The one record of a file is read into memory whose pages of zeros go back to the system where they can, and still
// read as zeros; memory that is not the process's alone keeps its bytes, and is written.
TEST_F(DataFiles, TheOneRecordOfAFileGivesBackItsPagesOfZeros)
{
    const std::size_t page = sysconf(_SC_PAGESIZE);
    QByteArray stored = QByteArray(int(page), 'a') + QByteArray(int(3 * page), '\0');
    // Of the four pages, the first is full of 'a', the second and third are all zeros, and the
    // last has one 'z' at its sixth byte. With pages of 4096 bytes that is offset 12293. One byte
    // is enough to keep a page, so two pages remain.
    stored[int(3 * page + 5)] = 'z';
    PutFile("home/Data/Lists.ln4", stored);
    for (const int sharing : {MAP_PRIVATE, MAP_SHARED}) {
        void* memory = mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, sharing | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(memory, MAP_FAILED);
        const std::span record(static_cast<std::byte*>(memory), 4 * page);
        // Writing to the whole mapping first makes the process own all four pages. Without this, a
        // count of two could mean pages that had not been used yet, and old zeros could pass for
        // zeros that were read.
        std::ranges::fill(record, std::byte{'#'});

        ASSERT_TRUE(DataFile(FileOperation::Read, {.name = "Lists"}, record));
        EXPECT_EQ(QByteArray(static_cast<const char*>(memory), int(record.size())), stored) << sharing;
        if (sharing == MAP_PRIVATE) {
            EXPECT_EQ(OwnPages(memory, record.size()), 2);
        }
        munmap(memory, 4 * page);
    }
}

TEST_F(DataFiles, PersonRecordsAreScrambledOnlyOnDisk)
{
    POC_DATA contact;
    contact.employer = "Camp Pine";
    ASSERT_TRUE(POC_DATA::Create() && contact.Write(3));
    // Writing number 3 into a new file makes room for records 0 to 3, hence four records of 2616
    // bytes each.
    EXPECT_EQ(FileContent("home/Data/POCData.ln4").size(), 4 * 2616);
    EXPECT_FALSE(FileContent("home/Data/POCData.ln4").contains("Camp Pine"));
    ASSERT_TRUE(POCData.Read(3));
    EXPECT_EQ(POCData.employer, "Camp Pine");

    // Neither a set without the file nor a failed read disturbs the record.
    FileSet = DataSet::Archive;
    // The archive has no such file, yet the read counts as a success and leaves the record in
    // memory alone. Read(4) below fails in the active set, since the file ends with number 3.
    EXPECT_TRUE(POCData.Read(0));
    FileSet = DataSet::Active;
    leader.WillAnswer("Unable to Read File").WillAnswerFatalError();
    EXPECT_FALSE(POCData.Read(4));
    EXPECT_EQ(POCData.employer, "Camp Pine");
}

TEST_F(DataFiles, ScramblingRestoresEveryByte)
{
    std::vector<unsigned char> plain(256 * 67);
    // The values wrap round at 256, so each byte value occurs 67 times. Zeros stay zeros and no
    // other byte may become one, so exactly 67 are counted afterwards.
    std::iota(plain.begin(), plain.end(), 0);
    auto record = plain;
    EncryptRecord(std::as_writable_bytes(std::span(record)), 7);
    EXPECT_EQ(std::ranges::count(record, 0), 67);
    // The files' format: byte i moves up by the key's character at 7 + i, once more where it would become zero.
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // The key repeats when 7 + i passes its end. With a step of 3, for example, 250 becomes
        // 253, while 253 would become 0 and goes on to 3. No other byte lands on 3, because 0
        // itself stays 0, and so the scrambling can be undone.
        const auto step = std::uint8_t(EncodeString.at((7 + i) % EncodeString.size()));
        const auto once = std::uint8_t(plain[i] + step);
        ASSERT_EQ(record[i], plain[i] == 0 ? 0 : once == 0 ? std::uint8_t(once + step) : once) << i;
    }
    // Unscrambled from where it is stored, as a read takes it, the record is the same, the stored bytes untouched.
    const auto stored = record;
    std::vector<unsigned char> taken(record.size());
    // The source is a bare pointer, so the length comes from the target, and the source must hold
    // at least as many bytes.
    DecryptRecordFrom(std::as_writable_bytes(std::span(taken)), std::as_bytes(std::span(stored)).data(), 7);
    EXPECT_EQ(taken, plain);
    EXPECT_EQ(stored, record);
    DecryptRecord(std::as_writable_bytes(std::span(record)), 7);
    EXPECT_EQ(record, plain);
}

TEST_F(DataFiles, NamesAreEncodedOrRefusedWhole)
{
    // The names run from the empty one to the longest accepted, 100 characters; 101 are refused
    // below. A refused name has no value, so value() would throw and fail the test.
    for (const QString& name : {QString(), QString("a"), QString("Den 5 & Co/#-"), QString(100, 'x')})
        EXPECT_EQ(DecodeName(EncodeName(name).value()), name);
    EXPECT_NE(EncodeName("secret"), "secret");
    // The key string and the number must be the same both ways for the name to come back.
    EXPECT_EQ(DecodeName(*EncodeName("abc", EncodeString, 3), EncodeString, 3), "abc");
    EXPECT_FALSE(EncodeName("a,b") || EncodeName(QString(101, 'x')) || EncodeName(QString(51, 'x'), EncodeString, 2));
}

TEST_F(DataFiles, OnlyWebAddressesAreOpenedAsWebsites)
{
    for (const char* text :
         {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "", "www.pack57.org:8080/a"})
        OpenWebsite(text);
    // Just one of the five texts may get through, and it gains the http scheme that it lacked. The
    // list would show any other that had been opened.
    EXPECT_THAT(Opened(), testing::ElementsAre(QUrl("http://www.pack57.org:8080/a")));
}

} // namespace
