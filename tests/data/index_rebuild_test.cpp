#include "lanternova/data/store/attendance_clearing.h"
#include "lanternova/data/store/index_rebuild.h"
#include "lanternova/data/store/record_updates.h"
#include "tests/support/empty_pack.h"

namespace {

using testing::ElementsAre;

class IndexRebuild : public EmptyPack {
protected:
    QStringList Photos() const { return QDir(Path("home/Data/Photo")).entryList(QDir::Files); }
};

TEST_F(IndexRebuild, NamesFollowThePreferenceAndStrayFilesGo)
{
    const int bill =
        AddScout("Smith", "Bill", {.fill = [] { ScoutData.name.first = "William", ScoutData.photoKind = 3; }});
    const int tom = AddScout("Smith", "Tom");
    // A member's photo is matched in any case; a name that only looks like one is no member's, and stays.
    for (const char* name : {"Scout000.jpg", "Scout000.bmp", "Scout001.gif", "scout001.JPG", "Adult007.jpg",
                             "Unit000.jpg", "Scout0001.jpg", "Scout000.jpg.bak", "Scout00x.jpg"})
        PutFile(QString("home/Data/Photo/") + name, "picture");

    Preferences.formalNames = 1;
    RebuildScoutIndex();
    DeleteOrphanMemberFiles();
    EXPECT_THAT(ScoutIndex.Records(), ElementsAre(tom, bill));
    EXPECT_EQ(ScoutIndex.first[bill], "William");
    EXPECT_THAT(Photos(),
                ElementsAre("Scout000.jpg", "Scout000.jpg.bak", "Scout0001.jpg", "Scout00x.jpg", "Unit000.jpg"));
}

// As the opening cleans up, each folder listed once: what one pass deleted is not looked for by the next.
TEST_F(IndexRebuild, TheOpeningsListingsDeleteAsFreshOnesDo)
{
    const int tom = AddScout("Smith", "Tom", {.fill = [] { ScoutData.photoKind = 3; }});
    const int ann = AddAdult("Jones", "Ann", [](ADULT_DATA& adult) { adult.photoKind = 2; });
    const auto photo = [](const char* prefix, int member, const char* kind) {
        return QString("%1%2.%3").arg(prefix).arg(member, 3, 10, QChar('0')).arg(kind);
    };
    for (const QString& name : {photo("Scout", tom, "jpg"), photo("Scout", tom, "gif"), photo("Scout", 42, "jpg"),
                                photo("Adult", ann, "gif"), photo("Adult", ann, "jpg"), QString("Unit000.jpg")})
        PutFile("home/Data/Photo/" + name, "picture");
    {
        const HeldFolderListings listings;
        RebuildScoutIndex();
        RebuildAdultIndex();
        DeleteOrphanMemberFiles();
    }
    EXPECT_THAT(Photos(), ElementsAre(photo("Adult", ann, "gif"), photo("Scout", tom, "jpg"), "Unit000.jpg"));
}

// The opening reads the members in the order of their places in the files, and leaves in memory the records of the
// last one of each index, as reading them in the index's order did: the record that a window shows next is his.
TEST_F(IndexRebuild, TheRecordsLeftInMemoryAreTheLastListedMembers)
{
    const int zed = AddScout("Young", "Zed");
    AddScout("Brown", "Al");
    ASSERT_TRUE(Advancement.Read(zed));
    Advancement.remarks = "Zed's own";
    ASSERT_TRUE(Advancement.Write(zed));
    Advancement.Init();
    const int bea = AddAdult("Young", "Bea");
    AddAdult("Brown", "Cy");
    const int dee = AddPOC("Young", "Dee");
    AddPOC("Brown", "Eve");
    const HeldFileReads reads;
    RebuildScoutIndex();
    RebuildAdultIndex();
    RebuildPOCIndex();
    ASSERT_EQ(ScoutIndex.Records().back(), zed);
    EXPECT_TRUE(SameBytes(ScoutData, StoredScout(zed)));
    EXPECT_TRUE(SameBytes(ParentData, StoredHouseholdOf(zed)));
    EXPECT_TRUE(SameBytes(Advancement, Stored<ADVANCEMENT>(zed)));
    EXPECT_TRUE(SameBytes(AdultData, StoredAdult(bea)));
    EXPECT_TRUE(SameBytes(POCData, Stored<POC_DATA>(dee)));
}

TEST_F(IndexRebuild, AnUnreadableMemberCostsNoNameAndNoPhoto)
{
    AddScout("Brown", "Al");
    const int tom = AddScout("Smith", "Tom", {.fill = [] { ScoutData.photoKind = 3; }});
    PutFile("home/Data/Photo/Scout001.jpg", "picture");
    QFile::resize(Path("home/Data/ScoutData.ln4"), sizeof(SCOUT_DATA) + 10);

    leader.WillAnswer("Unable to Read File").WillAnswerFatalError();
    RebuildScoutIndex();
    EXPECT_EQ(ScoutIndex.last[tom], "Smith");
    ScoutIndex.Init();
    DeleteOrphanMemberFiles();
    EXPECT_THAT(Photos(), ElementsAre("Scout001.jpg"));
}

// Of the scouts other than the last listed, only the head of each advancement record is read: what a read of the
// whole would find wrong is found all the same.
TEST_F(IndexRebuild, AnAdvancementRecordThatIsNotWholeOrNotOursIsDamage)
{
    const auto versioned = [](int version) {
        return [version](int scout) {
            ASSERT_TRUE(Advancement.Read(scout));
            Advancement.version = version;
            ASSERT_TRUE(Advancement.Write(scout));
        };
    };
    const struct {
        const char* damage;
        std::function<void(int scout)> spoil;
        const char* told;
    } cases[] = {
        {"the file ends within it",
         [this](int scout) { QFile::resize(Path("home/Data/Advancement.ln4"), (scout + 1) * sizeof(ADVANCEMENT) - 9); },
         "Unable to Read File"},
        {"a version that no program writes", versioned(ADVANCEMENT::LatestPossibleVersion + 1), "Unable to Read File"},
        {"a later program's version", versioned(ADVANCEMENT::CurrentVersion + 1),
         "does not recognize this newer file format"},
    };
    for (const auto& [damage, spoil, told] : cases) {
        SCOPED_TRACE(damage);
        DataFilesDamaged = false;
        ScoutIndex.Init();
        ASSERT_TRUE(ScoutIndex.Write() && Advancement.Create());
        AddScout("Young", "Zed");
        const int al = AddScout("Brown", "Al"); // listed first, and last in the file
        spoil(al);
        leader.WillAnswer(told);
        if (QString(told) == "Unable to Read File")
            leader.WillAnswerFatalError();
        RebuildScoutIndex();
        EXPECT_TRUE(DataFilesDamaged);
    }
}

TEST_F(IndexRebuild, OnlyTheOldAreaCodeChanges)
{
    const int tom = AddScout("Smith", "Tom", {.fill = [] {
                                 ParentData.homePhone.areaCode = ParentData.altRelative.phones[2].areaCode = "434";
                                 ScoutData.phones[0].areaCode = "4345";
                             }});
    ChangeDefaultAreaCode("434", "540");
    EXPECT_EQ(StoredHouseholdOf(tom).homePhone.areaCode, "540");
    EXPECT_EQ(StoredHouseholdOf(tom).altRelative.phones[2].areaCode, "540");
    EXPECT_EQ(StoredScout(tom).phones[0].areaCode, "4345");
}

TEST_F(IndexRebuild, AScoutWhoChangesDensKeepsHisPackAttendance)
{
    DefineDen(0, DenLevel::Wolf);
    const int tom = AddScout("Smith", "Tom", {.den = 0});
    const int pack = AddActivity("Meeting", "20260901", {.scouts = {tom}});
    const int den = AddActivity("Meeting", "20260902", {.den = 0, .scouts = {tom}});
    ASSERT_TRUE(ClearScoutAttendance(tom, false));
    EXPECT_TRUE(Stored<ATTEND>(pack).scouts[tom] && !Stored<ATTEND>(den).scouts[tom]);
    ASSERT_TRUE(ClearScoutAttendance(tom, true));
    EXPECT_FALSE(Stored<ATTEND>(pack).scouts[tom]);
}

} // namespace
