#include "lanternova/exchange/delimited/import_columns.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/exchange/delimited/delimited_export.h"

#include <QHash>
#include <QSet>

#include <deque>
#include <ranges>

namespace {

// The values of a names line, without the empty ones that a spreadsheet adds at its end.
QStringList NamesOfLine(QStringList values)
{
    while (!values.isEmpty() && values.back().isEmpty())
        values.removeLast();
    return values;
}

// A name as it is compared: blanks, quotes and commas are left out, since a spreadsheet or the delimiter may have
// changed them, and case does not count.
QString Compared(const QString& name)
{
    QString compared;
    for (const QChar c : name) {
        if (!c.isSpace() && c != '"' && c != ',')
            compared += c;
    }
    compared = compared.toCaseFolded();
    // Files of earlier builds name the activities' "Attendence Percentage" as it is spelt elsewhere.
    return compared == u"attendancepercentage" ? QString("attendencepercentage") : compared;
}

// The name that the export writes for a line of the catalogue.
QString ExportedName(const FieldCatalogue& catalogue, int number)
{
    return ExportedFieldNames({{catalogue.Line(number), number}}).value(0);
}

// The names of the catalogue's fields, and with extended those that only an export of the extended form writes.
QSet<QString> NamesOf(const FieldCatalogue& catalogue, bool extended = false)
{
    QSet<QString> names;
    for (const int number : catalogue.Numbers())
        names.insert(Compared(ExportedName(catalogue, number)));
    if (extended) {
        for (const QString& name : catalogue.extendedNames)
            names.insert(Compared(ExportedFieldNames({{name, 0}}).value(0)));
    }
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

bool NamesFields(const FieldCatalogue& catalogue, const Entries& chosen, const QStringList& values)
{
    QSet<QString> named;
    for (const QString& value : NamesOfLine(values))
        named.insert(Compared(value));
    if (named.isEmpty())
        return false;
    if (chosen.size() >= 2 && std::ranges::all_of(chosen | std::views::take(2), [&](const Entry& field) {
            return named.contains(Compared(ExportedName(catalogue, field.data)));
        }))
        return true;
    const QSet<QString> names = NamesOf(catalogue, true);
    return std::ranges::all_of(named, [&](const QString& name) { return names.contains(name); });
}

ImportColumns ColumnsByName(const FieldCatalogue& catalogue, const Entries& chosen, const QStringList& values)
{
    const QSet<QString> offered = NamesOf(catalogue);
    QHash<QString, std::deque<int>> waiting;
    for (const Entry& field : chosen)
        waiting[Compared(ExportedName(catalogue, field.data))].push_back(field.data);
    QSet<QString> taken;

    ImportColumns columns;
    const QStringList names = NamesOfLine(values);
    for (int column = 0; column < names.size(); ++column) {
        const QString& name = names[column];
        const QString compared = Compared(name);
        std::deque<int>& fields = waiting[compared];
        if (!fields.empty()) {
            columns.fields.push_back(fields.front());
            fields.pop_front();
            taken.insert(compared);
            continue;
        }
        columns.fields.push_back(0);
        if (compared == Compared(FieldCatalogue::SpacerName))
            continue; // a spacer is always empty
        if (compared.isEmpty())
            columns.unknown << Format("column %d", column + 1);
        else if (taken.contains(compared))
            columns.repeated << name;
        else if (!offered.contains(compared))
            columns.unknown << name;
        else
            ++columns.unchosen;
    }
    for (std::size_t key = 0; key < columns.keys.size() && key < chosen.size(); ++key) {
        const auto found = std::ranges::find(columns.fields, chosen[key].data);
        if (found == columns.fields.end()) {
            columns.missing = ExportedName(catalogue, chosen[key].data);
            break;
        }
        columns.keys[key] = int(found - columns.fields.begin());
    }
    return columns;
}

QStringList UnknownNames(const FieldCatalogue& catalogue, const QStringList& values)
{
    const QSet<QString> names = NamesOf(catalogue, true);
    QStringList unknown;
    for (const QString& value : NamesOfLine(values)) {
        if (!names.contains(Compared(value)))
            unknown << value;
    }
    return unknown;
}
