#pragma once

#include "kvl/foundation/text/date8.h"
#include "kvl/reports/tables.h"

// The tables of scouts against what they have earned:
//
//     BeginScoutMatrix({{"Bobcat", true}, {"Wolf"}}, {.nameWidth = 30, .columnWidth = 3, .vertical = vertical});
//     PrintTableHeader();
//     MatrixRow({name, phone}).Date(bobcat).Mark(!wolf.IsEmpty()).Print();

struct MatrixColumn {
    QString heading;
    bool heavy = false; // a heavy rule after it
};

struct MatrixLayout {
    int nameWidth = 30;
    int columnWidth = 3;  // characters
    bool share = false;   // the columns share what the names leave of the page, each up to columnWidth
    bool vertical = true; // turned headings; otherwise spelled downward, which any file can show
    QString title;        // over the names
};

void BeginScoutMatrix(const std::vector<MatrixColumn>& columns, const MatrixLayout& layout);

// One row of a matrix, one or two lines deep; each cell takes the next column.
class MatrixRow {
public:
    explicit MatrixRow(QStringList label) : label(std::move(label)) {}

    MatrixRow& Text(const QString& first, const QString& second = {});
    // "X" when on.
    MatrixRow& Mark(bool on) { return Text(on ? "X" : ""); }
    // The month over the year; a status word such as "Complete" is done without a month, and gives "X".
    MatrixRow& Date(const CDate8& date);
    // Empty for 0.
    MatrixRow& Count(int count) { return Text(count == 0 ? QString() : QString::number(count)); }

    void Print(const TableRowStyle& style = {}) const;

private:
    QStringList label;
    QStringList first;
    QStringList second;
};
