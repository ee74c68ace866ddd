#pragma once

#include "kvl/foundation/text/entries.h"

// The defined dens in order, each standing for its number.
Entries DenEntries();

// A den that has no level, by its number and name, such as "Den 3 Foxes".
QString UnlistedDenName(int den);
// The dens that lists of dens leave out because they have no level, though the pack has given them scouts, a name or
// a number of its own, and why; empty when there are none. A den without a level keeps its scouts.
QString UnlistedDensNote();

// Asks for a den; UnassignedDen when the user cancels.
int SelectDen(bool offerUnassigned);
