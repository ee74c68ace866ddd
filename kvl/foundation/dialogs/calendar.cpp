/*
 * Shows a dialog with a grid of months to look at, whose number is picked from a list. Arrange
 * rebuilds the whole grid from count and first, at the start, after a change of the number and
 * after a page turn. ShowCalendar hands the last number back however the dialog was closed.
 */
#include "kvl/foundation/dialogs/calendar.h"

#include "kvl/foundation/widgets/date_picker.h"
#include "kvl/foundation/widgets/form.h"

#include <QCalendarWidget>
#include <QGridLayout>

namespace {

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
        // Twelve months make 4 columns by 3 rows and four make 2 by 2; the rest fill up to 3
        // columns.
        const int columns = months == 12 ? 4 : months == 4 ? 2 : std::min(months, 3);
        qDeleteAll(std::exchange(shown, {}));
        for (int i = 0; i < months; ++i) {
            const QDate day = first.addMonths(i);
            QCalendarWidget* month = NewMonth(CDate8::Today().ToQDate());
            // Set before the signal is connected, so that building the grid does not set off
            // another Arrange.
            month->setCurrentPage(day.year(), day.month());
            month->setFixedSize(260, 180);
            month->setSelectionMode(QCalendarWidget::NoSelection);
            // The months turn together.
            connect(
                month, &QCalendarWidget::currentPageChanged, this,
                [this, i](int year, int number) {
                    // Counts back to the first month: when the third calendar (i = 2) turns to
                    // June, first becomes 1 April.
                    first = QDate(year, number, 1).addMonths(-i);
                    // This deletes the calendar that sent the signal, hence the queued connection.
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

void ShowCalendar(int& months)
{
    CCalendarDlg dialog(months);
    dialog.DoModal();
    months = dialog.count.Value();
}
