#pragma once

#include "convertln/edition_2006/records.h"

// The areas of the step from edition 2006, and what they share.
namespace Edition2006 {

// The areas of the step, each true when it converted to the end.
bool CheckDensUploaded(const QString& source);
// The unit takes the pack number given, when its own files name none.
bool ConvertUnitInfo(const QString& source, const QString& packNumber);
bool ConvertRecharterAccessAndPermit(const QString& source);
bool ConvertUserLists(const QString& source);
bool ConvertScouts(const QString& source);
bool ConvertAdults(const QString& source);
bool ConvertPOCs(const QString& source);
bool ConvertPackActivities(const QString& source);
bool ConvertDenActivities(const QString& source);

// The pack number of the current files in the folder, which the program's first start may have made; for the
// active set only.
QString PackNumberIn(const QString& folder);

// The current advancement record from a scout's edition 2006 one.
bool FillAdvancement(const Record2006& record);
// The current sales record of a scout from his edition 2006 one.
void FillScoutFund(const Record2006& fund);

} // namespace Edition2006
