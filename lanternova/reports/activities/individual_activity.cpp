/*
 * Lists the pack's or one den's own activities and prints a page for each one selected, with its
 * details and, if wanted, the scouts and adults who attended. The dialog and the printing share
 * two global records: OnLoad fills Activity for the chosen den, and BuildReport reads Attend for
 * each activity in turn. The numbers kept in the list's rows index Activity, so they hold only as
 * long as it contains the list that OnLoad read.
 */
#include "kvl/foundation/text/statistics.h"
#include "kvl/reports/lists.h"
#include "lanternova/common/activity_choices.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/reports/activities/activity_reports.h"
#include "lanternova/reports/activities/activity_walk.h"

namespace {

constexpr int ListRows = 15;

void PrintDetails(int number)
{
    const Layouts columns{Left(15).Bold(), Left(50)};
    Block block;
    block.Add(columns, {"Activity Type:", Activity.type[number]}).Blank();
    block.Add(columns, {"Activity Date:", DisplayDate(Activity.date[number])});
    block.Add(columns, {"Activity Time:", Activity.TimeRange(number)}).Blank();
    // The label is the unit of this activity's type, and an amount of 0 leaves the value blank.
    block.Add(columns, {UserList.ActivityTypeUnit(Activity.type[number]) + ':', MarkerText(Activity.amount[number])})
        .Blank();
    block.Add(columns, {"Location:", Activity.location[number]}).Blank();
    block.Add(columns, {"Remarks:", Activity.remarks[number]}).Blank();
    BuildReportLines(block);
}

// The markers are indexed by member number, not by place in the members list. The result tells the
// caller whether to put a blank line after the list.
bool PrintAttendees(MemberKind kind, const std::vector<int>& members, std::span<const std::int32_t> markers)
{
    std::vector<ListedItem> items;
    for (const int member : members) {
        if (MemberAttended(markers[member]))
            items.push_back({{MarkerText(markers[member]), ReportName(kind, member)}});
    }
    // Made after the loop, because it counts only those who attended.
    const QString title = Format("%d %s%s Attended", items.size(), MemberWord(kind), Plural(items.size()));
    return PrintListCols({{Centered(0), "Marker"}, {Left(0), "Name"}}, items, {.title = title});
}

class CRepActivityIndividual : public ReportDialog {
public:
    CRepActivityIndividual() : ReportDialog("Individual Activity", "10.01d")
    {
        SetButtons("&Select", "Cancel");
        list.Name("Activities").Headings({"Type", "Date", "Location"}).Multiple(true).Rows(ListRows + 1).MinChars(50);
        list.OnActivate([this] { OnOK(); }).Rule([this] { return !NoneSelected("Activity", list); });
        for (Combo choice : {type, den})
            choice.CaptionAbove().OnChange([this] { OnLoad(); });
        SetContent(Row{
            list,
            Gap(12),
            Stack{type, den, Gap(), Check("Include scout attendance", options.includeScouts), withAdults},
        });
    }

private:
    void OnLoad() override
    {
        const bool pack = den.Value() == WholePack;
        // Adult attendance is offered for the pack only. Clearing the box here is what lets
        // BuildReport test includeAdults without looking at the den.
        withAdults.SetEnabled(pack).Set(pack && withAdults.Value());
        // Cleared before the read, so a failed one leaves an empty list and not the rows of the
        // den before.
        list->clear();
        if (!Activity.ReadOwn(den.Value()))
            return;
        int past = 0;
        for (const int number : Activity.Records()) {
            const CDate8 date = Activity.date[number];
            if (type.Value() != AllActivityTypes &&
                type.CurrentText().compare(Activity.type[number], Qt::CaseInsensitive) != 0)
                continue;
            list->Add(Format("%s\t%s\t%s", Activity.type[number], date.Display(), Activity.location[number]), number);
            // Counts listed rows dated before today; an activity of today is not past.
            past += date < CDate8::Today();
        }
        // Selects the latest past activity, which relies on the records coming in date order. With
        // 12 past rows that is row 11; with none it is row 0.
        list->SelectRow(std::max(past - 1, 0));
        // A change of type or den refills the list while it is on show, so the scrolling must be
        // done again.
        OnShown();
    }

    // The latest activity stands at the foot of the list, under those before it.
    void OnShown() override
    {
        // With row 20 current, row 6 goes to the top and rows 6 to 20 fill the fifteen places. For
        // the first fifteen rows the result is 0.
        list->scrollToItem(list->topLevelItem(std::max(list->CurrentRow() + 1 - ListRows, 0)),
                           QAbstractItemView::PositionAtTop);
    }

    bool BuildReport() override
    {
        if (!StartUnitReport("- Individual Activity Report"))
            return false;
        SetSubtitle(den.Value() == WholePack ? QString() : DenDisplayName(den.Value()));
        const std::vector<int> scouts = ScoutsOfDen(MemberRecords(MemberKind::Scout), den.Value());
        for (const int number : list->SelectedData()) {
            // Read before the page is started, so a failure leaves no page without attendance; the
            // pages already made are still reported.
            if (!Attend.Read(number))
                break;
            StartPage(1);
            PrintDetails(number);
            if (options.includeScouts && PrintAttendees(MemberKind::Scout, scouts, Attend.scouts))
                BlankLine();
            if (options.includeAdults)
                PrintAttendees(MemberKind::Adult, MemberRecords(MemberKind::Adult), Attend.adults);
        }
        return EndReport();
    }

    const BorrowedActivities borrowed;
    IndividualActivityOptions& options = Remember(Preferences.reports.individualActivity);
    List list{""};
    Combo type{"Display Types:", ActivityTypeFilterChoices("All Activity Types")};
    Combo den{"Display Pack/Den:", OwnDenChoices()};
    Check withAdults{"Include adult attendance", options.includeAdults};
};

} // namespace

void RunIndividualActivity()
{
    CRepActivityIndividual().DoModal();
}
