#pragma once

#include "lanternova/data/store/members.h"

#include <functional>

// What the management lists and the editors can do with the current member of a kind. A command that is empty has
// no target yet, and its buttons are disabled.

// True when he was deleted or archived.
std::function<bool()> DeleteCommand(MemberKind kind);

// A dialog about him. Given the opener's selection it may step to other members, and leaves the last one current.
using SideTrip = std::function<void(int selection)>;
SideTrip AdvancementTrip(bool fromEditor);
SideTrip AwardsTrip(MemberKind kind);
SideTrip LeadershipTrip(MemberKind kind);
SideTrip TrainingTrip();
SideTrip DenTrip();

bool MayAssignDens();
