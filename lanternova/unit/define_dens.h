#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/unit/den_changes.h"

// The number, level and name of each den.
class CDefineDens : public FormDialog {
public:
    CDefineDens();

private:
    bool Save() override;

    DenChanges changes;
    decltype(UnitInfo.denNumber) numbers = UnitInfo.denNumber;
    decltype(UnitInfo.denLevel) levels = UnitInfo.denLevel;
    decltype(UnitInfo.denName) names = UnitInfo.denName;
};
