#pragma once

#include "lanternova/data/store/members.h"

// Takes a member out of the open set without asking, with all that is his or refers to him. The index is written
// first, so that he is either whole or gone. False, after telling the user, when he is still there.
bool RemoveMember(MemberKind kind, int number);

// Takes the record numbers that are in no index out of the groups, the households and the family links, or the next
// member to get one would inherit them. An interrupted deletion leaves such numbers, and so can a repair or a restore.
void ForgetDeletedMembers();
