#pragma once

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/person_fields.h"
#include "lanternova/exchange/delimited/import_dates.h"

#include <QStringList>
#include <QVarLengthArray>

#include <array>
#include <functional>

// The fields that the delimited files and the SOAR file carry, one table for each kind of record. A field's number is
// its line in the table; lists of fields keep that number, and saved formats keep the name.
//
// Export and import work on the global records: ScoutData with ParentData and Advancement, AdultData, POCData and
// Activity. The name columns of the award kinds come from the scout index.

enum class CatalogueKind {
    Scouts = 0,
    Adults = 1,
    POCs = 2,
    Activities = 3,
    SpecialAwards = 20,
    Training = 21,
    RankDates = 22,
    AcademicAwards = 23,
    SportsAwards = 24,
    ActivityBadges = 25,
    OtherAdvancement = 26,
    FaithInGod = 27,
};

enum class FieldType {
    Text,   // "Alphanumeric"
    Date,   // "MM/DD/YY"
    Spacer, // "Empty Field": always empty
    Bare,   // a name alone
};

// The phones of one person that an import line gives, by PhoneType, before they are packed into the record.
using StagedPhones = std::array<PHONE_NUMBER, 8>;

// The line of a file being written or read.
struct FieldLine {
    int number = -1; // the record number, or the activity number
    DateFormat dates = DateFormat::Short;
    // Import only: the scout (or adult or POC), then the household's three persons.
    std::array<StagedPhones, 4> phones{};
    // Import only: the order of the dates of the column being read, and whether the file holds dates of both orders.
    DateOrder dateOrder = DateOrder::AsWritten;
    bool bothOrders = false;
    // Import only: what the values could not give whole, for the summary.
    QStringList unreadDates; // each as the field and the text: Date of Birth "2016-13-45"
    QStringList
        eitherDates; // the dates, in the same form, that could be read day first or month first: read month first
    QStringList eitherDayFirst; // and those read day first, as the rest of their column shows
    QStringList cutFields;      // the fields whose values were longer than they hold
    // Which of their relation, sex and guardian the line gives for each person of a household.
    struct Given {
        bool relation = false;
        bool sex = false;
        bool guardian = false;
    };
    std::array<Given, 3> household{};
};

// The values that a field writes. Most fields write one, which is held without a list of its own.
using FieldValues = QVarLengthArray<QString, 1>;
inline FieldValues OneValue(QString value)
{
    FieldValues values;
    values.append(std::move(value));
    return values;
}

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int width = 0;
    bool extendedOnly = false;
    // The values that the field writes: one, or several for a list (skills, groups of dates), or none.
    std::function<FieldValues(const FieldLine&)> get;
    // Stores a column of an import line. Without it the column is skipped.
    std::function<void(FieldLine&, const QString&)> set;
    // The field keeps the line breaks of an imported value; others have a blank for each.
    bool manyLines = false;

    bool Exists() const { return !name.isEmpty(); }
    // "Last Name\tAlphanumeric\t19", as the lists show it.
    QString Line() const;
};

struct FieldCatalogue {
    static constexpr int Lines = 300;
    static constexpr int SkillsLine = 299;
    static constexpr const char* SpacerName = "Empty Field";

    // Line 0 is never used; a field without a name is no line but keeps its number.
    std::array<FieldDef, Lines> fields;
    // Of the basic form, the names that only the extended one gives, by which an import knows an export's columns.
    QStringList extendedNames;

    const FieldDef& operator[](int number) const;
    QString Line(int number) const { return (*this)[number].Line(); }
    // The numbers of the lines that exist, in order.
    std::vector<int> Numbers() const;
};

// The extended form adds what only exports carry (work codes, rank, den, leadership, activity times, course names) and
// so numbers some fields differently; for rank dates it gives one completion date per rank.
FieldCatalogue BuildFieldCatalogue(CatalogueKind kind, bool extended);
// How many catalogues this program has built, for the tests that hold an import to one.
int FieldCataloguesBuilt();

// The name before the first TAB.
QString FieldName(const QString& line);

// Value forms that the exchange files share.
QString ExportPhone(const PHONE_NUMBER& phone);
QString ExportYesNo(std::int32_t flag);
QString ExportDate(const QString& stored, DateFormat format);

// A date of an import file as ParseImportDate reads it, for a field of a line, in the line's date order: a date that
// it could not read is named, and so is one that could be read either way in a file that holds both orders.
QString ReadImportDate(const QString& name, const QString& text, FieldLine& line, bool statusWords = false);
// Copies the staged Work to Other phones that have a number, in that order, into the slots; the rest are dropped.
void PackPhones(const StagedPhones& staged, std::span<PHONE_NUMBER> targets);
