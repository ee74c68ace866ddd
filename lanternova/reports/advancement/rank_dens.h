#pragma once

#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/unit_info.h"

// Whether the scouts of a den of this level work on the rank's badge. Every scout works on the Bobcat badge.
inline bool DenWorksOn(Rank rank, DenLevel level)
{
    switch (rank) {
    case Rank::Tiger:
        return level == DenLevel::Tiger;
    case Rank::Wolf:
        return level == DenLevel::Cub || level == DenLevel::Wolf;
    case Rank::Bear:
        return level == DenLevel::Cub || level == DenLevel::Bear;
    case Rank::Webelos:
    case Rank::ArrowOfLight:
        return level >= DenLevel::Webelos;
    default:
        return true;
    }
}
