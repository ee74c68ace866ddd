#pragma once

#include "lanternova/data/store/members.h"

// Lets the user set the criteria of the kind's filter, and switch it on or off.
void RunFilterDialog(MemberKind kind);
