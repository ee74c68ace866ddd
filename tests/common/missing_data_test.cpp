/*
 * Spoils complete unit, adult and scout data one piece at a time and checks which items the
 * ScoutNET rules then report, whether they block, and how the check, its report and the editors'
 * message boxes present them. The Fill functions write data that passes, so whatever is reported
 * comes from the change made afterwards. The rules read shared records such as ScoutData and
 * UnitInfo, which is why the data must be filled again before each case. A last test covers the
 * contact printed at the head of a report.
 */
#include "lanternova/data/rules/missing_data.h"

#include "kvl/foundation/text/unit_formats.h"
#include "lanternova/common/member_filters.h"
#include "lanternova/common/report_contact.h"
#include "lanternova/common/report_start.h"
#include "lanternova/common/scoutnet_check.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/members/adult_editor.h"
#include "lanternova/members/scout_editor.h"
#include "lanternova/unit/general_info.h"
#include "tests/support/empty_pack.h"
#include "tests/support/report_pages.h"

#include <QLabel>
#include <QMessageBox>

namespace {

const ADDRESS Home{.line1 = "1 Elm St", .city = "Afton", .state = "VA", .zip = "22920"};
const PHONE_NUMBER Phone{.areaCode = "434", .number = "555-0100"};

// Assigning whole structures also clears the fields not named here, so nothing from an earlier
// case remains. One parent with an address and a phone is enough for a complete scout; the second
// parent and the other relative stay empty.
void FillScout()
{
    ScoutData = {.name = {.first = "Al", .last = "Adams"}, .birthDate = "20170101", .grade = "3", .household = 0};
    ParentData = {.parent1 = {.name = ScoutData.name}, .homePhone = Phone, .homeAddress = Home, .recordNumber = 0};
}

// Takes the record by reference so that it can serve both as the fill function of AddAdult and for
// the shared AdultData. The leadership position matters: without it no item is asked for.
void FillAdult(ADULT_DATA& adult)
{
    adult = {.name = {.first = "Cy", .last = "Clark"}, .homeAddress = Home, .phones = {Phone}, .birthDate = "19800101"};
    adult.positions.index[0] = Position::Cubmaster;
}

// Sets single fields and leaves the rest of UnitInfo as it was. A new case that spoils some other
// unit field would carry it into the rows after it unless that field is filled here too.
void FillUnit()
{
    UnitInfo.district = UnitInfo.organization = UnitInfo.meetingPlace = "Afton";
    UnitInfo.organizationAddress = UnitInfo.meetingAddress = Home;
    UnitInfo.organizationPhone = UnitInfo.meetingPhone = Phone;
}

} // namespace

using MissingItems = EmptyPack;

TEST_F(MissingItems, AreNumberedAndNamed)
{
    using enum ScoutNETRecord;
    // Each row gives the kind of record, the change that spoils it, the number of the first
    // missing item, whether the gap blocks, and the names joined with commas. A first item of 0
    // means that nothing is missing.
    const struct {
        ScoutNETRecord kind;
        void (*spoil)();
        int first;
        bool blocking;
        const char* names;
    } cases[] = {
        {Unit, [] { UnitInfo.district = UnitInfo.meetingPlace = ""; }, 1, true, "District, Meeting Place"},
        {Unit, [] { UnitInfo.meetingPhone = {}; }, 13, true, "Meeting Phone"},
        {Unit, [] { USTroop = false, UnitInfo.meetingAddress.state = ""; }, 0, false, ""},
        {Adult, [] { AdultData = {}; }, 0, false, ""},
        {Adult, [] { AdultData.mailingAddress.line2 = "Box 1"; }, 8, true, "Mailing City, Mailing State, Mailing Zip"},
        {Adult, [] { AdultData.driversLicense = "T1"; }, 14, true, "Drivers License State"},
        {Adult, [] { AdultData.phones[0] = {}; }, 16, false, "Home Phone (unless there is none)"},
        {Scout, [] { ParentData.homeAddress.zip = "229"; }, 7, true, "Invalid Zip Code"},
        {Scout, [] { ParentData.parent2.ssn = "12"; }, 19, true, "Invalid Relative #2 SSN"},
        {Scout,
         [] {
             // Empties the first parent and makes the other relative complete but for the zip
             // code. Two items are missing, and the first number is the lower one, 22 rather than
             // the 31 of the parent rule.
             std::swap(ParentData.parent1, ParentData.altRelative);
             ParentData.altHomePhone = Phone;
             ParentData.altHomeAddress = Home;
             ParentData.altHomeAddress.zip = "";
         },
         22, true, "Alt Relative Zip Code, At least one parent must be complete"},
        {Scout, [] { ScoutData.relation[Parent1] = Relation::None; }, 31, true, "At least one parent must be complete"},
        {Scout, [] { ParentData.homePhone = {}; }, 32, false, "Home Phone (unless there is none)"},
    };
    for (const auto& [kind, spoil, first, blocking, names] : cases) {
        // A row may have switched this off, so it is set again along with the data.
        USTroop = true;
        FillUnit();
        FillScout();
        FillAdult(AdultData);
        spoil();
        const MissingData missing = MissingScoutNETData(kind);
        EXPECT_EQ(missing.names.join(", "), names);
        EXPECT_EQ(missing.firstItem, first) << names;
        EXPECT_EQ(missing.blocking, blocking) << names;
    }
    // Reads what the last row left behind, a scout without a home phone. The first parent still
    // counts as complete, since that gap does not block, while the two empty relatives do not.
    EXPECT_THAT(MissingScoutNETData(Scout).complete, testing::ElementsAre(true, false, false));
}

TEST_F(MissingItems, AnUnreadableRecordFailsTheCheck)
{
    AddScout("Adams", "Al", {.fill = FillScout});
    AddAdult("Clark", "Cy", FillAdult);
    FillUnit();
    EXPECT_TRUE(IsScoutNETDataComplete());

    // Adds a name to the index without storing a record for it, so reading that adult must fail.
    AdultIndex.Add("Ghost", "", "", "", false, MaxAdults - 1);
    // The check runs directly in this test and not through leader.Start, so the answers have to be
    // lined up before the call.
    leader.WillAnswer("AdultData").WillAnswerFatalError();
    EXPECT_FALSE(IsScoutNETDataComplete());
}

TEST_F(MissingItems, AreListedByMemberWhenTheCheckFails)
{
    AddScout("Adams", "Al", {.fill = FillScout});
    AddAdult("Clark", "Cy", [](ADULT_DATA& adult) { FillAdult(adult), adult.birthDate = ""; });
    FillUnit();
    UnitInfo.district = "";
    // Starts as true so that the expectation below can only hold if the check has run to its end
    // and returned false.
    bool passed = true;
    leader.Start([&] { passed = CheckScoutNETData(); }).Answer("Missing ScoutNET Data", "Yes").Close();
    EXPECT_FALSE(passed);
    // The complete scout does not appear; only the unit and the adult are listed, each with its
    // one gap.
    EXPECT_THAT(ReportText().toStdString(),
                testing::EndsWith("Unit: | District\nAdults\nClark,   Cy: | Date of Birth"));
}

// The box that each editor's OK shows speaks of the mark that the form shows: the blue captions of the fields that
// ScoutNET needs, or, with the preference that gives them off, no mark at all.
TEST_F(MissingItems, TheBoxSpeaksOfTheMarkThatTheFormShows)
{
    const int al = AddScout("Adams", "Al");
    // The position is what makes the editor ask for ScoutNET data and speak of leadership in its
    // box.
    const int cy = AddAdult("Clark", "Cy", [](ADULT_DATA& adult) { adult.positions.index[0] = Position::Cubmaster; });
    const struct {
        std::function<void()> open;
        const char* marked;
        const char* unmarked;
    } windows[] = {
        {[&] {
             SetCurrentMember(MemberKind::Scout, al);
             leader.Open<CScoutMain>(EditMode::Edit, AllMembers);
         },
         "All fields with blue captions for the scout and at least one parent are",
         "Some fields of the scout and of at least one parent are"},
        {[&] {
             SetCurrentMember(MemberKind::Adult, cy);
             leader.Open<CAdultMain>(EditMode::Edit, AllMembers);
         },
         "Since this adult has a leadership position, all fields with blue captions are",
         "Since this adult has a leadership position, some fields of the adult are"},
        {[&] { leader.Open<CPackGeneralInfo>().Fill("Expiration:", "12/31/27"); }, "All fields with blue captions are",
         "Some fields of the pack are"},
    };
    const QColor blue(0, 0, 192);
    for (const bool highlights : {true, false}) {
        Preferences.highlightColor = highlights ? PREFERENCES::Highlight : 0;
        for (const auto& [open, marked, unmarked] : windows) {
            SCOPED_TRACE(marked);
            open();
            // The labels have to be collected before OK is pressed, because after that the box is
            // the front window.
            const QList<QLabel*> labels = leader.Front()->findChildren<QLabel*>();
            // Works both ways: with the preference on at least one caption must be blue, and with
            // it off not a single one may be.
            EXPECT_EQ(std::ranges::any_of(labels,
                                          [&](const QLabel* label) {
                                              return label->palette().color(QPalette::Active, QPalette::WindowText) ==
                                                     blue;
                                          }),
                      highlights);
            leader.Press("OK");
            const auto* box = qobject_cast<QMessageBox*>(leader.Front());
            // Ends the test if something other than a message box is in front, since the next
            // lines use the pointer.
            ASSERT_TRUE(box);
            EXPECT_TRUE(box->text().startsWith(QString(highlights ? marked : unmarked) +
                                               " required for the ScoutNET interface.\n\nThe following data fields "
                                               "have not been entered:\n\n\t"))
                << box->text().toStdString();
            EXPECT_FALSE(box->text().contains("asterisk"));
            leader.Answer("Missing Data", "No");
            // Closes what is still open, so that the next round finds its own window in front.
            leader.CloseAll();
        }
    }
}

using ReportContact = EmptyPack;

TEST_F(ReportContact, IsTheFirstCubmaster)
{
    AddAdult("Abel", "Ann");
    // An adult without the position is no contact, and the call reports that with false.
    EXPECT_FALSE(SetReportContact(true));
    AddAdult("Young", "Yul", [](ADULT_DATA& adult) { adult.positions.index[0] = Position::Cubmaster; });
    AddAdult("Clark", "Cy", [](ADULT_DATA& adult) {
        // Cubmaster stands in the second slot here. This adult was added last but comes first by
        // name, and is the one chosen.
        adult.positions.index = {Position::PackTrainer, Position::Cubmaster};
        adult.email = {"cy@home.example", "cy@work.example"};
        adult.phones[0] = {PhoneType::Home, "434", "555-0100"};
    });
    UnitInfo.website = "pack123.example";

    // The contact is set after the report is started and before its first page begins, as it is
    // printed at the head of that page.
    ASSERT_TRUE(StartReport() && SetReportContact(true, true));
    StartPage();
    PrintLine({Cell("Roster", Left(10))});
    ASSERT_TRUE(EndReport());
    // Only the first of the two e-mail addresses is printed.
    EXPECT_THAT(ReportText().toStdString(), testing::HasSubstr("Cubmaster - Cy Clark\ncy@home.example\n"
                                                               "(H) (434) 555-0100\npack123.example"));
}
