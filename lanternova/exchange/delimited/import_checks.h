#pragma once

#include "kvl/platform/code_page.h"
#include "lanternova/exchange/delimited/delimited_import.h"
#include "lanternova/exchange/delimited/delimited_reader.h"
#include "lanternova/exchange/delimited/import_columns.h"
#include "lanternova/exchange/delimited/import_dates.h"

// What Import Data tells or asks about a file before anything is imported.

// When no line holds the chosen separator but every line holds the other, the Format that the file needs.
QString FormatNeeded(QStringView text, bool tabs);
// Whether the file is separated by semicolons, as a spreadsheet saves CSV where the comma is the decimal mark: each of
// its first records has more values between semicolons than between commas or tabs, or as many where those readings
// take a quote for plain text, as they do when quoted values hold commas.
bool SemicolonSeparated(QStringView text);
// Tells the user, and is true, when the file is separated otherwise than the chosen Format reads.
bool SeparatorRefused(const QString& path, QStringView text, bool tabs);

// An end-of-file mark inside a line ends a file that was joined to the next without a line break only where the line,
// read whole, holds more values than the file's first record does; else the mark stood inside a value, and the line is
// read whole without it. Takes such a mark's line break out of the text again, and gives where each of those marks
// stood, in the text as it is now; the other marks stay between the lines.
std::vector<qsizetype> PassValueMarks(TextOfFile& read, QChar separator);

// Whether the first record is to be imported. A first line of the leader's own column names, which the lines after it
// show to be no record, is asked about: some of its values name no field, and one of them is not of the kind of its
// column (a date column without a date, a ZIP code without digits), by the chosen field or by every value below it.
// The question names what each column would fill by position. Next reads on from the first.
enum class FirstLine {
    Record,  // not asked about
    Kept,    // asked about, and imported as a record
    LeftOut, // asked about, and left out
    Cancel,
};
FirstLine AskFirstLine(const ImportSettings& settings, const FieldCatalogue& catalogue, const DelimitedRecord& first,
                       DelimitedReader next);

// The columns of the file that hold dates, each with its name in the summary: the fields of dates, or from the fifth
// column on those of an award area, whose values there are dates and the names of what they date.
struct DateColumns {
    std::vector<bool> dated;
    std::vector<QString> names;

    // The columns that hold dates read in one order, as a sentence names them.
    QString Named(const FileDateOrders& orders, DateOrder order) const;
};
DateColumns DatesOf(ImportArea area, const FieldCatalogue& catalogue, const ImportColumns& columns);

// Where nothing in the file shows in which order it writes its dates and some could be read either way, the leader
// chooses, with the order in which this computer writes them first, and the orders are decided so. Nothing when he
// cancels; else what the summary says.
std::optional<QString> AskDateOrder(FileDateOrders& orders, const DateColumns& dates);
// In which order the file's dates were read, where its own dates show it: day first, or month first where some date
// could have been either.
QString ShownDateOrder(const FileDateOrders& orders, const DateColumns& dates);
