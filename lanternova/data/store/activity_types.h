#pragma once

#include "lanternova/data/records/user_list.h"

#include <QMap>

struct ActivityType {
    FixedText<10> name; // empty in a free slot
    FixedText<8> unit;
    std::int32_t color = 0;
    int minimumPercent = 0;
};

// By slot.
using ActivityTypes = std::array<ActivityType, MaxActivityTypes>;
// Each old name with its new one.
using TypeRenames = QMap<QString, QString>;

ActivityTypes DefinedActivityTypes();

// Stores the edited types and writes UserList. The activities of the pack and of every den follow the renames, all
// at once, so that two types may swap their names; any other type whose name has changed is removed and added anew.
// After a failure everything is put back.
bool SaveActivityTypes(const ActivityTypes& types, const TypeRenames& renames);
