#pragma once

#include <QStringList>

// The report last built, a text for each page: a line for each of its lines, with " | " between the texts of the
// cells, such as "Smith, Tom | Den 1 | Wolf". Empty cells, rules and blank lines are left out; a picture is its file's
// name in brackets. With LANTERNOVA_SHOTS set to a folder, pictures of the first pages are saved there.
QStringList ReportPages();
// All pages as one text, and as lines.
QString ReportText();
QStringList ReportLines();
