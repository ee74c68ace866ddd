#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/advancement/activities/calendar_month.h"

// Three months of the pack's or a den's activities. A click on a day opens its activities, or adds one.
class CActivityCalendar : public FormDialog {
public:
    CActivityCalendar();

private:
    Item Months();
    Item Legend();
    void OnLoad() override;

    void ShowTypes();
    void ReadList();
    void ShowFrom(QDate day);
    void Jump(int block);
    void OpenDay(const CCalendarDay& day);
    void DefineTypes();

    QDate start; // the first day shown
    Combo den;
    Combo type{"&Display:"};
    std::array<CalendarMonth*, 3> months{};
    std::vector<CalendarTile*> legend;
};
