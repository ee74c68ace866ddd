#pragma once

#include "kvl/reports/engine.h"

// One label at the next place of the sheet. Lines beyond the report's number are left out.
void PrintLabel(const QStringList& lines, bool centered = false);
// One envelope, on a page of its own.
void PrintEnvelope(const QStringList& returnAddress, const QStringList& address);
// Whether so many lines fit on a label.
bool CheckLabelSettings(int lines);

// The engine's own first and last step of a label report.
bool BeginLabels();
void FlushLabels();
