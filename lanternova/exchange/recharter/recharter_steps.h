#pragma once

#include "kvl/foundation/text/entries.h"

// What the two recharter dialogs share.

// Every adult by name, after an empty entry that stands for nobody.
Entries ReportByEntries();
// Nobody is chartered; each member's Boys' Life is as his record says. With tigers the Tiger partners go too.
void ClearCharterSelection(bool tigers);
// The Tiger adult partners, for a unit that has Tigers, then the selection, which writes the file. False when the
// user stepped back out of them.
bool RunCharterSteps(bool enrollment);
