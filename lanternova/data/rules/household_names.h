#pragma once

#include <QStringList>

struct HouseholdNameStyle {
    bool lastNames = false;     // in one line: nothing else; otherwise: even when the scout and both parents share one
    bool oneLine = false;       // "John & Mary Smith" or "Smith/Jones", instead of a line for each parent
    bool withEmail = false;     // each parent's addresses on indented lines below the name
    bool includeAbsent = false; // a parent who is not entered keeps a line
};

// The parents of ParentData, as labels and rosters name them; ScoutData is their scout.
QStringList BuildHouseholdName(const HouseholdNameStyle& style = {});
// Whether its alternate relative is named, and so is printed.
bool HasAltRelative();
