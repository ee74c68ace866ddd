#pragma once

#include "kvl/foundation/files/file_tools.h"

// Copying sets of files. A target is replaced only by a complete copy; the first failure is reported and ends the
// copying, and the files copied before it stay.

// The files that FilterCopy would copy: those that match, but for "readme.txt", named as "Sub-folder\name".
QStringList FilterFiles(const QString& folder, const QString& patterns, const QString& subFolder = {});

// Copies the files that match the comma-separated patterns, within a sub-folder of both folders if one is given.
bool FilterCopy(const QString& source, const QString& target, const QString& patterns, const Progress& progress = {},
                const QString& subFolder = {});

// Copies data files of a set, named without their extension. Nothing is copied unless all of them are there.
bool CopyFileList(const QString& source, const QString& target, const QStringList& names, DataSet set,
                  const Progress& progress = {});
