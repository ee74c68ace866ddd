/*
 * Shows one month of activities as a grid of clickable day tiles. CalendarMonth builds its cells
 * once, and Show gives every cell a new date for the month asked for, from which the cell takes
 * its text, tip and look. A tile keeps only a colour and a filled flag, so changing its look means
 * storing these and asking for a repaint. Clicks go to the two callbacks given to the constructor,
 * while the month filters the events of its days to move the focus between them.
 */
#include "lanternova/advancement/activities/calendar_month.h"

#include "kvl/foundation/widgets/windows.h"
#include "kvl/reports/fonts.h"
#include "lanternova/data/records/user_list.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr QSize LeastDay(40, 36);
constexpr QSize TilePadding(24, 12);
constexpr int CornerRadius = 6;
constexpr int TintAlpha = 36;
constexpr int TitleGrowth = 5; // pixels
constexpr std::size_t MostLinesInTip = 15;
constexpr const char* Weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// A line of pure yellow all but vanishes on white.
QColor Legible(const QColor& colour)
{
    // qGray weighs green most and blue least: pure yellow comes to 215 and is darkened from a
    // value of 255 to 204, while pure red comes to 87 and stays as it is.
    return qGray(colour.rgb()) > 200 ? colour.darker(125) : colour;
}

QString TipOf(const std::vector<ActivityOnDay>& activities)
{
    QStringList lines;
    if (activities.size() > 1)
        lines << "Multiple Activities:\n";
    // Of 20 activities the first 15 are listed. The min is needed because first() must not ask for
    // more than the span holds.
    for (const ActivityOnDay& activity : std::span(activities).first(std::min(activities.size(), MostLinesInTip)))
        lines << activity.line;
    return lines.join('\n');
}

} // namespace

CalendarTile::CalendarTile()
{
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the pointer enters or leaves; paintEvent reads underMouse(), and its
    // tint would otherwise lag behind.
    setAttribute(Qt::WA_Hover);
}

void CalendarTile::ShowType(const QString& type)
{
    const int slot = UserList.FindActivityType(type);
    SetLook(slot == NoRecord ? QColor(Qt::gray) : ColorOf(UserList.activityTypeColors[slot]), false);
}

void CalendarTile::SetLook(const QColor& colour, bool solid)
{
    frame = colour;
    filled = solid;
    update();
}

QSize CalendarTile::sizeHint() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + TilePadding;
}

void CalendarTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is 2 pixels wide and centred on the edge of the box, so one pixel of inset keeps
    // it inside the widget.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QColor fill = frame.isValid() ? frame : palette().color(QPalette::Highlight);
    // The two flags add up to 0, 1 or 2 tints: an empty tile is clear and gets alpha 36 under the
    // pointer, a framed one has 36 and gets 72.
    if (!filled)
        fill.setAlpha(TintAlpha * (frame.isValid() + (underMouse() && isEnabled())));
    painter.setBrush(fill);
    painter.setPen(frame.isValid() ? QPen(Legible(frame), 2) : Qt::NoPen);
    painter.drawRoundedRect(box, CornerRadius, CornerRadius);

    const QColor ink = filled ? Qt::white : palette().color(QPalette::WindowText);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawRoundedRect(box.adjusted(3.5, 3.5, -3.5, -3.5), CornerRadius / 2, CornerRadius / 2);
    }
}

void CalendarTile::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

void CCalendarDay::SetDay(QDate day, const std::vector<ActivityOnDay>& activities)
{
    date = day;
    held = activities;
    setVisible(date.isValid());
    setText(QString::number(date.day()));
    setAccessibleName(DisplayDate(date, DateFormat::FullName));
    setAccessibleDescription(TipOf(held));
    setToolTip(PlainToolTip(accessibleDescription()).replace("<qt>", "<qt style='white-space:pre'>"));

    QFont face = font();
    // Set both ways, as the same cell may have stood for today in the month shown before.
    face.setBold(CDate8(date) == CDate8::Today());
    face.setUnderline(face.bold());
    setFont(face);

    if (held.empty())
        ShowNothing();
    else if (held.size() == 1)
        ShowType(held.front().type);
    else
        ShowSeveral();
}

CalendarMonth::CalendarMonth(std::function<void()> onTitle, std::function<void(const CCalendarDay&)> onDay)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(3);

    QFont large = font();
    // fontInfo() gives pixels even for a font that was set in points, where font().pixelSize() is
    // -1.
    large.setPixelSize(fontInfo().pixelSize() + TitleGrowth);
    title->setFont(large);
    title->setFlat(true);
    title->setAutoDefault(false);
    title->setCursor(Qt::PointingHandCursor);
    title->setToolTip("Click here to jump to a specific date");
    connect(title, &QPushButton::clicked, this, std::move(onTitle));
    grid->addWidget(title, 0, 0, 1, Columns);

    for (int column = 0; column < Columns; ++column) {
        auto* weekday = new QLabel(Weekdays[column]);
        weekday->setAlignment(Qt::AlignCenter);
        weekday->setForegroundRole(QPalette::Link);
        weekday->setMargin(4);
        grid->addWidget(weekday, 1, column);
        grid->setColumnStretch(column, 1);
    }
    for (int cell = 0; auto*& day : days) {
        day = new CCalendarDay;
        // With the size hints ignored, the stretches alone share out the space evenly. Hidden days
        // keep their place, so a short month has days as large as one that fills six weeks.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        policy.setRetainSizeWhenHidden(true);
        day->setSizePolicy(policy);
        day->setMinimumSize(LeastDay);
        day->installEventFilter(this);
        connect(day, &QAbstractButton::clicked, this, [onDay, day] { onDay(*day); });
        const int row = 2 + cell / Columns;
        grid->addWidget(day, row, cell++ % Columns);
        grid->setRowStretch(row, 1);
    }
}

void CalendarMonth::Show(QDate first, const std::map<QDate, std::vector<ActivityOnDay>>& activities)
{
    title->setText(QLocale::c().toString(first, "MMMM yyyy"));
    const int firstCell = CDate8(first).DayOfWeek();
    for (int cell = 0; cell < std::ssize(days); ++cell) {
        // In a month that starts on a Wednesday firstCell is 3: cells 0 to 2 ask for days -2 to 0,
        // cell 3 is the 1st, and with 30 days cell 33 asks for a 31st. Dates that do not exist
        // come out invalid, and SetDay hides their cells.
        const QDate date(first.year(), first.month(), cell - firstCell + 1);
        const auto found = activities.find(date);
        days[cell]->SetDay(date, found == activities.end() ? std::vector<ActivityOnDay>() : found->second);
    }
    // Looked up after the loop, since hiding the day that has the focus makes Qt move the focus
    // on.
    const auto focused = std::ranges::find(days, window()->focusWidget());
    MakeTabStop(focused == days.end() ? days[firstCell] : *focused);
}

void CalendarMonth::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().brush(QPalette::Active, QPalette::Base));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
}

bool CalendarMonth::eventFilter(QObject* watched, QEvent* event)
{
    static const std::map<int, int> Steps{
        {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -Columns}, {Qt::Key_Down, Columns}};
    if (event->type() == QEvent::FocusIn)
        MakeTabStop(static_cast<CCalendarDay*>(watched));
    const auto step =
        event->type() == QEvent::KeyPress ? Steps.find(static_cast<QKeyEvent*>(event)->key()) : Steps.end();
    if (step == Steps.end())
        return false;
    // Steps run through the array, so Right on a Saturday in cell 6 goes to the Sunday in cell 7.
    const int cell = int(std::ranges::find(days, watched) - days.begin()) + step->second;
    // Arrow keys handled here are not seen by Qt as a keyboard focus change, and without this
    // attribute the tile would not draw its dotted focus line.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (InRange(cell, days) && days[cell]->date.isValid())
        days[cell]->setFocus();
    // The key is used up even where there is no day to go to; otherwise QAbstractButton would move
    // the focus by its own rules.
    return true;
}

// Tab stops once in a month, not on each of its days.
void CalendarMonth::MakeTabStop(const CCalendarDay* stop)
{
    for (CCalendarDay* day : days)
        day->setFocusPolicy(day == stop ? Qt::StrongFocus : Qt::ClickFocus);
}
