/*
 * Runs the awards report from the menu to its last question, with awards stored in the scouts'
 * advancement records, and then tests the rule that decides whether an award is listed. A typical
 * test stores awards with Earn, opens the dialog with OpenAwards, changes its options and lets Run
 * print and answer. The dialog is still open after a run, so it has to be cancelled before the
 * menu is used again. Flags and dates that one run stores decide what the next one offers.
 */
#include "kvl/reports/engine.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/award_card_types.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/reports/awards/awards_run.h"
#include "tests/support/pack.h"
#include "tests/support/report_pages.h"

#include <QFile>
#include <QImageReader>

namespace {

using namespace testing;

// Pack 57 with every unit item that ScoutNET needs, and Tom Smith in "Den 1" at level Wolf.
class AwardsCeremony : public Pack {
protected:
    AwardsCeremony()
    {
        DescribeScoutNETUnit();
        UnitInfo.denNumber[0] = "Den 1";
        DefineDen(0, DenLevel::Wolf);
        tom = AddCub("Smith", "Tom");
    }

    // Adds a scout of den 0 with the birth date, grade, address and parent used for the ScoutNET
    // report. The callback takes the mother's last name from ScoutData, so it relies on the
    // scout's own name being there already. Calling it twice with one name gives two separate
    // records.
    int AddCub(const QString& last, const QString& first)
    {
        return AddScout(last, first, {.den = 0, .fill = [] {
                                          ScoutData.birthDate = "20180101";
                                          ScoutData.grade = "2";
                                          ParentData.homeAddress = ScoutNETHome;
                                          ParentData.homePhone = ScoutNETPhone;
                                          ParentData.parent1 = {
                                              .name = {.first = "Ann", .last = ScoutData.name.last, .nickname = "Ann"},
                                              .sex = Sex::Female,
                                              .scoutnetComplete = 1};
                                          ScoutData.relation[Parent1] = Relation::Mother;
                                      }});
    }

    // Reads the stored record, lets the caller change it and writes it back, so awards from an
    // earlier call are kept. A failed write ends only this helper, not the test that called it.
    void Earn(int scout, const std::function<void(ADVANCEMENT&)>& change)
    {
        ADVANCEMENT record = Stored<ADVANCEMENT>(scout);
        change(record);
        ASSERT_TRUE(record.Write(scout));
    }

    // A rank counts as earned on the date of its last requirement, so one date is enough for the
    // Wolf badge. With the activity badge this makes two awards, in March and April 2026, both
    // inside the default period of OpenAwards.
    static void WolfAndBadge(ADVANCEMENT& record)
    {
        record.requirementDates[AdvancementDefs.OfRank(Rank::Wolf).last] = "20260301";
        record.activityBadgeDates[0] = "20260401";
    }

    Leader& OpenAwards(const QString& start = "01/01/26", const QString& end = "12/31/26")
    {
        (Running() ? leader : Launch()).Menu("Reports", "Awards/Advancement", "Pack/Den Awards w/ 4403...");
        // The ScoutNET message comes up before the dialog and must be answered first, on every
        // opening.
        leader.Answer("ScoutNET Interface").Expect("Pack/Den Awards Report (w/ 4403)");
        // The labels and cards have their own tests.
        leader.Tick("Print labels for award cards", false).Tick("Print award packet labels", false);
        // An empty start leaves the date that the program itself proposes, which is what a test of
        // the next period needs to see.
        if (!start.isEmpty())
            leader.Fill("Starting Date:", start);
        return leader.Fill("Ending Date:", end);
    }

    // OK on a paper report: the report window, then the question about the flags.
    QStringList Run(const QString& flagsTitle = "Reported/Presented Flags", const QString& answer = "No")
    {
        // The page count is left open in the expected title, so reports of any length pass. An
        // empty flagsTitle means that no question may follow the report, as when nothing was
        // listed or the user cannot write.
        leader.Press("OK").Expect("(Page 1 of");
        const QStringList lines = ReportLines();
        leader.Press("Close");
        if (!flagsTitle.isEmpty())
            leader.Answer(flagsTitle, answer);
        return lines;
    }

    int tom;
};

TEST_F(AwardsCeremony, ThreeCopiesListTomsAwardsForTheCouncil)
{
    Earn(tom, WolfAndBadge);
    OpenAwards().Press("Paper report only").Tick("Print three copies");
    const QStringList lines = Run();
    const QString badge = AdvancementDefs.activityBadges[0].name;
    EXPECT_THAT(lines, AllOf(Contains(HasText("Pack 57 Awards Report")), Contains(HasText("Smith, Tom   (Den 1-Wolf)")),
                             Contains(AllOf(HasText("Rank Badges :"), HasText("Wolf"), HasText("03/01/26"))),
                             Contains(AllOf(HasText("Web Activity Badge :"), HasText(badge)))));
    for (const char* copy : {"COUNCIL COPY", "DISTRICT COPY", "UNIT COPY"})
        EXPECT_THAT(lines, Contains(HasText(copy)));
    // A scout's second award prints ditto marks in place of his name. Tom has two awards, so each
    // of the three copies has one such line.
    EXPECT_EQ(std::ranges::count_if(lines, [](const QString& line) { return line.startsWith("\"     \" | "); }), 3);
    EXPECT_EQ(std::ranges::count(lines, "Total of 1 scouts qualified for 2 awards"), 3);
}

TEST_F(AwardsCeremony, UpdatedFlagsStartTheNextReportAfterThisOne)
{
    Earn(tom, WolfAndBadge);
    OpenAwards().Press("Paper report only");
    Run("Reported/Presented Flags", "Yes");
    // Answering "Yes" writes to two places: the flags in Tom's own record, and the end of the
    // period in the charter record, from which the next starting date is taken.
    const ADVANCEMENT stored = Stored<ADVANCEMENT>(tom);
    EXPECT_TRUE(stored.rankReported[int(Rank::Wolf)] && stored.rankPresented[int(Rank::Wolf)]);
    EXPECT_EQ(Stored<RECHARTER_INFO>().awardsReportedThrough, "20261231");

    leader.Press("Cancel");
    OpenAwards("", "12/31/27");
    // The stored end is 12/31/26, so the proposed start is the following day. Tom's rank is now
    // reported and presented and lies before that start, so it is not listed a second time.
    EXPECT_EQ(leader.Value("Starting Date:"), "01/01/27");
    const QStringList lines = Run(""); // nothing listed, nothing to update
    EXPECT_THAT(lines, AllOf(Contains(HasText("There were no scout awards during this time period.")),
                             Not(Contains(HasText("Rank Badges :")))));
}

TEST_F(AwardsCeremony, AReadOnlyUserIsNeverAskedAndTheCharterRecordStaysAsItWas)
{
    Earn(tom, WolfAndBadge);
    // The award is stored before the user changes, because Earn itself has to write.
    BecomeReadOnlyUser();
    OpenAwards().Press("Paper report only").Fill("Pack Number:", "58");
    Run("");
    // The dialog is in front again as soon as the report closes, so no question about flags came
    // between. Neither the flags nor the pack number typed above may reach the stored records.
    EXPECT_EQ(leader.Title(), "Pack/Den Awards Report (w/ 4403)");
    EXPECT_FALSE(Stored<ADVANCEMENT>(tom).rankReported[int(Rank::Wolf)]);
    EXPECT_EQ(Stored<RECHARTER_INFO>().unitNumber, "");
}

TEST_F(AwardsCeremony, TheScoutNETFileCarriesTheRankForTheCouncil)
{
    Earn(tom, WolfAndBadge);
    OpenAwards();
    EXPECT_TRUE(leader.Ticked("ScoutNET report"));
    leader.Fill("Date Awards Needed:", "01/15/27");
    // The windows come in a fixed order: paper report, path for the transfer file, message about
    // the copy, closing message, and last the question about the flags.
    leader.Press("OK").Expect("(Page 1 of").Press("Close");
    leader.Expect("ScoutNET Transfer File").Fill("Path:", Path("council")).Press("OK");
    leader.Answer("File copied successfully: ADVC0057.CSV").Answer("ScoutNET Transfer File");
    leader.Answer("Reported/Presented Flags", "No");
    // The lines end in "\r\n", so splitting at "\n" leaves "\r" on each record and an empty fifth
    // part after the last one. Tom has two awards, but there is a single 021 record, the one for
    // his rank.
    const QList<QByteArray> records = FileContent("council/ADVC0057.CSV").split('\n');
    ASSERT_EQ(records.size(), 5);
    EXPECT_TRUE(records[0].startsWith("001,"));
    EXPECT_TRUE(records[1].startsWith("020,"));
    EXPECT_TRUE(records[2].startsWith("021,") && records[2].endsWith("RW,\r"));
    EXPECT_EQ(records[3], "900,4,\r");
    EXPECT_TRUE(records[4].isEmpty());

    // Only unreported awards until the end: no period start and no service stars.
    leader.Fill("Ending Date:", "").Tick("Include service stars");
    // This choice takes over other fields: it empties and disables the starting date, unticks and
    // disables the service stars, and puts today's date into the ending date that was just
    // cleared.
    leader.Press("Include ONLY awards earlier than the ending date that have not been reported/presented");
    EXPECT_EQ(leader.Value("Starting Date:"), "");
    EXPECT_FALSE(leader.Enabled("Starting Date:"));
    EXPECT_FALSE(leader.Ticked("Include service stars"));
    EXPECT_FALSE(leader.Enabled("Include service stars"));
    EXPECT_EQ(leader.Value("Ending Date:"), CDate8::Today().Display());
}

TEST_F(AwardsCeremony, ALockedBirthDateRefusesTheScoutNETReportBeforeAnyFile)
{
    Earn(tom, WolfAndBadge);
    BecomeUser({.locked = {ProtectedField::DOB}});
    // The ScoutNET report stays chosen here, unlike in most tests. It needs birth dates, so a user
    // who may not see them is sent back to the dialog before the transfer file is created.
    OpenAwards().Press("OK");
    leader.Answer("Date of Birth");
    EXPECT_EQ(leader.Title(), "Pack/Den Awards Report (w/ 4403)");
    EXPECT_FALSE(QFile::exists(Path("home/ADVC0057.CSV")));
}

TEST_F(AwardsCeremony, AnAdultsFirstServiceStarFallsOnHisAnniversary)
{
    AddAdult("Lee", "Pat", [](ADULT_DATA& adult) {
        // The star is counted from these dates and not from the position history: one year after
        // 03/01/25 is 03/01/26, while the history would give June.
        adult.joinedUnit = adult.becameLeader = "20250301";
        adult.history.from[0] = "20250601";
        adult.history.to[0] = "20250901";
        adult.positions.index[0] = Position::Cubmaster;
        adult.positions.title[0] = UserList.PositionName(Position::Cubmaster);
    });
    OpenAwards().Press("Paper report only");
    EXPECT_TRUE(leader.Ticked("Include service stars"));
    const QStringList lines = Run();
    EXPECT_THAT(lines, AllOf(Contains(AllOf(HasText("Service Star :"), HasText("01 Year"), HasText("03/01/26"))),
                             Contains(HasText("1 Service Stars"))));
}

TEST_F(AwardsCeremony, TwoScoutsOfOneNameAreTwoRecipients)
{
    const int twin = AddCub("Smith", "Tom");
    for (const int scout : {tom, twin})
        Earn(scout, [](ADVANCEMENT& record) {
            record.requirementDates[AdvancementDefs.OfRank(Rank::Wolf).last] = "20260301";
        });
    OpenAwards().Press("Paper report only");
    const QStringList lines = Run();
    // Ditto marks would mean that the second Tom was taken for the first. Both awards have to
    // appear under a name of their own.
    EXPECT_THAT(lines, Not(Contains(Begins("\"     \""))));
    EXPECT_THAT(lines, Contains("Total of 2 scouts qualified for 2 awards"));
}

TEST_F(AwardsCeremony, ACouncilOnlyUpdateLeavesTheLetterToBePresented)
{
    Earn(tom, [](ADVANCEMENT& record) { record.cubAcademic.dates[1] = "20260301"; });
    // With the pack's report unticked only the council is told, so the question is titled
    // "Reported Flags" and a "Yes" must leave the presented flag at 0.
    OpenAwards().Tick("Pack Awards Report", false).Press("Paper report only");
    const QStringList lines = Run("Reported Flags", "Yes");
    EXPECT_THAT(lines, Contains(HasText("Academic/Sports Letter")));
    EXPECT_EQ(Stored<ADVANCEMENT>(tom).letterPresented, 0);
}

TEST_F(AwardsCeremony, TheExportIsSavedWholeAndItsTemporaryFileIsGone)
{
    Earn(tom, WolfAndBadge);
    QFile old(Path("export.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    // The file has to be closed before the program replaces it. It exists so that the export must
    // ask before overwriting, and so that leftover old content would show.
    old.close();
    OpenAwards().Press("Paper report only").Tick("Create tab delimited export file");
    leader.Press("OK").Expect("(Page 1 of").Press("Close");
    leader.PickFile(Path("export.txt")).Answer("already exists", "Yes");
    leader.Answer("Reported/Presented Flags", "No");
    const QByteArray exported = FileContent("export.txt");
    EXPECT_TRUE(exported.startsWith("Smith, Tom   (Den 1"));
    EXPECT_THAT(exported.toStdString(), HasSubstr("\tRank Badges\tWolf\t03/01/26 \r\n"));
    EXPECT_FALSE(QFile::exists(Path("home/export.tmp")));

    // A run that finds nothing leaves no temporary file behind.
    leader.Fill("Ending Date:", "01/31/26");
    // Both awards are later than 01/31/26, so the list is empty and no question follows.
    Run("");
    EXPECT_FALSE(QFile::exists(Path("home/export.tmp")));
}

TEST_F(AwardsCeremony, AwardCardsFromTheDialogKeepTheirPicturesAndLeaveThePageAsItWas)
{
    Earn(tom, WolfAndBadge);
    const QString wolf = PutFile("wolf.jpg", Picture("wolf", {2025, 600}));
    const QString broken = PutFile("broken.jpg", "JFIF, but not a picture");
    // The page margins are noted before the cards are printed with a left margin of their own, and
    // compared again at the end. Launching here means that OpenAwards later uses the program
    // already running.
    Launch().Menu("File", "Preferences...").Press("Page Settings");
    const QString left = leader.Value("Left:");
    const QString top = leader.Value("Top:");
    leader.Press("Cancel");

    OpenAwards().Press("Paper report only").Tick("Print award cards").Press("Award Card Settings");
    leader.Expect("Award Card Settings").Fill("Left Margin:", "0.30");
    leader.Tick("Wolf").Answer("Award Card Images").PickFile(wolf);
    const QString card = GetAwardCardImagePath(AwardCardType::Wolf);
    QImageReader stored(card);
    EXPECT_EQ(stored.format(), "bmp");
    EXPECT_EQ(stored.size(), QSize(675, 200));
    const QByteArray picture = FileContent(card);
    QWidget* frame = leader.Find("Wolf picture");
    leader.ClickAt(frame, frame->rect().center()).PickFile(broken).Answer("Unable to load image file.");
    EXPECT_TRUE(leader.Ticked("Wolf"));
    EXPECT_EQ(FileContent(card), picture);
    leader.Press("OK");

    leader.Press("OK").Expect("(Page 1 of").Press("Close");
    // The cards are a second report with its own message and preview, shown after the awards
    // report. The question about the flags waits until both are closed.
    leader.Answer("Award Cards").Expect("(Page 1 of 1)");
    EXPECT_THAT(ReportLines(), AllOf(Contains("Tom Smith"), Contains("earned the"), Contains("Wolf Badge"),
                                     Contains("Unit: 57   Date: 03/01/26")));
    leader.Press("Save As").Answer("This option is not available for reports that contain pictures.");
    leader.Press("Close").Answer("Reported/Presented Flags", "No").Press("Cancel");

    leader.Menu("File", "Preferences...").Press("Page Settings");
    EXPECT_EQ(leader.Value("Left:"), left);
    EXPECT_EQ(leader.Value("Top:"), top);
    leader.Press("Cancel");
}

// The options of a part left out are only cleared for that run, and the card settings opened from the dialog stay.
TEST_F(AwardsCeremony, APartLeftOutAndTheCardSettingsKeepTheirOptions)
{
    OpenAwards().Press("Paper report only").Tick("Print award cards").Press("Award Card Settings");
    leader.Expect("Award Card Settings").Fill("Left Margin:", "0.30").Press("OK");
    leader.Tick("Pack Awards Report", false);
    // Unticking the pack's report also clears the service stars. That must not outlast the run:
    // when the dialog opens again, the stars are ticked as before.
    EXPECT_FALSE(leader.Ticked("Include service stars"));
    Run("");
    leader.Press("Cancel");

    OpenAwards();
    EXPECT_TRUE(leader.Ticked("Include service stars"));
    EXPECT_TRUE(leader.Ticked("Print award cards"));
    leader.Press("Award Card Settings");
    EXPECT_EQ(leader.Value("Left Margin:"), "0.30 \"");
    // The first Cancel closes the card settings, the second the awards dialog.
    leader.Press("Cancel").Press("Cancel");
}

TEST_F(AwardsCeremony, TomsPacketLabelComesBeforeTheLabelsForHisCards)
{
    Earn(tom, [](ADVANCEMENT& record) {
        WolfAndBadge(record);
        record.Electives(Rank::Wolf).awardDates[1] = "20260401";
    });
    // OpenAwards has unticked both kinds of label, so they are turned on again here.
    OpenAwards().Press("Paper report only").Tick("Print award packet labels").Tick("Print labels for award cards");
    leader.Press("OK").Expect("(Page 1 of").Press("Close");
    leader.Expect("Labels For Award Packets/Cards");
    EXPECT_TRUE(leader.Shows("(Current labels: 3 cols x 10 rows)"));
    leader.Press("OK").Fill("Starting Position:", "1").Press("OK").Expect("(Page 1 of 1)");
    // Four labels are printed, five text lines to a row: the packet, the rank and the activity
    // badge fill the first row, and the Silver Arrow Point starts the second at index 5. value()
    // returns an empty string for a missing line, so a short report fails the check without
    // stopping the run.
    const QStringList lines = ReportLines();
    leader.Press("Close").Answer("Reported/Presented Flags", "No");
    // Three across: his packet's label, then the labels of his cards.
    EXPECT_EQ(lines.value(0), "Tom  Smith | Tom  Smith | Tom  Smith");
    EXPECT_THAT(lines.value(1), Begins("Den 1-Wolf | earned the | Has met the requirements for the"));
    EXPECT_THAT(lines.value(3), Begins("Parents:   Ann"));
    EXPECT_THAT(lines.value(5), Begins("Silver Arrow Point - Wolf rank"));
}

// The period test of one award: its date against 01/01/26 - 12/31/26, its switches, and the run's choice.
TEST(AwardQualifying, TakesWhatThePeriodAndTheFlagsAllow)
{
    using Include = AwardsRun::Include;
    // presented and reported are the switches before the call, and joined is the date compared
    // with the award's own. listed and flags are the expected results; flags is checked only for a
    // listed award.
    struct Case {
        Include include;
        QString date;
        int presented;
        int reported;
        QString joined;
        bool listed;
        QString flags;
    };
    // Inside the period an award is listed whatever its switches say. An earlier one is listed
    // only while a switch is missing, marked "R" if unreported and "P" if reported but not
    // presented; one after the end is left out. "&" marks an award dated before joined, as
    // 03/01/26 is before 04/01/26. "Complete" is no date, so the period does not apply and the
    // presented switch decides.
    const Case cases[] = {
        {Include::PeriodAndUnreported, "20260301", 1, 1, "", true, ""},
        {Include::PeriodAndUnreported, "20251201", 0, 0, "", true, "R"},
        {Include::PeriodAndUnreported, "20251201", 0, 1, "", true, "P"},
        {Include::PeriodAndUnreported, "20251201", 1, 1, "", false, ""},
        {Include::PeriodAndUnreported, "20270101", 0, 0, "", false, ""},
        {Include::PeriodAndUnreported, "20260301", 0, 0, "20260401", true, "&"},
        {Include::PeriodAndUnreported, "20251201", 0, 1, "20260401", true, "P&"},
        {Include::PeriodOnly, "20251201", 0, 0, "", false, ""},
        {Include::PeriodOnly, "20261231", 0, 0, "", true, ""},
        {Include::UnreportedBeforeEnd, "20200101", 0, 1, "", true, "P"},
        {Include::UnreportedBeforeEnd, "20200101", 1, 1, "", false, ""},
        {Include::UnreportedBeforeEnd, "20270101", 0, 0, "", false, ""},
        {Include::PeriodOnly, "Complete", 0, 0, "20260401", true, ""},
        {Include::PeriodOnly, "Complete", 1, 0, "", false, ""},
        {Include::PeriodAndUnreported, "", 0, 0, "", false, ""},
    };
    for (const Case& c : cases) {
        AwardsRun run{.include = c.include, .start = CDate8("20260101"), .end = CDate8("20261231")};
        // This choice has no period start, just as the dialog empties the field for it.
        if (c.include == Include::UnreportedBeforeEnd)
            run.start = {};
        std::int32_t presented = c.presented;
        std::int32_t reported = c.reported;
        // The text starts as "x" so that a listed award without marks shows that flags was really
        // cleared.
        QString flags = "x";
        LegendMarks marks;
        EXPECT_EQ(QualifyAward(run, c.date, c.joined, flags, presented, reported, marks), c.listed)
            << c.date.toStdString() << " option " << int(c.include);
        if (c.listed) {
            EXPECT_EQ(flags, c.flags) << c.date.toStdString();
        }
        // The mark for earlier awards goes with "P" and "R" only; "&" alone does not set it.
        EXPECT_EQ(marks.earlier, c.flags.contains('P') || c.flags.contains('R'));
    }

    // An update run sets "Reported" for the council, and "Presented" only of what the council has heard of.
    AwardsRun update{.councilReport = false, .start = CDate8("20260101"), .end = CDate8("20261231"), .update = true};
    std::int32_t presented = 0;
    std::int32_t reported = 0;
    QString flags;
    LegendMarks marks;
    ASSERT_TRUE(QualifyAward(update, "20260301", "", flags, presented, reported, marks));
    EXPECT_EQ(presented, 0);
    // The same variables go in again. With the council's report on, a single call sets reported
    // and, because of that, presented as well.
    update.councilReport = true;
    ASSERT_TRUE(QualifyAward(update, "20260301", "", flags, presented, reported, marks));
    EXPECT_TRUE(presented && reported);
}

} // namespace
