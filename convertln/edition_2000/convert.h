#pragma once

#include "convertln/area_runner.h"

#include <optional>

// The step for edition 2000's data, always the first: its ".DAT" files in the source folder become the edition TS files
// of the set in FileDir[FileSet], for the next step. The bar moves 9 times for the active data, 5 for an archive.
bool ConvertEdition2000(const QString& source, Outcome& outcome, CProgressBar* bar);

// True when the files are those of a pack-level system of edition 2000 whose dens have all been uploaded.
bool CheckEdition2000Source(const QString& source);

// The areas of the step, each true when it converted to the end. The archive flag chooses the archive's names.
bool ConvertUnitInfo2000(const QString& source);
bool ConvertDefinitions2000(const QString& source, bool archive);
bool ConvertScouts2000(const QString& source, bool archive);
bool ConvertAdults2000(const QString& source, bool archive);
bool ConvertPOCs2000(const QString& source);
bool ConvertPackActivities2000(const QString& source);
bool ConvertDenActivities2000(const QString& source);
bool ConvertCharter2000(const QString& source);
