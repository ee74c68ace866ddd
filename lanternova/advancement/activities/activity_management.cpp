#include "lanternova/advancement/activities/activity_management.h"

#include "kvl/foundation/text/clock.h"
#include "lanternova/advancement/activities/activity_editor.h"
#include "lanternova/advancement/activities/generate_schedule.h"
#include "lanternova/common/activity_choices.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/store/activity_changes.h"
#include "lanternova/data/store/borrowed_activities.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int VisibleRows = 20;
constexpr int RowsAboveTarget = 14;
// Type, date and amount. Fixed, so that the columns stay put from one den or type to the next.
constexpr std::array ColumnWidths{110, 84, 72};

// What a line of the list shows of an activity, as it was when the list was filled.
struct Listed {
    FixedText<10> type;
    DateText date;
    QString amount;
    FixedText<30> location;
    FixedText<50> remarks; // empty unless shown
};

// The number of tabs in the stored text.
int Tabs(QByteArrayView stored)
{
    return int(std::ranges::count(stored, '\t'));
}

// Written into one text of its own length, rather than formatted or joined from a text of each field: the list has a
// line for each of the pack's activities, and keeps it.
QString LineOf(const Listed& activity)
{
    const QByteArrayView type = activity.type.Bytes();
    const QByteArrayView location = activity.location.Bytes();
    const QByteArrayView remarks = activity.remarks.Bytes();
    constexpr int DateAndTabs = 8 + 3;
    QString line;
    line.reserve(type.size() + DateAndTabs + activity.amount.size() + location.size() +
                 (remarks.empty() ? 0 : 3 + remarks.size()));
    AppendFromCodePage(line, type);
    line += '\t';
    AppendDisplayDate(line, activity.date);
    line += '\t';
    line += activity.amount;
    line += '\t';
    AppendFromCodePage(line, location);
    if (!remarks.empty()) {
        line += QLatin1StringView(" / ");
        AppendFromCodePage(line, remarks);
    }
    return line;
}

} // namespace

CActivityManagement::CActivityManagement()
    : FormDialog("Activity Management", "07.01"),
      den("Display &Pack/Den:", PackAndDenChoices()),
      type("Display &Type:", ActivityTypeFilterChoices())
{
    SetButtons({}, "Close");
    den.Set(DBAccess.CurrentDen(), true);
    den.MinChars(22).OnChange([this] { ReadList(); });
    type.MinChars(16).OnChange([this] { ReadList(); });
    showRemarks.Set(Preferences.showActivityRemarks);
    showRemarks.OnChange([this] {
        Activity.current = std::max(activities->CurrentData(), 1);
        Refresh();
    });
    activities.Name("Activities").Rows(VisibleRows).MinChars(84).OnActivate([this] { Edit(); });
    activities->setColumnCount(ColumnWidths.size() + 1);
    activities->setAlternatingRowColors(true);
    activities->header()->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; const int width : ColumnWidths)
        activities->setColumnWidth(column++, width);

    const Item buttons = Buttons({add, edit, remove, Gap(12), Button("&Generate Schedule...", [this] { Generate(); })});
    SetContent(Grid{
        {Row{Wide(den, 0), Wide(type, 0), Gap(), showRemarks}},
        {activities, buttons},
    });
    edit->setDefault(true);
}

CActivityManagement::CActivityManagement(const QString& date, const QString& typeName, int fixedDen)
    : CActivityManagement()
{
    targetDate = date;
    targetType = typeName;
    den.Set(fixedDen, true);
    den.SetEnabled(false);
}

void CActivityManagement::OnLoad()
{
    if (targetDate.isEmpty()) {
        ReadList();
    } else {
        Fill();
        ShowDay(targetDate, targetType);
    }
    activities.Focus();
}

void CActivityManagement::OnCancel()
{
    Preferences.showActivityRemarks = showRemarks.Value();
    done(Rejected);
}

void CActivityManagement::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Only now does the list know how many rows it can show.
    if (!event->spontaneous())
        ScrollToSelection();
}

void CActivityManagement::ReadList()
{
    Activity.ReadOwn(den.Value());
    Fill();
    ShowDay(GetTodaysDate());
}

void CActivityManagement::Fill()
{
    const QString filter = TypeFilter();
    // The lines are written as the list shows or gives them, from what the activities were now: the list shows twenty
    // of the pack's hundreds.
    auto listed = std::make_shared<std::vector<Listed>>();
    std::vector<int> positions;
    int cells = int(ColumnWidths.size()) + 1;
    // Shown once for each amount: the activities of a type mostly have the same.
    std::map<int, QString> amounts;
    rowRecords.clear();
    for (int position = 1; const int number : Activity.Records()) {
        if (filter.isEmpty() || filter.compare(Activity.type[number].Text(), Qt::CaseInsensitive) == 0) {
            auto [amount, made] = amounts.try_emplace(Activity.amount[number]);
            if (made)
                amount->second = CMarker.Display(amount->first, false);
            Listed& activity = listed->emplace_back(Activity.type[number], Activity.date[number], amount->second,
                                                    Activity.location[number]);
            if (showRemarks.Value())
                activity.remarks = Activity.remarks[number];
            // A tab in a stored text starts a column of its own, as in any line.
            cells = std::max(cells, int(ColumnWidths.size()) + 1 + Tabs(activity.type.Bytes()) +
                                        Tabs(activity.location.Bytes()) + Tabs(activity.remarks.Bytes()));
            positions.push_back(position);
            rowRecords.push_back(number);
        }
        ++position;
    }
    activities->SetHeadings({"Type", "Date", filter.isEmpty() ? "Amount" : UserList.ActivityTypeUnit(filter),
                             showRemarks.Value() ? "Location  /  Remarks" : "Location"});
    activities->SetLines(positions, cells, [listed](int line) { return LineOf((*listed)[line]); });
    const std::size_t count = positions.size();
    setWindowTitle(Format("Activity Management  (%d activit%s listed)", count, count == 1 ? "y" : "ies"));

    const bool mayChange = CheckDenAccess(den.Value(), false);
    add.SetEnabled(mayChange);
    remove.SetEnabled(mayChange);
    edit.SetEnabled(count > 0);
}

// Selects the first activity of the day, or else the last one before it.
void CActivityManagement::ShowDay(const QString& date, const QString& typeName)
{
    int chosen = 0;
    for (int row = 0; row < int(rowRecords.size()); ++row) {
        const int number = rowRecords[row];
        const int after = Activity.date[number].Compare(date);
        if (after > 0 || (!typeName.isEmpty() && Activity.type[number].Compare(typeName) != 0))
            continue;
        chosen = row;
        if (after == 0)
            break;
    }
    activities->SelectRow(chosen);
    if (isVisible()) // else the list does not yet know how many rows it shows
        ScrollToSelection();
}

void CActivityManagement::ScrollToSelection()
{
    activities->LayOutRows();
    activities->verticalScrollBar()->setValue(activities->CurrentRow() - RowsAboveTarget);
}

void CActivityManagement::Refresh()
{
    const int chosenType = type.Value();
    type.SetEntries(ActivityTypeFilterChoices());
    type.Set(chosenType, true);

    const int top = activities->verticalScrollBar()->value();
    Fill();
    activities->doItemsLayout();
    activities->verticalScrollBar()->setValue(top);
    int row = 0;
    while (row < activities->Count() - 1 && activities->DataAt(row) < Activity.current)
        ++row;
    activities->SelectRow(row);
}

bool CActivityManagement::TakeSelection()
{
    if (NoneSelected("Activity", activities))
        return false;
    Activity.current = activities->CurrentData();
    return true;
}

QString CActivityManagement::TypeFilter() const
{
    return type.Value() == AllActivityTypes ? QString() : type.CurrentText();
}

void CActivityManagement::AddNew()
{
    if (CheckRecordLimit(den.Value() == WholePack ? RecordKind::Activities : RecordKind::DenActivities))
        return;
    Activity.current = std::max(activities->CurrentData(), 1);
    CActivityEdit(den.Value(), CActivityEdit::Mode::Add, {}, targetDate).DoModal();
    Refresh();
}

void CActivityManagement::Edit()
{
    if (!TakeSelection())
        return;
    CActivityEdit(den.Value(), CActivityEdit::Mode::Edit, TypeFilter()).DoModal();
    Refresh();
}

void CActivityManagement::Delete()
{
    if (TakeSelection() && DeleteActivity(den.Value()))
        Refresh();
}

void CActivityManagement::Generate()
{
    Activity.current = std::max(activities->CurrentData(), 1);
    WithBorrowedActivities([] { GenerateSchedule(); });
    Refresh();
}
