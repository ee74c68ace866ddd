#pragma once

#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"

// A Personal Data report: the picked members, each on pages of his own, which can be saved one file a member.
class PersonalDataReport : public ReportDialog {
protected:
    struct Sheets {
        const char* name; // of the dialog and, after the unit, the title
        const char* helpTopic;
        const char* key; // begins the name of each member's file
        MemberKind kind;
        const char* pickTitle; // over the list of members
        const char* picked;    // as in "No Scouts selected."
        int selection = AllMembers;
        bool pageNumbers = true;
    };
    explicit PersonalDataReport(const Sheets& sheets);

    // The member's sheet, from the records that have been read for him.
    virtual void PrintSheet(int member) const = 0;

private:
    bool BuildReport() override;

    Sheets sheets;
    MemberPicks picks;
};
