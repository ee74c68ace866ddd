#include "tests/exchange/delimited_import_files.h"

#include <QLocale>
#include <QPushButton>

namespace {

QString Chosen(const QString& order, const QString& columns, const QString& date, const QString& words)
{
    return QString(
               "\n\nNothing in the file shows in which order it writes its dates, and every date in %1 was read %2, "
               "as you chose: %3 as %4.")
        .arg(columns, order, date, words);
}

QString Asked(const QString& date, const QString& dayFirst, const QString& monthFirst)
{
    return DateOrderQuestion +
           QString(": %1 (Date of Birth, line 1) could be %2 or %3.").arg(date, dayFirst, monthFirst);
}

// Seventy-two scouts born on days of 12 or less, written day first, and what each is then.
ImportCase SeventyTwo()
{
    QByteArray file;
    std::vector<QString> rows;
    for (int row = 0; row < 72; ++row) {
        const int day = row % 12 + 1;
        const int month = (5 * row + row / 12) % 12 + 1;
        const QString last = QString("Row%1").arg(row);
        file += QString("%1,Sam,%2/%3/2016\r\n")
                    .arg(last)
                    .arg(day, 2, 10, QChar('0'))
                    .arg(month, 2, 10, QChar('0'))
                    .toUtf8();
        rows.push_back(
            QString("%1|Sam|%2/%3/2016").arg(last).arg(month, 2, 10, QChar('0')).arg(day, 2, 10, QChar('0')));
    }
    // The first scout's date reads the same both ways; the second's does not.
    return {"72 scouts, answered day first",
            file,
            {"Date of Birth"},
            DateOrderQuestion + ": 02/06/2016 (Date of Birth, line 2) could be June 2, 2016 or February 6, 2016.",
            rows,
            false,
            "Yes",
            Complete(72, Chosen("day first", "Date of Birth", "02/06/2016", "June 2, 2016"))};
}

// A day-first file whose days are all 12 or less shows nothing of its order: the leader is asked before anything
// comes in, with one of its own dates read both ways, and his answer holds for every date of the file.
TEST_F(DelimitedImportFiles, AFileWhoseDatesShowNoOrderIsAskedAbout)
{
    const QByteArray four = "Lee,Sam,5.12.2017,3.1.2023\r\nKim,Al,3.1.2016,11.2.2023\r\nRay,Jo,11.2.2016,7.10.2022\r\n"
                            "Fox,Ben,7.10.2015,5.12.2022\r\n";
    Run({
        {"one scout, answered day first",
         "Lee,Sam,05/12/2017\r\n",
         {"Date of Birth"},
         Asked("05/12/2017", "December 5, 2017", "May 12, 2017"),
         {"Lee|Sam|12/05/2017"},
         false,
         "Yes",
         Complete(1, Chosen("day first", "Date of Birth", "05/12/2017", "December 5, 2017"))},
        {"four scouts with dots, answered day first",
         four,
         {"Date of Birth", "Joined Unit"},
         Asked("5.12.2017", "December 5, 2017", "May 12, 2017"),
         {"Lee|Sam|12/05/2017|01/03/2023", "Kim|Al|01/03/2016|02/11/2023", "Ray|Jo|02/11/2016|10/07/2022",
          "Fox|Ben|10/07/2015|12/05/2022"},
         false,
         "Yes",
         Complete(4, Chosen("day first", "Date of Birth and Joined Unit", "5.12.2017", "December 5, 2017"))},
        {"the same, answered month first",
         four,
         {"Date of Birth", "Joined Unit"},
         Asked("5.12.2017", "December 5, 2017", "May 12, 2017"),
         {"Lee|Sam|05/12/2017|03/01/2023", "Kim|Al|03/01/2016|11/02/2023", "Ray|Jo|11/02/2016|07/10/2022",
          "Fox|Ben|07/10/2015|05/12/2022"},
         false,
         "No",
         Complete(4, Chosen("month first", "Date of Birth and Joined Unit", "5.12.2017", "May 12, 2017"))},
        SeventyTwo(),
        {"Cancel imports nothing", "Lee,Sam,05/12/2017\r\n", {"Date of Birth"}, DateOrderQuestion, {}, false, "Cancel"},
    });
}

// The question offers first the order in which this computer writes dates, so that a month-first computer keeps the
// reading it always had by pressing Enter.
TEST_F(DelimitedImportFiles, TheQuestionOffersThisComputersOrderFirst)
{
    const struct {
        const char* locale;
        const char* offered;
        const char* stored;
    } computers[] = {
        {"en_GB", "Yes", "20171205"},
        {"de_DE", "Yes", "20171205"},
        {"en_US", "No", "20170512"},
        {"C", "No", "20170512"},
    };
    OpenFile("Import", "ASCII Delimited...").Answer("Importing data is a critical operation.");
    leader.Choose("Select area:", "Scout Data").Choose("Format:", "Comma delimited");
    AddFields({"Date of Birth"});
    for (const auto& [locale, offered, stored] : computers) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(locale));
        leader.Press("Continue...")
            .PickFile(PutFile("import.txt", QString("Lee,%1,05/12/2017\r\n").arg(locale).toUtf8()));
        const auto* box = qobject_cast<const QMessageBox*>(leader.Front());
        ASSERT_TRUE(box && box->defaultButton());
        EXPECT_EQ(box->defaultButton()->text().remove('&'), offered);
        leader.Answer(DateOrderQuestion, offered).Answer(Complete(1));
    }
    QLocale::setDefault(QLocale::system());
    leader.Press("Close");
    Reread();
    const std::vector<int> scouts = ScoutIndex.Records();
    for (const auto& [locale, offered, stored] : computers) {
        const auto found = std::ranges::find_if(scouts, [&](int scout) { return ScoutIndex.first[scout] == locale; });
        ASSERT_NE(found, scouts.end()) << locale;
        EXPECT_EQ(StoredScout(*found).birthDate, stored) << locale;
    }
}

} // namespace
