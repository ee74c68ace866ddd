/*
 * Supplies the names of the award cards and the picture path of one card type.
 */
#include "lanternova/data/rules/award_card_types.h"

#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/advancement_defs.h"

QStringList GetAwardCardTypeNames()
{
    QStringList names;
    for (const Rank rank : AllRanks)
        names << AdvancementDefs.RankName(rank);
    // These ten follow the ranks in the order of the last ten Words below, so change both lists
    // together.
    return names + QStringList{"tiger bead", "gold arrow", "silver arrow", "activity badge", "compass",
                               "academic",   "sports",     "special",      "training",       "service"};
}

QString GetAwardCardImagePath(AwardCardType type)
{
    // Indexed by the enum's value without a range check; value 0 gives card_bobcat.bmp.
    constexpr std::array Words{"bobcat", "tiger",      "wolf",         "bear",   "webelos", "arrow",
                               "t_bead", "gold_arrow", "silver_arrow", "wab",    "compass", "acad",
                               "sport",  "special",    "training",     "service"};
    return Format("%s/card_%s.bmp", FileDir[DataSet::Program], Words[int(type)]);
}
