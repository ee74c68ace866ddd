#include "kvl/foundation/dialogs/calendar.h"

#include "kvl/foundation/widgets/form.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QTextCharFormat>
#include <QToolButton>

namespace {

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

// Under the field, or above it where there is no room.
QPoint PlaceBeside(const QRect& field, QSize size)
{
    const QScreen* screen = QGuiApplication::screenAt(field.center());
    const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    const int left = std::min(field.left(), area.right() + 1 - size.width());
    const int top = field.bottom() + size.height() > area.bottom() ? field.top() - size.height() : field.bottom() + 1;
    return {std::max(left, area.left()), std::max(top, area.top())};
}

class CCalendarDlg : public FormDialog {
public:
    explicit CCalendarDlg(int months) : FormDialog("Calendar")
    {
        count.Set(months, true);
        count.NotAChange().OnChange([this] { Arrange(); });
        auto* sheet = new QWidget;
        sheet->setLayout(grid);
        grid->setContentsMargins({});
        SetContent(Stack{Row{count}, sheet});
        SetButtons({}, "Close");
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        Arrange();
    }

    Combo count{"Display Months:", Entries{{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"6", 6}, {"9", 9}, {"12", 12}}};

private:
    void Arrange()
    {
        const int months = count.Value();
        const int columns = months == 12 ? 4 : months == 4 ? 2 : std::min(months, 3);
        qDeleteAll(std::exchange(shown, {}));
        for (int i = 0; i < months; ++i) {
            const QDate day = first.addMonths(i);
            QCalendarWidget* month = NewMonth(CDate8::Today().ToQDate());
            month->setCurrentPage(day.year(), day.month());
            month->setFixedSize(260, 180);
            month->setSelectionMode(QCalendarWidget::NoSelection);
            // The months turn together.
            connect(
                month, &QCalendarWidget::currentPageChanged, this,
                [this, i](int year, int number) {
                    first = QDate(year, number, 1).addMonths(-i);
                    Arrange();
                },
                Qt::QueuedConnection);
            grid->addWidget(month, i / columns, i % columns);
            shown << month;
        }
    }

    QGridLayout* grid = new QGridLayout;
    QList<QWidget*> shown;
    QDate first = CDate8::Today().ToQDate();
};

} // namespace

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

void ShowCalendar(int& months)
{
    CCalendarDlg dialog(months);
    dialog.DoModal();
    months = dialog.count.Value();
}
