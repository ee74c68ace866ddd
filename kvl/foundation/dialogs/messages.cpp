#include "kvl/foundation/dialogs/messages.h"

#include "kvl/foundation/dialogs/held_messages.h"

#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/email_address.h"
#include "kvl/foundation/widgets/windows.h"
#include "kvl/platform/window_thread.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

MessageHolder HeldMessages;

namespace {

using Box = QMessageBox;

// A text taller than half the screen, such as an import's summary that names many records, scrolls inside the box, so
// that the box and its buttons stay on the screen.
void ScrollLongText(Box& box)
{
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen();
    if (!label || !grid || !screen)
        return;
    constexpr int Width = 560;
    const int tallest = screen->availableGeometry().height() / 2;
    const bool wrapped = label->wordWrap();
    label->setWordWrap(true);
    // Measured as it would stand in the scroll area, with room for the scroll bar's edge.
    const QMargins margins = label->contentsMargins();
    label->setContentsMargins(0, 0, 8, 0);
    const int height = label->heightForWidth(Width);
    if (height <= tallest) {
        label->setContentsMargins(margins);
        label->setWordWrap(wrapped);
        return;
    }
    const int at = grid->indexOf(label);
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label keeps the size measured for it, so that a long text is not laid out again at each resize.
    label->setFixedSize(Width, height);
    scroll->setWidget(label);
    scroll->setFixedSize(Width + scroll->verticalScrollBar()->sizeHint().width(), tallest);
    grid->addWidget(scroll, row, column, rows, columns);
}

Box::StandardButton ShowBox(Box::Icon icon, const QString& text, const QString& title, Box::StandardButtons buttons,
                            Box::StandardButton standard, Box::StandardButton escape = Box::NoButton)
{
    OnWindowThread("A message box");
    if (HeldMessages) {
        HeldMessages(text, title);
        return standard;
    }
    Box box(icon, title, {}, buttons, FrontWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    ScrollLongText(box);
    box.setDefaultButton(standard);
    if (escape != Box::NoButton)
        box.setEscapeButton(escape);
    QObject::connect(new QShortcut(QKeySequence::HelpContents, &box), &QShortcut::activated, &box, [&box] {
        QEvent help(HelpRequested);
        if (QWidget* behind = box.parentWidget())
            QApplication::sendEvent(behind, &help);
    });
    // A short text would leave the box too narrow for its title and the window manager's buttons. The width goes
    // on the buttons: a minimum on the text would keep the box from wrapping a long one, and cut it off instead.
    if (auto* buttonRow = box.findChild<QWidget*>("qt_msgbox_buttonbox"))
        buttonRow->setMinimumWidth(std::clamp(box.fontMetrics().horizontalAdvance(title) + 110, 220, 400));
    QApplication::beep();
    return Box::StandardButton(RunModal(box));
}

} // namespace

void Message(const QString& text, const QString& title)
{
    ShowBox(Box::Information, text, title, Box::Ok, Box::Ok);
}

void Error(const QString& text, const QString& title)
{
    ShowBox(Box::Warning, text, title, Box::Ok, Box::Ok);
}

bool Tell(const Reported<Severity>& outcome)
{
    if (outcome.message.isEmpty()) // a failure already told, or one that needs no words
        return bool(outcome);
    if (outcome.fault == Severity::Notice)
        Message(outcome.message, outcome.title);
    else if (outcome.fault == Severity::Warning)
        Error(outcome.message, outcome.title);
    return bool(outcome);
}

bool YesNo(const QString& text, const QString& title, bool defaultYes)
{
    return ShowBox(Box::Question, text, title, Box::Yes | Box::No, defaultYes ? Box::Yes : Box::No) == Box::Yes;
}

bool OKCancel(const QString& text, const QString& title, bool defaultOK)
{
    return ShowBox(Box::Question, text, title, Box::Ok | Box::Cancel, defaultOK ? Box::Ok : Box::Cancel) == Box::Ok;
}

bool SaveChanges(const QString& text, const QString& title)
{
    // Escape saves: pressed once too often, it must not throw an entry away.
    return ShowBox(Box::Question, text, title, Box::Yes | Box::No, Box::Yes, Box::Yes) == Box::Yes;
}

Answer YesNoCancel(const QString& text, const QString& title, Answer standard)
{
    const auto button = standard == Answer::Yes ? Box::Yes : standard == Answer::No ? Box::No : Box::Cancel;
    const auto pressed = ShowBox(Box::Question, text, title, Box::Yes | Box::No | Box::Cancel, button);
    return pressed == Box::Yes ? Answer::Yes : pressed == Box::No ? Answer::No : Answer::Cancel;
}

namespace {

std::optional<QString> heldAbort; // while an abort is held: its message, once there is one

} // namespace

void AbortReport(const QString& text)
{
    if (std::exchange(ReportAborted, true))
        return;
    const QString message = Format("%s\n\nReport Aborted", text);
    if (heldAbort)
        *heldAbort = message;
    else
        Error(message, "Report Error");
}

HeldReportAbort::HeldReportAbort()
{
    heldAbort.emplace();
}

HeldReportAbort::~HeldReportAbort()
{
    heldAbort.reset();
}

void HeldReportAbort::Tell()
{
    if (heldAbort && !heldAbort->isEmpty())
        Error(std::exchange(*heldAbort, {}), "Report Error");
}

void BadDate()
{
    Message("Invalid Date");
}

void MissingField(const QString& name, bool scoutnet)
{
    Message(Format(scoutnet ? "%s - Required by BSA for ScoutNET 2000 interface." : "%s required", name));
}

void OutOfBounds(const QString& name, const QString& lower, const QString& upper)
{
    const QString text = lower.isEmpty()   ? Format("%s cannot be greater than %s", name, upper)
                         : upper.isEmpty() ? Format("%s must be at least %s", name, lower)
                                           : Format("%s must be between %s and %s", name, lower, upper);
    Message(text, "Out of Range");
}

bool BadDateOrder(const CDate8& start, const CDate8& end, bool bothRequired)
{
    const bool both = !start.IsEmpty() && !end.IsEmpty();
    if (bothRequired && !both)
        Message("Both 'Starting' and 'Ending' dates must be entered");
    else if (both && start > end)
        Message("Ending date earlier than starting date");
    else
        return false;
    return true;
}

QString TidiedEmail(const QString& addresses)
{
    QStringList kept;
    for (const NamedAddress& typed : SplitAddresses(addresses))
        kept << typed.address;
    return kept.join(';');
}

bool FileEmpty(int count, FileKind kind)
{
    static constexpr std::array names{"Scouts", "Adults", "Activities", "POCs"};
    if (count == 0)
        Message(Format("%s file is empty", names[std::size_t(kind)]));
    return count == 0;
}

void GotoNext(const QString& what, int& index, int last, int first)
{
    if (++index > last) {
        index = first;
        Message("End of file - wrapping around to first " + what);
    }
}

void GotoPrev(const QString& what, int& index, int last, int first)
{
    if (--index < first) {
        index = last;
        Message("Beginning of file - wrapping around to last " + what);
    }
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}
