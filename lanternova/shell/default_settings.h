#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/records/unit_info.h"

// Whether this user, with these data open, can save the unit's defaults.
bool MayChangeUnitDefaults();

// What new members start with, which belongs to the unit, and this computer's switches.
class CDefaultSettings : public FormPage {
public:
    CDefaultSettings();

private:
    Item Location();
    Item Switches();

    void OnStore() override;
    bool CheckZip() const;
    bool CheckCode() const;
    void Reactivate();

    bool reactivateNotices = false;

    Typed zip{"Zip:", EditKind::Zip, UnitInfo.defaultZip};
    Text code{"Area Code:", UnitInfo.defaultAreaCode};
    Check usFormats{"U.S. phone/zip format", UnitInfo.usFormats};
    Check includeCode{"Include area code on reports", UnitInfo.includeAreaCode};
};
