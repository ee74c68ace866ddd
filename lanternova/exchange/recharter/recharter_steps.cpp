/*
 * Resets the charter marks and walks the user through the charter dialogs. The marks live in the
 * global RecharterInfo, indexed by the member's record number, and have to be set for each member
 * in the indexes. RunCharterSteps owns both dialogs and moves between them until the selection is
 * accepted or the user backs out of the first one.
 */
#include "lanternova/exchange/recharter/recharter_steps.h"

#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/exchange/recharter/recharter_selection.h"
#include "lanternova/exchange/recharter/tiger_partners.h"

#include <QDialog>

Entries ReportByEntries()
{
    Entries entries{{"", NoRecord}};
    for (const int adult : AdultIndex.Records())
        entries.push_back({AdultIndex.FormatName(adult), adult});
    return entries.Sorted();
}

void ClearCharterSelection(bool tigers)
{
    RECHARTER_INFO& charter = RecharterInfo;
    for (const int scout : ScoutIndex.Records()) {
        SCOUT_DATA record;
        if (!record.Read(scout))
            break;
        charter.scoutCode[scout] = CharterCode::None;
        charter.scoutBoysLife[scout] = record.boysLife;
    }
    for (const int adult : AdultIndex.Records()) {
        ADULT_DATA record;
        if (!record.Read(adult))
            break;
        charter.adultCode[adult].fill(CharterCode::None);
        charter.adultBoysLife[adult] = record.boysLife;
        if (tigers) {
            charter.tigersPartnered[adult] = 0;
            charter.tigerAdultBoysLife[adult] = record.boysLife;
        }
    }
}

bool RunCharterSteps(bool enrollment)
{
    // Built once, so that each step keeps its state while the user goes back and forth.
    CTigerAdultPartners tigers(enrollment);
    CRecharterSelection selection(enrollment);
    const bool lds = UnitInfo.ldsUnit != 0;
    for (;;) {
        if (!lds && tigers.DoModal() != QDialog::Accepted)
            return false;
        if (selection.DoModal() == QDialog::Accepted)
            return true;
        // An LDS unit has no Tiger step to return to, so cancelling the selection ends the run.
        // For other units the loop comes round and shows the Tiger partners again.
        if (lds)
            return false;
    }
}
