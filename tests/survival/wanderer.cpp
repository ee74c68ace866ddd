/*
 * Wanders through the program's windows by recursion. Try runs an action, and ReturnTo then
 * answers, explores or dismisses what lies in front until the earlier window is back; Explore
 * works through the tabs of a window, and each use of a control goes through Try again. The depth
 * grows by one with each window explored. Windows are held in QPointers and checked again after
 * each action, since an action may close them.
 */
#include "tests/survival/wanderer.h"

#include "kvl/reports/report_display.h"
#include "tests/support/window_survey.h"

#include <QtWidgets>

namespace {

constexpr int MostWindowsInARow = 300;
// Explore runs at depths 1 to 3; what opens above a window at depth 3 is answered or dismissed,
// not explored.
constexpr int Deepest = 3;
constexpr int ChangesPerPage = 10;

// These would end the visit early, or lead out of the program.
const QRegularExpression Avoided("^(OK|Cancel|Close|Help|Locked|Browse|Del)");

QPushButton* DefaultButton(QWidget* window)
{
    for (QWidget* control : ControlsOf(window))
        if (auto* button = qobject_cast<QPushButton*>(control); button && button->isDefault())
            return button;
    return nullptr;
}

} // namespace

void Wanderer::Try(std::function<void()> action, int depth)
{
    // Only the outermost call forgets, so within one visit a kind of window is explored once,
    // however often it opens.
    if (depth == 0)
        explored.clear();
    const QPointer<QWidget> window = leader.Front();
    leader.Start(std::move(action));
    ReturnTo(window, depth);
}

void Wanderer::ReturnTo(const QPointer<QWidget>& window, int depth)
{
    for (int step = 0; window && window->isVisible() && leader.Front() != window; ++step) {
        QWidget* front = leader.Front();
        if (step == MostWindowsInARow)
            throw std::runtime_error("There is no way out of " + Describe(front).toStdString());
        auto* box = qobject_cast<QMessageBox*>(front);
        const bool report = dynamic_cast<CReportDisplay*>(front);
        // A dialog class without its own Q_OBJECT reports the name QDialog, while Qt's message and
        // file dialogs report their own; typeid below then tells the program's classes apart.
        const bool ours = qstrcmp(front->metaObject()->className(), "QDialog") == 0;
        // One class may serve many purposes, and one purpose many members.
        const QString name = typeid(*front).name() + front->windowTitle().section(' ', 0, 0);
        reports += report;
        // Chance comes last, so a number is drawn only for a question that could get a Yes.
        if (box && box->button(QMessageBox::Yes) && box->windowTitle() != "Fatal Error" && Chance(70)) {
            leader.Answer({}, "Yes");
        } else if (ours && !report && depth < Deepest && !explored.contains(name)) {
            explored << name;
            // Limited to the first three steps, because a default button may bring up the same
            // window again and again.
            Explore(front, depth + 1);
        } else if (QPushButton* button = ours && step < 3 ? DefaultButton(front) : nullptr) {
            leader.Start([=] { button->click(); });
        } else {
            leader.Dismiss();
        }
    }
}

void Wanderer::Explore(const QPointer<QWidget>& window, int depth)
{
    ++windows;
    const auto inFront = [&] { return window && leader.Front() == window; };
    // Shared by all tabs, so a control that is seen from several of them is used once.
    QSet<QWidget*> done;
    WorkPage(window, done, depth);
    auto* tabs = inFront() ? window->findChild<QTabWidget*>() : nullptr;
    for (int tab = 1; tabs && inFront() && tab < tabs->count(); ++tab) {
        Try([=] { tabs->setCurrentIndex(tab); }, depth);
        WorkPage(window, done, depth);
    }
    if (QPushButton* button = inFront() ? DefaultButton(window) : nullptr)
        Try([=] { button->click(); }, depth);
    if (inFront())
        leader.Dismiss();
}

// Some of the fields first, then the buttons.
void Wanderer::WorkPage(const QPointer<QWidget>& window, QSet<QWidget*>& done, int depth)
{
    if (!window || leader.Front() != window)
        return;
    std::vector<QPointer<QWidget>> fields, buttons;
    for (QWidget* control : ControlsOf(window)) {
        // Even this mere question draws a random number for lists and combo boxes, so it is part
        // of the way that a seed takes.
        if (!done.contains(control) && UseOf(control))
            (qobject_cast<QPushButton*>(control) ? buttons : fields).emplace_back(control);
        done << control;
    }
    std::ranges::shuffle(fields, random);
    // Most buttons want something chosen in a list.
    std::ranges::stable_partition(fields, [](QWidget* field) { return field->inherits("QAbstractItemView"); });
    // With 4 lists and 20 other fields, all 4 lists and 6 of the others are used.
    fields.resize(std::min<int>(fields.size(), ChangesPerPage));
    for (const auto& controls : {fields, buttons})
        for (const QPointer<QWidget>& control : controls)
            if (control && control->isEnabled() && control->isVisible() && leader.Front() == window)
                Try(UseOf(control), depth);
}

std::function<void()> Wanderer::UseOf(QWidget* control)
{
    // At least 1, so that an empty list does not divide by zero.
    const auto anyOf = [this](int count) { return int(random() % std::max(count, 1)); };
    if (auto* button = qobject_cast<QAbstractButton*>(control);
        button && !CaptionsOf(button).value(0).contains(Avoided))
        return [=] { button->click(); };
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->count() > 0) {
        // The row is drawn now but used later, when the box may have shrunk: row 4 of what are now
        // 3 entries becomes row 2.
        return [=, row = anyOf(combo->count())] {
            combo->setCurrentIndex(std::min(row, combo->count() - 1));
            // setCurrentIndex does not emit this signal, which Qt keeps for a choice by the user.
            emit combo->activated(combo->currentIndex());
        };
    }
    if (auto* list = qobject_cast<QAbstractItemView*>(control)) {
        return [=, row = anyOf(list->model()->rowCount())] {
            const QModelIndex index = list->model()->index(row, 0);
            list->setCurrentIndex(index);
            if (index.data(Qt::CheckStateRole).isValid())
                list->model()->setData(index, Qt::Checked, Qt::CheckStateRole);
        };
    }
    return {};
}
