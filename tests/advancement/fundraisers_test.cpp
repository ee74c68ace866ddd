/*
 * Drives the fundraiser windows by menu, label and key, then compares what the program kept. The
 * fixture opens either the product setup or the sales page, and the prompts must be answered in
 * the order in which they appear. Two tests restart between entry and check, so the values have to
 * survive a new session.
 */
#include "tests/support/pack.h"

namespace {

class Fundraisers : public Pack {
protected:
    Leader& Pick() { return leader.Menu("Fundraisers", "Create/Edit Fundraisers...").Answer("Popcorn products"); }
    Leader& Sales() { return leader.Menu("Fundraisers", "Sales and Payments..."); }
    QString Totals()
    {
        return leader.Value("Total Amount Due:") + ' ' + leader.Value("Total Paid:") + ' ' + leader.Value("Balance:");
    }
};

} // namespace

TEST_F(Fundraisers, ANewOneKeepsItsRowsAndTakesOverAsInProgress)
{
    Launch();
    Pick().Press("Create New").Fill("Item 3", "Wreath").Fill("Item 3 Retail", "22.5");
    EXPECT_FALSE(leader.Enabled("Item 3 Wholesale"));
    leader.Tick("Enable wholesale pricing").Fill("Item 3 Wholesale", "12");
    leader.Press("Allow returned items").Answer("Most fundraisers", "Cancel");
    EXPECT_FALSE(leader.Ticked("Allow returned items"));
    leader.Press("Fundraiser in Progress").Answer("default selection");
    leader.Press("OK").Answer("Fundraiser Name required").Fill("Fundraiser Name:", "Wreaths").Press("OK");

    Restart();
    // Slot 0 holds Popcorn, so the new fundraiser lands in slot 1. Item 3 is index 2, and prices
    // are whole cents: 22.5 becomes 2250.
    const Fundraiser& made = UserList.fundraisers[1];
    EXPECT_EQ(made.products[2], "Wreath");
    EXPECT_EQ(made.retailPrices[2], 2250);
    EXPECT_EQ(made.wholesalePrices[2], 1200);
    EXPECT_EQ(Sales().Value("Fundraiser:"), "Wreaths");
    leader.Press("OK");

    // Saving another one leaves the mark where it is.
    EXPECT_EQ(Pick().Value("fundraiser"), "Wreaths");
    leader.Choose("Popcorn").Press("Select").Fill("Remarks:", "Fall").Press("OK");
    EXPECT_EQ(Stored<USER_LIST>().fundraiserInProgress, 1);
    // The window comes up on the fundraiser in progress, so a second press takes the mark off
    // again.
    Pick().Press("Select").Press("Fundraiser in Progress").Press("OK");
    EXPECT_EQ(Stored<USER_LIST>().fundraiserInProgress, NoRecord);
}

TEST_F(Fundraisers, SalesStayWithTheirMemberAndFundraiser)
{
    UserList.fundraisers[3] = {.name = "Candy", .products = {"Bar"}, .retailPrices = {100}};
    UserList.fundraisers[0].allowReturns = 1;
    ASSERT_TRUE(UserList.Write());
    const int bo = AddScout("Baker", "Bo");
    // Bo and Beth get the same record number, so sales filed by number alone would mix a scout
    // with an adult.
    ASSERT_EQ(AddAdult("Baker", "Beth"), bo);
    const int al = AddScout("Adams", "Al");
    Launch();
    Sales().Choose(ScoutIndex.FormatName(bo)).Key(Qt::Key_Return).Type("3").Fill("Chocolate Caramel # returned", "1");
    leader.Fill("Payment 1 Date", "9/31/26").Fill("Payment 1", "12.50").Fill("Prize/commission:", "Patch");
    EXPECT_EQ(Totals(), "$30.00 $12.50 $17.50");
    // September has 30 days. The date is refused only on saving, and the move to Al is then called
    // off.
    leader.Choose(ScoutIndex.FormatName(al)).Answer("Save changes?", "Yes").Answer("Invalid date.");
    EXPECT_EQ(leader.Value("Members"), ScoutIndex.FormatName(bo));
    leader.Fill("Payment 1 Date", "t").Press("Adults").Answer("Save changes?", "Yes");
    EXPECT_EQ(Totals(), "$0.00 $0.00 $0.00");
    leader.Fill("3-Way Tin # ordered", "1").Fill("Payment 2", "40");
    leader.Choose("Fundraiser:", "Candy").Answer("Save changes?", "Yes");
    // Candy was set up without returns, and its rows are its own products, not Popcorn's.
    EXPECT_FALSE(leader.Enabled("Bar # returned") || leader.Has("3-Way Tin # ordered"));
    leader.Fill("Bar # ordered", "9").Choose("Fundraiser:", "Popcorn").Answer("Save changes?", "No").Press("OK");

    Restart();
    Sales().Choose(ScoutIndex.FormatName(bo));
    EXPECT_EQ(Totals(), "$30.00 $12.50 $17.50");
    EXPECT_EQ(leader.Value("Prize/commission:") + leader.Value("Payment 1 Date"), "Patch09/12/26");
    leader.Press("Adults");
    // Beth's one tin is $30.00 and she paid $40.00, so the balance goes negative.
    EXPECT_EQ(Totals(), "$30.00 $40.00 -$10.00");
    leader.Choose("Fundraiser:", "Candy");
    // The 9 bars were dropped by answering No.
    EXPECT_EQ(Totals(), "$0.00 $0.00 $0.00");
}

TEST_F(Fundraisers, ADenLeaderEntersOnlyHisScoutsSales)
{
    DefineDen(0, DenLevel::Wolf);
    AddScout("Adams", "Al", {.den = 0});
    AddScout("Baker", "Bo");
    AddAdult("Baker", "Beth");
    Launch();
    BecomeDenUser(0);
    EXPECT_EQ(Sales().Entries("Members").size(), 1);
    EXPECT_TRUE(leader.Enabled("OK"));
    // Al is in den 0 and can be edited, while the adults' page stays locked.
    EXPECT_FALSE(leader.Press("Adults").Enabled("Locked"));
}
