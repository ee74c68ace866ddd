#pragma once

#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"

#include <QByteArray>

#include <optional>

// Members that come from another program's files.

// Adds a scout with a household of his own, whose persons are marked as the council's ScoutNET would find them.
// Gives his record number, or NoRecord when the user has been told why not. A brother joins the stored household.
int AddImportedScout(const SCOUT_DATA& scout, PARENT_DATA household, bool askOnDuplicate = false);
int AddImportedBrother(const SCOUT_DATA& scout, int household);
int AddImportedAdult(const ADULT_DATA& adult, bool askOnDuplicate = false);

// A whole input file, or nothing after a message whose title is the reason and whose text is the path.
std::optional<QByteArray> ReadInputFile(const QString& path);
