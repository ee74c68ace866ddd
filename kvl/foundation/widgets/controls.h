#pragma once

#include "kvl/foundation/widgets/binding.h"
#include "kvl/foundation/widgets/edits.h"
#include "kvl/foundation/widgets/field.h"
#include "kvl/foundation/widgets/list_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

// The controls of a form. Each takes its caption and what it edits; see Control for what they all share.
// Set() shows a value without counting as an edit; the bound variable changes only when the form is stored.

// Fails, saying "<name> required", while the text is blank.
bool RequireText(const QString& text, const QString& name);

template <class Self, class Edit>
class EditControl : public Control<Self, Edit> {
public:
    Self& Required(const QString& name)
    {
        auto& checks = this->field->checks;
        checks.insert(checks.begin(), [edit = this->Get(), name] { return RequireText(edit->Text(), name); });
        return this->Me();
    }
    // For a user who is locked out of the field: asterisks are shown, and the stored value is kept.
    Self& Protected(bool locked)
    {
        this->field->locked = locked;
        if (locked)
            this->Get()->Mask();
        return this->Me();
    }
    Self& ReadOnly() { return this->Get()->setReadOnly(true), this->Me(); }
    bool IsEmpty() const { return this->Get()->Text().trimmed().isEmpty(); }

protected:
    using Control<Self, Edit>::Control;
};

// A line of text, as long as its field can hold. It is stored without blanks at its ends.
class Text : public EditControl<Text, CLineEdit> {
public:
    explicit Text(const QString& caption, TextBinding binding = {});

    Text& Limit(int characters);
    Text& Digits();
    Text& Upper();
    // Masked while typing, and stored exactly as typed, of any letters; with holds, of those only, and a letter that
    // it cannot hold is refused and named beneath the field, with the words that say what it holds.
    Text& Password();
    Text& Password(std::function<bool(QChar)> holds, const QString& words);
    // Stores what this makes of the text; the control goes on showing what was typed.
    Text& StoredAs(std::function<QString(const QString&)> tidy);
    // Up to so many e-mail addresses, separated by ';' or ',', each refused unless it is a plain address, as the
    // mailing would refuse it; with names, each may be typed as "name <address>". The box names the field, and the
    // check mends nothing. Pasted lines become separate addresses. Stored with TidiedEmail.
    Text& EmailAddresses(int maxCount = 1, bool withNames = false);

    QString Value() const;
    void Set(const QString& text) const { Get()->Show(text); }

private:
    std::shared_ptr<std::function<QString(const QString&)>> tidy =
        std::make_shared<std::function<QString(const QString&)>>();
};

// Several lines of text, stored with CR LF.
class Memo : public EditControl<Memo, CMemoEdit> {
public:
    explicit Memo(const QString& caption, TextBinding binding = {});

    Memo& Limit(int characters) { return Get()->SetLimit(characters), *this; }
    Memo& Lines(int lines) { return Get()->SetLines(lines), *this; }

    QString Value() const { return Get()->Text(); }
    void Set(const QString& text) const { Get()->Show(text); }
};

// A date, bound to its stored form.
class Date : public EditControl<Date, CDateEdit> {
public:
    explicit Date(const QString& caption, TextBinding binding = {});

    // The status words allowed, by their keys: "XC".
    Date& Keys(const QString& keys) { return Get()->rules.keys = keys, *this; }
    // A two-digit year is never in the future.
    Date& Past() { return Get()->rules.past = true, *this; }

    // Empty while the text is not a date.
    CDate8 Value() const { return Get()->GetData().value_or(CDate8()); }
    void Set(const CDate8& date) const { Get()->SetData(date); }
};

// A phone number, SSN, ZIP code or time, stored in its normal form.
class Typed : public EditControl<Typed, CEditBox> {
public:
    Typed(const QString& caption, EditKind kind, TextBinding binding = {});

    // Leaves the checking to a rule of the form's own.
    Typed& Unchecked() { return field->checks.clear(), *this; }

    QString Value() const { return Get()->GetData(); }
    void Set(const QString& text) const { Get()->Show(text); }
};

// A count, an amount, money or an attendance marker: CNumber, CAmount, CCash, CMarker or a format of one's own.
class Number : public EditControl<Number, CEditBox> {
public:
    Number(const QString& caption, const EditFormat& format, NumberBinding binding = {});

    // What the message about its range calls it; the caption by default.
    Number& Called(const QString& name);
    Number& BlankZero() { return Get()->blankZero = true, *this; }

    int Value() const { return Get()->GetValue(); }
    void Set(int value) const { Get()->SetValue(value); }
};

// A check box; it stores 1 or 0.
class Check : public Control<Check, QCheckBox> {
public:
    explicit Check(const QString& caption, NumberBinding binding = {});

    // Calls the follower now and whenever the tick changes, whoever changes it.
    void Follow(std::function<void(bool)> follower) const;

    bool Value() const { return Get()->isChecked(); }
    void Set(bool on) const { Get()->setChecked(on); }
};

// Radio buttons, in a frame when there is a title. It stores the chosen entry's number.
class Radio : public Control<Radio, QWidget> {
public:
    Radio(const QString& title, const Entries& choices, NumberBinding binding = {});

    // Side by side instead of one below the other.
    Radio& Across();
    // Calls the follower now and whenever the choice changes, whoever changes it.
    void Follow(std::function<void(int)> follower) const;
    QAbstractButton* Choice(int data) const;
    // While it is not offered it is disabled, shows no choice and stores -1. It comes back with the choice given.
    void Offer(bool on, int data = 0);

    int Value() const;
    void Set(int data) const;
};

// A drop-down list. It stores the chosen entry's number, or its text; a stored value that is not offered shows
// as no choice, and is kept unless the user makes one.
class Combo : public Control<Combo, QComboBox> {
public:
    explicit Combo(const QString& caption, const Entries& entries = {}, NumberBinding binding = {});
    Combo(const QString& caption, const Entries& entries, TextBinding binding);

    // Fails, saying "No <name> selected.", while there is no choice.
    Combo& Required(const QString& name);

    // Keeps the choice where the new entries have its text, else chooses the first. A box that shared its entries
    // takes these alone.
    void SetEntries(const Entries& entries) const;
    // Offers the entries that every box of the list's name shares, made once for the run: a long list that many
    // boxes offer.
    Combo& Shared(const QString& list, const std::function<Entries()>& entries);
    // CListBox::Nothing when there is no choice.
    int Value() const;
    QString CurrentText() const { return Get()->currentText(); }
    bool Set(int data, bool fallbackToFirst = false) const;
    bool SetText(const QString& text) const;
};

// A list box under its caption; `list->` fills it and reads it.
class List : public Control<List, CListBox> {
public:
    explicit List(const QString& caption);

    List& Sorted() { return Get()->SetSorted(), *this; }
    List& Headings(const QStringList& headings) { return Get()->SetHeadings(headings), *this; }
    List& Rows(int rows) { return Get()->SetRows(rows), *this; }
    // A click turns a row on or off; with extended, Shift and Ctrl add rows instead.
    List& Multiple(bool extended = false);
    // After any change of the selection, also by the program.
    List& OnSelect(std::function<void()> handler);
    // On a double click or Enter.
    List& OnActivate(std::function<void()> handler) { return Get()->activate = std::move(handler), *this; }
};

// Without an action it is disabled.
class Button : public Control<Button, QPushButton> {
public:
    Button(const QString& caption, std::function<void()> action);
};

// A text that only shows something.
class Label : public Control<Label, QLabel> {
public:
    explicit Label(const QString& text = {});

    Label& Bold();
    // Large and bold.
    Label& Heading();
    Label& Centered();
    // Wraps at about so many characters.
    Label& Wrap(int characters = 60);

    QString Value() const { return Get()->text(); }
    void Set(const QString& text) const { Get()->setText(text); }
};

// Any other widget as a control. It calls Edited() when the user changes it.
class Custom : public Control<Custom, QWidget> {
public:
    Custom(const QString& caption, QWidget* widget, std::function<void()> load = {}, std::function<void()> store = {});

    void Edited() const { field->Edited(); }
};

// These tell the user "No <name> selected.", take the focus and return true when nothing is selected.
bool NoneSelected(const QString& name, const Combo& combo);
bool NoneSelected(const QString& name, const List& list);
// Takes the selected row out of the list and selects its neighbour; false, with that message, when there is none.
bool DeleteLBString(const QString& name, const List& list);
