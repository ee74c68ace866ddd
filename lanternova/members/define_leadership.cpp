/*
 * Edits the leadership positions directly in UserList: adding and removing change it at once, the
 * list is then rebuilt from it, and Save writes it out.
 */
#include "lanternova/members/define_leadership.h"

#include "lanternova/common/member_selection.h"

CDefineAdultLeadership::CDefineAdultLeadership() : UserListEditor("Define Adult Leadership", "08.01c")
{
    newPosition.Limit(UserList.positionNames.front().Limit).NotAChange();
    positions.Name("Positions").Headings({"Position"}).Rows(15);
    SetContent(Row{Stack{newPosition, positions, Label("(* user-defined position)")},
                   Buttons({Button("&Add", [this] { Add(); }), Button("&Remove", [this] { Remove(); })})});
}

void CDefineAdultLeadership::OnLoad()
{
    positions->clear();
    // The position number travels as item data, so the asterisk on user-defined names does not
    // matter to selecting or deleting.
    for (const auto& [name, position] : DefinedEntries(UserList.positionNames))
        positions->Add(position >= USER_LIST::FirstUserPosition ? name + '*' : name, position);
    positions->SelectRow(0);
}

void CDefineAdultLeadership::Add()
{
    newPosition.Focus();
    if (!RequireText(newPosition.Value(), "Position"))
        return;
    // A result of 0 means that nothing was added, and the typed text stays. The new position can
    // be selected only after OnLoad has rebuilt the list.
    if (const int position = UserList.AddLeadershipPosition(newPosition.Value(), true)) {
        newPosition.Set({});
        SetChanged();
        OnLoad();
        positions->SelectItemData(position);
    }
}

void CDefineAdultLeadership::Remove()
{
    if (NoneSelected("position", positions) || !UserList.DeleteLeadershipPosition(positions->CurrentData()))
        return;
    SetChanged();
    OnLoad();
}

void CDefineAdultLeadership::OnOK()
{
    // With text in the field, OK adds the position and keeps the dialog open.
    if (newPosition.IsEmpty())
        FormDialog::OnOK();
    else
        Add();
}

bool CDefineAdultLeadership::Save()
{
    return UserList.Write();
}
