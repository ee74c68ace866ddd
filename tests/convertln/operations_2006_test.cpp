/*
 * Exercises the operations on edition 2006 records: merging a den's activities with the pack's,
 * working out attendance, looking up access entries, formatting names, and storing records. A
 * record is filled through the typed reference that As gives, and what an operation changes shows
 * through that same reference. Tests that go to disk work in the folder old, which the fixture
 * makes.
 */
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/operations.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/paths.h"
#include "tests/support/scratch.h"

#include <QScopedValueRollback>

namespace {

class Records2006 : public Scratch {
protected:
    Records2006() { MakePrivateFolder(old); }

    const QString old = Path("old");
};

TEST_F(Records2006, ADensActivitiesGoToItsOwnFileAndJoinThePacksInDateOrder)
{
    Record2006 record(File2006::Activity);
    ASSERT_TRUE(record.Create(old));
    auto& activities = record.As<ACTIVITY_2006>();
    // Den activities are slots 500 to 599 while a den's file is merged in.
    activities.count = 1;
    activities.order[1] = PackActivities2006;
    activities.columns.types[500] = "Hiking";
    activities.columns.dates[500] = "20060301";
    activities.columns.startTimes[500] = "7:00";
    // Dens are counted from 0 here but from 1 in the file name: den 4 goes to DenActiv05.
    ASSERT_TRUE(WriteActivities2006(record, old, 4));
    EXPECT_EQ(ListFiles(old, "DenActiv*"), QStringList{"DenActiv05.ln3"});

    // The pack's own meeting on the same day, at 9:00 in the morning, comes first.
    ASSERT_TRUE(record.Read(old));
    activities.count = 1;
    activities.order[1] = 0;
    activities.columns.types[0] = "Meeting";
    activities.columns.dates[0] = "20060301";
    // The den's 7:00 has no startsBeforeNoon set and so falls in the evening. Comparing the hours
    // alone would put 7:00 before 9:00 and turn the order round.
    activities.columns.startTimes[0] = "9:00";
    activities.columns.startsBeforeNoon[0] = 1;
    ASSERT_TRUE(record.Write(old));
    ASSERT_TRUE(ReadActivities2006(record, old, true, 4));
    EXPECT_EQ(activities.count, 2);
    EXPECT_EQ(activities.order[1], 0);
    EXPECT_EQ(activities.order[2], PackActivities2006);
    EXPECT_EQ(activities.columns.types[500], "Hiking");

    // With false, the den's activity stands alone: the count drops to 1 and the pack's slot 0
    // comes back blank.
    ASSERT_TRUE(ReadActivities2006(record, old, false, 4));
    EXPECT_EQ(activities.count, 1);
    EXPECT_EQ(activities.order[1], PackActivities2006);
    EXPECT_EQ(activities.columns.types[0], "");
}

TEST_F(Records2006, AttendanceCountsTheScoutsOfTheDen)
{
    Record2006 attendance(File2006::Attend), index(File2006::ScoutIndex), unit(File2006::UnitInfo);
    index.As<SCOUT_INDEX_2006>().count = 3;
    for (const int scout : {0, 1, 2}) {
        index.As<SCOUT_INDEX_2006>().order[scout + 1] = scout;
        unit.As<UNIT_INFO_2006>().scoutDen[scout] = scout == 2 ? 5 : 1;
    }
    attendance.As<ATTEND_2006>().scouts[0] = 1;
    attendance.As<ATTEND_2006>().scouts[1] = -42;
    int attended = 0, expected = 0;
    for (const int scout : {0, 1, 2})
        ScoutAttended2006(attendance, scout, &attended, &expected);
    EXPECT_EQ(std::pair(attended, expected), std::pair(1, 2));
    // The divisor is the number of scouts in the den, not the expected count above. Den 1 has
    // scouts 0 and 1, of whom one attended, which gives 50; -1 takes the whole pack, 1 of 3, which
    // gives 33; den 5 has only scout 2, who did not attend.
    EXPECT_EQ(ScoutAttendancePercent2006(attendance, index, unit, 1), 50);
    EXPECT_EQ(ScoutAttendancePercent2006(attendance, index, unit, -1), 33);
    EXPECT_EQ(ScoutAttendancePercent2006(attendance, index, unit, 5), 0);
}

TEST_F(Records2006, AccessEntriesAndNames)
{
    Record2006 access(File2006::DBAccess);
    access.As<DB_ACCESS_2006>().passwords[3] = "XYZ";
    access.As<DB_ACCESS_2006>().dens[3] = 2;
    EXPECT_EQ(FindAccessEntry2006(access, "XYZ"), 3);
    EXPECT_EQ(FindAccessEntry2006(access, ""), -1);
    EXPECT_TRUE(IsDenRestricted2006(access, 3));
    EXPECT_FALSE(IsDenRestricted2006(access, 0));
    EXPECT_FALSE(IsDenRestricted2006(access, Preferences2006{}));
    EXPECT_TRUE(IsDenRestricted2006(access, Preferences2006{.accessPassword = "XYZ"}));

    Record2006 adults(File2006::AdultIndex);
    ADULT_INDEX_2006& names = adults.As<ADULT_INDEX_2006>();
    names.lastNames[7] = "Jones";
    names.firstNames[7] = "Ann";
    names.initials[7] = "B";
    names.suffixes[7] = "Jr";
    const Preferences2006 formal{.formalNames = true};
    EXPECT_EQ(FormatAdultName2006(adults, 7, Preferences2006{}), "Jones,   Ann");
    EXPECT_EQ(FormatAdultName2006(adults, -1, formal), "");
    EXPECT_EQ(FormatAdultName2006(adults, 7, formal), "Jones,   Ann B Jr");

    names.count = 1;
    names.kept25512[4488] = 77;
    ClearIndex2006(adults, true);
    EXPECT_EQ(names.count, 0);
    EXPECT_EQ(names.order[500], 499);
    // Blank parts are not trimmed: the comma, its three spaces and the spaces before the empty
    // initial and suffix remain, five spaces in all.
    EXPECT_EQ(FormatAdultName2006(adults, 7, formal), ",     ");
    // The flag true spares this area while the names are wiped; false clears it too.
    EXPECT_EQ(names.kept25512[4488], 77);
    ClearIndex2006(adults, false);
    EXPECT_EQ(names.kept25512[4488], 0);
}

TEST_F(Records2006, ANewAttendanceFileHoldsEveryActivity)
{
    Record2006 attendance(File2006::Attend);
    ASSERT_TRUE(attendance.Create(old));
    EXPECT_EQ(GetFileSize(old + "/Attend.ln3"), 600 * 3000);
    // A scrambled record keeps its zero bytes, and reads back as it was written.
    Record2006 scout(File2006::ScoutData);
    scout.As<SCOUT_DATA_2006>().name.first = "Tom";
    ASSERT_TRUE(scout.Create(old));
    scout.As<SCOUT_DATA_2006>().name.first = "Tom";
    ASSERT_TRUE(scout.Write(old, 7));
    const QByteArray stored = FileContent("old/ScoutData.ln3").mid(7 * 4588, 4588);
    // Nine bytes are not zero: three for Tom and six others, among them the household of -1 that a
    // fresh record starts with.
    EXPECT_EQ(stored.count('\0'), 4588 - 3 - 2 - 4);
    EXPECT_NE(stored.mid(offsetof(SCOUT_DATA_2006, name.first), 3), "Tom");
    Record2006 read(File2006::ScoutData);
    ASSERT_TRUE(read.Read(old, 7));
    EXPECT_EQ(read.As<SCOUT_DATA_2006>().name.first, "Tom");
    EXPECT_EQ(read.As<SCOUT_DATA_2006>().household, -1);
}

} // namespace
