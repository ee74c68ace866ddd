#pragma once

#include "lanternova/data/records/report_options.h"

#include <QString>

// The activity badges that a scout has started, for the reports of badges in progress.

// The started badges of the scout in Advancement, under a subtitle that is printed once: with the requirements
// complete or remaining, a paragraph for each badge with those done or still to do; otherwise their names in one
// paragraph. The options' blank lines follow each paragraph.
void PrintActivityBadgeProgress(const QString& label, const ActivityBadgeProgressOptions& options);
// One scout's paragraph for one badge, with the requirements done or still to do; nothing with neither. It reads his
// Advancement, and is false when it cannot.
bool PrintWebelosRankProgress(int scout, int badge, const ActivityBadgeProgressOptions& options);
