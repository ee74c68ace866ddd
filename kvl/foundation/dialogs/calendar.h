#pragma once

#include "kvl/foundation/text/date8.h"

#include <QRect>

// One month, opened beside a field given in screen coordinates; a click on a day closes it. It starts on today
// unless given a date.
std::optional<CDate8> PickDate(const CDate8& start, const QRect& field = {});

// A calendar to look at, of 1, 2, 3, 4, 6, 9 or 12 months. The number last chosen is kept.
void ShowCalendar(int& months);
