/*
 * Puts whole files through the import and checks what it tells the leader and which rows it
 * stores. Three tests hand a table of cases to Run, with the bytes of each file either written in
 * the case or read by Fixture. The last test works the dialogs itself: it exports the scouts,
 * imports a file that a spreadsheet saved, exports again and compares the lines gained with a
 * roster. Its imports pile up in one pack, so each round needs the export taken at the end of the
 * round before.
 */
#include "tests/exchange/delimited_import_files.h"

#include "tests/support/scratch.h"

#include <QFile>

namespace {

// The blank line at the start makes this a paragraph of its own in the summary. In the cases below
// it stands ahead of the notices about replaced letters and date order, and the order of the
// joined strings is the order expected in the message.
const QString ByName =
    "\n\nThe first line of the file names the fields, and was not imported. Each column was taken by "
    "its name.";

// Twenty-five scouts whose birth dates cannot be read.
ImportCase UnreadDates()
{
    QByteArray file;
    QStringList named;
    std::vector<QString> rows;
    // Each pass adds one record to three lists that must stay in step: the file, the names in the
    // summary and the stored rows. With 25 of them, a summary that cut its list short would no
    // longer match.
    for (int row = 1; row <= 25; ++row) {
        // 31 is too high for a month in either place, so neither day first nor month first can
        // read 31/31/2016, and the record cannot settle the order of its column.
        file += QString("Row%1,Sam,31/31/2016\r\n").arg(row).toUtf8();
        named << QString("Row%1, Sam: Date of Birth \"31/31/2016\"").arg(row);
        // The bar after Sam leaves an empty third cell: the scout is still stored and counted, and
        // only the date is lost.
        rows.push_back(QString("Row%1|Sam|").arg(row));
    }
    return {"every unreadable date is named",
            file,
            {"Date of Birth"},
            Complete(25, "\n\nThese dates could not be read and were left empty: " + named.join("; ") + "."),
            rows};
}

// What a whole file shows (the order of a column's dates, its separator, its encoding, its first line) decides how
// each value is read, and the summary names every record that was given, read or stored otherwise than it was written.
TEST_F(DelimitedImportFiles, WhatTheWholeFileShowsDecidesHowEachValueIsRead)
{
    // Starts with a space, not a blank line, because it follows "it was not imported." in the same
    // paragraph. It belongs to the file "Lee,", whose only record has no First Name, so that 0
    // records come in and the message does not call the import complete.
    const QString mend = " Mend the file, and import what was left out.";
    // The values of a case go by position: name, file, fields chosen besides last and first name,
    // message, stored rows, whether the format is tabs, the answer given, the message after it,
    // and the columns to compare if not those chosen. As an example of a deciding date, 14 cannot
    // be a month, so 14/03/2016 makes its column day first and 02/05/2016 is stored as 05/02/2016.
    // Where 14/03/2016 and 03/25/2016 share a column, 02/05/2016 is read month first and named;
    // 07/07/2016 is not named, being the same day either way.
    Run({
        {"a column that shows it is day first",
         "Lee,Sam,02/05/2016\r\nKim,Al,14/03/2016\r\nPark,Jo,04/07/2015\r\n",
         {"Date of Birth"},
         Complete(3, DayFirst("14/03/2016", "Date of Birth")),
         {"Lee|Sam|05/02/2016", "Kim|Al|03/14/2016", "Park|Jo|07/04/2015"}},
        {"a second date column of small days takes the order that the first shows",
         "Lee,Sam,25/12/2015,03/04/2022\r\nKim,Al,02/05/2016,01/09/2023\r\n",
         {"Date of Birth", "Joined Unit"},
         Complete(2, DayFirst("25/12/2015", "Date of Birth", "Date of Birth and Joined Unit")),
         {"Lee|Sam|12/25/2015|04/03/2022", "Kim|Al|05/02/2016|09/01/2023"}},
        {"a column of both orders names the dates that could be either",
         "Lee,Sam,02/05/2016\r\nKim,Al,14/03/2016\r\nRay,Flo,03/25/2016\r\nOak,Di,07/07/2016\r\n",
         {"Date of Birth"},
         Complete(4, "\n\nThese dates could be day first or month first, as the file holds dates of both orders, and "
                     "were read month first: Lee, Sam: Date of Birth \"02/05/2016\"."),
         {"Lee|Sam|02/05/2016", "Kim|Al|03/14/2016", "Ray|Flo|03/25/2016", "Oak|Di|07/07/2016"}},
        {"columns that show neither order, dotted and slashed, read month first as the leader chose",
         "Lee,Sam,03.12.2005,04/05/2016\r\nKim,Al,01.02.2006,3/12/05\r\n",
         {"Date of Birth", "Joined Unit"},
         DateOrderQuestion + ": 03.12.2005 (Date of Birth, line 1) could be December 3, 2005 or March 12, 2005.",
         {"Lee|Sam|03/12/2005|04/05/2016", "Kim|Al|01/02/2006|03/12/2005"},
         false,
         "No",
         Complete(2,
                  "\n\nNothing in the file shows in which order it writes its dates, and every date in Date of Birth "
                  "and Joined Unit was read month first, as you chose: 03.12.2005 as March 12, 2005.")},
        {"parents given a relation or a sex are named",
         "Lee,Sam,Ann,,F,Bo\r\nKim,Al,Jo,,,\r\n",
         {"Parent #1 First Name", "Parent #1 Relation", "Parent #1 Sex (M/F)", "Parent #2 First Name"},
         Complete(2, "\n\nWhere the file does not say, 3 parents were given the Guardian tick." + Unrelated +
                         "Lee, Sam: parent #1 Ann, Female\nLee, Sam: parent #2 Bo, no sex given\nKim, Al: parent #1 "
                         "Jo, no sex given"),
         {"Lee|Sam|Ann||Female|Bo||Male", "Kim|Al|Jo||Male|||Male"},
         false,
         "OK",
         {},
         {"Parent #1 First Name", "Parent #1 Relation", "Parent #1 Sex (M/F)", "Parent #2 First Name",
          "Parent #2 Relation", "Parent #2 Sex (M/F)"}},
        {"a file of semicolons",
         "Last Name;First Name;Date of Birth\r\nLee;Sam;02/05/2016\r\nKim;Al;1,5\r\n",
         {"Date of Birth"},
         "The file \"import.txt\" is separated by semicolons, as a spreadsheet saves CSV where the comma is the "
         "decimal mark. "
         "Lanternova reads a file separated by commas or by tabs: open it in your spreadsheet and save it again as CSV "
         "with the comma as the field delimiter (Save As, with the filter settings shown), or as Unicode text (tab "
         "delimited), then import that file. Nothing has been imported.",
         {}},
        {"semicolons inside the values of a comma file read as tabs",
         "Lee,Sam,a;b;c\r\nKim,Al,d;e;f\r\n",
         {},
         "No line of this file holds a tab, and every line holds a comma: choose \"Comma delimited\" under Format",
         {},
         true},
        {"an import that stores nothing is not complete",
         "Lee,\r\n",
         {},
         "Nothing was imported - (0 records imported)\n\nThe import stopped at line 1 of the file, which has no First "
         "Name: it was not imported." +
             mend,
         {},
         false,
         "OK"},
        {"UTF-16 without a mark",
         Encoded(QStringEncoder::Utf16LE, QString::fromUtf8("Ram\u00edrez\tAna\r\nLee\tSam\r\n")),
         {},
         Complete(2),
         {"Ram\u00edrez|Ana", "Lee|Sam"},
         true},
        {"a DOS end-of-file mark", "Lee,Sam\r\nKim,Al\r\n\x1A", {}, Complete(2), {"Lee|Sam", "Kim|Al"}},
        {"end-of-file marks between joined files",
         "Lee,Sam\r\nKim,Al\r\n\x1A"
         "Fox,Ben\r\nRay,Jo\x1A"
         "Ash,Bo\r\n\x1A",
         {},
         Complete(5, "\n\nThe file holds an end-of-file mark (Ctrl-Z) inside it, as joining two files leaves one, at "
                     "lines 3 and 4: it was passed over, and the lines after it were read."),
         {"Lee|Sam", "Kim|Al", "Fox|Ben", "Ray|Jo", "Ash|Bo"}},
        {"one Windows-1252 byte in a UTF-8 file",
         "Ram\xC3\xADrez,Ana\r\nMu\xF1oz,Jo\r\nLee,Sam\r\n",
         {},
         Complete(3, "\n\nThe file was read as UTF-8, and these records held letters that are not written so, which "
                     "were read as Windows-1252: Mu\u00f1oz, Jo (line 2)."),
         {"Ram\u00edrez|Ana", "Mu\u00f1oz|Jo", "Lee|Sam"}},
        {"two and five Windows-1252 bytes in a UTF-8 file",
         "Ram\xC3\xADrez,Ana\r\nMu\xF1oz,Jo\r\nLee,Sam\r\nPe\xF1"
         "a,In\xE9s\r\nD\xFCrr,Zo\xEB,B\xE4r\r\n",
         {"Home City"},
         Complete(5, "\n\nThe file was read as UTF-8, and these records held letters that are not written so, which "
                     "were read as Windows-1252: Mu\u00f1oz, Jo (line 2); Pe\u00f1a, In\u00e9s (line 4); D\u00fcrr, "
                     "Zo\u00eb (line 5)."),
         {"Ram\u00edrez|Ana|", "Mu\u00f1oz|Jo|", "Lee|Sam|", "Pe\u00f1a|In\u00e9s|", "D\u00fcrr|Zo\u00eb|B\u00e4r"}},
        {"a file of semicolons whose quoted values hold commas",
         "\"Smith, Jr\";Tom;\"1 Oak St, Apt 2\"\r\n\"Lee\";Sam;\"2 Elm St, Unit 4\"\r\n",
         {"Home Address Line 1"},
         "The file \"import.txt\" is separated by semicolons, as a spreadsheet saves CSV where the comma is the "
         "decimal mark.",
         {}},
        {"letters without a nearest one",
         QString::fromUtf8("Wang,\u738b\r\nKowalski,\u0141ukasz\r\n\u0418\u0432\u0430\u043d\u043e\u0432,Ivan\r\n")
             .toUtf8(),
         {},
         Complete(3, "\n\nLetters that Lanternova cannot store were replaced with the nearest ones in: Kowalski, "
                     "Lukasz.\n\nLetters that Lanternova cannot store, and that have no nearest ones, now hold "
                     "question marks in: Wang, ? (Wang, \u738b in the file); ??????, Ivan (\u0418\u0432\u0430\u043d"
                     "\u043e\u0432, Ivan in the file)."),
         {"Wang|?", "Kowalski|Lukasz", "??????|Ivan"}},
        {"a names line of the leader's own, with digits, left out",
         "Scout Last,Scout First,Street 2,Zip Code,Email 1\r\nLee,Sam,Apt 2,55101,jo@example.org\r\n",
         {"Home Address Line 2", "Home Zip", "Email #1"},
         "The first line looks like column names that Lanternova does not know: Scout Last, Scout First, Street 2, Zip "
         "Code, Email 1. (\"Zip Code\" is not a number, as the values below it are.)",
         {"Lee|Sam|Apt 2|55101|jo@example.org"},
         false,
         "No",
         Complete(1, "\n\nThe first line of the file was left out, as you chose, and each column was read by "
                     "position.")},
        UnreadDates(),
        {"a home address is in the pack's country",
         "Lee,Sam,1 Oak St\r\n",
         {"Home Address Line 1"},
         Complete(1),
         {"Lee|Sam|1 Oak St|US"},
         false,
         "OK",
         {},
         {"Home Address Line 1", "Home Country"}},
    });
}

// Reads a saved import file whole. The open is checked with EXPECT_TRUE because ASSERT_TRUE cannot
// stand in a function that returns a value; if the file cannot be opened, the test fails but the
// caller goes on with empty bytes.
QByteArray Fixture(const QString& name)
{
    QFile file(TestFile("imports/" + name));
    // Opened without QIODevice::Text, so that CR LF, lone LF and the bytes of each encoding reach
    // the import as they were saved. Translated line ends would change the very thing that some
    // cases are about.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Rosters that spreadsheets in a day-first language save, each in its own way, come in with every date right.
TEST_F(DelimitedImportFiles, DayFirstRostersFromSpreadsheetsComeInWithEveryDateRight)
{
    // Used by every case of this test. The order counts: the expected rows hold the date of birth
    // and then the joining date after the two names.
    const QStringList dates{"Date of Birth", "Joined Unit"};
    // DayFirst is given the date that proves the order, the column it stands in, and the columns
    // then read by it. In the first case 14/03/2016 proves it and comes back as 03/14/2016. The
    // proof is quoted from Date of Birth even where Joined Unit has one sooner: in the quoted file
    // Jonas, listed first, joined on 09/14/2023, yet the message quotes Lena's 15.03.2016.
    // Two-digit years gain their century, as 25/12/15 becomes 12/25/2015. The file of semicolons
    // is refused as a whole, so it expects no rows.
    Run({
        {"UTF-8, quoted where needed, LF",
         Fixture("calc-uk.csv"),
         dates,
         Complete(5, ByName +
                         "\n\nLetters that Lanternova cannot store were replaced with the nearest ones in: Kowalski, "
                         "Lukasz." +
                         DayFirst("14/03/2016", "Date of Birth", "Date of Birth and Joined Unit")),
         {"Ram\u00edrez|Ana|05/02/2016|09/01/2023", "Lee|Sam|03/14/2016|09/12/2023",
          "O'Neil, Jr|Tom|11/30/2015|07/04/2024", "Kowalski|Lukasz|07/04/2015|09/25/2022",
          "Nguyen|Bao|01/12/2016|10/03/2023"}},
        {"Windows-1252, two-digit years, CR LF",
         Fixture("calc-windows.csv"),
         dates,
         Complete(4, ByName + DayFirst("25/12/15", "Date of Birth", "Date of Birth and Joined Unit")),
         {"Lef\u00e8vre|Zo\u00e9|05/02/2016|09/01/2023", "Brown|Ella|12/25/2015|10/11/2023",
          "Dubois|Andr\u00e9|08/06/2015|09/13/2022", "Smith|Jack|01/31/2016|06/05/2024"}},
        {"every text quoted, dotted dates, a UTF-8 mark",
         Fixture("calc-quoted.csv"),
         dates,
         Complete(4, ByName + DayFirst("15.03.2016", "Date of Birth", "Date of Birth and Joined Unit")),
         {"M\u00fcller|Jonas|05/02/2016|09/14/2023", "Sch\u00e4fer|Lena|03/15/2016|10/01/2023",
          "\u00d6zt\u00fcrk|Emre|06/07/2015|09/09/2022", "Wei\u00df|Finn|11/11/2015|02/28/2024"}},
        {"tabs in UTF-16 without a mark",
         Fixture("gnumeric-text.txt"),
         dates,
         Complete(4, ByName + DayFirst("19/04/2016", "Date of Birth", "Date of Birth and Joined Unit")),
         {"Garc\u00eda|Luc\u00eda|05/02/2016|09/01/2023", "Jones|Mia|04/19/2016|09/12/2023",
          "Haddad|Omar|10/08/2015|09/30/2022", "Walsh|Se\u00e1n|03/03/2016|11/06/2023"},
         true},
        {"days and months without their zeros",
         Fixture("gnumeric-csv.csv"),
         dates,
         Complete(4, ByName + DayFirst("14/3/2016", "Date of Birth", "Date of Birth and Joined Unit")),
         {"Van Dyke|Noah|05/02/2016|09/01/2023", "Patel|Aarav|03/14/2016|09/12/2023",
          "De la Cruz|Sof\u00eda|04/07/2015|09/20/2022", "Okafor|Chidi|12/10/2015|06/04/2024"}},
        // Saved by the spreadsheet itself, set to English (UK) and to German, from the same dates.
        {"the spreadsheet's own export in English (UK)",
         Fixture("calc-export-uk.csv"),
         dates,
         Complete(3, ByName + DayFirst("14/03/16", "Date of Birth", "Date of Birth and Joined Unit")),
         {"Ram\u00edrez|Ana|05/02/2016|09/01/2023", "Lee|Sam|03/14/2016|09/12/2023",
          "Okafor|Ada|07/04/2015|12/25/2022"}},
        {"the spreadsheet's own export in German, with commas",
         Fixture("calc-export-de.csv"),
         dates,
         Complete(3, ByName + DayFirst("15.03.16", "Date of Birth", "Date of Birth and Joined Unit")),
         {"M\u00fcller|Jonas|05/02/2016|09/14/2023", "Sch\u00e4fer|Lena|03/15/2016|10/01/2023",
          "\u00d6zt\u00fcrk|Emre|06/07/2015|09/09/2022"}},
        // As that spreadsheet saves CSV in German unless told otherwise.
        {"the spreadsheet's own export in German, with semicolons",
         Fixture("calc-export-de-semicolons.csv"),
         dates,
         "The file \"import.txt\" is separated by semicolons, as a spreadsheet saves CSV where the comma is the "
         "decimal mark. "
         "Lanternova reads a file separated by commas or by tabs: open it in your spreadsheet and save it again as CSV "
         "with the comma as the field delimiter (Save As, with the filter settings shown), or as Unicode text (tab "
         "delimited), then import that file. Nothing has been imported.",
         {}},
    });
}

// A file's last corners: an end-of-file mark on a line of its own or inside a value, as joining files or an editor
// leaves one, and a file whose date columns each show an order of their own.
TEST_F(DelimitedImportFiles, EndMarksAndTheDatesOfTwoOrdersAreReadAndNamed)
{
    // The common start of two notices that differ only in how the dates were read. The last case
    // uses it twice, first for the dates read month first and then for those read day first.
    const QString both =
        "\n\nThese dates could be day first or month first, as the file holds dates of both orders, and "
        "were read ";
    // In the last case each column is settled by its own dates. 14/03/2016 makes Date of Birth day
    // first, so 04/05/2016 is stored as 05/04/2016; 12/25/2022 makes Joined Unit month first, so
    // 06/07/2023 stays as it is. Both are still named, because the file as a whole holds both
    // orders. In the first two cases the mark neither ends the data nor adds a record: four and
    // two records are counted.
    Run({
        {"an end-of-file mark on a line of its own is no end of the data",
         Fixture("end-mark-own-line.csv"),
         {},
         Complete(4, "\n\nThe file holds an end-of-file mark (Ctrl-Z) inside it, as joining two files leaves one, at "
                     "line 3: it was passed over, and the lines after it were read."),
         {"Lee|Sam", "Kim|Al", "Fox|Ben", "Ray|Jo"}},
        {"an end-of-file mark inside a value is passed over, and its record named",
         Fixture("end-mark-in-value.csv"),
         {"Home City"},
         Complete(2, "\n\nAn end-of-file mark (Ctrl-Z) stood inside a value of these records, and was passed over: "
                     "Ramirez, Ana (line 1)."),
         {"Ramirez|Ana|Maplewood", "Lee|Sam|St Paul"}},
        {"a day-first column and a month-first one each read their own way, and the dates of either named",
         Fixture("dates-column-orders.csv"),
         {"Date of Birth", "Joined Unit"},
         Complete(2, "\n\nThe file writes its dates in both orders, and each column was read in the order that its own "
                     "dates show: day first in Date of Birth, as 14/03/2016 shows; month first in Joined Unit, as "
                     "12/25/2022 shows." +
                         both + "month first: Kim, Al: Joined Unit \"06/07/2023\"." + both +
                         "day first, as the other dates of their column show: Kim, Al: Date of Birth \"04/05/2016\"."),
         {"Lee|Sam|03/14/2016|12/25/2022", "Kim|Al|05/04/2016|06/07/2023"}},
    });
}

// Ten files that the spreadsheets saved themselves, set to English (UK) and to German, from two rosters: one whose
// days are all 12 or less, and so asked about, and one whose days show their order. Each comes in, and what the
// export then writes is the roster, cell by cell.
TEST_F(DelimitedImportFiles, SpreadsheetsOwnFilesComeBackCellByCell)
{
    // The rosters are written as the export writes them: month first, four-digit years, cells in
    // the order of the exported fields. Here no date has a day above 12, and none has its day
    // equal to its month, so a date read in the wrong order always comes out different: May 12
    // would return as 05/12/2016 instead of 12/05/2016.
    const QStringList small{"M\u00fcller,Jonas,12/05/2016,01/09/2023", "Ram\u00edrez,Ana,03/01/2015,10/04/2022",
                            "Lee,Sam,07/11/2016,02/03/2023", "\u00d6zt\u00fcrk,Emre,10/02/2015,09/12/2022"};
    // The same four scouts, but each date column now holds a day above 12: the 21st in the birth
    // dates, the 19th and the 28th in the joining dates. That settles the order without a
    // question.
    const QStringList large{"M\u00fcller,Jonas,12/05/2016,01/19/2023", "Ram\u00edrez,Ana,03/21/2015,10/04/2022",
                            "Lee,Sam,07/11/2016,02/03/2023", "\u00d6zt\u00fcrk,Emre,10/02/2015,09/28/2022"};
    const struct {
        const char* file;
        // Decides which format is chosen in the dialog, so it has to agree with the separator that
        // the file really uses.
        bool tabs;
        // True for each file of the small roster and false for each of the large one. The file
        // name must agree with it, since the word "small" in the name later picks the roster to
        // compare with.
        bool asked;
    } files[] = {
        {"calc-uk-small.csv", false, true},         {"calc-uk-large.csv", false, false},
        {"calc-de-small.csv", false, true},         {"calc-de-large.csv", false, false},
        {"calc-uk-small-unicode.txt", true, true},  {"calc-de-large-windows.csv", false, false},
        {"gnumeric-uk-small.csv", false, true},     {"gnumeric-de-small.csv", false, true},
        {"gnumeric-uk-small-tabs.txt", true, true}, {"gnumeric-de-small-tabs.txt", true, true},
    };
    // Gives each export a file of its own, "roster 1.csv" to "roster 11.csv": one before the first
    // import and one after each of the ten. A stale file can thus never be read as the newest
    // export.
    int exports = 0;
    // Exports last name, first name and both dates of the scouts, and returns the lines written.
    // It captures by reference so that the counter moves on with each call. The order in which the
    // fields are added is the order of the columns, and has to match the cells of the rosters.
    const auto exported = [&] {
        const QString name = QString("roster %1.csv").arg(++exports);
        OpenFile("Export", "ASCII Delimited...").Choose("Select area:", "Scout Data");
        AddFields({"Last Name", "First Name", "Date of Birth", "Joined Unit"});
        // The comparison below splits lines at commas and expects years of four digits, so both
        // the format and the date style have to be set here.
        leader.Choose("Format:", "Comma delimited").Press("MM/DD/YYYY").Press("Export");
        leader.PickFile(Path(name)).Answer("Export Complete").Press("Close");
        return Lines(name);
    };
    // The state before the first import. Whatever the pack already holds is in these lines and is
    // subtracted later, so the test does not depend on it.
    QStringList before = exported();
    // All ten files go into the same pack, one after another, so the export grows by four lines
    // each round.
    for (const auto& [file, tabs, asked] : files) {
        SCOPED_TRACE(file);
        // The warning comes up before the choices of the import can be made, so it has to be
        // answered first.
        OpenFile("Import", "ASCII Delimited...").Answer("Importing data is a critical operation.");
        leader.Choose("Select area:", "Scout Data").Choose("Format:", tabs ? "Tab delimited" : "Comma delimited");
        AddFields({"Date of Birth", "Joined Unit"});
        // Each fixture goes in under the same name, import.txt, with its bytes unchanged.
        leader.Press("Continue...").PickFile(PutFile("import.txt", Fixture(file)));
        // "Yes" takes the dates as day first, which is how files in English (UK) and German write
        // them. For the large roster no question is expected, and the next message awaited is the
        // summary.
        if (asked)
            leader.Answer(DateOrderQuestion, "Yes");
        leader.Answer(Complete(4)).Press("Close");

        const QStringList now = exported();
        // Starts as the whole new export and is cut down to the lines that this import added. Only
        // one copy goes for each earlier line, because the rosters repeat: after the second small
        // file the export holds each small line twice, and taking out one copy leaves the new
        // four, where removeAll would leave none.
        QStringList added = now;
        for (const QString& line : before)
            added.removeOne(line);
        const QStringList& roster = QString(file).contains("small") ? small : large;
        // Stops the test at once on a wrong count, as the later rounds would be compared against
        // an export that is already off.
        ASSERT_EQ(added.size(), roster.size());
        for (int row = 0; row < roster.size(); ++row) {
            const QStringList cells = roster[row].split(',');
            // Looks the scout up by name, so the test does not rely on the order in which the
            // export lists them. The comma after the first name keeps "Lee,Sam," from matching a
            // longer name that starts the same way. Names are unique within a roster, so the first
            // match is the right one.
            const auto found = std::ranges::find_if(
                added, [&](const QString& line) { return line.startsWith(cells[0] + ',' + cells[1] + ','); });
            // Has to come before the iterator is used below: with no match it is the end of the
            // list and must not be read.
            ASSERT_NE(found, added.end()) << roster[row].toStdString();
            const QStringList written = found->split(',');
            // value() gives an empty string for a column that is not there, so a line that is too
            // short fails the comparison instead of reading past the end of the list.
            for (int cell = 0; cell < cells.size(); ++cell)
                EXPECT_EQ(written.value(cell), cells[cell]) << roster[row].toStdString() << " cell " << cell;
        }
        // Moves the baseline on, so that the next round sees only the lines of its own file.
        before = now;
    }
}

} // namespace
