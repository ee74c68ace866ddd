/*
 * Builds the files of a TS pack in the scratch folder, packs them as a transfer on the stick, and
 * has the running program receive them. WriteTransfer must come before Receive, which only points
 * the program at the stick. What arrived, or that nothing changed, is then read from the receiving
 * pack's index or from snapshots of its data files.
 */
#include "convertln/edition_ts/member_layouts.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/store/packed_files.h"
#include "lanternova/data/store/transfer_files.h"
#include "tests/convertln/edition_ts.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

constexpr char TransferHeader[] = "Lanternova TS - V2.01+        ";

// A pack receives the scouts that a pack still on edition TS sends, through the converter itself.
class ReceiveTS : public Pack {
protected:
    ReceiveTS()
    {
        // Al is in the receiving pack beforehand, so a transfer of two scouts makes three.
        AddScout("Adams", "Al");
        ConverterFolder = QCoreApplication::applicationDirPath();
    }

    // Spoilt in its records, or in its files once written.
    void WriteTransfer(const std::function<void(PackTS&)>& spoil = {}, const std::function<void()>& spoilFiles = {})
    {
        PackTS pack(".ln21t");
        const int tom = pack.AddScout("Smith", "Tom");
        pack.AddScout("Smith", "Ben", pack.HouseholdOf(tom));
        // Bad values must be set before Write to reach the files, and files can be damaged only
        // between Write and WriteBackup, which packs them as they then are.
        if (spoil)
            spoil(pack);
        pack.Write(Path("ts"));
        if (spoilFiles)
            spoilFiles();
        // The number in a photo's name is its scout's: Tom was added first and is 000, Ben is 001.
        PutFile("photos/Scout000.bmp", Picture("tom"));
        PutFile("photos/Scout001.bmp", Picture("ben"));
        PackTS::WriteBackup(Path("stick/LNTransfer.bak"), Path("ts"), TransferHeader);
        PackTS::WriteBackup(Path("stick/LNTransferPhoto.bak"), Path("photos"), TransferHeader);
    }
    Leader& Receive()
    {
        return leader.Menu("Scouts", "Receive Scouts From Another Pack...").Fill("Path:", Path("stick")).Press("OK");
    }
    static FileSnapshot DataFiles() { return SnapshotOf(FileDir[DataSet::Active]); }
};

TEST_F(ReceiveTS, TheScoutsOfATransferFileArrive)
{
    WriteTransfer();
    Launch();
    Receive().Expect("Receive Transfered Scout").Press("Retrieve").Press("Retrieve");
    EXPECT_TRUE(leader.Shows("Total scouts retrieved:  2"));
    leader.Press("Close");
    Restart();
    ASSERT_EQ(ScoutIndex.count, 3);
    QStringList names;
    for (const int scout : ScoutIndex.Records())
        names << ScoutIndex.first[scout].Text();
    // Adams comes before Smith, and Ben before Tom although Tom was added first.
    EXPECT_EQ(names, (QStringList{"Al", "Ben", "Tom"}));
}

// What the converter could not carry, it leaves the program to tell.
TEST_F(ReceiveTS, TheLeaderHearsOfCoursesThatCouldNotBeCredited)
{
    WriteTransfer([](PackTS& pack) {
        pack.AddAdult("Jones", "Ann", [](RecordTS& adult) {
            adult.As<ADULT_DATA_TS>().courses[0] = "Knot Tying Safari";
            adult.As<ADULT_DATA_TS>().courseDates[0] = "20020301";
        });
    });
    Launch();
    Receive().Answer("One or more of the adults in the transfer file has been credited with training courses that do "
                     "not match any of the courses in your system.");
    // The warning does not end the import: the window for retrieving scouts still opens.
    leader.Expect("Receive Transfered Scout");
}

TEST_F(ReceiveTS, ADamagedTransferFileChangesNothing)
{
    // The index claims 300 adults, though WriteTransfer adds none.
    WriteTransfer([](PackTS& pack) { pack.AdultIndex().As<ADULT_INDEX_TS>().count = 300; });
    Launch();
    // A launch and a restart come before the snapshot, so that whatever the program writes by
    // itself on starting or closing is already in it and does not look like a change.
    Restart();
    const auto before = DataFiles();
    Receive().Answer("Unable to import transfer data from LNTS");
    Restart();
    EXPECT_TRUE(DataFiles() == before);
}

// The converter asks nothing of a damaged set: the leader hears at once which of his files could not be read.
TEST_F(ReceiveTS, ADamagedTransferFileIsRefusedAtOnceByItsFiles)
{
    WriteTransfer({}, [this] { ASSERT_TRUE(QFile(Path("ts/ScoutIndex.ln21t")).resize(100)); });
    Launch();
    Restart();
    const auto before = DataFiles();
    QElapsedTimer clock;
    clock.start();
    Receive().Answer(Format("Unable to import transfer data from LNTS. These files of the transfer file could not be "
                            "read:\n\n\t%s (ScoutIndex.ln21t)\n\nNo members were received.",
                            Path("stick/LNTransfer.bak")));
    EXPECT_LT(clock.elapsed(), 10'000);
    Restart();
    EXPECT_TRUE(DataFiles() == before);
}

} // namespace
