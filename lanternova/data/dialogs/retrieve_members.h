#pragma once

#include "lanternova/data/store/members.h"

// These let the user pick scouts or adults, one after the other, to take into the active set.

// From the open archive, or else from one that he chooses, which becomes the current one.
void RetrieveFromArchive(MemberKind kind);
// From a transfer file, whose folder he is asked for.
void ReceiveFromAnotherPack(MemberKind kind);
