/*
 * Drives the prompts as a user would: Ask or leader.Start opens a prompt, and a chain of calls on
 * leader then fills its fields, presses its buttons and answers the messages that it raises. The
 * chain runs while the prompt is open, so what a prompt returns or writes back is checked after
 * the call that closes it. The fixture's tests use its answer and text for this, and a later
 * prompt in a test may start from what an earlier one left there.
 */
#include "kvl/foundation/dialogs/calendar.h"
#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/dialogs/selection.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/foundation/widgets/date_picker.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/phone_checks.h"
#include "kvl/foundation/widgets/pick_lists.h"
#include "tests/support/scratch.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QTableView>

namespace {

using testing::ElementsAre;

class Prompts : public Scratch {
protected:
    // Runs a prompt; its result is in `answer` once it has closed.
    Leader& Ask(std::function<int()> prompt)
    {
        // Set before the start, so that a prompt still open leaves -1 here and not the result of
        // the one before it.
        answer = -1;
        // Captured by value, as the parameter is gone once Ask returns, while the prompt itself is
        // still open for the caller's chain of calls.
        return leader.Start([=, this] { answer = prompt(); });
    }

    int answer = -1;
    QString text;
};

TEST_F(Prompts, ATextIsRequiredAndCancelKeepsTheOldOne)
{
    text = "Wolves";
    const auto rename = [&] { return GetText(text, 8, "Rename", "New name:"); };
    // Two spaces count as no text. After the message the prompt is open again, and Cancel then
    // gives 0 and leaves the old name.
    Ask(rename).Fill("New name:", "  ").Press("OK").Answer("Field required").Fill("New name:", "Bears").Press("Cancel");
    EXPECT_EQ(std::pair(answer, text), std::pair(0, QString("Wolves")));
    Ask(rename).Fill("New name:", "Bears and Lions").Press("OK");
    EXPECT_EQ(text, "Bears an");

    // OK with nothing edited gives 0. After an edit, Cancel asks about saving, and Yes there gives
    // 1; the line break is stored as carriage return and line feed, and the space and line break
    // at the end are dropped.
    const auto describe = [&] { return GetLargeText(text, 99, "Needs", "Description"); };
    Ask(describe).Press("OK");
    EXPECT_FALSE(answer);
    Ask(describe).Fill("Description", "No\nnuts \n").Press("Cancel").Answer("Save changes?", "Yes");
    EXPECT_EQ(std::pair(answer, text), std::pair(1, QString("No\r\nnuts")));
}

TEST_F(Prompts, APasswordIsAskedForUntilItIsRight)
{
    EncodeString = ScramblingKey();
    EXPECT_TRUE(CheckPassword({}, "Password:"));
    const auto check = [] { return CheckPassword(*EncodeName("Akela 7"), "Password:"); };
    // The first entry differs from the right one just in the case of its first letter. The message
    // does not end the prompt, so Cancel has to close it before answer is read.
    for (const char* wrong : {"akela 7", "not encodable!"}) {
        Ask(check).Fill("Password:", wrong).Press("OK").Answer("Invalid password.").Press("Cancel");
        EXPECT_FALSE(answer);
    }
    EXPECT_EQ(Ask(check).Fill("Password:", "Akela 7").Value("Password:"), "*******");
    leader.Press("OK");
    EXPECT_EQ(answer, 1);

    Ask([&] { return GetNewPassword(text); }).Fill("Password:", "one").Fill("Confirm:", "One").Press("OK");
    leader.Answer("Passwords do not match.").Fill("Confirm:", "one").Press("OK");
    EXPECT_EQ(text, "one");
}

TEST_F(Prompts, ADayClickedInTheCalendarFillsTheDateField)
{
    text = "19150704";
    Ask([&] { return GetDate(text, "Date of the charter:"); }).RightClick("Date of the charter:").Menu("Calendar");
    auto* days = leader.Expect("Calendar").Front()->findChild<QTableView*>();
    // July 4, 1915 was a Sunday and stands in column 0 of its week, so column 2 of the same row is
    // Tuesday, July 6.
    leader.ClickAt(days->viewport(), days->visualRect(days->currentIndex().siblingAtColumn(2)).center());
    EXPECT_EQ(leader.Value("Date of the charter:"), "07/06/15");
    leader.Press("OK");
    EXPECT_EQ(text, "19150706");

    // The year 15 fits two centuries: OK alone takes 2015, and the button that bears the 1915 date
    // chooses that one before OK.
    Ask([&] { return GetCentury(text, "Original Charter").GetYear(); }).Press("OK");
    EXPECT_EQ(answer, 2015);
    Ask([&] { return GetCentury(text, "Original Charter").GetYear(); }).Press("07/06/1915").Press("OK");
    EXPECT_EQ(answer, 1915);
    EXPECT_TRUE(Ask([&] { return GetCentury(text, {}).GetYear(); }).Shows("Date:"));
    leader.Press("OK");

    int months = 6;
    leader.Start([&] { ShowCalendar(months); }).Choose("Display Months:", "12");
    EXPECT_EQ(leader.Front()->findChildren<QCalendarWidget*>().size(), 12);
    EXPECT_LE(leader.Front()->height(), 700);
    leader.Close();
    EXPECT_EQ(months, 12);
}

TEST_F(Prompts, TheCalendarOpensBesideItsFieldAndStaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect middle(screen.center(), QSize(80, 20));
    // Reaches past the right edge of the screen and ends at its bottom, so the calendar has no
    // room below the field and must open above it, moved left to stay on the screen.
    const QRect corner(screen.right() - 40, screen.bottom() - 20, 80, 20);
    std::optional<CDate8> picked;
    for (const auto& [field, start] : {std::pair(middle, CDate8("20090305")), {corner, CDate8()}}) {
        leader.Start([&] { picked = PickDate(start, field); });
        const QRect shown = leader.Expect("Calendar").Front()->frameGeometry();
        EXPECT_TRUE(screen.contains(shown));
        EXPECT_TRUE(field == middle ? shown.top() > field.bottom() && shown.left() == field.left()
                                    : shown.bottom() < field.top());
        leader.Key(Qt::Key_Return);
        // Return takes the day that the calendar opened on, which is today where the field held no
        // date.
        EXPECT_EQ(picked, start.IsDate() ? start : CDate8::Today());
    }
}

TEST_F(Prompts, ASelectionSortsPreselectsAndTellsItsThreeEndingsApart)
{
    CGetSelection picker{.caption = "Select Adult",
                         .prompt = "\nPlease select an Adult to create a link",
                         .items = {{"Unassigned", 30}, {"smith\tTom", 4}, {"Adams\tAl", 9}, {"Smith\tAnn", 2}},
                         .itemName = "member",
                         .cancelCaption = "Create New",
                         .bottomLine = "(max 50)",
                         .sortedFrom = 1,
                         .preselect1 = "Smith",
                         .preselect2 = "T"};
    const auto pick = [&] { return picker.DoModal(); };
    // With sortedFrom = 1 the first entry stays at the top and the rest are sorted without regard
    // to case. The two preselect texts match the starts of a name's two parts, so Smith with T
    // finds the last entry.
    EXPECT_THAT(Ask(pick).Entries("member"), ElementsAre("Unassigned", "Adams\tAl", "Smith\tAnn", "smith\tTom"));
    EXPECT_EQ(leader.Value("member"), "smith\tTom");
    leader.Press("Create New");
    EXPECT_EQ(answer, CGetSelection::SecondButton);
    picker.preselect2 = "Zed";
    EXPECT_EQ(Ask(pick).Value("member"), "Smith\tAnn");
    leader.Key(Qt::Key_Escape);
    EXPECT_EQ(answer, CGetSelection::Closed);
    Ask(pick).DoubleClick("Adams");
    EXPECT_EQ(std::pair(answer, picker.selected), std::pair(1, 9));

    picker.cancelRange = {0, 4};
    // The picker still holds 9 from the double click, and that entry goes before preselect1, which
    // still says Smith.
    EXPECT_EQ(Ask(pick).Value("member"), "Adams\tAl");
    EXPECT_FALSE(leader.Enabled("Create New"));
    leader.Close();
    Ask([] { return SelectArchive("Open Archive"); }).Press("Select").Answer("No archive selected.").Press("Cancel");
    EXPECT_EQ(answer, 0);
}

TEST_F(Prompts, NoticesRememberThatTheyAreNotWanted)
{
    int seen = 0;
    Ask([&] { return ShowFYI("Deleting", QString("A deleted activity is gone for good. ").repeated(8), seen, true); });
    leader.Expect("System Message - Deleting").Tick("Display this dialog in the future", false).Press("Cancel");
    // Cancel gives 0, yet the cleared tick is kept in seen: the wish not to see the notice again
    // does not depend on the button.
    EXPECT_EQ(std::pair(answer, seen), std::pair(0, 1));

    const auto note = [&] { return ShowNote("News", Path("news.txt"), true); };
    Ask(note).Answer("Unable to read file: News");
    // Byte E9 is the accented e in Latin-1 and would not be valid UTF-8 here. The tag must show as
    // typed and not turn the note bold.
    PutFile("news.txt", "Caf\xE9\r\n<b>");
    EXPECT_EQ(Ask(note).Value("Note"), "Café\n<b>");
    leader.Tick("Don't display this message again").Close();
    EXPECT_EQ(answer, 1);

    leader.Start([] { Success("Backup successfully completed.", "Backup", 0); }).Answer("successfully completed");
}

TEST_F(Prompts, AClickOnTheSheetChoosesTheFirstLabel)
{
    Ask([] { return GetLabelStart(10, 3).value_or(0); }).Fill("Starting Position:", "31").Press("OK").Answer("30");
    QWidget* sheet = leader.Find("Sheet of labels");
    // Ten rows of three labels make 30 places. Half the width lies in column 2, and 3/20 of the
    // height is one and a half rows down, in row 2: place 3 + 2 = 5.
    leader.ClickAt(sheet, {sheet->width() / 2, sheet->height() * 3 / 20}).Press("OK");
    EXPECT_EQ(answer, 5);
}

TEST_F(Prompts, AFolderIsCompletedWhileTypedOrBrowsedFor)
{
    PutFile("Backups/Old/x", "");
    const auto ask = [&] { return GetPath(text, {}, "Where shall the backup go?"); };
    Ask(ask).Expect("Enter Location").Press("OK").Answer("Path required.");
    EXPECT_EQ(leader.Fill("Path:", Path("Ba")).Value("Path:"), Path("Backups/"));
    // Backspace takes away what was completed and does not complete it anew, or the user could not
    // get back to a shorter path.
    EXPECT_EQ(leader.Key(Qt::Key_Backspace).Value("Path:"), Path("Ba"));
    leader.Type("ckups/O").Press("OK");
    EXPECT_EQ(text, Path("Backups/Old"));
    Ask(ask).Press("Browse").PickFile(Path("Backups")).Press("OK");
    EXPECT_EQ(text, Path("Backups"));
}

TEST_F(Prompts, MovedDataFilesAreFoundOrTheDatabaseIsMarkedDamaged)
{
    const auto search = [] { return UpdateDataLocation("Strayed"); };
    Ask(search).Tick("Local hard drives", false).Press("OK").Answer("No drives selected").Press("Cancel");
    leader.Answer("unable to locate data files");
    // Reads the flag and clears it, so that the second search starts with it unset.
    EXPECT_TRUE(std::exchange(DataFilesDamaged, false));

    PutFile("STRAYED.LN4", "x");
    Ask(search).Press("OK").Answer(folder.path() + ". Save new location?", "Yes");
    EXPECT_FALSE(DataFilesDamaged);
    EXPECT_TRUE(FileContent("home/config.kvl").startsWith(folder.path().toUtf8() + "\n"));
}

class ContactForm : public FormDialog {
public:
    ContactForm() : FormDialog("Contact")
    {
        SetContent(Stack{*phone.label, phone.areaCode, phone.number, *phone.extension, email});
    }

private:
    // The && stops at the first part that is refused, so the address is checked once the phone row
    // has passed.
    bool OnCheck() override { return !BadPhoneNumber(phone) && !BadEmail(email); }

    PhoneFields phone{Combo("Label", LoadPhoneTypes()), Text("Area"), Typed("Number", EditKind::Phone).Unchecked(),
                      Text("Ext")};
    Text email{"Email"};
};

TEST_F(Prompts, APhoneRowAndAnAddressAreCheckedPartByPart)
{
    // Gives the field that has the focus after the message, which shows that a refusal leads the
    // user to the part to correct.
    const auto refused = [&](const char* message, const char* button = "OK") {
        return leader.Press("OK").Answer(message, button).Focused();
    };
    leader.Open<ContactForm>().Fill("Number", "55512").Fill("Email", " a@b.org; c@d.org,");
    EXPECT_EQ(refused("Phone Label required"), "Label");
    leader.Choose("Label", "Fax");
    EXPECT_EQ(refused("Area Code required"), "Area");
    leader.Fill("Area", "(3145)");
    EXPECT_EQ(refused("Area code must be 3 digits"), "Area");
    leader.Fill("Area", "(314)");
    EXPECT_EQ(refused("Do you wish to correct this entry?", "Yes"), "Number");
    // No accepts the short number, and the check moves on to the addresses. The comma at the end
    // does not count as a third.
    leader.Press("OK").Answer("Do you wish to correct", "No").Answer("holds 2 addresses, and this field takes one.");

    // With no number the label and area code raise no message; they stay as they were, as the last
    // line shows.
    leader.Fill("Number", "").Fill("Email", "akela@pack");
    EXPECT_EQ(refused("Email: \"akela@pack\" is not an email address. Its domain \"pack\" is incomplete"), "Email");
    EXPECT_EQ(leader.Value("Label") + leader.Value("Area"), "Fax(314)");
}

TEST_F(Prompts, AMessageShowsAllOfItsTextAndTitle)
{
    const QString longText = "Do you want to replace the existing data files with a new, empty set of files? This "
                             "cannot be undone, and every scout, adult and activity of the pack would be gone.";
    for (const auto& [text, title] : {std::pair(longText, QString("Setup")),
                                      {"Some reqt(s) are incomplete.  Credit anyway?", "Info"},
                                      {"All fields marked with an asterisk are required for the ScoutNET interface.\n\n"
                                       "The following data fields have not been entered:\n\tDistrict\n\tCharter "
                                       "Organization\n\nWould you like to enter the missing data now?",
                                       "Missing Data"},
                                      {"Done.", "A title much longer than the text that it heads"}}) {
        Ask([&] { return int(YesNo(text, title)); });
        const QWidget* box = leader.Front();
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_TRUE(label);
        // A wrapped label needs a height that depends on its width, while an unwrapped one has a
        // single natural height.
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_LE(needed, label->height()) << title.toStdString();
        EXPECT_LE(label->sizeHint().width(), label->wordWrap() ? box->width() : label->width());
        EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(title) + 60);
        leader.Answer(text.left(10), "No");
    }
}

TEST(LookupLists, NumbersFromADamagedFileHaveNoCaption)
{
    // Both indexes lie outside the labels, and joining the three texts lets one comparison catch a
    // caption in any of them.
    EXPECT_EQ(RelationLabel[12] + RelationLabel[-1] + OccupationCode(123), "");
    EXPECT_EQ(RelationLabel[11] + OccupationCode(600005), "OtherRetired");
}

} // namespace
