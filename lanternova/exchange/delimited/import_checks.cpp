#include "lanternova/exchange/delimited/import_checks.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/exchange/delimited/import_columns.h"

namespace {

bool HoldsDigit(const QStringList& values)
{
    return std::ranges::any_of(values, [](const QString& value) { return std::ranges::any_of(value, IsDigit); });
}

} // namespace

QString FormatNeeded(QStringView text, bool tabs)
{
    if (text.contains(tabs ? '\t' : ','))
        return {};
    const QChar other = tabs ? ',' : '\t';
    bool any = false;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QStringView line = text.sliced(start, end - start);
        if (!line.trimmed().isEmpty()) {
            if (!line.contains(other))
                return {};
            any = true;
        }
        start = end + 1;
    }
    return !any ? "" : tabs ? "Comma delimited" : "Tab delimited";
}

bool ImportFirstLine(const ImportSettings& settings, const DelimitedRecord& first, DelimitedReader next)
{
    const CatalogueKind kind = InfoOf(settings.area).catalogue;
    const QStringList unknown = UnknownNames(kind, first.values);
    QStringList names = first.values;
    while (!names.isEmpty() && names.back().isEmpty())
        names.removeLast();
    if (!AddsRecords(settings.area) || first.blank || unknown.isEmpty() || names.contains(QString()) ||
        HoldsDigit(first.values) || next.AtEnd() || !HoldsDigit(next.Next().values))
        return true;
    constexpr int MostShown = 12;
    QStringList filled;
    const FieldCatalogue catalogue = BuildFieldCatalogue(kind, false);
    for (int column = 0; column < std::min<int>(names.size(), MostShown); ++column) {
        filled << (column < std::ssize(settings.fields) ? Format("%s as %s", OneLineText(names[column]).left(40),
                                                                 catalogue[settings.fields[column].data].name)
                                                        : Format("%s not at all", OneLineText(names[column]).left(40)));
    }
    if (names.size() > MostShown)
        filled << Format("and %d other columns", names.size() - MostShown);
    QStringList shownUnknown = unknown.mid(0, MostShown);
    for (QString& name : shownUnknown)
        name = OneLineText(name).left(40);
    if (unknown.size() > MostShown)
        shownUnknown << Format("and %d others", unknown.size() - MostShown);
    return YesNo(
        Format("The first line looks like column names that Lanternova does not know: %s.\n\nRead by "
               "position, in the order of Fields to Import, the columns would fill: %s; and the first line "
               "would be imported as a record too.\n\nImport the file this way, with the first line as a record?\n\n"
               "Choose No to import nothing. You can then name the columns of the file as Lanternova names "
               "its fields (View Import Format lists them), or put the fields under Fields to Import in the "
               "order of the file's columns.",
               shownUnknown.join(", "), filled.join(", ")),
        "Import Data", false);
}
