/*
 * Asks after a report whether its awards should be flagged as reported, presented or both, and on
 * a yes runs the report a second time with update set, so that the records are written back. When
 * AllWritten holds for that pass, the report's end date is stored for the next report to start
 * from.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/reports/awards/awards_report.h"

// run is a copy, so the changes below reach only the second pass. That pass empties awards and
// collects it anew.
void OfferAwardFlagUpdate(AwardsRun run, AwardList& awards, const std::vector<int>& scouts,
                          const std::vector<int>& adults)
{
    // With neither the council report nor the awards report chosen there is no flag to set, so no
    // question is asked.
    if (!DBAccess.CanUpdate() || DBAccess.IsDenRestricted() || (!run.councilReport && !run.awardsReport))
        return;
    const QString format =
        "If this is your final copy of this report, you should update the '%s' (%s) flags for "
        "awards on this report. If this was just a draft report or if you have not yet created "
        "the Unit Advancement Report that you will be submitting to your council, you should NOT "
        "update the '%s' flags at this time. For more information on the '%s' flags, consult "
        "Lanternova's help.\n\nWould you like to update the '%s' flags for the awards included on this "
        "report?";
    bool yes = false;
    if (run.councilReport && run.awardsReport) {
        yes = YesNo(Format(format, "Reported/Presented", "R/P", "R/P", "R/P", "Reported/Presented"),
                    "Reported/Presented Flags");
    } else if (run.councilReport) {
        yes = YesNo(Format(format, "Reported", "R", "R", "R", "Reported"), "Reported Flags");
        run.awardsReport = false;
    } else {
        yes = YesNo("Would you like to update the 'Presented' flags for the awards included on this report?\n\nNOTE: "
                    "Lanternova will only update the 'Presented' flags for awards that are marked as having been "
                    "reported to council.",
                    "Presented Flags");
    }
    if (!yes)
        return;
    run.update = true;
    run.exportFile = false;
    AwardsReport update(run, awards, scouts, adults);
    {
        const HeldFileReads reads;
        update.BuildReport();
    }
    // The next report starts after these awards only when all of their flags are on the disk.
    if (update.AllWritten()) {
        // Only a successful Write returns here; a failed one falls through to the same error as a
        // failed award record.
        RecharterInfo.awardsReportedThrough = run.end.GetDate();
        if (RecharterInfo.Write())
            return;
    }
    Error("Not every award record could be updated, so the ending date of this report was not kept for the next "
          "one. Please run the report again and update the flags once more.");
}
