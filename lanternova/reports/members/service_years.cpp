/*
 * Shows each chosen scout and adult with years of service and the anniversary date, as of a date
 * picked in the dialog. The picks and the report share one set of remembered options, so the
 * include boxes decide both what OnCheck accepts and which lists are printed. Both lists go
 * through PrintMembers, which sets the headings and then walks the members.
 */
#include "kvl/foundation/text/date8.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/rules/service_stars.h"
#include "lanternova/reports/members/member_reports.h"
#include "lanternova/reports/members/member_status.h"

namespace {

const Layouts Columns{Left(35), Centered(15), Centered(15)};

class CRepServiceYears : public ReportDialog {
public:
    CRepServiceYears() : ReportDialog("Service Years", "10.07p") { SetContent(picks); }

private:
    // Refuses to go on unless at least one of the two groups is included.
    bool OnCheck() override { return AnyIncluded({&picks.scouts, &picks.adults}); }

    bool BuildReport() override
    {
        if (!StartUnitReport("Service Years"))
            return false;
        Header.date = DisplayDate(picks.asOf.Value());
        StartPage();
        if (options.includeScouts) {
            PrintMembers(MemberKind::Scout, "Scouts", picks.scouts.Records());
            // The flag turns into a line count: 1 when single spaced, 0 when double spaced, where
            // a gap is already there.
            BlankLine(!options.doubleSpace);
        }
        if (options.includeAdults)
            PrintMembers(MemberKind::Adult, "Adults", picks.adults.Records());
        return EndReport();
    }

    void PrintMembers(MemberKind kind, const QString& heading, const std::vector<int>& members) const
    {
        // The heading takes two lines, "Current" over "Years" and "Anniversary" over "Date", both
        // spread over the columns of the data.
        Column = {.main = Spread(Columns, {heading, "Years", "Date"}),
                  .top = Spread(Columns, {"", "Current", "Anniversary"})};
        picks.PrintMembers(
            kind, members,
            [&](int member) {
                // Without an end to the period, only the years and the anniversary are wanted.
                ServiceStar star;
                GetServiceStarYears(kind, star, picks.asOf.Value());
                PrintLine(Columns, {ReportName(kind, member), star.years, DisplayDate(star.anniversary)});
            },
            true);
    }

    ServiceYearsOptions& options = Remember(Preferences.reports.serviceYears);
    MemberStatusPicks picks{options, "Include adult leaders"};
};

} // namespace

void RunServiceYears()
{
    CRepServiceYears().DoModal();
}
