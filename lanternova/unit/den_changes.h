#pragma once

#include "lanternova/data/records/unit_info.h"

#include <optional>

// Remembers the dens as they are when it is made, and later carries what was changed in UnitInfo over to the
// members' records. It works on copies of those, since an editor may be open underneath.
class DenChanges {
public:
    DenChanges();

    // Both end by writing UnitInfo, and stop with false at a record that cannot be read or written.
    bool SaveDefinitions();
    bool SaveAssignments();

private:
    bool MoveUp(int scout);
    bool RetitleLeaders();
    // Asked for once, when first needed; empty when the user declines.
    QString EffectiveDate();

    std::array<std::int32_t, MaxScouts> oldDen = UnitInfo.scoutDen;
    std::array<DenLevel, MaxScouts> oldLevel;
    UNIT_INFO::PerDen<FixedText<8>> oldNumber = UnitInfo.denNumber;
    std::optional<QString> effectiveDate;
};
