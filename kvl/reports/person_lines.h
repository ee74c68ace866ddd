#pragma once

#include "kvl/reports/engine.h"
#include "kvl/reports/person_text.h"

// Sets and prints the headings of a list of vehicles; they repeat on later pages until ResetColumns.
void PrintVehicleHeader(bool withModelHint);
// No vehicle gives a line to fill in.
void BuildVehicle(Block& block, const VEHICLE& vehicle = {});

// The user-defined fields that have captions, two to a line; without values, blanks to fill in. Gives the number of
// lines added.
int BuildOtherFields(Block& block, const OTHER_FIELD_LABELS& captions, const OTHER_FIELDS* values, int indent = 0);
int OldBuildOtherFields(Block& block, const OLD_OTHER_FIELD_LABELS& captions, const OLD_OTHER_FIELDS* values,
                        int indent = 0);
