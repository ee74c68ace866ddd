/*
 * Drives two sample dialogs as a user would, by filling, pressing and answering messages, and then
 * compares the records behind them. The fields are bound to a record when the dialog is built.
 * Text is limited as it is typed, checked when the user saves, and written to the record once the
 * checks have passed. The fixture keeps one Camper for the length of a test, so a sheet opened
 * again starts from what the previous one stored.
 */
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/person_fields.h"
#include "kvl/foundation/widgets/phone_checks.h"
#include "kvl/foundation/widgets/pick_lists.h"
#include "kvl/foundation/widgets/tab_dialog.h"
#include "tests/support/scratch.h"
#include "tests/support/window_survey.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace {

// The fields stand for the kinds of storage that controls write to. Shirt and meal hold the
// position of the choice, counted from 0, and dues are in cents. Each FixedText takes one
// character fewer than its size, so remarks has room for 11.
struct Camper {
    FULL_NAME name;
    DateText joined;
    FixedText<12> ssn;
    FixedText<9> start;
    FixedText<12> remarks;
    int dues = 0;
    int swims = 0;
    int shirt = 0;
    int meal = 0;
    bool maySave = true;
    bool maySeeSSN = true;
};

class CamperSheet : public CTabDialog {
public:
    // The sheet keeps a reference to the record, which therefore has to outlive it. In the body
    // the name camper means the pointer passed in, not the member.
    explicit CamperSheet(Camper* camper) : CTabDialog("Camper"), camper(*camper)
    {
        // The check box is named first because it is used twice: it is placed on the page and it
        // enables the start time.
        const Check swims("Swims", camper->swims);
        personal.SetContent(Stack{
            Row{Text("Last:", camper->name.last).Required("Last Name"), Text("Suffix:", camper->name.suffix)},
            Row{Date("Joined:", camper->joined).Keys("C"),
                Typed("SSN:", EditKind::SSN, camper->ssn).Protected(!camper->maySeeSSN)},
            Combo("Shirt:", {"Small", "Medium"}, camper->shirt),
            Indented(swims),
            Row{Radio("Meal", {"Plain", "Vegetarian"}, camper->meal),
                Group("Pool", Stack{Typed("Start:", EditKind::Time, camper->start).EnabledBy(swims)})},
        });
        other.SetContent(Stack{Number("Dues:", CCash, camper->dues), Memo("Remarks:", camper->remarks)});
        AddPage(personal);
        AddPage(other);
    }

private:
    // When the record forbids saving, the base class is not consulted at all.
    bool MaySave(bool ask) override { return camper.maySave && CTabDialog::MaySave(ask); }

    Camper& camper;
    FormPage personal{"Personal"};
    FormPage other{"Other"};
};

class Forms : public Scratch {
protected:
    // The last name is required, so a sheet with none could not be saved in the tests that change
    // something else.
    Forms() { camper.name.last = "Smith"; }
    Leader& Open() { return leader.Open<CamperSheet>(&camper); }

    Camper camper;
};

TEST_F(Forms, StoresEverythingInItsNormalForm)
{
    EXPECT_EQ(Open().Focused(), "Last:");
    EXPECT_FALSE(leader.Enabled("Start:"));
    leader.Fill("Last:", " Müller ").Choose("Shirt:", "Medium").Press("Vegetarian").Tick("Swims");
    EXPECT_EQ(leader.Enter("Start:", "930").Value("Start:"), "9:30 AM");
    EXPECT_EQ(leader.Press("Other").Enter("Dues:", "1,234.567").Value("Dues:"), "$1234.56");
    leader.Fill("Remarks:", "a\nb").Press("OK");

    EXPECT_EQ(leader.Result(), QDialog::Accepted);
    // The blanks around the name are trimmed, and ü is stored as the single byte FC. In the
    // remarks a line break typed as one character is stored as two.
    EXPECT_STREQ(camper.name.last.bytes, "M\xFCller");
    EXPECT_EQ(camper.remarks, "a\r\nb");
    EXPECT_EQ(std::tuple(camper.shirt, camper.meal, camper.swims, camper.dues), std::tuple(1, 1, 1, 123456));
}

TEST_F(Forms, ARefusedFieldStoresNothingAndTakesTheFocus)
{
    // The faulty number is on the first page while OK is pressed on the second, so the refusal has
    // to turn back to the page before it can set the focus.
    Open().Fill("Last:", "Jones").Fill("SSN:", "12345").Press("Other").Press("OK");
    leader.Answer("Invalid Social Security Number.");
    EXPECT_EQ(leader.Focused(), "SSN:");
    // Answering Yes runs the same checks as OK and is refused in the same way, which leaves the
    // sheet open.
    leader.Key(Qt::Key_Escape).Answer("Save changes?", "Yes").Answer("Invalid Social Security Number.");
    leader.Close().Answer("Save changes?", "No");

    EXPECT_EQ(leader.Result(), QDialog::Rejected);
    // The new last name was valid, yet it was not stored: the fields are all checked before the
    // first is written.
    EXPECT_EQ(camper.name.last, "Smith");
}

TEST_F(Forms, CancelAsksOnlyAfterAnEditAndYesSaves)
{
    // Moving through the fields is not an edit, so the sheet closes at once, and the empty title
    // shows that no question is open.
    EXPECT_EQ(Open().Key(Qt::Key_Tab).Key(Qt::Key_Tab).Key(Qt::Key_Tab).Press("Cancel").Title(), "");
    Open().Fill("Last:", "Jones").Press("Cancel").Answer("Save changes?", "Yes");
    EXPECT_EQ(leader.Result(), QDialog::Accepted);
    EXPECT_EQ(camper.name.last, "Jones");
}

// What does not fit is not taken, and a note at the window's foot names the field and what it kept, each time, until
// the field is left.
TEST_F(Forms, LimitsStopTypingAndPasting)
{
    const auto limit = [](const char* field, int characters) {
        return Format("%s holds at most %d characters; the rest was not taken. Kept: ", field, characters);
    };
    // The character that cannot be stored is left out first and takes up no room. Of "Jr III", the
    // first four characters remain.
    EXPECT_EQ(Open().Fill("Suffix:", "Jr世 III").Value("Suffix:"), "Jr I");
    EXPECT_THAT(ShownNotes(), testing::ElementsAre("Suffix holds at most 4 characters; the rest was not taken. Suffix "
                                                   "has left out 世, which has no near letter. Kept: Jr I"));
    QGuiApplication::clipboard()->setText("Esquire");
    EXPECT_EQ(leader.Fill("Suffix:", "").Key(Qt::Key_V, Qt::ControlModifier).Value("Suffix:"), "Esqu");
    EXPECT_THAT(ShownNotes(), testing::ElementsAre(limit("Suffix", 4) + "Esqu"));
    // A line break counts as two characters, as it is stored: 4 + 2 + 5 makes 11, and the last
    // break no longer fits. The note shows the break as a slash.
    EXPECT_EQ(leader.Press("Other").Fill("Remarks:", "1234\n56789\n").Value("Remarks:"), "1234\n56789");
    EXPECT_THAT(ShownNotes(), testing::ElementsAre(limit("Remarks", 11) + "1234 / 56789"));
    leader.Press("Cancel").Answer("Save changes?", "No");

    Open().Press("Other").Fill("Remarks:", "1234567890123");
    EXPECT_THAT(ShownNotes(), testing::ElementsAre(limit("Remarks", 11) + "12345678901"));
    EXPECT_THAT(CoveredByNotes(), testing::IsEmpty());
}

TEST_F(Forms, LettersThatCannotBeStoredGoInAsTheNearestOnesWithANote)
{
    EXPECT_EQ(Open().Fill("Last:", "Nguyễn").Value("Last:"), "Nguyen");
    EXPECT_THAT(ShownNotes(),
                testing::ElementsAre("Last has the nearest letters that Lanternova can store: ễ as e. Kept: Nguyen"));
    QGuiApplication::clipboard()->setText("Paweł世");
    // Pasting goes through the same replacement as typing: ł becomes l, and the character without
    // a near letter is dropped.
    EXPECT_EQ(leader.Fill("Last:", "").Key(Qt::Key_V, Qt::ControlModifier).Value("Last:"), "Pawel");
    EXPECT_EQ(ShownNotes().size(), 1);
    leader.Press("OK");
    EXPECT_STREQ(camper.name.last.bytes, "Pawel");

    QGuiApplication::clipboard()->setText("Kubuś世");
    Open().Press("Other").Fill("Remarks:", "").Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(leader.Value("Remarks:"), "Kubus");
    EXPECT_THAT(ShownNotes(), testing::ElementsAre("Remarks has the nearest letters that Lanternova can store: ś as s, "
                                                   "and has left out 世, which has no near letter. Kept: Kubus"));
    leader.Press("OK");
    EXPECT_STREQ(camper.remarks.bytes, "Kubus");
}

TEST_F(Forms, LockedUsersSeeAsterisksAndCannotSave)
{
    camper.ssn = "123-45-6789";
    camper.maySeeSSN = false;
    EXPECT_EQ(Open().Value("SSN:"), "***********");
    leader.Press("OK");
    // The asterisks are a display, one for each stored character. Saving must not write them over
    // the real number.
    EXPECT_EQ(camper.ssn, "123-45-6789");

    camper.maySave = false;
    EXPECT_FALSE(Open().Enabled("Locked"));
    // Neither the Return key nor Cancel brings up a question here, although the name was edited,
    // because saving is not allowed.
    leader.Fill("Last:", "Jones").Key(Qt::Key_Return).Press("Cancel");
    EXPECT_EQ(camper.name.last, "Smith");
}

TEST_F(Forms, DatesStepAndKeepTheirCentury)
{
    EXPECT_EQ(Open().Enter("Joined:", "3.5.9").Value("Joined:"), "03/05/09");
    // Leaving the field has put the date in its shown form, so the focus goes back before the
    // minus sign takes off one day.
    EXPECT_EQ(leader.Key(Qt::Key_Backtab).Type("-").Value("Joined:"), "03/04/09");
    // A status word has no next day, so the plus sign is added as plain text.
    EXPECT_EQ(leader.Fill("Joined:", "c").Type("+").Value("Joined:"), "Complete+");
    leader.Fill("Joined:", "2/29/01").Press("OK").Answer("Invalid date.");
    leader.Fill("Joined:", "T").Press("OK");
    EXPECT_EQ(camper.joined, "20260912");
    Open().Press("OK");
    EXPECT_EQ(camper.joined, "20260912");

    Open().Fill("Joined:", "7/4/1915").Press("OK");
    // Two tabs lead from Last past Suffix to Joined. The field shows just two digits of the year,
    // and the step must still start from 1915 and not 2015.
    Open().Key(Qt::Key_Tab).Key(Qt::Key_Tab).Type("+").Press("OK");
    EXPECT_EQ(camper.joined, "19150705");
    // The menu brings back the date stored by the sheet before, even though the field has just
    // been emptied.
    Open().Fill("Joined:", "").RightClick("Joined:").Menu("Same Date").Press("OK");
    EXPECT_EQ(camper.joined, "19150705");
}

struct Contact {
    FixedText<20> last;
    PHONE_NUMBER phone;
    QString email;
};

// Builds its fields as members and adds a check of its own across them. The reference to the
// contact must stay declared before the fields, because members are set up in that order and the
// fields are bound through it.
class ContactForm : public FormDialog {
public:
    explicit ContactForm(Contact* contact) : FormDialog("Contact"), contact(*contact)
    {
        TidyWhenStored(phone);
        SetContent(Stack{*phone.label, phone.areaCode, phone.number, *phone.extension, email, last});
    }

private:
    // The phone number is looked at first, and the address is not checked while it is bad, so the
    // user gets one complaint at a time.
    bool OnCheck() override { return !BadPhoneNumber(phone) && !BadEmail(email); }

    Contact& contact;
    PhoneFields phone{Combo("Label", LoadPhoneTypes(), contact.phone.type), Text("Area", contact.phone.areaCode),
                      Typed("Number", EditKind::Phone, contact.phone.number).Unchecked(),
                      Text("Ext", contact.phone.extension)};
    Text email = Text("Email", contact.email).StoredAs(TidiedEmail);
    Text last = Text("Last", contact.last).Required("Last Name");
};

// A check that fails leaves every control as the user left it; what is stored is tidied.
TEST_F(Forms, ChecksChangeNoControlAndStoringTidies)
{
    Contact contact;
    const auto shown = [&] {
        return QStringList{leader.Value("Label"), leader.Value("Area"), leader.Value("Ext"), leader.Value("Email")};
    };
    leader.Open<ContactForm>(&contact).Choose("Label", "Fax").Fill("Area", "(314").Fill("Ext", "x12");
    // The values are odd on purpose: an open bracket, an x before the extension, and blanks with a
    // semicolon around the address. Any tidying during a failed check would change what shown()
    // gives.
    leader.Fill("Email", " a@b.org; ").Press("OK").Answer("Last Name required");
    EXPECT_EQ(shown(), (QStringList{"Fax", "(314", "x12", " a@b.org; "}));
    leader.Fill("Last", "Smith")
        .Fill("Email", "a@b.org; c@d.org")
        .Press("OK")
        .Answer("holds 2 addresses, and this field takes one.");
    leader.Fill("Email", "akela@pack").Press("OK").Answer("Its domain \"pack\" is incomplete");
    EXPECT_EQ(shown(), (QStringList{"Fax", "(314", "x12", "akela@pack"}));

    leader.Fill("Email", " a@b.org; ").Press("OK");
    EXPECT_EQ(leader.Result(), QDialog::Accepted);
    // There is no number yet, so the area code and the extension are stored empty, while the
    // address loses its blanks and the semicolon.
    EXPECT_EQ(std::tuple(contact.phone.areaCode.Text(), contact.phone.extension.Text(), contact.email),
              std::tuple("", "", "a@b.org"));

    // With a number given, the same entries are kept and tidied to 314 and 12. The label is not
    // chosen again, so Fax comes from the save before.
    leader.Open<ContactForm>(&contact).Fill("Area", "(314").Fill("Number", "5551212").Fill("Ext", "x12");
    leader.Press("OK");
    EXPECT_EQ(std::tuple(contact.phone.type, contact.phone.areaCode.Text(), contact.phone.number.Text(),
                         contact.phone.extension.Text()),
              std::tuple(PhoneType::Fax, "314", "555-1212", "12"));
}

TEST_F(Forms, AnUnexpectedMessageFailsTheTestWithoutHanging)
{
    EXPECT_NONFATAL_FAILURE(Message("Surprise"), "Surprise");
    leader.Start([] { Message("Another"); });
    // The press meets a message that was not foreseen, so it records a failure and throws instead
    // of waiting. The message is still open after that and has to be answered, or it would outlast
    // the test.
    EXPECT_NONFATAL_FAILURE(EXPECT_ANY_THROW(leader.Press("OK")), "Another");
    leader.Answer("Another");
}

} // namespace
