/*
 * Leads the driver through the windows behind the menu commands, once with an empty pack and once
 * with a full one. VisitsUnder turns the command table into one test for each menu and pack size,
 * and the test runs that menu's commands in turn. After a command, ReturnTo deals with whatever is
 * in front until the main window is back; ExploreAndCancel calls it again for tabs, buttons and
 * reports, so the two recurse. File stamps taken before and after each explored window show
 * whether cancelling left the data as it was.
 */
#include "bench/full_pack.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/reports/report_display.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/shell/command_table.h"
#include "tests/support/file_snapshot.h"
#include "tests/support/pack.h"
#include "tests/support/report_pages.h"
#include "tests/support/window_survey.h"

#include <QDirIterator>
#include <QMainWindow>
#include <QMessageBox>

// The driver checks each window that it meets (see FaultsOf), so it only has to be led to all of them.

namespace {

// The commands of one menu, without those of its submenus.
struct MenuVisit {
    QStringList path;
    // Points into the command table, which must stay in place for as long as the test parameters
    // are used.
    const std::vector<Command>* commands;
    bool fullPack;
};

// GoogleTest uses this text as the test's name, which may hold only letters, digits and
// underscores. The menu "Labels/Envelopes" under "Reports" thus becomes
// "Reports_LabelsEnvelopes_Empty" or "_Full".
void PrintTo(const MenuVisit& visit, std::ostream* out)
{
    *out << visit.path.join('_').remove(QRegularExpression("\\W")).toStdString()
         << (visit.fullPack ? "_Full" : "_Empty");
}

std::vector<MenuVisit> VisitsUnder(const std::vector<Command>& menu, const QStringList& path = {})
{
    std::vector<MenuVisit> visits;
    // The table itself has no path and so gets no visit; each menu below it gets two.
    if (!path.isEmpty())
        visits = {{path, &menu, false}, {path, &menu, true}};
    for (const Command& command : menu) {
        if (!command.items.empty())
            std::ranges::copy(VisitsUnder(command.items, path + QStringList(PlainCaption(command.caption))),
                              std::back_inserter(visits));
    }
    return visits;
}

// The buttons that lead from a command's window to another one.
const QStringList Doors{"Add New",  "Add...",     "Personal Data",  "Edit/Review", "Edit...",    "Del/Archive...",
                        "Training", "Leadership", "Special Awards", "Advancement", "Attendance", "Den"};

// When each file was last written. Reading a full pack twice for each window would take most of the test's time.
FileSnapshot StampsOf(const QString& folder)
{
    FileSnapshot stamps;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        const QFileInfo file = files.nextFileInfo();
        // The key is the path below the folder, without the separator. A file rewritten with the
        // same contents still counts as changed, since only its time is compared.
        stamps[file.filePath().mid(folder.size() + 1)] = QByteArray::number(file.lastModified().toMSecsSinceEpoch());
    }
    return stamps;
}

class EveryWindow : public Pack, public testing::WithParamInterface<MenuVisit> {
protected:
    // Goes through whatever has opened over the window, until that is in front again.
    void ReturnTo(const QPointer<QWidget>& window, int depth)
    {
        constexpr int MostWindowsInARow = 40;
        QSet<QString> met;
        // Also ends when the window itself has been destroyed, as the QPointer is null by then.
        for (int step = 0; window && leader.Front() != window; ++step) {
            ASSERT_LT(step, MostWindowsInARow) << Describe(leader.Front()).toStdString();
            // A picker or a question that comes again is left this time.
            const bool again = met.contains(leader.Title());
            met << leader.Title();
            // Message boxes and reports are told apart by type before PassThrough, which judges by
            // title and controls and might take them for something else. A title met before skips
            // PassThrough and is cancelled, or the same picker could be answered until the limit
            // is reached.
            if (qobject_cast<QMessageBox*>(leader.Front()))
                AnswerMessage(again);
            else if (dynamic_cast<CReportDisplay*>(leader.Front()))
                CloseReport();
            else if (again || !PassThrough())
                ExploreAndCancel(depth);
        }
    }

    void AnswerMessage(bool again)
    {
        EXPECT_FALSE(DataFilesDamaged) << Describe(leader.Front()).toStdString();
        auto* box = static_cast<QMessageBox*>(leader.Front());
        // A box without a Yes button is a plain notice and is closed by its first button, whatever
        // its caption.
        const bool question = box->button(QMessageBox::Yes);
        // Outside the reports, a Yes may be the user's word to change something.
        const bool agree = !again && GetParam().path.first() == "Reports";
        leader.Answer({}, !question ? PlainCaption(box->buttons().first()->text()) : agree ? "Yes" : "No");
    }

    void CloseReport()
    {
        EXPECT_FALSE(ReportPages().isEmpty());
        leader.Press("Close");
    }

    // Past a notice or a picker.
    bool PassThrough()
    {
        // A window with a single control can only be acknowledged, so it is treated as a notice
        // whatever its title.
        const bool notice = leader.Title().startsWith("System Message") || ControlsOf(leader.Front()).size() == 1;
        if (!notice && !CanPress("Select"))
            return false;
        // A row is chosen first, so that Select has something to act on.
        SelectInLists();
        for (const char* button : {"Select", "OK"}) {
            if (CanPress(button))
                return leader.Press(button), true;
        }
        // A notice with neither button ends here too, and the caller then explores and cancels it.
        return false;
    }

    void ExploreAndCancel(int depth)
    {
        // Held by QPointer because a button pressed below may close and destroy the window. The
        // title is copied for the same reason, as the messages at the end need it.
        const QPointer<QWidget> window = leader.Front();
        const QString title = leader.Title();
        const FileSnapshot before = StampsOf(Path("home"));
        VisitTabs(window, depth);
        for (const QString& door : Doors) {
            // Buttons are followed only from a window opened directly by a command. This keeps the
            // recursion finite, since windows can lead to one another. Front and caption are
            // tested anew for each button, as the one before may have changed the window.
            if (depth == 0 && leader.Front() == window && CanPress(door)) {
                leader.Press(door);
                ReturnTo(window, depth + 1);
            }
        }
        // OK is pressed only in report dialogs, where it leads to a report. Other windows are left
        // by Cancel, as their OK could store something.
        const bool report = dynamic_cast<ReportDialog*>(window.data()) && CanPress("OK");
        if (report) {
            SelectInLists();
            leader.Press("OK");
            ReturnTo(window, depth + 1);
        }
        if (leader.Front() == window)
            CanPress("Cancel") ? leader.Press("Cancel") : leader.Close();
        // Nothing was typed, so a window that asks this has taken mere looking for a change.
        EXPECT_FALSE(leader.Shows("Save changes?")) << title.toStdString() << " was not changed";

        QStringList changed = Differences(before, StampsOf(Path("home")));
        if (report)
            changed.removeAll(InfoOf(RecordFile::Preferences).name); // it remembers its options
        EXPECT_THAT(changed, testing::IsEmpty()) << "after cancelling " << title.toStdString();
    }

    void VisitTabs(const QPointer<QWidget>& window, int depth)
    {
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            // Tab widgets nested in another's page are in the list as well, and one on a page that
            // is not showing is skipped.
            for (int tab = 0; tabs->isVisible() && tab < tabs->count(); ++tab) {
                leader.ClickAt(tabs->tabBar(), tabs->tabBar()->tabRect(tab).center());
                ReturnTo(window, depth + 1);
            }
        }
    }

    void SelectInLists()
    {
        for (QWidget* control : ControlsOf(leader.Front())) {
            auto* list = qobject_cast<QAbstractItemView*>(control);
            // An existing selection is kept. In an empty list the index is invalid and nothing
            // gets selected.
            if (list && list->isEnabled() && !list->selectionModel()->hasSelection())
                leader.Start([=] { list->setCurrentIndex(list->model()->index(0, 0)); });
        }
    }

    bool CanPress(const QString& caption) const
    {
        return std::ranges::any_of(ControlsOf(leader.Front()), [&](QWidget* control) {
            return qobject_cast<QPushButton*>(control) && control->isEnabled() && CaptionsOf(control).contains(caption);
        });
    }
};

TEST_P(EveryWindow, FitsIsCaptionedHasHelpAndCancels)
{
    ASSERT_TRUE(!GetParam().fullPack || MakeFullPack());
    UnitInfo.ldsUnit = 1; // such a pack has all the commands
    // Written before the launch, so that the program finds the setting in its files when it
    // starts.
    ASSERT_TRUE(UnitInfo.Write());
    QWidget* main = Launch().Front();
    ASSERT_TRUE(qobject_cast<QMainWindow*>(main)) << Describe(main).toStdString();

    for (const Command& command : *GetParam().commands) {
        // Passes over rows that run nothing, commands hidden at present, and Exit, which would end
        // the program in the middle of the visit.
        if (!command.run || (command.shown && !command.shown()) || PlainCaption(command.caption) == "Exit")
            continue;
        SCOPED_TRACE(command.caption);
        // Some captions change while the program runs, and the driver has to look for the one now
        // on the menu.
        const QString caption = command.currentCaption ? command.currentCaption() : command.caption;
        leader.MenuPath(GetParam().path + QStringList(PlainCaption(caption)));
        // The assertion in ReturnTo leaves only that function. This wrapper ends the test, since
        // later commands would start from the wrong window.
        ASSERT_NO_FATAL_FAILURE(ReturnTo(main, 0));
        // A command can leave the program working on an archive. Restarting makes a new main
        // window, so the pointer must be taken again before the next command.
        if (FileSet == DataSet::Archive)
            main = Restart().Front();
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryWindow, testing::ValuesIn(VisitsUnder(CommandTable())),
                         testing::PrintToStringParamName());

} // namespace
