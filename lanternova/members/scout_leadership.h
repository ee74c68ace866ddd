#pragma once

#include "lanternova/common/member_dialog.h"

// When the current scout served as a denner.
class CScoutLeadership : public MemberDialog {
public:
    explicit CScoutLeadership(int selection = AllMembers);

private:
    bool ReadMember() override;
    void OnLoad() override;
    bool OnCheck() override;
    bool Save() override;

    std::vector<std::pair<Date, Date>> terms;
};
