#pragma once

#include "kvl/reports/engine.h"

// Ruled tables with a column of names at the left. The header repeats on every page until ResetTable.
//
//     Table.nameWidth = 30; Table.title = "Scouts"; SetTableWidth(5);
//     Table.Add("Bobcat").rule = HeavyRule; Table.Add("Wolf");
//     PrintTableHeader();
//     TableData({{name, {"X", ""}}, {"   " + phone}});

inline constexpr int HeavyRule = 2;

struct TableColumn {
    QString heading;
    int width = 0; // hundredths of an inch
    CellKind alignment = CellKind::Centered;
    int rule = 0; // the weight of the rule after it
};

struct TABLE_HEADER {
    QString title;     // over the names; up to ten lines
    int nameWidth = 0; // characters; 0 leaves the names out
    std::vector<TableColumn> columns;
    bool vertical = true; // the headings are turned; otherwise they are spelled downward, which any file can show
    bool across = false;  // the headings are written as they are, on one line, whatever vertical says
    bool enclose = false; // a rule above the headings
    TableColumn standard; // what a new column starts as

    TableColumn& Add(const CellText& heading = {});
};

inline TABLE_HEADER Table;

// One line of text in a table's row.
struct TableLine {
    QString name;
    QStringList cells;
};

struct TableRowStyle {
    FontSlot nameFont = FontSlot::Data;
    FontSlot cellFont = FontSlot::Data;
    bool closed = true; // by a rule
    bool turned = false;
    bool body = true;
};

void ResetTable();
// These apply to the columns there are and to those added later.
void SetTableWidth(CellWidth width);
// The columns share what the names leave of the page, each up to so many characters.
void SetTableWidth(int nameWidth, int columns, int widest);
void SetTableAlignment(CellKind alignment);

void PrintTableHeader(bool body = false);
// The rule that opens a table.
void EncloseTableHeader();
// One row, kept together.
void TableData(const std::vector<TableLine>& lines, const TableRowStyle& style = {});
// A heading across the whole table.
void TableSectionHeader(const QString& text);
