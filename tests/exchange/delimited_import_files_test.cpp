/*
 * Runs whole import files through the import and compares both what the leader is told and what
 * the pack then holds. A test hands Run a table of cases, each with the bytes of a file, the
 * fields added after Last Name and First Name, the expected message and the stored records.
 * Complete builds the closing message from the number of records and the notes that follow it.
 * Records are written as values joined by "|", in the order of the fields, so a wrong column or a
 * shifted value shows in the comparison.
 */
#include "tests/exchange/delimited_import_files.h"

namespace {

using namespace testing;

// One date that can be read in a single order settles the order for the rest. In the first case
// 14.03.2016 has no month 14, so 03.04.2016 is April 3 and 3/12/05 is December 3; dates that start
// with the year need no such help. In the second case 2/30/05 names no real day, yet its 30 still
// shows month first, and that holds for Joined Unit as well.
TEST_F(DelimitedImportFiles, EveryDateFormASpreadsheetWritesComesIn)
{
    // The values of a case go by position: title, file, added fields, message and stored rows,
    // then, where needed, whether the file is read as tab delimited, the button pressed, the
    // message after that, and the columns to compare. A case that needs a later value must spell
    // out those before it, as the false and "OK" in other tables do.
    Run({
        {"year first, day first and month first",
         "Lee,Sam,2016-05-02\r\nKim,Al,2016/03/14\r\nPark,Jo,14.03.2016\r\nRoy,Ed,03.04.2016\r\nAsh,Bo,25/12/2015\r\n"
         "Fox,Cy,3/12/05\r\nOak,Di,12 3 2005\r\n",
         {"Date of Birth"},
         Complete(7, DayFirst("14.03.2016", "Date of Birth")),
         {"Lee|Sam|05/02/2016", "Kim|Al|03/14/2016", "Park|Jo|03/14/2016", "Roy|Ed|04/03/2016", "Ash|Bo|12/25/2015",
          "Fox|Cy|12/03/2005", "Oak|Di|03/12/2005"}},
        {"dates that cannot be read are named with their texts",
         "Lee,Tim,2016-13-45,1/1/2017\r\nKim,Ann,next May,\r\nRay,Flo,2/30/05,7/4/2019\r\n",
         {"Date of Birth", "Joined Unit"},
         Complete(3,
                  "\n\nThese dates could not be read and were left empty: Lee, Tim: Date of Birth \"2016-13-45\"; "
                  "Kim, Ann: Date of Birth \"next May\"; Ray, Flo: Date of Birth \"2/30/05\".\n\nThe file writes its "
                  "dates month first, as 2/30/05 in Date of Birth shows, and every date in Date of Birth and Joined "
                  "Unit was read so."),
         {"Lee|Tim||01/01/2017", "Kim|Ann||", "Ray|Flo||07/04/2019"}},
    });
}

// A spreadsheet's own file, and a file of the other Format, are refused in words that say what to do.
TEST_F(DelimitedImportFiles, AFileThatIsNoTextOrOfTheOtherFormatIsRefused)
{
    // Both refusals of a file that is no text end in these words, so a change of wording is made
    // here once.
    const QString save = "which Lanternova cannot import. Open it in your spreadsheet and save it as CSV (comma "
                         "delimited) or as Unicode text (tab delimited), then import that file. Nothing has been "
                         "imported.";
    // The lengths 10 and 17 are needed because the literals hold zero bytes, at which a plain C
    // string would end. The second one counts 9 bytes for the first line, 4 raw bytes and 4 for
    // ",x" with its line end; change the literal and the number must follow. The expected message
    // may be just a part of the one shown, as in the last case, whose final true reads a comma
    // file as tab delimited.
    Run({
        {"a workbook",
         QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10) + "[Content_Types].xml",
         {},
         "This file is a spreadsheet's own file (a workbook) or another zip file, " + save,
         {}},
        {"NUL bytes", QByteArray("Lee,Sam\r\n\0\0\x01\x02,x\r\n", 17), {}, "This file is not text, " + save, {}},
        {"tabs read as commas",
         "Last Name\tFirst Name\r\nLee\tSam\r\nKim\tAl\r\n",
         {},
         "No line of this file holds a comma, and every line holds a tab: choose \"Tab delimited\" under Format and "
         "import it again. Nothing has been imported.",
         {}},
        {"commas read as tabs", "Lee,Sam\r\nKim,Al\r\n", {}, "choose \"Comma delimited\" under Format", {}, true},
    });
}

// The import stops where a record has no name, as it always has, but says where, why, and what it left.
TEST_F(DelimitedImportFiles, AStopMidFileSaysWhereAndWhatWasLeft)
{
    // Closes each note about a stop, whatever the reason for it.
    const QString mend = " Mend the file, and import what was left out.";
    Run({
        {"a record without a first name",
         "Jones,Ned\r\nBlank,\r\nLee,Cy\r\nKim,Al\r\n",
         {},
         Complete(1, "\n\nThe import stopped at line 2 of the file, which has no First Name: it and the 2 lines after "
                     "it were not imported." +
                         mend),
         {"Jones|Ned"}},
        {"a blank line",
         "Jones,Ned\r\n\r\nLee,Cy\r\n",
         {},
         Complete(1, "\n\nThe import stopped at line 2 of the file, which is blank: the 1 line after it was not "
                     "imported." +
                         mend),
         {"Jones|Ned"}},
        {"a spreadsheet's empty row",
         "Jones,Ned,\r\n,,\r\nLee,Cy,\r\n,,\r\n,,\r\n",
         {"Grade"},
         Complete(1, "\n\nThe import stopped at line 2 of the file, which is blank: the 1 line after it was not "
                     "imported." +
                         mend),
         {"Jones|Ned|"}},
        {"empty rows at the end are no stop", "Jones,Ned,\r\n,,\r\n\r\n", {"Grade"}, Complete(1), {"Jones|Ned|"}},
        {"the last line without a name",
         "Jones,Ned\r\n,Al\r\n",
         {},
         Complete(1,
                  "\n\nThe import stopped at line 2 of the file, which has no Last Name: it was not imported." + mend),
         {"Jones|Ned"}},
    });
}

// Every line end a spreadsheet writes ends a record, and a line too long to read is refused whole and named.
TEST_F(DelimitedImportFiles, LineEndsAndLongLines)
{
    // One character more than the 19,999 that a line may hold, so this value alone is past the
    // limit whatever stands around it.
    const QByteArray a(20000, 'a');
    const QString tooLong = "\n\nThese lines of the file were not imported, as each is longer than 19,999 characters: ";
    Run({
        {"CR alone",
         "Last Name,First Name\rCr,Sam\rCr2,Tom\r",
         {},
         Complete(2, "\n\nThe first line of the file names the fields, and was not imported. Each column was taken by "
                     "its name."),
         {"Cr|Sam", "Cr2|Tom"}},
        {"mixed line ends",
         "Lee,Sam\r\nKim,Al\rFox,Ben\nRay,Jo",
         {},
         Complete(4),
         {"Lee|Sam", "Kim|Al", "Fox|Ben", "Ray|Jo"}},
        {"a line past the limit",
         "Lee,Sam\r\nLong," + a + "\r\nKim,Al\r\n",
         {},
         Complete(2, tooLong + "line 2."),
         {"Lee|Sam", "Kim|Al"}},
        {"a quoted value past the limit",
         "Lee,Sam\r\n\"a,a\r\n" + a + "\",b\r\nKim,Al\r\n\"Ray\",\"Jo\"",
         {},
         Complete(3, tooLong + "line 2."),
         {"Lee|Sam", "Kim|Al", "Ray|Jo"}},
    });
}

// Text marks as programs write them, and letters that show nothing, come in as the leader sees the names.
TEST_F(DelimitedImportFiles, TextMarksAndInvisibleLetters)
{
    const QString names = "\n\nThe first line of the file names the fields, and was not imported. Each column was "
                          "taken by its name.";
    // Both accented letters can be stored, so the cases that use these lines expect no note about
    // replaced letters.
    const QString lines = QString::fromUtf8("Last Name,First Name\r\nL\u00f3pez,Jos\u00e9\r\n");
    // The UTF-32 mark starts with the same two bytes, FF FE, as the UTF-16 one, so the longer mark
    // has to be ruled out first; its length of 4 keeps the two zero bytes. Where two marks stand
    // in a row, the second tells the encoding. Zero-width letters are dropped, which counts as a
    // replacement and is reported. A last name of nothing but combining marks ends up empty, and
    // so stops the import like a missing one.
    Run({
        {"UTF-32",
         QByteArray("\xFF\xFE\0\0", 4) + Encoded(QStringEncoder::Utf32LE, lines),
         {},
         Complete(1, names),
         {"L\u00f3pez|Jos\u00e9"}},
        {"a UTF-8 mark before a UTF-16 one",
         "\xEF\xBB\xBF\xFF\xFE" + Encoded(QStringEncoder::Utf16LE, lines),
         {},
         Complete(1, names),
         {"L\u00f3pez|Jos\u00e9"}},
        {"zero-width letters",
         QString::fromUtf8("Sm\u200Bi\u200Bth\u200B,Tom\uFEFF\r\n").toUtf8(),
         {},
         Complete(1, "\n\nLetters that Lanternova cannot store were replaced with the nearest ones in: Smith, Tom."),
         {"Smith|Tom"}},
        {"a name of marks alone",
         QString::fromUtf8("Lee,Sam\r\n\u0301\u0308,Al\r\nKim,Jo\r\n").toUtf8(),
         {},
         Complete(1, "\n\nThe import stopped at line 2 of the file, which has no Last Name: it and the 1 line after it "
                     "were not imported. Mend the file, and import what was left out."),
         {"Lee|Sam"}},
    });
}

// A first line of the leader's own names is asked about before anything comes in: what it holds against the kinds of
// its columns shows it, and the leader chooses how the file comes in.
TEST_F(DelimitedImportFiles, ColumnNamesThatLanternovaDoesNotKnowAreAskedAbout)
{
    // The end of the question, which spells out what each of the three buttons does.
    const QString choose = "Choose Yes to import the file this way with the first line as a record too, No to import "
                           "it this way and leave the first line out, or Cancel to import nothing.";
    // The words "Zip Code" above 55101 give the first line away, as the values below are numbers.
    // Columns are paired with Last Name, First Name and then the added fields in their order, so
    // Address, the third, would land in Middle Initial. The second case has four columns for three
    // fields, which leaves Den without one. There Yes counts the names line too, hence 2 records,
    // and the message after the answer is the eighth value.
    Run({
        {"Cancel imports nothing",
         "Scout Last,Scout First,Address,Zip Code,Birthday,Parent Email\r\nLee,Sam,1 Oak St,55101,5/2/2016,"
         "jo@example.org\r\n",
         {"Middle Initial", "Suffix", "Nickname", "Home Address Line 1"},
         "The first line looks like column names that Lanternova does not know: Scout Last, Scout First, Address, Zip "
         "Code, Birthday, Parent Email. (\"Zip Code\" is not a number, as the values below it are.)\n\nRead by "
         "position, in the order of Fields to Import, the columns would fill: Scout Last as Last Name, Scout First as "
         "First Name, Address as Middle Initial, Zip Code as Suffix, Birthday as Nickname, Parent Email as Home "
         "Address Line 1.\n\n" +
             choose,
         {},
         false,
         "Cancel"},
        {"Yes imports the line too",
         "Surname,Given,Postcode,Den\r\nLee,Sam,55101,Wolf\r\n",
         {"Home Zip"},
         "the columns would fill: Surname as Last Name, Given as First Name, Postcode as Home Zip, Den not at all.",
         {"Surname|Given|Postcode", "Lee|Sam|55101"},
         false,
         "Yes",
         Complete(2, "\n\nThe first line of the file was imported as a record, as you chose, and each column was read "
                     "by position.")},
    });
}

// Thirty records whose names and dates each need a word: the summary names every one.
ImportCase ManyNamed()
{
    QByteArray file;
    std::vector<QString> rows;
    QStringList replaced;
    QStringList cut;
    QStringList dates;
    // Each row calls for three notes at once: a letter that is replaced, a first name of 21
    // letters cut to 15, and a month 13 that leaves the date empty, which is why the stored row
    // ends in "|". The notes name the record as stored, so they say Nguyen0 and Christopher-Ale
    // and not what the file holds.
    for (int row = 0; row < 30; ++row) {
        const QString last = QString("Nguyen%1").arg(row);
        file += QString::fromUtf8("Nguy\u1ec5n%1,Christopher-Alexander,2016-13-01\r\n").arg(row).toUtf8();
        rows.push_back(last + "|Christopher-Ale|");
        replaced << last + ", Christopher-Ale";
        cut << last + ", Christopher-Ale (First Name)";
        dates << last + ", Christopher-Ale: Date of Birth \"2016-13-01\"";
    }
    // Records in a note are parted by semicolons, with a full stop after the last; 30 rows in
    // three notes make 90 entries, none of them shortened away.
    const auto named = [](const QStringList& records) { return records.join("; ") + "."; };
    return {"many records",
            file,
            {"Date of Birth"},
            Complete(30, "\n\nLetters that Lanternova cannot store were replaced with the nearest ones in: " +
                             named(replaced) + "\n\nValues longer than their fields hold were cut in: " + named(cut) +
                             "\n\nThese dates could not be read and were left empty: " + named(dates)),
            rows};
}

// A value longer than its field is cut there as before, and named with the record as it was stored.
TEST_F(DelimitedImportFiles, ValuesPastTheirFieldAreNamed)
{
    // 40 characters, of which the field keeps 29: the 9 and 28 of the x.
    const QString address = '9' + QString(39, 'x');
    // Two cut fields of one record share an entry, with both names in its brackets. The "ok" in
    // Remarks shows that a value which is too long does not run into the column after it. The last
    // name of 24 letters keeps 19.
    Run({
        {"a first name and an address past their fields",
         ("Lee,Christopher-Alexander," + address +
          ",ok\r\nKim,Al,1 Oak St,ok\r\nWolfeschlegelsteinhausen,Ed,2 Elm "
          "St,ok\r\n")
             .toUtf8(),
         {"Home Address Line 1", "Remarks"},
         Complete(3, "\n\nValues longer than their fields hold were cut in: Lee, Christopher-Ale (First Name, Home "
                     "Address Line 1); Wolfeschlegelsteinh, Ed (Last Name)."),
         {"Lee|Christopher-Ale|9" + QString(28, 'x') + "|ok", "Kim|Al|1 Oak St|ok",
          "Wolfeschlegelsteinh|Ed|2 Elm St|ok"}},
        ManyNamed(),
    });
}

// A file of 10 MB is read only as far as the pack has room, and the summary says how many lines it left.
TEST_F(DelimitedImportFiles, AFileLargerThanThePackIsReadUpToWhatThePackHolds)
{
    QByteArray file = "Last Name,First Name,Remarks\r\n";
    std::vector<QString> rows;
    const QByteArray remarks(90, 'r');
    // The file grows by size and not by a count of rows, while the expected rows end at one fewer
    // than the capacity of the index. The file must hold more rows than that, or there would be no
    // stop to report.
    for (int row = 1; file.size() < 10'000'000; ++row) {
        const QByteArray last = "Row" + QByteArray::number(row);
        file += last + ",Sam," + remarks + "\r\n";
        if (row < ScoutIndex.Capacity)
            rows.push_back(last + "|Sam|" + remarks);
    }
    // Line ends less the one of the names line, which gives the number of scouts in the file.
    const qsizetype lines = file.count('\n') - 1;
    Run({{"10 MB of rows",
          file,
          {"Remarks"},
          "The maximum number of scouts has already been reached.",
          rows,
          false,
          "OK",
          Complete(
              int(rows.size()),
              QString("\n\nThe import stopped at line %1 of the file, as there is no room for more: it and the "
                      "%2 lines after it were not imported.\n\nThe first line of the file names the fields, and was "
                      "not imported. Each column was taken by its name.")
                  .arg(rows.size() + 2)
                  .arg(lines - rows.size() - 1))}});
}

// A parent whom the file does not name is not made, and what it says of one is kept. A relation is never guessed: a
// sex does not give one, and nor does the parent's place, so it stays empty where the file says nothing; a relation
// that names a sex gives it. The parents left without a relation are listed one a line, apart from the rest.
TEST_F(DelimitedImportFiles, ParentsTheFileDoesNotDescribe)
{
    // A Guardian column that is there but blank means No; a missing column gives the tick. The
    // first file has the column for parent #2 alone, so the 4 ticks are those of Jo, Mary, Dee and
    // Flo, while Bo and Gus get No. In the second file neither parent has one, and both are
    // ticked. Jo is stored as Male but listed with "no sex given", so that the default is not
    // taken for the file's word. The second case compares more columns than it imports, to show
    // what was filled in.
    Run({
        {"without relation or sex, with one of the two, with both",
         "Lee,Sam,Jo,,,,,,\r\nKim,Al,Mary,,F,Bo,,M,\r\nRay,Cy,Dee,Mother,,Ed,Step-father,,N\r\nOak,Di,Flo,Other,,Gus,"
         "Father,M,\r\n",
         {"Parent #1 First Name", "Parent #1 Relation", "Parent #1 Sex (M/F)", "Parent #2 First Name",
          "Parent #2 Relation", "Parent #2 Sex (M/F)", "Parent #2 Guardian (Y/N)"},
         Complete(4, "\n\nWhere the file gives no sex, these parents took the one that their relation names: Ray, Cy: "
                     "parent #1 Dee (Mother: Female); Ray, Cy: parent #2 Ed (Step-father: Male).\n\nThe file gives no "
                     "sex for these parents, and their relation names none, so each is Male until you set it: Oak, Di: "
                     "parent #1 Flo (Other).\n\nWhere the file does not say, 4 parents were given the Guardian tick." +
                         Unrelated +
                         "Lee, Sam: parent #1 Jo, no sex given\nKim, Al: parent #1 Mary, Female\nKim, Al: parent #2 "
                         "Bo, Male"),
         {"Lee|Sam|Jo||Male|||Male|No", "Kim|Al|Mary||Female|Bo||Male|No",
          "Ray|Cy|Dee|Mother|Female|Ed|Step-father|Male|No", "Oak|Di|Flo|Other|Male|Gus|Father|Male|No"}},
        {"a file without the columns",
         "Lee,Ned,Mary,Tom\r\n",
         {"Parent #1 First Name", "Parent #2 First Name"},
         Complete(1, "\n\nWhere the file does not say, 2 parents were given the Guardian tick." + Unrelated +
                         "Lee, Ned: parent #1 Mary, no sex given\nLee, Ned: parent #2 Tom, no sex given"),
         {"Lee|Ned|Mary||Male|Yes|Tom||Male|Yes"},
         false,
         "OK",
         {},
         {"Parent #1 First Name", "Parent #1 Relation", "Parent #1 Sex (M/F)", "Parent #1 Guardian (Y/N)",
          "Parent #2 First Name", "Parent #2 Relation", "Parent #2 Sex (M/F)", "Parent #2 Guardian (Y/N)"}},
    });
}

} // namespace
