#include "kvl/foundation/widgets/edits.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/date_picker.h"
#include "kvl/foundation/widgets/layout.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/code_page.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTimer>
#include <QValidator>

namespace {

QString Asterisks(const QString& text)
{
    return QString(text.size(), '*');
}

// A typed thousands separator, as in $99,999.99, takes a character more than the amount is shown with.
int TypingLimit(const EditFormat& format)
{
    return format.Limit() + (format.kind == EditKind::Number && format.decimals > 0);
}

// What became of the letters of a typed or pasted text that the code page lacks.
QString LettersNote(const QString& typed)
{
    QStringList nearest;
    QStringList none;
    for (const char32_t code : typed.normalized(QString::NormalizationForm_C).toUcs4()) {
        const QString letter = QString::fromUcs4(&code, 1);
        const QString replaced = NearestLetters(letter, QChar());
        if (letter == replaced)
            continue;
        QStringList& list = replaced.isEmpty() ? none : nearest;
        const QString entry = replaced.isEmpty() ? letter : Format("%s as %s", letter, replaced);
        if (!list.contains(entry))
            list << entry;
    }
    QString note;
    if (!nearest.isEmpty())
        note =
            Format("Lanternova cannot store every letter, so it has entered the nearest ones: %s.", nearest.join(", "));
    if (!none.isEmpty())
        note += Format(note.isEmpty() ? "Lanternova cannot store %s, which has no near letter, and has left it out."
                                      : " It has left out %s, which has no near letter.",
                       none.join(" "));
    return note;
}

// A note that a click puts away.
class NoteLabel : public QLabel {
public:
    using QLabel::QLabel;

private:
    void mousePressEvent(QMouseEvent*) override { deleteLater(); }
};

// Beneath the edit, in the form's layout, which makes room for it, until it is clicked; it takes neither the focus nor
// a key. An edit outside a form's layout has it above the window for long enough to be read. A note of the same kind
// that is still there goes first.
void NoteBeneath(const QWidget* edit, const QString& text, const char* kind)
{
    QWidget* window = edit->window();
    for (QWidget* earlier : window->findChildren<QWidget*>(kind))
        delete earlier;
    auto* note = new NoteLabel(text);
    note->setObjectName(kind);
    note->setProperty("note", true);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setMargin(4);
    note->setFrameStyle(QFrame::Box | QFrame::Plain);
    note->setForegroundRole(QPalette::ToolTipText);
    note->setBackgroundRole(QPalette::ToolTipBase);
    note->setAutoFillBackground(true);
    if (PlaceNoteBeneath(edit, note)) {
        note->show();
        return;
    }
    note->setParent(window, Qt::ToolTip);
    note->setAttribute(Qt::WA_ShowWithoutActivating);
    const int width = note->fontMetrics().averageCharWidth() * 48;
    note->resize(width, note->heightForWidth(width));
    note->move(edit->mapToGlobal(QPoint(0, edit->height() + 2)));
    note->show();
    QTimer::singleShot(10000, note, &QObject::deleteLater);
}

// Says so once in each window.
void NoteOnce(const QWidget* edit, const QString& text, const char* kind)
{
    QWidget* window = edit->window();
    const QByteArray noted = QByteArray(kind) + "Given";
    if (window->property(noted).toBool())
        return;
    window->setProperty(noted, true);
    NoteBeneath(edit, text, kind);
}

void NoteNearestLetters(const QWidget* edit, const QString& typed)
{
    NoteOnce(edit, LettersNote(typed), "lettersNote");
}

// A field that stops taking letters says so, typed or pasted, since the end of a name would otherwise go unseen.
void NoteLimit(const QWidget* edit, int limit)
{
    NoteOnce(edit, Format("This field holds at most %d characters: what went beyond them was not taken.", limit),
             "limitNote");
}

} // namespace

class CLineEdit::Filter : public QValidator {
public:
    explicit Filter(CLineEdit* edit) : QValidator(edit), edit(*edit) {}

    State validate(QString& text, int& cursor) const override
    {
        if (edit.showing)
            return Acceptable;
        const bool deleting = text.size() < edit.length;
        if (edit.upperCase)
            text = text.toUpper();
        // Pasted text is one line: a tab or a line break becomes a blank, another control character goes.
        if (edit.echoMode() != QLineEdit::Password && HasControlCharacters(text)) {
            cursor = int(OneLineList(text.left(cursor), edit.breaks).size());
            text = OneLineList(text, edit.breaks);
        }
        const bool password = edit.echoMode() == QLineEdit::Password;
        if (edit.holds && !deleting) {
            QStringList refused;
            for (const QChar letter : text)
                if (!edit.holds(letter) && !refused.contains(letter))
                    refused << letter;
            if (!refused.isEmpty()) {
                Note(Format("This password cannot hold %s. It can hold %s.", refused.join(" "), edit.holdsWords));
                return Invalid;
            }
        }
        // A letter that cannot be stored goes in as the nearest one, and the user is told once it is in; a password
        // with another letter would be another password.
        const QString typed = edit.limit > 0 && !password && !FitsCodePage(text) ? text : QString();
        if (!typed.isEmpty()) {
            cursor = int(NearestLetters(QStringView(text).left(cursor), QChar()).size());
            text = NearestLetters(text, QChar());
        }
        if (edit.digitsOnly && !deleting && !AllDigits(text))
            return Invalid;
        // What does not fit is taken off the end of the insertion, which lies before the cursor.
        const int excess = int(text.size() - std::max<qsizetype>(edit.limit, edit.length));
        // A password cut short is another password, which the server or the dialog would then refuse: it is not
        // taken, and the limit is said.
        if (edit.limit > 0 && excess > 0 && password) {
            Note(Format("A password can be at most %d characters long: a longer one is not taken.", edit.limit));
            return Invalid;
        }
        if (edit.limit > 0 && excess > 0 && edit.tellsLimit)
            QMetaObject::invokeMethod(
                &edit, [edit = &edit] { NoteLimit(edit, edit->limit); }, Qt::QueuedConnection);
        if (edit.limit > 0 && excess > 0) {
            if (excess > cursor || (excess == 1 && text.size() == edit.length + 1))
                return Invalid;
            cursor -= excess;
            text.remove(cursor, excess);
            QMetaObject::invokeMethod(
                &edit, [edit = &edit] { emit edit->textEdited(edit->text()); }, Qt::QueuedConnection);
        }
        if (!typed.isEmpty())
            QMetaObject::invokeMethod(
                &edit, [edit = &edit, typed] { NoteNearestLetters(edit, typed); }, Qt::QueuedConnection);
        return Acceptable;
    }

private:
    // Once the refusal is over, which the edit may not be told inside it.
    void Note(const QString& text) const
    {
        QMetaObject::invokeMethod(
            &edit, [edit = &edit, text] { NoteBeneath(edit, text, "limitNote"); }, Qt::QueuedConnection);
    }

    CLineEdit& edit;
};

CLineEdit::CLineEdit()
{
    setValidator(new Filter(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { length = text.size(); });
}

void CLineEdit::SetPassword(std::function<bool(QChar)> allowed, const QString& words)
{
    setEchoMode(QLineEdit::Password);
    holds = std::move(allowed);
    holdsWords = words;
}

void CLineEdit::Show(const QString& text)
{
    const QScopedValueRollback guard(showing, true);
    hidden = text;
    setText(masked ? Asterisks(text) : text);
    if (!hasFocus())
        setCursorPosition(0);
}

void CLineEdit::Mask()
{
    const QString value = Text();
    masked = true;
    setEnabled(false);
    setFrame(false);
    Show(value);
}

QSize CLineEdit::sizeHint() const
{
    const QSize usual = QLineEdit::sizeHint();
    return {minimumWidth() > 0 ? minimumWidth() : usual.width(), usual.height()};
}

void CLineEdit::Enter(const QString& text)
{
    Show(text);
    emit textEdited(text);
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason && isModified())
        Normalize();
    const QScopedValueRollback guard(showing, true);
    QLineEdit::focusOutEvent(event);
}

CEditBox::CEditBox(const EditFormat& format) : blankZero(format.kind == EditKind::Marker), format(format)
{
    SetLimit(TypingLimit(format));
    if (format.kind == EditKind::Number)
        setAlignment(Qt::AlignRight);
}

void CEditBox::SetNewMin(int minimum)
{
    format.minimum = minimum;
    SetLimit(TypingLimit(format));
    if (GetValue() < minimum)
        SetValue(minimum);
}

void CEditBox::SetNewMax(int maximum)
{
    format.maximum = maximum;
    SetLimit(TypingLimit(format));
    if (GetValue() > maximum)
        SetValue(maximum);
}

int CEditBox::GetValue() const
{
    return shown && !isModified() && shown->first == Text() ? shown->second : format.GetValue(Text());
}

void CEditBox::SetValue(int value)
{
    Show(format.Display(value, !blankZero));
    shown = {Text(), value};
}

bool CEditBox::Valid(const QString& name)
{
    const QString complaint = format.Complaint(Text(), name);
    if (!complaint.isEmpty())
        Message(complaint);
    return complaint.isEmpty();
}

void CEditBox::Normalize()
{
    if (!format.IsNumeric())
        Show(GetData());
    else if (format.kind == EditKind::Number || format.Complaint(Text(), {}).isEmpty())
        SetValue(GetValue());
}

CDateEdit::CDateEdit()
{
    SetLimit(10);
}

std::optional<CDate8> CDateEdit::GetData() const
{
    return !isModified() && Text() == value.Display() ? value : CDate8::Validate(Text(), rules);
}

void CDateEdit::SetData(const CDate8& date)
{
    value = date;
    Show(date.Display());
}

bool CDateEdit::Valid()
{
    // The text stays as typed: a check that fails must leave the form as the user left it.
    const std::optional<CDate8> date = GetData();
    if (date && date->IsDate() && isModified())
        CDate8::LastDate = date->GetDate();
    if (date && (date->IsEmpty() || date->IsStatus() || date->IsDate()))
        return true;
    // The box stands over the form and may hide the field, so it names the field it means. It says the form a date
    // takes, since a file from elsewhere may have taught the leader another order.
    const QString place = FieldPlace(this);
    const QString refusal = place.isEmpty() ? QString("Invalid date.") : Format("%s: Invalid date.", place);
    Message(refusal + " Type a date as MM/DD/YYYY.");
    return false;
}

void CDateEdit::Normalize()
{
    if (const std::optional<CDate8> date = GetData(); date && isModified()) {
        if (date->IsDate())
            CDate8::LastDate = date->GetDate();
        SetData(*date);
    }
}

void CDateEdit::Pick(const CDate8& date)
{
    if (date.IsDate())
        CDate8::LastDate = date.GetDate();
    value = date;
    Enter(date.Display());
}

void CDateEdit::PickKey(QChar key)
{
    const std::optional<CDate8> date = CDate8::Validate(key, rules);
    if (!date)
        Enter(key);
    else if (!date->IsEmpty())
        Pick(*date);
}

void CDateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool plain = event->text().size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const QChar key = plain && !isReadOnly() ? event->text().front() : QChar();
    // Only the shown form steps; while 12-25-20 is being typed, "-" is a separator.
    const CDate8 date = GetData().value_or(CDate8());
    const bool steps = date.IsDate() && text() == date.Display();
    if (key.isLetter() || (key == '*' && rules.keys.contains(key))) {
        if (selectedText() == text())
            PickKey(key);
    } else if (steps && (key == '-' || key == '_')) {
        Pick(date.SubtractTime(0, 1));
    } else if (steps && (key == '+' || key == '=')) {
        Pick(date.AddTime(0, 1));
    } else {
        CLineEdit::keyPressEvent(event);
    }
}

void CDateEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (isReadOnly())
        return;
    static constexpr const char* statusCaptions[] = {"Complete", "N/A", "Old Rules", "Transfer", "Waived"};
    setFocus();
    Normalize();
    QMenu menu(this);
    const auto addKey = [&](const char* caption, QChar key) { menu.addAction(caption, [this, key] { PickKey(key); }); };
    addKey("Today", 'T');
    addKey("Same Date", 'S');
    menu.addSeparator();
    for (std::size_t i = 0; i < std::size(statusCaptions); ++i) {
        if (rules.keys.contains(CDate8::HotKeys[i]))
            addKey(statusCaptions[i], CDate8::HotKeys[i]);
    }
    menu.addSeparator();
    menu.addAction("Copy Date", [this] {
        selectAll();
        if (const CDate8 date = GetData().value_or(CDate8()); !date.IsEmpty()) {
            CDate8::LastDate = date.GetDate();
            CopyToClipboard(date.Display());
        }
    });
    addKey("Paste Date", 'S');
    menu.addSeparator();
    menu.addAction("Calendar", [this] {
        if (const auto date = PickDate(GetData().value_or(CDate8()), QRect(mapToGlobal(QPoint()), size())))
            Pick(*date);
    });
    menu.exec(event->globalPos());
}

CMemoEdit::CMemoEdit()
{
    setTabChangesFocus(true);
    SetLines(4);
}

void CMemoEdit::SetLines(int lines)
{
    setMinimumHeight(lines * fontMetrics().lineSpacing() + 14);
}

void CMemoEdit::Show(const QString& text)
{
    const QScopedValueRollback guard(showing, true);
    hidden = text;
    setPlainText(masked ? Asterisks(text) : FromStoredLineBreaks(text));
}

QString CMemoEdit::Text() const
{
    return masked ? hidden : ToStoredLineBreaks(toPlainText());
}

void CMemoEdit::Mask()
{
    const QString value = Text();
    masked = true;
    setEnabled(false);
    Show(value);
}

QString CMemoEdit::Fitting(QString text) const
{
    if (limit == 0)
        return text;
    if (!FitsCodePage(text)) {
        NoteNearestLetters(this, text);
        text = NearestLetters(text, QChar());
    }
    const QString selected = textCursor().selectedText();
    const qsizetype room = limit - Text().size() + selected.size() + selected.count(QChar::ParagraphSeparator);
    const QString stored = ToStoredLineBreaks(ManyLineText(text));
    if (stored.size() > room)
        NoteLimit(this, limit);
    text = stored.left(std::max<qsizetype>(room, 0));
    return FromStoredLineBreaks(RemoveChars(text, "\r"));
}

void CMemoEdit::keyPressEvent(QKeyEvent* event)
{
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = newLine ? "\n" : event->text();
    const bool inserts = newLine || (!typed.isEmpty() && typed.front().isPrint());
    if (!inserts)
        return QPlainTextEdit::keyPressEvent(event);
    const QString fitting = Fitting(typed);
    if (fitting == typed)
        QPlainTextEdit::keyPressEvent(event);
    else if (!FitsCodePage(typed))
        insertPlainText(fitting);
}

void CMemoEdit::inputMethodEvent(QInputMethodEvent* event)
{
    event->setCommitString(Fitting(event->commitString()), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void CMemoEdit::insertFromMimeData(const QMimeData* source)
{
    insertPlainText(Fitting(source->text()));
}
