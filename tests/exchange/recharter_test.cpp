/*
 * Takes a pack through its yearly renewal, or an enrollment between renewals, up to the file for
 * the council. The dialogs follow one another: dates, Tiger partners, selection of members,
 * report, transfer. Marks made in the selection live in RecharterInfo, while the stored charter
 * codes and expiration date are expected to change once the file has been copied, so a test that
 * stops earlier finds the old ones. The members are stored before OpenRecharter starts the
 * program. Some checks count on a today of September 12, 2026.
 */
#include "kvl/foundation/files/file_sets.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/data/store/members.h"
#include "tests/support/pack.h"
#include "tests/support/report_pages.h"

#include <QFile>

namespace {

using namespace testing;

// Pack 57, with every item that ScoutNET needs, the standard fees and no Boys' Life.
class Recharter : public Pack {
protected:
    // The nine-digit zip replaces the one set before it, and the council's file must show it
    // without the hyphen.
    Recharter()
    {
        DescribeScoutNETUnit();
        UnitInfo.organizationAddress.zip = "22030-1234";
        EXPECT_TRUE(UnitInfo.Write());
    }

    // Fills in the address, phone and birth date, so that a leader made here does not add problems
    // of his own to the report. The default birth date keeps him well over 21.
    int AddLeader(const QString& last, const QString& first, std::vector<int> positions,
                  const QString& birthDate = "19800101")
    {
        return AddAdult(last, first, [&](ADULT_DATA& adult) {
            adult.homeAddress = ScoutNETHome;
            adult.phones[0] = ScoutNETPhone;
            adult.birthDate = birthDate;
            // A position is a pair of number and title in the same slot. An adult with two
            // positions has two rows in the selection, each with its own mark.
            for (std::size_t slot = 0; slot < positions.size(); ++slot) {
                adult.positions.index[slot] = positions[slot];
                adult.positions.title[slot] = UserList.PositionName(positions[slot]);
            }
        });
    }

    // A Cub with a complete home and parent, again so that the report has nothing to note about
    // him. The grade makes the difference between an ordinary Cub and a Tiger, who has "01".
    int AddCub(const QString& last, const QString& first, const QString& grade = "2")
    {
        // The parent's last name is read from ScoutData, so the scout's name must be there before
        // this function runs.
        return AddScout(last, first, {.fill = [grade] {
                            ScoutData.birthDate = "20180101";
                            ScoutData.grade = grade;
                            ParentData.homeAddress = ScoutNETHome;
                            ParentData.homePhone = ScoutNETPhone;
                            ParentData.parent1 = {.name = {.first = "Ann", .last = ScoutData.name.last},
                                                  .sex = Sex::Female,
                                                  .scoutnetComplete = 1};
                            ScoutData.relation[Parent1] = Relation::Mother;
                        }});
    }

    // The officers that the council asks for, and five Cub Scouts.
    void AddWholePack()
    {
        // Kept apart from the others, because an Executive Officer is registered as a Multiple
        // whatever mark he is given.
        officer = AddLeader("Abbot", "Al", {Position::ExecutiveOfficer});
        // The tests pick leaders by their place in this list: adults[0] is the organization's
        // representative and adults[4] the Cubmaster. A new leader belongs at the end.
        for (const auto& [last, position] : std::vector<std::pair<QString, int>>{{"Baker", Position::CharteredOrgRep},
                                                                                 {"Clark", Position::CommitteeChair},
                                                                                 {"Dunn", Position::CommitteeMember},
                                                                                 {"Eng", Position::CommitteeMember},
                                                                                 {"Ford", Position::Cubmaster},
                                                                                 {"Gray", Position::DenLeader}})
            adults.push_back(AddLeader(last, "Bo", {position}));
        // Five is the fewest scouts that a pack may charter, so leaving one out is enough to break
        // the rule.
        for (const char* last : {"Hall", "Ives", "Jones", "King", "Lamb"})
            scouts.push_back(AddCub(last, "Cy"));
    }

    // Starts the program only if it is not running, so a test can open the dialog again in the
    // same run.
    Leader& OpenRecharter(const QString& command = "Annual Recharter...")
    {
        return (Running() ? leader : Launch())
            .Menu("Reports", "Scout/Unit General", "Council Recharter", command)
            .Answer("ScoutNET Interface");
    }

    // From the Council Recharter dialog to the Recharter Selection.
    Leader& ToSelection()
    {
        // The new date must be later than the old one, December 31, 2026. This path goes through
        // the Tiger step, so it does not suit a unit that has none.
        leader.Expect("Council Recharter").Fill("New Expire Date:", "12/31/2027").Press("Next >>");
        return leader.Expect("Tiger Adult Partners (AP)").Press("Next >>").Expect("Recharter Selection");
    }

    // Chooses from the list on show, so Adult(s) must be pressed before adults are marked. The
    // button pressed bears the name of the code.
    void Mark(const std::vector<int>& members, MemberKind kind, const QString& code = "Paid")
    {
        for (const int member : members)
            leader.Choose(kind == MemberKind::Scout ? ScoutIndex.FormatName(member) : AdultIndex.FormatName(member))
                .Press(code);
    }

    // Gives the first row that starts with the adult's name, or an empty text if there is none, so
    // a check on the row fails without a crash.
    QString Row(int adult) const
    {
        const QStringList rows = leader.Entries("Members");
        const auto found = std::ranges::find_if(
            rows, [&](const QString& row) { return row.startsWith(AdultIndex.FormatName(adult)); });
        return found == rows.end() ? QString() : *found;
    }

    int officer = NoRecord;
    std::vector<int> adults;
    std::vector<int> scouts;
};

// Follows a renewal without problems from the marks through the fees and the file to what is
// stored at the end.
TEST_F(Recharter, AWholePackIsRenewedAndItsFileCopiedForTheCouncil)
{
    AddWholePack();
    ADULT_DATA cubmaster = StoredAdult(adults[4]);
    cubmaster.ssn = "987-65-4321";
    ASSERT_TRUE(cubmaster.Write(adults[4]));
    OpenRecharter();
    ToSelection();
    Mark(scouts, MemberKind::Scout);
    leader.Press("Adult(s)");
    Mark({officer}, MemberKind::Adult);
    // Mark pressed Paid, but the Executive Officer's row has to show Multiple.
    EXPECT_THAT(Row(officer).toStdString(), HasSubstr("\tIH\tMultiple"));
    Mark(adults, MemberKind::Adult);
    leader.Press("OK").Expect("Electronic Recharter Report");
    const QStringList lines = ReportLines();
    // The line after this heading says whether there are problems. The ASSERT keeps problems[1]
    // from being read past the end of the report.
    const auto problems = std::ranges::find(lines, "Problems noted in this recharter application:");
    ASSERT_NE(problems, lines.end());
    EXPECT_EQ(problems[1], "NONE");
    // Eleven members marked Paid at $15.00 make $165.00, and the officer as a Multiple adds
    // nothing. The remaining $20.00 agrees with the 2000 before 18500 in the file's unit record,
    // where amounts are in cents.
    EXPECT_THAT(lines, Contains("Total Fees Submitted | $185.00"));

    leader.Press("Save As").Menu("ScoutNET...");
    leader.Expect("ScoutNET Transfer File").Fill("Path:", Path("council")).Press("OK");
    leader.Answer("File copied successfully: CHTC0057.CSV").Answer("ScoutNET Transfer File");
    const QByteArray file = FileContent("council/CHTC0057.CSV");
    const QList<QByteArray> records = file.split('\n');
    ASSERT_GT(records.size(), 2);
    // The 202612 is the old expiration, although the new one has been entered. The zip has lost
    // its hyphen.
    EXPECT_TRUE(
        records[1].startsWith("010,2,Pack,0057,202612,Afton,First Church  Inc.,1 Elm St,,,,Afton,VA,220301234,"));
    // The carriage return is still there because the file was split at the line feeds.
    EXPECT_TRUE(records[1].endsWith("2000,18500,\r"));
    EXPECT_TRUE(file.contains("\r\n011,13,P,987654321,,,,Bo,,Ford,"));
    EXPECT_EQ(Stored<UNIT_INFO>().charterExpiration, "20271231");
    EXPECT_FALSE(QFile::exists(Path("home/ERRORS.TXT")));
    EXPECT_EQ(StoredScout(scouts[0]).charterStatus[0], CharterCode::Paid);
    EXPECT_EQ(StoredAdult(officer).charterStatus[0], CharterCode::Multiple);
}

// Marks four scouts and the Cubmaster alone, which breaks five rules at once, and then goes back
// from the transfer instead of copying the file.
TEST_F(Recharter, APackThatBreaksTheRulesHearsWhyAndStoresNothing)
{
    AddWholePack();
    OpenRecharter();
    ToSelection();
    Mark({scouts.begin(), scouts.begin() + 4}, MemberKind::Scout);
    leader.Press("Adult(s)");
    Mark({adults[4]}, MemberKind::Adult);
    leader.Press("OK").Answer("Problems Encountered", "Yes").Expect("Electronic Recharter Report");
    const QStringList lines = ReportLines();
    const auto problems = std::ranges::find(lines, "Problems noted in this recharter application:");
    ASSERT_NE(problems, lines.end());
    // Takes the five lines after the heading, and ElementsAre holds the report to this order.
    EXPECT_THAT(QStringList(problems + 1, problems + 6),
                ElementsAre("Unit must register an Executive Officer", "Unit must register a Committee Chairman",
                            "Unit must register at least 2 Committee Members",
                            "Unit must charter at least one den leader.", "Unit must charter at least 5 scouts"));
    leader.Press("Close").Expect("ScoutNET Transfer File").Press("<< Back").Expect("Recharter Selection");
    // The report has been shown and closed, yet the date and the codes are the old ones, as no
    // file was copied.
    EXPECT_EQ(Stored<UNIT_INFO>().charterExpiration, "20261231");
    EXPECT_EQ(StoredScout(scouts[0]).charterStatus[0], CharterCode::None);
    EXPECT_FALSE(QFile::exists(Path("home/ERRORS.TXT")));
}

// Moss holds two positions that go together but may pay for one; Nash holds two that cannot be
// combined.
TEST_F(Recharter, AnAdultPaysForOnePositionAndHoldsOnlyThoseThatGoTogether)
{
    AddWholePack();
    const int chair = AddLeader("Moss", "Mo", {Position::CommitteeChair, Position::CharteredOrgRep});
    const int cubmaster = AddLeader("Nash", "Ned", {Position::Cubmaster, Position::CommitteeMember});
    OpenRecharter();
    ToSelection();
    Mark(scouts, MemberKind::Scout);
    leader.Press("Adult(s)");
    // The tabs and the position's code pick one of the two rows for the same adult; the name alone
    // would not tell them apart.
    leader.Choose(AdultIndex.FormatName(chair) + "\tCC\t\t").Press("Paid");
    leader.Choose(AdultIndex.FormatName(chair) + "\tCR\t\t").Press("Paid");
    leader.Press("OK").Answer("and your recharter fees reduced by $15.00.");
    // The program has turned the second Paid into a Multiple by itself, which is where the $15.00
    // comes off.
    EXPECT_THAT(leader.Entries("Members"), Contains(AdultIndex.FormatName(chair) + "\tCR\tMultiple"));
    leader.Choose(AdultIndex.FormatName(cubmaster) + "\tCM\t\t").Press("Paid");
    leader.Choose(AdultIndex.FormatName(cubmaster) + "\tMC\t\t").Press("Paid");
    // Here nothing is put right for the leader: he is sent back to the selection to change the
    // marks.
    leader.Press("OK").Answer("cannot be chartered in all of the positions selected").Expect("Recharter Selection");
}

// Born on June 1, 2007, he is 19 on September 12, 2026, and a den leader must be 21.
TEST_F(Recharter, AYoungDenLeaderIsNamedOnTheReport)
{
    AddWholePack();
    const int young = AddLeader("Young", "Dan", {Position::DenLeader}, "20070601");
    OpenRecharter();
    ToSelection();
    Mark(scouts, MemberKind::Scout);
    leader.Press("Adult(s)");
    Mark(adults, MemberKind::Adult);
    Mark({officer, young}, MemberKind::Adult);
    leader.Press("OK").Answer("Problems Encountered", "Yes").Expect("Electronic Recharter Report");
    EXPECT_THAT(ReportLines(), Contains("Dan Young is currently age 19. Only Asst Cubmaster, Asst Den Leader and Asst "
                                        "Webelos Den Leader can be less than 21."));
}

TEST_F(Recharter, AnEnrollmentSendsOnlyTheNewMembers)
{
    AddWholePack();
    // Stored as Paid beforehand, so that these five count as already chartered and must stay out
    // of the enrollment.
    for (const int scout : scouts) {
        SCOUT_DATA record = StoredScout(scout);
        record.charterStatus[0] = CharterCode::Paid;
        ASSERT_TRUE(record.Write(scout));
    }
    const int added = AddCub("Zorn", "Zed");
    OpenRecharter("Additional Enrollment...").Expect("Additional Enrollment").Press("Next >>");
    leader.Expect("Tiger Adult Partners (AP)").Press("Next >>").Expect("Recharter Selection");
    Mark({added}, MemberKind::Scout);
    leader.Press("OK").Expect("Additional Enrollment Report");
    EXPECT_THAT(ReportLines(), Contains("Total Youth Printed: | 1"));
    leader.Press("Close").Expect("ScoutNET Transfer File").Fill("Path:", Path("council")).Press("OK");
    leader.Answer("File copied successfully: ADRC0057.CSV").Answer("ScoutNET Transfer File");
    EXPECT_EQ(StoredScout(added).charterStatus[0], CharterCode::Paid);
    EXPECT_EQ(StoredScout(scouts[0]).charterStatus[0], CharterCode::Paid);
    // An enrollment adds members to the charter that is running, so its expiration stays where it
    // was.
    EXPECT_EQ(Stored<UNIT_INFO>().charterExpiration, "20261231");
    const QByteArray file = FileContent("council/ADRC0057.CSV");
    EXPECT_TRUE(file.contains("\r\n010,2,Pack,0057,202612,Afton,First Church  Inc.,\r\n011,3,P,"));
    // The earlier check finds the new member right after the unit's record; this one shows that
    // nobody else follows him.
    EXPECT_EQ(file.count("\r\n011,"), 1);
}

// Five Tigers need five adult partners. Three adults count one each, so the program asks twice,
// first at 3 and then at 4.
TEST_F(Recharter, EveryTigerHasAnAdultPartner)
{
    AddWholePack();
    const int leaderOne = AddLeader("Tate", "Ty", {Position::TigerLeader, Position::TigerAdultPartner});
    AddLeader("Toms", "Ty", {Position::TigerCoLeader});
    const int partner = AddLeader("Tull", "Ty", {Position::TigerAdultPartner});
    for (const char* last : {"Ulm", "Vance", "Wade", "Xu", "Yates"})
        AddCub(last, "Tim", "01");
    OpenRecharter().Expect("Council Recharter").Fill("New Expire Date:", "12/31/2027").Press("Next >>");
    leader.Expect("Tiger Adult Partners (AP)");
    // The Tiger leader and co-leader are listed along with the partner. Toms is addressed as
    // leaderOne + 1, which relies on the records being numbered in the order they were added.
    EXPECT_THAT(leader.Entries("Adult Partners"), ElementsAre(AdultIndex.FormatName(leaderOne) + "\tM\t\t1",
                                                              AdultIndex.FormatName(leaderOne + 1) + "\tM\t\t1",
                                                              AdultIndex.FormatName(partner) + "\tM\t\t1"));
    EXPECT_EQ(RecharterInfo.tigerAdults, 3);
    leader.Press("Next >>").Answer("Unit does not have enough Adult Partners", "No").Expect("Tiger Adult Partners");
    leader.Choose(AdultIndex.FormatName(partner)).Fill("Number of Tigers:", "2").Press("<< Apply");
    // One partner now stands for two Tigers: 1 + 1 + 2 makes 4, still one short, so the question
    // comes again and is answered with Yes.
    EXPECT_EQ(RecharterInfo.tigerAdults, 4);
    leader.Press("Next >>").Answer("Unit does not have enough Adult Partners", "Yes").Expect("Recharter Selection");
    leader.Press("<< Back").Expect("Tiger Adult Partners").Press("<< Back").Expect("Council Recharter");
}

TEST_F(Recharter, TheCharterDatesAndAnOldSelectionAreChecked)
{
    AddWholePack();
    RecharterInfo.scoutCode[scouts[0]] = CharterCode::Paid;
    // Sixty days is the oldest that a selection may be and still be taken up again; the same mark
    // dated one day earlier is dropped at the end of this test.
    RecharterInfo.selectionDate = "20260714"; // 60 days ago
    ASSERT_TRUE(RecharterInfo.Write());
    OpenRecharter().Expect("Council Recharter");
    EXPECT_EQ(leader.Value("Unit Number:"), "0057");
    EXPECT_EQ(RecharterInfo.scoutCode[scouts[0]], CharterCode::Paid);
    // Only the address it prints is no change worth a question.
    leader.Press("Mailing address").Press("Cancel").Expect("Lanternova");

    OpenRecharter().Expect("Council Recharter");
    // The same day as the old expiration is not later, so it is refused outright.
    leader.Fill("New Expire Date:", "12/31/2026").Press("Next >>").Answer("should be later than Old Expiration Date");
    // From September 2026, December 2027 is 15 months away and passes elsewhere without a
    // question, while January 2028 is 16. Counted from the old expiration it would be 13, so the
    // limit does not start there.
    leader.Fill("New Expire Date:", "01/31/2028").Press("Next >>").Answer("more than 15 months", "No");
    EXPECT_EQ(leader.Focused(), "New Expire Date:");
    leader.Press("Cancel").Answer("Save changes?", "No").Expect("Lanternova");

    RecharterInfo.selectionDate = "20260713";
    ASSERT_TRUE(RecharterInfo.Write());
    OpenRecharter().Expect("Council Recharter");
    // The selection is now 61 days old, and opening the dialog clears its marks.
    EXPECT_EQ(RecharterInfo.scoutCode[scouts[0]], CharterCode::None);
}

TEST_F(Recharter, AgesWaitForTheOldExpireDate)
{
    AddWholePack();
    // Without this date the program cannot tell the ages, so it insists on one before the
    // selection.
    UnitInfo.charterExpiration = "";
    ASSERT_TRUE(UnitInfo.Write());
    OpenRecharter().Expect("Council Recharter").Fill("New Expire Date:", "12/31/2027").Press("Next >>");
    leader.Answer("Old Expire Date required");
    EXPECT_EQ(leader.Focused(), "Old Expire Date:");
    leader.Fill("Old Expire Date:", "12/31/2026").Press("Next >>");
    leader.Expect("Tiger Adult Partners (AP)").Press("Next >>").Expect("Recharter Selection");
    // Born on January 1, 2018, the scout is 8 today and still 8 on the old expiration, December
    // 31, 2026. He turns 9 on the next day, and 9 is the age shown.
    EXPECT_THAT(leader.Entries("Members"), Contains(ScoutIndex.FormatName(scouts[0]) + "\t9"));
    leader.Press("<< Back").Press("<< Back").Press("Cancel").Expect("Lanternova");

    // An enrollment takes the unit's date as it is, and shows no age where there is none.
    OpenRecharter("Additional Enrollment...").Expect("Additional Enrollment").Press("Next >>");
    leader.Expect("Tiger Adult Partners (AP)").Press("Next >>").Expect("Recharter Selection");
    // The date typed above was cancelled and not stored, so the row is the name alone, with no tab
    // or age after it.
    EXPECT_THAT(leader.Entries("Members"), Contains(ScoutIndex.FormatName(scouts[0])));
}

TEST_F(Recharter, ACopyOfWhatIsSentComesBeforeTheTransfer)
{
    AddWholePack();
    OpenRecharter()
        .Expect("Council Recharter")
        .Fill("New Expire Date:", "11/30/2027")
        .Fill("Unit Term (months):", "18");
    // This box puts one more report between the recharter report and the transfer.
    leader.Tick("Print copy of transmittal file").Press("Next >>");
    leader.Expect("Tiger Adult Partners (AP)").Press("Next >>").Expect("Recharter Selection");
    Mark(scouts, MemberKind::Scout);
    leader.Press("Adult(s)");
    Mark(adults, MemberKind::Adult);
    Mark({officer}, MemberKind::Adult);
    leader.Press("OK").Expect("Electronic Recharter Report");
    // A subscription of 18 months that ends two months after the charter.
    EXPECT_THAT(ReportLines(), IsSupersetOf({HasText("Begin: | 08/2026"), HasText("End: | 01/2028")}));
    leader.Press("Close").Answer("Electronic Transmittal Report").Expect("Lanternova Report");
    EXPECT_THAT(ReportLines(),
                IsSupersetOf<std::vector<Matcher<QString>>>(
                    {Eq("Additional Information Included In Electronic Transmittal"),
                     Eq("Pack: | 0057 | District: | Afton"), Eq("Adults"), Eq("Scouts"), HasText("Name: | Bo  Ford")}));
    leader.Press("Close").Expect("ScoutNET Transfer File").Press("Cancel").Expect("Lanternova");
    // Cancelling at the transfer, the last step, still leaves the old expiration in place.
    EXPECT_EQ(Stored<UNIT_INFO>().charterExpiration, "20261231");
}

// Checks when marks are dropped, refused or changed by the program, with the effect read from
// RecharterInfo while the dialog is open.
TEST_F(Recharter, MarksFollowTheRulesOfTheirPositionsAndTheDisplay)
{
    AddWholePack();
    const int chair = AddLeader("Moss", "Mo", {Position::CommitteeMember + 17});
    DefineDen(0, DenLevel::Wolf, "Foxes");
    // Only this scout is in the den, so choosing it in Display hides the other four.
    UnitInfo.scoutDen[scouts[0]] = 0;
    ASSERT_TRUE(UnitInfo.Write());
    OpenRecharter();
    ToSelection();
    Mark(scouts, MemberKind::Scout);
    // A narrower display drops the marks of those whom it hides.
    leader.Choose("Display:", "Den 1-Wolf Foxes");
    EXPECT_EQ(leader.Entries("Members").size(), 1);
    leader.Choose("Display:", "All Scouts");
    EXPECT_EQ(RecharterInfo.scoutCode[scouts[1]], CharterCode::None);
    EXPECT_EQ(RecharterInfo.scoutCode[scouts[0]], CharterCode::Paid);

    leader.Press("Adult(s)");
    Mark({adults[0]}, MemberKind::Adult);
    // The mark is accepted at first, after a question. It is refused when OK is pressed, because a
    // Cubmaster must register.
    Mark({adults[4]}, MemberKind::Adult, "Non-Registering");
    leader.Answer("THIS OPTION IS NOT FOR ADULTS WHO ARE NOT BEING REGISTERED", "Yes");
    Mark({chair}, MemberKind::Adult, "Non-Registering");
    leader.Press("OK").Answer("Cubmaster (CM) cannot be Non-Registering.");
    // The refused mark is cleared, while that of Moss, whose position allows it, stays.
    EXPECT_EQ(RecharterInfo.adultCode[adults[4]][0], CharterCode::None);
    EXPECT_EQ(RecharterInfo.adultCode[chair][0], CharterCode::NonRegistering);
    // A stored Executive Officer who is not Multiple is put right.
    RecharterInfo.adultCode[officer][0] = CharterCode::Paid;
    leader.Press("OK").Answer("Executive Officer (IH) must be registered as a Multiple.");
    EXPECT_THAT(Row(officer).toStdString(), HasSubstr("\tIH\tMultiple"));
}

// Does not use ToSelection, which waits for the Tiger step. Going back must leave that step out as
// well.
TEST_F(Recharter, AnLdsUnitHasNoTigerStep)
{
    AddWholePack();
    UnitInfo.ldsUnit = 1;
    ASSERT_TRUE(UnitInfo.Write());
    OpenRecharter().Expect("Council Recharter").Fill("New Expire Date:", "12/31/2027").Press("Next >>");
    leader.Expect("Recharter Selection").Press("<< Back").Expect("Council Recharter");
}

} // namespace
