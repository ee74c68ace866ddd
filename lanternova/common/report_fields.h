#pragma once

#include "lanternova/common/member_selection.h"

// The parts that report dialogs share. Each is a member of its dialog, and is laid out like any control.

// A check box such as "Include adults", over the list that says which of them. The list starts with all scouts, all
// POCs or the adult leaders, and shows its first entry, disabled, while the box is clear.
class IncludeMembers {
public:
    // With startAnew, ticking the box brings back the selection that the list starts with.
    IncludeMembers(const QString& caption, MemberKind kind, NumberBinding included = {}, bool startAnew = false);
    Q_DISABLE_COPY_MOVE(IncludeMembers)

    // In name order; nobody while the box is clear.
    std::vector<int> Records() const { return box.Value() ? selection.Records() : std::vector<int>(); }
    operator Item() const { return Stack{box, Indented(selection)}; }

    Check box;
    SelectionCombo selection;
};

// False, telling the user "No members selected for report.", while none of the boxes is ticked.
bool AnyIncluded(std::initializer_list<const IncludeMembers*> kinds);

// "Status as of:", which starts at today whenever the dialog opens and must hold a date.
class AsOfDate {
public:
    AsOfDate() = default;
    Q_DISABLE_COPY_MOVE(AsOfDate)

    CDate8 Value() const { return date; }
    operator Item() const { return Row{box}; }

private:
    QString date = CDate8::Today().GetDate();
    Date box = Date("Status as of:", date).Required("Date");
};

// A list to pick members from, under the selection that fills it and over "Select All". The member last worked on
// starts picked. `picks.Required("Scouts").OnActivate([this] { OnOK(); })` gives the usual check and double click.
class MemberPicks {
public:
    // The title is that of the frame around it all.
    MemberPicks(const QString& title, MemberKind kind, int selection = AllMembers);
    Q_DISABLE_COPY_MOVE(MemberPicks)

    // Fails, saying "No <name> selected.", while nobody is picked.
    MemberPicks& Required(const QString& name);
    MemberPicks& OnActivate(std::function<void()> handler) { return list.OnActivate(std::move(handler)), *this; }

    MemberKind Kind() const { return display.Kind(); }
    void SetKind(MemberKind kind, int selection = AllMembers);
    // Those picked, in name order.
    std::vector<int> Records() const { return list->SelectedData(); }

    // With more inside the frame, above the selection.
    Item Content(const Item& above) const;
    operator Item() const { return Content({}); }

    SelectionCombo display;
    List list{""};

private:
    void Refill();

    QString title;
};

// "All Dens", the dens and "Unassigned", for ChosenDens. A den's leader gets that den alone.
Entries RosterDenChoices();
