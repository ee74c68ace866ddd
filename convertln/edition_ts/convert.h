#pragma once

#include "convertln/area_runner.h"

namespace EditionTS {

// The step from edition TS: the edition TS files of the source folder become the edition 2006 files of the set in
// FileDir[FileSet]. The bar moves 11 times.
bool Convert(const QString& source, Outcome& outcome, CProgressBar* bar);

} // namespace EditionTS
