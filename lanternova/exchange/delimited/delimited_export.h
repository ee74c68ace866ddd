#pragma once

#include "kvl/foundation/text/entries.h"
#include "lanternova/exchange/delimited/delimited_options.h"
#include "lanternova/exchange/delimited/field_catalogue.h"
#include "lanternova/exchange/delimited/line_writer.h"

// What the Export Data dialog writes: one line for each activity or member that qualifies, one field for each chosen
// field, or a fixed row for the kinds whose fields are not chosen.

enum class ExportKind {
    Activities = 0,
    AdultData = 1,
    AdultAwards = 2,
    AdultTraining = 3,
    ScoutData = 4,
    RankDates = 5,
    ActivityBadges = 6,
    OtherAdvancement = 7,
    AcademicAwards = 8,
    SportsAwards = 9,
    ScoutAwards = 10,
    FaithInGod = 11,
    POCData = 12,
};
inline constexpr int ExportKindCount = 13;

struct ExportKindInfo {
    const char* name;
    const char* fileName;
    CatalogueKind catalogue;
    bool chosen; // the user picks the fields; otherwise a fixed row follows the names
    const char* repeatNote;
};
// Nothing for a number that is no kind, as from a damaged format file.
const ExportKindInfo* InfoOf(int kind);
const ExportKindInfo& InfoOf(ExportKind kind);
bool IsAdultKind(ExportKind kind);
bool IsScoutKind(ExportKind kind);
// With rankCompletionOnly the rank dates are the six completion dates.
FieldCatalogue ExportCatalogue(ExportKind kind, bool rankCompletionOnly);

struct ExportSettings : DelimitedOptions<ExportKind> {
    bool fieldNames = false;
    bool fullYear = false;
    bool rankCompletionOnly = false;
    // Activities only, with the den.
    QString activityType; // empty for all
    QString start;        // stored dates; empty for no limit
    QString end;
};

// The first line that "Include field names" writes, one name for each field.
QStringList ExportedFieldNames(const Entries& fields);

// The members are those that the kind's filter lets through. The file is replaced only by a complete one; the user
// has been told of any failure.
LineWriter::Saved WriteDelimitedFile(const ExportSettings& settings, const QString& path);
