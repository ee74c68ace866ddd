#pragma once

#include "kvl/foundation/files/report_handover.h"
#include "kvl/foundation/widgets/controls.h"
#include "lanternova/data/records/report_options.h"
#include "lanternova/reports/activities/activity_walk.h"

// Where the activity reports' dialogs differ.
struct QueryFieldsStyle {
    QString types = "Select Type(s):";
    QString start = "Starting Date:";
    QString end = "Ending Date:";
    QString allDens = " All Dens"; // without it there is no den list
    bool checkOrder = true;        // of the two dates
};

// The types, the period and the two kinds of activities, of which one always stays ticked. A member of its dialog.
class ActivityQueryFields {
public:
    // The options are any report's that has packActivities and denActivities.
    ActivityQueryFields(auto& options, ACTIVITY_DEFAULT& period, const QueryFieldsStyle& style = {})
        : ActivityQueryFields(options.packActivities, options.denActivities, period, style)
    {
    }
    Q_DISABLE_COPY_MOVE(ActivityQueryFields)

    operator Item() const;
    ActivityQuery Query() const;
    // The defined dens that the den list stands for.
    std::vector<int> Dens() const;

    List types;
    Check pack;
    Check dens;
    Combo den;
    Date start;
    Date end;

private:
    ActivityQueryFields(std::int32_t& withPack, std::int32_t& withDens, ACTIVITY_DEFAULT& period,
                        const QueryFieldsStyle& style);

    bool hasDenList;
};

// The choice of how a matrix dates its columns, and an activity's date in that form.
Radio HeadingDatesChoice(const QString& title, HeadingDates& format);
QString HeadingDate(const ListedActivity& activity, HeadingDates format);
