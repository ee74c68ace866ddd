#pragma once

#include "kvl/foundation/text/entries.h"

// The built-in lists as entries of a drop-down list: Combo("Relation:", LoadRelations(), parent.relation).

// Without "Home Phone", which has a row of its own.
Entries LoadPhoneTypes();
Entries LoadRelations();
// To be bound to a text.
Entries LoadCountryCodes();
Entries LoadSpecialNeeds();
Entries LoadCubBadges();
// Each stands for its code; the last is empty and stands for 0.
Entries LoadOccupationCodes();

// Any array of texts as entries that stand for their positions. The first is listed even when it is empty.
Entries EntriesFrom(const auto& texts, bool includeEmpty = false)
{
    Entries entries;
    for (int position = 0; const auto& element : texts) {
        const QString text = element;
        if (includeEmpty || position == 0 || !text.isEmpty())
            entries.push_back({text, position});
        ++position;
    }
    return entries;
}

// The tool tip of a button that selects member groups.
QString GroupToolTip(QStringList groups, bool matchAll);
