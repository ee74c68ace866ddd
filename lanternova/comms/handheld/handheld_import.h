#pragma once

// Takes the handheld's changes out of the exchange database into the pack's records, as far as the user may change
// them, checks the advancement dates and reloads the database. True when the check corrected scouts' records.
bool ImportHandheldData(bool report);

// At the start: when the last Sync was ended before it had brought in all that the handheld gave back, says so once,
// and what to do.
void ReportUnfinishedSync();
