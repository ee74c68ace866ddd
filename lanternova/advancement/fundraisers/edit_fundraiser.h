#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/records/user_list.h"

// The fundraisers that have a name, in the order of their slots, each standing for its slot.
Entries FundraiserEntries();
// Fundraisers > Create/Edit Fundraisers: asks which one, and edits it.
void CreateOrEditFundraiser();

// The name, items and prices of the fundraiser in a slot of UserList; a free slot makes a new one.
class CEditFundraiser : public FormDialog {
public:
    explicit CEditFundraiser(int slot);

private:
    Item Items(int first, int count);

    bool MaySave(bool ask) override;
    bool Save() override;

    const int slot;
    Fundraiser edited;
    bool inProgress;
    Check wholesale{"Enable &wholesale pricing", edited.wholesalePricing};
    std::array<std::vector<QWidget*>, 3> columns;
};
