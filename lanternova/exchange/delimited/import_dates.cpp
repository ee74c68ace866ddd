#include "lanternova/exchange/delimited/import_dates.h"

#include "kvl/foundation/text/parse.h"
#include "lanternova/exchange/delimited/delimited_reader.h"

DateShows ShownOrder(QStringView text)
{
    // A time after the date, as some spreadsheets write it, is no part.
    const QStringList parts = ParseString(text.toString(), "/-. ", {.keepEmpty = true, .maxCount = 3});
    const QString year = parts.value(2).trimmed();
    if (parts.size() != 3 || year.isEmpty() || !year[0].isDigit())
        return DateShows::Nothing;
    int numbers[2] = {};
    for (int part = 0; part < 2; ++part) {
        bool digits = false;
        numbers[part] = parts[part].trimmed().size() <= 2 ? parts[part].trimmed().toInt(&digits) : 0;
        if (!digits)
            return DateShows::Nothing; // a year first, or no date
    }
    const auto month = [](int n) { return n >= 1 && n <= 12; };
    const auto day = [](int n) { return n >= 1 && n <= 31; };
    const int first = numbers[0];
    const int second = numbers[1];
    if (!day(first) || !day(second))
        return DateShows::Nothing;
    if (!month(first) && month(second))
        return DateShows::DayFirst;
    if (month(first) && !month(second))
        return DateShows::MonthFirst;
    return month(first) && first != second ? DateShows::Either : DateShows::Nothing;
}

FileDateOrders ReadDateOrders(QStringView text, QChar separator)
{
    struct Seen {
        QString dayFirst;
        bool monthFirst = false;
    };
    std::vector<Seen> seen;
    DelimitedReader reader(text, separator);
    while (!reader.AtEnd()) {
        const QStringList values = reader.Next().values;
        if (std::ssize(values) > std::ssize(seen))
            seen.resize(values.size());
        for (int column = 0; column < std::ssize(values); ++column) {
            const DateShows shows = ShownOrder(values[column]);
            if (shows == DateShows::DayFirst && seen[column].dayFirst.isEmpty())
                seen[column].dayFirst = values[column].trimmed();
            else if (shows == DateShows::MonthFirst)
                seen[column].monthFirst = true;
        }
    }
    FileDateOrders orders;
    for (const Seen& column : seen) {
        const bool dayFirst = !column.dayFirst.isEmpty();
        orders.columns.push_back(dayFirst && column.monthFirst ? DateOrder::Mixed
                                 : dayFirst                    ? DateOrder::DayFirst
                                                               : DateOrder::AsWritten);
        orders.dayFirst.push_back(column.dayFirst);
    }
    return orders;
}
