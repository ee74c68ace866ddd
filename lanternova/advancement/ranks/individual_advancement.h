#pragma once

#include "lanternova/advancement/ranks/item_list.h"
#include "lanternova/common/member_dialog.h"
#include "lanternova/members/member_commands.h"

// All that a scout has earned, at a glance, and the way into each item's dialog. The selection is the opener's, and
// the scout filter holds it. From the scout editor, ScoutData and ParentData are left alone.
class CIndividualAdvancement : public MemberDialog {
public:
    explicit CIndividualAdvancement(int selection = AllMembers, bool fromEditor = false);

    int DoModal();

private:
    Button TripButton(const QString& caption, SideTrip trip);
    void ListScouts();
    void OnScoutSelected();
    void OpenItem();
    void ShowItems();

    bool ReadMember() override;
    void OnLoad() override;
    void OnShown() override;
    bool Save() override;

    const bool fromEditor;
    bool hasRecord = false;
    List scouts{"&Scouts"};
    Label name;
    Label standing;
    ItemList items;
    Radio handbook;
};
