/*
 * Drives the transfer window through download and erase, and checks what ends up in the exchange
 * database and which tools are called. The tools are replaced by shell scripts that note their
 * calls in calls.txt, and the helpers read the database back through HandheldDatabase, a table or
 * a column at a time. The Pocket PC road ends when its tool does, while the Palm road waits for
 * the HotSync button and then switches the conduit off.
 */
#include "lanternova/comms/handheld/handheld_database.h"
#include "lanternova/comms/handheld/roamer_transfer.h"

#include "kvl/foundation/files/file_tools.h"
#include "tests/support/empty_pack.h"

#include <QFile>

namespace {

class Handheld : public EmptyPack {
protected:
    // A stand-in for one of the companion's tools: it records its arguments and runs the shell commands given.
    void PutTool(const QString& name, const QString& commands = {})
    {
        const QString path =
            PutFile("home/LN-Roamer/" + name,
                    ("#!/bin/sh\necho \"$*\" >> \"" + Path("calls.txt") + "\"\n" + commands + "\n").toUtf8());
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    }
    void WaitForTheTool()
    {
        leader.WaitUntil([this] { return !leader.Title().contains("LN-Roamer Sync"); });
    }
    // A call without arguments writes an empty line, which is skipped here, so it leaves no entry.
    QStringList Calls() const { return QString(FileContent("calls.txt")).split('\n', Qt::SkipEmptyParts); }

    std::vector<HandheldDatabase::Row> Rows(const QString& table) const
    {
        // The database is opened anew for each call, so the rows are those on disk at that moment
        // and no connection stays open between steps.
        HandheldDatabase db(HandheldDatabasePath());
        std::vector<HandheldDatabase::Row> rows;
        EXPECT_TRUE(db.ReadRows(table, rows)) << db.Error().toStdString();
        return rows;
    }
    static QVariant Value(const HandheldDatabase::Row& row, const QString& name)
    {
        for (const auto& [field, value] : row)
            if (field == name)
                return value;
        // A column that is missing gives an invalid value, which reads as null or as an empty
        // text.
        return {};
    }
    QStringList Column(const QString& table, const QString& name) const
    {
        QStringList values;
        for (const auto& row : Rows(table))
            values << Value(row, name).toString();
        return values;
    }
};

TEST_F(Handheld, TheDatabaseHasItsFifteenTablesKeyedByRecordNumber)
{
    // The column count of each table, in the order of the schema; a column added or dropped has to
    // be matched here.
    const std::vector<int> counts{41, 3, 48, 64, 2, 41, 9, 5, 2, 68, 2, 2, 13, 2, 2};
    ASSERT_EQ(HandheldSchema().size(), counts.size());
    for (std::size_t t = 0; t < counts.size(); ++t) {
        const HandheldTable& table = HandheldSchema()[t];
        EXPECT_EQ(int(table.columns.size()), counts[t]) << table.name.toStdString();
        EXPECT_EQ(table.columns.front().name, "KVLRecno");
        QStringList names;
        for (const HandheldColumn& column : table.columns)
            names << column.name;
        // removeDuplicates returns how many names it took out, so 0 means that no two are alike.
        EXPECT_EQ(names.removeDuplicates(), 0) << table.name.toStdString();
    }
    // SQLite creates a missing file but not the folder it belongs in.
    MakeDirectory(HandheldFolder());
    HandheldDatabase db(HandheldDatabasePath());
    ASSERT_TRUE(db.CreateTables());
    // "Index" is a keyword; a second row of one number is refused.
    EXPECT_TRUE(db.Insert("LN_Activities", {{"KVLRecno", 3}, {"Index", 1}, {"Type", "Hike'; DROP"}}));
    EXPECT_FALSE(db.Insert("LN_Activities", {{"KVLRecno", 3}}));
    std::vector<HandheldDatabase::Row> rows;
    ASSERT_TRUE(db.ReadRows("LN_Activities", rows));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(Value(rows[0], "Type").toString(), "Hike'; DROP");
    // Columns that the insert did not name stay null.
    EXPECT_TRUE(Value(rows[0], "Time").isNull());
}

TEST_F(Handheld, EveryRoadChecksTheDaysAndThePocketPCLocationBeforeWriting)
{
    // 29 and 366 lie just outside the range, and each button has to make the check by itself.
    leader.Open<CRoamerTransfer>().Expect("Transfer Data to LN-Roamer").Fill("Today's date plus/minus", "29");
    leader.Press("Sync").Answer("Days must be between 30 and 365");
    leader.Press("Download to Handheld").Answer("Days must be between 30 and 365");
    // Erase asks for its confirmation first and checks the days only afterwards.
    leader.Press("Erase Handheld Database").Answer("Are you sure", "Yes").Answer("Days must be between 30 and 365");
    leader.Fill("Today's date plus/minus", "366").Press("Download to Handheld").Answer("Days must be between");

    leader.Fill("Today's date plus/minus", "45").Press("Pocket PC").Fill("LN-Roamer Location on handheld:", "");
    leader.Press("Download to Handheld").Answer("LN-Roamer Location required");
    EXPECT_EQ(leader.Focused(), "LN-Roamer Location on handheld:");
    leader.Press("Sync").Answer("LN-Roamer Location required");
    // A refused transfer must not leave a database behind.
    EXPECT_FALSE(QFile::exists(HandheldDatabasePath()));
    EXPECT_FALSE(QFile::exists(Path("calls.txt")));

    // Close keeps the settings; Palm OS needs no location.
    leader.Press("Close");
    EXPECT_EQ(Preferences.handheld.activityDays, 45);
    EXPECT_EQ(Preferences.handheld.kind, HandheldKind::PocketPC);
    // A window opened afresh must show the settings that the last one kept.
    leader.Open<CRoamerTransfer>();
    EXPECT_EQ(leader.Value("Today's date plus/minus"), "45");
    EXPECT_TRUE(leader.Enabled("LN-Roamer Location on handheld:"));
    leader.Press("Palm OS");
    EXPECT_FALSE(leader.Enabled("LN-Roamer Location on handheld:"));
    leader.Press("Close");
}

TEST_F(Handheld, APocketPCDownloadWaitsForTheToolAndRemindsOnce)
{
    // The script copies SyncInfo.txt before removing it, since the test could not read it
    // afterwards. It also notes its working folder.
    PutTool("SyncPPC.exe",
            "cp SyncInfo.txt \"" + Path("syncinfo.copy") + "\"; pwd >> \"" + Path("calls.txt") + "\"; rm SyncInfo.txt");
    const int tom = AddScout("Smith", "Tom", {.fill = [] { ScoutData.birthDate = "20200229"; }});
    // Ben joins Tom's household, which ScoutData still holds after Tom was added.
    AddScout("Smith", "Ben", {.household = ScoutData.household});
    AddAdult("Jones", "Ann");
    // The two activities that are taken, October 12 and August 13, lie 60 days apart, which puts
    // today at September 12 with 30 days either way. Their neighbors one day further out are left
    // behind, so the limits themselves belong to the range.
    const int ahead = AddActivity("Hike", "20261012");
    AddActivity("Campout", "20261013");
    const int before = AddActivity("Meeting", "20260813");
    AddActivity("Meeting", "20260812");

    // The blank in front and the doubled backslash at the end are there to be tidied: the tool is
    // given the location with a single closing backslash.
    leader.Open<CRoamerTransfer>().Press("Pocket PC").Fill("LN-Roamer Location on handheld:", " \\My Roamer\\\\");
    leader.Press("Download to Handheld");
    WaitForTheTool();
    leader.Answer("Download complete");
    leader.Answer("If this is your first time downloading your data to Roamer in Lanternova 2008", "Cancel");
    EXPECT_EQ(Calls(), QStringList({Path("home/LN-Roamer")})); // no arguments, in its own folder
    const QString here = QDir::toNativeSeparators(Path("home/LN-Roamer"));
    // Three lines with Windows line ends: the folder for incoming files, the one for outgoing
    // files and the location on the handheld.
    EXPECT_EQ(FileContent("syncinfo.copy"), (here + "\\In\\\r\n" + here + "\\Out\\\r\n\\My Roamer\\\r\n").toUtf8());

    EXPECT_EQ(Column("LN_Scouts", "Name"), QStringList({"Smith, Tom", "Smith, Ben"}));
    // Two scouts share one household, so it goes out once.
    EXPECT_EQ(Column("LN_Parents", "KVLRecno"), QStringList{QString::number(ScoutData.household)});
    EXPECT_EQ(Column("LN_Adults", "Name"), QStringList{"Jones, Ann"});
    for (const auto& row : Rows("LN_Scouts"))
        if (Value(row, "KVLRecno").toInt() == tom) {
            EXPECT_EQ(Value(row, "DOB").toString(), "02/29/20");
        }
    EXPECT_EQ(Column("LN_Activities", "KVLRecno"), QStringList({QString::number(ahead), QString::number(before)}));
    EXPECT_EQ(Column("LN_Activities", "Date"), QStringList({"10/12/26", "08/13/26"}));
    // 249 tabs part 250 scout places, and 499 part 500 adult places; the lists keep their full
    // length however few people there are.
    EXPECT_EQ(Column("LN_ScoutAttend", "MarkerList").front().count('\t'), 249);
    EXPECT_EQ(Column("LN_AdultAttend", "MarkerList").front().count('\t'), 499);
    EXPECT_EQ(Column("LN_Definition", "KVLRecno"),
              QStringList({"-10", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"}));

    // Never again.
    leader.Press("Download to Handheld");
    WaitForTheTool();
    // Close is pressed straight after this answer, so a second reminder would be in its way.
    leader.Answer("Download complete");
    leader.Press("Close");
    Reread();
    EXPECT_EQ(Preferences.handheldNoticePending, 0);
}

TEST_F(Handheld, EraseLeavesOnlyTheDefinitionsAndSwitchesThePalmConduit)
{
    // A tool that takes a moment for each call, so that a call begun before the last one ended shows in the record.
    PutTool("UCConfigCmd.EXE", "sleep 0.2; echo \"$1 ended\" >> \"" + Path("calls.txt") + '"');
    AddScout("Smith", "Tom");
    // Answering No must stop before the database is made.
    leader.Open<CRoamerTransfer>().Press("Erase Handheld Database").Answer("Are you sure", "No");
    EXPECT_FALSE(QFile::exists(HandheldDatabasePath()));
    leader.Press("Erase Handheld Database").Answer("Are you sure", "Yes");
    leader.Expect("LN-Roamer Sync").Press("Click Here When HotSync is Complete");
    leader.Answer("Handheld data sucessfully removed");
    leader.Press("Close");
    // The tables are still there, since reading them succeeds, but they hold no rows.
    EXPECT_EQ(Rows("LN_Scouts").size(), 0U);
    EXPECT_EQ(Rows("LN_Definition").size(), 11U);
    EXPECT_EQ(Rows("LN_WABList").size(), 0U);
    // Erasing must not use up the reminder, which is meant for the first download.
    EXPECT_EQ(Preferences.handheldNoticePending, 1);
    // The HotSync Manager restarts once the conduit is on, and again once it is off.
    leader.WaitUntil([this] { return Calls().size() == 8; });
    EXPECT_EQ(Calls(), QStringList({"/ENABLE Lanternova Roamer", "/ENABLE ended", "/HSRESTART", "/HSRESTART ended",
                                    "/DISABLE Lanternova Roamer", "/DISABLE ended", "/HSRESTART", "/HSRESTART ended"}));
}

TEST_F(Handheld, ADenLeadersDownloadHoldsHisDensScoutsAndEveryAdult)
{
    DefineDen(0, DenLevel::Wolf, "Foxes");
    DefineDen(1, DenLevel::Bear, "Owls");
    AddScout("Able", "Art", {.den = 0});
    AddScout("Baker", "Bob", {.den = 1});
    AddAdult("Jones", "Ann");
    AddActivity("Pack Night", "20260915");
    AddActivity("Den Hike", "20260916", {.den = 0});
    // The records are added first, while the whole pack can still be reached.
    BecomeDenUser(0);
    leader.Open<CRoamerTransfer>().Press("Download to Handheld").Press("Click Here When HotSync is Complete");
    leader.Answer("If this is your first time", "Cancel").Press("Close");
    EXPECT_EQ(Column("LN_Scouts", "Name"), QStringList{"Able, Art"});
    EXPECT_EQ(Column("LN_Scouts", "DenLevel"), QStringList{"Wolf"});
    // Adults are not bound to a den, so Ann goes along, while the other den's scout and the pack's
    // activity stay out.
    EXPECT_EQ(Column("LN_Adults", "Name"), QStringList{"Jones, Ann"});
    EXPECT_EQ(Column("LN_Activities", "Type"), QStringList{"Den Hike"});
}

} // namespace
