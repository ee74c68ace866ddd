/*
 * Opens an import file, decodes it and settles how it is to be read before any record is stored.
 * ReadImportFile goes from the text to the separator, the names line, the columns and the date
 * order; each step uses the result of the one before, and the first that fails or is cancelled
 * ends the import with nothing returned. ReadRecords makes the single full pass, which needs the
 * columns to be known, because they tell which values are dates.
 */
#include "lanternova/exchange/delimited/import_file.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/safe_file.h"

namespace {

// The text of the file, or nothing, after telling the user, when it is none.
std::optional<TextOfFile> ReadText(const QString& path)
{
    QFile file(path);
    if (!OpenExisting(file)) {
        Error("Unable to open import file.");
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // NotText judges the raw bytes together with the decoded text, so the decoding comes first.
    TextOfFile read = ReadTextFile(bytes);
    if (const QString kind = NotText(bytes, read.text); !kind.isEmpty()) {
        Error(
            Format("%s\n\nThis file is %s, which Lanternova cannot import. Open it in your spreadsheet and save it as "
                   "CSV (comma delimited) or as Unicode text (tab delimited), then import that file. Nothing has "
                   "been imported.",
                   path, kind));
        return std::nullopt;
    }
    return read;
}

// The one pass over every record: what its dates show of their order, and where it begins.
void ReadRecords(ImportFile& file, const std::vector<bool>& dated)
{
    DateOrderReader dates(dated);
    std::vector<QStringView> values;
    for (DelimitedReader reader(file.read.text, file.separator); !reader.AtEnd();) {
        const DelimitedRecord record = reader.Next(values);
        dates.Take(values, record.line);
        // Only the position is kept. A names line is among the records too, as this pass starts at
        // the top of the file.
        if (!record.blank)
            file.records.push_back(record.begin);
    }
    file.dates = std::move(dates).Orders();
}

} // namespace

int ImportFile::RecordsAfter(qsizetype begin) const
{
    // The positions ascend, so a binary search will do: with records at 0, 40 and 90, one follows
    // the record at 40.
    return int(records.end() - std::ranges::upper_bound(records, begin));
}

std::optional<ImportFile> ReadImportFile(const ImportSettings& settings, const FieldCatalogue& catalogue,
                                         const QString& path)
{
    std::optional<TextOfFile> read = ReadText(path);
    if (!read || SeparatorRefused(path, read->text, settings.tabs))
        return std::nullopt;
    ImportFile file{.read = *std::move(read), .separator = settings.tabs ? '\t' : ','};
    file.valueMarks = PassValueMarks(file.read, file.separator);
    DelimitedReader reader(file.read.text, file.separator);
    if (!reader.AtEnd())
        file.first = reader.Next();
    file.named = file.first && NamesFields(catalogue, settings.fields, file.first->values);
    // The award areas have fixed columns, whatever a names line says.
    file.columns = file.named && AddsRecords(settings.area)
                       ? ColumnsByName(catalogue, settings.fields, file.first->values)
                       : ColumnsInOrder(settings.fields);
    if (!file.columns.missing.isEmpty()) {
        Error(Format("%s\n\nThe first line of this file names its columns, and none of them is %s, which every record "
                     "needs. Nothing has been imported.",
                     path, file.columns.missing));
        return std::nullopt;
    }
    // The reader has already passed the first record, so the question about it gets a reader that
    // stands at the second.
    if (!file.named && file.first)
        file.firstLine = AskFirstLine(settings, catalogue, *file.first, reader);
    if (file.firstLine == FirstLine::Cancel)
        return std::nullopt;
    // A first line that holds names or was left out is no record to import; first stays empty from
    // here on.
    if (file.named || file.firstLine == FirstLine::LeftOut)
        file.first.reset();
    const DateColumns dates = DatesOf(settings.area, catalogue, file.columns);
    ReadRecords(file, dates.dated);
    file.dateOrder = ShownDateOrder(file.dates, dates);
    // Asked only now, since the whole file must have been seen before it is certain that no date
    // shows the order.
    if (file.dates.Undecided()) {
        const std::optional<QString> chosen = AskDateOrder(file.dates, dates);
        if (!chosen)
            return std::nullopt;
        file.dateOrder = *chosen;
    }
    return file;
}
