#include "lanternova/advancement/ranks/individual_advancement.h"
#include "lanternova/common/member_filters.h"
#include "lanternova/members/adult_editor.h"
#include "lanternova/members/scout_editor.h"
#include "tests/support/pack.h"

#include <QTabWidget>

namespace {

using DateChecks = Pack;

struct DateCase {
    const char* name;
    std::function<Leader&(Leader&)> open;
    QString field;
    QString tab;   // the field's own, empty for a window without tabs
    QString other; // a tab to leave it for before OK
};

QString CurrentTab(const QWidget* window)
{
    const auto* tabs = window->findChild<QTabWidget*>();
    return tabs ? PlainCaption(tabs->tabText(tabs->currentIndex())) : QString();
}

// A date that is no date is refused in words that name its field, and its tab when the window has tabs, wherever
// the box stands, and say the form that a date takes; the field keeps what was typed and has the focus.
TEST_F(DateChecks, ARefusedDateNamesItsField)
{
    const int tom = AddScout("Smith", "Tom");
    const int al = AddAdult("Lee", "Al");
    const auto member = [&]<class Editor>(MemberKind kind, int record) {
        return [&, kind, record](Leader& l) -> Leader& {
            SetCurrentMember(kind, record);
            return l.Open<Editor>(EditMode::Edit, AllMembers);
        };
    };
    const std::vector<DateCase> editors{
        {"scout", member.operator()<CScoutMain>(MemberKind::Scout, tom), "DOB:", "Personal #1", "Personal #2"},
        {"scout's health form", member.operator()<CScoutMain>(MemberKind::Scout, tom), "Part B:", "Personal #2",
         "Personal #1"},
        {"adult", member.operator()<CAdultMain>(MemberKind::Adult, al), "Joined Unit:", "Personal #1", "Prior Service"},
        {"rank",
         [&](Leader& l) -> Leader& {
             SetCurrentMember(MemberKind::Scout, tom);
             return l.Open<CIndividualAdvancement>().Choose("Bobcat").Key(Qt::Key_Return).Expect("Bobcat - ");
         },
         "Badge Earned", "", ""},
    };
    for (const DateCase& editor : editors) {
        SCOPED_TRACE(editor.name);
        const QString name = QString(editor.field).remove(':');
        const QString place = editor.tab.isEmpty() ? name : name + " (" + editor.tab + " tab)";
        const QWidget* window = editor.open(leader).Front();
        if (!editor.tab.isEmpty())
            leader.Press(editor.tab);
        leader.Fill(editor.field, "13/45/26");
        if (!editor.other.isEmpty())
            leader.Press(editor.other);
        leader.Press("OK").Answer(place + ": Invalid date. Type a date as MM/DD/YYYY.");
        EXPECT_EQ(leader.Focused(), editor.field);
        EXPECT_EQ(CurrentTab(window), editor.tab);
        EXPECT_EQ(leader.Value(editor.field), "13/45/26");
        leader.CloseAll();
    }
}

} // namespace
