/*
 * Shows progress from within the work itself, as a bar or as a small window with a line of text.
 * The bar's value changes through SetRange and Move, which repaint without waiting for the event
 * loop, and Percent gives both its usual text and the width of its fill. SetStatus shows the
 * window and lets waiting events run, except the user's input.
 */
#include "kvl/foundation/widgets/progress.h"

#include "kvl/foundation/text/format.h"
#include "kvl/foundation/widgets/windows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QPainter>

CProgressBar::CProgressBar()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName("Progress");
}

void CProgressBar::Reset()
{
    look = {};
    SetRange(0, 0);
}

void CProgressBar::SetRange(int minimum, int maximum, int step)
{
    this->minimum = current = minimum;
    // A maximum below the minimum becomes an empty range, which keeps the bounds that Move clamps
    // to in order.
    this->maximum = std::max(minimum, maximum);
    this->step = step;
    repaint();
}

void CProgressBar::SetCurrent(int value)
{
    Move(value);
}

void CProgressBar::Increment(int amount)
{
    // Added in 64 bits, so a large amount stops at the end of the range instead of overflowing.
    Move(qint64(current) + (amount ? amount : step));
}

void CProgressBar::Decrement(int amount)
{
    Move(qint64(current) - (amount ? amount : step));
}

void CProgressBar::Move(qint64 value)
{
    const int before = Percent();
    current = int(std::clamp<qint64>(value, minimum, maximum));
    // Painting is slow beside small steps: counting from 0 to 10000 by ones paints about a hundred
    // times. A text that shows the value itself must be painted at each move.
    if (Percent() != before || !look.percentText)
        repaint();
}

int CProgressBar::Percent() const
{
    const qint64 range = qint64(maximum) - minimum;
    // Rounded to tenths of a percent, then cut to whole ones: 2 of 3 gives 667 and so 66, while
    // 1999 of 2000 gives 100.
    return range == 0 ? 0 : int(((qint64(current) - minimum) * 1000 + range / 2) / range / 10);
}

QString CProgressBar::Text() const
{
    if (!look.showText)
        return {};
    return look.percentText ? Format("%d%%", Percent()) : Format("%s%d%s", look.prefix, current, look.suffix);
}

void CProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto paint = [&](const QColor& edge, const QColor& fill, const QColor& ink) {
        painter.setPen(edge);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.setPen(ink);
        painter.drawText(rect(), Qt::AlignCenter, Text());
    };
    paint(palette().color(QPalette::Mid), Qt::white, palette().color(QPalette::Text));
    // The bar is painted again in its second colours over the filled part only, so a letter across
    // the edge is dark on one side and white on the other.
    painter.setClipRect(0, 0, width() * Percent() / 100, height());
    paint(look.colour, look.colour, Qt::white);
}

CStatus::CStatus(const QString& title)
    : QWidget(FrontWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(380, 80);
    line->setTextFormat(Qt::PlainText);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    (new QVBoxLayout(this))->addWidget(line);
}

void CStatus::SetStatus(const QString& text)
{
    if (text.isEmpty())
        return Close();
    line->setText(text);
    // Centred only when it is about to appear, so later texts leave it where it is.
    if (const QWidget* owner = parentWidget(); owner && !isVisible())
        move(owner->geometry().center() - rect().center());
    show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CStatus::closeEvent(QCloseEvent* event)
{
    // Refuses a close that comes from the window system, while the work still goes on.
    event->setAccepted(!event->spontaneous());
}
