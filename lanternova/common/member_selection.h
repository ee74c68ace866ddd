#pragma once

#include "kvl/foundation/widgets/controls.h"
#include "lanternova/common/member_filters.h"

// The drop-down list that says which members a dialog covers. It keeps the kind's filter in step with what it
// shows, from the moment it is made; a handler given to OnChange runs after the filter has been set.
//
//     SelectionCombo adults{"Include:", MemberKind::Adult, AdultLeaders};
//     for (int adult : adults.Records())
class SelectionCombo : public Combo {
public:
    SelectionCombo(const QString& caption, MemberKind kind, int selection = AllMembers, bool offerFilter = true);

    MemberKind Kind() const;
    // Those who are selected, in name order.
    std::vector<int> Records() const { return FilterOf(Kind()).Records(); }

    // Shows and applies a selection; the first entry when that one is not offered.
    void Select(int selection) const;
    // The same with the entries of another kind.
    void SetKind(MemberKind kind, int selection = AllMembers) const;
    // After dens or categories may have changed, or the filter was used elsewhere. Keeps the selection where it is
    // still offered, and never runs the filter dialog.
    void Refill() const;

private:
    bool offerFilter;
};

// The entries of such a list. A user who is restricted to a den is offered only his den.
Entries LoadSelections(MemberKind kind, bool offerFilter = true);

// The title of a dialog about one member: "Training - Smith, Ann  (Unit Leaders)".
QString BuildMemberCaption(MemberKind kind, const QString& title, int number, int selection);

// Those who pass the kind's filter, by name, each standing for the record number.
Entries SelectedMemberEntries(MemberKind kind);
// The entries of one of the user's lists that have a name, sorted, each standing for its place in the list.
Entries DefinedEntries(const auto& names)
{
    Entries entries;
    for (int place = 0; place < std::ssize(names); ++place) {
        if (!names[place].IsEmpty())
            entries.push_back({names[place], place});
    }
    return entries.Sorted();
}
