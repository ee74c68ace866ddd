/*
 * Runs the step from edition 2000 to edition TS on small packs built with Pack2000, then reads
 * back the edition TS records. The fixture points the active data set at the scratch folder
 * "work"; a test fills pack, Convert writes it to "old" and converts it, and Read loads a result
 * from "work". Answers to expected messages are queued on leader before the conversion starts. The
 * tests tell apart damage that fails a whole area, which makes the conversion return false, from
 * damage that costs a record and leaves it successful.
 */
#include "convertln/conversion_notes.h"
#include "convertln/edition_2000/advancement_layouts.h"
#include "convertln/edition_2000/convert.h"
#include "convertln/edition_2000/member_layouts.h"
#include "convertln/edition_2000/unit_layouts.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/records.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "kvl/foundation/dialogs/held_messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/format.h"
#include "tests/convertln/edition_2000.h"
#include "tests/support/scratch.h"
#include "tests/survival/tracer.h"

namespace {

// The first step alone, from an edition 2000 folder into edition TS files.
class From2000ToTS : public Scratch {
protected:
    // Edition2000::Convert is handed the source folder but no target, so FileSet and FileDir must
    // name "work" before a test converts.
    From2000ToTS()
    {
        FileSet = DataSet::Active;
        FileDir[DataSet::Active] = Path("work");
        MakeDirectory(Path("work"));
    }

    // The pack goes to disk here, so changes to it must come before the call. The outcome is
    // dropped; callers see success or failure alone.
    bool Convert()
    {
        pack.Write(Path("old"));
        Outcome outcome = Outcome::Active;
        return Edition2000::Convert(Path("old"), outcome, nullptr);
    }
    // A failed read is reported under the file's name but does not end the test, so comparisons
    // made on the record afterwards may fail as well.
    RecordTS Read(FileTS file, int number = 0)
    {
        RecordTS record(file);
        EXPECT_TRUE(record.Read(Path("work"), number)) << InfoOf(file).name;
        return record;
    }

    Pack2000 pack;
};

TEST_F(From2000ToTS, AnImpossibleNumberFailsItsAreaAlone)
{
    struct Case {
        const char* name;
        std::function<void(Pack2000&)> spoil;
        const char* message;
        const char* area;
    };
    // Record and Omit count the dens from 0 and the file names from 1, so leaving out den 23 is
    // reported as DAC24.DAT. The POC case writes record 0, already at position 1, into position 2
    // as well, and the second place is the one reported.
    const Case cases[] = {
        {"adult count", [](Pack2000& p) { p.Record(File2000::AdultIndex).As<ADULT_INDEX_2000>().count = 201; },
         "201 members", "Adult Data"},
        {"twice in an index", [](Pack2000& p) { p.Record(File2000::POCIndex).As<POC_INDEX_2000>().order[2] = 0; },
         "at position 2", "POC Data"},
        {"den activities",
         [](Pack2000& p) { p.Record(File2000::DenActivities, 4).As<DEN_ACTIVITIES_2000>().count = 101; },
         "101 activities", "Den Activities"},
        {"missing den", [](Pack2000& p) { p.Omit(File2000::DenActivities, 23); }, "DAC24.DAT", "Den Activities"},
        {"checked out", [](Pack2000& p) { p.CheckOutToDen(0); },
         "Data can only be converted on a Pack level system when all of the dens have been uploaded.",
         "Unit General Information"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseFiles(Path("work")); // so that what is read below was written by this case
        // A new pack, or the damage of the case before would still be in it.
        pack = Pack2000();
        pack.AddScout("Smith", "Tom");
        pack.AddAdult("Jones", "Ann");
        pack.AddPOC("Ray", "Al");
        pack.AddPOC("Ray", "Bo");
        pack.AddActivity(0, "20000301", 'A', "Pack meeting");
        pack.AddActivity(2, "20000302", 'A', "Den meeting");
        // Spoiling comes last: the second POC must already stand at position 2 before it is
        // overwritten, and CheckOutToDen(0) needs a scout 0.
        c.spoil(pack);
        leader.WillAnswer(c.message).WillAnswer(QString("Unable to convert:\n\n\t") + c.area, "No");
        EXPECT_FALSE(Convert());
        // The last area still converted.
        EXPECT_EQ(Read(FileTS::RecharterInfo).As<RECHARTER_INFO_TS>().fees.registrationFee, 700);
        // In the adult case this is the area that fails, so its index is not looked at. In the
        // other cases Ann must have come across despite the failure elsewhere.
        if (c.area != QString("Adult Data")) {
            EXPECT_EQ(Read(FileTS::AdultIndex).As<ADULT_INDEX_TS>().count, 1);
        }
    }
}

// A record that cannot be read, or holds a number that cannot be, costs that record alone. A scout without his own
// record would have no name: the index of edition 2000 holds none.
TEST_F(From2000ToTS, ARecordThatCannotBeReadCostsThatRecordAlone)
{
    pack.AddScout("Smith", "Tom", 0, {},
                  [](Raw2000& advancement) { advancement.As<ADVANCEMENT_2000>().badgeNumbers[0] = 25; });
    pack.AddScout("Lee", "Kim");
    pack.AddAdult("Jones", "Ann");
    pack.AddActivity(0, "20000301", 'A', "Pack meeting");
    pack.AddActivity(2, "20000302", 'A', "Den meeting");
    // Both activities are pointed at attendance records that cannot be read. Record counts dens
    // from 0, so number 1 is the den that AddActivity calls 2.
    pack.Record(File2000::PackActivities).As<PACK_ACTIVITIES_2000>().attendance[1] = 250;
    pack.Record(File2000::DenActivities, 1).As<DEN_ACTIVITIES_2000>().attendance[1] = 150;
    // Written by hand instead of through Convert, as a file has to be cut short between the
    // writing and the conversion.
    pack.Write(Path("old"));
    QFile general(Path("old/CUBGEN.DAT"));
    // Cut to the size of one record: Tom's record 0 can still be read, Kim's record 1 cannot.
    ASSERT_TRUE(general.resize(qint64(InfoOf(File2000::ScoutGeneral).size)));

    ClearConversionNotes();
    leader.WillAnswer("activity badge 25");
    Outcome outcome = Outcome::Active;
    // Unlike a failed area, lost records leave the result true.
    EXPECT_TRUE(Edition2000::Convert(Path("old"), outcome, nullptr));
    const QString folder = Path("old");
    // The whole list is compared, so the order of the notes counts too.
    EXPECT_EQ(
        UnreadRecords(),
        (QStringList{folder + "/ADVNCE.DAT, record 0: Smith, Tom: the advancement was left empty",
                     folder + "/CUBGEN.DAT, record 1: the scout was left out",
                     folder + "/ATTEND.DAT, record 250: the attendance at the activity of 03/01/00 was left empty",
                     folder + "/ATTEND.DAT, record 150: the attendance at the activity of 03/02/00 was left empty"}));
    // Kim is gone from the index as well as from the data, so no position points at a scout
    // without a record.
    const RecordTS index = Read(FileTS::ScoutIndex);
    EXPECT_EQ(index.As<SCOUT_INDEX_TS>().count, 1);
    EXPECT_EQ(index.As<SCOUT_INDEX_TS>().order[1], 0);
    EXPECT_EQ(Read(FileTS::ScoutData, 0).As<SCOUT_DATA_TS>().name.last, "Smith");
    // The activities themselves stay; what they lose is their attendance.
    EXPECT_EQ(Read(FileTS::Activity).As<ACTIVITY_TS>().count, 1);
    EXPECT_EQ(Read(FileTS::DenActiv, 1).As<DEN_ACTIV_TS>().count, 1);
}

// A new record for a number that no member uses is written like any other: one that cannot be written fails.
TEST_F(From2000ToTS, AGapRecordThatCannotBeWrittenFailsItsArea)
{
    const int ann = pack.AddAdult("Jones", "Ann");
    pack.AddAdult("Jones", "Bob");
    const int pat = pack.AddAdult("Jones", "Pat");
    // Bob is not listed: his number lies between the others', and is given a new record.
    MEMBER_INDEX_2000& index = pack.Record(File2000::AdultIndex).As<MEMBER_INDEX_2000>();
    // Ann, Bob and Pat have the numbers 0, 1 and 2. Listing 0 and 2 leaves 1 as the gap below the
    // highest number in use.
    index.count = 2;
    index.order[1] = std::int16_t(ann);
    index.order[2] = std::int16_t(pat);
    const auto prepare = [&] {
        EraseFolder(Path("work"));
        MakeDirectory(Path("work"));
        // With nobody to answer, as the question that a failed area asks would wait for one.
        HeldMessages = [](const QString&, const QString&) {};
    };
    // The traced run is judged by its exit code, so the result is turned into one.
    const auto convert = [&] { return Convert() ? EXIT_SUCCESS : EXIT_FAILURE; };
    // The adults' records are written in order of the index, then the gaps.
    const std::optional<TracedRun> full = RunWithLastWriteFailing(Path("work"), prepare, convert, "AdultData.ln21");
    if (!full)
        GTEST_SKIP() << "strace is missing, or this system forbids tracing";
    // The gap record is the last write to AdultData.ln21, so this failure can come from nowhere
    // else in the adults' records.
    EXPECT_EQ(full->exitCode, EXIT_FAILURE);
}

TEST_F(From2000ToTS, ADenThatCannotBeIsNone)
{
    // Three dens: none, a real one and one out of range. Scouts and adults are added in step, so
    // the adults with dens get the numbers 0 to 2 and the two named Kay get 3 and 4.
    for (const int den : {0, 3, 99}) {
        pack.AddScout("Smith", QString("Den%1").arg(den), den);
        pack.AddAdult("Lee", QString("Den%1").arg(den), [den](Raw2000& raw) {
            ADULT_GENERAL_2000& adult = raw.As<ADULT_GENERAL_2000>();
            adult.positionCodes[0] = 27; // Den Leader
            adult.positionDens[0] = std::int16_t(den);
        });
    }
    pack.AddAdult("Kay", "Custom", [](Raw2000& raw) {
        ADULT_GENERAL_2000& adult = raw.As<ADULT_GENERAL_2000>();
        adult.positionCodes[0] = 26; // dropped
        adult.positionCodes[1] = 5;
        adult.positionTitles[1] = "Popcorn King";
    });
    pack.AddAdult("Kay", "Again",
                  [](Raw2000& raw) { raw.As<ADULT_GENERAL_2000>().positionTitles[0] = "popcorn king"; });
    ASSERT_TRUE(Convert());
    const RecordTS unit = Read(FileTS::UnitInfo);
    // Den 3 counted from 1 becomes 2 counted from 0. Both 0 and 99 become 24, the value for no
    // den.
    for (int scout = 0; scout < 3; ++scout)
        EXPECT_EQ(unit.As<UNIT_INFO_TS>().scoutDen[scout], (std::array{24, 2, 24})[scout]);
    for (int adult = 0; adult < 3; ++adult) {
        const POSITIONS_TS positions = Read(FileTS::AdultData, adult).As<ADULT_DATA_TS>().positions;
        EXPECT_EQ(positions.number[0], 7);
        EXPECT_EQ(positions.den[0], (std::array{24, 2, 24})[adult]);
    }
    const POSITIONS_TS custom = Read(FileTS::AdultData, 3).As<ADULT_DATA_TS>().positions;
    EXPECT_EQ(custom.title[0], "");
    // The dropped code 26 leaves slot 0 without a title, and the custom title keeps its slot 1.
    // "popcorn king" differs in case alone, so the next adult shares number 41 instead of getting
    // a new one.
    EXPECT_EQ(custom.number[1], 41);
    EXPECT_EQ(custom.title[1], "Popcorn King");
    EXPECT_EQ(Read(FileTS::AdultData, 4).As<ADULT_DATA_TS>().positions.number[0], 41);
}

TEST_F(From2000ToTS, AFullIndexKeepsEveryPositionAndEachScoutAHousehold)
{
    // The names count down, so the scouts are added in reverse order of name. The order expected
    // below is still the one in which they were added, which shows that the conversion does not
    // sort the index again.
    for (int scout = 0; scout < Members2000; ++scout)
        pack.AddScout(Format("Scout%03d", Members2000 - scout), "Tom");
    ASSERT_TRUE(Convert());
    const RecordTS record = Read(FileTS::ScoutIndex);
    const SCOUT_INDEX_TS& index = record.As<SCOUT_INDEX_TS>();
    ASSERT_EQ(index.count, Members2000);
    for (int position = 1; position <= ScoutsTS; ++position)
        ASSERT_EQ(index.order[position], position - 1) << position;
    // No two scouts share a household, so the last one's household has the same number as his own
    // record and lists him alone.
    EXPECT_EQ(Read(FileTS::ScoutData, Members2000 - 1).As<SCOUT_DATA_TS>().household, Members2000 - 1);
    const RecordTS home = Read(FileTS::ParentData, Members2000 - 1);
    EXPECT_EQ(home.As<PARENT_DATA_TS>().scoutCount, 1);
    EXPECT_EQ(home.As<PARENT_DATA_TS>().scouts[0], Members2000 - 1);
}

} // namespace
