#pragma once

#include "lanternova/data/records/adult_data.h"

// One person can be a household person, an adult and a POC at once. The records point at each other in pairs, and
// the data that they share is mirrored. The source is always the global record: ParentData, AdultData or POCData.
// A person is a HouseholdPerson: Parent1, Parent2 or AltRelative.

// The copies do nothing outside the active set or for a source without both names; they are false then, and when
// the user declines a duplicate or a record cannot be read or written. With keep, as when a link is first made,
// the target keeps its own value wherever the source has none.

// These create the target when there is no link yet, and write source and target. The target's global record is
// not touched.
bool CopyParentToAdult(int person, bool keep);
bool CopyParentToPOC(int person, bool keep);
bool CopyAdultToPOC(int adult, bool keep);
bool CopyPOCToAdult(int poc, bool keep);
// These leave the linked household in ParentData, and refresh the other parent's adult and POC.
// The adult is not written; the POC is.
bool CopyAdultToParent(int adult, bool keep);
bool CopyPOCToParent(int poc, bool keep);

// Where a record has both links, makes the two others point at each other. No global record is touched.
// False when one of them could not be written.
bool CompleteParentLinks();
bool CompleteAdultLinks();
bool CompletePOCLinks();

// These read the far records into their globals and write them. The near record changes only in memory.
void UnlinkAdult(bool breakPOC, bool breakHousehold);
void UnlinkPOC(bool breakAdult, bool breakHousehold);
void UnlinkParent(int person, bool breakAdult, bool breakPOC);

// Gives or takes the position, in memory.
void SetTigerAdultPartner(ADULT_DATA& adult, bool set);
