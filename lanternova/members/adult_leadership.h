#pragma once

#include "lanternova/common/member_dialog.h"
#include "lanternova/data/records/adult_data.h"

// The positions that the current adult holds and has held. A position that is replaced waits in the history's
// entry fields until the date of its successor ends it.
class CAdultLeadership : public MemberDialog {
public:
    explicit CAdultLeadership(int selection = AllMembers);

private:
    struct PositionRow {
        Combo position{QString()};
        Date from{QString()};
        int den = UnassignedDen;
    };

    bool ReadMember() override;
    void OnLoad() override;
    void OnShown() override;
    bool OnCheck() override;
    void OnStore() override;
    bool Save() override;

    Item CurrentPositionsGroup();
    Item HistoryGroup();
    void DefinePositions();

    int CodeIn(int row) const;
    void ChoosePosition(int row);
    void Retire(int row);
    bool SettleDate(int row);

    bool AddToHistory();
    void RemoveFromHistory();
    void ClearWaiting();
    void ListHistory();

    CurrentPositions loaded;
    std::array<PositionRow, CurrentPositions::Capacity> rows;
    int unsettledRow = NoRecord; // its date has not been left since the row was changed
    Combo waitingPosition{QString()};
    Date waitingFrom{QString()};
    Date waitingTo{QString()};
    List history{QString()};
    Button removeButton{"&Remove", [this] { RemoveFromHistory(); }};
};
