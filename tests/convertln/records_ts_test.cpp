#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/operations.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "tests/support/scratch.h"

#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

class RecordsTS : public Scratch {
protected:
    RecordsTS() { MakePrivateFolder(old); }
    qint64 SizeOf(const QString& name) const { return QFileInfo(old + "/" + name).size(); }

    const QString old = Path("old");
};

TEST_F(RecordsTS, FilesAreNamedForTheSetAndStoredAsTheyStand)
{
    const QScopedValueRollback extension(ExtensionTS, QString(".ln21t"));
    const QScopedValueRollback set(FileSet, DataSet::Transfer);
    RecordTS scout(FileTS::ScoutData);
    ASSERT_TRUE(scout.Create(old));
    scout.As<SCOUT_DATA_TS>().name.last = "Smith";
    scout.As<SCOUT_DATA_TS>().household = 7;
    ASSERT_TRUE(scout.Write(old, 3));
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

    FileSet = DataSet::Active;
    ASSERT_TRUE(attendance.Create(old));
    EXPECT_EQ(SizeOf("Attend.ln21t"), 300 * 2000);
    // The kind word names a fund's file; den files always carry ".ln21".
    fund.SetInt(AtTS::FundKind, 0);
    ASSERT_TRUE(fund.Create(old));
    RecordTS den(FileTS::DenActiv);
    ASSERT_TRUE(den.Create(old, 2));
    EXPECT_TRUE(QFileInfo::exists(old + "/ScoutFund.ln21t"));
    EXPECT_TRUE(QFileInfo::exists(old + "/DenActiv03.ln21"));
    leader.WillAnswer("Record Out of Range");
    EXPECT_FALSE(read.Read(old, 250));
}

TEST_F(RecordsTS, AnIndexKeepsNamesInOrderAndRefusesTheOneTooMany)
{
    RecordTS index(FileTS::ScoutIndex);
    EXPECT_EQ(AddToIndexTS(index, "Smith", "Tom", true), 1);
    EXPECT_EQ(AddToIndexTS(index, "Adams", "Ben", true), 1);
    leader.WillAnswer("Duplicate Name in Scout File - Save anyway?", "No");
    EXPECT_EQ(AddToIndexTS(index, "SMITH", "tom", true), 0);
    // Unasked, the same name goes before the one there.
    EXPECT_EQ(AddToIndexTS(index, "SMITH", "tom", false), 2);
    const SCOUT_INDEX_TS& scouts = index.As<SCOUT_INDEX_TS>();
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
    RecordTS old(FileTS::AdvancementOld);
    old.SetInt(0, 5);
    old.SetInt(AtTS::OldBadgeNumbers, 3);      // badge 3 in slot 0
    old.SetInt(564 + 80 * 1 + 4 * 19, 1);      // slot 1, the last of its 20 marks
    old.SetText(4313 + 9 * 21, 9, "20010105"); // the first date of the Bobcat section
    old.SetText(4925 + 9 * 7, 9, "20010301");  // the last Webelos date before the badge
    old.SetText(6520, 20, "Leave No Trace");
    RecordTS advancement(FileTS::Advancement);
    std::ranges::copy(old.Bytes(), advancement.Bytes().begin());
    UpgradeAdvancementTS(advancement);

    EXPECT_EQ(advancement.Int(0), 5);
    EXPECT_EQ(advancement.Int(AtTS::BadgeNumbers), 3);
    EXPECT_EQ(advancement.Int(AtTS::BadgeMarks + 92 + 4 * 19), 1);
    EXPECT_EQ(advancement.Int(AtTS::BadgeMarks + 92 + 4 * 20), 0);
    EXPECT_EQ(advancement.Text(4561 + 9 * 21, 9), "20010105");
    EXPECT_EQ(advancement.Text(6784, 20), "Leave No Trace");
    EXPECT_EQ(advancement.Int(AtTS::AdvancementLayout), 1);
    // The Webelos list gained a requirement: the old seventh date is now the eighth, and the seventh is N/A.
    EXPECT_EQ(advancement.Text(5245, 9), "20010301");
    EXPECT_EQ(advancement.Text(5236, 9), "N/A");
}

TEST_F(RecordsTS, ListsGrowInTheirFreeEntries)
{
    RecordTS list(FileTS::UserList);
    EXPECT_EQ(AddPositionTS(list, "den leader", false), 7);
    EXPECT_EQ(AddPositionTS(list, "Pack Photographer", false), 41);
    EXPECT_EQ(list.Text(AtTS::ListPositionCodes + 3 * 41, 3), "MC");
    EXPECT_EQ(AddActivityTypeTS(list, " Picnic ", "Amount"), 5);
    leader.WillAnswer("Duplicate Type");
    EXPECT_EQ(AddActivityTypeTS(list, "camping", "Nights"), -1);
    EXPECT_EQ(FindActivityTypeTS(list, "Picnic"), 5);

    RecordTS advancement(FileTS::AdvancementOld);
    ASSERT_TRUE(AddSpecialAwardTS(advancement, "Zoo Trip", "20010101"));
    ASSERT_TRUE(AddSpecialAwardTS(advancement, "arrow of light", "20010202"));
    EXPECT_EQ(advancement.Text(6520, 20), "arrow of light");
    EXPECT_EQ(advancement.Int(6120), 1);
    EXPECT_EQ(advancement.Text(8520 + 9, 9), "20010101");
    advancement.SetText(6520 + 20 * 99, 20, "Last");
    EXPECT_FALSE(AddSpecialAwardTS(advancement, "Another", "20010303"));

    RecordTS household(FileTS::ParentData);
    for (int scout = 0; scout < 10; ++scout)
        ASSERT_TRUE(AddScoutToHouseholdTS(household, scout));
    EXPECT_TRUE(AddScoutToHouseholdTS(household, 4));
    EXPECT_FALSE(AddScoutToHouseholdTS(household, 10));
}

} // namespace
