#include "kvl/foundation/widgets/edits.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/date_picker.h"
#include "kvl/foundation/widgets/layout.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/code_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QValidator>

#include <map>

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

// The field as a note names it: by its caption, or else as "This field".
QString FieldName(const QWidget* field)
{
    QString name = PlainCaption(field->accessibleName());
    if (name.endsWith(':'))
        name.chop(1);
    return name.isEmpty() ? QString("This field") : name;
}

// What became of the letters of a typed or pasted text that the code page lacks.
QString LettersNote(const QWidget* field, const QString& typed)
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
    QStringList parts;
    if (!nearest.isEmpty())
        parts << Format("has the nearest letters that Lanternova can store: %s", nearest.join(", "));
    if (!none.isEmpty())
        parts << Format("has left out %s, which has no near letter", none.join(" "));
    return Format("%s %s.", FieldName(field), parts.join(", and "));
}

constexpr char NoteLineName[] = "noteLine";
constexpr int KeptShown = 40;    // characters at the end of what a field kept
constexpr int ShortestKept = 12; // where the note has little room

// What the field holds now, as its note repeats it: one line, and the end of a long text.
QString KeptText(const QWidget* field)
{
    QString kept;
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        kept = line->echoMode() == QLineEdit::Normal ? line->text() : QString();
    else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(field))
        kept = memo->toPlainText().replace('\n', " / ");
    return kept.size() > KeptShown ? QString("…") + kept.right(KeptShown) : kept;
}

QString FieldText(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    const auto* memo = qobject_cast<const QPlainTextEdit*>(field);
    return memo ? memo->toPlainText() : QString();
}

// A window's line for the notes of its fields. It holds the notes of one field at a time, each until the field is left
// or the note no longer holds for what it holds now.
class NoteLine : public QLabel {
public:
    // Whether the note still holds for the field's text.
    using Holds = std::function<bool(const QString&)>;

    NoteLine()
    {
        setObjectName(NoteLineName);
        setProperty("note", true);
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setMargin(3);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        // Its room is kept from the start, and a long note does not widen the window.
        setFixedHeight(2 * fontMetrics().lineSpacing() + 2 * (margin() + frameWidth()) + 2);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        Clear();
    }

    void Say(const QWidget* edit, const char* kind, const QString& sentence, Holds holds)
    {
        if (edit != field.data())
            Clear();
        field = const_cast<QWidget*>(edit);
        notes[kind] = {sentence, std::move(holds)};
        if (!watch) {
            watch = new QObject(this);
            connect(qApp, &QApplication::focusChanged, watch, [this](QWidget* old, QWidget* now) {
                if (old && old == field.data() && now && now->window() == window())
                    Clear();
            });
            if (const auto* line = qobject_cast<const QLineEdit*>(edit))
                connect(line, &QLineEdit::textChanged, watch, [this] { Update(); });
            else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(edit))
                connect(memo, &QPlainTextEdit::textChanged, watch, [this] { Update(); });
        }
        Update();
    }

    void Clear()
    {
        notes.clear();
        field = nullptr;
        if (watch)
            watch->deleteLater();
        watch = nullptr;
        setText({});
        setToolTip({});
        setProperty("wholeNote", QString());
        setFrameShadow(QFrame::Plain);
        setLineWidth(0);
        setAutoFillBackground(false);
    }

private:
    struct Note {
        QString sentence;
        Holds holds;
    };

    // A note fits itself to its room again.
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        if (!notes.empty())
            Update();
    }

    void Update()
    {
        const QString now = field ? FieldText(field) : QString();
        std::erase_if(notes,
                      [&](const auto& note) { return !field || (note.second.holds && !note.second.holds(now)); });
        if (notes.empty())
            return Clear();
        // What was cut comes first; a long kept text shows its end, where it was cut, and in little room the
        // explanations give way before it.
        QStringList sentences;
        for (const auto& [kind, note] : notes) {
            if (kind == "limitNote")
                sentences.prepend(note.sentence);
            else
                sentences.append(note.sentence);
        }
        QString said = sentences.join(' ');
        QString kept = KeptText(field);
        const auto whole = [&] { return kept.isEmpty() ? said : said + " Kept: " + kept; };
        setToolTip(PlainToolTip(whole()));
        setProperty("wholeNote", whole());
        setLineWidth(1);
        setAutoFillBackground(true);
        const int room = contentsRect().width() - 2 * margin();
        const auto fits = [&] {
            return fontMetrics().boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, whole()).height() <=
                   2 * fontMetrics().lineSpacing();
        };
        while (!fits() && kept.size() > ShortestKept)
            kept = QString("…") + kept.right(kept.size() - 2);
        while (!fits() && said.size() > 1)
            said = said.left(said.size() - 2) + QString("…");
        setText(whole());
    }

    QPointer<QWidget> field;
    std::map<QByteArray, Note> notes;
    QObject* watch = nullptr; // holds the connections that end the notes
};

// In the window's note line; a window without one has the note above it for long enough to be read. A note of the
// same kind that is still there goes first.
void NoteBeneath(const QWidget* edit, const QString& text, const char* kind, NoteLine::Holds holds = {})
{
    QWidget* window = edit->window();
    if (auto* line = dynamic_cast<NoteLine*>(window->findChild<QLabel*>(NoteLineName))) {
        line->Say(edit, kind, text, std::move(holds));
        return;
    }
    for (QWidget* earlier : window->findChildren<QWidget*>(kind))
        delete earlier;
    auto* note = new QLabel(text);
    note->setObjectName(kind);
    note->setProperty("note", true);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setMargin(4);
    note->setFrameStyle(QFrame::Box | QFrame::Plain);
    note->setForegroundRole(QPalette::ToolTipText);
    note->setBackgroundRole(QPalette::ToolTipBase);
    note->setAutoFillBackground(true);
    note->setParent(window, Qt::ToolTip);
    note->setAttribute(Qt::WA_ShowWithoutActivating);
    const int width = note->fontMetrics().averageCharWidth() * 48;
    note->resize(width, note->heightForWidth(width));
    note->move(edit->mapToGlobal(QPoint(0, edit->height() + 2)));
    note->show();
    QTimer::singleShot(10000, note, &QObject::deleteLater);
}

// Until the leader takes out what the nearest letters gave.
void NoteNearestLetters(const QWidget* edit, const QString& typed)
{
    const QString entered = FieldText(edit);
    NoteBeneath(edit, LettersNote(edit, typed), "lettersNote",
                [entered](const QString& now) { return !entered.isEmpty() && now.contains(entered); });
}

// A field that stops taking letters says so, typed or pasted, since the end of a name would otherwise go unseen; until
// the leader makes the text shorter.
void NoteLimit(const QWidget* edit, int limit)
{
    const qsizetype full = std::min<qsizetype>(limit, ToStoredLineBreaks(FieldText(edit)).size());
    NoteBeneath(edit, Format("%s holds at most %d characters; the rest was not taken.", FieldName(edit), limit),
                "limitNote", [full](const QString& now) { return ToStoredLineBreaks(now).size() >= full; });
}

} // namespace

QLabel* NewNoteLine()
{
    return new NoteLine;
}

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
    // The notes are given once the text is in, and say what it holds then.
    if (!FitsCodePage(text)) {
        QMetaObject::invokeMethod(
            const_cast<CMemoEdit*>(this), [this, text] { NoteNearestLetters(this, text); }, Qt::QueuedConnection);
        text = NearestLetters(text, QChar());
    }
    const QString selected = textCursor().selectedText();
    const qsizetype room = limit - Text().size() + selected.size() + selected.count(QChar::ParagraphSeparator);
    const QString stored = ToStoredLineBreaks(ManyLineText(text));
    if (stored.size() > room)
        QMetaObject::invokeMethod(
            const_cast<CMemoEdit*>(this), [this] { NoteLimit(this, limit); }, Qt::QueuedConnection);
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
