#pragma once

#include "convertln/edition_2006/records.h"

// What the areas of the step from edition 2006 share.

// The current advancement record from a scout's edition 2006 one.
bool FillAdvancement2006(const Record2006& record);
// The current sales record of a scout from his edition 2006 one.
void FillScoutFund2006(const Record2006& fund);
