#pragma once

#include "kvl/foundation/widgets/form.h"

// Edits the list of adult leadership positions. Whoever opens it checks the PackSetUp gate first.
class CDefineAdultLeadership : public FormDialog {
public:
    CDefineAdultLeadership();

private:
    void OnLoad() override;
    void OnOK() override;
    void OnCancel() override;
    bool Save() override;
    void Add();
    void Remove();

    Text newPosition{"&Position:"};
    List positions{QString()};
};
