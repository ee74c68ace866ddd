/*
 * Lists the scouts and then the adults with home phone and the dates of health forms A, B and C,
 * starring those that are out of date. The picks object supplies both the members and the as-of
 * date, and that one date feeds the subtitle and the age test. Each list sets its column headings
 * before its members are walked, and the walk's callback reads the member's records and prints one
 * line.
 */
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/common/medical_lines.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/reports/members/member_reports.h"
#include "lanternova/reports/members/member_status.h"

namespace {

// Six columns take five texts, because a phone text holds a tab that splits it into label and
// number. The heading's 23 wide Phone column covers that pair, 3 + 20.
const Layouts Columns{Left(36), Left(3), Left(20), Centered(10), Centered(10), Centered(10)};

class CRepPhysicalExam : public ReportDialog {
public:
    CRepPhysicalExam() : ReportDialog("Physical Exam Status", "10.07o") { SetContent(picks); }

private:
    bool BuildReport() override
    {
        if (!StartUnitReport("Health Form Status"))
            return false;
        SetSubtitle(Format("(status as of %s)", DisplayDate(picks.asOf.Value())));
        Header.subtitle.blankLines = 2;
        StartPage();
        // The gap belongs between two lists, so it is left out when no scout was printed.
        if (PrintMembers(MemberKind::Scout, "Scouts", picks.scouts.Records()) > 0)
            BlankLine(2);
        PrintMembers(MemberKind::Adult, "Adults", picks.adults.Records());
        Report.countText = "( *Outdated physical )";
        return EndReport();
    }

    // A form that is a year old or more is marked.
    QString FormStatus(const CDate8& form) const
    {
        if (form.IsEmpty())
            return form.Display(DateFormat::Short, true);
        // Age counts in whole years up to the as-of date, not today: fourteen months gives 1 and a
        // star, eleven months gives 0 and none.
        return form.Display() + (form.ComputeYears(picks.asOf.Value()) >= 1 ? "*" : "");
    }

    int PrintMembers(MemberKind kind, const QString& heading, const std::vector<int>& members) const
    {
        Column = {.main = Spread({Left(36), Left(23), Centered(10), Centered(10), Centered(10)},
                                 {heading, "Phone", "Form A", "Form B", "Form C"})};
        return picks.PrintMembers(kind, members, [&](int member) {
            const MedicalData& medical = MemberMedical(kind);
            PrintLine(Columns,
                      {ReportName(kind, member), ReportPhone(MemberHomePhone(kind)), FormStatus(medical.healthFormA),
                       FormStatus(medical.healthFormB), FormStatus(medical.healthFormC)});
        });
    }

    PhysicalExamOptions& options = Remember(Preferences.reports.physicalExams);
    MemberStatusPicks picks{options, "Include adults"};
};

} // namespace

void RunPhysicalExams()
{
    CRepPhysicalExam().DoModal();
}
