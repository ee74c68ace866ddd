/*
 * Edits an adult's current positions and his leadership history. Three things work together: the
 * rows on screen, the copy in loaded of what was held at the start, and one waiting entry above
 * the history. ChoosePosition sees that a title changed and Retire puts the old one into the
 * waiting entry; SettleDate then takes the row's new date as its end and AddToHistory files it.
 * History changes go into AdultData at once, current positions only in OnStore, and Save writes
 * the record.
 */
#include "lanternova/members/adult_leadership.h"

#include "lanternova/common/member_selection.h"
#include "lanternova/data/dialogs/select_den.h"
#include "lanternova/data/records/dated_entries.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/members/define_leadership.h"

#include <QHeaderView>

namespace {

// Stands for a title that the adult holds and that is not defined: a den's, or that of a removed position.
constexpr int OwnTitle = -1;

// Offers the defined positions, an empty choice for no position and, if it is not among the
// defined ones, the title that is held. Without that last entry the combo could not show it.
Entries PositionEntries(const QString& heldTitle = {})
{
    Entries entries = DefinedEntries(UserList.positionNames);
    entries.push_back({"", Position::None});
    if (StringIndex(UserList.positionNames, heldTitle) < 0 && !heldTitle.isEmpty())
        entries.push_back({heldTitle, OwnTitle});
    return entries.Sorted();
}

// Goes by the text, because a held title that is not defined counts as a position although its
// value is only OwnTitle.
bool Shows(const Combo& position)
{
    return !position.CurrentText().isEmpty();
}

// Refuses both a malformed and an empty date, and puts the focus on it.
bool RequireDate(const Date& date, const QString& name)
{
    if (date.Valid() && RequireText(date->Text(), name))
        return true;
    date.Focus();
    return false;
}

} // namespace

CAdultLeadership::CAdultLeadership(int selection)
    : MemberDialog(MemberKind::Adult, selection, {"Adult Leadership", "Leadership"}, "08.01a")
{
    SetContent(Stack{CurrentPositionsGroup(), HistoryGroup(),
                     Label("NOTE: When you change a leadership position and enter a new effective date, the old "
                           "position will automatically be moved to the Leadership History.")
                         .Wrap(70)});
    AddStepButtons();
}

Item CAdultLeadership::CurrentPositionsGroup()
{
    std::vector<std::vector<Item>> cells{{Label("Position(s)"), Label("Date(s)")}};
    for (int row = 0; row < std::ssize(rows); ++row) {
        rows[row].position.Name(Format("Position %d", row + 1)).Chars(26).OnChange([=, this] { ChoosePosition(row); });
        rows[row].from.Name(Format("Date %d", row + 1)).OnChange([=, this] { unsettledRow = row; });
        // A changed date is only marked by OnChange; it is dealt with when the field is left, once
        // it has been typed in full.
        rows[row].from.OnLeave([=, this] {
            // A bad date must not keep the user from cancelling.
            if (!cancelButton->hasFocus())
                SettleDate(row);
        });
        cells.push_back({rows[row].position, rows[row].from});
    }
    Button define("&Define Positions...", [this] { DefinePositions(); });
    define.SetEnabled(FileSet != DataSet::Archive);
    cells.back().push_back(Wide(Row{Stretch(), define}));
    return Group("&Current Positions", Grid(cells));
}

Item CAdultLeadership::HistoryGroup()
{
    // Filling in these two alone does not count as a change to the adult. AddToHistory reports the
    // change when the entry is filed.
    waitingPosition.Name("Position").Chars(26).NotAChange();
    waitingFrom.Name("From").NotAChange();
    waitingTo.Name("To"); // it completes an entry, which leaving must then ask about
    history.Name("Leadership History").Headings({"Position", "From", "To"}).Rows(7);
    history->header()->setSectionResizeMode(QHeaderView::Stretch);
    const Button add("&Add", [this] { AddToHistory(); });
    return Group("Leadership H&istory", Stack{Grid{{Label("Position"), Label("From"), Label("To")},
                                                   {waitingPosition, waitingFrom, waitingTo, add, removeButton}},
                                              history});
}

// The history's columns start where the entry fields above them do.
void CAdultLeadership::OnShown()
{
    // Positions are measured in the dialog's own coordinates, which are known only after the
    // layout, hence on showing. With the list at 10, From at 200 and To at 290, the first two
    // columns become 190 and 90 wide and the last takes the rest.
    const auto left = [this](const QWidget* widget) { return widget->mapTo(this, QPoint()).x(); };
    QHeaderView* header = history->header();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(true);
    header->resizeSection(0, left(waitingFrom.Get()) - left(history->viewport()));
    header->resizeSection(1, left(waitingTo.Get()) - left(waitingFrom.Get()));
}

bool CAdultLeadership::ReadMember()
{
    return AdultData.Read(member);
}

void CAdultLeadership::OnLoad()
{
    // This copy stays as it was while the user edits, and the rows are compared with it to find
    // out what was given up.
    loaded = AdultData.positions;
    for (int row = 0; auto& [position, from, den] : rows) {
        // A record may hold only the position's number; its title is then looked up, so that later
        // comparisons have a text to work with.
        if (loaded.title[row].IsEmpty())
            loaded.title[row] = UserList.PositionName(loaded.index[row]);
        position.SetEntries(PositionEntries(loaded.title[row]));
        position.SetText(loaded.title[row]);
        from.Set(loaded.date[row]);
        den = loaded.den[row++];
    }
    // Reset after the dates are filled in, so that a loaded date is not taken for one the user
    // changed.
    unsettledRow = NoRecord;
    ClearWaiting();
    ListHistory();
}

void CAdultLeadership::DefinePositions()
{
    if (!CheckOptionAvailable(PackSetUp) || CDefineAdultLeadership().DoModal() != Accepted)
        return;
    // The lists are rebuilt around the loaded titles, so a position that was just removed can
    // still be shown by the adult who holds it.
    for (int row = 0; row < std::ssize(rows); ++row)
        rows[row].position.SetEntries(PositionEntries(loaded.title[row]));
    waitingPosition.SetEntries(PositionEntries(waitingPosition.CurrentText()));
}

int CAdultLeadership::CodeIn(int row) const
{
    // An ordinary choice is its own code, and a negative value counts as 0.
    if (rows[row].position.Value() != OwnTitle)
        return std::max(rows[row].position.Value(), 0);
    // The number of a removed position may be given to another. To the council it was a committee member's anyway.
    const int held = loaded.index[row];
    // The old number is kept only if it is below the user's own positions and still has a name.
    return held < USER_LIST::FirstUserPosition && !UserList.PositionName(held).isEmpty() ? held
                                                                                         : Position::CommitteeMember;
}

void CAdultLeadership::ChoosePosition(int row)
{
    auto& [position, from, den] = rows[row];
    const int code = CodeIn(row);
    const bool declined = code == Position::AsstTigerLeader &&
                          !YesNo("Asst Tiger Leader is no longer a valid leadership position.\n\nContinue anyway?",
                                 "Asst Tiger Leader", false);
    den = !declined && IsDenPosition(code) ? SelectDen(false) : UnassignedDen;
    // A den position cannot stand without a den, so the row goes back to no position.
    if (IsDenPosition(code) && den == UnassignedDen) {
        position.Set(Position::None);
        return;
    }
    // A held den title has OwnTitle as its value. Now that a den is chosen, the row switches to
    // the position itself, and the comparison below can notice a different den.
    if (IsDenPosition(code))
        position.Set(code);
    // Titles are compared, because a "Den Leader" of a Tiger den is stored as a "Tiger Leader".
    std::int32_t stored = code;
    // Going back to the held title gives up nothing, so there is nothing to retire.
    if (position.Value() != OwnTitle && loaded.title[row] != BuildDenPositionTitle(stored, den))
        Retire(row);
}

// Moves the row's old position into the waiting entry, with its start date but no end. If a
// Treasurer since 1 March becomes something else, "Treasurer" and 1 March wait here until the new
// date, say 1 June, is entered as the end.
void CAdultLeadership::Retire(int row)
{
    // A complete entry that still waits is filed first, as it would be overwritten below. If it is
    // refused, it stays for the user to correct.
    if (Shows(waitingPosition) && !waitingFrom.IsEmpty() && !waitingTo.IsEmpty() && !AddToHistory())
        return;
    const QString title = loaded.title[row];
    const LeadershipHistory& past = AdultData.history;
    // An empty row has nothing to retire, and a row that is changed twice retires its position only once.
    if (!title.isEmpty() && FindDatedEntry(past.title, past.from, title, loaded.date[row]) == NoRecord) {
        ClearWaiting();
        waitingPosition.SetEntries(PositionEntries(title));
        waitingPosition.SetText(title);
        waitingFrom.Set(loaded.date[row]);
    }
    // The date still shown is the old position's, so the user is sent to it with the text selected
    // for overtyping.
    unsettledRow = row;
    rows[row].from.Focus();
    rows[row].from->selectAll();
}

// False means that the date or the waiting entry still needs the user's attention.
bool CAdultLeadership::SettleDate(int row)
{
    const auto& [position, from, den] = rows[row];
    if (!from.Valid())
        return false;
    // Merely passing through a date must not touch an entry that waits for another row, or that is being typed.
    if (unsettledRow != row || from.IsEmpty())
        return true;
    unsettledRow = NoRecord;
    // The waiting entry may belong to another row or have been typed by hand; only one with this
    // row's old title gets its end date here.
    if (!Shows(waitingPosition) || loaded.title[row] != waitingPosition.CurrentText())
        return true;
    // A new date on or before the old start leaves no time for the old position to have been held,
    // so it is dropped instead of filed.
    if (from.Value() <= waitingFrom.Value()) {
        ClearWaiting();
        return true;
    }
    waitingTo.Set(from.Value());
    // Without a start date the entry stays in the fields, with its end filled in, for the user to
    // complete.
    if (!waitingFrom.IsEmpty() && !AddToHistory())
        return false;
    // For a row that was emptied, the date served only as the end of the old position.
    if (!Shows(position))
        from.Set({});
    return true;
}

// On false the entry stays in its fields, with the focus on what has to be put right.
bool CAdultLeadership::AddToHistory()
{
    if (!Shows(waitingPosition)) {
        Message("No position selected");
        waitingPosition.Focus();
        return false;
    }
    if (!RequireDate(waitingFrom, "From Date") || !RequireDate(waitingTo, "To Date"))
        return false;
    if (BadDateOrder(waitingFrom.Value(), waitingTo.Value(), true)) {
        waitingFrom.Focus();
        return false;
    }
    std::int32_t code = waitingPosition.Value();
    // The title of a den position includes the den, so the user is asked for it; other titles are
    // taken as shown.
    const QString title =
        IsDenPosition(code) ? BuildDenPositionTitle(code, SelectDen(true)) : waitingPosition.CurrentText();
    AdultData.AddLeadershipHistory(title, waitingFrom.Value().GetDate(), waitingTo.Value().GetDate(), true);
    SetChanged();
    ClearWaiting();
    ListHistory();
    return true;
}

void CAdultLeadership::RemoveFromHistory()
{
    if (NoneSelected("Position", history))
        return;
    // The row's data is the slot in the history, which can differ from the row number.
    AdultData.DeleteLeadershipHistory(history->CurrentData());
    SetChanged();
    ListHistory();
    history->SelectRow(0);
}

void CAdultLeadership::ClearWaiting()
{
    // Rebuilding the choices also drops a held title that Retire had added.
    waitingPosition.SetEntries(PositionEntries());
    waitingPosition.Set(Position::None);
    waitingFrom.Set({});
    waitingTo.Set({});
}

void CAdultLeadership::ListHistory()
{
    const auto& [title, from, to] = AdultData.history;
    history->clear();
    // Empty slots are skipped but slot numbers are kept: with slots 0 and 2 in use, rows 0 and 1
    // carry 0 and 2.
    for (int entry = 0; entry < LeadershipHistory::Capacity; ++entry) {
        if (!title[entry].IsEmpty())
            history->Add(Format("%s\t%s\t%s", title[entry], DisplayDate(from[entry]), DisplayDate(to[entry])), entry);
    }
    removeButton.SetEnabled(history->Count() > 0);
}

bool CAdultLeadership::OnCheck()
{
    // The last changed date may not have been settled yet. This comes before the question below,
    // because settling can file the waiting entry or drop it.
    if (unsettledRow != NoRecord && !SettleDate(unsettledRow))
        return false;
    // After a "No" the entry is left out and the check goes on; after a "Yes" it must be filed
    // successfully.
    if (Shows(waitingPosition) && YesNo("Add position to Leadership History?", "Leadership History") && !AddToHistory())
        return false;
    return std::ranges::all_of(
        rows, [](const PositionRow& row) { return !Shows(row.position) || RequireDate(row.from, "Date"); });
}

void CAdultLeadership::OnStore()
{
    // The old positions are cleared and the rows packed without gaps: if the first and third rows
    // are filled, they go into slots 0 and 1.
    AdultData.ClearPositions();
    CurrentPositions& held = AdultData.positions;
    for (int row = 0, slot = 0; row < std::ssize(rows); ++row) {
        const auto& [position, from, den] = rows[row];
        if (!Shows(position))
            continue;
        held.index[slot] = CodeIn(row);
        // A title that is not defined is kept word for word, unless it belongs to a den position,
        // whose title is built again from the code and the den.
        const bool keepsTitle = position.Value() == OwnTitle && !IsDenPosition(held.index[slot]);
        held.title[slot] = keepsTitle ? position.CurrentText() : BuildDenPositionTitle(held.index[slot], den);
        held.den[slot] = den;
        held.date[slot++] = from.Value().GetDate();
    }
}

bool CAdultLeadership::Save()
{
    return AdultData.Write(member);
}
