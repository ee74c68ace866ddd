#pragma once

#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"

// Brothers who come to share a household, or cease to. False means a failure of which the user has been told.

// Puts a scout into the list of a household, in memory, with all the scouts of the one that he leaves, if he does.
// NoRecord stands for a new scout, for whom only room is needed. Nothing changes when they do not all fit.
bool JoinHousehold(PARENT_DATA& household, int scout, int formerHousehold);
// Once that household is written: moves the scouts over, releases the former one's family links and frees it.
bool DissolveHousehold(int formerHousehold, int successor);

// Makes a copy of a household one of its own: not yet stored, without scouts and without family links.
void DetachHousehold(PARENT_DATA& copy);
// Gives a stored scout such a copy of his stored household. Its number, or NoRecord.
int SeparateFromSiblings(int scout);

// When no address of the family gets the scout's reports, the first that there is does.
void ChooseReportEmail(SCOUT_DATA& scout, PARENT_DATA& household);
