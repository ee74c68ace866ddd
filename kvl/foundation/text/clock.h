#pragma once

#include <QDateTime>

#include <optional>

// The one source of today's date and the time of day.
QDateTime Now();
// Stops the clock at a moment, for tests; nothing lets it run again.
void SetNow(std::optional<QDateTime> moment);

// Shown dates are MM/DD/YY, stored ones YYYYMMDD.
QString GetTodaysDate(bool asShown = false);
QString GetDateTime(bool asShown);
QString GetCurTime(bool withSeconds);

// "7:30 PM" as "1930", for sorting.
QString GetMilitaryTime(const QString& time);
// The elapsed time as H:MM:SS.
QString ComputeTimeDifference(const QDateTime& start, const QDateTime& end);
