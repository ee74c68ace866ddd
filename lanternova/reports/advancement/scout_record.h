#pragma once

#include "kvl/foundation/text/date8.h"
#include "kvl/reports/lists.h"
#include "lanternova/data/records/advancement.h"

#include <functional>

// The parts that the per-scout advancement reports share: each scout on pages of his own, and the lists on them.

struct ScoutPages {
    bool withTigerBadge = false;
    int blankLinesAfter = 0; // under his identification block
    bool continued = true;   // pages that go on with his record are headed by his name
    bool protectedName = true;
    QString note; // at the top of each of his pages
};

// Begins a report whose pages each belong to one scout, saved one file for each under the key, and its first page.
bool StartScoutReport(const QString& key, const QString& title, int titleBlankLines = 1);

// For each scout: reads his records, prints his identification block, makes his family the recipients of his pages,
// prints the sections and ends his pages, so that the next scout starts on a page numbered 1. A scout whose records
// cannot be read ends the report there, so that nobody's pages go to another family. Gives the number printed.
int PrintScoutPages(const std::vector<int>& scouts, const ScoutPages& pages, const std::function<void(int)>& sections);

// A requirement as a list row: its number and its title, split at the label's TAB, and its date.
ListedItem RequirementItem(int entry, bool mask = true);
// "__/__/__" for an empty date with mask.
QString ShownDate(const CDate8& date, bool mask = true);

// Two lists side by side, the right one starting at the top of its own set.
void PrintHalves(const std::vector<ListColumn>& columns, std::vector<ListedItem> left, std::vector<ListedItem> right);
// By the name in the second column, without regard to case, "Elective 2" before "Elective 10".
void SortByElectiveName(std::vector<ListedItem>& items);
// A row for each of a rank's electives, its credits and its name, sorted by name and padded to so many rows. The
// credits are added to the total.
std::vector<ListedItem> ElectiveItems(Rank rank, std::size_t rows, int& total);

// The sections that close a scout's record, those asked for.
struct AwardSections {
    bool academicSports = false;
    bool sortSubjects = false; // by name; otherwise academics, then sports, by number
    bool specialAwards = false;
    bool remarks = false;
    bool signature = false;
};
void PrintAwardSections(const AwardSections& sections);
// The closing sections that an advancement record's remembered options ask for, the subjects not sorted.
template <class RecordOptions>
AwardSections ChosenAwardSections(const RecordOptions& options)
{
    return {.academicSports = options.academicSports != 0,
            .specialAwards = options.specialAwards != 0,
            .remarks = options.remarks != 0,
            .signature = options.signature != 0};
}

// The academic and sports loops and pins of Advancement, as a Cub and as a Webelos scout, by name when sorted.
void PrintSubjectAwards(bool sorted);
void PrintSpecialAwards();
void PrintAdvancementRemarks();
// "Verified", two lines to sign on and the council's line.
void PrintSignatureBlock();
