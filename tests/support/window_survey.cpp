/*
 * Reads live widgets and turns what a user would meet into plain strings: names, values, places
 * and faults. ControlsOf picks the controls by walking the focus chain, CaptionsOf and ValueOf say
 * what each is called and holds, and the other functions build on these. In FaultsOf an empty list
 * means that nothing was found. The functions for notes look through the top-level windows instead
 * of one. A window must be shown first, since hidden widgets are passed over.
 */
#include "tests/support/window_survey.h"

#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/widgets/windows.h"

#include <QtWidgets>

namespace {

// 1366 x 768 less a title bar and a task bar.
constexpr QSize LargestWindow(1350, 700);

// The inner parts of a compound widget are left out, or they would be listed as controls without a
// name. An editable combo box counts once: the line edit inside has the combo box as its parent. A
// header is an item view to Qt and would pass the second test if the first did not stop it.
bool IsControl(QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    const bool part = qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent) ||
                      qobject_cast<QTabBar*>(parent) || qobject_cast<QLineEdit*>(parent) ||
                      qobject_cast<QHeaderView*>(widget) || widget->objectName().startsWith("qt_") ||
                      widget->inherits("QTableCornerButton");
    return !part && (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                     qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
                     qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
                     qobject_cast<QAbstractSpinBox*>(widget) || !widget->accessibleName().isEmpty());
}

// The letters that a caption underlines; "&&" is a plain ampersand.
QStringList MnemonicsOf(const QString& caption)
{
    QStringList letters;
    for (int at = 0; at < caption.size() - 1; ++at) {
        if (caption[at] != '&')
            continue;
        if (caption[at + 1] != '&')
            letters << caption[at + 1].toLower();
        // Steps over the character after the ampersand as well, so that the second half of a pair
        // is not taken for a new mark: "R&&D &x" gives just "x".
        ++at;
    }
    return letters;
}

// Each caption may underline one letter, and no two captions the same one.
QStringList MnemonicFaults(const QStringList& captions, const QString& where)
{
    QStringList faults;
    QMap<QString, QString> users;
    for (const QString& caption : captions) {
        const QStringList letters = MnemonicsOf(caption);
        if (letters.size() > 1)
            faults << QString("%1 underlines %2 letters in \"%3\"").arg(where).arg(letters.size()).arg(caption);
        for (const QString& letter : letters) {
            if (users.contains(letter))
                faults << QString("%1 underlines %2 in both \"%3\" and \"%4\"")
                              .arg(where, letter, users[letter], PlainCaption(caption));
            // The latest caption takes the letter over, so of "&Save", "&Send" and "&Sort" the
            // third is reported against "&Send", not "&Save".
            users[letter] = PlainCaption(caption);
        }
    }
    return faults;
}

void AddMenuFaults(const QMenu* menu, const QString& path, QStringList& faults)
{
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        captions << action->text();
        // A submenu is checked by itself, since its letters count only while it is open; its
        // faults land in the list before those of the menu that holds it.
        if (action->menu())
            AddMenuFaults(action->menu(), path + " > " + PlainCaption(action->text()), faults);
    }
    faults << MnemonicFaults(captions, "the menu " + path);
}

// A dialog opened from the window can be among its children too, but is its own window(), so its
// widgets are not charged to this one. Widgets on a tab page at the back are not visible and drop
// out as well.
bool Shown(const QWidget* widget, const QWidget* window)
{
    return widget->isVisible() && widget->window() == window;
}

// Captions that run onto a second line or do not fit their control.
void AddCaptionFaults(QWidget* window, QStringList& faults)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        if (!Shown(button, window) || text.isEmpty() || button->objectName().startsWith("qt_"))
            continue;
        // A choice may show the lines of what it makes, as a label's layout does; a button says one thing.
        if (text.contains('\n') && !qobject_cast<QRadioButton*>(button) && !qobject_cast<QCheckBox*>(button))
            faults << QString("has a button whose caption \"%1\" runs onto two lines").arg(PlainCaption(text));
        // Most buttons are measured by their size hint. A push button's hint holds margins that it
        // can lose without cutting anything, so there the text is set against the room inside the
        // frame: a text of 50 pixels with an icon of 16 needs 50 + 16 + 4 = 70.
        int room = button->width();
        int needed = button->sizeHint().width();
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.rect = push->rect();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
            needed = push->fontMetrics().size(Qt::TextShowMnemonic, text).width() +
                     (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
        }
        if (room < needed || button->height() < button->fontMetrics().height())
            faults << QString("cuts off the caption \"%1\"").arg(PlainCaption(text));
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!Shown(label, window) || label->text().isEmpty() || label->objectName().startsWith("qt_") ||
            label->textFormat() == Qt::RichText)
            continue;
        // A wrapped label has no width of its own to keep, so its width passes and the height that
        // its lines take at the present width decides.
        const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        if (label->width() < needed.width() || label->height() < needed.height())
            faults << QString("cuts off the text \"%1\"").arg(PlainCaption(label->text()));
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (Shown(group, window) && group->width() < group->minimumSizeHint().width())
            faults << QString("cuts off the group \"%1\"").arg(PlainCaption(group->title()));
    }
}

// The captions whose letters the Alt key reaches at once: visible buttons, captions of controls, groups and tabs.
QStringList ReachableCaptions(QWidget* window)
{
    QStringList captions;
    // A label counts only with a buddy, because without one its letter leads nowhere. Tabs count
    // whether or not their page is in front.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!Shown(widget, window))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            captions << button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            captions << label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            captions << group->title();
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                captions << tabs->tabText(tab);
        }
    }
    return captions;
}

} // namespace

QList<QWidget*> ControlsOf(QWidget* window)
{
    QList<QWidget*> controls;
    // The focus chain is a ring, so the walk ends when it comes back to the window. The window
    // must be a top-level one: for an inner widget the window() test fails throughout and the list
    // stays empty.
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if (widget->isVisible() && widget->window() == window && IsControl(widget))
            controls << widget;
    }
    return controls;
}

// The order matters, as callers take the first caption for the control's name: accessible name,
// then the button's own text, then labels. Labels are sought just among the siblings of the
// control, which must have a parent; what ControlsOf returns has one.
QStringList CaptionsOf(QWidget* control)
{
    QStringList captions{control->accessibleName().simplified()};
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        captions << PlainCaption(button->text());
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control)
            captions << PlainCaption(label->text());
    }
    // With the blanks gone, an empty list means that the control has no name at all, which is what
    // FaultsOf asks.
    captions.removeAll("");
    captions.removeDuplicates();
    return captions;
}

// The first class that fits decides. A line edit gives its text as displayed, so a password comes
// out masked. A view gives the rows with a selected cell, one to a line; a control of none of
// these classes, such as a push button, gives an empty string.
QString ValueOf(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->displayText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (auto* page = qobject_cast<QTextEdit*>(control))
        return page->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        return spin->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->selectionModel()) {
        const QStringList rows = EntriesOf(view);
        QStringList selected;
        // Works because EntriesOf has exactly one entry for each row under the same root index,
        // blank rows included.
        for (int row = 0; row < rows.size(); ++row) {
            if (view->selectionModel()->rowIntersectsSelection(row, view->rootIndex()))
                selected << rows[row];
        }
        return selected.join('\n');
    }
    return {};
}

QStringList EntriesOf(QWidget* control)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    auto* view = combo ? combo->view() : qobject_cast<QAbstractItemView*>(control);
    QStringList rows;
    for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row) {
        QStringList cells;
        for (int column = 0; column < view->model()->columnCount(view->rootIndex()); ++column)
            cells << view->model()->index(row, column, view->rootIndex()).data().toString();
        // Empty cells at the end go, but the first cell stays, so a blank row still makes an
        // entry: "A", "", "" becomes "A", while "", "x", "" keeps its leading tab.
        while (cells.size() > 1 && cells.last().isEmpty())
            cells.removeLast();
        rows << cells.join('\t');
    }
    return rows;
}

QString Describe(QWidget* window)
{
    if (!window)
        return "no window";
    QStringList lines{'[' + window->windowTitle() + ']'};
    for (QAction* action : window->actions())
        lines << "item: " + PlainCaption(action->text());
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->buddy())
            lines << label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            lines << PlainCaption(group->title());
    }
    for (QWidget* control : ControlsOf(window)) {
        const QString value =
            qobject_cast<QAbstractItemView*>(control) ? EntriesOf(control).join(" | ") : ValueOf(control);
        lines << CaptionsOf(control).join(" / ") + ' ' + value + (control->isEnabled() ? "" : " (disabled)");
    }
    return lines.join("\n  ");
}

QString SizeFault(QWidget* window)
{
    // A dialog is judged by the size at which it would like to open, any other window by the
    // smallest that its layout advises. The limits themselves pass: 1350 x 700 is no fault, 1351 x
    // 700 is.
    const QSize size = qobject_cast<QDialog*>(window) ? window->sizeHint().expandedTo(window->minimumSize())
                                                      : window->minimumSizeHint();
    if (size.width() > LargestWindow.width() || size.height() > LargestWindow.height())
        return QString("is %1 x %2, too large for a small screen").arg(size.width()).arg(size.height());
    return {};
}

QStringList FaultsOf(QWidget* window)
{
    QStringList faults;
    if (const QString fault = SizeFault(window); !fault.isEmpty())
        faults << fault;
    for (QWidget* control : ControlsOf(window)) {
        if (CaptionsOf(control).isEmpty())
            faults << QString("has a %1 without a caption or a Name()").arg(control->metaObject()->className());
    }
    AddCaptionFaults(window, faults);
    faults << MnemonicFaults(ReachableCaptions(window), "has a window that");
    if (auto* frame = qobject_cast<QMainWindow*>(window); frame && frame->menuWidget()) {
        QStringList titles;
        for (QAction* action : frame->menuWidget()->actions()) {
            action->hover(); // a menu is filled as the leader points at its title
            titles << action->text();
            if (action->menu())
                AddMenuFaults(action->menu(), PlainCaption(action->text()), faults);
        }
        faults << MnemonicFaults(titles, "the menu bar");
    }
    if (const QString topic = window->property("helpTopic").toString();
        !topic.isEmpty() && FindHelpTopic(topic).isEmpty())
        faults << "has no help page " + topic;
    return faults;
}

namespace {

QList<QLabel*> NoteLabels()
{
    QList<QLabel*> notes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QList<QLabel*> labels = window->findChildren<QLabel*>();
        // findChildren leaves out the object it is called on, so a note that is itself a window is
        // added by hand. If it has a parent, it also turns up among the parent's children, hence
        // the test below for one already listed.
        if (auto* label = qobject_cast<QLabel*>(window))
            labels.prepend(label);
        for (QLabel* label : labels)
            if (label->property("note").toBool() && label->isVisible() && !label->text().isEmpty() &&
                !notes.contains(label))
                notes << label;
    }
    return notes;
}

QRect GlobalRect(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint()), widget->size()};
}

} // namespace

QStringList ShownNotes()
{
    QStringList notes;
    // A note cut to its room is read whole.
    for (const QLabel* note : NoteLabels())
        notes << (note->property("wholeNote").toString().isEmpty() ? note->text()
                                                                   : note->property("wholeNote").toString());
    return notes;
}

QStringList CoveredByNotes()
{
    QStringList covered;
    for (const QLabel* note : NoteLabels()) {
        // A note above the window is a window of its own.
        QWidget* window = note->isWindow() ? note->parentWidget()->window() : note->window();
        for (QWidget* control : ControlsOf(window)) {
            // Rectangles that merely touch do not intersect. A control under two notes is listed
            // twice, and one without a caption goes by its class name.
            if (GlobalRect(note).intersects(GlobalRect(control)))
                covered << CaptionsOf(control).value(0, control->metaObject()->className());
        }
    }
    return covered;
}

QStringList ControlPlaces(QWidget* window)
{
    QStringList places;
    for (QWidget* control : ControlsOf(window)) {
        const QRect place = GlobalRect(control);
        places << QString("%1 at %2,%3 %4x%5")
                      .arg(CaptionsOf(control).value(0, control->metaObject()->className()))
                      .arg(place.x())
                      .arg(place.y())
                      .arg(place.width())
                      .arg(place.height());
    }
    return places;
}
