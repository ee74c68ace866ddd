#pragma once

#include "kvl/foundation/widgets/controls.h"
#include "lanternova/data/rules/activity_entry.h"

// The controls that describe an activity, in the editor and in Generate Schedule.
struct ActivityFields {
    explicit ActivityFields(ActivityEntry& entry);
    Q_DISABLE_COPY_MOVE(ActivityFields)

    // Calls the amount by the unit of the chosen type.
    void ShowUnit();

    Combo type;
    Check onCalendar;
    Typed startTime;
    Typed endTime;
    Number amount;
    Text location;
    Text remarks;
};
