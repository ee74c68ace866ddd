#pragma once

#include "lanternova/data/records/advancement.h"

// An activity badge that a rank needs. Without a date the name says what is missing: "Fitness (P)", "(Mental)".
struct BadgeSlot {
    QString name;
    DateText date;
};

struct RankActivityBadges {
    static constexpr int WebelosSlots = 3;

    // The Webelos badge's three; for the Arrow of Light its five more follow. None for the other ranks.
    std::vector<BadgeSlot> badges;
    // For Webelos while the third slot is open: the groups that it may not come from.
    QString note;

    // The slots that the rank itself adds.
    std::span<const BadgeSlot> Own() const
    {
        return std::span(badges).subspan(badges.size() > WebelosSlots ? WebelosSlots : 0);
    }
};

// Shares out the earned badges by the rules of the scout's handbook: each once, the earliest first.
RankActivityBadges GetRankActivityBadges(const ADVANCEMENT& record, Rank rank, bool shortNote = false);
