#pragma once

#include "lanternova/data/rules/activity_dates.h"

#include <QAbstractButton>
#include <QPushButton>

// A rounded box that is clicked: empty, outlined in the colour of one activity type, or black for several. The
// calendar's days and its legend are made of them.
class CalendarTile : public QAbstractButton {
public:
    CalendarTile();

    void ShowNothing() { SetLook({}, false); }
    void ShowType(const QString& type);
    void ShowSeveral() { SetLook(Qt::black, true); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetLook(const QColor& colour, bool solid);

    QColor frame;
    bool filled = false;
};

class CCalendarDay : public CalendarTile {
public:
    // An invalid date hides the day.
    void SetDay(QDate day, const std::vector<ActivityOnDay>& activities);

    QDate date;
    std::vector<ActivityOnDay> held;
};

// One month as a card: its name, the weekdays and six weeks of days. The arrow keys move among the days.
class CalendarMonth : public QWidget {
public:
    CalendarMonth(std::function<void()> onTitle, std::function<void(const CCalendarDay&)> onDay);

    void Show(QDate first, const std::map<QDate, std::vector<ActivityOnDay>>& activities);

private:
    static constexpr int Columns = 7;

    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void MakeTabStop(const CCalendarDay* stop);

    QPushButton* title = new QPushButton;
    std::array<CCalendarDay*, 6 * Columns> days{};
};
