/*
 * Checks how codes of edition 2000 become those of the new records, first by plain calls of the
 * converting functions and then on a scout record read from disk. The plain tests share no state
 * and need no files. The last one builds a raw record, writes a whole file of copies into the
 * scratch folder, reads one back through Record2000 and hands its phone to ConvertPhone.
 */
#include "convertln/edition_2000/codes.h"
#include "convertln/edition_2000/records.h"
#include "tests/convertln/edition_2000.h"
#include "tests/support/scratch.h"

#include <gmock/gmock.h>

namespace {

using namespace Edition2000;

TEST(Codes2000, PhonesAndAttendance)
{
    // Kind 2 has no new type and gives an empty optional. Some numbers move: 1 becomes 3, 3
    // becomes 2 and 8 becomes 1, while 0 and 9 both end as 0.
    const std::pair<int, std::optional<int>> phones[] = {
        {0, 0}, {1, 3}, {2, std::nullopt}, {3, 2}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 1}, {9, 0}};
    for (const auto& [kind, expected] : phones)
        EXPECT_EQ(PhoneKindTS(kind), expected) << kind;
    // The step lies between 156, which gives 0, and 157, which gives 10; a small value such as 42
    // comes back negated.
    for (const auto& [value, credit] : {std::pair{156, 0}, {157, 10}, {42, -42}, {0, 0}})
        EXPECT_EQ(AttendanceTS(value), credit) << value;
}

TEST(Codes2000, ActivityTypesMatchBuiltInsExactlyOnlyForActivities)
{
    struct Case {
        const char* abbreviation;
        const char* activity; // as an activity's type
        bool builtIn;         // not added to the types
    };
    // The two results differ in strictness: "Camp" becomes "Camping" while "camp" keeps its
    // spelling, yet both count as built in. "Picnic" and "Mt" pass through unchanged and are not
    // built in.
    const Case cases[] = {
        {"Camp", "Camping", true}, {"camp", "camp", true},      {"SvcPr", "Serv Proj", true},
        {"MTG", "Meeting", true},  {"meet", "Meeting", true},   {"OUTNG", "Outing", true},
        {"Hike", "Hiking", true},  {"Picnic", "Picnic", false}, {"Mt", "Mt", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ActivityTypeTS(c.abbreviation, false), c.activity) << c.abbreviation;
        EXPECT_EQ(IsBuiltInTypeTS(c.abbreviation), c.builtIn) << c.abbreviation;
    }
}

TEST(Codes2000, PositionsAndRelations)
{
    EXPECT_EQ(PositionCodeTS(27).number, 7);
    EXPECT_EQ(PositionCodeTS(34).number, 19);
    EXPECT_EQ(PositionCodeTS(26).kind, PositionTS::Kind::Dropped);
    EXPECT_EQ(PositionCodeTS(5).kind, PositionTS::Kind::ByTitle);
    EXPECT_EQ(RelationTS(4), 3);
    EXPECT_EQ(RelationTS(10), 11);
    // A negative code gets 11, as code 10 does, so a damaged record still yields a relation.
    EXPECT_EQ(RelationTS(-3), 11);
    EXPECT_EQ(TrainingCourseTS("cPr"), "Adult CPR");
}

class Phones2000 : public Scratch {};

TEST_F(Phones2000, APhoneOfTheOldKindTwoIsOnlyAText)
{
    Raw2000 raw(File2000::ScoutGeneral);
    raw.As<SCOUT_GENERAL_2000>().phone.areaCode = "555";
    raw.As<SCOUT_GENERAL_2000>().phone.number = "123-4567";
    const QString folder = Path("old");
    // The file gets as many equal records as the edition declares for it, so record 3 is there to
    // be read.
    QByteArray content;
    for (int i = 0; i < InfoOf(File2000::ScoutGeneral).count; ++i)
        content += raw.Bytes();
    PutFile("old/cubgen.dat", content); // found in any case
    Record2000 scout(File2000::ScoutGeneral);
    ASSERT_TRUE(scout.Read(folder, 3));
    const PHONE_2000& old = scout.As<SCOUT_GENERAL_2000>().phone;
    PHONE_NUMBER phone;
    // Both calls fill the same phone, so the checks for kind 2 must come before the call with kind
    // 8. Kind 2 returns the number as text and leaves the phone empty; kind 8 returns no text and
    // fills the phone.
    EXPECT_EQ(ConvertPhone(phone, 2, scout, old), "(555) 123-4567");
    EXPECT_EQ(phone.type, PhoneType::None);
    EXPECT_TRUE(phone.areaCode.IsEmpty() && phone.number.IsEmpty());
    EXPECT_EQ(ConvertPhone(phone, 8, scout, old), std::nullopt);
    EXPECT_EQ(phone.type, PhoneType::Work);
    EXPECT_EQ(phone.number, "123-4567");
    // Set up before the read, since the message comes from within Read.
    leader.WillAnswer("Record Out of Range: 200");
    EXPECT_FALSE(scout.Read(folder, 200)); // beyond the file's records
}

} // namespace
