/*
 * Lists the chosen fields as a numbered report. The same builder serves the first run and the
 * preview, so it reads nothing but the format it is given.
 */
#include "lanternova/exchange/delimited/field_format_report.h"

#include "kvl/reports/paragraphs.h"
#include "lanternova/common/report_start.h"

namespace {

const Layouts Columns{Centered(10), Left(40), Left(20), Centered(10)};

bool BuildFieldFormat(const FieldFormat& format)
{
    if (!StartReport())
        return false;
    Header.title = format.title;
    Header.subtitle = format.area;
    Header.subtitle.blankLines = 0;
    Column = {{{"Num", Columns[0]}, {"Field Description", Columns[1]}, {"Type", Columns[2]}, {"Size", Columns[3]}}};
    StartPage();
    int number = 0;
    for (const Entry& row : format.rows) {
        // A row such as "Last Name\tAlphanumeric\t19" splits into name, type and size. value()
        // gives an empty string for a part that is absent, so a name alone prints with blank
        // columns.
        const QStringList parts = row.text.split('\t');
        QString type = parts.value(1);
        QString size = parts.value(2);
        if (format.fullYear && type == "MM/DD/YY") {
            type = "MM/DD/YYYY";
            size = "10";
        }
        Block block;
        block.Add(Columns, {QString::number(++number), parts.value(0), type, size});
        BuildReportLines(block);
    }
    if (!format.note.isEmpty()) {
        BlankLine();
        PrintParagraph(format.note);
    }
    return EndReport();
}

} // namespace

void PrintFieldFormat(const FieldFormat& format)
{
    // The lambda holds its own copy of the format, as it may run after the caller's object is
    // gone.
    if (BuildFieldFormat(format))
        PreviewReport([format] { return BuildFieldFormat(format); });
}
