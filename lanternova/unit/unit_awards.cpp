/*
 * Edits the awards of one den or of the whole pack in a list that leaves UnitInfo alone until it
 * is saved. OnLoad fills the rows from UnitInfo, then Add, Remove and ChangeDate alter them, and
 * Save gathers them back into UnitInfo and writes it. EditDenAwards settles on the den and opens
 * the dialog.
 */
#include "lanternova/unit/unit_awards.h"

#include "kvl/foundation/dialogs/prompts.h"
#include "kvl/foundation/dialogs/selection.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/gates.h"

namespace {

constexpr char StatusKeys[] = "C";

} // namespace

CUnitAwards::CUnitAwards(int den)
    : FormDialog(Format("%s Awards", DenDisplayName(den)).simplified(), den == WholePack ? "04.06" : "04.05"), den(den)
{
    SetContent(Row{
        Stack{newName.Limit(UnitAwardNames::value_type::Limit).MinChars(30), newDate.Keys(StatusKeys),
              Row{Stretch(), addButton, removeButton}, Stretch()},
        Gap(),
        Stack{list.Name("Awards").Sorted().Rows(12).MinChars(44).OnActivate([this] { ChangeDate(); }),
              Row{Stretch(), Label(Format("(max %d)", MaxUnitAwards))}},
    });
}

void CUnitAwards::OnLoad()
{
    // Empty slots are skipped, so gaps between stored awards are closed at the next save.
    for (int slot = 0; slot < MaxUnitAwards; ++slot) {
        if (!UnitInfo.AwardNames(den)[slot].IsEmpty())
            AddRow(UnitInfo.AwardNames(den)[slot], UnitInfo.AwardDates(den)[slot]);
    }
    list->SelectRow(0);
    EnableButtons();
}

void CUnitAwards::OnOK()
{
    // With an award typed it means Add, so that Enter adds one after another and none is dropped unseen.
    if (newName.IsEmpty())
        FormDialog::OnOK();
    else if (addButton->isEnabled())
        Add();
    else
        newName.Focus();
}

void CUnitAwards::OnCancel()
{
    // OnOK may add a typed award instead of closing, so the dialog can stay open after this.
    if (Changed() && MaySave(true))
        OnOK();
    else
        done(Rejected);
}

bool CUnitAwards::MaySave(bool ask)
{
    return CheckDenAccess(den, ask) && FormDialog::MaySave(ask);
}

bool CUnitAwards::Save()
{
    UnitAwardNames names;
    UnitAwardDates days;
    // Rows fill the slots from 0 in the list's order, and the remaining slots stay as constructed.
    // Adding is disabled at MaxUnitAwards rows, which keeps row within the arrays.
    for (int row = 0; row < list->Count(); ++row) {
        names[row] = NameAt(row);
        days[row] = dates[list->DataAt(row)].GetDate();
    }
    // One swap puts the new awards in, and after a failed write the same swap brings the old ones
    // back, so that UnitInfo does not keep what was not stored.
    const auto exchange = [&] {
        std::swap(names, UnitInfo.AwardNames(den));
        std::swap(days, UnitInfo.AwardDates(den));
    };
    exchange();
    if (UnitInfo.Write())
        return true;
    exchange();
    return false;
}

void CUnitAwards::Add()
{
    const QString name = newName.Value().trimmed();
    newName.Focus();
    if (!RequireText(name, "Award"))
        return;
    if (!list->findItems(name, Qt::MatchFixedString).isEmpty() &&
        !YesNo("Duplicate - Add anyway?", den == WholePack ? "Unit Award" : "Den Award"))
        return ClearEntry();
    if (!RequireText(newDate->Text(), "Date") || !newDate.Valid())
        return newDate.Focus();
    list->SelectRow(AddRow(name, newDate.Value()));
    ClearEntry();
    SetChanged();
    EnableButtons();
}

void CUnitAwards::Remove()
{
    if (!DeleteLBString("award", list))
        return;
    list->SelectRow(0);
    SetChanged();
    EnableButtons();
}

void CUnitAwards::ChangeDate()
{
    const int row = list->CurrentRow();
    if (row < 0)
        return;
    const QString name = NameAt(row);
    QString date = dates[list->DataAt(row)].GetDate();
    if (!GetDate(date, name, StatusKeys))
        return;
    // The list is sorted, so the row is added anew to find its place. Its old entry stays in
    // dates, as erasing it would shift the numbers that other rows hold.
    list->Remove(row);
    list->SelectRow(AddRow(name, date));
    SetChanged();
}

// The number kept with the row is the index of the date just pushed. NameAt cuts at the last tab,
// so "Gold\t05/01/26" gives back "Gold", and a name may itself hold a tab.
int CUnitAwards::AddRow(const QString& name, const CDate8& date)
{
    dates.push_back(date);
    return list->Add(name + '\t' + date.Display(), int(dates.size()) - 1);
}

void CUnitAwards::ClearEntry()
{
    newName.Set({});
    newDate.Set({});
}

void CUnitAwards::EnableButtons()
{
    addButton.SetEnabled(list->Count() < MaxUnitAwards);
    removeButton.SetEnabled(list->Count() > 0);
}

void EditDenAwards()
{
    CGetSelection picker{.caption = "Den Awards",
                         .prompt = "Select den",
                         .itemName = "den",
                         .helpTopic = "04.05a",
                         .visibleRows = 10,
                         .sortedFrom = CGetSelection::Unsorted,
                         .selected = 0};
    for (const int den : DefinedDens()) {
        if (CheckDenAccess(den, false))
            picker.items.push_back({DenDisplayName(den), den});
    }
    // A restricted user gets the current den without the picker.
    if (DBAccess.IsDenRestricted())
        CUnitAwards(DBAccess.CurrentDen()).DoModal();
    else if (picker.DoModal() == CGetSelection::Selected)
        CUnitAwards(picker.selected).DoModal();
}
