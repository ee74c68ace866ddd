/*
 * Drives the adult, POC and scout editors through their labels, buttons and messages, then
 * compares what the fields show with what is stored. Calls on leader chain in the order a user
 * would act, so a message has to be answered before the next press. Some tests start the program
 * and go through its menus, others open an editor directly. Records are numbered from 0 in the
 * order they are added, which is why the links are checked against plain numbers.
 */
#include "lanternova/common/member_filters.h"
#include "lanternova/members/adult_editor.h"
#include "lanternova/members/poc_editor.h"
#include "lanternova/members/scout_editor.h"
#include "tests/support/pack.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Shares the two steps that several tests need: a family with a mother who can be linked, and
// picking a record from a selection list.
class AdultAndPOCEditors : public Pack {
protected:
    // Returns Tom's record number, which StoredHouseholdOf takes to find the family. Ann exists
    // only as the second parent in that household, with neither an adult nor a POC record, so a
    // test can watch the link being made. The fill step writes her into the shared ParentData
    // instead of returning her.
    int AddTomWithMother()
    {
        DefineDen(0, DenLevel::Wolf);
        const auto mother = [] {
            ParentData.parent2.name = {.first = "Ann", .initial = "B", .last = "Smith", .nickname = "Ann"};
        };
        return AddScout("Smith", "Tom", {.den = 0, .fill = mother});
    }
    // Expects the family link message after Select, so it suits only picks that are accepted; a
    // refused pick has to be spelled out, as for the organization below.
    Leader& Pick(const QString& name) { return leader.Choose(name).Press("Select").Answer("family link"); }
};

// Ticking Adult for the second parent makes Ann adult 0. Her address is then changed from the
// adult's side and read from the parent's, and a declined change must show on neither.
TEST_F(AdultAndPOCEditors, AParentWhoIsAnAdultHasOneAddress)
{
    const int tom = AddTomWithMother();
    Launch().Menu("Scouts", "Scout Management...").Press("Personal Data").Press("Parents").Tick("Adult", true, 1);
    leader.Press("OK").Answer("Missing Data", "No").Press("Close");

    leader.Menu("Adults", "Adult Members", "Adult Management...").Expect("Adult Management  (1 adult)");
    leader.DoubleClick("Smith,   Ann").Fill("Address:", "9 Oak Rd").Press("Open Parent").Answer("Save changes?", "Yes");
    leader.Expect("Scout - Smith,   Tom");
    EXPECT_EQ(leader.Focused(), "Relation:");
    // The parent was opened from the adult's editor, so the way back to that adult is closed while
    // it is still open underneath.
    EXPECT_FALSE(leader.Enabled("Open Adult"));
    EXPECT_EQ(leader.Press("Personal #1").Value("Address:"), "9 Oak Rd");

    // Declined after it had reached the records in memory.
    leader.Fill("Address:", "Declined").Press("OK").Answer("Missing Data", "Yes");
    leader.Press("Cancel").Answer("Save changes?", "No").Expect("Adult - Smith,   Ann");
    EXPECT_EQ(leader.Value("Address:"), "9 Oak Rd");
    EXPECT_EQ(StoredHouseholdOf(tom).homeAddress.line1, "9 Oak Rd");
    EXPECT_EQ(StoredHouseholdOf(tom).parent2.name.initial, "B");

    // Unticking on the adult's side has to clear the link in both records, or one would point at a
    // member that no longer points back.
    leader.Tick("Parent", false).Press("OK");
    EXPECT_EQ(StoredHouseholdOf(tom).parent2.adultLink, NoRecord);
    EXPECT_EQ(StoredAdult(0).householdLink, NoRecord);
}

// As a leader met them: typed with a parameter, and pasted with a header on a line of its own. The scout's, the
// family's and the POC's addresses are the same rows.
TEST_F(AdultAndPOCEditors, AnAddressIsRefusedAsItIsEnteredInTheWordsOfTheMailing)
{
    const int ann = AddAdult("Lee", "Ann");
    // Empties the field first, so that the pasted text is all it holds, and pastes by key so that
    // the text takes the same way as a user's.
    const auto paste = [&](const QString& text) -> Leader& {
        leader.Fill("Email 1", "");
        QGuiApplication::clipboard()->setText(text);
        return leader.Key(Qt::Key_V, Qt::ControlModifier);
    };
    leader.Open<CAdultMain>(EditMode::Edit, AllMembers).Fill("Email 1", "x@example.org?attach=/etc/passwd").Press("OK");
    leader.Answer("Email 1 (Personal #1 tab): \"x@example.org?attach=/etc/passwd\" is not an email address. It holds "
                  "marks that a mail server or mail program could take for more than an address.");
    EXPECT_EQ(leader.Focused(), "Email 1");
    // A line break inside the text becomes a semicolon, which splits it into two entries. The
    // message that follows names only the second, because the first is a good address.
    EXPECT_EQ(paste("y@example.org\r\nBcc: spy2@evil.test").Value("Email 1"), "y@example.org;Bcc: spy2@evil.test");
    leader.Press("OK").Answer("\"Bcc: spy2@evil.test\" is not an email address. It has a blank. It holds marks");
    EXPECT_TRUE(StoredAdult(ann).email[0].IsEmpty());
    // A line break at the end leaves no empty entry behind.
    paste("y@example.org\r\n").Press("OK");
    EXPECT_EQ(StoredAdult(ann).email[0], "y@example.org");
}

TEST_F(AdultAndPOCEditors, PickedRecordsAreLinkedOnBothSides)
{
    const int tom = AddTomWithMother();
    const int al = AddAdult("Smith", "Al", [](ADULT_DATA& adult) { adult.employer = "Acme"; });
    const int sue = AddPOC("Reed", "Sue");
    leader.Open<CScoutMain>(EditMode::Edit, AllMembers).Press("Parents").Tick("Tiger Adult");
    Pick("Smith,   Al");
    EXPECT_EQ(leader.Value("Employer:"), "Acme");
    leader.Tick("Tiger Adult", false).Press("Alt Relative").Tick("POC");
    // The links are stored by the pick itself: the editor is cancelled here, and both sides are
    // still linked below.
    Pick("Reed,   Sue").Press("Cancel");
    EXPECT_EQ(StoredAdult(al).householdLink, HouseholdLink(0, Parent1));
    EXPECT_EQ(Stored<POC_DATA>(sue).householdLink, HouseholdLink(0, AltRelative));
    // Picking Al linked his existing record and added no second adult.
    EXPECT_EQ(AdultIndex.count, 1);

    // A new adult takes the names of the POC, and through her joins the household.
    leader.Open<CAdultMain>(EditMode::Add, AllMembers).Tick("POC");
    // Sue becomes adult 1, after Al. The household learns of her adult record although only the
    // POC was picked.
    Pick("Reed,   Sue").Expect("Adult - Reed,   Sue").Press("OK");
    EXPECT_EQ(Stored<POC_DATA>(sue).adultLink, 1);
    EXPECT_EQ(StoredHouseholdOf(tom).altRelative.adultLink, 1);

    leader.Open<CPOCEdit>(EditMode::Add, AllMembers).Tick("Adult");
    Pick("Smith,   Al").Expect("POC - Smith,   Al").Press("OK");
    EXPECT_EQ(StoredAdult(al).pocLink, 1);
    EXPECT_EQ(StoredHouseholdOf(tom).parent1.pocLink, 1);

    // Ann becomes adult 2, and the household keeps that link even though the new adult's editor is
    // cancelled.
    leader.Open<CAdultMain>(EditMode::Add, AllMembers).Tick("Parent");
    Pick("Smith").Expect("Adult - Smith,   Ann").Press("Cancel");
    EXPECT_EQ(StoredHouseholdOf(tom).parent2.adultLink, 2);
}

TEST_F(AdultAndPOCEditors, AnOrganizationIsNobodyToLinkTo)
{
    AddPOC("", "", [](POC_DATA& poc) {
        poc.employer = "Camp Pine";
        poc.kind = POCKind::Organization;
    });
    leader.Open<CAdultMain>(EditMode::Add, AllMembers).Tick("POC").Choose("Camp Pine").Press("Select");
    leader.Answer("cannot be linked");
    EXPECT_EQ(leader.Value("Last:"), "");
    EXPECT_EQ(AdultIndex.count, 0);
    // The refusal leaves the editor usable: a new adult can still be typed and saved in it.
    leader.Fill("Last:", "Lane").Fill("First:", "Kim").Press("OK").Press("Cancel");

    AddTomWithMother();
    leader.Open<CScoutMain>(EditMode::Edit, AllMembers).Press("Parents").Tick("POC", true, 1);
    leader.Choose("Camp Pine").Press("Select").Answer("cannot be linked").Press("OK").Answer("Missing Data", "No");
    // Still only Camp Pine, so the refused pick made no POC out of the parent either.
    EXPECT_EQ(POCIndex.count, 1);
}

TEST_F(AdultAndPOCEditors, DatesKeepTheirCenturyAndPriorServiceStaysWithItsAdult)
{
    AddAdult("Young", "Zoe");
    leader.Open<CAdultMain>(EditMode::Add, AllMembers).Fill("Last:", "Lane").Fill("First:", "Kim");
    leader.Fill("DOB:", "3/4/2001").Press("Prior Service").Fill("From:", "9/1/2021").Fill("To:", "6/1/2022");
    // The second period is never added by button; OK checks it and takes it along once its dates
    // are in order.
    leader.Fill("Unit #:", "42").Press("Add").Fill("From:", "1/1/1925").Fill("To:", "1/1/1924");
    leader.Press("OK").Answer("Ending date earlier").Fill("To:", "1/1/1926").Press("OK").Press("Cancel");

    leader.Open<CAdultMain>(EditMode::Edit, AllMembers).Press("Prior Service").Press("Edit").Press("OK");
    const ADULT_DATA kim = StoredAdult(1);
    EXPECT_EQ(kim.birthDate, "20010304");
    // Periods are kept by starting date, not in the order typed: 1925 was entered last and comes
    // first.
    EXPECT_EQ(kim.priorService.from[0], "19250101");
    EXPECT_EQ(kim.priorService.from[1], "20210901");
    EXPECT_EQ(kim.priorService.unitNumber[1], "42");
    EXPECT_EQ(AdultIndex.leader[1], 1);

    // A starting date without an ending one is dropped on moving to the next adult, without a
    // question, and must not show up in Zoe's fields.
    leader.Open<CAdultMain>(EditMode::Edit, AllMembers).Press("Prior Service").Fill("From:", "1/1/2020").Press("Next");
    EXPECT_EQ(leader.Expect("Young").Value("From:"), "");

    // Typed in full but never added.
    leader.Fill("From:", "1/1/2010").Fill("To:", "1/1/2011").Press("Prev").Answer("Save changes?", "Yes");
    EXPECT_EQ(StoredAdult(0).priorService.to[0], "20110101");
    leader.Fill("From:", "1/1/2015").Fill("To:", "1/1/2016").Press("Edit").Press("OK");
    // Pressing Edit must not lose the period just typed. By date, 2015 falls between 1925 and
    // 2021, hence index 1.
    EXPECT_EQ(StoredAdult(1).priorService.from[1], "20150101");
}

TEST_F(AdultAndPOCEditors, TheListFollowsASideTripAndTheEditorComesBackFromOne)
{
    AddAdult("Young", "Zoe");
    const int kim = AddAdult("Lane", "Kim");
    // The list opens on Lane, first by name. Next inside Training moves to Young, and the list
    // must be on Young after the return.
    Launch().Menu("Adults", "Adult Members", "Adult Management...").Press("Training").Press("Next").Press("Cancel");
    EXPECT_EQ(leader.Value("Adults"), "Young,   Zoe");

    leader.DoubleClick("Lane,   Kim").Fill("Church:", "St. Mark");
    // Here the opposite holds: moving to Young within the trip must bring the editor back to Kim,
    // with the unsaved church still in its field.
    for (const char* trip : {"Awards", "Leadership", "Training"})
        leader.Press(trip).Expect("Lane,   Kim").Press("Next").Expect("Young").Press("Cancel").Expect("Adult - Lane");
    leader.Press("Cancel").Answer("Save changes?", "Yes");
    EXPECT_EQ(StoredAdult(kim).church, "St. Mark");
    EXPECT_EQ(leader.Entries("Adults"), (QStringList{"Lane,   Kim", "Young,   Zoe"}));
}

TEST_F(AdultAndPOCEditors, APOCIsListedByNameOrOrganizationInItsCategory)
{
    UserList.pocSkills[3] = "Archery";
    UserList.Write();
    Launch().Menu("Adults", "Points Of Contact", "Define Categories...").Fill("12.", "Camps").Press("OK");
    leader.Menu("Adults", "Points Of Contact", "POC Management...").Choose("Display:", "Camps").Press("Add New");
    // A position alone does not identify a POC; an organization without a last name does, as the
    // next step shows.
    leader.Fill("Position:", "Ranger").Press("OK").Answer("Last Name required");
    leader.Fill("Org/Employer:", "Camp Pine")
        .Choose("Available", "Archery")
        .Press("<< Add")
        .Press("<< Add")
        .Press("OK");
    leader.Fill("Org/Employer:", "Camp Oak").Fill("Last:", "Reed").Fill("First:", "Sue").Key(Qt::Key_Return);
    leader.Press("Cancel").Expect("(2 POCs)");
    EXPECT_EQ(leader.Entries("POCs"), (QStringList{"Camp Pine", "Reed,   Sue"}));
    EXPECT_EQ(Stored<POC_DATA>(0).skills[0], "Archery");
    // The second press of Add found the skill already there and did not enter it twice.
    EXPECT_EQ(Stored<POC_DATA>(0).skills[1], "");

    leader.DoubleClick("Reed,   Sue").Expect("POC - Reed,   Sue  (Camps)").Choose("List this POC as:", "Camp Oak");
    // Sue is now listed by her organization, so retyping it must rename her entry, from Camp Oak
    // to Camp Elm, which also sorts it before Camp Pine.
    leader.Fill("Org/Employer:", "").Type("Camp Elm").Key(Qt::Key_Return);
    EXPECT_EQ(leader.Entries("POCs"), (QStringList{"Camp Elm", "Camp Pine"}));
    leader.Press("Close");

    // A read-only user still reaches the POC, but cannot change the categories, the skills or the
    // lock.
    BecomeReadOnlyUser();
    leader.Menu("Adults", "Points Of Contact", "POC Management...").Press("Edit/Review");
    for (const char* button : {"Define Categories", "Define Skills"})
        leader.Press(button).Answer("read-only system");
    EXPECT_FALSE(leader.Enabled("Locked"));
}

} // namespace

namespace {

// A nickname that is only a copy of the first name follows its correction, in the adult's editor and the POC's,
// which shows no nickname.
TEST_F(AdultAndPOCEditors, ANicknameThatCopiesTheFirstNameFollowsItsCorrection)
{
    const int kim = AddAdult("Lane", "Kym");
    const int sue = AddPOC("Reed", "Su");
    SetCurrentMember(MemberKind::Adult, kim);
    // Tab leaves the field, which is when the nickname shown follows. The POC below is saved
    // without leaving the field, so there the stored record is what tells.
    leader.Open<CAdultMain>(EditMode::Edit, AllMembers).Fill("First:", "Kim").Key(Qt::Key_Tab);
    EXPECT_EQ(leader.Value("Nickname:"), "Kim");
    leader.Press("OK");
    SetCurrentMember(MemberKind::POC, sue);
    leader.Open<CPOCEdit>(EditMode::Edit, AllMembers).Fill("First:", "Sue").Press("OK");

    EXPECT_EQ(StoredAdult(kim).name.nickname, "Kim");
    EXPECT_EQ(Stored<POC_DATA>(sue).name.nickname, "Sue");
}

} // namespace
