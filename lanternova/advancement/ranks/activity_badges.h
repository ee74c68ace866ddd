#pragma once

#include "lanternova/advancement/ranks/item_dialog.h"

// The Webelos activity badges, with the compass emblem and its points.
class CAdvActivityBadges : public ItemDialog<FormDialog> {
public:
    CAdvActivityBadges();

private:
    Item Badges(int first, int count);
    Item Compass();

    void OnShown() override { FocusControl(dates.front()); }

    std::vector<QWidget*> dates;
};
