#pragma once

#include "kvl/foundation/text/entries.h"
#include "lanternova/exchange/delimited/delimited_options.h"
#include "lanternova/exchange/delimited/field_catalogue.h"

// What the Import Data dialog reads: a delimited file as our export writes it or a spreadsheet saves it, in UTF-8,
// UTF-16 or Windows-1252. A first line that names fields of the area, as an export with field names or a spreadsheet
// begins, is no record: the chosen fields are found by those names, except in the award areas, whose columns are
// fixed. Activities, adults, scouts and points of contact are
// added; the award areas replace a list of members found by name.

enum class ImportArea {
    Activities = 0,
    AdultData = 1,
    AdultAwards = 2,
    AdultTraining = 3,
    ScoutData = 4,
    RankDates = 5,
    ActivityBadges = 6,
    AcademicAwards = 7,
    SportsAwards = 8,
    ScoutAwards = 9,
    POCData = 10,
};
inline constexpr int ImportAreaCount = 11;

struct ImportAreaInfo {
    const char* name;
    CatalogueKind catalogue;
    const char* repeatNote;
};
const ImportAreaInfo& InfoOf(ImportArea area);
// The areas that add records; the others have fixed columns.
bool AddsRecords(ImportArea area);
bool UpdatesScouts(ImportArea area);

// The fields are of the basic catalogue; the den is that of an activity import.
using ImportSettings = DelimitedOptions<ImportArea>;

struct ImportResult {
    int count = 0;       // records added or updated
    bool failed = false; // a record could not be read or written; the user has been told
    bool namesSkipped = false;
    bool firstLeftOut = false;   // the leader chose to leave out a first line of names of his own
    QStringList passedOver;      // the named columns that the area has no field for
    QStringList repeated;        // the columns named as an earlier one was, which took the field
    int unchosen = 0;            // the named columns of fields that were not chosen
    QStringList replacedLetters; // the records that took the nearest letters for some, by their stored names
    QStringList lostLetters;     // the records that hold question marks for letters without a nearest one
    QStringList strayLetters;    // the records of a UTF-8 file that held a byte of Windows-1252, with their lines
    QStringList unreadDates;     // each record with the dates it gave that could not be read, and their texts
    QStringList eitherDates;     // each record with its dates that could be day first or month first, and their texts
    QStringList eitherDayFirst;  // the same, of those read day first, as the rest of their column shows
    QString dateOrder;           // in which order the file's dates were read, and what showed it or who chose it
    QStringList endMarks;        // the lines at which an end-of-file mark inside the file was passed over
    QStringList markedValues;    // the records with their lines in whose values such a mark was passed over
    bool firstImported = false;  // the leader chose to import a first line of names of his own as a record
    QStringList cutValues;       // each record with the fields whose values were longer than they hold
    QStringList tooLong;         // the lines of the file that were too long to be read
    QString parentDefaults;      // what the new households' persons were given where the file does not say
    QString stop;                // where and why the import stopped before the end of the file, and what it left
};

// Calls counted after each record. Nothing, after telling the user, when the file cannot be opened or its names line
// lacks a required field, or when the leader cancels a question: about a first line of names of his own, or, where
// nothing in the file shows in which order it writes its dates and some could be read either way, about that order.
std::optional<ImportResult> ImportDelimitedFile(const ImportSettings& settings, const QString& path,
                                                const std::function<void(int)>& counted = {});
