#include "kvl/foundation/widgets/date_picker.h"

#include "kvl/foundation/widgets/layout.h"
#include "kvl/foundation/widgets/windows.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTextCharFormat>
#include <QToolButton>

namespace {

// Under the field, or above it where there is no room.
QPoint PlaceBeside(const QRect& field, QSize size)
{
    const QScreen* screen = QGuiApplication::screenAt(field.center());
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    const int left = std::min(field.left(), area.right() + 1 - size.width());
    const int top = field.bottom() + size.height() > area.bottom() ? field.top() - size.height() : field.bottom() + 1;
    return {std::max(left, area.left()), std::max(top, area.top())};
}

} // namespace

QCalendarWidget* NewMonth(QDate day)
{
    const QColor title(0, 144, 0);
    const QColor background(32, 96, 64);
    auto* month = new QCalendarWidget;
    month->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    month->setFirstDayOfWeek(Qt::Sunday);
    month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    month->setSelectedDate(day);

    QPalette colours = month->palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::AlternateBase, background);
    colours.setColor(QPalette::Text, Qt::white);
    colours.setColor(QPalette::Disabled, QPalette::Text, Qt::yellow); // the days of the neighbouring months
    colours.setColor(QPalette::Highlight, title);
    colours.setColor(QPalette::Button, title);
    colours.setColor(QPalette::ButtonText, Qt::white);
    month->setPalette(colours);
    for (const auto weekend : {Qt::Saturday, Qt::Sunday})
        month->setWeekdayTextFormat(weekend, {});
    for (const auto& [name, icon] : {std::pair{"prevmonth", "month_back"}, {"nextmonth", "month_forward"}}) {
        if (auto* button = month->findChild<QToolButton*>(QString("qt_calendar_") + name))
            button->setIcon(ShippedIcon(icon));
    }
    return month;
}

std::optional<CDate8> PickDate(const CDate8& start, const QRect& field)
{
    QDialog dialog(FrontWindow());
    dialog.setWindowTitle("Calendar");
    QCalendarWidget* month = NewMonth((start.IsDate() ? start : CDate8::Today()).ToQDate());
    QBoxLayout* box = PlaceContent(&dialog, month);
    box->setContentsMargins({});
    box->setSizeConstraint(QLayout::SetFixedSize);
    QObject::connect(month, &QCalendarWidget::clicked, &dialog, &QDialog::accept);
    QObject::connect(month, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    month->setFocus();
    if (field.isValid()) {
        // The frame of a window that is not shown yet is unknown; the owner's is the same. Some window managers put
        // the inside of a new window where move() says, so the inside is placed: the title bar must not hide the
        // field.
        const QWidget* owner = dialog.parentWidget();
        const QSize frame = owner ? owner->frameSize() - owner->size() : QSize(0, 0);
        const QPoint inside = owner ? owner->geometry().topLeft() - owner->frameGeometry().topLeft() : QPoint();
        dialog.adjustSize();
        dialog.setGeometry({PlaceBeside(field, dialog.size() + frame) + inside, dialog.size()});
    }
    if (RunModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return month->selectedDate();
}
