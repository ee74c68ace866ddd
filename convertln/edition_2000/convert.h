#pragma once

#include "convertln/area_runner.h"

namespace Edition2000 {

// The step for edition 2000's data, always the first: its ".DAT" files in the source folder become the edition TS files
// of the set in FileDir[FileSet], for the next step. The bar moves 9 times for the active data, 5 for an archive.
bool Convert(const QString& source, Outcome& outcome, CProgressBar* bar);

} // namespace Edition2000
