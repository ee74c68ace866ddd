#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

// How an import file writes its dates, as the whole file shows it. A date of two digits or fewer in each of its first
// two parts shows its order only when one of them is over 12. A spreadsheet writes every date of a file in one order,
// so the file's date columns are read by what they show together: 02/05/2016 beside 14/03/2016 is 2 May, also in
// another column. Where nothing in the file shows the order and some date could be read either way, the leader is
// asked (Undecided).
enum class DateOrder {
    AsWritten, // month first, unless the first part can only be a day or a year
    DayFirst,
    Mixed, // the file holds both orders: each date is read as written, and those that could be either are named
};

// A date of an import file, with any of "/-. " between the parts: YYYYMMDD, or empty when it is none. It is read month
// first, unless its first part has four digits (year, month, day, as spreadsheets write them) or is over 12, or the
// file shows that its column is written day first. A two-digit year is completed as a typed one is; with statusWords,
// "Complete" and the like stand as they are.
QString ParseImportDate(const QString& text, bool statusWords = false, bool dayFirst = false);

// What one date shows of its order.
enum class DateShows { Nothing, DayFirst, MonthFirst, Either };
DateShows ShownOrder(QStringView text);

// The order in which this computer writes dates: day first where its locale's short date puts the day before a month
// written in digits, else month first.
DateOrder ComputerDateOrder();

struct FileDateOrders {
    std::vector<DateOrder> columns;
    std::vector<QString> dayFirst;   // for each column, its first date that can only be day first
    std::vector<QString> monthFirst; // and its first that can only be month first
    std::vector<bool> held;          // for each column, whether it holds a date
    QString either;                  // the file's first date that could be read either way
    int eitherColumn = -1;
    int eitherLine = 0;

    DateOrder Of(int column) const { return column < std::ssize(columns) ? columns[column] : DateOrder::AsWritten; }
    bool Shows(DateShows order) const;
    // Some column shows day first and some month first: a date that could be either is named.
    bool BothOrders() const { return Shows(DateShows::DayFirst) && Shows(DateShows::MonthFirst); }
    // Nothing shows the order, and some date could be read either way.
    bool Undecided() const { return !either.isEmpty() && !Shows(DateShows::DayFirst) && !Shows(DateShows::MonthFirst); }
    // Every column read in the order that the leader chose.
    void Decide(DateOrder order);
};

// The order of each column that dated names, from every record of a file, taken one after the other as the one pass
// over the file reads them.
class DateOrderReader {
public:
    explicit DateOrderReader(const std::vector<bool>& dated);
    void Take(const std::vector<QStringView>& values, int line);
    FileDateOrders Orders() &&;

private:
    const std::vector<bool>& dated;
    FileDateOrders orders;
};

// A date written out in words as it reads in one order ("December 5, 2017"); empty when it is no date in that order.
QString DateInWords(const QString& text, DateOrder order);
