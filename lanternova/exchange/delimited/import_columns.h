#pragma once

#include "kvl/foundation/text/entries.h"
#include "lanternova/exchange/delimited/field_catalogue.h"

#include <array>

// Which of the chosen fields each column of an import file holds. Without a names line the columns are the fields
// chosen, in their order; when the first line names the fields, as an export with field names or a spreadsheet begins,
// each column is taken by its name, wherever the file has it. Names are compared without regard to case, blanks,
// quotes and commas, so that a spreadsheet's "LAST NAME" and an export's "Amount (Hours  Miles  etc.)" are found too.
struct ImportColumns {
    std::vector<int> fields;       // a line of the catalogue for each column; 0 for a column that is passed over
    std::array<int, 2> keys{0, 1}; // the columns of the two required fields: the names, or an activity's type and date
    QStringList unknown;           // the named columns that the import has no field for
    QStringList repeated;          // the columns named as an earlier column was, whose field that column took
    int unchosen = 0;              // the named columns of fields that the import has but that were not chosen
    QString missing;               // a required field that the names line has no column for
};

ImportColumns ColumnsInOrder(const Entries& chosen);

// Each of these reads by the basic catalogue of the import's kind, which also knows the names of the extended one.
//
// Whether the values of a first line are names: they name the two required fields of those chosen (the first two),
// or every one of them names a field of the kind, as our own export writes the names first for whichever fields it
// chose, and those of the extended catalogue too. A spreadsheet may have added empty values after them.
bool NamesFields(const FieldCatalogue& catalogue, const Entries& chosen, const QStringList& values);
// The columns of such a line for the chosen fields of the basic catalogue, of which the first two are required. A name
// that comes twice takes the fields of that name in the order they were chosen; a column whose name has no field left
// is passed over. A column without a name is named by its number.
ImportColumns ColumnsByName(const FieldCatalogue& catalogue, const Entries& chosen, const QStringList& values);
// The values of a line that name no field of the kind, as an export or the lists write them.
QStringList UnknownNames(const FieldCatalogue& catalogue, const QStringList& values);
