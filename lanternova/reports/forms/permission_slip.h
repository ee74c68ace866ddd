#pragma once

#include "lanternova/reports/forms/permission_wording.h"

#include <vector>

// The slips of one outing: one for each scout, or a blank one to fill in by hand when none of those listed was
// picked. With nobody listed there is nothing to print.
struct SlipRequest {
    SlipLanguage language = SlipLanguage::English;
    bool anyListed = true;
    std::vector<int> scouts; // in the order of printing
    bool includeMedical = false;
    bool groupByDen = false; // each den's slips in a pass of their own, the den named in the title
    QString body;            // as typed, with CR LF

    QString type;
    QString location;
    QString departureTime;
    QString departureDate; // stored form
    QString departureLocation;
    QString returnTime;
    QString returnDate;
    QString returnLocation;
};

// From StartReport to EndReport.
bool BuildPermissionSlips(const SlipRequest& request);
