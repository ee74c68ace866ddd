#pragma once

#include <QString>

// An attendance entry is 0 for nothing entered, an amount in tenths, or minus the code of a marker character.
// The marker '*' means absent; '0' means present without credit.
bool MemberAttended(int entry);
// The credit of an entry; any other marker earns the activity's own amount.
int MarkerValue(int entry, int markerAmount);

// The calendar days that an activity covers, from its amount in tenths and the unit of its type.
int ComputeActivityLength(int amount, const QString& unit);

// Both give 0 for a divisor of 0, and round halves away from zero. With clamp a percentage ends at 100.
int GetPercent(int part, int whole, bool clamp, bool round);
int Divide(int a, int b, bool round);

// "+10" and "+25.0%"; empty when either value is 0.
QString DisplayNetChange(int oldValue, int newValue);
QString DisplayPercentChange(int oldValue, int newValue, int decimals);
