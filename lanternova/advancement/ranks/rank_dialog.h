/*
 * Declares the dialog for one rank, whose field lists are filled while the layout is built and
 * read again to show progress.
 */
#pragma once

#include "lanternova/advancement/ranks/award_row.h"
#include "lanternova/advancement/ranks/item_dialog.h"

// The requirements and the badge of one rank.
class CAdvRank : public ItemDialog<FormDialog> {
public:
    explicit CAdvRank(Rank rank);

private:
    Item Requirements(const QString& title, int first, int count);
    Item ActivityBadgeSlots() const;
    Item Badge();
    void ShowProgress();

    void OnLoad() override { ShowProgress(); }
    void OnShown() override;
    bool Save() override;

    const Rank rank;
    // Copied before the fields exist, so that Save can tell what changed.
    const ADVANCEMENT opened = Advancement;
    // In the order of the rank's requirements.
    std::vector<Date> dates;
    std::vector<Number> electiveCounts; // Bear only
    AwardRow badge;
    Label progress;
    Label beads = Muted({});
};
