/*
 * Checks the fundraiser reports against one small set of sales: the statement for each member, the
 * payment summary and the sales matrix. The fixture stores two fundraisers and one scout's sale,
 * Sell writes further sales, and Open brings up a report's options, after which the tests tick,
 * print and compare. Amounts go in as whole cents and come out as dollars, and the three reports
 * have to agree on the same figures. Saving is covered too: which files a folder receives, how
 * they are named and what each one begins with.
 */
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/user_list.h"
#include "tests/reports/sample_pack.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

using namespace testing;

// Popcorn, with wholesale prices; Joe ordered five caramel corns, brought one back and paid $25.00.
class FundraiserReports : public SamplePack {
protected:
    FundraiserReports()
    {
        // The figures expected later follow from these prices: 5 ordered less 1 returned is 4
        // sold, 4 x $10.00 is $40.00 due, 4 x $7.00 is $28.00 wholesale, which leaves $12.00
        // profit and, after the $25.00 paid, a balance of $15.00.
        UserList.fundraisers[0] = {.name = "Popcorn",
                                   .products = {"Caramel"},
                                   .wholesalePrices = {700},
                                   .retailPrices = {1000},
                                   .wholesalePricing = 1};
        // Candy has no wholesale price, which gives the tests a fundraiser whose statement must
        // not mention wholesale at all.
        UserList.fundraisers[4] = {.name = "Candy", .products = {"Bar"}, .retailPrices = {100}};
        UserList.fundraiserInProgress = 0;
        // The ASSERT macros return from the function and so can't be used in a constructor; a
        // failed write is recorded here and the test runs on.
        EXPECT_TRUE(UserList.Write());
        Sell(FundKind::Scout, joe, 5, 1, 2500);
    }

    // Writes a member's record for the first fundraiser and its first product. It starts from a
    // fresh FUND_DATA, so a second call for the same member replaces his figures and doesn't add
    // to them; the matrix test clears Joe's sale this way with zeros. The amount paid is in cents.
    static void Sell(FundKind file, int member, int ordered, int returned, int paid)
    {
        FUND_DATA fund;
        fund.ordered[0][0] = ordered;
        fund.returned[0][0] = returned;
        fund.paymentAmounts[0][0] = paid;
        fund.paymentDates[0][0] = "20261001";
        EXPECT_TRUE(fund.Write(file, member));
    }

    Leader& Open(const QString& command) { return OpenReport("Fundraiser", command); }
};

} // namespace

TEST_F(FundraiserReports, AStatementShowsSalesPaymentsAndBalanceAndIsSavedPerMember)
{
    Open("Individual Sales...");
    EXPECT_EQ(leader.Value("Select Fundraiser"), "Popcorn") << "the fundraiser in progress";
    leader.Choose(ScoutIndex.FormatName(joe)).Tick("Include signature block");
    const QStringList lines = Print();
    EXPECT_THAT(lines, IsSupersetOf<QString>({"Fundraiser Individual Sales", "Popcorn", "Sales", "Qty | Item | Amount",
                                              "4 | Caramel | $40.00", "Total: | 4 | $40.00 | (total sales)",
                                              "$28.00 | (wholesale cost)", "$12.00 | (net profit)", "Payments",
                                              "10/01/26 | $25.00", "Total Paid: | $25.00", "Total Amount Due: | $40.00",
                                              "Balance: | $15.00", "(Receipt of items acknowledged by) | (Date)"}));
    EXPECT_THAT(lines, Contains(HasText("Smith, Joe")));

    leader.Choose(ScoutIndex.FormatName(sam)).Press("Select All").Press("OK");
    // Joe, Sam and Al make three pages, although only Joe has sold anything.
    EXPECT_EQ(ReportPages().size(), 3u) << "a statement each, also without sales";
    EXPECT_THAT(ReportText(), HasText("0 | Caramel | $0.00"));
    ASSERT_TRUE(QDir().mkpath(Path("out")));
    leader.Press("Save As").Menu("Text...").Press("OK").PickFile(Path("out"));
    EXPECT_THAT(QDir(Path("out")).entryList(QDir::Files), AllOf(SizeIs(3), Each(Begins("FIS_"))));
    leader.Press("Close");

    leader.Press("Adult(s)").Choose("Select Fundraiser", "Candy");
    EXPECT_THAT(Print(), AllOf(Contains("0 | Bar | $0.00"), Not(Contains(HasText("wholesale")))));
}

// Saved as PDF, a file for each scout, read back by another program: each file begins with its own scout and no other
// scout's "(cont)"; a name typed where the folder is asked for is told so; and the scouts whose names the records keep
// as question marks get files that tell them apart.
TEST_F(FundraiserReports, EachScoutsFileBeginsWithHisOwnStatement)
{
    AddScout("Abernathy", "Cole");
    const int one = AddScout("???", "George");
    const int other = AddScout("????", "George");
    Open("Individual Sales...").Press("Select All").Press("OK");
    for (const QString& page : ReportPages())
        EXPECT_THAT(page, Not(HasText("(cont)")));

    ASSERT_TRUE(QDir().mkpath(Path("out")));
    // No folder of this name exists, so the choice is refused. The question for a folder stays
    // open after the answer, which is why the next PickFile needs no new Save As.
    leader.Press("Save As").Menu("PDF...").Press("OK").PickFile(Path("out/sales.pdf"));
    leader.Answer(
        Format("There is no folder \"sales.pdf\" in %s. A folder is asked for here, not a file", Path("out")));
    leader.PickFile(Path("out"));
    // The two lists run in parallel: names[i] is the scout whose statement files[i] must hold, so
    // a new scout has to go in at the same place in both.
    const QStringList names{"Abernathy, Cole", "Brown, Al", "???, George", "????, George", "Smith, Joe", "Smith, Sam"};
    // The question marks are left out of file names, which would make both of these scouts
    // "George"; the member number keeps the second file from taking the place of the first.
    const QStringList files{"FIS_Abernathy_Cole.pdf",
                            "FIS_Brown_Al.pdf",
                            Format("FIS_George_No%d.pdf", one),
                            Format("FIS_George_No%d.pdf", other),
                            "FIS_Smith_Joe.pdf",
                            "FIS_Smith_Sam.pdf"};
    EXPECT_THAT(QDir(Path("out")).entryList(QDir::Files), UnorderedElementsAreArray(files));
    for (int file = 0; file < files.size(); ++file) {
        QProcess reader;
        // Only the first page is read, since a later page of a long statement may rightly say
        // "(cont)". The final "-" sends the text to standard output, where the test picks it up.
        reader.start("pdftotext", {"-l", "1", "-layout", Path("out/" + files[file]), "-"});
        // This is also false when the program can't be started, so the test needs pdftotext on the
        // path.
        ASSERT_TRUE(reader.waitForFinished());
        const QString first = QString::fromUtf8(reader.readAllStandardOutput());
        EXPECT_THAT(first, Not(HasText("(cont)"))) << qPrintable(files[file]);
        for (const QString& name : names) {
            const QRegularExpression named("(^|\\s)" + QRegularExpression::escape(name) + "(\\s|$)");
            // One comparison covers both directions: the file's own scout must be found and the
            // other five must not.
            EXPECT_EQ(first.contains(named), name == names[file]) << qPrintable(files[file] + ": " + name);
        }
    }
    // This path does exist but is a file, which brings a different message from the one for a
    // missing folder.
    leader.Press("Save As").Menu("PDF...").Press("OK").PickFile(Path("out/" + files[0]));
    leader.Answer(Format("\"%s\" is a file. A folder is asked for here", files[0])).Press("Cancel");
    leader.Press("Close");
}

// Where the lists show first names, a nickname that the records kept tells such a scout's file.
TEST_F(FundraiserReports, ANameOfQuestionMarksIsToldByTheNickname)
{
    Preferences.formalNames = 1;
    ASSERT_TRUE(Preferences.Write());
    const int george = AddScout("???", "George", {.fill = [] { ScoutData.name.nickname = "Gosha"; }});
    Open("Individual Sales...").Choose(ScoutIndex.FormatName(george)).Press("OK");
    ASSERT_TRUE(QDir().mkpath(Path("out")));
    leader.Press("Save As").Menu("Text...").Press("OK").PickFile(Path("out")).Press("Close");
    EXPECT_THAT(QDir(Path("out")).entryList(QDir::Files), ElementsAre("FIS_George_Gosha.txt"));
}

TEST_F(FundraiserReports, ThePaymentSummaryAndTheMatrixAgreeWithTheStatement)
{
    Open("Payment Summary...").Tick("Include adults", false);
    // The balance is what is due less what was paid: $40.00 - $25.00 = $15.00. With one seller the
    // totals repeat his line.
    EXPECT_THAT(Print(), IsSupersetOf<QString>({"Pack 123 Fundraiser Payment Summary", "Popcorn",
                                                "Smith, Joe | $25.00 | $25.00 | $40.00 | $15.00",
                                                "Totals: | $25.00 | $25.00 | $40.00 | $15.00"}))
        << "only who sold; the dates under the payments";
    EXPECT_THAT(ReportLines(), AllOf(Contains("10/01/26"), Not(Contains(HasText("Smith, Sam")))));
    leader.Tick("Include scouts", false).Press("OK").Answer("No members (scouts/adults) selected for report.");
    leader.Press("Cancel");

    Open("Sales Matrix...");
    EXPECT_TRUE(leader.Ticked("Include unit totals"));
    EXPECT_THAT(Print(), IsSupersetOf<QString>({"Pack 123 Fundraiser Sales Matrix",
                                                "Smith, Joe | 4 | 4 | $40.00 | "
                                                "$28.00 | $12.00",
                                                "Total Unit Sales: | $40.00", "Wholesale Cost: | $28.00",
                                                "Net Profit: | $12.00"}));
    leader.Tick("Include adults", false);
    // Both parts must be false: leaving out the adults clears the box as well as disabling it, so
    // no unit totals are printed from scouts alone.
    EXPECT_FALSE(leader.Enabled("Include unit totals") || leader.Ticked("Include unit totals"));
    leader.Press("Cancel");

    // Only an adult sold: no scout is listed, and his one page still ends in the unit's totals.
    Sell(FundKind::Scout, joe, 0, 0, 0);
    Sell(FundKind::Adult, pat, 3, 0, 0);
    Open("Sales Matrix...").Tick("Include unit totals");
    const QStringList lines = Print();
    EXPECT_THAT(lines,
                IsSupersetOf<QString>({"Lee, Pat | 3 | 3 | $30.00 | $21.00 | $9.00", "Total Unit Sales: | $30.00"}));
    EXPECT_THAT(lines, Not(Contains(HasText("Smith"))));
}

// With the sale from the fixture, the first den has Sam at 9 and Joe at 4. Sorted by name Joe
// would come first, so Sam's place at the top shows that the totals decide. Al sold 2 - 4 = -2,
// and the sign carries through to -$20.00, -$14.00 and -$6.00.
TEST_F(FundraiserReports, TheMatrixSortsByTotalSalesWithinEachDen)
{
    Sell(FundKind::Scout, sam, 9, 0, 0);
    Sell(FundKind::Scout, al, 2, 4, 0);
    Open("Sales Matrix...").Tick("Include adults", false).Tick("Group by den").Press("Total sales");
    leader.Press("OK");
    const QStringList pages = ReportPages();
    // Grouping by den gives a page to each: the den of the two Smiths, then the scout without one.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(pages[0].toStdString(), HasSubstr("Smith, Sam | 9 | 9 | $90.00"));
    EXPECT_LT(pages[0].indexOf("Smith, Sam"), pages[0].indexOf("Smith, Joe"));
    EXPECT_THAT(pages[1], HasText("Brown, Al | -2 | -2 | -$20.00 | -$14.00 | -$6.00"))
        << "more returned than ordered still counts as sales";
}
