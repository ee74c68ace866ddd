#pragma once

#include "kvl/foundation/files/file_sets.h"

// Saves the open set and opens another. False, with the old set still open, when the folder of the new one holds
// no data files or the saving fails. A set that cannot be read is the open one all the same, marked damaged, or the
// repair could never reach it. Outside the active set there are no POCs, activities or den assignments.
bool SwitchFileSet(DataSet set);

// Writes the preferences and the one-record files of the open set. Writes nothing while the files are damaged.
bool SaveDatabase();
