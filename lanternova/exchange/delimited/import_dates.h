#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

// How a column of an import file writes its dates, as the whole file shows it. A date of two digits or fewer in each of
// its first two parts shows its order only when one of them is over 12; a column is read by what its dates show
// together, so that 02/05/2016 beside 14/03/2016 is 2 May.
enum class DateOrder {
    AsWritten, // nothing shows the order: month first, unless the first part can only be a day or a year
    DayFirst,  // some dates can only be day first, and none only month first
    Mixed,     // both occur: each date is read as written, and those that could be either are named
};

// What one date shows of its order.
enum class DateShows { Nothing, DayFirst, MonthFirst, Either };
DateShows ShownOrder(QStringView text);

struct FileDateOrders {
    std::vector<DateOrder> columns;
    std::vector<QString> dayFirst; // for each column, its first date that can only be day first

    DateOrder Of(int column) const { return column < std::ssize(columns) ? columns[column] : DateOrder::AsWritten; }
};

// The order of each column, from every record of the text.
FileDateOrders ReadDateOrders(QStringView text, QChar separator);
