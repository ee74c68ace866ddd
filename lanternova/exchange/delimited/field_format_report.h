#pragma once

#include "kvl/foundation/text/entries.h"

// The chosen fields of an export or an import, one to a line with their number, type and size.
struct FieldFormat {
    QString title;         // "File Export Format"
    QString area;          // the data kind
    Entries rows;          // catalogue lines
    bool fullYear = false; // dates are written MM/DD/YYYY
    QString note;          // printed after the list
};

void PrintFieldFormat(const FieldFormat& format);
