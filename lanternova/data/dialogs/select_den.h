#pragma once

#include "kvl/foundation/text/entries.h"

// The defined dens in order, each standing for its number.
Entries DenEntries();

// Asks for a den; UnassignedDen when the user cancels.
int SelectDen(bool offerUnassigned);
