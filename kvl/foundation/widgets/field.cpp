/*
 * Ties a control and its optional label to callbacks that load, check and store its value. Load
 * brings data in and Store takes it out; Store does not run the checks itself, so a caller that
 * needs a valid value calls Check first. User edits reach the change handlers through Edited, and
 * loss of focus reaches the leave handlers through an event filter and the event queue.
 */
#include "kvl/foundation/widgets/field.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>

Field::Field(const QString& caption, QWidget* control) : control(control)
{
    if (!caption.isEmpty()) {
        label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(control);
        SetCaption(caption);
    }
}

Field::~Field()
{
    // Widgets that were never placed in a form have no parent to delete them.
    if (control && !control->parent())
        delete control;
    if (label && !label->parent())
        delete label;
}

void Field::Load()
{
    if (load)
        load();
    // Cleared after the callback, so that an Edited call made while loading leaves no change
    // behind.
    changed = false;
}

bool Field::Check()
{
    // Stops at the first check that fails, so later ones give no second message; with no checks
    // the field passes.
    if (locked || std::ranges::all_of(checks, [](const auto& check) { return check(); }))
        return true;
    FocusControl(control);
    return false;
}

void Field::Store()
{
    if (store && !locked)
        store();
}

void Field::Edited()
{
    // Once set, the flag stays until the next Load. The handlers run even when the edit does not
    // count as a change.
    changed = changed || countsAsChange;
    for (const auto& handler : changeHandlers)
        handler();
}

void Field::SetEnabled(bool on)
{
    control->setEnabled(on && !locked);
    if (label)
        label->setEnabled(on);
    if (companion)
        companion->setEnabled(on && !locked);
}

void Field::SetVisible(bool on)
{
    // Showing a widget that is not placed yet would make it a window.
    for (QWidget* widget : {control.data(), static_cast<QWidget*>(label), companion.data()}) {
        // Hiding is always allowed. For an unplaced widget that should show, an earlier explicit
        // hide is forgotten instead, so that it appears with its parent.
        if (widget && (!on || widget->parent()))
            widget->setVisible(on);
        else if (widget)
            widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
}

void Field::SetCaption(const QString& text)
{
    if (label) {
        label->setText(text);
        control->setAccessibleName(PlainCaption(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    }
}

void Field::SetTip(const QString& text)
{
    control->setToolTip(PlainToolTip(text));
    control->setAccessibleDescription(text);
    if (label)
        label->setToolTip(control->toolTip());
}

void Field::SetHighlight(bool on)
{
    QPalette palette;
    // The disabled colours are left alone, so a disabled caption still looks disabled. Off sets an
    // empty palette, which brings back the inherited colours.
    if (on) {
        palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 192));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 0, 192));
    }
    (label ? label.data() : control.data())->setPalette(palette);
}

void Field::SetChars(int count, bool grows)
{
    // Room around the digits: if a zero is 7 pixels wide, 10 characters give 86 pixels, or 104 for
    // a drop-down.
    const int frame = qobject_cast<QComboBox*>(control) ? 34 : 16;
    const int width = control->fontMetrics().horizontalAdvance('0') * count + frame;
    control->setMinimumWidth(width);
    control->setMaximumWidth(grows ? QWIDGETSIZE_MAX : width);
    control->setSizePolicy(grows ? QSizePolicy::Expanding : QSizePolicy::Fixed, control->sizePolicy().verticalPolicy());
    // The width of every entry, which a list box measures for its size, would be thrown away.
    if (auto* box = qobject_cast<QComboBox*>(control.data()))
        FitDropDown(*box, grows);
}

void Field::AddLeaveHandler(std::function<void()> handler)
{
    leaveHandlers.push_back(std::move(handler));
    // Qt keeps one entry per filter object, so further handlers do not make the filter run twice.
    control->installEventFilter(this);
}

bool Field::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return false;
    // Queued, because a handler may open a window, which must not happen in the middle of a focus change.
    const auto leave = [this] {
        for (const auto& handler : leaveHandlers) {
            // Tested before each handler, since an earlier one may have closed the window.
            if (control && control->window()->isVisible())
                handler();
        }
    };
    // With this field as the context, Qt drops the call if the field is gone by then.
    QMetaObject::invokeMethod(this, leave, Qt::QueuedConnection);
    return false;
}

Item Field::ToItem()
{
    Item item(control);
    // Needs a field already owned by a shared_ptr; the item then shares that ownership.
    item.fields = {shared_from_this()};
    if (label && captionAbove) {
        auto* box = new QVBoxLayout;
        box->setSpacing(3);
        box->addWidget(label);
        box->addWidget(control, item.tall);
        item.widget = nullptr;
        item.layout = box;
    } else {
        item.caption = label;
    }
    return item;
}
