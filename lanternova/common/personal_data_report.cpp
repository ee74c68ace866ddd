/*
 * Prints a sheet for each picked member, which the derived class supplies through PrintSheet after
 * WalkMembers has read the records.
 */
#include "lanternova/common/personal_data_report.h"

#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"

PersonalDataReport::PersonalDataReport(const Sheets& sheets)
    : ReportDialog(sheets.name, sheets.helpTopic),
      sheets(sheets),
      picks(sheets.pickTitle, sheets.kind, sheets.selection)
{
    picks.Required(sheets.picked).OnActivate([this] { OnOK(); });
    SetContent(picks);
}

bool PersonalDataReport::BuildReport()
{
    if (!StartReport(sheets.pageNumbers))
        return false;
    // Report and Header are filled in after StartReport and before StartPage, so the first page
    // already has its title.
    Report.perMember = true;
    Report.key = sheets.key;
    Header.title = UnitTitle(sheets.name);
    Header.title.blankLines = 2;
    StartPage();
    WalkMembers(sheets.kind, picks.Records(), [this](int member) {
        MarkMemberPages(sheets.kind, member);
        PrintSheet(member);
        FormFeed(1, false);
    });
    return EndReport();
}
