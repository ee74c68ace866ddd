#pragma once

#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/scout_data.h"

#include <QScopedValueRollback>

// The exchange files are read and written through the global records, which an editor beneath may be using.
struct BorrowedRecords {
    const QScopedValueRollback<SCOUT_DATA> scout{ScoutData};
    const QScopedValueRollback<PARENT_DATA> household{ParentData};
    const QScopedValueRollback<ADVANCEMENT> advancement{Advancement};
    const QScopedValueRollback<ADULT_DATA> adult{AdultData};
    const QScopedValueRollback<POC_DATA> poc{POCData};
};

// How much of a scout's advancement a piece of work needs.
enum class AdvancementNeeded { Whole, RankDates };

// A scout with his advancement and his household, an empty one when he has none, into the global records.
inline bool ReadScoutForExport(int scout, AdvancementNeeded advancement = AdvancementNeeded::Whole)
{
    if (!ScoutData.Read(scout))
        return false;
    if (!(advancement == AdvancementNeeded::Whole ? Advancement.Read(scout) : Advancement.ReadRankDates(scout)))
        return false;
    if (ScoutData.household != NoRecord)
        return ParentData.Read(ScoutData.household);
    ParentData.Init();
    return true;
}
