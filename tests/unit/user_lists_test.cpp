/*
 * Tests the windows in which a unit edits its lists of awards and its field labels, from the typed
 * text to the stored record.
 */
#include "lanternova/data/records/user_list.h"
#include "lanternova/unit/define_field_labels.h"
#include "lanternova/unit/define_list.h"
#include "tests/support/empty_pack.h"

using DefineLists = EmptyPack;

TEST_F(DefineLists, AwardsAreAddedOnceAndStoredInOrder)
{
    leader.Open<CDefineList>(UserListKind::ScoutAwards).Press("Add").Answer("Award required");
    // Differs only in case from an award already in the list, one that cannot be removed either.
    leader.Fill("New Award", "world conservation").Press("Add").Answer("Duplicate Entry.");
    leader.Press("Remove").Answer("Cannot delete World Conservation.");
    // The first OK adds the typed award without its leading space, the second closes the window.
    // The digit sorts it to the front.
    leader.Fill("New Award", " 1st Aid Bead").Press("OK").Expect("Define Scout Special Awards").Press("OK");

    Reread();
    EXPECT_EQ(UserList.scoutAwards[0], "1st Aid Bead");
}

TEST_F(DefineLists, AFullListTakesMoreOnlyAfterARemoval)
{
    // Fills every slot, from 100 upwards. Removing the first entry moves 101 to the front and
    // frees the last slot.
    for (int number = 100; auto& award : UserList.adultAwards)
        award = QString::number(number++);
    leader.Open<CDefineList>(UserListKind::AdultAwards);
    EXPECT_FALSE(leader.Enabled("Add"));
    leader.Press("Remove");
    EXPECT_TRUE(leader.Enabled("Add"));
    leader.Press("Cancel").Answer("Save changes?", "Yes");

    Reread();
    EXPECT_EQ(UserList.adultAwards.front(), "101");
    EXPECT_EQ(UserList.adultAwards.back(), "");
}

TEST_F(DefineLists, FieldLabelsAreStoredWithoutTheirColon)
{
    // The outer spaces and the last colon go, the inner colon stays.
    leader.Open<CDefineFieldLabels>(LabelsOf::Adults).Fill("#2:", " Shirt: XL : ", 1).Press("OK");
    Reread();
    EXPECT_EQ(UnitInfo.adultLabels.check[1], "Shirt: XL");
    EXPECT_EQ(UnitInfo.scoutLabels.check[1], "");

    BecomeReadOnlyUser();
    EXPECT_FALSE(leader.Open<CDefineFieldLabels>(LabelsOf::Scouts).Enabled("Locked"));
}
