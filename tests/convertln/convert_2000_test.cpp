/*
 * Runs the converter's dialogs over packs written in the form of edition 2000 and reads the new
 * files back. Each test builds its packs with Pack2000, writes them below the LN2000 folder and
 * answers the dialogs through leader in the order in which they appear. It then points FileDir at
 * the converted set and calls ReadNewFiles, which loads the shared indexes that the checks look
 * at. One test has an active set refused and then converted, the other goes on from an active set
 * to an archive.
 */
#include "convertln/edition_2000/advancement_layouts.h"
#include "convertln/edition_2000/member_layouts.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "tests/convertln/converter_run.h"
#include "tests/convertln/edition_2000.h"

namespace {

// ConvertLN with the files of a Lanternova 2000 installation in the home folder.
class Conversion2000 : public ConverterRun {
protected:
    // Picks the older edition on top of what StartActive does, and returns the leader so that
    // calls can be chained.
    Leader& StartActive2000() { return StartActive().Press("Lanternova 2000"); }

    const QString old2000 = Path("LN2000/Data");
};

TEST_F(Conversion2000, APackLevelSystemConvertsWithAHouseholdForEachScout)
{
    Pack2000 pack;
    // "DEN" makes the first attempt fail; the same pack is written again further down with "Pack"
    // in its place.
    pack.SetVersion("LNW 2.0", "DEN", "\n");
    // The Add calls return record numbers, and the checks read the new files with them: a member
    // keeps his number across the conversion.
    const int tom = pack.AddScout("Smith", "Tom", 2, {}, [](Raw2000& advancement) {
        advancement.As<ADVANCEMENT_2000>().bobcatBadge.date = "19991010"; // his Bobcat badge
    });
    const int ben = pack.AddScout("Smith", "Ben", 2);
    const int ann = pack.AddAdult("Jones", "Ann", [](Raw2000& raw) {
        ADULT_GENERAL_2000& adult = raw.As<ADULT_GENERAL_2000>();
        adult.positionCodes[0] = 27; // Den Leader
        // Den 2 here is read back as 1 at the end, so the conversion has to lower the number by
        // one.
        adult.positionDens[0] = 2;
        adult.courses[0] = "cpr";
        adult.courseDates[0] = "19990501";
    });
    pack.SetActivityType(0, 'C', "Camp");
    pack.SetActivityType(1, 'M', "MTG");
    const int camp = pack.AddActivity(0, "20000610", 'C', "Spring camp");
    pack.Attend(camp, tom, 158); // two nights
    // Belongs to den 2 and not to the pack, so the pack's activities must hold one record after
    // the conversion, the camp.
    pack.AddActivity(2, "20000612", 'M', "Den meeting");
    pack.Write(old2000, true);
    PutFile("LN2000/LNOVA.TXT", "Bring rope");
    // This version's own preferences, which hold no Webden settings of an older edition.
    PutFile("home/Preferences.kvl", QByteArray(4000, 'x'));

    StartActive2000().Fill("Location:", old2000).Press("Convert ACTIVE Files");
    leader.Answer("Data can only be converted on a Pack level system when all of the dens have been uploaded.");
    // "Yes" leaves the conversion at the first area that failed, and the dialog for the active
    // files comes back.
    leader.Expect("Conversion Error - ACTIVE FILES").Answer("Unable to convert:\n\n\tUnit General Information", "Yes");
    leader.Answer("One or more errors occured while converting your LN2K Active Data Files.");

    // Leading blanks and small letters must not matter when the version is checked.
    pack.SetVersion("  lnw 2.0", "Pack");
    pack.Write(old2000, true);
    // The location is not filled in again: the dialog still holds that of the first attempt.
    leader.Expect("Convert Active Data Files").Press("Convert ACTIVE Files").Answer("Active data conversion complete");
    leader.Answer("Do you have any members in the archive that need to be converted?", "No");
    leader.Answer("appears to have been successful");
    EXPECT_TRUE(ended);
    EXPECT_EQ(FileContent("home/ConvertStatus.kvl"), "0");
    EXPECT_EQ(FileContent("home/notes.txt"), "Bring rope");
    EXPECT_FALSE(QFileInfo::exists(Path("home/webden_settings.txt")));

    FileDir[DataSet::Active] = Path("home/Data");
    ReadNewFiles();
    ASSERT_EQ(ScoutIndex.count, 2);
    std::set<int> households;
    // Both scouts are called Smith, and still each must be the one scout of his household. The set
    // then shows that the two households are different records.
    for (const int scout : {tom, ben}) {
        SCOUT_DATA record;
        ASSERT_TRUE(record.Read(scout));
        PARENT_DATA home;
        ASSERT_TRUE(home.Read(record.household));
        EXPECT_THAT(home.Scouts(), testing::ElementsAre(scout));
        households.insert(record.household);
    }
    EXPECT_EQ(households.size(), 2);
    ADVANCEMENT advancement;
    ASSERT_TRUE(advancement.Read(tom));
    EXPECT_EQ(advancement.RankDate(Rank::Bobcat), "19991010");

    ADULT_DATA adult;
    ASSERT_TRUE(adult.Read(ann));
    EXPECT_EQ(adult.positions.den[0], 1);

    ACTIVITY activities;
    ASSERT_TRUE(activities.Read());
    ASSERT_EQ(activities.Records().size(), 1);
    const int first = activities.Records()[0];
    // The type was entered as "Camp"; the new record has the full name of the built-in type.
    EXPECT_EQ(activities.type[first], "Camping");
}

TEST_F(Conversion2000, AnArchiveComesFromItsOwnFiles)
{
    // The two packs share no name, so finding Gray at the end shows that the archive was read from
    // its own folder and not from the active one.
    Pack2000 active;
    active.AddScout("Smith", "Tom");
    active.Write(old2000);
    Pack2000 archive(true);
    archive.AddScout("Gray", "Old");
    archive.AddAdult("Gray", "Pat");
    archive.Write(Path("LN2000/Archive"));

    StartActive2000()
        .Fill("Location:", old2000)
        .Press("Convert ACTIVE Files")
        .Answer("Active data conversion complete");
    leader.Answer("Do you have any members in the archive that need to be converted?", "Yes");
    leader.Expect("Convert Archive Data Files").Fill("Location:", Path("LN2000/Archive"));
    leader.Press("Convert ARCHIVE Files").Answer("Archive data conversion complete").Answer("another archive", "No");
    leader.Answer("appears to have been successful");

    // The first archive goes into "Archive 1" below the data folder. The indexes are loaded from
    // there, so both counts are those of the archive alone.
    FileDir[DataSet::Archive] = Path("home/Data/Archive 1");
    ReadNewFiles(DataSet::Archive);
    EXPECT_EQ(ScoutIndex.count, 1);
    EXPECT_EQ(AdultIndex.count, 1);
    SCOUT_DATA scout;
    ASSERT_TRUE(scout.Read(0));
    EXPECT_EQ(scout.name.last, "Gray");
}

} // namespace
