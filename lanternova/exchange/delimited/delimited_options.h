#pragma once

#include "kvl/foundation/text/entries.h"

// What Export Data and Import Data choose alike for a delimited file, one record to a line.
template <class Area>
struct DelimitedOptions {
    Area area{};
    bool tabs = false; // otherwise commas
    int den = -1;      // of activities
    Entries fields;    // catalogue lines and their numbers, in the order of the columns
};
