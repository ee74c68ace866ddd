#pragma once

#include <QString>

#include <vector>

// What one report leaves for the next dialog, while the program runs.

// The dates last chosen in an activity report, in their stored form.
struct ACTIVITY_DEFAULT {
    QString from;
    QString to;
};
inline ACTIVITY_DEFAULT ActivityDefault;

// One member's own file of a report saved for mailing as one file a member, for one of his addresses.
struct ReportMail {
    QString member;        // "Last_First"
    QString address;       // empty when he has none
    QString path;          // a file that the report window wrote for this mailing
    bool unticked = false; // without an address: he has addresses, but none of them is ticked for reports

    bool operator==(const ReportMail&) const = default;
};
// The files of a report saved for mailing as one file a member, as the report window wrote them.
inline std::vector<ReportMail> EmailList;
// The path of a report saved for mailing as one file.
inline QString SingleAttachment;
