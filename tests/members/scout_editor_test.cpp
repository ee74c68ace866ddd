/*
 * Exercises the scout editor from the first scout of an empty unit to the rights of a den user. A
 * test seeds the shared records in memory, opens the form on a current member or on a blank one,
 * and answers the questions that OK raises before anything is stored. Scout and household are
 * separate records: brothers point to one household, which counts them, so many checks read both
 * sides after a save. Reading back through the Stored functions, and not from the form, is what
 * shows that a change was kept or declined.
 */
#include "kvl/foundation/files/photos.h"
#include "lanternova/common/member_filters.h"
#include "lanternova/data/upward_calls.h"
#include "lanternova/members/scout_editor.h"
#include "tests/support/pack.h"
#include "tests/support/window_survey.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QWheelEvent>

namespace {

class ScoutEditor : public Pack {
protected:
    // The editor is given no record number; it opens on the current member, which must therefore
    // be set first.
    Leader& Edit(int scout)
    {
        SetCurrentMember(MemberKind::Scout, scout);
        return leader.Open<CScoutMain>(EditMode::Edit, AllMembers);
    }
    // Saves a scout who has data missing and is in no den. Both questions must come up, in this
    // order; a scout who already has a den gets the first alone, and for him the chain would wait
    // for a window that does not open.
    Leader& SaveIncomplete()
    {
        return leader.Press("OK")
            .Answer("Missing Data", "No")
            .Expect("Den Assignment")
            .Choose("Unassigned")
            .Press("Select");
    }
    // Answers the choice of a brother and the notice about the family link that follows. Choosing
    // a household that is full brings another message, so that case cannot end with the usual
    // notice.
    Leader& PickSibling(const QString& name)
    {
        return leader.Expect("Select Sibling").Choose(name).Press("OK").Answer("family link");
    }
    // Without a household the scout gets one of his own, numbered in the order of adding; with a
    // number he joins the brothers already there. The address lets a test recognize the household
    // later.
    int AddSmith(const QString& first, int household = NoRecord)
    {
        return AddScout("Smith", first,
                        {.household = household, .fill = [] { ParentData.homeAddress.line1 = "1 Elm St"; }});
    }
    // QImage::save picks the file format from the extension in the name, so first.bmp and
    // second.jpg really are different kinds of picture.
    static QString MakePicture(const QString& name)
    {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = FileDir[DataSet::Program] + '/' + name;
        EXPECT_TRUE(picture.save(path));
        return path;
    }
};

TEST_F(ScoutEditor, BrothersShareOneHouseholdUntilTheLinkIsBroken)
{
    Launch().Menu("Scouts", "Scout Management...").Expect("Scout Management  (0 scouts)");
    EXPECT_FALSE(leader.Enabled("Personal Data"));
    leader.Press("Add New").Enter("First:", "Tom").Press("OK").Answer("Last Name required");
    leader.Enter("Last:", "Smith").Expect("Scout - Smith,   Tom").Fill("Address:", "1 Elm St");
    // After a new scout is saved the form comes back blank for the next one, with the focus on the
    // last name.
    SaveIncomplete().Expect("Add New Scout");
    EXPECT_EQ(leader.Focused(), "Last:");

    leader.Type("Smith").Key(Qt::Key_Tab);
    // Leaving the last name field offers a brother with that name. Linking brings in Tom's
    // household, which is why the address is there without being typed.
    PickSibling("Smith,   Tom").Type("Ben");
    EXPECT_EQ(leader.Value("Address:"), "1 Elm St");
    SaveIncomplete().Press("Cancel").Expect("(2 scouts)").Press("Close");

    Restart().Menu("Scouts", "Scout Management...");
    EXPECT_EQ(leader.Entries("Scouts"), (QStringList{"Smith,   Ben\tUnassigned", "Smith,   Tom\tUnassigned"}));
    // Two scouts but one household record, which counts both of them.
    EXPECT_EQ(ParentIndex.Records().size(), 1u);
    EXPECT_EQ(StoredHouseholdOf(0).scoutCount, 2);

    // The list is sorted by name, so Tom is the last and Next wraps around to Ben.
    leader.DoubleClick("Smith,   Tom").Press("Next").Answer("End of file - wrapping around to first Scout");
    leader.Expect("Smith,   Ben").Fill("School:", "Oak Hill").Press("Parents").Tick("Adult").Press("Personal #1");
    // Ben is already linked, so the button now offers to break the link. The school and the Adult
    // tick have not been saved, and the form must still show them afterwards.
    leader.Press("Link sibling").Answer("for Ben Smith", "Yes");
    EXPECT_FALSE(leader.Has("Siblings:"));
    EXPECT_EQ(leader.Value("School:"), "Oak Hill");
    EXPECT_TRUE(leader.Press("Parents").Ticked("Adult"));
    // One notch of the wheel downwards over the box, as happens when a page is scrolled. It must
    // not change the relation unnoticed.
    QWheelEvent brush({}, {}, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(leader.Find("Relation:"), &brush);
    EXPECT_EQ(leader.Value("Relation:"), "Father");
    leader.Press("Cancel").Answer("Save changes?", "No");
    // The broken link stays although the form was cancelled, while the school typed before it is
    // gone. Each brother now has a household of his own with a copy of the address.
    EXPECT_EQ(Stored<PARENT_INDEX>().Records().size(), 2u);
    for (const int scout : {0, 1}) {
        EXPECT_EQ(StoredHouseholdOf(scout).scoutCount, 1);
        EXPECT_TRUE(StoredHouseholdOf(scout).HasScout(scout));
        EXPECT_EQ(StoredHouseholdOf(scout).homeAddress.line1, "1 Elm St");
        EXPECT_EQ(StoredScout(scout).school, "");
    }
}

TEST_F(ScoutEditor, EveryPageIsStoredWithItsDefaults)
{
    UnitInfo.defaultCity = "Lynchburg";
    UnitInfo.defaultState = "VA";
    UnitInfo.defaultZip = "24502";
    UnitInfo.defaultAreaCode = "434";
    UnitInfo.scoutLabels.text[0] = "Shirt size";
    // Dens are numbered from 0 in the records and from 1 on the screen, so this one is offered
    // below as Den 3.
    DefineDen(2, DenLevel::Wolf, "Foxes");
    leader.Open<CScoutMain>(EditMode::Add, AllMembers).Enter("Last:", "Smith").Enter("First:", "Thomas");
    leader.Fill("Middle:", "Lee").Fill("Address:", "1 Elm St").Fill("Family Home Phone Number", "5551212");
    leader.Fill("Email 2", "tom@example.org").Enter("DOB:", "2/29/2000").Enter("Joined Unit:", "9/1/2007");
    leader.Press("Personal #2").Fill("Doctor:", "Dr. Wu").Fill("Doctor Number", "555-3434");
    leader.Fill("Vehicle 2 Make", "Ford").Fill("Allergies:", "Peanuts").Choose("Special Needs:", "Visual");
    leader.Press("Description...").Type("Large print").Press("OK");
    leader.Press("Parents").Fill("First:", "Ann", 1).Fill("Employer:", "City Library", 1);
    leader.Press("Remarks/Other").Fill("Shirt size:", "M").Fill("Remarks:", "  Likes knots  ");

    // The doctor's number has no area code. The notice about U.S. formatting follows, and then the
    // focus goes to the field to be filled, on whichever page it is.
    leader.Press("OK").Answer("Area Code required").Answer("U.S. formatted");
    EXPECT_EQ(leader.Focused(), "Doctor Area Code");
    leader.Type("434").Press("OK").Answer("Grade", "Yes");
    EXPECT_EQ(leader.Focused(), "Grade:");
    leader.Type("2").Press("OK").Choose("Den 3-Wolf Foxes").Press("Select").Press("Cancel");

    Reread();
    const SCOUT_DATA tom = StoredScout(0);
    const PARENT_DATA family = StoredHouseholdOf(0);
    // Mostly values that nobody typed in this form: the nickname comes from the first name, the
    // service star date from the joining date, and the second parent's last name from the scout.
    // Ten years after February 29, 2000 there is no such day, so the date is February 28, 2010.
    // The first parent has no first name and gets no last name either. The address typed as Email
    // 2 moves to the empty first place.
    const std::pair<QString, QString> expected[] = {
        {tom.name.nickname, "Thomas"},
        {tom.name.initial, "L"},
        {tom.email[0], "tom@example.org"},
        {tom.email[1], ""},
        {tom.eligibleWebelos, "20100228"},
        {tom.serviceStarDate, "20070901"},
        {tom.phones[0].areaCode, ""},
        {tom.medical.doctorPhone.number, "555-3434"},
        {tom.medical.specialNeedsDescription, "Large print"},
        {tom.otherFields.text[0], "M"},
        {tom.remarks, "Likes knots"},
        {family.homeAddress.city, "Lynchburg"},
        {family.homePhone.areaCode, "434"},
        {family.homePhone.number, "555-1212"},
        {family.vehicles[1].make, "Ford"},
        {family.parent1.name.last, ""},
        {family.parent2.name.last, "Smith"},
        {family.parent2.name.nickname, "Ann"},
        {family.altHomeAddress.city, ""},
    };
    for (const auto& [stored, wanted] : expected)
        EXPECT_EQ(stored, wanted);
    // The flag goes with the address that moved to the first place; the empty second place has
    // none.
    EXPECT_EQ(tom.emailReports, (std::array{1, 0}));
    EXPECT_EQ(family.homePhone.type, PhoneType::Home);
    EXPECT_EQ(std::pair(family.parent1.scoutnetComplete, family.parent2.scoutnetComplete), std::pair(0, 1));
    EXPECT_EQ(UnitInfo.DenOf(0), 2);
    Edit(0).Expect("Scout - Smith,   Thomas");
}

TEST_F(ScoutEditor, MissingDataReturnsToTheFormAsItWasAndCompletingItStoresIt)
{
    UnitInfo.defaultCity = "Lynchburg";
    UnitInfo.defaultState = "VA";
    UnitInfo.defaultZip = "24502";
    UnitInfo.defaultAreaCode = "434";
    // Gathers the text of every line and box in the window in front. The children are found in the
    // same order each time, so two lists can be compared directly as long as the form is the same.
    const auto everyEntry = [this] {
        QStringList texts;
        for (const QLineEdit* edit : leader.Front()->findChildren<QLineEdit*>())
            texts << edit->text();
        for (const QComboBox* box : leader.Front()->findChildren<QComboBox*>())
            texts << box->currentText();
        return texts;
    };
    const auto phones = [this] {
        return QStringList{leader.Value("Phone 1 Type"), leader.Value("Phone 2 Type"),
                           leader.Value("Phone 1 Area Code"), leader.Value("Family Home Phone Area Code")};
    };
    leader.Open<CScoutMain>(EditMode::Add, AllMembers).Enter("Last:", "Smith").Enter("First:", "Tom");
    const QStringList before = everyEntry();
    EXPECT_EQ(phones(), (QStringList{"Cellular", "Pager", "434", "434"}));
    leader.Press("OK").Answer("Would you like to enter the missing data at this time?", "Yes");
    // Storing a phone without a number clears its type and area code. Going back to the form must
    // show the defaults as they were, not that cleared state.
    EXPECT_EQ(phones(), (QStringList{"Cellular", "Pager", "434", "434"}));
    EXPECT_EQ(everyEntry(), before);

    leader.Fill("Address:", "1 Elm St").Fill("Family Home Phone Number", "5551212").Fill("Phone 1 Number", "5553434");
    leader.Enter("DOB:", "2/29/2000").Fill("Grade:", "2").Press("Parents").Fill("First:", "Ann", 1);
    leader.Press("OK").Expect("Den Assignment").Choose("Unassigned").Press("Select").Press("Cancel");

    Reread();
    const SCOUT_DATA tom = StoredScout(0);
    const PHONE_NUMBER& home = StoredHouseholdOf(0).homePhone;
    EXPECT_EQ(std::tuple(home.type, home.areaCode.Text(), home.number.Text()),
              std::tuple(PhoneType::Home, "434", "555-1212"));
    EXPECT_EQ(std::tuple(tom.phones[0].type, tom.phones[0].areaCode.Text(), tom.phones[0].number.Text()),
              std::tuple(PhoneType::Cellular, "434", "555-3434"));
    // A phone without a number keeps neither type nor area code; the editor offers the defaults again.
    EXPECT_EQ(std::tuple(tom.phones[1].type, tom.phones[1].areaCode.Text()), std::tuple(PhoneType::None, ""));
    EXPECT_EQ(tom.grade, "2");
}

TEST_F(ScoutEditor, APastedTextIsOneLineButRemarksKeepTheirLines)
{
    const int tom = AddSmith("Tom");
    // Empties the field first, so that the result is the pasted text alone, and then pastes by
    // keyboard as a leader would.
    const auto paste = [&](const QString& caption, const QString& text) {
        leader.Fill(caption, "");
        QGuiApplication::clipboard()->setText(text);
        leader.Key(Qt::Key_V, Qt::ControlModifier);
    };
    Edit(tom);
    // The tab and the line break each become one blank, and the control character at the end is
    // dropped.
    paste("School:", "Oak\tHill\r\nSchool\x07");
    EXPECT_EQ(leader.Value("School:"), "Oak Hill School");
    leader.Press("Remarks/Other");
    paste("Remarks:", "Swims\r\nwell\tenough");
    SaveIncomplete();
    EXPECT_EQ(StoredScout(tom).school, "Oak Hill School");
    // Remarks may have several lines, so the line break stays, but the tab still becomes a blank.
    EXPECT_EQ(StoredScout(tom).remarks, "Swims\r\nwell enough");
}

TEST_F(ScoutEditor, LinkingMovesHisBrothersTooAndFreesTheirHousehold)
{
    const int tom = AddSmith("Tom");
    // Household 1 does not exist yet. It will be Joe's, since Tom has taken 0 and numbers are
    // given in order, so the order of these calls matters.
    const int stepfather =
        AddAdult("Jones", "Al", [](ADULT_DATA& al) { al.householdLink = HouseholdLink(1, Parent1); });
    // The household points back to the adult, which completes the link in both directions.
    const int joe = AddScout("Jones", "Joe", {.fill = [=] { ParentData.parent1.adultLink = stepfather; }});
    const int max = AddScout("Jones", "Max", {.household = 1});

    Edit(joe).Press("Remarks/Other").Fill("Remarks:", "Moved in May").Press("Link Sibling");
    leader.Answer("already linked", "Yes");
    PickSibling("Smith,   Tom");
    SaveIncomplete();
    EXPECT_EQ(StoredScout(joe).remarks, "Moved in May");
    // Max was never opened. He moves because he shared the household that Joe left.
    EXPECT_EQ(StoredScout(max).household, StoredScout(tom).household);
    EXPECT_EQ(StoredHouseholdOf(joe).scoutCount, 3);
    // Household 1 has no scouts left and is freed, so the adult who pointed to it must lose his
    // link as well.
    EXPECT_EQ(Stored<PARENT_INDEX>().Records(), std::vector{0});
    EXPECT_EQ(StoredAdult(stepfather).householdLink, NoRecord);
}

TEST_F(ScoutEditor, NoRoomInTheHouseholdOrForOneLosesNothing)
{
    AddSmith("A");
    // Together with A this fills household 0 to its limit: the names run from B to J, ten scouts
    // in all.
    for (char name = 'B'; name < 'A' + PARENT_DATA::MaxBrothers; ++name)
        AddSmith(QChar(name), 0);
    // Marks every household record as taken, so a scout who cannot join his brothers cannot get a
    // record of his own either.
    ParentIndex.used.fill(1);
    leader.Open<CScoutMain>(EditMode::Add, AllMembers).Enter("Last:", "Smith");
    PickSibling("Smith,   A").Answer("No more than 10 scouts");
    leader.Fill("First:", "Zed").Press("OK").Answer("Missing Data", "No").Answer("Error in parent file");
    // The failed save leaves the form with what was typed, and the scout count at 10 shows that no
    // scout was added without a household.
    EXPECT_EQ(leader.Value("First:"), "Zed");
    EXPECT_EQ(ScoutIndex.count, 10);
}

TEST_F(ScoutEditor, NextFollowsTheNewNameAndNeverSavesDeclinedEdits)
{
    DefineDen(0, DenLevel::Wolf);
    const int adams = AddScout("Adams", "Al", {.den = 0});
    AddScout("Brown", "Bo", {.den = 0});
    AddScout("Clark", "Cy");
    const int davis = AddScout("Davis", "Di", {.den = 0});
    ScoutFilter.SetSelection(0);
    // Byrd now comes after Brown, so Next goes on from the new place in the order. Clark is in no
    // den and is passed over, which leaves Davis.
    Edit(adams).Fill("Last:", "Byrd").Press("Next").Answer("Save changes?", "Yes").Answer("Missing Data", "No");
    leader.Expect("Davis,   Di");
    EXPECT_EQ(leader.Entries("Go to Scout"), (QStringList{"Brown,   Bo", "Byrd,   Al", "Davis,   Di"}));

    // None of these scouts is in this selection, so Prev finds nobody to show and the editor
    // closes. The school typed here was declined and must not be written on the way out.
    ScoutFilter.SetSelection(5);
    leader.Fill("School:", "Declined").Press("Prev").Answer("Save changes?", "No").Answer("Beginning of file");
    leader.Answer("no more scouts");
    EXPECT_EQ(leader.Title(), "");
    EXPECT_EQ(StoredScout(davis).school, "");
}

TEST_F(ScoutEditor, ASideTripKeepsTheEditsAndAPhotoGoesOnlyWhenItsSuccessorIsStored)
{
    const int tom = AddSmith("Tom");
    const int other = AddScout("Adams", "Al");
    // Stands in for the advancement window. It writes to Tom's record and then leaves another
    // scout and his household in the shared records, so the editor has to restore its own data
    // when it comes back.
    Upward.individualAdvancement = [&](int, bool) {
        ScoutData.Read(tom);
        ScoutData.swimmingLevel = 2;
        ScoutData.Write(tom);
        ScoutData.Read(other);
        ParentData.Read(ScoutData.household);
        SetCurrentMember(MemberKind::Scout, other);
    };
    Edit(tom).Press("Photo...").Fill("Image Path:", MakePicture("first.bmp")).Press("OK").Press("Advancement");
    SaveIncomplete();
    // The level written during the trip and the photo chosen before it must both survive: the
    // editor may not save its older copy over the first or reload away the second.
    EXPECT_EQ(StoredScout(tom).swimmingLevel, 2);
    EXPECT_EQ(StoredScout(tom).photoKind, BmpPhoto);
    EXPECT_EQ(StoredHouseholdOf(tom).homeAddress.line1, "1 Elm St");

    const QString vanishing = MakePicture("second.jpg");
    Edit(tom).Press("Photo...").Fill("Image Path:", vanishing).Press("OK");
    // The new picture disappears between being chosen and being stored, so OK cannot take it over.
    // The earlier photo and its file must still be there.
    QFile::remove(vanishing);
    leader.Press("OK").Answer("Missing Data", "No").Answer("").Expect("Den Assignment").Press("Cancel");
    EXPECT_EQ(StoredScout(tom).photoKind, BmpPhoto);
    EXPECT_TRUE(QFileInfo::exists(GetPhotoPath(BmpPhoto, "Scout", tom)));
}

TEST_F(ScoutEditor, ADenLeaderKeepsToHisDenAndToWhatHeMaySee)
{
    DefineDen(0, DenLevel::Wolf);
    const auto secrets = [] {
        ScoutData.ssn = "123-45-6789";
        ScoutData.medical.specialNeeds = 1;
        ScoutData.medical.specialNeedsDescription = "Private";
    };
    const int tom = AddScout("Smith", "Tom", {.den = 0, .fill = secrets});
    // Ben shares Tom's household but not his den, so he can be reached from the Siblings box and
    // yet lies outside what this user may change.
    AddScout("Smith", "Ben", {.household = 0});
    BecomeUser({.den = 0, .locked = {ProtectedField::SSN, ProtectedField::SpecialNeeds}});

    Edit(tom);
    // The field shows asterisks in place of the number. Saving the form must not write them over
    // the stored number, which is checked below.
    EXPECT_EQ(leader.Value("SSN:"), "***********");
    leader.Press("Personal #2").Choose("Special Needs:", "").Answer("Protected Fields");
    leader.Press("Remarks/Other").Press("Define Field Labels").Answer("not available on a den system");
    leader.Press("Personal #1").Fill("Grade:", "2").Choose("Siblings:", "Smith,   Ben");
    leader.Answer("Save changes?", "Yes").Answer("Missing Data", "No").Expect("Smith,   Ben");
    // Ben opens for viewing, but the lock cannot be changed because he is not in the user's den.
    EXPECT_FALSE(leader.Enabled("Locked"));
    leader.Press("Cancel");
    EXPECT_EQ(StoredScout(tom).grade, "2");
    EXPECT_EQ(StoredScout(tom).ssn, "123-45-6789");
    EXPECT_EQ(StoredScout(tom).medical.specialNeeds, 1);
    EXPECT_EQ(StoredScout(tom).medical.specialNeedsDescription, "Private");

    leader.Open<CScoutMain>(EditMode::Add, AllMembers).Fill("Last:", "Young").Fill("First:", "Ed").Press("OK");
    leader.Answer("Missing Data", "No");
    // The new scout is record 2. A den user is not asked for a den; the scout goes into the user's
    // own.
    EXPECT_EQ(Stored<UNIT_INFO>().DenOf(2), 0);
}

} // namespace

namespace {

// Where the relation names a sex and the leader has not chosen the sex himself, the sex follows the relation, for the
// parents and the alternate relative.
// The notes of a name cut at its field's width and of letters that cannot be stored stand at the window's foot: no
// control moves while they come and go, so that the address typed next goes where the leader saw its field.
TEST_F(ScoutEditor, ANoteOnANameLeavesEveryControlWhereItWas)
{
    QWidget* window = Edit(AddSmith("Tom")).Front();
    // Taken before any note appears, as the layout that the later ones must equal.
    const QStringList places = ControlPlaces(window);
    // The name typed has 24 letters and the field takes 19, so the last five are cut.
    EXPECT_EQ(leader.Fill("Last:", "Wolfeschlegelsteinhausen").Value("Last:"), "Wolfeschlegelsteinh");
    EXPECT_THAT(ShownNotes(), testing::ElementsAre("Last holds at most 19 characters; the rest was not taken. Kept: "
                                                   "Wolfeschlegelsteinh"));
    EXPECT_EQ(ControlPlaces(window), places);
    EXPECT_EQ(leader.Fill("First:", "Łukasz").Value("First:"), "Lukasz");
    // Exactly one note is expected: the one about the last name has given way to this one.
    EXPECT_THAT(ShownNotes(), testing::ElementsAre("First has the nearest letters that Lanternova can store: Ł as L. "
                                                   "Kept: Lukasz"));
    EXPECT_EQ(ControlPlaces(window), places);
    EXPECT_THAT(CoveredByNotes(), testing::IsEmpty());
    // Typing in another field takes the note away, and the text must land in the address although
    // the note has just gone.
    leader.Fill("Address:", "12 Oak St");
    EXPECT_THAT(ShownNotes(), testing::IsEmpty());
    EXPECT_EQ(leader.Value("First:"), "Lukasz");
    EXPECT_EQ(leader.Value("Address:"), "12 Oak St");
    leader.Press("Cancel").Answer("Save changes?", "No");
}

TEST_F(ScoutEditor, ARelationThatNamesASexSetsItUntilTheLeaderChoosesTheSex)
{
    DefineDen(0, DenLevel::Wolf);
    const int tom = AddScout("Smith", "Tom", {.den = 0});
    Edit(tom).Press("Parents").Fill("First:", "Mary").Choose("Relation:", "Mother");
    EXPECT_TRUE(leader.Ticked("Female"));
    // The sex is clicked before the relation is chosen, so Uncle must not turn it to male. The 1
    // picks the second field with that caption, the other parent's.
    leader.Fill("First:", "Pat", 1).Press("Female", 1).Choose("Relation:", "Uncle", 1);
    EXPECT_TRUE(leader.Ticked("Female", 1));
    leader.Press("Alt Relative").Fill("First:", "Rose").Choose("Relation:", "Grandmother");
    EXPECT_TRUE(leader.Ticked("Female"));
    leader.Press("OK").Answer("Missing Data", "No");

    const PARENT_DATA family = StoredHouseholdOf(tom);
    EXPECT_EQ(std::tuple(family.parent1.sex, family.parent2.sex, family.altRelative.sex),
              std::tuple(Sex::Female, Sex::Female, Sex::Female));
    EXPECT_EQ(StoredScout(tom).relation, (std::array{Relation::Mother, Relation::Uncle, Relation::Grandmother}));
}

// A nickname that is only a copy of the first name follows the corrected first name, when the first name is left and
// when OK is pressed in it, until the leader types one of his own.
TEST_F(ScoutEditor, ANicknameThatCopiesTheFirstNameFollowsItsCorrection)
{
    DefineDen(0, DenLevel::Wolf);
    const auto family = [] {
        // First name and nickname are equal here, which marks the nickname as a copy; Kasia below
        // differs from Katarzyna and counts as the parent's own.
        ParentData.parent1.name = {.first = "ukasz", .last = "Nowak", .nickname = "ukasz"};
        ParentData.parent2.name = {.first = "Katarzyna", .last = "Nowak", .nickname = "Kasia"};
    };
    const int thanh = AddScout("Nguyen", "Thnh", {.den = 0, .fill = family});
    Edit(thanh).Fill("First:", "Thành").Key(Qt::Key_Tab);
    EXPECT_EQ(leader.Value("Nickname:"), "Thành");
    leader.Press("Parents").Fill("First:", "Katarina", 1).Key(Qt::Key_Tab);
    EXPECT_EQ(leader.Value("Nickname:", 1), "Kasia");
    // Return saves while the cursor is still in the first name, so the nickname has to follow
    // without the field being left.
    leader.Fill("First:", "Łukasz").Key(Qt::Key_Return).Answer("Missing Data", "No");

    const PARENT_DATA household = StoredHouseholdOf(thanh);
    // The record keeps one byte for each letter, and à is the byte E0.
    EXPECT_STREQ(StoredScout(thanh).name.nickname.bytes, "Th\xE0nh");
    EXPECT_EQ(household.parent1.name.nickname, "Lukasz");
    EXPECT_EQ(household.parent2.name.nickname, "Kasia");
    Edit(thanh).Expect("Nguyen,   Thành");
}

// A number typed with dots or blanks is stored with the unit's hyphen, as every other number is printed.
TEST_F(ScoutEditor, APhoneTypedWithDotsIsStoredAsTheOthers)
{
    DefineDen(0, DenLevel::Wolf);
    const int tom = AddScout("Smith", "Tom", {.den = 0});
    // One number has a dot and the other a blank where the hyphen belongs; 555.0157 must come out
    // as 555-0157.
    Edit(tom).Fill("Family Home Phone Area Code", "603").Fill("Family Home Phone Number", "555.0157");
    leader.Fill("Phone 1 Number", "555 0142").Fill("Phone 1 Area Code", "603").Press("OK").Answer("Missing Data", "No");
    EXPECT_EQ(StoredHouseholdOf(tom).homePhone.number, "555-0157");
    EXPECT_EQ(StoredScout(tom).phones[0].number, "555-0142");
}

} // namespace
