#include "lanternova/exchange/delimited/import_columns.h"

#include "lanternova/exchange/delimited/delimited_export.h"

#include <QHash>
#include <QSet>

#include <deque>

namespace {

// The values of a names line, without the empty ones that a spreadsheet adds at its end.
QStringList NamesOfLine(const QString& line, QChar separator)
{
    QStringList values = line.split(separator);
    while (!values.isEmpty() && values.back().isEmpty())
        values.removeLast();
    return values;
}

// The name that the export writes for a line of the catalogue, which loses the delimiter as every value does.
QString ExportedName(const FieldCatalogue& catalogue, int number, QChar separator)
{
    return ExportedFieldNames({{catalogue.Line(number), number}}).value(0).replace(separator, ' ');
}

QSet<QString> NamesOf(const FieldCatalogue& catalogue, QChar separator)
{
    QSet<QString> names;
    for (const int number : catalogue.Numbers())
        names.insert(ExportedName(catalogue, number, separator));
    return names;
}

} // namespace

ImportColumns ColumnsInOrder(const Entries& chosen)
{
    ImportColumns columns;
    for (const Entry& field : chosen)
        columns.fields.push_back(field.data);
    return columns;
}

bool NamesFields(CatalogueKind kind, const QString& line, QChar separator)
{
    const QStringList values = NamesOfLine(line, separator);
    if (values.isEmpty())
        return false;
    const QSet<QString> names =
        NamesOf(BuildFieldCatalogue(kind, false), separator) + NamesOf(BuildFieldCatalogue(kind, true), separator);
    return std::ranges::all_of(values, [&](const QString& value) { return names.contains(value); });
}

ImportColumns ColumnsByName(CatalogueKind kind, const Entries& chosen, const QString& line, QChar separator)
{
    const FieldCatalogue catalogue = BuildFieldCatalogue(kind, false);
    const QSet<QString> offered = NamesOf(catalogue, separator);
    QHash<QString, std::deque<int>> waiting;
    for (const Entry& field : chosen)
        waiting[ExportedName(catalogue, field.data, separator)].push_back(field.data);

    ImportColumns columns;
    for (const QString& name : NamesOfLine(line, separator)) {
        std::deque<int>& fields = waiting[name];
        if (!fields.empty()) {
            columns.fields.push_back(fields.front());
            fields.pop_front();
            continue;
        }
        columns.fields.push_back(0);
        if (!offered.contains(name))
            columns.unknown << name;
        else if (name != FieldCatalogue::SpacerName)
            ++columns.unchosen;
    }
    for (std::size_t key = 0; key < columns.keys.size() && key < chosen.size(); ++key) {
        const auto found = std::ranges::find(columns.fields, chosen[key].data);
        if (found == columns.fields.end()) {
            columns.missing = ExportedName(catalogue, chosen[key].data, separator);
            break;
        }
        columns.keys[key] = int(found - columns.fields.begin());
    }
    return columns;
}
