#pragma once

#include "kvl/foundation/text/date8.h"

#include <QDate>
#include <QRect>

class QCalendarWidget;

// One month, opened beside a field given in screen coordinates; a click on a day closes it. It starts on today
// unless given a date.
std::optional<CDate8> PickDate(const CDate8& start, const QRect& field = {});

// A month in the colours of the program's calendars, with the day selected.
QCalendarWidget* NewMonth(QDate day);
