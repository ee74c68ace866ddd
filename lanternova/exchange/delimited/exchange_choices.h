#pragma once

#include "kvl/foundation/text/entries.h"

// The choices that the export and import dialogs share.

inline const Entries DelimiterChoices{"Comma delimited", "Tab delimited"};

// "Pack" and the defined dens; only his own den for a user who is restricted to one.
Entries PackDenEntries();
