#pragma once

#include "lanternova/members/user_list_editor.h"

// Edits the list of adult leadership positions. Whoever opens it checks the PackSetUp gate first.
class CDefineAdultLeadership : public UserListEditor {
public:
    CDefineAdultLeadership();

private:
    void OnLoad() override;
    void OnOK() override;
    bool Save() override;
    void Add();
    void Remove();

    Text newPosition{"&Position:"};
    List positions{QString()};
};
