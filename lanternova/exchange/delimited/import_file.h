#pragma once

#include "kvl/platform/code_page.h"
#include "lanternova/exchange/delimited/import_checks.h"

// What the whole of an import file shows, read once before any record is taken: its text in the encoding that its
// bytes show, its separator, whether its first line names the fields and which column holds which field, the order of
// its dates, and where each of its records begins.
struct ImportFile {
    TextOfFile read;
    QChar separator;
    std::vector<qsizetype> valueMarks;    // where an end-of-file mark inside a value was passed over
    std::optional<DelimitedRecord> first; // the first record, when it is imported
    bool named = false;                   // the first line names the fields
    FirstLine firstLine = FirstLine::Record;
    ImportColumns columns;
    FileDateOrders dates;
    QString dateOrder;              // what the summary says of the order
    std::vector<qsizetype> records; // where each record that is not blank begins, in order

    // How many records that are not blank begin after the one that begins at the position.
    int RecordsAfter(qsizetype begin) const;
};

// The file as an import of the area reads it, by the area's basic catalogue. Nothing, after telling the user, when the
// file cannot be opened, is no text or separated otherwise than the settings read, or names its columns without a
// required one, or when the leader cancels a question about its first line or the order of its dates.
std::optional<ImportFile> ReadImportFile(const ImportSettings& settings, const FieldCatalogue& catalogue,
                                         const QString& path);
