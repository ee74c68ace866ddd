#pragma once

#include "lanternova/data/records/advancement.h"

#include <optional>

// Whether a rank's "Badge Earned" date is backed by what the scout has done. Gaps between ranks are legal.

// The requirements and activity badges that count toward a rank. Extra Bear achievements do not.
struct RankProgress {
    int done = 0;
    int needed = 0;
};
RankProgress ProgressToward(const ADVANCEMENT& record, Rank rank);

// What is wrong with the rank's date, in words; nothing when it is sound or empty.
QStringList FindRankFaults(const ADVANCEMENT& record, Rank rank);

// Asks whether to credit a rank in spite of its faults. One checker puts each question once, and the answer
// holds for every further scout.
class RankChecker {
public:
    // Where a rank needs all of its requirements, crediting it makes the open ones "Complete".
    bool Allows(ADVANCEMENT& record, Rank rank);

private:
    std::optional<bool> allowsIncomplete;
    std::optional<bool> allowsEarly;
};
