/*
 * Checks which records the scout, adult and POC filters let through, both by setting the filters
 * directly and by way of the display combo and its filter dialogs. SelectingDialog is a small host
 * that joins the combo to a list of names, so that a choice can be followed to what the leader
 * sees. The filters are shared state, so a test resets them before it sets unrelated criteria;
 * otherwise the old ones would still narrow the result.
 */
#include "kvl/foundation/widgets/form.h"
#include "lanternova/common/member_selection.h"
#include "tests/support/empty_pack.h"

namespace {

using Numbers = std::vector<int>;

class SelectingDialog : public FormDialog {
public:
    explicit SelectingDialog(MemberKind kind) : FormDialog("Members"), selection("Display:", kind)
    {
        // The combo changes the shared filter, and the list does not follow by itself, so each
        // change fills it again through the same OnLoad that fills it at the start.
        selection.OnChange([this] { OnLoad(); });
        SetContent(Stack{selection, list});
    }

private:
    void OnLoad() override { list->SetEntries(SelectedMemberEntries(selection.Kind())); }

    SelectionCombo selection;
    List list{"Names"};
};

// Gives the scout tests four scouts, records 0 to 3: one each in dens 0, 3 and 4, and one without
// a den. The expected results below are these record numbers.
class MemberSelection : public EmptyPack {
protected:
    MemberSelection()
    {
        DefineDen(0, DenLevel::Tiger);
        DefineDen(3, DenLevel::Bear);
        DefineDen(4, DenLevel::Webelos);
        AddScout("Adams", "Al", {.den = 0});
        AddScout("Brown", "Bo", {.den = 3, .fill = [] { ScoutData.remarks = "A strong swimmer"; }});
        AddScout("Clark", "Cy", {.den = 4});
        AddScout("Davis", "Dan");
    }

    // ASSERT_TRUE needs a function that returns void. It leaves only this helper when writing
    // fails, and the calling test runs on.
    static void SaveGroup(const QString& name, const Numbers& scouts)
    {
        GROUP_DATA group;
        for (const int scout : scouts)
            group.scouts[scout] = 1;
        ASSERT_TRUE(group.Write(name));
    }
};

TEST_F(MemberSelection, ScoutsMeetEveryCriterion)
{
    SaveGroup("A", {0, 1});
    SaveGroup("B", {1, 2});
    const std::vector<std::pair<std::function<void()>, Numbers>> cases = {
        {[] {}, {0, 1, 2, 3}},
        {[] { ScoutFilter.SetSelection(UnassignedDen); }, {3}},
        {[] {
             // The three flags stand for groups of den levels. The first and third let in the
             // Tiger and the Webelos scout, and the Bear scout falls under the second.
             ScoutFilter.levels = {true, false, true};
         },
         {0, 2}},
        {[] {
             // Den 0 is a Tiger den, while only the middle group of levels is ticked. Level and
             // den must both fit, so nobody is left.
             ScoutFilter.levels = {false, true, false}, ScoutFilter.dens[0] = true;
         },
         {}},
        {[] { ScoutFilter.searchText = "SWIM"; }, {1}},
        {[] {
             // With true a scout must be in each named group, and only record 1 is in both. The
             // small "a" finds group A, so case does not matter.
             ScoutFilter.SetGroups(QStringList{"a", "B"}, true);
         },
         {1}},
        {[] {
             // A group that does not exist has no members, so asking for membership in all groups
             // gives an empty result.
             ScoutFilter.SetGroups(QStringList{"Gone", "B"}, true);
         },
         {}},
        {[] {
             // With false one group is enough, and the missing one adds nobody.
             ScoutFilter.SetGroups(QStringList{"Gone", "A", "B"}, false);
         },
         {0, 1, 2}},
        {[] {
             ScoutFilter.SelectOnly({3, 0});
         },
         {0, 3}},
    };
    for (int row = 0; const auto& [set, expected] : cases) {
        ScoutFilter.Reset(true);
        set();
        EXPECT_EQ(ScoutFilter.Records(), expected) << "case " << row++;
    }
    // Filtering must leave the loaded scout alone: ScoutData still holds the one that the fixture
    // added last.
    EXPECT_EQ(ScoutData.name.last, "Davis");
}

TEST_F(MemberSelection, ScoutFilterWithGroupsThenCancelled)
{
    SaveGroup("Car pool", {1, 2, 3});
    leader.Open<SelectingDialog>(MemberKind::Scout).Choose("Display:", "Filtered Selection");
    leader.Expect("Scout Filter Selection").Choose("Tiger Scouts").Choose("Cub Scouts");
    EXPECT_TRUE(leader.Shows("(2 selected)"));
    leader.Press("Select Member Groups").Expect("for scouts").Choose("Car pool");
    EXPECT_EQ(leader.Entries("Qualifying Members").size(), 4);
    leader.Press("OK").Press("Select Member Groups (1 selected)").Press("Reset").Press("Cancel").Press("OK");
    // The ticked levels let in records 0 and 1 and the group holds 1, 2 and 3, so only record 1
    // meets both. It also shows that the Reset inside the group window was undone by its Cancel.
    EXPECT_EQ(leader.Entries("Names"), QStringList{ScoutIndex.FormatName(1)});

    leader.Choose("Display:", "Filtered Selection");
    EXPECT_TRUE(leader.Shows("(2 selected)"));
    leader.Press("Cancel");
    // Cancelling the filter dialog does not go back to the filtered list shown before, but to all
    // four scouts.
    EXPECT_EQ(leader.Value("Display:").trimmed(), "All Scouts");
    EXPECT_EQ(leader.Entries("Names").size(), 4);
}

TEST_F(MemberSelection, DenUserNeverSeesAnotherDen)
{
    ScoutFilter.SetSelection(0);
    BecomeDenUser(3);
    // The selection of den 0 made beforehand must not survive. Switching the filters off keeps the
    // limit to den 3 too.
    EXPECT_EQ(ScoutFilter.Records(), Numbers{1});
    SwitchFiltersOff();
    EXPECT_EQ(ScoutFilter.Records(), Numbers{1});
    leader.Open<SelectingDialog>(MemberKind::Scout);
    EXPECT_EQ(leader.Entries("Display:"), (QStringList{DenDisplayName(3), "Filtered Selection"}));
}

TEST_F(MemberSelection, AdultsByRolePositionAndWholeEmployer)
{
    AddAdult("Ames", "Ann", [](ADULT_DATA& adult) { adult.employer = "Acme", adult.positions.index[1] = 1; });
    AddAdult("Bell", "Bob", [](ADULT_DATA& adult) { adult.employer = "Acme Tools", adult.leader = 0; });
    leader.Open<SelectingDialog>(MemberKind::Adult).Choose("Display:", "Non-Leaders");
    EXPECT_EQ(AdultFilter.Records(), Numbers{1});
    leader.Choose("Display:", "Filtered Selection");
    // The choice made in the combo is carried into the dialog as a ticked box, which is why Reset
    // Filter comes before the next criterion.
    EXPECT_TRUE(leader.Ticked("Non-leaders only"));
    leader.Press("Reset Filter").Fill("Specific employer", "ACME").Press("OK");
    // The employer is compared as a whole and without regard to case: "ACME" finds "Acme" but not
    // "Acme Tools".
    EXPECT_EQ(AdultFilter.Records(), Numbers{0});
    leader.Choose("Display:", "Filtered Selection").Press("Reset Filter").Choose(UserList.PositionName(1)).Press("OK");
    // The position sits in the second slot of the adult's list, so the filter has to look beyond
    // the first.
    EXPECT_EQ(AdultFilter.Records(), Numbers{0});
}

TEST_F(MemberSelection, POCsByCategoryAndSkills)
{
    UserList.pocCategories[19] = "Ranger";
    UserList.pocSkills[98] = "Knots";
    UserList.pocSkills[99] = "Rockets";
    AddPOC("Ames", "Ann", [](POC_DATA& poc) { poc.category = 19, poc.skills[0] = "Knots"; });
    AddPOC("Bell", "Bob", [](POC_DATA& poc) { poc.skills[0] = "Rockets", poc.skills[1] = "Knots and lashings"; });
    leader.Open<SelectingDialog>(MemberKind::POC).Choose("Display:", "Ranger");
    EXPECT_EQ(POCFilter.Records(), Numbers{0});
    leader.Choose("Display:", "Filtered Selection").Press("Reset Filter");
    leader.Choose("Skill/Interest 1", "Knots").Choose("Skill/Interest 4", "Rockets").Press("OK");
    // Both skills are required, in whichever slot they stand, and part of an entry is enough:
    // "Knots" is found in "Knots and lashings". Record 0 has no "Rockets" and drops out.
    EXPECT_EQ(POCFilter.Records(), Numbers{1});
    leader.Choose("Display:", "Filtered Selection").Press("Match any entry").Press("OK");
    // The two skills are still set from the last time, and with any entry enough, record 0 comes
    // back.
    EXPECT_EQ(POCFilter.Records(), (Numbers{0, 1}));
}

} // namespace
