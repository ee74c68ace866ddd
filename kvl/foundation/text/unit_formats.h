#pragma once

#include <QString>

// How the unit writes phone numbers and addresses. The program sets both from its records.
inline bool USTroop = true; // U.S. phone and ZIP formats are in force
inline QString DefaultAreaCode;
