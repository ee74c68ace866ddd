/*
 * Whichever rank with a date comes last in AllRanks wins, so gaps among the earlier ones do not
 * matter.
 */
#include "lanternova/data/rules/current_rank.h"

Rank CurrentRank(const ADVANCEMENT& record)
{
    Rank highest = Rank::None;
    for (const Rank rank : AllRanks) {
        if (!record.RankDate(rank).IsEmpty())
            highest = rank;
    }
    return highest;
}

QString CurrentRankDate(const ADVANCEMENT& record)
{
    return record.RankDate(CurrentRank(record));
}
