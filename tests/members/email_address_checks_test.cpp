/*
 * Checks how the scout, parent, adult, POC and mail option fields treat an email address. A table
 * of cases says how to open each window, which field to fill and how to read the stored result,
 * and a single loop runs the same refused addresses and one good address through all of them. The
 * window stays open from one refusal to the next, so each round also shows that the previous one
 * left it usable.
 */
#include "lanternova/common/member_filters.h"
#include "lanternova/comms/mail/email_options.h"
#include "lanternova/members/adult_editor.h"
#include "lanternova/members/poc_editor.h"
#include "lanternova/members/scout_editor.h"
#include "tests/support/pack.h"

#include <QTabWidget>

namespace {

class EmailAddressChecks : public Pack {
protected:
    // Gives the caption of the tab in view, or an empty string for a window without tabs. That
    // matches the empty tab of such a case, so both kinds of window can be compared in the same
    // way.
    static QString CurrentTab(const QWidget* window)
    {
        const auto* tabs = window->findChild<QTabWidget*>();
        return tabs ? PlainCaption(tabs->tabText(tabs->currentIndex())) : QString();
    }
};

struct EditorCase {
    const char* name;
    // Opens the window and returns the leader, so that the caller can ask for the window in front.
    std::function<Leader&(Leader&)> open;
    // The caption used to find the field. Without its colon it is also the name expected in the
    // message.
    QString field;
    QString tab;   // the field's own, empty for a window without tabs
    QString other; // a tab to leave it for before OK
    // Called after OK, so it reads what was saved and not what the field shows.
    std::function<QString()> stored;
};

// Every field takes its address as it is typed, or refuses it in words that say what is wrong and where, and the
// window stays on the field's tab with the focus in it.
TEST_F(EmailAddressChecks, EachEditorSaysWhatIsWrongWhereAndMendsNothing)
{
    DefineDen(0, DenLevel::Wolf);
    const int tom = AddScout("Smith", "Tom", {.den = 0, .fill = [] { ParentData.parent2.name = {.first = "Ann"}; }});
    const int al = AddAdult("Lee", "Al");
    const int sue = AddPOC("Reed", "Sue");
    // The editor type cannot be deduced from the arguments, hence the explicit operator() calls
    // below. The returned function runs long after this call has ended, so it holds its own copies
    // of kind and record.
    const auto member = [&]<class Editor>(MemberKind kind, int record) {
        return [&, kind, record](Leader& l) -> Leader& {
            SetCurrentMember(kind, record);
            return l.Open<Editor>(EditMode::Edit, AllMembers);
        };
    };
    const std::vector<EditorCase> editors{
        {"scout", member.operator()<CScoutMain>(MemberKind::Scout, tom), "Email 1", "Personal #1", "Personal #2",
         [&] { return StoredScout(tom).email[0].Text(); }},
        // An empty first address takes the second.
        {"parent", member.operator()<CScoutMain>(MemberKind::Scout, tom), "Parent #2 Email 2", "Parents", "Personal #1",
         [&] { return StoredHouseholdOf(tom).parent2.email[0].Text(); }},
        {"adult", member.operator()<CAdultMain>(MemberKind::Adult, al), "Email 1", "Personal #1", "Prior Service",
         [&] { return StoredAdult(al).email[0].Text(); }},
        {"POC", member.operator()<CPOCEdit>(MemberKind::POC, sue), "Email 1", "Point of Contact", "",
         [&] { return Stored<POC_DATA>(sue).email[0].Text(); }},
        {"Email Options", [](Leader& l) -> Leader& { return l.Open<CEmailOptions>(); }, "E-mail Address:", "", "",
         [] { return Preferences.mail.senderAddress.Text(); }},
    };
    // Each pair is the text typed and the words that follow the field's place in the message. The
    // first text has two faults, and the message must name both.
    const std::pair<QString, QString> refused[] = {
        {"bao.tran@@example,org",
         "\"bao.tran@@example,org\" is not an email address. It has 2 at signs (@) and a comma where its domain needs "
         "a dot.\n\nAn address is written as name@example.org."},
        {"bao.tran@example", "\"bao.tran@example\" is not an email address. Its domain \"example\" is incomplete: a "
                             "domain has a dot, as in example.org.\n\nAn address is written as name@example.org."},
        {"lan nguyen@example.org", "\"lan nguyen@example.org\" is not an email address. It has a blank.\n\nAn address "
                                   "is written as name@example.org."},
        {"Lan <lan@example.org>", "\"Lan <lan@example.org>\" is not an email address. Only the address belongs here, "
                                  "without a name or <>.\n\nAn address is written as name@example.org."},
        {"lan@example.org; bo@example.org",
         "\"lan@example.org; bo@example.org\" holds 2 addresses, and this field takes one. Give each address a field "
         "of its own."},
    };
    for (const EditorCase& editor : editors) {
        SCOPED_TRACE(editor.name);
        const QString name = QString(editor.field).remove(':');
        // For the adult this gives "Email 1 (Personal #1 tab)", and for the mail options just
        // "E-mail Address".
        const QString place = editor.tab.isEmpty() ? name : name + " (" + editor.tab + " tab)";
        // Taken before any message box opens, because the box will then be the window in front.
        const QWidget* window = editor.open(leader).Front();
        for (const auto& [typed, words] : refused) {
            if (!editor.tab.isEmpty())
                leader.Press(editor.tab);
            leader.Fill(editor.field, typed);
            if (!editor.other.isEmpty())
                leader.Press(editor.other);
            leader.Press("OK");
            // Checked while the box is still open: the field's tab must be in view before the
            // leader answers, not merely afterwards.
            EXPECT_EQ(CurrentTab(window), editor.tab) << "behind the box, for " << typed.toStdString();
            leader.Answer(place + ": " + words);
            EXPECT_EQ(leader.Focused(), editor.field) << typed.toStdString();
            EXPECT_EQ(CurrentTab(window), editor.tab) << typed.toStdString();
            EXPECT_EQ(leader.Value(editor.field), typed);
        }
        // The blanks at both ends are dropped, while the capitals and the plus sign are stored as
        // typed.
        leader.Fill(editor.field, " Lan.Nguyen+pack@Example.org ").Press("OK");
        // Some of these records are incomplete and bring up this question; the other windows save
        // without it.
        if (leader.Title() == "Missing Data")
            leader.Answer("Missing Data", "No");
        EXPECT_EQ(editor.stored(), "Lan.Nguyen+pack@Example.org");
        leader.CloseAll();
    }
}

} // namespace
