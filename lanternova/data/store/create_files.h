#pragma once

#include "lanternova/data/records/record_files.h"

#include <functional>

// Picks files. The den counts from 0 and means something only for RecordFile::DenActiv.
using FileChoice = std::function<bool(RecordFile file, int den)>;

// Makes the folder and, in it, the files of a set anew and empty: all of them, or those chosen. The preferences are
// made, in the program folder, only when chosen. No record in memory is touched. Stops at the first failure, which
// the user has been told of; nothing can be made while DataFilesDamaged is set.
bool CreateDataFiles(DataSet set, const QString& folder, const FileChoice& chosen = {});

// "Data" in the program folder.
QString StandardDataFolder();
// For a restore or a repair: makes the data folder anew when it is gone, or else offers the standard one.
bool ProvideDataFolder();
