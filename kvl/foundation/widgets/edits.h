#pragma once

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/edit_format.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

// The edit widgets under the form kit's controls. Dialogs use them through controls.h.

class QLabel;

// The line at a window's foot where the notes of its fields are given, with its room kept from the start so that a note
// moves nothing. A note names its field and what the field kept, and stays until the field is left or its text no
// longer bears the note out. A window without such a line shows its notes above it for a while.
QLabel* NewNoteLine();

// A line of text. A limit stops typing; it never cuts a loaded text. In an edit with a limit, a letter that cannot be
// stored goes in as the nearest one that can, and a note says so.
class CLineEdit : public QLineEdit {
public:
    CLineEdit();

    void SetLimit(int characters) { limit = characters; }
    // Typing or pasting beyond the limit is told in a note.
    void TellLimit() { tellsLimit = true; }
    void SetDigitsOnly() { digitsOnly = true; }
    void SetUpperCase() { upperCase = true; }
    // A pasted tab or line break becomes this instead of a blank, so that pasted lines stay apart.
    void SetBreaksAs(const QString& separator) { breaks = separator; }
    // A password: masked, and taken exactly as typed or not at all, never with a letter changed or cut short. With
    // holds, the characters that it may have, in words as a message names them; others are refused and named.
    void SetPassword(std::function<bool(QChar)> holds = {}, const QString& holdsWords = {});

    // Shows a text that the user did not type.
    void Show(const QString& text);
    // From now on the value is shown as asterisks.
    void Mask();
    QString Text() const { return masked ? hidden : text(); }
    // The text is being shown by the program, not typed.
    bool Showing() const { return showing; }

    QSize sizeHint() const override;

protected:
    // Shows a text as the result of something the user did.
    void Enter(const QString& text);
    // Brings what was typed into its normal form.
    virtual void Normalize() {}
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Filter;

    int limit = 0;
    std::function<bool(QChar)> holds;
    QString holdsWords;
    qsizetype length = 0; // before the edit that is being judged
    bool digitsOnly = false;
    bool tellsLimit = false;
    bool upperCase = false;
    bool showing = false;
    bool masked = false;
    QString hidden;
    QString breaks = " ";
};

// A number, an amount, a marker, a phone number, an SSN, a ZIP code or a time.
class CEditBox : public CLineEdit {
public:
    explicit CEditBox(const EditFormat& format);

    const EditFormat& GetFormat() const { return format; }
    // A value outside the new range moves to its edge.
    void SetNewMin(int minimum);
    void SetNewMax(int maximum);

    QString GetData() const { return format.Format(Text().trimmed()); }
    int GetValue() const;
    void SetValue(int value);
    // Tells the user what is wrong.
    bool Valid(const QString& name);

    bool blankZero = false; // zero is shown as an empty field

private:
    void Normalize() override;

    EditFormat format;
    std::optional<std::pair<QString, int>> shown; // a marker's text may have lost a decimal
};

// A date. It shows two digits of the year but keeps all four until its text is edited.
class CDateEdit : public CLineEdit {
public:
    CDateEdit();

    // Nothing when the text is not a date.
    std::optional<CDate8> GetData() const;
    void SetData(const CDate8& date);
    // Tells the user when the text is not a date.
    bool Valid();

    DateRules rules;

private:
    void Normalize() override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    void Pick(const CDate8& date);
    void PickKey(QChar key);

    CDate8 value;
};

// Several lines of text. A line break counts as the two characters that it is stored as. Letters go in as in CLineEdit,
// and so does the note of a text cut at the limit.
class CMemoEdit : public QPlainTextEdit {
public:
    CMemoEdit();

    void SetLimit(int characters) { limit = characters; }
    void SetLines(int lines);
    // Both in the stored form, with CR LF.
    void Show(const QString& text);
    QString Text() const;
    void Mask();
    bool Showing() const { return showing; }

    QSize sizeHint() const override { return minimumSize(); }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

    // As much of the text as can be put in place of the selection, in letters that can be stored.
    QString Fitting(QString text) const;

    int limit = 0;
    bool showing = false;
    bool masked = false;
    QString hidden;
};
