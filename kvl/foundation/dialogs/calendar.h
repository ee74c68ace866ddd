#pragma once

// A calendar to look at, of 1, 2, 3, 4, 6, 9 or 12 months. The number last chosen is kept.
void ShowCalendar(int& months);
