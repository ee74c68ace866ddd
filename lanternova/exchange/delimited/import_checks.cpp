#include "lanternova/exchange/delimited/import_checks.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/outside_text.h"
#include "lanternova/exchange/delimited/import_columns.h"

#include <QFileInfo>

namespace {

// What the values of a column are, as far as a first line of names shows itself against them.
enum class Kind { None, Date, Email, Number, YesNo, Sex };

bool Fits(Kind kind, const QString& value)
{
    const QString text = value.trimmed();
    const auto oneOf = [&](std::initializer_list<const char*> words) {
        return std::ranges::any_of(words,
                                   [&](const char* word) { return text.compare(word, Qt::CaseInsensitive) == 0; });
    };
    switch (kind) {
    case Kind::Date:
        return !ParseImportDate(text).isEmpty() || !ParseImportDate(text, false, true).isEmpty();
    case Kind::Email:
        return text.contains('@');
    case Kind::Number: // a ZIP code, a phone number with its extension, a count
        return std::ranges::any_of(text, IsDigit) &&
               std::ranges::all_of(text, [](QChar c) { return !c.isLetter() || c == 'x' || c == 'X'; });
    case Kind::YesNo:
        return oneOf({"Y", "N", "Yes", "No"});
    case Kind::Sex:
        return oneOf({"M", "F", "Male", "Female"});
    case Kind::None:
        break;
    }
    return false;
}

const char* KindWords(Kind kind)
{
    switch (kind) {
    case Kind::Date:
        return "a date";
    case Kind::Email:
        return "an e-mail address";
    case Kind::Number:
        return "a number";
    case Kind::YesNo:
        return "Yes or No";
    case Kind::Sex:
        return "M or F";
    case Kind::None:
        break;
    }
    return "";
}

Kind KindOf(const FieldDef& field)
{
    const QString& name = field.name;
    if (field.type == FieldType::Date)
        return Kind::Date;
    if (name.contains("Email"))
        return Kind::Email;
    if (name.contains("(Y/N)"))
        return Kind::YesNo;
    if (name.contains("(M/F)"))
        return Kind::Sex;
    for (const char* number : {"Zip", "Phone", "Fax", "Pager", "Voice Mail", "Number of"}) {
        if (name.contains(number))
            return Kind::Number;
    }
    return Kind::None;
}

// The kind of a column by the values below its first line: that of its field when some of them fit it, else the one
// that every one of them fits.
Kind ColumnKind(Kind field, const QStringList& below)
{
    QStringList values = below;
    values.removeIf([](const QString& value) { return value.trimmed().isEmpty(); });
    if (values.isEmpty())
        return Kind::None;
    if (field != Kind::None && std::ranges::any_of(values, [&](const QString& value) { return Fits(field, value); }))
        return field;
    for (const Kind kind : {Kind::Date, Kind::Email, Kind::YesNo, Kind::Sex, Kind::Number}) {
        if (std::ranges::all_of(values, [&](const QString& value) { return Fits(kind, value); }))
            return kind;
    }
    return Kind::None;
}

// The first value of the first line that is not of its column's kind, in words; empty when there is none.
QString NamesShown(const ImportSettings& settings, const QStringList& first, DelimitedReader next)
{
    constexpr int MostRead = 50;
    std::vector<QStringList> below;
    for (int record = 0; record < MostRead && !next.AtEnd(); ++record) {
        DelimitedRecord line = next.Next();
        if (!line.blank)
            below.push_back(std::move(line.values));
    }
    const FieldCatalogue catalogue = BuildFieldCatalogue(InfoOf(settings.area).catalogue, false);
    for (int column = 0; column < std::ssize(first); ++column) {
        if (first[column].trimmed().isEmpty())
            continue;
        QStringList values;
        for (const QStringList& line : below)
            values << line.value(column);
        const Kind field =
            column < std::ssize(settings.fields) ? KindOf(catalogue[settings.fields[column].data]) : Kind::None;
        const Kind kind = ColumnKind(field, values);
        if (kind != Kind::None && !Fits(kind, first[column]))
            return Format("\"%s\" is not %s, as the values below it are", OneLineText(first[column]).left(40),
                          KindWords(kind));
    }
    return {};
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

bool SemicolonSeparated(QStringView text)
{
    constexpr int MostRead = 50;
    DelimitedReader commas(text, ',');
    DelimitedReader tabs(text, '\t');
    DelimitedReader semicolons(text, ';');
    bool any = false;
    for (int record = 0; record < MostRead && !semicolons.AtEnd(); ++record) {
        const DelimitedRecord byCommas = commas.Next();
        const DelimitedRecord byTabs = tabs.Next();
        const DelimitedRecord bySemicolons = semicolons.Next();
        if (byCommas.line != bySemicolons.line || byTabs.line != bySemicolons.line)
            break; // a quoted value took the readings apart
        if (bySemicolons.blank)
            continue;
        if (bySemicolons.values.size() <= std::max(byCommas.values.size(), byTabs.values.size()))
            return false;
        any = true;
    }
    return any;
}

bool SeparatorRefused(const QString& path, QStringView text, bool tabs)
{
    if (SemicolonSeparated(text)) {
        // The name is enough to know the file by; a long path on a line of its own only pushes the advice down.
        Error(Format("The file \"%s\" is separated by semicolons, as a spreadsheet saves CSV where the comma is the "
                     "decimal mark. Lanternova reads a file separated by commas or by tabs: open it in your "
                     "spreadsheet and save it again as CSV with the comma as the field delimiter (Save As, with the "
                     "filter settings shown), or as Unicode text (tab delimited), then import that file. Nothing has "
                     "been imported.",
                     OutsideText(QFileInfo(path).fileName())));
        return true;
    }
    if (const QString needed = FormatNeeded(text, tabs); !needed.isEmpty()) {
        Error(Format("%s\n\nNo line of this file holds a %s, and every line holds a %s: choose \"%s\" under Format "
                     "and import it again. Nothing has been imported.",
                     path, tabs ? "tab" : "comma", tabs ? "comma" : "tab", needed));
        return true;
    }
    return false;
}

FirstLine AskFirstLine(const ImportSettings& settings, const DelimitedRecord& first, DelimitedReader next)
{
    const CatalogueKind kind = InfoOf(settings.area).catalogue;
    const QStringList unknown = UnknownNames(kind, first.values);
    QStringList names = first.values;
    while (!names.isEmpty() && names.back().isEmpty())
        names.removeLast();
    if (!AddsRecords(settings.area) || first.blank || unknown.isEmpty())
        return FirstLine::Record;
    const QString shown = NamesShown(settings, names, next);
    if (shown.isEmpty())
        return FirstLine::Record;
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
    const Answer answer = YesNoCancel(
        Format("The first line looks like column names that Lanternova does not know: %s. (%s.)\n\nRead by "
               "position, in the order of Fields to Import, the columns would fill: %s.\n\nChoose Yes to import "
               "the file this way with the first line as a record too, No to import it this way and leave the first "
               "line out, or Cancel to import nothing. You can then name the columns of the file as Lanternova names "
               "its fields (View Import Format lists them), or put the fields under Fields to Import in the order of "
               "the file's columns.",
               shownUnknown.join(", "), shown, filled.join(", ")),
        "Import Data", Answer::Cancel);
    return answer == Answer::Yes ? FirstLine::Record : answer == Answer::No ? FirstLine::LeftOut : FirstLine::Cancel;
}
