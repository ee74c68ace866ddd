#pragma once

#include "kvl/foundation/widgets/check_list.h"
#include "lanternova/advancement/ranks/item_dialog.h"

// The Faith In God award of LDS units.
class CAdvFaithInGod : public ItemDialog<FormDialog> {
public:
    CAdvFaithInGod();

private:
    void OnLoad() override;
    void OnStore() override;

    std::vector<CCheckListControl> lists; // one for each section that has requirements
};
