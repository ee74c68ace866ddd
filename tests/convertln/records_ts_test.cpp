/*
 * Checks the TS record operations: storing a record in its file, keeping an index in name order,
 * moving an old advancement record to the revised layout, and adding to lists. The global FileSet
 * chooses the ending of a file's name at each call, so the tests that change it hold a rollback
 * that restores it afterwards. Where an operation shows a box, the leader's answer is set before
 * the call.
 */
#include "convertln/edition_2006/records.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/operations.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "tests/support/scratch.h"

#include <QFileInfo>
#include <QScopedValueRollback>
#include <gmock/gmock.h>

namespace {

class RecordsTS : public Scratch {
protected:
    RecordsTS() { MakePrivateFolder(old); }
    qint64 SizeOf(const QString& name) const { return QFileInfo(old + "/" + name).size(); }

    const QString old = Path("old");
};

TEST_F(RecordsTS, FilesAreNamedForTheSetAndStoredAsTheyStand)
{
    const QScopedValueRollback set(FileSet, DataSet::Transfer);
    RecordTS scout(FileTS::ScoutData);
    ASSERT_TRUE(scout.Create(old));
    scout.As<SCOUT_DATA_TS>().name.last = "Smith";
    scout.As<SCOUT_DATA_TS>().household = 7;
    ASSERT_TRUE(scout.Write(old, 3));
    // Writing record 3 extends the file through it: four records from 0 to 3, or 10416 bytes, with
    // record 3 starting at 7812.
    EXPECT_EQ(SizeOf("ScoutData.ln21t"), 4 * 2604);
    EXPECT_EQ(FileContent(old + "/ScoutData.ln21t").mid(3 * 2604 + offsetof(SCOUT_DATA_TS, name.last), 6),
              QByteArray("Smith\0", 6));

    RecordTS read(FileTS::ScoutData);
    ASSERT_TRUE(read.Read(old, 3));
    EXPECT_TRUE(std::ranges::equal(read.Bytes(), scout.Bytes()));
    // A transfer set holds no activities, funds or lists: their operations do nothing.
    RecordTS attendance(FileTS::Attend), fund(FileTS::AdultFund);
    EXPECT_TRUE(attendance.Create(old));
    EXPECT_TRUE(fund.Write(old, 1));
    EXPECT_EQ(ListFiles(old), QStringList{"ScoutData.ln21t"});

    // The set names the files.
    FileSet = DataSet::Active;
    // The record was made while the transfer set was chosen, yet this call writes Attend.ln21,
    // since the name is worked out now and not on construction.
    ASSERT_TRUE(attendance.Create(old));
    EXPECT_EQ(SizeOf("Attend.ln21"), 300 * 2000);
    // The kind word names a fund's file.
    fund.As<FUND_DATA_TS>().kind = 0;
    // Kind 0 gives ScoutFund.ln21, although the record was constructed as AdultFund.
    ASSERT_TRUE(fund.Create(old));
    RecordTS den(FileTS::DenActiv);
    ASSERT_TRUE(den.Create(old, 2));
    EXPECT_TRUE(QFileInfo::exists(old + "/ScoutFund.ln21"));
    EXPECT_TRUE(QFileInfo::exists(old + "/DenActiv03.ln21"));
    leader.WillAnswer("Record Out of Range");
    EXPECT_FALSE(read.Read(old, 250));
}

TEST_F(RecordsTS, TheSetNamesTheFilesOfEitherEdition)
{
    struct Case {
        DataSet set;
        const char* ts;
        const char* edition2006;
    };
    for (const Case& c : {Case{DataSet::Active, "ScoutData.ln21", "ScoutData.ln3"},
                          Case{DataSet::Archive, "ScoutData.ln21a", "ScoutData.ln3a"},
                          Case{DataSet::Transfer, "ScoutData.ln21t", "ScoutData.ln3t"}}) {
        // The whole folder is listed below, so the files of the case before must go first.
        ASSERT_TRUE(EraseFiles(old, "*.*", false));
        const QScopedValueRollback set(FileSet, c.set);
        ASSERT_TRUE(RecordTS(FileTS::ScoutData).Create(old));
        ASSERT_TRUE(Record2006(File2006::ScoutData).Create(old));
        EXPECT_THAT(ListFiles(old), testing::UnorderedElementsAre(c.ts, c.edition2006));
    }
}

TEST_F(RecordsTS, AnIndexKeepsNamesInOrderAndRefusesTheOneTooMany)
{
    RecordTS index(FileTS::ScoutIndex);
    EXPECT_EQ(AddToIndexTS(index, "Smith", "Tom", true), 1);
    // Positions count from 1. Adams sorts before Smith and takes position 1, which moves Smith to
    // 2.
    EXPECT_EQ(AddToIndexTS(index, "Adams", "Ben", true), 1);
    leader.WillAnswer("Duplicate Name in Scout File - Save anyway?", "No");
    EXPECT_EQ(AddToIndexTS(index, "SMITH", "tom", true), 0);
    // Unasked, the same name goes before the one there.
    EXPECT_EQ(AddToIndexTS(index, "SMITH", "tom", false), 2);
    const SCOUT_INDEX_TS& scouts = index.As<SCOUT_INDEX_TS>();
    // The refused name used up no number: Smith is 0, Adams 1, and the SMITH added unasked 2.
    EXPECT_EQ(scouts.count, 3);
    // Fresh numbers in the order 0, 1, 2; the positions by name.
    EXPECT_THAT(std::span(scouts.order).subspan(1, 3), testing::ElementsAre(1, 2, 0));
    EXPECT_EQ(scouts.lastNames[2], "SMITH");

    RecordTS pocs(FileTS::POCIndex);
    pocs.As<POC_INDEX_TS>().count = POCsTS;
    leader.WillAnswer("The maximum number of POCs has already been reached.");
    EXPECT_EQ(AddToIndexTS(pocs, "Late", "Lou", false), 0);
}

TEST_F(RecordsTS, AnOldAdvancementRecordMovesToTheRevisedLayout)
{
    RecordTS oldRecord(FileTS::AdvancementOld);
    auto& old = oldRecord.As<ADVANCEMENT_TS_OLD>();
    old.movedUpFromTiger = 5;
    old.badgeNumbers[0] = 3;
    old.badgeMarks[1][19] = 1;          // the last of its 20 marks
    old.dateList[21] = "20010105";      // the first date of the Bobcat section
    old.dateList[68 + 7] = "20010301";  // the last Webelos date before the badge
    old.dateList[87] = "20010401";      // the first Tiger bead
    old.flags.arrowPoints[1].b[11] = 1; // the last of the flags
    old.awards.specialAwardNames[0] = "Leave No Trace";
    old.awards.pinFlag = 1; // the last of the awards
    RecordTS record(FileTS::Advancement);
    // The old bytes are laid at the start of the larger record, and the upgrade then rearranges
    // them in place.
    std::ranges::copy(oldRecord.Bytes(), record.Bytes().begin());
    UpgradeAdvancementTS(record);

    const auto& advancement = record.As<ADVANCEMENT_TS>();
    EXPECT_EQ(advancement.movedUpFromTiger, 5);
    EXPECT_EQ(advancement.badgeNumbers[0], 3);
    EXPECT_EQ(advancement.badgeNumbers[1], -1);
    EXPECT_EQ(advancement.badgeMarks[1][19], 1);
    // The rows grew beyond 20 marks, so each has to be moved by itself. Mark 19 of row 1 was
    // element 1 * 20 + 19 = 39; in rows of at least 21 it is element 40 or later.
    EXPECT_EQ(advancement.badgeMarks[1][20], 0);
    // Entry 21 lies before the added requirements and keeps its index.
    EXPECT_EQ(advancement.dateList[21], "20010105");
    EXPECT_EQ(advancement.flags.arrowPoints[1].b[11], 1);
    EXPECT_EQ(advancement.awards.specialAwardNames[0], "Leave No Trace");
    EXPECT_EQ(advancement.awards.pinFlag, 1);
    EXPECT_EQ(advancement.layoutMark, 1);
    // The Webelos list gained a requirement: the old seventh date is now the eighth, and the seventh is N/A; so did
    // the Arrow of Light list, and what follows moved on by two.
    EXPECT_EQ(advancement.dateList[76], "20010301");
    EXPECT_EQ(advancement.dateList[75], "N/A");
    EXPECT_EQ(advancement.dateList[89], "20010401");
}

TEST_F(RecordsTS, ListsGrowInTheirFreeEntries)
{
    RecordTS list(FileTS::UserList);
    // A position that is there already, whatever its case, gives its entry; a new one takes a free
    // entry, here 41.
    EXPECT_EQ(AddPositionTS(list, "den leader", false), 7);
    EXPECT_EQ(AddPositionTS(list, "Pack Photographer", false), 41);
    EXPECT_EQ(list.As<USER_LIST_TS>().positionCodes[41], "MC");
    EXPECT_EQ(AddActivityTypeTS(list, " Picnic ", "Amount"), 5);
    leader.WillAnswer("Duplicate Type");
    // Unlike a position, a type that exists is refused with -1.
    EXPECT_EQ(AddActivityTypeTS(list, "camping", "Nights"), -1);
    EXPECT_EQ(FindActivityTypeTS(list, "Picnic"), 5);

    RecordTS advancement(FileTS::AdvancementOld);
    ASSERT_TRUE(AddSpecialAwardTS(advancement, "Zoo Trip", "20010101"));
    ASSERT_TRUE(AddSpecialAwardTS(advancement, "arrow of light", "20010202"));
    auto& awards = advancement.As<ADVANCEMENT_TS_OLD>().awards;
    // Case is ignored in the ordering: by character codes Z would come before a.
    EXPECT_EQ(awards.specialAwardNames[0], "arrow of light");
    EXPECT_EQ(awards.specialAwardPresent[0], 1);
    EXPECT_EQ(awards.specialAwardDates[1], "20010101");
    // A name in entry 99 makes the list full, even with the entries between still free.
    awards.specialAwardNames[99] = "Last";
    EXPECT_FALSE(AddSpecialAwardTS(advancement, "Another", "20010303"));

    RecordTS household(FileTS::ParentData);
    for (int scout = 0; scout < 10; ++scout)
        ASSERT_TRUE(AddScoutToHouseholdTS(household, scout));
    // Scout 4 is already there, so this succeeds without needing a place; an eleventh scout does
    // not fit.
    EXPECT_TRUE(AddScoutToHouseholdTS(household, 4));
    EXPECT_FALSE(AddScoutToHouseholdTS(household, 10));
}

} // namespace
