/*
 * Prints labels and envelopes from the Labels/Envelopes menu and checks how the text is laid out
 * on the sheet. The tests choose what goes on the label, and PrintFromTheStart confirms the
 * options, answers the question about the first free place with 1 and returns the lines. Labels
 * stand three across, so a report line joins the same line of up to three neighbouring labels.
 * Some checks look into the global Report for counts and cell layout that the text doesn't show.
 */
#include "kvl/reports/engine.h"
#include "tests/reports/sample_pack.h"

namespace {

using namespace testing;

class LabelReports : public SamplePack {
protected:
    Leader& Open(const QString& command) { return OpenReport("Labels/Envelopes", command); }
    // OK, the first place of the sheet, and the report's lines.
    QStringList PrintFromTheStart()
    {
        leader.Press("OK").Fill("Starting Position:", "1");
        return Print();
    }
};

} // namespace

TEST_F(LabelReports, CustomLabelsRepeatTheTypedLinesWithoutGaps)
{
    Open("Custom Labels...").Press("OK").Answer("No data to print on labels.");
    leader.Fill("Line 1:", "Camp Night").Fill("Line 3:", "  Reston VA  ").Fill("Line 2:", "   ");
    leader.Press("Number of Labels").Fill("How many:", "7");
    EXPECT_THAT(PrintFromTheStart(), ElementsAre("Camp Night | Camp Night | Camp Night",
                                                 "Reston VA | Reston VA | Reston VA", _, _, "Camp Night", "Reston VA"));
    EXPECT_EQ(Report.labelLines, 2);
    EXPECT_EQ(Report.labelsDone, 7);

    leader.Press("Number of Pages").Fill("How many:", "1").Press("OK").Fill("Starting Position:", "5");
    Print();
    EXPECT_EQ(Report.labelsDone, 30) << "the first sheet exactly, from its fifth place";

    leader.Fill("How many:", "0").Press("OK").Answer("Quantity must be between 1 and 9999");
    leader.Press("Envelopes");
    EXPECT_TRUE(leader.Has("Number of Envelopes"));
    EXPECT_FALSE(leader.Enabled("Number of Labels"));
    leader.Press("Change Envelope Settings...");
    EXPECT_EQ(leader.Value("Return address line 1"), "Camp Night") << "the typed lines are the return address";
    leader.Fill("Return address line 2", "Hall B").Press("OK");
    EXPECT_EQ(leader.Value("Line 2:"), "Hall B");
    leader.Fill("How many:", "2").Press("OK").Expect("(Page 1 of").Press("Close");
    EXPECT_THAT(ReportPages(), ElementsAre("Camp Night\nHall B\nReston VA", "Camp Night\nHall B\nReston VA"));
    leader.Press("Cancel");

    // A newly opened Return Address starts from the unit's name, not from the text typed for
    // custom labels.
    EXPECT_EQ(Open("Return Address...").Value("Line 1:"), "Pack 123");
}

TEST_F(LabelReports, FieldLabelsCentreTheNameAndTheChosenFields)
{
    AdultData = StoredAdult(pat);
    AdultData.positions.title[1] = "Den Leader";
    AdultData.positions.title[2] = "Committee Member";
    AdultData.email[0] = "pat@example.org";
    ASSERT_TRUE(AdultData.Write(pat));
    Open("Custom Fields...").Press("Adults");
    EXPECT_FALSE(leader.Enabled("Line 5:") || leader.Enabled("Line 1:"));
    leader.Choose("Line 2:", "Leadership Position(s)").Choose("Line 3:", "Email 1");
    // One chosen field can take several lines: the three positions fill three, and the email
    // address moves down below them.
    EXPECT_THAT(PrintFromTheStart(),
                ElementsAre("Lee, Pat", "Cubmaster", "Den Leader", "Committee Member", "pat@example.org"));
    EXPECT_EQ(Report.pages[0].lines[0].cells[0].layout.kind, CellKind::Centered);

    leader.Press("Scouts").Choose("Line 2:", "Den");
    EXPECT_TRUE(leader.Enabled("Line 5:"));
    EXPECT_THAT(PrintFromTheStart(),
                ElementsAre("Brown, Al | Smith, Joe | Smith, Sam", "Unassigned | Den 1-Wolf Foxes | Den 1-Wolf Foxes"));
}

TEST_F(LabelReports, AdultLabelsGoOnePerHousehold)
{
    const int smiths = StoredScout(joe).household;
    // Kim and Pat become the two parents of the Smith scouts' household, so one label per
    // household leaves only Kim's. Without that option the two labels stand side by side.
    AddAdult("Lee", "Kim", [&](ADULT_DATA& adult) {
        adult.householdLink = HouseholdLink(smiths, Parent1);
        adult.homeAddress = {"5 Pine Rd", "", "Reston", "VA", "20190"};
    });
    AdultData = StoredAdult(pat);
    AdultData.householdLink = HouseholdLink(smiths, Parent2);
    ASSERT_TRUE(AdultData.Write(pat));
    Open("Adults...").Choose("Include", "All Adults").Tick("Print only one label per household");
    EXPECT_THAT(PrintFromTheStart(), ElementsAre("Kim Lee", "5 Pine Rd", "Reston VA 20190"));
    leader.Tick("Print only one label per household", false);
    EXPECT_THAT(PrintFromTheStart(), Contains("Kim Lee | Pat Lee"));
}
