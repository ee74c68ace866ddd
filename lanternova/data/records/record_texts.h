#pragma once

#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"

// The texts of a record that came from outside, as the editors would have stored them: the remarks, the other health
// information and the special needs keep their line breaks, and every other text is one line. See OneLineText.
void TidyTexts(SCOUT_DATA& scout);
void TidyTexts(PARENT_DATA& household);
void TidyTexts(ADULT_DATA& adult);
void TidyTexts(POC_DATA& contact);
// The remarks and the special awards; the dates of the rest are checked as dates.
void TidyTexts(ADVANCEMENT& advancement);
// The pack's own texts; its remarks and special needs keep their lines.
void TidyTexts(UNIT_INFO& unit);
// Every activity's texts, which are one line each.
void TidyTexts(ACTIVITY& activities);
void TidyTexts(DEN_ACTIV& activities);
// The names.
void TidyTexts(SCOUT_INDEX& index);
void TidyTexts(ADULT_INDEX& index);
void TidyTexts(POC_INDEX& index);
