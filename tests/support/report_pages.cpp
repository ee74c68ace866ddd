/*
 * Turns the report held in the global Report into plain text for tests to match, page by page, and
 * saves pictures of it first if the environment asks for them. The text and line forms are both
 * made from the list of pages.
 */
#include "tests/support/report_pages.h"

#include "kvl/foundation/text/format.h"
#include "kvl/reports/painter.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

void SaveShots()
{
    constexpr int MostPages = 3;
    const QString folder = qEnvironmentVariable("LANTERNOVA_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // Each run of characters other than letters, digits and underscores becomes one underscore:
    // test "Prints" with title "Den 1: Wolf" gives "Prints_Den_1_Wolf".
    QString test = Format("%s_%s", testing::UnitTest::GetInstance()->current_test_info()->name(), Report.title);
    test.replace(QRegularExpression("\\W+"), "_");
    for (int page = 0; page < std::min(int(Report.pages.size()), MostPages); ++page)
        PageImage(page, 100).save(Format("%s/page_%s_%d.png", folder, test, page + 1));
}

} // namespace

QStringList ReportPages()
{
    SaveShots();
    QStringList pages;
    for (const int page : AllPages()) {
        QStringList lines;
        for (const PageLine& line : ShownLines(page)) {
            QStringList texts;
            for (const Cell& cell : line.cells) {
                if (!cell.text.trimmed().isEmpty())
                    texts << (cell.layout.IsPicture() ? '[' + QFileInfo(cell.text).fileName() + ']'
                                                      : cell.text.trimmed());
            }
            if (!texts.isEmpty())
                lines << texts.join(" | ");
        }
        // A page without text still adds an empty string, so that an index in the list stays in
        // step with AllPages.
        pages << lines.join('\n');
    }
    return pages;
}

QString ReportText()
{
    return ReportPages().join('\n');
}

QStringList ReportLines()
{
    return ReportText().split('\n');
}
