#pragma once

#include "lanternova/data/store/members.h"

// Takes a member out of the open set without asking, with all that is his or refers to him. The index is written
// first, so that he is either whole or gone. False, after telling the user, when he is still there.
bool RemoveMember(MemberKind kind, int number);

struct ADULT_DATA;
struct POC_DATA;

// Takes the record numbers that are in no index out of the groups, the households and the family links, or the next
// member to get one would inherit them. An interrupted deletion leaves such numbers, and so can a repair or a restore.
// Work that reads every adult and POC anyway, such as the opening, mends their records with ForgetDeletedIn as it
// goes, and leaves the rest to this.
enum class ForgetIn { AllRecords, HouseholdsAndGroups };
void ForgetDeletedMembers(ForgetIn records = ForgetIn::AllRecords);
// True when it changed the record: a link to a freed household or to a member in no index.
bool ForgetDeletedIn(ADULT_DATA& adult);
bool ForgetDeletedIn(POC_DATA& poc);
