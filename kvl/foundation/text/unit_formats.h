#pragma once

#include <QString>

// How the unit writes names, phone numbers and addresses. The program sets these from its records.
inline bool USTroop = true; // U.S. phone and ZIP formats are in force
inline QString DefaultAreaCode;
inline bool IncludeAreaCode = true;
inline bool FormalNameOnReports = false;
