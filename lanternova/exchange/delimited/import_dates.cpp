/*
 * Reads the dates of an import file and works out whether its day or its month comes first.
 * ShownOrder judges a single date; DateOrderReader collects such judgements column by column as
 * Take is called for one record after another, and Orders then turns them into one DateOrder per
 * column. Decide replaces those orders with a chosen one, so it has an effect only after Orders
 * has filled the columns. ParseImportDate does the conversion to YYYYMMDD, with the order handed
 * in by the caller.
 */
#include "lanternova/exchange/delimited/import_dates.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/parse.h"

#include <QLocale>

namespace {

bool DateMark(QChar c)
{
    return c == '/' || c == '-' || c == '.' || c == ' ';
}

// The number of one or two digits that a part is, blanks aside; -1 when it is none.
int SmallNumber(QStringView part)
{
    part = part.trimmed();
    // A part of more than two characters is refused, so a year in front gives -1 and never passes
    // for a day or month.
    if (part.isEmpty() || part.size() > 2)
        return -1;
    int number = 0;
    for (const QChar c : part) {
        if (!c.isDigit())
            return -1;
        number = 10 * number + c.digitValue();
    }
    return number;
}

} // namespace

QString ParseImportDate(const QString& text, bool statusWords, bool dayFirst)
{
    if (statusWords) {
        for (const char* word : CDate8::Text) {
            // The word is returned in the spelling of the table, whatever case the file used. The
            // entry of asterisks is passed over, so such a text goes on to be read as a date.
            if (text.trimmed().compare(word, Qt::CaseInsensitive) == 0 && QString(word) != "********")
                return word;
        }
    }
    // Empty parts are kept so that the later ones stay at their index: in 5//2016 the year is
    // still part 2.
    const QStringList parts = ParseString(text, "/-. ", {.keepEmpty = true, .maxCount = 3, .maxLength = 4});
    const auto leading = [&](int part) {
        const QString piece = parts.value(part).trimmed();
        qsizetype end = 0;
        while (end < piece.size() && piece[end].isDigit())
            ++end;
        // A part that is missing or does not begin with a digit counts as 0, and "14th" counts as
        // 14.
        return end == 0 ? QString("0") : piece.left(end);
    };
    // A first part of four digits can only be a year; a first part over 12 shows the day first.
    int month = 0;
    int day = 1;
    int year = 2;
    if (leading(0).size() == 4) {
        year = 0;
        month = 1;
        day = 2;
    } else if (dayFirst || leading(0).toInt() > 12) {
        day = 0;
        month = 1;
    }
    // The year keeps as many digits as it was written with, so that 1925 stays 1925.
    const QString written = leading(year);
    // Validate is given month, day and year in that order: 14/03/2016 becomes 3/14/2016, and so
    // does 2016-03-14.
    const QString typed = Format("%d/%d/%s", leading(month).toInt(), leading(day).toInt(),
                                 QString::number(written.size() > 2 ? written.toInt() : written.toInt() % 100));
    const std::optional<CDate8> date = CDate8::Validate(typed);
    return date && date->IsDate() ? date->GetDate() : QString();
}

// Expects trimmed text, as Take passes it: a blank is a mark too, so one in front would make the
// first part empty.
DateShows ShownOrder(QStringView text)
{
    // The first three parts; a time after the date, as some spreadsheets write it, is no part.
    QStringView parts[3];
    qsizetype start = 0;
    for (int part = 0; part < 3; ++part) {
        // After a part that ran to the end of the text, start lies one past the size, where sliced
        // must not be called: 05/2016 has no third part and shows nothing.
        if (start > text.size())
            return DateShows::Nothing;
        qsizetype end = start;
        while (end < text.size() && !DateMark(text[end]))
            ++end;
        parts[part] = text.sliced(start, end - start);
        start = end + 1;
    }
    const QStringView year = parts[2].trimmed();
    if (year.isEmpty() || !year[0].isDigit())
        return DateShows::Nothing;
    const int first = SmallNumber(parts[0]);
    const int second = SmallNumber(parts[1]);
    const auto month = [](int n) { return n >= 1 && n <= 12; };
    const auto day = [](int n) { return n >= 1 && n <= 31; };
    if (!day(first) || !day(second))
        return DateShows::Nothing; // a year first, or no date
    if (!month(first) && month(second))
        return DateShows::DayFirst;
    if (month(first) && !month(second))
        return DateShows::MonthFirst;
    // 02/05 can be read either way, but 05/05 is the same day in both orders and so shows nothing,
    // as does 14/15.
    return month(first) && first != second ? DateShows::Either : DateShows::Nothing;
}

DateOrder ComputerDateOrder()
{
    // dd/MM/yyyy gives DayFirst; M/d/yyyy and yyyy-MM-dd give AsWritten, since the month stands
    // before the day.
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf('d');
    const qsizetype month = format.indexOf('M');
    const bool monthInDigits = month >= 0 && !format.mid(month).startsWith("MMM");
    return day >= 0 && monthInDigits && day < month ? DateOrder::DayFirst : DateOrder::AsWritten;
}

bool FileDateOrders::Shows(DateShows order) const
{
    const std::vector<QString>& shown = order == DateShows::DayFirst ? dayFirst : monthFirst;
    return std::ranges::any_of(shown, [](const QString& date) { return !date.isEmpty(); });
}

void FileDateOrders::Decide(DateOrder order)
{
    for (DateOrder& column : columns)
        column = order;
}

DateOrderReader::DateOrderReader(const std::vector<bool>& dated) : dated(dated)
{
    // The member dated is a reference to the caller's vector, which must outlive the reader. The
    // lists get one entry per column here, so Take can index them freely.
    orders.dayFirst.resize(dated.size());
    orders.monthFirst.resize(dated.size());
    orders.held.resize(dated.size());
}

void DateOrderReader::Take(const std::vector<QStringView>& values, int line)
{
    // A record may have more or fewer values than there are known columns; only those that have
    // both are looked at.
    for (int column = 0; column < std::min(std::ssize(values), std::ssize(dated)); ++column) {
        if (!dated[column])
            continue;
        const QStringView value = values[column].trimmed();
        if (value.isEmpty())
            continue;
        const DateShows shows = ShownOrder(value);
        // A date such as 05/05/2016 or 2016-03-14 shows no order but still makes the column one
        // that holds dates, hence the second test.
        if (!orders.held[column] && (shows != DateShows::Nothing || !ParseImportDate(value.toString()).isEmpty()))
            orders.held[column] = true;
        switch (shows) {
        case DateShows::DayFirst:
            if (orders.dayFirst[column].isEmpty())
                orders.dayFirst[column] = value.toString();
            break;
        case DateShows::MonthFirst:
            if (orders.monthFirst[column].isEmpty())
                orders.monthFirst[column] = value.toString();
            break;
        case DateShows::Either:
            if (orders.either.isEmpty()) {
                orders.either = value.toString();
                orders.eitherColumn = column;
                orders.eitherLine = line;
            }
            break;
        case DateShows::Nothing:
            break;
        }
    }
}

FileDateOrders DateOrderReader::Orders() &&
{
    // A column that shows nothing takes the order that the rest of the file shows, if it shows only one.
    const bool dayFirst = orders.Shows(DateShows::DayFirst);
    const bool monthFirst = orders.Shows(DateShows::MonthFirst);
    // With 14/03/2016 in one column and only 02/05/2016 in another, both come out DayFirst. A
    // column with evidence of its own keeps it, even when the file as a whole is mixed.
    const DateOrder shown = dayFirst && monthFirst ? DateOrder::Mixed
                            : dayFirst             ? DateOrder::DayFirst
                                                   : DateOrder::AsWritten;
    for (std::size_t column = 0; column < dated.size(); ++column) {
        const bool day = !orders.dayFirst[column].isEmpty();
        const bool month = !orders.monthFirst[column].isEmpty();
        orders.columns.push_back(day && month ? DateOrder::Mixed
                                 : day        ? DateOrder::DayFirst
                                 : month      ? DateOrder::AsWritten
                                              : shown);
    }
    // The collected lists are moved out, so the reader is spent after this call.
    return std::move(orders);
}

QString DateInWords(const QString& text, DateOrder order)
{
    const QString date = ParseImportDate(text, false, order == DateOrder::DayFirst);
    return date.isEmpty() ? QString() : CDate8(date).Display(DateFormat::FullName);
}
