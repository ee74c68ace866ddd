#pragma once

#include "kvl/foundation/widgets/layout.h"
#include "kvl/foundation/widgets/windows.h"

#include <QLabel>
#include <QPointer>

#include <functional>

class QComboBox;

// Whether a drop-down's width follows its entries, or is fixed and never measures them.
void FitDropDown(QComboBox& box, bool toEntries);
// A drop-down whose width follows its entries, as Qt measures them, each text measured once for every box of its font.
QComboBox* NewDropDown();

// One control of a form with its caption, and how it is loaded, checked and stored.
class Field : public QObject, public std::enable_shared_from_this<Field> {
public:
    Field(const QString& caption, QWidget* control);
    ~Field() override;

    void Load();
    // Tells the user what is wrong and takes the focus.
    bool Check();
    void Store();

    // The user changed the value.
    void Edited();
    void SetEnabled(bool on);
    void SetVisible(bool on);
    void SetCaption(const QString& text);
    void SetTip(const QString& text);
    void SetHighlight(bool on);
    // Fixes the width at so many characters, or sets the least width of a control that grows.
    void SetChars(int count, bool grows);
    void AddLeaveHandler(std::function<void()> handler);
    Item ToItem();

    QPointer<QWidget> control;
    QPointer<QLabel> label;
    QPointer<QWidget> companion; // a button that is enabled and shown with the control

    std::function<void()> load;
    std::function<void()> store;
    std::vector<std::function<bool()>> checks;
    std::vector<std::function<void()>> changeHandlers;

    bool changed = false;
    bool countsAsChange = true;
    bool captionAbove = false;
    bool locked = false; // the user may not see the value: it is masked, and never checked or stored

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::vector<std::function<void()>> leaveHandlers;
};

// What every bound control can do. A control is a handle: copies mean the same widget, so a dialog keeps as
// members just the ones that its own rules need. `control->` reaches the widget itself.
template <class Self, class Widget>
class Control {
public:
    Self& Tip(const QString& text) { return field->SetTip(text), Me(); }
    // The name for a screen reader, where there is no caption or it is not enough.
    Self& Name(const QString& name) { return field->control->setAccessibleName(name), Me(); }
    // Draws the caption in the colour of required fields.
    Self& Highlight(bool on = true) { return field->SetHighlight(on), Me(); }
    Self& CaptionAbove() { return field->captionAbove = true, Me(); }
    Self& Chars(int count) { return field->SetChars(count, false), Me(); }
    Self& MinChars(int count) { return field->SetChars(count, true), Me(); }
    // Using it does not make the form ask "Save changes?": a selector, or a field that only feeds an Add button.
    Self& NotAChange() { return field->countsAsChange = false, Me(); }
    // A further check; it tells the user itself, and false brings the focus here.
    Self& Rule(std::function<bool()> check) { return field->checks.push_back(std::move(check)), Me(); }
    // After the user, not the program, changed the value.
    Self& OnChange(std::function<void()> handler) { return field->changeHandlers.push_back(std::move(handler)), Me(); }
    // After the focus moved on to another control; window switches and pop-ups do not count.
    Self& OnLeave(std::function<void()> handler) { return field->AddLeaveHandler(std::move(handler)), Me(); }
    // Enabled while a check box is ticked.
    Self& EnabledBy(const auto& box)
    {
        box.Follow([target = QPointer(field.get())](bool on) {
            if (target)
                target->SetEnabled(on);
        });
        return Me();
    }

    Self& SetEnabled(bool on) { return field->SetEnabled(on), Me(); }
    Self& SetVisible(bool on) { return field->SetVisible(on), Me(); }
    Self& SetCaption(const QString& text) { return field->SetCaption(text), Me(); }
    void Focus() const { FocusControl(Get()); }
    // Checks this control alone.
    bool Valid() const { return field->Check(); }
    bool Changed() const { return field->changed; }
    // Counts as an edit by the user.
    void MarkChanged() const { field->changed = true; }

    Widget* operator->() const { return Get(); }
    Widget* Get() const { return static_cast<Widget*>(field->control.data()); }
    operator Item() const { return field->ToItem(); }

protected:
    Control(const QString& caption, Widget* widget) : field(std::make_shared<Field>(caption, widget)) {}
    Self& Me() { return static_cast<Self&>(*this); }

    std::shared_ptr<Field> field;
};
