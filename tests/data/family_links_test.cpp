/*
 * Checks how a parent in a household, an adult and a POC are linked and how their details are
 * copied between them. The copy functions work on the shared records ParentData, AdultData and
 * POCData, so a test has to load or fill the right one before a call. Many checks go to the stored
 * records instead, to show that a change was written and not just held in memory.
 */
#include "lanternova/data/dialogs/link_pickers.h"
#include "lanternova/data/rules/family_links.h"
#include "tests/support/empty_pack.h"

namespace {

// Tom's household is the one loaded in ParentData when a test begins; it has two parents, neither
// of them linked yet.
class FamilyLinkRules : public EmptyPack {
protected:
    FamilyLinkRules()
    {
        // Adams takes the first household record, so links to Tom's household are not built on
        // record 0.
        AddScout("Adams", "Al");
        tom = AddScout("Smith", "Tom", {.fill = [] {
                           ParentData.parent1.name = Name("Smith", "Ann");
                           ParentData.parent2.name = Name("Smith", "Bob");
                           ParentData.homeAddress.line1 = "1 Elm St";
                       }});
    }

    static FULL_NAME Name(const char* last, const char* first)
    {
        return {.first = first, .last = last, .nickname = first};
    }

    int tom;
};

TEST_F(FamilyLinkRules, AParentBecomesAdultAndPOCAndBothParentsFollowAMove)
{
    // Tim is the current adult, and linking Ann must not move the index away from him.
    const int other = AddAdult("Taylor", "Tim");
    ParentData.parent1.ssn = "123-45-6789";
    ParentData.vehicles[0].make = "Ford";
    ASSERT_TRUE(CopyParentToAdult(Parent1, false) && CopyParentToPOC(Parent1, false) &&
                CopyParentToPOC(Parent2, false));
    // The adult and POC records were made by separate calls. After this step Ann's two records
    // must point at each other as well as at the household.
    CompleteParentLinks();
    EXPECT_EQ(AdultIndex.CurrentRecord(), other);

    Reread();
    const FamilyMember ann = StoredHouseholdOf(tom).parent1;
    ASSERT_TRUE(AdultData.Read(ann.adultLink));
    // The link holds both household and parent: 11 is record 1, parent 1. Bob, parent 2 of the
    // same household, is 12 in the picker test below.
    EXPECT_EQ(AdultData.householdLink, 11);
    EXPECT_EQ(AdultData.pocLink, ann.pocLink);
    EXPECT_EQ(Stored<POC_DATA>(ann.pocLink).adultLink, ann.adultLink);
    EXPECT_EQ(AdultData.spouse, "Bob");
    EXPECT_EQ(AdultData.ssn, "123-45-6789");
    // The SSN is carried over to the new adult, but the vehicle is not.
    EXPECT_TRUE(AdultData.vehicles[0].IsEmpty());
    EXPECT_TRUE(AdultIndex.leader[ann.adultLink]);

    AdultData.homeAddress.line1 = "2 Oak St";
    AdultData.name.last = "Young";
    // Ann's new address goes to the household and on to Bob's POC record, though only her adult
    // record was changed.
    ASSERT_TRUE(CopyAdultToParent(ann.adultLink, false));
    EXPECT_EQ(Stored<POC_DATA>(ParentData.parent2.pocLink).address.line1, "2 Oak St");
    ASSERT_TRUE(CopyParentToAdult(Parent1, false));
    // The renamed Ann now sorts after Taylor, where Smith came before it. Her record number is the
    // same, so copying again updated her record and added none.
    EXPECT_EQ(Stored<ADULT_INDEX>().Records(), (std::vector{other, ann.adultLink}));

    // UnlinkAdult takes no record number and works on whatever AdultData holds, so Ann must be
    // read first.
    ASSERT_TRUE(AdultData.Read(ann.adultLink));
    // With these flags the adult leaves the household but keeps its tie to the POC record.
    UnlinkAdult(false, true);
    EXPECT_EQ(StoredHouseholdOf(tom).parent1.adultLink, NoRecord);
    EXPECT_EQ(Stored<POC_DATA>(ann.pocLink).adultLink, ann.adultLink);
    UnlinkParent(Parent1, true, true);
    EXPECT_EQ(Stored<POC_DATA>(ann.pocLink).householdLink, NoRecord);
}

TEST_F(FamilyLinkRules, LinkingKeepsWhatTheSourceLacksAndMirroringDoesNot)
{
    // The adult has a phone in slot 2 that the POC lacks; this is what the two kinds of copy treat
    // differently.
    const int adult = AddAdult("Lee", "Kim", [](ADULT_DATA& record) { record.phones[2].number = "555-1234"; });
    const int poc = AddPOC("Lee", "Kimberly", [&](POC_DATA& record) {
        record.adultLink = adult;
        record.email[0] = "kim@example.org";
        record.emailReports[0] = 1;
        record.employer = "Camp Pine";
        record.kind = POCKind::Organization;
    });
    // With true, blanks in the source leave the adult's own values alone. With false, further
    // down, the adult becomes a mirror and the phone is wiped.
    ASSERT_TRUE(CopyPOCToAdult(poc, true));
    EXPECT_EQ(StoredAdult(adult).phones[2].number, "555-1234");
    POCData.emailReports[0] = 0;
    ASSERT_TRUE(CopyPOCToAdult(poc, false) && AdultData.Read(adult));
    EXPECT_TRUE(AdultData.phones[2].IsEmpty());
    EXPECT_EQ(AdultData.emailReports[0], 1);
    ASSERT_TRUE(CopyAdultToPOC(adult, false));
    // The organization still goes by its employer, so the adult's name has not replaced it.
    EXPECT_EQ(POCIndex.FormatName(poc), "Camp Pine");
}

TEST_F(FamilyLinkRules, ADeclinedDuplicateIsNotCreated)
{
    AddAdult("Smith", "Ann");
    // The question comes up inside the copy call, so its answer must be queued beforehand.
    leader.WillAnswer("Duplicate Name in Adult File", "No");
    EXPECT_FALSE(CopyParentToAdult(Parent1, false));
    EXPECT_EQ(ParentData.parent1.adultLink, NoRecord);
    EXPECT_EQ(AdultIndex.count, 1);
}

TEST_F(FamilyLinkRules, ATigerAdultGetsABirthDateAndThePositionOnce)
{
    ParentData.parent2.tigerAdult = 1;
    BecomeUser({.locked = {ProtectedField::DOB}});
    ASSERT_TRUE(CopyParentToAdult(Parent2, false)); // he is not asked for what he may not change
    BecomeAdministrator();
    // The copy now stops to ask for the missing birth date, so it is started through the leader,
    // who can then fill in the dialog.
    leader.Start([] { CopyParentToAdult(Parent2, false); });
    EXPECT_TRUE(leader.Shows("Tiger Adult DOB: Bob Smith"));
    leader.Type("3/4/1985").Press("OK");
    ASSERT_TRUE(CopyParentToAdult(Parent2, false));
    ADULT_DATA bob = StoredAdult(ParentData.parent2.adultLink);
    // Typed as month, day, year and stored as year, month, day: 3/4/1985 becomes 19850304.
    EXPECT_EQ(bob.birthDate, "19850304");
    // Position 16 is there once, although Bob was copied three times.
    EXPECT_EQ(bob.positions.index, (std::array{16, 0, 0, 0}));

    // Removing 16 closes the gap: 3 and 4 move down a slot, a 0 fills the last, and the date in
    // slot 3 follows its position to slot 2.
    bob.positions.index = {5, 16, 3, 4};
    bob.positions.date[3] = "20200101";
    SetTigerAdultPartner(bob, false);
    EXPECT_EQ(bob.positions.index, (std::array{5, 3, 4, 0}));
    EXPECT_EQ(bob.positions.date[2], "20200101");
}

TEST_F(FamilyLinkRules, PickersOfferOnlyThoseWhoCanBeLinked)
{
    ASSERT_TRUE(CopyParentToAdult(Parent1, false));
    // Ben joins Tom's household, while Joe gets one of his own.
    AddScout("Smith", "Ben", {.household = ParentData.recordNumber});
    AddScout("Smithers", "Joe");
    // The only adult is Ann, who already has a parent link, so there is nobody to offer.
    EXPECT_EQ(SelectAdultToLink(LinkFrom::Parent, "", ""), NoRecord);

    int choice = 0;
    leader.Start([&] { choice = SelectParentToLink(LinkFrom::Adult, "", ""); }).Expect("Select Parent");
    // Ann is linked already, which leaves Bob as the one entry.
    EXPECT_EQ(leader.Entries("parent").size(), 1);
    leader.Press("Select").Answer("selected PARENT record");
    EXPECT_EQ(choice, 12);

    AddPOC("", "", [](POC_DATA& poc) { poc.employer = "Camp Pine", poc.kind = POCKind::Organization; });
    leader.Start([&] { choice = SelectPOCToLink(LinkFrom::Adult, "", ""); }).Press("Select").Answer("cannot be linked");
    // An organization without a person's name is listed, but choosing it gives Unlinkable and not
    // a record number.
    EXPECT_EQ(choice, Unlinkable);

    ParentData.Init();
    leader.Start([] { LinkSibling("Smith", false); }).Expect("Select Sibling");
    // Tom and Ben match; Smithers merely begins with Smith and does not.
    EXPECT_EQ(leader.Entries("member").size(), 2);
    leader.Choose(ScoutIndex.FormatName(tom)).Press("OK").Answer("selected SCOUT record");
    EXPECT_EQ(ScoutIndex.CurrentRecord(), tom);
    ParentData = StoredHouseholdOf(tom);
    leader.WillAnswer("siblings are already linked", "No");
    // Tom's household already holds both brothers, so the leader is asked first, and No ends the
    // call before a picker opens.
    EXPECT_EQ(LinkSibling("Smith", true), SiblingChoice::NotOffered);
}

} // namespace
