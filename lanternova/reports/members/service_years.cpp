#include "kvl/foundation/text/date8.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/rules/service_stars.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

const Layouts Columns{Left(35), Centered(15), Centered(15)};

class CRepServiceYears : public ReportDialog {
public:
    CRepServiceYears() : ReportDialog("Service Years", "10.07p")
    {
        SetContent(Stack{
            asOf,
            scouts,
            adults,
            Check("Double space", options.doubleSpace),
        });
    }

private:
    bool OnCheck() override { return AnyIncluded({&scouts, &adults}); }

    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        Header.title = UnitTitle("Service Years");
        Header.date = DisplayDate(asOf.Value());
        StartPage();
        if (options.includeScouts) {
            PrintMembers(MemberKind::Scout, "Scouts", scouts.Records());
            BlankLine(!options.doubleSpace);
        }
        if (options.includeAdults)
            PrintMembers(MemberKind::Adult, "Adults", adults.Records());
        return EndReport();
    }

    void PrintMembers(MemberKind kind, const QString& heading, const std::vector<int>& members) const
    {
        Column = {.main = Spread(Columns, {heading, "Years", "Date"}),
                  .top = Spread(Columns, {"", "Current", "Anniversary"})};
        PrintColHeader();
        WalkMembers(kind, members,
                    [&](int member) {
                        // Without an end to the period, only the years and the anniversary are wanted.
                        ServiceStar star;
                        GetServiceStarYears(kind, star, asOf.Value());
                        PrintLine(Columns, {ReportName(kind, member), star.years, DisplayDate(star.anniversary)});
                    },
                    {.doubleSpace = options.doubleSpace != 0});
    }

    ServiceYearsOptions& options = Remember(Preferences.reports.serviceYears);
    AsOfDate asOf;
    IncludeMembers scouts{"Include scouts", MemberKind::Scout, options.includeScouts};
    IncludeMembers adults{"Include adult leaders", MemberKind::Adult, options.includeAdults};
};

} // namespace

void RunServiceYears()
{
    CRepServiceYears().DoModal();
}
