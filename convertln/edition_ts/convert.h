#pragma once

#include "convertln/area_runner.h"

#include <optional>

// The step from edition TS: the edition TS files of the source folder become the edition 2006 files of the set in
// FileDir[FileSet]. The bar moves 11 times.
bool ConvertTSTo2006(const QString& source, Outcome& outcome, CProgressBar* bar);

// A clock time of edition 2006, and whether it is before noon.
struct Time2006 {
    QString time; // "7:30"
    bool beforeNoon = false;
};
// The start or the end of an edition TS time text such as "7-830pm"; nothing when it holds no time.
std::optional<Time2006> ConvertTime(const QString& text, bool start);
