#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/unit/den_changes.h"

// Puts the scouts into dens. A move to a higher level writes dates into the scout's stored record, not into
// ScoutData.
class CDenAssignments : public FormDialog {
public:
    CDenAssignments();

private:
    void OnLoad() override;
    bool Save() override { return changes.SaveAssignments(); }
    void OnDiscard() override;
    void FillScouts();
    void Assign();
    void DefineDens();

    DenChanges changes;
    const decltype(UnitInfo.scoutDen) oldDens = UnitInfo.scoutDen;
    bool writtenEarly = false;

    Combo shownDen{"List Currently Displays"};
    List scouts{"Scouts"};
    List dens{"Dens"};
    Label unlisted;
};
