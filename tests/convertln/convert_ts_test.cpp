/*
 * Builds data sets of edition TS with PackTS, runs the converter on them and reads the result back
 * through the records of the new edition. A test fills the pack in memory and may change single
 * fields, then Write puts it on disk, where some tests also cut or remove files. The active tests
 * then answer the converter's messages in the order they appear, and have to reach the last one
 * before ReadNewFiles or a record's own Read looks at home/Data. The transfer tests pass the
 * folder on the command line instead and learn the outcome from success.txt or failure.txt.
 */
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/store/repair.h"
#include "tests/convertln/converter_run.h"
#include "tests/convertln/edition_ts.h"
#include "tests/survival/tracer.h"

namespace {

class ConversionTS : public ConverterRun {
protected:
    // Converts the active files of edition TS in the folder, up to the first question about them.
    Leader& ConvertTS(const QString& folder)
    {
        // Returns the leader while the conversion is still running, so the caller must go on to
        // answer whatever comes next, normally ending with EndWell or EndPartly.
        return StartActive().Press("Lanternova TS").Fill("Location:", folder).Press("Convert ACTIVE Files");
    }
    // After an area that could not be converted, and the user's choice to go on.
    void EndPartly(const QString& area)
    {
        GoOnPastFailedArea(area, "TS", "LNTS");
        leader.Answer("Do you have any members in the archive", "No");
        leader.Answer("only partially successful");
    }
    void EndWell()
    {
        // The question about the archive comes before the closing message, and both belong to the
        // run: a test that left one unanswered would read the new files too early.
        leader.Answer("Active data conversion complete").Answer("Do you have any members in the archive", "No");
        leader.Answer("appears to have been successful");
    }

    // Lies beside the program folder "home", not in it, so the files read and the files written to
    // home/Data stay apart.
    const QString ts = Path("LanternovaTS/Data");
};

// Finds the slot of an award by its name in the new definitions, or gives -1 for a name they do
// not hold. The slot indexes the arrays of dates, so a caller has to check for -1 first.
int AwardNamed(SubjectKind kind, const QString& name)
{
    for (int award = 0; award < AwardSlots; ++award) {
        if (AdvancementDefs.SubjectAward(kind, award).name == name)
            return award;
    }
    return -1;
}

TEST_F(ConversionTS, TheOlderFilesCarryLoopsPinsAndTheTrainingThatIsKnown)
{
    // The suffix chooses the older form of the files. The check for *.ln21 after Write makes sure
    // that the converter finds nothing but these.
    PackTS pack(".ln2");
    // The household -1 asks for none in particular, and the empty braces leave the scout's own
    // record alone, so that only the advancement is filled.
    const int tom = pack.AddScout("Smith", "Tom", -1, {}, [](RecordTS& record) {
        auto& awards = record.As<ADVANCEMENT_TS>().awards;
        awards.academicSportsAwardNames[0] = "Math Loop";
        awards.academicSportsAwardDates[0] = "20030115";
        awards.academicSportsAwardNames[1] = "BB-Gun Pin";
        awards.academicSportsAwardDates[1] = "20030220";
        // Loops and pins share one list, and the marker tells them apart: slot 0 keeps its marker
        // unset and must arrive in cubAcademic, slot 1 with marker 1 in cubSports.
        awards.academicSportsAwardMarkers[1] = 1; // sports
    });
    const int ann = pack.AddAdult("Jones", "Ann", [](RecordTS& adult) {
        ADULT_DATA_TS& record = adult.As<ADULT_DATA_TS>();
        // The unknown course stands before the known one on purpose, to show that it leaves no
        // hole: the known one has to move from slot 1 to slot 0.
        record.courses[0] = "Knot Tying Safari";
        record.courseDates[0] = "20020301";
        record.courses[1] = "Cub Leader Basic Training";
        record.courseDates[1] = "20020401";
    });
    pack.Write(ts);
    ASSERT_TRUE(ListFiles(ts, "*.ln21").isEmpty());

    ConvertTS(ts);
    EndWell();
    ASSERT_GE(Opened().size(), 1);
    // The converter itself opens the list of unmatched courses for the leader, and it has to be
    // the first thing opened.
    EXPECT_TRUE(Opened()[0].toLocalFile().endsWith("home/TrainingError.txt"));
    const QString errors = FileContent("home/TrainingError.txt");
    EXPECT_TRUE(errors.startsWith("One or more of the training courses do not match"));
    // Only the unknown course is listed, with its date turned from 20020301 into 03/01/02. Since
    // endsWith is used, anything listed after it, such as the basic training, would fail the test.
    EXPECT_TRUE(errors.endsWith("\r\n\r\nJones,   Ann\r\n\t03/01/02\tKnot Tying Safari")) << errors.toStdString();

    ReadNewFiles();
    ADVANCEMENT advancement;
    ASSERT_TRUE(advancement.Read(tom));
    // The new edition has other names for both awards, so "Math Loop" is looked up as "Mathematics
    // Loop" and "BB-Gun Pin" as "BB Shooting Pin".
    const int loop = AwardNamed(SubjectKind::Academic, "Mathematics Loop");
    const int pin = AwardNamed(SubjectKind::Sports, "BB Shooting Pin");
    ASSERT_TRUE(loop >= 0 && pin >= 0);
    EXPECT_EQ(advancement.cubAcademic.dates[loop], "20030115");
    EXPECT_EQ(advancement.cubSports.dates[pin], "20030220");
    ADULT_DATA adult;
    ASSERT_TRUE(adult.Read(ann));
    EXPECT_EQ(adult.training.code[0], "C20");
    EXPECT_EQ(adult.training.date[0], "20020401");
    EXPECT_TRUE(adult.training.code[1].IsEmpty());
}

TEST_F(ConversionTS, ADenLevelInstallationIsRefusedAndTheRestConverts)
{
    PackTS pack;
    pack.AddScout("Smith", "Tom");
    pack.AddAdult("Jones", "Ann");
    pack.Unit().As<UNIT_INFO_TS>().denLevelInstallation = 1;
    pack.Write(ts);
    // The refusal is one more message to be answered before the usual ones for a failed area,
    // which EndPartly handles.
    ConvertTS(ts).Answer("Data conversion should only be performed by a pack-level system.\n\nThe pack system should "
                         "upload all dens back into the master database prior to conversion to the new program.");
    EndPartly("Unit General Information");
    ReadNewFiles();
    // Members are converted apart from the unit's information, so both indexes must be filled
    // although that area failed.
    EXPECT_EQ(ScoutIndex.count, 1);
    EXPECT_EQ(AdultIndex.count, 1);
}

TEST_F(ConversionTS, EachDenKeepsItsOwnTimesAndNoDenStaysNoDen)
{
    PackTS pack;
    const int tom = pack.AddScout("Smith", "Tom");
    const int ben = pack.AddScout("Smith", "Ben", pack.HouseholdOf(tom));
    // Only Tom is given a den. Ben shares his household but stays without one, which must come out
    // as UnassignedDen and not as a den number.
    pack.Unit().As<UNIT_INFO_TS>().scoutDen[tom] = 1;
    const int meeting = pack.AddActivity(1, "Meeting", "20030301", "7pm");
    pack.AddActivity(2, "Hiking", "20030302", "");
    pack.Attendance(meeting).As<ATTEND_TS>().scouts[tom] = 10;
    pack.Attendance(meeting).As<ATTEND_TS>().scouts[ben] = 10; // not of the den: not carried
    const int ann = pack.AddAdult("Jones", "Ann", [](RecordTS& adult) {
        // The position has a number and a title but no den, so its den must read UnassignedDen
        // after the conversion.
        adult.As<ADULT_DATA_TS>().positions.number[0] = 7;
        adult.As<ADULT_DATA_TS>().positions.title[0] = "Den Leader";
    });
    pack.Write(ts);
    ConvertTS(ts);
    EndWell();

    ReadNewFiles();
    DEN_ACTIV second, third;
    // Each den has a record of its own, numbered as in AddActivity: den 1 holds the meeting and
    // den 2 the hike. The time "7pm" becomes "7:00 PM", while an empty time stays empty.
    ASSERT_TRUE(second.Read(1) && third.Read(2));
    EXPECT_EQ(second.startTime[0], "7:00 PM");
    EXPECT_EQ(third.type[0], "Hiking");
    EXPECT_EQ(third.startTime[0], "");
    ATTEND attendance;
    // The order counts from 1, so order[1] belongs to the den's first activity and gives the
    // number of its attendance record.
    ASSERT_TRUE(attendance.Read(second.order[1]));
    EXPECT_EQ(attendance.scouts[tom], 10);
    EXPECT_EQ(attendance.scouts[ben], 0);

    ASSERT_TRUE(UnitInfo.Read());
    EXPECT_EQ(UnitInfo.DenOf(tom), 1);
    EXPECT_EQ(UnitInfo.DenOf(ben), UnassignedDen);
    ADULT_DATA adult;
    ASSERT_TRUE(adult.Read(ann));
    EXPECT_EQ(adult.positions.index[0], 7);
    EXPECT_EQ(adult.positions.den[0], UnassignedDen);
}

TEST_F(ConversionTS, AFullActivityListKeepsItsLastActivity)
{
    // The dates fall by one with each activity, 20031231, 20031230 and so on, until the list is
    // filled to PackActivitiesTS, its limit. A bound that is one too low would lose just the last
    // entry.
    PackTS pack;
    // In reverse order of date, so that the last position holds the first number.
    for (int day = 0; day < PackActivitiesTS; ++day)
        pack.AddActivity(-1, "Meeting", Format("2003%04d", 1231 - day), "7-8");
    pack.Write(ts);
    ConvertTS(ts);
    EndWell();
    ACTIVITY activities;
    // Only the activities are read here, so the file set is chosen directly and not through
    // ReadNewFiles, which would read the indexes as well.
    FileSet = DataSet::Active;
    ASSERT_TRUE(activities.Read());
    std::vector<int> numbers = activities.Records();
    // std::ranges::unique drops only neighbours that are equal, hence the sort. It returns the
    // leftover tail, which is empty when no number occurs twice. The vector itself keeps its size,
    // so the count below is still that of all records read.
    std::ranges::sort(numbers);
    EXPECT_EQ(std::ranges::unique(numbers).begin(), numbers.end());
    EXPECT_EQ(numbers.size(), std::size_t(PackActivitiesTS));
}

// A record that cannot be read costs that record alone: a file cut short, a number that cannot be, a den's file that
// is missing.
TEST_F(ConversionTS, ARecordThatCannotBeReadCostsThatRecordAlone)
{
    PackTS pack;
    const int ray = pack.AddScout("Diaz", "Ray", -1, {},
                                  [](RecordTS& advancement) { advancement.As<ADVANCEMENT_TS>().badgeNumbers[0] = 25; });
    // A household number past HouseholdsTS cannot exist, so Kim must lose the household but keep
    // the rest of the record.
    const int kim = pack.AddScout("Lee", "Kim", -1,
                                  [](RecordTS& scout) { scout.As<SCOUT_DATA_TS>().household = HouseholdsTS + 150; });
    const int tom = pack.AddScout("Smith", "Tom");
    const int ben = pack.AddScout("Smith", "Ben", pack.HouseholdOf(tom));
    pack.AddAdult("Jones", "Ann");
    const int pat = pack.AddAdult("Jones", "Pat");
    pack.AddActivity(3, "Den Mtg", "20030302", "");
    pack.AddActivity(4, "Den Hike", "20030303", "");
    pack.Write(ts);
    for (const auto& [file, record] : {std::pair{FileTS::ScoutData, ben}, std::pair{FileTS::AdultData, pat}}) {
        QFile spoilt(ts + "/" + FileNameTS(file));
        // Cuts the file just before the given record: Ben is number 3, so three records remain.
        // Ben and Pat were added last to their files, so the cut costs nobody else's record.
        ASSERT_TRUE(spoilt.resize(qint64(record) * qint64(InfoOf(file).size)));
    }
    ASSERT_TRUE(QFile::remove(ts + "/DenActiv04.ln21"));

    ConvertTS(ts).Answer(ts + "/DenActiv04.ln21");
    // A den file that is gone fails a whole area, unlike a bad record, so the converter asks
    // whether to go on before it tells of the errors.
    leader.Expect("Lanternova TS ACTIVE FILES").Answer("Unable to convert:\n\n\tDen Activities/Attendance", "No");
    leader.Answer("One or more errors occured while converting your LNTS Active Data Files.");
    // The count of 4 covers the records alone, as the den file is told of as an area. The list is
    // compared as one text, so the order of its lines matters too.
    AnswerUnread("These areas could not be converted:\n\n\tDen Activities/Attendance\n\n4 records could not be read "
                 "and were left blank.",
                 {ts + "/Advancement.ln21, record 0: Diaz, Ray: the advancement was left empty",
                  ts + "/ScoutData.ln21, record 3: Smith, Ben: only the name was kept",
                  ts + "/ScoutData.ln21, record 1: Lee, Kim: the household was left empty",
                  ts + "/AdultData.ln21, record 1: Jones, Pat: only the name was kept"});
    leader.Answer("Do you have any members in the archive", "No").Answer("only partially successful");

    ReadNewFiles();
    // The index is in order of name, not of number: Diaz, Lee, Smith Ben, Smith Tom, although Tom
    // was added before Ben.
    EXPECT_EQ(ScoutIndex.Records(), (std::vector{ray, kim, ben, tom}));
    ExpectHoused(ben, tom, kim);
    SCOUT_DATA scout;
    ASSERT_TRUE(scout.Read(ben));
    EXPECT_EQ(std::tuple(scout.name.last.Text(), scout.name.first.Text()), std::tuple("Smith", "Ben"));
    ADULT_DATA adult;
    ASSERT_TRUE(adult.Read(pat));
    EXPECT_EQ(adult.name.first, "Pat");
    DEN_ACTIV den;
    ASSERT_TRUE(den.Read(4));
    // The hike added for den 4 still arrives: the den file that was removed costs no other den its
    // activities.
    EXPECT_EQ(den.type[0], "Den Hike");
    ASSERT_TRUE(Preferences.Read());
    // Leaving records blank must not leave broken references behind, so the repair has to find
    // nothing to do in the new files.
    EXPECT_TRUE(RepairFileSet().IsSound());
}

// However many records could not be read, the end of the run fits a small screen and lists every one, which the
// leader can keep; and the conversion is not called a success.
TEST_F(ConversionTS, EveryRecordThatCannotBeReadIsListedOnTheScreen)
{
    PackTS pack;
    QStringList unread;
    for (int n = 0; n < 231; ++n) {
        const int adult = pack.AddAdult(Format("Jones%03d", n), "Ann");
        // Uses the number that AddAdult returned, so the expected lines follow the order in which
        // the adults were added and converted.
        unread << Format("%s/AdultData.ln21, record %d: Jones%03d, Ann: only the name was kept", ts, adult, n);
    }
    pack.Write(ts);
    // An empty file costs every adult the data record, while the names must still be known for the
    // list.
    ASSERT_TRUE(QFile(ts + "/AdultData.ln21").resize(0));

    ConvertTS(ts).Press("Save List...").PickFile(Path("lost.txt"));
    // The saved file ends each line with CR LF, the last one included; the list on the screen,
    // checked next, has plain line feeds between its lines.
    EXPECT_EQ(FileContent("lost.txt"), unread.join("\r\n") + "\r\n");
    AnswerUnread("Active data conversion finished, but 231 records could not be read and were left blank.", unread);
    leader.Answer("Do you have any members in the archive", "No");
    leader.Answer("has finished, but 231 records could not be read and were left blank.");
}

TEST_F(ConversionTS, ANumberThatCannotBeFailsItsArea)
{
    struct Case {
        const char* area;
        std::function<void(PackTS&)> spoil;
    };
    // Each case spoils one number that the converter uses as a count or a position: an adult count
    // of 300, and an order entry of 350 for den 3.
    const Case cases[] = {
        {"Adult Data", [](PackTS& pack) { pack.AdultIndex().As<ADULT_INDEX_TS>().count = 300; }},
        {"Den Activities/Attendance", [](PackTS& pack) { pack.Den(3).As<DEN_ACTIV_TS>().order[1] = 350; }},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.area);
        // A fresh pack for each case keeps the damage of one out of the next, and the folder is
        // erased for the same reason.
        PackTS pack;
        pack.AddScout("Smith", "Tom");
        pack.AddAdult("Jones", "Ann");
        pack.AddActivity(3, "Hiking", "20030302", "");
        spoilt.spoil(pack);
        EraseFolder(ts);
        pack.Write(ts);
        // The new files of an earlier case remain in home/Data, so the converter may first ask
        // whether to replace them.
        ConvertTS(ts);
        if (QFileInfo::exists(Path("home/Data/ScoutIndex.ln4")))
            leader.Answer("This location currently contains data.", "Yes");
        EndPartly(spoilt.area);
    }
    ReadNewFiles();
    EXPECT_EQ(ScoutIndex.count, 1); // of the last case, whose members were sound
}

} // namespace

namespace {

// Transfer files of edition TS, as the program unpacks them into its transfer folder.
void WriteTransferSet(const QString& folder, const std::function<void(PackTS&)>& spoil = {})
{
    PackTS pack(".ln21t");
    const int tom = pack.AddScout("Smith", "Tom");
    pack.AddScout("Smith", "Ben", pack.HouseholdOf(tom));
    // Comes last before Write, so that it can override what adding the scouts has set, such as a
    // count in an index.
    if (spoil)
        spoil(pack);
    pack.Write(folder);
}

TEST_F(ConversionTS, TransferFilesConvertWithoutAQuestionOrNotAtAll)
{
    const QString transfer = Path("home/Data/Transfer");
    WriteTransferSet(transfer);
    PutFile("home/Data/Transfer/Photo/Scout000.bmp", Picture("tom"));
    // With the edition as third argument the converter runs without dialogs, so no leader is
    // started and the call returns when it is done.
    RunConverter({"convertln", transfer, "LNTS"});
    EXPECT_EQ(FileContent(transfer + "/success.txt"), "");
    EXPECT_FALSE(QFileInfo::exists(transfer + "/failure.txt"));
    EXPECT_EQ(FileContent(transfer + "/Photo/Scout000.bmp"), Picture("tom"));
    FileSet = DataSet::Transfer;
    // ReadNewFiles sets only the file set; the transfer set's folder must be given too before its
    // index can be read.
    FileDir[DataSet::Transfer] = transfer;
    ASSERT_TRUE(ScoutIndex.Read());
    EXPECT_EQ(ScoutIndex.count, 2);

    // A set that cannot be converted leaves nothing that the program could take for one.
    EraseFolder(transfer);
    WriteTransferSet(transfer, [](PackTS& pack) { pack.AdultIndex().As<ADULT_INDEX_TS>().count = 300; });
    RunConverter({"convertln", transfer, "LNTS"});
    // It names the files that could not be read, for the program to tell.
    EXPECT_EQ(FileContent(transfer + "/failure.txt"), "AdultIndex.ln21t\n");
    EXPECT_FALSE(QFileInfo::exists(transfer + "/success.txt"));
    // Neither the finished files nor those of the step between may remain, while the files that
    // came with the transfer must.
    EXPECT_EQ(ListFiles(transfer, "*.ln4t"), QStringList());
    EXPECT_EQ(ListFiles(transfer, "*.ln3t"), QStringList());
    EXPECT_FALSE(ListFiles(transfer, "*.ln21t").isEmpty());

    // Nor does one with a record that cannot be read: the program would take the empty record made for it.
    EraseFolder(transfer);
    WriteTransferSet(transfer);
    QFile scouts(transfer + "/ScoutData.ln21t");
    // Keeps room for one record: Tom, number 0, can be read, and Ben, number 1, is cut off. In an
    // active conversion this would cost only his record; here the whole transfer fails.
    ASSERT_TRUE(scouts.resize(qint64(InfoOf(FileTS::ScoutData).size)));
    RunConverter({"convertln", transfer, "LNTS"});
    EXPECT_EQ(FileContent(transfer + "/failure.txt"), "ScoutData.ln21t\n");
    EXPECT_EQ(ListFiles(transfer, "*.ln4t"), QStringList());
}

// What the converter has to say of a set that converted goes to the program, which tells the leader.
TEST_F(ConversionTS, ATransferHandsItsNoticesToTheProgram)
{
    const QString transfer = Path("home/Data/Transfer");
    WriteTransferSet(transfer, [](PackTS& pack) {
        pack.AddAdult("Jones", "Ann", [](RecordTS& adult) {
            // The same unknown course leads to TrainingError.txt in an active conversion. Here the
            // notice becomes the content of success.txt, which is empty when there is nothing to
            // tell.
            adult.As<ADULT_DATA_TS>().courses[0] = "Knot Tying Safari";
            adult.As<ADULT_DATA_TS>().courseDates[0] = "20020301";
        });
    });
    RunConverter({"convertln", transfer, "LNTS"});
    EXPECT_TRUE(FileContent(transfer + "/success.txt")
                    .startsWith("One or more of the adults in the transfer file has been credited with training "
                                "courses that do not match"));
    EXPECT_FALSE(QFileInfo::exists(transfer + "/failure.txt"));
}

// A new record for a number that no member uses is written like any other: one that cannot be written fails.
TEST_F(ConversionTS, AGapRecordThatCannotBeWrittenFailsTheConversion)
{
    const QString transfer = Path("home/Data/Transfer");
    const auto prepare = [&] {
        // Starting from an empty folder gives each run the same files and removes a success.txt
        // that convert could mistake for its own.
        EraseFolder(transfer);
        PackTS pack(".ln21t");
        pack.AddScout("Smith", "Tom");
        const int ann = pack.AddAdult("Jones", "Ann");
        pack.AddAdult("Jones", "Bob");
        const int pat = pack.AddAdult("Jones", "Pat");
        // Bob is not listed: his number lies between the others', and is given a new record.
        ADULT_INDEX_TS& index = pack.AdultIndex().As<ADULT_INDEX_TS>();
        // The order counts from 1: slots 1 and 2 now hold Ann's number 0 and Pat's number 2, which
        // leaves number 1 to nobody.
        index.count = 2;
        index.order[1] = ann;
        index.order[2] = pat;
        pack.Write(transfer);
    };
    const auto convert = [&] {
        RunConverter({"convertln", transfer, "LNTS"});
        return QFileInfo::exists(transfer + "/success.txt") ? EXIT_SUCCESS : EXIT_FAILURE;
    };
    // The adults' records are written in order of the index, then the gaps.
    const std::optional<TracedRun> full = RunWithLastWriteFailing(transfer, prepare, convert, "AdultData.ln3t");
    // No result means that the run could not be traced, which says nothing about the converter, so
    // the test is skipped and not failed.
    if (!full)
        GTEST_SKIP() << "strace is missing, or this system forbids tracing";
    EXPECT_EQ(full->exitCode, EXIT_FAILURE);
    EXPECT_TRUE(QFileInfo::exists(transfer + "/failure.txt"));
    EXPECT_EQ(ListFiles(transfer, "*.ln4t"), QStringList());
}

// However many members it carries, a conversion flushes each file only a few times: it writes its records on held
// files, which reach the disk as each area ends.
TEST_F(ConversionTS, EachFileIsFlushedAFewTimesHoweverManyMembers)
{
    const QString transfer = Path("home/Data/Transfer");
    PackTS pack(".ln21t");
    for (int n = 0; n < 40; ++n) {
        const QString family = Format("Smith%02d", n);
        // The inner call adds Ben first, and Tom then joins his household. The 40 rounds make 80
        // scouts and 40 adults.
        pack.AddScout(family, "Tom", pack.HouseholdOf(pack.AddScout(family, "Ben")));
        pack.AddAdult(family, "Ann");
    }
    pack.Write(transfer);
    // The set is already written, so there is nothing to prepare, and its own writes stay out of
    // the trace.
    const std::optional<TracedRun> run = RunTraced(
        transfer, [] {},
        [&] {
            RunConverter({"convertln", transfer, "LNTS"});
            return QFileInfo::exists(transfer + "/success.txt") ? EXIT_SUCCESS : EXIT_FAILURE;
        });
    if (!run)
        GTEST_SKIP() << "strace is missing, or this system forbids tracing";
    ASSERT_EQ(run->exitCode, EXIT_SUCCESS) << run->output.toStdString();
    // Counts fsync calls by file name. Folders are left out, because they can be flushed by the
    // same call.
    std::map<QString, int> flushes;
    for (const FileWrite& write : run->writes)
        if (write.call == "fsync" && !QFileInfo(write.path).isDir())
            ++flushes[QFileInfo(write.path).fileName()];
    // Without this check an empty map would pass the loop below. Flushing after each record would
    // give at least 40 for the adults, far above the limit of 3.
    EXPECT_TRUE(flushes.contains("ScoutData.ln4t") && flushes.contains("AdultData.ln4t"));
    for (const auto& [file, count] : flushes)
        EXPECT_LE(count, 3) << file.toStdString();
}

} // namespace
