#include "tests/support/window_survey.h"

#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/widgets/windows.h"

#include <QtWidgets>

namespace {

// 1366 x 768 less a title bar and a task bar.
constexpr QSize LargestWindow(1350, 700);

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

} // namespace

QList<QWidget*> ControlsOf(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if (widget->isVisible() && widget->window() == window && IsControl(widget))
            controls << widget;
    }
    return controls;
}

QStringList CaptionsOf(QWidget* control)
{
    QStringList captions{control->accessibleName().simplified()};
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        captions << PlainCaption(button->text());
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control)
            captions << PlainCaption(label->text());
    }
    captions.removeAll("");
    captions.removeDuplicates();
    return captions;
}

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

QStringList FaultsOf(QWidget* window)
{
    QStringList faults;
    const QSize size = qobject_cast<QDialog*>(window) ? window->sizeHint().expandedTo(window->minimumSize())
                                                      : window->minimumSizeHint();
    if (size.width() > LargestWindow.width() || size.height() > LargestWindow.height())
        faults << QString("is %1 x %2, too large for a small screen").arg(size.width()).arg(size.height());
    for (QWidget* control : ControlsOf(window)) {
        if (CaptionsOf(control).isEmpty())
            faults << QString("has a %1 without a caption or a Name()").arg(control->metaObject()->className());
    }
    if (const QString topic = window->property("helpTopic").toString();
        !topic.isEmpty() && FindHelpTopic(topic).isEmpty())
        faults << "has no help page " + topic;
    return faults;
}
