#pragma once

#include "lanternova/data/records/advancement.h"

// The highest rank that a scout has earned, even where a lower one has no date.
Rank CurrentRank(const ADVANCEMENT& record = Advancement);
// Its stored date; empty when he has no rank.
QString CurrentRankDate(const ADVANCEMENT& record = Advancement);
