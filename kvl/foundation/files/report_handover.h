#pragma once

#include <QString>

// What one report leaves for the next dialog, while the program runs.

// The dates last chosen in an activity report, in their stored form.
struct ACTIVITY_DEFAULT {
    QString from;
    QString to;
};
inline ACTIVITY_DEFAULT ActivityDefault;

// A report saved for mailing as one file a member: a line of name, address and path, between tabs, for each.
inline QString EmailList;
// The path of a report saved for mailing as one file.
inline QString SingleAttachment;
