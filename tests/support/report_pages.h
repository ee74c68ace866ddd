#pragma once

#include <QStringList>
#include <gmock/gmock.h>

// The report last built, a text for each page: a line for each of its lines, with " | " between the texts of the
// cells, such as "Smith, Tom | Den 1 | Wolf". Empty cells, rules and blank lines are left out; a picture is its file's
// name in brackets. With LANTERNOVA_SHOTS set to a folder, pictures of the first pages are saved there.
QStringList ReportPages();
// All pages as one text, and as lines.
QString ReportText();
QStringList ReportLines();

// Matchers for the lines and pages of a report.
MATCHER_P(Begins, text, "")
{
    return arg.startsWith(text);
}
MATCHER_P(Ends, text, "")
{
    return arg.endsWith(text);
}
MATCHER_P(HasText, text, "")
{
    return arg.contains(text);
}
