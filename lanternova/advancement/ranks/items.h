#pragma once

#include "lanternova/data/records/advancement.h"
#include "lanternova/data/rules/rank_checks.h"

#include <QColor>

// The parts of a scout's advancement, in the order in which Individual Advancement lists them.
enum class AdvancementItem {
    Bobcat,
    Tiger,
    Wolf,
    Bear,
    Electives,
    ActivityBadges,
    Webelos,
    ArrowOfLight,
    AcademicSports,
    Remarks,
    FaithInGod,
};

struct ItemDef {
    const char* name;
    const char* buttonCaption; // in the dialogs of its neighbours
    Rank rank;
    QRgb color;
};

const ItemDef& DefOf(AdvancementItem item);
AdvancementItem ItemOf(Rank rank);
// Faith In God is there for LDS units only.
int AdvancementItemCount();

// How far a scout has come with an item.
struct ItemState {
    bool earned = false;
    RankProgress progress; // nothing is needed where there is no goal
    QString status;        // "Earned 03/05/09", "5 of 12"
    QString detail;
};

ItemState StateOf(const ADVANCEMENT& record, AdvancementItem item);
// "2 yellow beads"; empty while there is none.
QString DescribeProgressBeads(const ADVANCEMENT& record, Rank rank);
