#pragma once

#include "kvl/foundation/files/file_sets.h"

// Saves the open set and opens another. False, with the old set still open, when the folder of the new one holds
// no data files or a file fails. Outside the active set there are no POCs, activities or den assignments.
bool SwitchFileSet(DataSet set);
// The folder of the archive whose failure to load has marked the files damaged: the one that needs the repair.
// Opening the database forgets it.
inline QString UnloadedArchive;

// Writes the preferences and the one-record files of the open set; of a read-only Webden copy only the preferences.
// Writes nothing while the files are damaged.
bool SaveDatabase();
