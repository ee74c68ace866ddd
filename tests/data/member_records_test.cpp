/*
 * Puts scouts, adults, POCs and households through their indexes and records in memory, writes
 * them to the files of an empty pack and reads them back. An index keeps record numbers in the
 * order of names, so the tests tell apart a position in that order and the number stored there.
 * Reread and Stored fetch what the disk holds, while the leader object answers the messages that a
 * call brings up. RepairDataFiles and DataFilesDamaged are shared state that decides, or tells,
 * how a bad file is read.
 */
#include "kvl/foundation/text/format.h"
#include "tests/support/empty_pack.h"

namespace {

using testing::ElementsAre;

class MemberRecords : public EmptyPack {
protected:
    static QStringList Names(const auto& index)
    {
        QStringList names;
        for (const int number : index.Records())
            names << index.FormatName(number);
        return names;
    }
};

TEST_F(MemberRecords, ScoutsAreScrambledListedByNameAndTheirNumbersUsedAgain)
{
    AddScout("Smithson", "Abe");
    const int zed = AddScout("smith", "Zed");
    AddScout("Young", "Carl");
    AddScout("Adams", "Dan");
    const QByteArray file = FileContent("home/Data/ScoutData.ln4");
    // Four records of 6236 bytes each.
    EXPECT_EQ(file.size(), 24'944);
    for (const char* name : {"Smithson", "Young", "Adams"})
        EXPECT_FALSE(file.contains(name));

    Reread();
    // Case doesn't count in the order: "smith" comes before "Smithson" because it is the shorter
    // of the two, not because of its small letter.
    EXPECT_THAT(Names(ScoutIndex), ElementsAre("Adams,   Dan", "smith,   Zed", "Smithson,   Abe", "Young,   Carl"));
    EXPECT_EQ(StoredScout(zed).name.last, "smith");
    // Find gives a position in the order, Delete takes one and returns the record number freed
    // there. Positions begin at 1, so 0 can mean that nothing was found.
    EXPECT_EQ(ScoutIndex.Delete(ScoutIndex.Find(zed)), zed);
    EXPECT_EQ(ScoutIndex.Find(zed), 0);
    // The freed number 1 goes to the next scout, while his place in the order follows his name:
    // Adams 3, Smithson 0, Young 2, Zorn 1.
    EXPECT_EQ(AddScout("Zorn", "Ed"), zed);
    EXPECT_THAT(ScoutIndex.Records(), ElementsAre(3, 0, 2, 1));
}

TEST_F(MemberRecords, AnIndexAsksAboutDuplicatesAndStopsWhenFull)
{
    ScoutIndex.Add("Smith", "Tom", "", "", true);
    leader.WillAnswer("Duplicate Name in Scout File", "No");
    EXPECT_EQ(ScoutIndex.Add("SMITH", "tom", "", "", true), 0);
    leader.WillAnswer("Duplicate Name in Scout File", "Yes");
    // The last argument asks for record number 200. The result is the position: 1, since the new
    // entry goes ahead of the equal name. Asking for 200 again below gives 0, as that number is
    // taken.
    EXPECT_EQ(ScoutIndex.Add("SMITH", "tom", "", "", true, 200), 1);
    EXPECT_THAT(ScoutIndex.Records(), ElementsAre(200, 0));
    EXPECT_EQ(ScoutIndex.Add("Taken", "Number", "", "", false, 200), 0);

    // Two scouts are listed already, so counting from 2 fills the index exactly.
    for (int n = 2; n < MaxScouts; ++n)
        ASSERT_NE(ScoutIndex.Add(Format("Scout %d", n), "A", "", "", true), 0);
    leader.WillAnswer("The maximum number of scouts has already been reached.");
    EXPECT_EQ(ScoutIndex.Add("One", "More", "", "", true), 0);
    // Number 200 was given out of turn, and still no number may be missing or occur twice. Element
    // 0 is left out because positions begin at 1.
    EXPECT_TRUE(IsCompleteOrder(std::span(ScoutIndex.order).subspan(1)));

    // With every household in use but 17, that one must be found; after it, none is left.
    ParentIndex.used.fill(1);
    ParentIndex.Free(17);
    EXPECT_EQ(ParentIndex.Allocate(), 17);
    leader.WillAnswer("Error in parent file.");
    EXPECT_EQ(ParentIndex.Allocate(), NoRecord);
}

TEST_F(MemberRecords, NamesFollowThePreferences)
{
    AdultIndex.Add("Smith", "John", "Q", "Jr.", false);
    AddPOC("Nolan", "Ann", [](POC_DATA& poc) { poc.name.title = "Dr."; });
    AddPOC("Abel", "Bo", [](POC_DATA& poc) {
        poc.kind = POCKind::Organization;
        poc.employer = "Pine Lake Campground Company";
    });
    // An organization is listed and sorted by its employer's name: as Abel it would have come
    // first.
    EXPECT_THAT(Names(POCIndex), ElementsAre("Nolan,   Ann", "Pine Lake Campground Company"));
    Preferences.hide.lastNameToInitial = 1;
    EXPECT_EQ(AdultIndex.FormatName(0), "Smith,   John");
    // The second argument lets the hiding preference apply; without it the last name stays whole,
    // as in the line above.
    EXPECT_EQ(AdultIndex.FormatName(0, true), "S, John");
    Preferences.formalNames = 1;
    EXPECT_EQ(AdultIndex.FormatName(0, true), "S, John Q Jr.");
    EXPECT_EQ(POCIndex.FormatName(0), "Nolan,   Dr. Ann ");
    EXPECT_EQ(AdultIndex.FormatName(NoRecord), "");
}

TEST_F(MemberRecords, ABadIndexIsDamageThatOnlyTheRepairGetsToSee)
{
    AddScout("Adams", "Dan");
    AddScout("Smith", "Tom");
    const SCOUT_INDEX sound = ScoutIndex;
    // In turn: a negative count, a count too high, a record number too high, a negative one, and
    // number 0 listed twice, since order[1] holds it already.
    const struct {
        int count;
        int second;
    } cases[] = {{-1, 1}, {251, 1}, {2, 250}, {2, -1}, {2, 0}};
    for (const auto& [count, second] : cases) {
        ScoutIndex = sound;
        ScoutIndex.count = count;
        ScoutIndex.order[2] = second;
        // The flag stays set once damage is found, so each round clears it before it can prove
        // anything.
        DataFilesDamaged = false;
        ASSERT_TRUE(ScoutIndex.Write());
        leader.WillAnswer("Unable to Read File").WillAnswerFatalError();
        EXPECT_FALSE(ScoutIndex.Read());
        EXPECT_TRUE(DataFilesDamaged && ScoutIndex.Records().empty());

        // During a repair the same file is read as it stands, so that the repair can work on it.
        // The rollback ends with the round, and the next bad index is refused again.
        const QScopedValueRollback repairing(RepairDataFiles, true);
        EXPECT_TRUE(ScoutIndex.Read());
        EXPECT_EQ(std::pair(ScoutIndex.count, ScoutIndex.order[2]), std::pair(count, second));
    }

    // A free number that is in use would have the next scout written over another.
    DataFilesDamaged = false;
    ScoutIndex = sound;
    ScoutIndex.order[3] = 0;
    // The read accepts this index, as the wrong number lies beyond the two scouts listed. Numbers
    // 0 and 1 are in use, so the next scout gets 2.
    ASSERT_TRUE(ScoutIndex.Write() && ScoutIndex.Read());
    EXPECT_EQ(AddScout("Young", "Carl"), 2);
}

TEST_F(MemberRecords, ImpossibleNumbersFromAFileSelectNothing)
{
    // The writes store these values as they are; it is the read that replaces them.
    AdultData.householdLink = 2501;
    AdultData.positions.index[0] = 100;
    AdultData.positions.den[0] = -7;
    AdultData.medical.healthFormB = "n/a";
    ParentData.scouts = {4, 900, 6};
    ParentData.scoutCount = 3;
    UnitInfo.scoutDen[0] = 31;
    UnitInfo.denLevel[0] = DenLevel(8);
    ASSERT_TRUE(AdultData.Write(0) && ParentData.Write(0) && UnitInfo.Write());

    Reread();
    const ADULT_DATA adult = StoredAdult(0);
    EXPECT_THAT((std::array{adult.householdLink, adult.positions.index[0], adult.positions.den[0]}),
                ElementsAre(NoRecord, 0, UnassignedDen));
    EXPECT_EQ(adult.medical.healthFormB, "");
    ASSERT_TRUE(ParentData.Read(0));
    // Number 900 is dropped and the 6 moves up, so the brothers stay together at the front.
    EXPECT_THAT(ParentData.scouts, ElementsAre(4, 6, -1, -1, -1, -1, -1, -1, -1, -1));
    EXPECT_EQ(UnitInfo.DenOf(0), UnassignedDen);
    EXPECT_EQ(DenDisplayName(0), "");

    // In repair mode the read leaves the impossible values in place.
    RepairDataFiles = true;
    EXPECT_EQ(StoredAdult(0).householdLink, 2501);
    EXPECT_TRUE(Stored<PARENT_DATA>(0).HasScout(900));
}

TEST_F(MemberRecords, AHouseholdHoldsTenBrothersOnceEach)
{
    // Twelve calls for ten different scouts. Adding one who is there already succeeds and takes no
    // place, even when the household is full, as the second 9 shows.
    for (const int scout : {0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 9})
        EXPECT_TRUE(ParentData.AddScout(scout));
    EXPECT_FALSE(ParentData.AddScout(10));
    // The result is the number of scouts left, which a scout who isn't in the household doesn't
    // change.
    EXPECT_EQ(ParentData.RemoveScout(0), 9);
    EXPECT_EQ(ParentData.RemoveScout(77), 9);
    EXPECT_THAT(ParentData.scouts, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, NoRecord));
}

TEST_F(MemberRecords, TheLeadershipHistoryKeepsItsFifteenNewestEntries)
{
    // This entry and the fourteen years below make fifteen. Without a date it ranks as the oldest,
    // wherever it was added.
    AdultData.AddLeadershipHistory("Undated", "", "", true);
    for (int year = 2001; year <= 2014; ++year)
        AdultData.AddLeadershipHistory(Format("In %d", year), Format("%d0901", year), "", true);
    EXPECT_EQ(AdultData.history.title.front(), "In 2014");
    EXPECT_EQ(AdultData.history.title.back(), "Undated");

    leader.WillAnswer("Leadership History is full.");
    // The new entry pushes out "Undated". The one from 1999 is older than all that are kept, so it
    // isn't taken in, and "In 2001" stays last.
    AdultData.AddLeadershipHistory("Cubmaster", "20200101", "20210101", true);
    AdultData.AddLeadershipHistory("Long ago", "19990101", "", false);
    EXPECT_EQ(AdultData.history.to.front(), "20210101");
    EXPECT_EQ(AdultData.history.title.back(), "In 2001");

    AdultData.DeleteLeadershipHistory(0);
    EXPECT_EQ(AdultData.history.title.front(), "In 2014");
    EXPECT_EQ(AdultData.history.title.back(), "");
}

TEST_F(MemberRecords, AwardsAndCoursesSortByNameAndThenNewestFirst)
{
    AdultData.AddSpecialAward("Whittling", "20200101", true);
    AdultData.AddSpecialAward("archery", "20190101", false);
    AdultData.AddSpecialAward("Archery", "20210101", true);
    const SpecialAwardList& awards = AdultData.specialAwards;
    EXPECT_THAT(std::span(awards.date).first(4), ElementsAre("20210101", "20190101", "20200101", ""));
    // The presented marks must move with their awards when the list is sorted.
    EXPECT_THAT(std::span(awards.presented).first(4), ElementsAre(1, 0, 1, 0));
    EXPECT_TRUE(awards.Has("WHITTLING") && awards.Has("ARCHERY", "20190101"));
    // Name and date must belong to the same award: this date is that of the whittling.
    EXPECT_FALSE(awards.Has("Archery", "20200101"));
    while (awards.Count() < SpecialAwardList::Capacity)
        ASSERT_TRUE(AdultData.AddSpecialAward("Knot", "20200101", false));
    EXPECT_FALSE(AdultData.AddSpecialAward("One more", "20200101", false));

    // A course that is not defined goes by "Unknown/Discontinued", not by its code.
    AdultData.AddTraining("AAA", "20220101");
    AdultData.AddTraining("ACPR", "20180101");
    AdultData.AddTraining("ACPR", "20200101");
    EXPECT_THAT(std::span(AdultData.training.date).first(4), ElementsAre("20200101", "20180101", "20220101", ""));
    EXPECT_TRUE(AdultData.HasTraining("acpr"));
    // Counts entries, not different courses: ACPR was taken twice.
    EXPECT_EQ(AdultData.TrainingCount(), 3);
}

} // namespace
