#pragma once

#include "lanternova/data/store/members.h"

// Asks, and deletes the current scout, adult or POC. A scout or an adult of the active set may be archived first.
// True when he is gone.
bool DeleteMember(MemberKind kind);
