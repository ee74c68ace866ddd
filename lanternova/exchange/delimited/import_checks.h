#pragma once

#include "lanternova/exchange/delimited/delimited_import.h"
#include "lanternova/exchange/delimited/delimited_reader.h"

// What Import Data tells or asks about a file before anything is imported.

// When no line holds the chosen separator but every line holds the other, the Format that the file needs.
QString FormatNeeded(QStringView text, bool tabs);

// Whether the first record is to be imported. A first line of the leader's own column names, which a later line shows
// to be no record, is asked about: each of its columns has a name, some of which name no field, it holds no digit,
// and the next line does. The question names what each column would fill by position. Next reads on from the first.
bool ImportFirstLine(const ImportSettings& settings, const DelimitedRecord& first, DelimitedReader next);
