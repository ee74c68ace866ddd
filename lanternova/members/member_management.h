#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/members/member_commands.h"

class PictureBox;

// The list of the scouts, the adults or the POCs, from which their records are reached.
class MemberManagement : public FormDialog {
protected:
    explicit MemberManagement(MemberKind kind);

private:
    std::vector<Item> SideTrips();
    // A button for the selected member; without an action it stays disabled.
    Button MemberButton(const QString& caption, std::function<void()> action);
    void OnLoad() override { FillList(); }
    void OnShown() override;
    void FillList();
    void ShowPhoto();
    void Add();
    void RunEditor(bool adding);

    const MemberKind kind;
    SelectionCombo display;
    List list{{}};
    PictureBox* photo = nullptr;
    std::vector<Button> memberButtons;
};

struct CScoutManagement : MemberManagement {
    CScoutManagement() : MemberManagement(MemberKind::Scout) {}
};

struct CAdultManagement : MemberManagement {
    CAdultManagement() : MemberManagement(MemberKind::Adult) {}
};

struct CPOCManagement : MemberManagement {
    CPOCManagement() : MemberManagement(MemberKind::POC) {}
};
