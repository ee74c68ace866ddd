/*
 * Examines the text of an import file before its records are read, and asks the user where the
 * text alone leaves a doubt. The separator is judged first by counting values under each reading,
 * then by looking for the chosen character. A first line is judged by whether its values are of
 * the same kind as those below it. For dates, DatesOf pairs each column with a name, and the two
 * date functions use these names to word the question or the summary. PassValueMarks is the one
 * function here that changes the text itself.
 */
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
    // The whole value has to be one of the words, in either case: "yes" fits, "yes please" does
    // not.
    const auto oneOf = [&](std::initializer_list<const char*> words) {
        return std::ranges::any_of(words,
                                   [&](const char* word) { return text.compare(word, Qt::CaseInsensitive) == 0; });
    };
    switch (kind) {
    case Kind::Date:
        // Either way of reading is enough, since the question here is only whether the text is a
        // date, not which one.
        return !ParseImportDate(text).isEmpty() || !ParseImportDate(text, false, true).isEmpty();
    case Kind::Email:
        return text.contains('@');
    case Kind::Number: // a ZIP code, a phone number with its extension, a count
        // At least one digit, and no letter but x: "555-0100 x12" fits, while "Zip 2" fails on its
        // letters and "-" for want of a digit.
        return std::ranges::any_of(text, IsDigit) &&
               std::ranges::all_of(text, [](QChar c) { return !c.isLetter() || c == 'x' || c == 'X'; });
    case Kind::YesNo:
        return oneOf({"Y", "N", "Yes", "No"});
    case Kind::Sex:
        return oneOf({"M", "F", "Male", "Female"});
    case Kind::None:
        break;
    }
    // Kind::None fits nothing, so callers test for it before they take a misfit as a sign.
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
    // The type of the field decides before its name does. The names are searched with case
    // counting, so these words must be spelt as the catalogue spells them.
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
    // Empty values are dropped first, because they fit no kind and a single gap would otherwise
    // rule out every kind in the test for all. A column with nothing below its first line has no
    // kind.
    QStringList values = below;
    values.removeIf([](const QString& value) { return value.trimmed().isEmpty(); });
    if (values.isEmpty())
        return Kind::None;
    // One fitting value is enough for the field's own kind, so a ZIP column holding "12345" and
    // "unknown" is still a column of numbers. Without a kind from the field, "unknown" would rule
    // out each kind in turn.
    if (field != Kind::None && std::ranges::any_of(values, [&](const QString& value) { return Fits(field, value); }))
        return field;
    // Number comes last because it is the loosest: "3/4/2001" has digits and no letters, so it
    // would pass as a number before it was tried as a date.
    for (const Kind kind : {Kind::Date, Kind::Email, Kind::YesNo, Kind::Sex, Kind::Number}) {
        if (std::ranges::all_of(values, [&](const QString& value) { return Fits(kind, value); }))
            return kind;
    }
    return Kind::None;
}

// The first value of the first line that is not of its column's kind, in words; empty when there is none.
QString NamesShown(const ImportSettings& settings, const FieldCatalogue& catalogue, const QStringList& first,
                   DelimitedReader next)
{
    // Blank lines count towards this limit too. The reader was passed by value, so reading ahead
    // here does not move the caller's.
    constexpr int MostRead = 50;
    std::vector<QStringList> below;
    for (int record = 0; record < MostRead && !next.AtEnd(); ++record) {
        DelimitedRecord line = next.Next();
        if (!line.blank)
            below.push_back(std::move(line.values));
    }
    for (int column = 0; column < std::ssize(first); ++column) {
        if (first[column].trimmed().isEmpty())
            continue;
        QStringList values;
        // A line too short for this column gives an empty value, which ColumnKind drops.
        for (const QStringList& line : below)
            values << line.value(column);
        // A column beyond the chosen fields has no field to go by, and is judged by its values
        // alone.
        const Kind field =
            column < std::ssize(settings.fields) ? KindOf(catalogue[settings.fields[column].data]) : Kind::None;
        const Kind kind = ColumnKind(field, values);
        // With "Zip Code" above "12345" in a ZIP column the kind is Number, "Zip Code" does not
        // fit it, and the text returned says that it is not a number. The first such column ends
        // the search.
        if (kind != Kind::None && !Fits(kind, first[column]))
            return Format("\"%s\" is not %s, as the values below it are", OneLineText(first[column]).left(40),
                          KindWords(kind));
    }
    return {};
}

// The names of a few things in a sentence: "A", "A and B", "A, B and C".
QString AndList(const QStringList& names)
{
    return names.size() <= 1 ? names.value(0) : names.mid(0, names.size() - 1).join(", ") + " and " + names.back();
}

// The columns of the file that hold dates, each with its name in the summary.
} // namespace

QString FormatNeeded(QStringView text, bool tabs)
{
    // One chosen separator anywhere in the text is enough to let the file pass, even if most lines
    // lack it.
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
            // A single filled line without the other separator leaves the matter open, so no other
            // Format is advised.
            if (!line.contains(other))
                return {};
            any = true;
        }
        // Steps over one character, so a carriage return with a line feed gives an empty line
        // between the two, which the test for blank lines passes over.
        start = end + 1;
    }
    // A text of blank lines only has shown nothing, and gets no advice.
    return !any ? "" : tabs ? "Comma delimited" : "Tab delimited";
}

bool SemicolonSeparated(QStringView text)
{
    constexpr int MostRead = 50;
    // The three readers go through the same text in step, one record each per round, so that their
    // counts can be compared for the same line.
    DelimitedReader commas(text, ',');
    DelimitedReader tabs(text, '\t');
    DelimitedReader semicolons(text, ';');
    bool any = false;
    for (int record = 0; record < MostRead && !semicolons.AtEnd(); ++record) {
        const DelimitedRecord byCommas = commas.Next();
        const DelimitedRecord byTabs = tabs.Next();
        const DelimitedRecord bySemicolons = semicolons.Next();
        // From here on the records no longer cover the same lines and their counts mean nothing
        // together. What the earlier records showed still stands.
        if (byCommas.line != bySemicolons.line || byTabs.line != bySemicolons.line)
            break; // a quoted value took the readings apart
        if (bySemicolons.blank)
            continue;
        // A reading that took a quote for plain text is not the file's, whatever number of values it gives.
        const auto fewer = [&](const DelimitedRecord& other) {
            // For "a;b;c" the semicolons give three values and the other readings one each, so
            // both are fewer.
            return other.plainQuote || other.values.size() < bySemicolons.values.size();
        };
        // One record against semicolons settles it. A line holding just one word has one value in
        // every reading, so neither of the others is fewer and the answer is false.
        if (bySemicolons.plainQuote || !fewer(byCommas) || !fewer(byTabs))
            return false;
        any = true;
    }
    return any;
}

bool SeparatorRefused(const QString& path, QStringView text, bool tabs)
{
    // This test must come before FormatNeeded. With tabs chosen, a file of lines such as "x;1,5;y"
    // holds no tab and a comma in every line, so FormatNeeded would advise "Comma delimited",
    // which would split the decimal numbers.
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

std::vector<qsizetype> PassValueMarks(TextOfFile& read, QChar separator)
{
    // The breaks must be in ascending order, as the binary search below relies on it.
    const std::vector<qsizetype>& breaks = read.addedBreaks;
    if (breaks.empty())
        return {};
    const auto touched = [&](const DelimitedRecord& record) {
        const auto at = std::ranges::lower_bound(breaks, record.begin);
        // The first break at or after the start of the record touches it only if it also lies
        // before the end.
        return at != breaks.end() && *at < record.end;
    };
    // Stays -1 until a filled record without an added break is found. Only such a record shows how
    // many values a line really has; if there is none, no mark is joined.
    qsizetype width = -1;
    for (DelimitedReader reader(read.text, separator); !reader.AtEnd() && width < 0;) {
        const DelimitedRecord record = reader.Next();
        if (!record.blank && !touched(record))
            width = record.values.size();
    }
    return JoinAtValueMarks(read, [&](QStringView before, QStringView after) {
        const QString whole = before.toString() + after.toString();
        // With a width of 3, "Smith,Jo" and "hn,5" join to three values, so the mark stood inside
        // a value. "Smith,John,5" and "Brown,Ann,7" would join to five, so they stay two lines.
        return width >= 0 && DelimitedReader(whole, separator).Next().values.size() <= width;
    });
}

FirstLine AskFirstLine(const ImportSettings& settings, const FieldCatalogue& catalogue, const DelimitedRecord& first,
                       DelimitedReader next)
{
    // An ordinary record also holds values that name no field, so unknown names alone do not raise
    // the question. They only make it worth looking at the lines below.
    const QStringList unknown = UnknownNames(catalogue, first.values);
    QStringList names = first.values;
    // Empty values at the end are dropped so that they are neither listed in the question nor
    // counted among the other columns.
    while (!names.isEmpty() && names.back().isEmpty())
        names.removeLast();
    if (!AddsRecords(settings.area) || first.blank || unknown.isEmpty())
        return FirstLine::Record;
    const QString shown = NamesShown(settings, catalogue, names, next);
    if (shown.isEmpty())
        return FirstLine::Record;
    constexpr int MostShown = 12;
    QStringList filled;
    // Fifteen names give twelve entries here and then "and 3 other columns", which keeps the
    // question short enough to read.
    for (int column = 0; column < std::min<int>(names.size(), MostShown); ++column) {
        // A column past the last chosen field has nothing to fill when the file is read by
        // position.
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
    // Whatever is neither Yes nor No counts as Cancel, so nothing is imported without a clear
    // choice.
    return answer == Answer::Yes ? FirstLine::Kept : answer == Answer::No ? FirstLine::LeftOut : FirstLine::Cancel;
}

DateColumns DatesOf(ImportArea area, const FieldCatalogue& catalogue, const ImportColumns& columns)
{
    DateColumns dates;
    if (!AddsRecords(area)) {
        // These areas have no chosen fields to take names from, so the columns are named by
        // number, counted from one: the first dated column has index 4 and is called "column 5".
        for (int column = 0; column < DelimitedReader::MostValues; ++column) {
            dates.dated.push_back(column >= 4);
            dates.names.push_back(Format("column %d", column + 1));
        }
        return dates;
    }
    // Both lists grow together, one entry for each column of the file, so that a column's index
    // serves for either of them.
    for (const int field : columns.fields) {
        dates.dated.push_back(catalogue[field].type == FieldType::Date);
        dates.names.push_back(catalogue[field].name);
    }
    return dates;
}

std::optional<QString> AskDateOrder(FileDateOrders& orders, const DateColumns& dates)
{
    // The caller must have found a date that can be read both ways, since its text, column and
    // line make up the question. For "3/4/2001" the choice is between 3 April and 4 March.
    const QString date = OneLineText(orders.either).left(40);
    const QString dayFirst = DateInWords(orders.either, DateOrder::DayFirst);
    const QString monthFirst = DateInWords(orders.either, DateOrder::AsWritten);
    const Answer answer = YesNoCancel(
        Format("Nothing in this file shows whether it writes its dates day first or month first: %s (%s, line %d) "
               "could be %s or %s.\n\nChoose Yes to read every date of the file day first (%s as %s), No to read "
               "them month first (as %s), or Cancel to import nothing.",
               date, dates.names[orders.eitherColumn], orders.eitherLine, dayFirst, monthFirst, date, dayFirst,
               monthFirst),
        "Import Data", ComputerDateOrder() == DateOrder::DayFirst ? Answer::Yes : Answer::No);
    // The orders are left undecided here, so the caller has to stop the import.
    if (answer == Answer::Cancel)
        return std::nullopt;
    const DateOrder order = answer == Answer::Yes ? DateOrder::DayFirst : DateOrder::AsWritten;
    // Has to come before the summary is worded, because Named picks the columns by the order they
    // have by then.
    orders.Decide(order);
    return Format("\n\nNothing in the file shows in which order it writes its dates, and every date in %s was read %s, "
                  "as you chose: %s as %s.",
                  dates.Named(orders, order), order == DateOrder::DayFirst ? "day first" : "month first", date,
                  order == DateOrder::DayFirst ? dayFirst : monthFirst);
}

QString ShownDateOrder(const FileDateOrders& orders, const DateColumns& dates)
{
    if (orders.BothOrders()) {
        // Each column that shows one order was read so; a column that shows both, or none, names its dates that could
        // be either.
        QStringList read;
        for (int column = 0; column < std::ssize(orders.columns); ++column) {
            const DateOrder order = orders.columns[column];
            // For a mixed column this picks a month-first date, which does no harm, as the test
            // below leaves such columns out.
            const QString& shows = order == DateOrder::DayFirst ? orders.dayFirst[column] : orders.monthFirst[column];
            if (dates.dated[column] && order != DateOrder::Mixed && !shows.isEmpty())
                read << Format("%s in %s, as %s shows", order == DateOrder::DayFirst ? "day first" : "month first",
                               dates.names[column], OneLineText(shows).left(40));
        }
        return read.isEmpty() ? QString()
                              : Format("\n\nThe file writes its dates in both orders, and each column was read in the "
                                       "order that its own dates show: %s.",
                                       read.join("; "));
    }
    QString note;
    // The first date column of this order that has a date proving it serves as the example, as
    // "25/12/2000" proves day first because there is no month 25. Without such a date the note is
    // empty.
    const auto shown = [&](DateOrder order, const std::vector<QString>& showing, const char* words) {
        const QString columns = dates.Named(orders, order);
        for (int column = 0; column < std::ssize(orders.columns); ++column) {
            if (orders.columns[column] == order && dates.dated[column] && !showing[column].isEmpty())
                return Format("\n\nThe file writes its dates %s, as %s in %s shows, and every date in %s was read so.",
                              words, OneLineText(showing[column]).left(40), dates.names[column], columns);
        }
        return QString();
    };
    note += shown(DateOrder::DayFirst, orders.dayFirst, "day first");
    // Month first is worth telling only where some date could have been read otherwise. If no date
    // was in doubt, nothing was decided for the user.
    if (!orders.either.isEmpty() && !orders.Shows(DateShows::DayFirst))
        note += shown(DateOrder::AsWritten, orders.monthFirst, "month first");
    return note;
}

QString DateColumns::Named(const FileDateOrders& orders, DateOrder order) const
{
    // Columns are matched by index, so the orders and this object must describe the same file.
    QStringList named;
    for (int column = 0; column < std::ssize(orders.columns); ++column) {
        if (orders.columns[column] == order && dated[column] && orders.held[column])
            named << names[column];
    }
    return AndList(named);
}
