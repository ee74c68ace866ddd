#pragma once

#include "kvl/foundation/text/entries.h"

// The drop-down lists of the activity dialogs and reports: Combo("Pack/Den:", PackAndDenChoices()).

inline constexpr int AllActivityTypes = -1;

// The defined types by name; each stands for its slot in UserList.
Entries ActivityTypeChoices();
// The same after an entry that stands for AllActivityTypes.
Entries ActivityTypeFilterChoices(const QString& all = " All Activity Types");

// In these, the first entry stands for WholePack and the others for their dens.

// What may be looked at: a den's leader gets the pack and that den.
Entries PackAndDenChoices();
// A den's leader gets that den alone. The first entry may also be called "All Dens".
Entries OwnDenChoices(const QString& first = "Pack");
// As OwnDenChoices, without the dens that the user may not change.
Entries UpdatableDenChoices();
