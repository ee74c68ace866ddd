/*
 * Edits one of three user lists, chosen by a Definition that names the stored list and the words
 * for it. OnLoad fills the list box from the record, Add and Remove change just the box, and Save
 * copies the box back and writes the record. EnableButtons has to follow each change in the number
 * of entries.
 */
#include "lanternova/unit/define_list.h"

#include "kvl/foundation/text/text_lists.h"
#include "lanternova/data/records/user_list.h"

namespace {

using StoredList = decltype(USER_LIST::scoutAwards);
// One limit serves all three lists, because Definition can only point to members of this same
// type.
constexpr int MaxEntries = std::tuple_size_v<StoredList>;
// The advancement rules need these.
constexpr std::array PermanentAwards = {"Arrow of Light", "World Conservation"};

} // namespace

struct CDefineList::Definition {
    StoredList USER_LIST::*entries;
    const char* title;
    const char* itemName;
    const char* listCaption;
    const char* helpTopic;
};

const CDefineList::Definition& CDefineList::DefinitionOf(UserListKind kind)
{
    // Indexed by UserListKind, so the order here must be that of the enum.
    static constexpr Definition definitions[] = {
        {&USER_LIST::adultAwards, "Define Adult Special Awards", "Award", "Awards", "08.01d"},
        {&USER_LIST::scoutAwards, "Define Scout Special Awards", "Award", "Awards", "06.05"},
        {&USER_LIST::pocSkills, "Define POC Skills/Interests", "Skill/Interest", "Skills/Interests", "08.02"},
    };
    return definitions[int(kind)];
}

CDefineList::CDefineList(UserListKind kind)
    : FormDialog(DefinitionOf(kind).title, DefinitionOf(kind).helpTopic),
      definition(DefinitionOf(kind)),
      newItem(Format("New %s", definition.itemName)),
      list(definition.listCaption)
{
    SetContent(Row{
        Stack{newItem.CaptionAbove().Limit(StoredList::value_type::Limit).MinChars(32),
              Row{Stretch(), addButton, removeButton}, Stretch()},
        Gap(),
        Stack{list.Sorted().Rows(14).MinChars(34), Row{Stretch(), Label(Format("(max %d)", MaxEntries))}},
    });
}

void CDefineList::OnLoad()
{
    // Unused slots are empty and get no row.
    for (const auto& entry : UserList.*definition.entries) {
        if (!entry.IsEmpty())
            list->Add(entry);
    }
    list->SelectRow(0);
    EnableButtons();
}

void CDefineList::OnOK()
{
    // With something typed it means Add, so that Enter adds one entry after another.
    if (!newItem.IsEmpty() && addButton->isEnabled())
        Add();
    else
        FormDialog::OnOK();
}

void CDefineList::OnCancel()
{
    // Saving goes through OnOK, so text still waiting in the box is added first and the dialog
    // stays open.
    if (Changed() && SaveChanges())
        OnOK();
    else
        done(Rejected);
}

bool CDefineList::Save()
{
    StoredList& stored = UserList.*definition.entries;
    const StoredList before = stored;
    // Runs over all slots and not just the rows in use, so that a slot freed by a removal does not
    // keep its old entry.
    for (int row = 0; row < MaxEntries; ++row)
        stored[row] = list->TextAt(row);
    if (UserList.Write())
        return true;
    stored = before;
    return false;
}

void CDefineList::Add()
{
    const QString text = newItem.Value().trimmed();
    // Done before the checks, so the user can go on typing whether the entry is accepted or not.
    newItem.Focus();
    if (!RequireText(text, definition.itemName))
        return;
    // MatchFixedString ignores case, so "arrow of light" counts as a duplicate of "Arrow of
    // Light". The existing row is selected to show it.
    if (const auto same = list->findItems(text, Qt::MatchFixedString); !same.isEmpty()) {
        Message("Duplicate Entry.");
        list->SelectRow(list->indexOfTopLevelItem(same.first()));
        return;
    }
    list->SelectRow(list->Add(text));
    newItem.Set({});
    SetChanged();
    EnableButtons();
}

void CDefineList::Remove()
{
    // Only the scout list is guarded; the same name in another list can be removed.
    if (definition.entries == &USER_LIST::scoutAwards && StringIndex(PermanentAwards, list->CurrentText()) >= 0)
        return Message(Format("Cannot delete %s.", list->CurrentText()));
    if (!DeleteLBString(definition.itemName, list))
        return;
    SetChanged();
    EnableButtons();
}

void CDefineList::EnableButtons()
{
    removeButton.SetEnabled(list->Count() > 0);
    addButton.SetEnabled(list->Count() < MaxEntries);
}
