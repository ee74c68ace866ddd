/*
 * Drives the program's windows for a test, naming controls by their captions. The program's event
 * loop runs in a fiber: Start queues an action there and resumes the fiber, and OnIdle yields back
 * once the loop has run dry. Between actions the loop stands still, so lookups read the widgets
 * directly, beginning with the window that Front picks. A step that cannot be done ends in Fail,
 * which throws, while lesser faults are recorded and the test goes on. Answers queued by
 * WillAnswer serve windows that open when the test calls program code on its own stack.
 */
#include "tests/support/leader.h"

#include "kvl/foundation/widgets/windows.h"
#include "tests/support/window_survey.h"

#include <QTest>
#include <QtWidgets>
#include <gtest/gtest.h>

namespace {

constexpr char FatalQuestion[] = "Would you like to exit the program at this time?";
constexpr char FatalNotice[] = "You will only have access to the 'File/Restore' and 'File/Repair' menu items";

bool IsButton(QWidget* widget)
{
    return qobject_cast<QAbstractButton*>(widget);
}

// Lets check boxes and radio buttons through, so Value and Entries pass over just a push button
// that shares a field's caption.
bool NotPushButton(QWidget* widget)
{
    return !qobject_cast<QPushButton*>(widget);
}

QAbstractButton* ButtonIn(QWidget* window, const QString& caption)
{
    for (QWidget* control : ControlsOf(window)) {
        if (IsButton(control) && CaptionsOf(control).contains(caption))
            return static_cast<QAbstractButton*>(control);
    }
    return nullptr;
}

int RowOf(QWidget* list, const QString& entry)
{
    const QStringList rows = EntriesOf(list);
    // Whole rows are tried over the entire list before first columns. With the rows "Ann\tDen 1"
    // and "Ann", the entry "Ann" gives 1, although the first column of row 0 matches too.
    // simplified() turns tabs into spaces, so "Ann Den 1" finds row 0.
    for (const bool whole : {true, false}) {
        for (int row = 0; row < rows.size(); ++row) {
            if ((whole ? rows[row] : rows[row].section('\t', 0, 0)).simplified() == entry.simplified())
                return row;
        }
    }
    return -1;
}

void SendText(QWidget* target, const QString& text)
{
    for (const QChar character : text) {
        // Qt's codes for the Latin letters are those of the capitals, so 'a' is sent as Key_A
        // while the event's text stays "a".
        const int key = character == '\n' ? int(Qt::Key_Return) : character.toUpper().unicode();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), QString(character), Qt::NoModifier);
    }
}

void TurnDown(QWidget* window)
{
    // A message box is a QDialog too, so it has to be tested for first.
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        QAbstractButton* no = box->button(QMessageBox::No);
        (no ? no : box->buttons().last())->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
        // The qualified call goes past any override of done, which could otherwise refuse or ask a
        // question.
        dialog->QDialog::done(QDialog::Rejected);
    } else {
        window->close();
    }
}

QWidget* Blocker()
{
    // An open popup takes the input even above a modal dialog, so it comes first.
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
}

} // namespace

Leader::Leader() : loop(new QEventLoop), program([this] { loop->exec(); })
{
    // The connection has to stand before the first run: without OnIdle nothing would yield, and
    // the loop would block with the test waiting behind it.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &Leader::OnIdle);
    RunUntilIdle();
}

Leader::~Leader()
{
    // Open dialogs run event loops nested inside the outer one, which cannot return before they
    // do. They are closed first, then quit ends the outer loop and the fiber's body with it.
    CloseAll();
    for (const auto& [text, button] : answers)
        ADD_FAILURE() << "This message never appeared: " << text.toStdString();
    loop->quit();
    for (int tries = 0; tries < 100 && !program.Ended(); ++tries)
        RunUntilIdle();
}

void Leader::CloseAll()
{
    // A message box is reported just when the test has not failed yet, since after a failure an
    // open message is to be expected.
    if (qobject_cast<QMessageBox*>(Blocker()) && !testing::Test::HasFailure())
        ADD_FAILURE() << "Unexpected message: " << Describe(Blocker()).toStdString();
    // The limit stops a program that opens a new window for each one turned down.
    for (int tries = 0; tries < 100 && Blocker(); ++tries) {
        TurnDown(Blocker());
        RunUntilIdle();
    }
}

Leader& Leader::Dismiss()
{
    QWidget* window = Front();
    if (!window) {
        ADD_FAILURE() << "No window to dismiss";
        return *this;
    }
    return Start([window] { TurnDown(window); });
}

void Leader::RunUntilIdle()
{
    // Counting starts anew with each run, so OnIdle yields the third time that the loop is about
    // to block.
    idleRounds = 0;
    QAbstractEventDispatcher::instance()->wakeUp();
    program.Resume();
}

// The event loop has nothing left to do. A few rounds more let window events and zero timers through.
void Leader::OnIdle()
{
    // Outside the fiber, the signal comes from an event loop on the test's own stack, as when a
    // directly called function opens a modal dialog. Yielding there would save the wrong stack.
    if (!program.Inside())
        return AnswerDirectCall();
    if (++idleRounds >= 3)
        program.Yield();
    // Without this the dispatcher would go to sleep, and the next round might never come.
    QAbstractEventDispatcher::instance()->wakeUp();
}

void Leader::AnswerDirectCall()
{
    QWidget* window = Blocker();
    if (!window)
        return;
    const QString shown = Describe(window);
    // Answers are used strictly in the order in which they were queued; a later one that would fit
    // is not looked at.
    const bool expected = !answers.empty() && shown.contains(answers.front().first);
    if (QAbstractButton* button = expected ? ButtonIn(window, answers.front().second) : nullptr) {
        // The entry goes before the click, because the click runs the connected slots at once and
        // they may open the window that the next answer is for.
        answers.pop_front();
        button->click();
    } else {
        ADD_FAILURE() << "Unexpected window: " << shown.toStdString();
        // Even an unexpected window must be closed, or the direct call would never return to the
        // test.
        TurnDown(window);
    }
    QAbstractEventDispatcher::instance()->wakeUp();
}

Leader& Leader::Start(std::function<void()> action)
{
    // Queued, the action runs from the event loop on the fiber's stack. If it opens a modal
    // dialog, that dialog's loop waits there and the test gets control back; called directly, it
    // would hold up the test itself.
    QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
    RunUntilIdle();
    // There is no window manager to activate the window that comes to the front.
    for (int tries = 0;
         tries < 5 && Front() && !QApplication::activePopupWidget() && QApplication::activeWindow() != Front();
         ++tries) {
        Front()->activateWindow();
        RunUntilIdle();
    }
    if (Front() && inspecting)
        Inspect(Front());
    return *this;
}

void Leader::Inspect(QWidget* window)
{
    QString name = window->windowTitle();
    // The current tab is part of the name, so each page of a tabbed window is inspected once. The
    // search also reaches child dialogs, whose tabs the window() test leaves out.
    if (auto* tabs = window->findChild<QTabWidget*>(); tabs && tabs->window() == window)
        name += " - " + PlainCaption(tabs->tabText(tabs->currentIndex()));
    const QString kind = window->metaObject()->className();
    // The comparison is with the exact class name, so QMessageBox and QFileDialog do not count
    // although they derive from QDialog.
    const bool ours = kind == "QDialog" || kind == "QMainWindow";
    // Pictures are taken before the check for windows already inspected, so a later visit
    // overwrites the earlier picture. "Den 1 - Names" is saved as Den_1_Names.png.
    if (const QString shots = qEnvironmentVariable("LANTERNOVA_SHOTS"); ours && !shots.isEmpty()) {
        QDir().mkpath(shots);
        window->grab().save(shots + '/' + QString(name).replace(QRegularExpression("[^A-Za-z0-9]+"), "_") + ".png");
    }
    // This is the name that Qt gives the text label of a message box. Without word wrap, a label
    // narrower than its size hint loses the end of its text.
    if (auto* label = window->findChild<QLabel*>("qt_msgbox_label");
        label && !label->wordWrap() && label->width() < label->sizeHint().width())
        ADD_FAILURE() << "The message \"" << label->text().toStdString() << "\" is cut off";
    if (!ours || inspected.contains(name))
        return;
    inspected << name;
    for (const QString& fault : FaultsOf(window))
        ADD_FAILURE() << "The window \"" << name.toStdString() << "\" " << fault.toStdString();
}

void Leader::Fail(const QString& what) const
{
    ADD_FAILURE() << what.toStdString() << "\nIn front: " << Describe(Front()).toStdString();
    // Throwing leaves the test from any depth of helpers. Callers count on not getting control
    // back: Find has no value to return after it.
    throw std::runtime_error("the leader cannot go on");
}

QWidget* Leader::Front() const
{
    // The window set by Beside counts as long as the same blocker is there as when it was set. A
    // dialog that opens later takes its place, and once that closes the window is in front again.
    if (beside && beside->isVisible() && Blocker() == besideOf)
        return beside;
    if (Blocker())
        return Blocker();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::ranges::find_if(
        windows, [](QWidget* window) { return window->isVisible() && qobject_cast<QMainWindow*>(window); });
    return main != windows.end() ? *main : nullptr;
}

Leader& Leader::Beside(QWidget* window)
{
    if (window && !window->isVisible())
        Fail("That window is not open");
    besideOf = Blocker();
    beside = window;
    // The empty action lets Start activate and inspect the window that is now in front.
    return Start([] {});
}

QWidget* Leader::Window() const
{
    // Steps that work on controls come through here, so an unexpected message stops them with its
    // text in the failure. Answer and Key use Front instead, because they must work on messages
    // too.
    if (!Front() || qobject_cast<QMessageBox*>(Front()))
        Fail(Front() ? "Unexpected message" : "No window is open");
    return Front();
}

QString Leader::Title() const
{
    return Front() ? Front()->windowTitle() : QString();
}

QWidget* Leader::Find(const QString& caption, int nth, bool (*wanted)(QWidget*)) const
{
    for (QWidget* control : ControlsOf(Window())) {
        // nth counts matches from 0. It goes down just for a control that passes both other tests:
        // with nth 1, the first match lowers it to 0 and the second is returned.
        if (wanted(control) && CaptionsOf(control).contains(caption.simplified()) && nth-- == 0)
            return control;
    }
    Fail("There is no control \"" + caption + '"');
}

QWidget* Leader::Find(const QString& caption, int nth) const
{
    return Find(caption, nth, [](QWidget*) { return true; });
}

bool Leader::Has(const QString& caption) const
{
    return std::ranges::any_of(ControlsOf(Window()),
                               [&](QWidget* w) { return CaptionsOf(w).contains(caption.simplified()); });
}

bool Leader::Shows(const QString& text) const
{
    return Describe(Front()).contains(text);
}

QString Leader::Value(const QString& caption, int nth) const
{
    return ValueOf(Find(caption, nth, NotPushButton));
}

QStringList Leader::Entries(const QString& caption, int nth) const
{
    return EntriesOf(Find(caption, nth, NotPushButton));
}

bool Leader::Ticked(const QString& caption, int nth) const
{
    return static_cast<QAbstractButton*>(Find(caption, nth, IsButton))->isChecked();
}

QString Leader::Focused() const
{
    QWidget* control = Window()->focusWidget();
    return control ? CaptionsOf(control).value(0) : QString();
}

// False when leaving the previous field opened a window, which swallows the click as it does on a desktop.
bool Leader::MoveFocusTo(QWidget* control)
{
    // Qt ignores a click() on a disabled button without a word, so the step would seem to have
    // worked.
    if (!control->isEnabled())
        Fail('"' + CaptionsOf(control).value(0) + "\" is disabled");
    const QWidget* window = Front();
    // A control that takes no focus from a click leaves it where it is, so the previous field is
    // not left.
    if (control->focusPolicy() & Qt::ClickFocus)
        Start([=] { control->setFocus(Qt::MouseFocusReason); });
    return Front() == window;
}

Leader& Leader::MenuPath(const QStringList& path)
{
    auto* popup = qobject_cast<QMenu*>(Window());
    auto* main = qobject_cast<QMainWindow*>(Window());
    QWidget* menu = popup ? static_cast<QWidget*>(popup) : main ? main->menuBar() : nullptr;
    QAction* chosen = nullptr;
    for (const QString& caption : path) {
        // The menus of the main window are never really shown here, so the signal is sent by hand
        // to let its handlers update the items before they are looked up. An open popup has
        // already had it.
        if (auto* submenu = qobject_cast<QMenu*>(menu); submenu && !popup)
            Start([=] { emit submenu->aboutToShow(); });
        const QList<QAction*> items = menu ? menu->actions() : QList<QAction*>();
        const auto item = std::ranges::find_if(
            items, [&](QAction* action) { return action->isVisible() && PlainCaption(action->text()) == caption; });
        if (item == items.end() || !(*item)->isEnabled())
            Fail("There is no enabled menu item \"" + caption + '"');
        chosen = *item;
        menu = chosen->menu();
    }
    if (!popup)
        return Start([=] { chosen->trigger(); });
    // The Return key closes the popup along with choosing the item; trigger() alone would leave it
    // open.
    return Start([=] {
        popup->setActiveAction(chosen);
        QTest::keyClick(popup, Qt::Key_Return);
    });
}

Leader& Leader::Press(const QString& caption, int nth)
{
    for (QTabBar* bar : Window()->findChildren<QTabBar*>()) {
        // A button with the caption takes precedence over a tab with the same one.
        for (int tab = 0; tab < bar->count() && bar->isVisible() && !ButtonIn(Window(), caption); ++tab) {
            if (PlainCaption(bar->tabText(tab)) == caption)
                return ClickAt(bar, bar->tabRect(tab).center());
        }
    }
    auto* button = static_cast<QAbstractButton*>(Find(caption, nth, IsButton));
    // If leaving the previous field opened a window, the click is lost and that window is in front
    // for the next step.
    return MoveFocusTo(button) ? Start([=] { button->click(); }) : *this;
}

Leader& Leader::Tick(const QString& caption, bool on, int nth)
{
    // A press toggles, so it is sent just when the state differs.
    return Ticked(caption, nth) == on ? *this : Press(caption, nth);
}

Leader& Leader::Fill(const QString& caption, const QString& text, int nth)
{
    QWidget* control = Find(caption, nth, [](QWidget* widget) { return !IsButton(widget); });
    if (!MoveFocusTo(control))
        Fail("A window opened before \"" + caption + "\" could be filled");
    // Selecting everything makes the first typed character replace the old text. An empty text
    // types nothing, hence the Backspace.
    Key(Qt::Key_A, Qt::ControlModifier);
    return text.isEmpty() ? Key(Qt::Key_Backspace) : Type(text);
}

Leader& Leader::Enter(const QString& caption, const QString& text, int nth)
{
    // Tab moves the focus out of the field, so what the program does on leaving it happens now;
    // after Fill it is still to come.
    return Fill(caption, text, nth).Key(Qt::Key_Tab);
}

Leader& Leader::Type(const QString& text)
{
    // The target is settled before the action runs, so all the characters go to one widget even if
    // the focus moves meanwhile.
    QWidget* target = Window()->focusWidget() ? Window()->focusWidget() : Window();
    return Start([=] { SendText(target, text); });
}

Leader& Leader::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!Front())
        Fail("No window is open");
    QWidget* target = Front()->focusWidget() ? Front()->focusWidget() : Front();
    return Start([=] {
        QTest::keyClick(target, key, modifiers);
        // Qt reports the release of a modifier key with that modifier still held and keeps it as the keyboard's
        // state, which a later question that reads it (Ctrl held at the start) would take as pressed. A release
        // of a key that nothing uses clears it.
        if (modifiers != Qt::NoModifier)
            QTest::keyRelease(target, Qt::Key_F35);
    });
}

Leader& Leader::ClickRow(QWidget* list, const QString& entry, bool twice)
{
    const int row = RowOf(list, entry);
    if (row < 0)
        Fail("There is no entry \"" + entry + "\" among: " + EntriesOf(list).join(" | "));
    if (!MoveFocusTo(list))
        Fail("A window opened before \"" + entry + "\" could be chosen");
    if (auto* combo = qobject_cast<QComboBox*>(list)) {
        return Start([=] {
            // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so
            // it is emitted by hand.
            combo->setCurrentIndex(row);
            emit combo->activated(row);
        });
    }
    auto* view = static_cast<QAbstractItemView*>(list);
    const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
    // Scrolling comes first, because a row out of view has a rectangle outside the viewport and
    // the click would miss it.
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    const QPoint place(cell.left() + 9, cell.center().y());
    ClickAt(view->viewport(), place);
    return twice ? Start([=] { QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, place); }) : *this;
}

QWidget* Leader::ListWith(const QString& entry) const
{
    for (QWidget* control : ControlsOf(Window())) {
        // Item views alone are searched, so an entry of a combo box needs the Choose that takes a
        // caption.
        if (qobject_cast<QAbstractItemView*>(control) && RowOf(control, entry) >= 0)
            return control;
    }
    Fail("No list has \"" + entry + '"');
}

Leader& Leader::Choose(const QString& entry)
{
    return ClickRow(ListWith(entry), entry, false);
}

Leader& Leader::Choose(const QString& caption, const QString& entry, int nth)
{
    return ClickRow(Find(caption, nth, [](QWidget* widget) { return !IsButton(widget); }), entry, false);
}

Leader& Leader::DoubleClick(const QString& entry)
{
    return ClickRow(ListWith(entry), entry, true);
}

Leader& Leader::RightClick(const QString& caption, int nth)
{
    QWidget* control = Find(caption, nth);
    return Start([=] {
        const QPoint place = control->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, place, control->mapToGlobal(place));
        QApplication::sendEvent(control, &event);
    });
}

Leader& Leader::ClickAt(QWidget* widget, QPoint place, Qt::MouseButton button)
{
    // The press may delete the widget, for instance by closing its window. The QPointer then turns
    // null and the release is left out.
    return Start([widget = QPointer(widget), place, button] {
        QTest::mousePress(widget, button, {}, place);
        if (widget)
            QTest::mouseRelease(widget, button, {}, place);
    });
}

Leader& Leader::PickFile(const QString& path)
{
    auto* dialog = qobject_cast<QFileDialog*>(Window());
    if (!dialog)
        Fail("Expected a file dialog");
    return Start([=] {
        // The name belongs to the line edit in Qt's own file dialog, so a native one would not
        // have it.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // QFileDialog makes accept protected. Through the base class it can be called, and being
        // virtual it still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
}

Leader& Leader::Close()
{
    return Start([window = Window()] { window->close(); });
}

Leader& Leader::WaitUntil(std::function<bool()> condition)
{
    // The condition is tested before the first pause and before the deadline of 20 seconds, so a
    // late success still counts. Each pause is an action in the fiber, which lets the program
    // handle its events.
    for (const QDeadlineTimer deadline(20'000); !condition(); Start([] { QThread::msleep(5); })) {
        if (deadline.hasExpired())
            Fail("Waited in vain");
    }
    return *this;
}

Leader& Leader::Expect(const QString& title)
{
    if (!Front() || !Title().contains(title))
        Fail("Expected the window \"" + title + '"');
    return *this;
}

Leader& Leader::Answer(const QString& text, const QString& button)
{
    // The message has to be in front already; WillAnswer is for those still to come in a direct
    // call.
    QAbstractButton* answer = Front() && Shows(text) ? ButtonIn(Front(), button) : nullptr;
    if (!answer)
        Fail("Expected the message \"" + text + "\" with the button " + button);
    // A message must fit the screen too, or its buttons cannot be reached.
    if (const QString fault = SizeFault(Front()); !fault.isEmpty())
        ADD_FAILURE() << "The message \"" << text.toStdString() << "\" " << fault.toStdString();
    return Start([=] { answer->click(); });
}

Leader& Leader::WillAnswer(const QString& text, const QString& button)
{
    // OnIdle looks at these outside the fiber, so they do not answer a message that a Start action
    // opens. The destructor reports those left over.
    answers.emplace_back(text, button);
    return *this;
}

Leader& Leader::AnswerFatalError()
{
    // The second message is looked for after No has been clicked on the first, so the order
    // matters.
    return Answer(FatalQuestion, "No").Answer(FatalNotice);
}

Leader& Leader::WillAnswerFatalError()
{
    return WillAnswer(FatalQuestion, "No").WillAnswer(FatalNotice);
}
