#pragma once

#include "kvl/foundation/text/entries.h"
#include "lanternova/exchange/delimited/field_catalogue.h"

#include <array>

// Which of the chosen fields each column of an import file holds. Without a names line the columns are the fields
// chosen, in their order; when the first line names the fields, as an export with field names begins, each column is
// taken by its name, wherever the file has it.
struct ImportColumns {
    std::vector<int> fields;       // a line of the catalogue for each column; 0 for a column that is passed over
    std::array<int, 2> keys{0, 1}; // the columns of the two required fields: the names, or an activity's type and date
    QStringList unknown;           // the named columns that the import has no field for
    int unchosen = 0;              // the named columns of fields that the import has but that were not chosen
    QString missing;               // a required field that the names line has no column for
};

ImportColumns ColumnsInOrder(const Entries& chosen);

// Whether every value of the line is the name of a field of the kind, as our own export writes the names first for
// whichever fields it chose, and those of the extended catalogue too. A spreadsheet may have added empty values after
// them.
bool NamesFields(CatalogueKind kind, const QString& line, QChar separator);
// The columns of such a line for the chosen fields of the basic catalogue, of which the first two are required. A name
// that comes twice takes the fields of that name in the order they were chosen.
ImportColumns ColumnsByName(CatalogueKind kind, const Entries& chosen, const QString& line, QChar separator);
