/*
 * Lists the scouts or adults picked in the display box and marks their attendance by button,
 * keyboard or member group. The display value selects one of two shared filters, the filter
 * supplies the members, and each row carries its member number, which finds the mark in the
 * panel's own copy. Show loads that copy and Marks hands it back, so storing it is left to the
 * owner. Crediting ends in Credited, which flags the change, counts again and notifies the owner.
 */
#include "lanternova/advancement/activities/attendance_panel.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/statistics.h"
#include "lanternova/common/member_filters.h"
#include "lanternova/common/select_member_groups.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// A letter is held as its negated character code: X is 88, so this is -88, which keeps it apart
// from positive amounts.
constexpr int StandardMarker = -'X';
constexpr int MarkColumn = 1;
constexpr int MarkColumnWidth = 64;

// The entries for scouts stand for their selections; those for adults are moved clear of them by this much.
constexpr int AdultChoices = 1000;

Entries DisplayChoices(int den)
{
    if (den != WholePack)
        return {Entry{DenDisplayName(den), den}};
    Entries choices{{"All Adults", AdultChoices + AllMembers},
                    {"Adult Leaders", AdultChoices + AdultLeaders},
                    {"Adult Filtered Selection", AdultChoices + FilteredSelection},
                    {"All Scouts", AllMembers}};
    for (const int each : DefinedDens())
        choices.push_back({DenDisplayName(each), each});
    choices.push_back({DenDisplayName(UnassignedDen), UnassignedDen});
    choices.push_back({"Scout Filtered Selection", FilteredSelection});
    return choices;
}

Entries NamesOf(const auto& index, const MemberFilter& filter)
{
    Entries names;
    // The member number travels with the name, so sorting the rows does not lose track of whose
    // mark is whose.
    for (const int member : filter.Records())
        names.push_back({index.FormatName(member), member});
    return names.Sorted();
}

} // namespace

AttendancePanel::AttendancePanel(int den, std::function<void()> onCredit)
    : den(den),
      onCredit(std::move(onCredit)),
      credit("&Credit Member(s)",
             [this] {
                 if (MarkSelected(false))
                     FocusMarker();
             }),
      creditGroups("Credit Member &Group", [this] { CreditGroups(); })
{
    display.SetEntries(DisplayChoices(den));
    display.MinChars(24).OnChange([this] { ApplyDisplay(); });
    // Activating a row toggles its mark, whereas the Credit button only sets it, so pressing that
    // twice does not undo the credit.
    members.Multiple(true).Rows(16).MinChars(36).OnActivate([this] {
        if (MarkSelected(true))
            FocusMarker();
    });
    members->setColumnCount(2);
    members->header()->setStretchLastSection(false);
    members->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    members->header()->setSectionResizeMode(MarkColumn, QHeaderView::Fixed);
    members->setColumnWidth(MarkColumn, MarkColumnWidth);
    members->setAlternatingRowColors(true);
    members->installEventFilter(this);
    marker.CaptionAbove().Tip("See user's manual for guidance on crediting different amounts to selected members.");
    marker->SetUpperCase();
    // Enter in the marker box must not be taken for OK halfway through a roll call.
    marker->installEventFilter(this);
    count.Bold();
    ResetMarker();
}

Item AttendancePanel::Content()
{
    Item content =
        Group("Attendance",
              Stack{display, Row{members, Gap(4), Buttons({marker, Gap(4), credit, creditGroups})}, Row{count}});
    content.fields.clear();
    return content;
}

void AttendancePanel::Show(const ATTEND& stored)
{
    marks = stored;
    changed = false;
    // A list narrowed to credited groups belongs to the activity they were credited for. Otherwise
    // the user's choice of display stays from one activity to the next.
    if (showsGroups)
        ResetDisplay();
    Fill();
}

void AttendancePanel::ResetMarker()
{
    marker.Set(StandardMarker);
}

void AttendancePanel::ResetDisplay()
{
    const int everyone = den == WholePack ? AllMembers : den;
    // The box and the filter are set together, but the list is not refilled; a caller that needs
    // it current must go on to Show, Fill or ApplyDisplay.
    display.Set(everyone);
    ScoutFilter.SetSelection(everyone);
    showsGroups = false;
}

void AttendancePanel::ApplyDisplay()
{
    showsGroups = false;
    if (ShowsAdults()) {
        // The offset comes off before the adult filter is asked: 1000 + AdultLeaders becomes
        // AdultLeaders. If the filter does not take the selection, the box goes back to all
        // adults.
        if (!AdultFilter.SetSelection(display.Value() - AdultChoices))
            display.Set(AdultChoices + AllMembers);
    } else if (!ScoutFilter.SetSelection(display.Value())) {
        display.Set(AllMembers, true);
    }
    Fill();
}

// A roll call from the keyboard: Space marks or unmarks, and Enter moves on to the next member as well.
bool AttendancePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const bool enter = press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter;
    if (watched == marker.Get()) {
        if (enter)
            members.Focus();
        return enter;
    }
    if ((!enter && press->key() != Qt::Key_Space) || press->modifiers().testFlag(Qt::ControlModifier))
        return false;
    // Without a current row the index is -1, which becomes 0, so a roll call starts at the first
    // member.
    const int row = std::max(members->currentIndex().row(), 0);
    if (members->CurrentRow() < 0)
        members->SelectRow(row);
    // The last row is the limit: with 16 members, Enter on row 15 gives min(16, 15) and stays
    // there.
    if (MarkSelected(true) && enter)
        members->SelectRow(std::min(row + 1, members->Count() - 1));
    // The key is consumed even if nothing was marked. Passed on, Enter could also activate the row
    // and toggle the mark straight back.
    return true;
}

bool AttendancePanel::ShowsAdults() const
{
    // Relies on the filtered selection being the lowest of the adult choices, and on every scout
    // choice lying below it.
    return display.Value() >= AdultChoices + FilteredSelection;
}

std::int32_t& AttendancePanel::MarkOf(int member)
{
    // Scouts and adults are numbered separately, so a member number means something only together
    // with the current display. The reference lets callers change the mark in place.
    return ShowsAdults() ? marks.adults[member] : marks.scouts[member];
}

void AttendancePanel::Fill()
{
    Entries lines = ShowsAdults() ? NamesOf(AdultIndex, AdultFilter) : NamesOf(ScoutIndex, ScoutFilter);
    for (Entry& line : lines)
        line.text += '\t' + CMarker.Display(MarkOf(line.data), false);
    members->SetEntries(lines);
    ShowCount();
}

void AttendancePanel::ShowCount()
{
    int attended = 0;
    // Counts the listed rows only, so the total follows the display and is not that of the whole
    // activity.
    for (int row = 0; row < members->Count(); ++row)
        attended += MemberAttended(MarkOf(members->DataAt(row)));
    count.Set(Format("%s Attendance: %d", ShowsAdults() ? "Adult" : "Scout", attended));
}

bool AttendancePanel::MarkSelected(bool toggle)
{
    if (!marker.Valid() || NoneSelected("Members", members))
        return false;
    for (const int row : members->SelectedRows()) {
        std::int32_t& mark = MarkOf(members->DataAt(row));
        // With toggle and the marker X, a member at X becomes absent, while one with a different
        // mark gets X instead of losing the mark.
        mark = toggle && mark == marker.Value() ? ATTEND::Absent : marker.Value();
        // Keeps the name, which is the text before the first tab, and replaces only the mark after
        // it.
        members->SetTextAt(row, members->TextAt(row).section('\t', 0, 0) + '\t' + CMarker.Display(mark, false));
    }
    Credited();
    return true;
}

void AttendancePanel::CreditGroups()
{
    if (!marker.Valid())
        return;
    CSelectMemberGroups groups(GroupPurpose::CreditAttendance);
    if (groups.DoModal() != QDialog::Accepted || groups.Groups().isEmpty())
        return;
    for (const int scout : ScoutFilter.Records()) {
        // The chosen groups can reach beyond the den, so scouts of other dens are passed over when
        // the activity is a den's.
        if (den == WholePack || den == UnitInfo.DenOf(scout))
            marks.scouts[scout] = marker.Value();
    }
    if (den == WholePack) {
        for (const int adult : AdultFilter.Records())
            marks.adults[adult] = marker.Value();
        // The filters now hold the chosen groups while the box still names the earlier choice; the
        // flag has the next Show put the two back in step.
        showsGroups = true;
    } else {
        ResetDisplay(); // a den's activity keeps no one else's mark, so no one else is listed
    }
    const int top = members->verticalScrollBar()->value();
    Fill();
    // Lays the new rows out at once, because the scroll bar's range must cover them before the old
    // position can be restored.
    members->doItemsLayout();
    members->verticalScrollBar()->setValue(top);
    Credited();
    FocusMarker();
}

void AttendancePanel::Credited()
{
    // The editor passes the marks on to be saved only when this is set.
    changed = true;
    ShowCount();
    onCredit();
}

void AttendancePanel::FocusMarker()
{
    marker.Focus();
    // Selected so that typing a different marker replaces the old one.
    marker->selectAll();
}
