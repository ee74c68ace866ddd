#pragma once

#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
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
// or LF. Nothing, after a message that names the file, when it is no text. An end-of-file mark (Ctrl-Z) inside a line
// ends it, as joining two files leaves one, only where the line read whole is wider than the widest line without a
// mark; else the mark stood inside a value, and is passed over. A line's width is its values (byValues), or where
// none is given its characters, as in a file of fixed columns.
struct InputText {
    QStringList lines;
    QList<int> valueMarks; // the lines, counted from 1, where a mark inside a value was passed over

    // What the leader is told of those marks, after the import's own words; empty when there were none.
    QString MarksNote() const;
};
std::optional<InputText> InputLines(const QString& path, const QByteArray& content,
                                    const std::function<qsizetype(QStringView line)>& byValues = {});
// The values of a line separated by commas, as the width of a line of such a file.
qsizetype CommaValues(QStringView line);

// A stored scout with his household, empty when he has none, and if asked his advancement. False when any of them
// could not be read.
bool ReadScoutWhole(int number, SCOUT_DATA& scout, PARENT_DATA& household, ADVANCEMENT* advancement = nullptr);
