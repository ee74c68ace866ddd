#pragma once

#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

// Members that come from other programs' files, or go to them.

// Adds a scout with a household of his own, whose persons are marked as the council's ScoutNET would find them.
// Gives his record number, or NoRecord when the user has been told why not. A brother joins the stored household.
int AddImportedScout(const SCOUT_DATA& scout, PARENT_DATA household, bool askOnDuplicate = false);
int AddImportedBrother(const SCOUT_DATA& scout, int household);
int AddImportedAdult(const ADULT_DATA& adult, bool askOnDuplicate = false);

// A whole input file, or nothing after a message whose title is the reason and whose text is the path.
std::optional<QByteArray> ReadInputFile(const QString& path);

// The lines of another program's text file, UTF-8 or Windows-1252 as FromTextFile tells them apart, ended by CR LF
// or LF. Nothing, after a message that names the file, when it is no text.
std::optional<QStringList> InputLines(const QString& path, const QByteArray& content);

// A stored scout with his household, empty when he has none, and if asked his advancement. False when any of them
// could not be read.
bool ReadScoutWhole(int number, SCOUT_DATA& scout, PARENT_DATA& household, ADVANCEMENT* advancement = nullptr);
