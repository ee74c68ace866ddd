/*
 * Holds the member choices that report dialogs share. IncludeMembers ties a selection to a check
 * box, MemberPicks fills a list from a selection, and the free functions check or supply such
 * choices for a dialog.
 */
#include "lanternova/common/report_fields.h"

#include "kvl/foundation/dialogs/messages.h"
#include "lanternova/common/activity_choices.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/unit_info.h"

namespace {

int FirstSelection(MemberKind kind)
{
    return kind == MemberKind::Adult ? AdultLeaders : AllMembers;
}

} // namespace

IncludeMembers::IncludeMembers(const QString& caption, MemberKind kind, NumberBinding included, bool startAnew)
    : box(caption, included), selection("", kind, FirstSelection(kind))
{
    // Without a binding the box starts ticked; with one it starts from the stored value.
    box.Set(!included.get || included.get());
    selection.Name(MemberWord(kind) + " selection").EnabledBy(box);
    box.Follow([=, this](bool on) {
        // Clearing the box goes back to AllMembers. For adults, ticking it again leaves AllMembers
        // chosen, and only startAnew brings AdultLeaders back.
        if (!on || startAnew)
            selection.Select(on ? FirstSelection(kind) : AllMembers);
    });
}

MemberPicks::MemberPicks(const QString& title, MemberKind kind, int selection)
    : display("Display:", kind, selection), title(title)
{
    list.Name("Members").Multiple(true).MinChars(36);
    display.OnChange([this] { Refill(); });
    Refill();
}

MemberPicks& MemberPicks::Required(const QString& name)
{
    list.Rule([this, name] { return !NoneSelected(name, list); });
    return *this;
}

void MemberPicks::SetKind(MemberKind kind, int selection)
{
    display.SetKind(kind, selection);
    // Refill asks the display for its kind, so the new kind must be set first.
    Refill();
}

Item MemberPicks::Content(const Item& above) const
{
    const Button selectAll("Select &All", [box = list.Get()] { box->selectAll(); });
    return Group(title, Stack{above, display, list, selectAll});
}

void MemberPicks::Refill()
{
    list->SetEntries(SelectedMemberEntries(Kind()));
    // A current member who is not in this selection gives an index below 0, which becomes row 0.
    list->SelectRow(std::max(list->GetItemDataIndex(CurrentMember(Kind())), 0));
}

bool AnyIncluded(std::initializer_list<const IncludeMembers*> kinds)
{
    if (std::ranges::any_of(kinds, [](const IncludeMembers* kind) { return kind->box.Value(); }))
        return true;
    Message("No members selected for report.");
    return false;
}

Entries RosterDenChoices()
{
    Entries choices = OwnDenChoices("All Dens");
    if (!DBAccess.IsDenRestricted())
        choices.push_back({DenDisplayName(UnassignedDen), UnassignedDen});
    return choices;
}
