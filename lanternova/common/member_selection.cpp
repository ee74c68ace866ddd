/*
 * Ties a drop-down list to the member filter of its kind, which everything that calls FilterOf for
 * that kind shares. A choice by the user or through Select ends in Apply, which hands the current
 * entry's value to the filter. SetKind must store the kind and replace the entries before it
 * selects, because Apply reads both from the widget.
 */
#include "lanternova/common/member_selection.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/data/dialogs/select_den.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/unit_info.h"

namespace {

// The kind is kept with the widget, which all copies of the handle share.
constexpr char KindProperty[] = "memberKind";

MemberKind KindOf(const QComboBox* box)
{
    return MemberKind(box->property(KindProperty).toInt());
}

void Apply(QComboBox* box)
{
    // When the filter does not take the value, the list returns to its first entry: all members,
    // or the den of a restricted user.
    if (!FilterOf(KindOf(box)).SetSelection(box->currentData().toInt()))
        box->setCurrentIndex(0);
}

Entries ScoutSelections()
{
    if (DBAccess.IsDenRestricted())
        return {{DenDisplayName(DBAccess.CurrentDen()), DBAccess.CurrentDen()}};
    Entries entries = DenEntries();
    entries.insert(entries.begin(), {" All Scouts", AllMembers});
    entries.push_back({DenDisplayName(UnassignedDen), UnassignedDen});
    return entries;
}

Entries AdultSelections()
{
    return {{" All Adults", AllMembers}, {"Adult Leaders", AdultLeaders}, {"Non-Leaders", NonLeaders}};
}

Entries POCSelections()
{
    Entries entries = DefinedEntries(UserList.pocCategories);
    entries.insert(entries.begin(), {" All Points of Contact", AllMembers});
    return entries;
}

QString SelectionName(MemberKind kind, int selection)
{
    if (selection == FilteredSelection)
        return "Filtered Selection";
    if (kind == MemberKind::Scout)
        return DenDisplayName(selection);
    // Any adult selection but AdultLeaders reads as non-leaders here, so callers sort out
    // AllMembers first, as BuildMemberCaption does.
    if (kind == MemberKind::Adult)
        return selection == AdultLeaders ? "Unit Leaders" : "Non-Leaders";
    return InRange(selection, UserList.pocCategories) ? UserList.pocCategories[selection].Text() : QString();
}

} // namespace

SelectionCombo::SelectionCombo(const QString& caption, MemberKind kind, int selection, bool offerFilter)
    : Combo(caption), offerFilter(offerFilter)
{
    // The handler holds the widget and not this, since a copy of the handle may outlive the one
    // made here.
    NotAChange().MinChars(20).OnChange([box = Get()] { Apply(box); });
    SetKind(kind, selection);
}

MemberKind SelectionCombo::Kind() const
{
    return KindOf(Get());
}

void SelectionCombo::Select(int selection) const
{
    Set(selection, true);
    Apply(Get());
}

void SelectionCombo::SetKind(MemberKind kind, int selection) const
{
    Get()->setProperty(KindProperty, int(kind));
    SetEntries(LoadSelections(kind, offerFilter));
    Select(selection);
}

void SelectionCombo::Refill() const
{
    // Select would pass FilteredSelection to SetSelection, so here the filter is only marked
    // active again.
    if (Value() == FilteredSelection) {
        SetEntries(LoadSelections(Kind(), offerFilter));
        FilterOf(Kind()).active = true;
    } else {
        SetKind(Kind(), Value());
    }
}

Entries LoadSelections(MemberKind kind, bool offerFilter)
{
    // The kind is the index, so the three functions must stand in the order of MemberKind's
    // values.
    Entries entries = std::array{ScoutSelections, AdultSelections, POCSelections}[int(kind)]();
    if (offerFilter)
        entries.push_back({SelectionName(kind, FilteredSelection), FilteredSelection});
    return entries;
}

QString BuildMemberCaption(MemberKind kind, const QString& title, int number, int selection)
{
    const QString caption = Format("%s - %s", title, MemberName(kind, number));
    return selection == AllMembers ? caption : Format("%s  (%s)", caption, SelectionName(kind, selection));
}

Entries SelectedMemberEntries(MemberKind kind)
{
    Entries entries;
    for (const int number : FilterOf(kind).Records())
        entries.push_back({MemberName(kind, number), number});
    return entries;
}
