/*
 * Writes the records of one kind to a delimited text file. WriteDelimitedFile sets the global
 * records aside, and Export then goes through the members of a filter, or the activities, reading
 * the data into the global records and adding a line for each one that is wanted. Kinds with
 * chosen fields get their values from the catalogue's getters; the others write the names from the
 * index and then the values of FixedRow. The file is saved only after the records have been gone
 * through, so a member that cannot be read means that nothing is saved.
 */
#include "lanternova/exchange/delimited/delimited_export.h"

#include "lanternova/common/member_filters.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/store/borrowed_activities.h"
#include "lanternova/exchange/delimited/borrowed_records.h"

namespace {

// InfoOf uses the number of the ExportKind as the index, so the rows must stand in the order of
// that enum. The flag tells whether the lines are made from chosen fields or by FixedRow.
constexpr std::array<ExportKindInfo, ExportKindCount> Kinds{{
    {"Activities", "Activity.txt", CatalogueKind::Activities, true, ""},
    {"Adult Data", "Adult.txt", CatalogueKind::Adults, true, ""},
    {"Adult Special Awards", "Adult Awards.txt", CatalogueKind::SpecialAwards, false,
     "*Repeat for each special award in the adult record"},
    {"Adult Training", "Adult Training.txt", CatalogueKind::Training, false,
     "*Repeat for each training course in the adult record"},
    {"Scout Data", "Scout.txt", CatalogueKind::Scouts, true, ""},
    {"Scout Rank Dates", "Rank Dates.txt", CatalogueKind::RankDates, false, ""},
    {"Webelos Activity Badges", "Webelos Activity.txt", CatalogueKind::ActivityBadges, false, ""},
    {"Other Advancement", "Other Advancement.txt", CatalogueKind::OtherAdvancement, true, ""},
    {"Scout Academic Awards", "Academic Awards.txt", CatalogueKind::AcademicAwards, false,
     "*Repeat for each academic award in the scout record"},
    {"Scout Sports Awards", "Sports Awards.txt", CatalogueKind::SportsAwards, false,
     "*Repeat for each sports award in the scout record"},
    {"Scout Special Awards", "Scout Awards.txt", CatalogueKind::SpecialAwards, false,
     "*Repeat for each special award in the scout record"},
    {"Faith In God", "Faith In God.txt", CatalogueKind::FaithInGod, false, ""},
    {"POC Data", "POC.txt", CatalogueKind::POCs, true, ""},
}};

// The name columns that the award kinds take from the index.
template <class Index>
QStringList IndexNames(const Index& index, int number)
{
    // The order is that of the columns from BuildIndexNames, and UpdateMemberList reads the names
    // back from the same four places.
    return {index.last[number], index.first[number], index.initial[number], index.suffix[number]};
}

QStringList Dated(const auto& dates, DateFormat format)
{
    // A date that is not set still takes its field, since the import goes by position: requirement
    // 0 is read from column 4, requirement 1 from column 5.
    QStringList values;
    for (const DateText& date : dates)
        values << ExportDate(date, format);
    return values;
}

QStringList AwardPairs(const SpecialAwardList& awards, DateFormat format)
{
    QStringList values;
    for (int i = 0; i < SpecialAwardList::Capacity; ++i) {
        // Empty slots are left out and the rest closed up, because FillPairs stops at the first
        // empty name when such a file is read.
        if (!awards.name[i].IsEmpty())
            values << awards.name[i] << ExportDate(awards.date[i], format);
    }
    return values;
}

QStringList SubjectPairs(SubjectKind kind, DateFormat format)
{
    QStringList values;
    // The Cub awards must come first. When the day he became a Webelos is not known, FillSubjects
    // takes the first date of an award as the Cub's and a repeat as the Webelos's.
    for (const bool webelos : {false, true}) {
        const SubjectAwards& awards = Advancement.Subjects(kind, webelos);
        // The number of an award is twice its subject, plus 1 for the pin, as FillSubjects works
        // it out: award 7 is the pin of subject 3.
        for (int award = 0; award < AwardSlots; ++award) {
            if (!awards.dates[award].IsEmpty())
                values << AdvancementDefs.SubjectAward(kind, award).name << ExportDate(awards.dates[award], format);
        }
    }
    return values;
}

// The row of a kind whose fields are not chosen, after the four names.
QStringList FixedRow(const ExportSettings& settings, DateFormat format)
{
    switch (settings.area) {
    case ExportKind::AdultAwards:
        return AwardPairs(AdultData.specialAwards, format);
    case ExportKind::AdultTraining: {
        QStringList values;
        const TrainingList& training = AdultData.training;
        for (int i = 0; i < TrainingList::Capacity; ++i) {
            // A slot without a code is free. The three values follow the course, code and date
            // columns of BuildAwardKind.
            if (!training.code[i].IsEmpty())
                values << UserList.TrainingName(training.code[i], CourseText::NameAndCode) << training.code[i]
                       << ExportDate(training.date[i], format);
        }
        return values;
    }
    case ExportKind::RankDates: {
        // The headings depend on the same setting through ExportCatalogue: either every
        // requirement date is written, or one date for each rank in the order of AllRanks.
        if (!settings.rankCompletionOnly)
            return Dated(Advancement.requirementDates, format);
        QStringList values;
        for (const Rank rank : AllRanks)
            values << ExportDate(Advancement.RankDate(rank), format);
        return values;
    }
    case ExportKind::ActivityBadges:
        return Dated(Advancement.activityBadgeDates, format);
    case ExportKind::AcademicAwards:
        return SubjectPairs(SubjectKind::Academic, format);
    case ExportKind::SportsAwards:
        return SubjectPairs(SubjectKind::Sports, format);
    case ExportKind::ScoutAwards:
        return AwardPairs(Advancement.specialAwards, format);
    case ExportKind::FaithInGod:
        return Dated(Advancement.faithInGodDates, format);
    default:
        return {};
    }
}

class Export {
public:
    explicit Export(const ExportSettings& settings)
        : settings(settings),
          catalogue(ExportCatalogue(settings.area, settings.rankCompletionOnly)),
          writer(settings.tabs ? '\t' : ',', LineWriter::Unsafe::Blank)
    {
        line.dates = settings.fullYear ? DateFormat::FullYear : DateFormat::Short;
        for (const Entry& field : settings.fields) {
            // The entry's data is its index in the catalogue. The pointers lead into this object's
            // own catalogue, which must therefore not change after this.
            if (const FieldDef& def = catalogue[field.data]; def.get)
                chosen.push_back(&def);
        }
    }

    LineWriter::Saved Write(const QString& path)
    {
        // The names go to the writer before any record, so that they form the first line.
        if (settings.fieldNames)
            WriteNames();
        const HeldFileReads reads; // every member's records are read
        return WriteRecords() ? writer.Save(path) : LineWriter::Saved::Failed;
    }

private:
    void WriteNames()
    {
        writer.Fields(ExportedFieldNames(settings.fields));
        writer.EndLine();
    }

    void WriteLine(const QStringList& before = {})
    {
        writer.Fields(before);
        if (InfoOf(settings.area).chosen) {
            // A getter may return several values, as that of the Tiger Beads does with its 12
            // dates, so one chosen field can fill several columns.
            for (const FieldDef* field : chosen)
                writer.Fields(field->get(line));
        } else {
            writer.Fields(FixedRow(settings, line.dates));
        }
        writer.EndLine();
    }

    bool WriteRecords()
    {
        switch (settings.area) {
        case ExportKind::Activities:
            return WriteActivities();
        case ExportKind::AdultData:
        case ExportKind::AdultAwards:
        case ExportKind::AdultTraining:
            return WriteMembers(
                AdultFilter, [](int adult) { return AdultData.Read(adult); },
                [&](int adult) { return WriteAdult(adult); });
        case ExportKind::POCData:
            return WriteMembers(
                POCFilter, [](int poc) { return POCData.Read(poc); }, [&](int) { WriteLine(); });
        case ExportKind::ScoutData:
            // Of his advancement, the scout's fields show only his current rank.
            return WriteMembers(
                ScoutFilter, [](int scout) { return ReadScoutForExport(scout, AdvancementNeeded::RankDates); },
                [&](int) { WriteLine(); });
        default:
            // Just the advancement is read for these kinds, so their rows must take nothing from
            // ScoutData, which is left as it was.
            return WriteMembers(
                ScoutFilter, [](int scout) { return Advancement.Read(scout); },
                [&](int scout) {
                    // The catalogue of this kind already offers the names as fields with getters;
                    // putting them in front as well could write them twice.
                    WriteLine(settings.area == ExportKind::OtherAdvancement ? QStringList()
                                                                            : IndexNames(ScoutIndex, scout));
                });
        }
    }

    void WriteAdult(int adult)
    {
        WriteLine(settings.area == ExportKind::AdultData ? QStringList() : IndexNames(AdultIndex, adult));
    }

    // A record that cannot be read has been reported; the file is not written then.
    bool WriteMembers(const MemberFilter& filter, auto read, auto write)
    {
        for (const int number : filter.Records()) {
            if (!read(number))
                return false;
            // This must be set before the line is written, as the getters of the name columns look
            // up the index by it.
            line.number = number;
            write(number);
        }
        return true;
    }

    bool WriteActivities()
    {
        // BorrowedRecords does not cover the activities, so they are borrowed here, and just for
        // this kind.
        const BorrowedActivities borrowed;
        // Unlike a member that cannot be read, this does not stop the export: the file is saved
        // without activity lines.
        if (!Activity.ReadOwn(settings.den))
            return true;
        for (const int activity : Activity.Records()) {
            const QString date = Activity.date[activity];
            // Dates are compared as text, and both limits are themselves included. An activity
            // without a date is left out when a start is set, but passes a limit that is just an
            // end, since empty text sorts before every date.
            if (!settings.start.isEmpty() && (date.isEmpty() || date < settings.start))
                continue;
            if (!settings.end.isEmpty() && date > settings.end)
                continue;
            if (!settings.activityType.isEmpty() &&
                Activity.type[activity].Text().compare(settings.activityType, Qt::CaseInsensitive) != 0)
                continue;
            line.number = activity;
            WriteLine();
        }
        return true;
    }

    // Held by reference, so the settings have to outlive the export.
    const ExportSettings& settings;
    FieldCatalogue catalogue;
    std::vector<const FieldDef*> chosen; // the fields of the catalogue that the lines write, in their order
    LineWriter writer;
    FieldLine line;
};

} // namespace

const ExportKindInfo* InfoOf(int kind)
{
    // A number outside the table gives null, which the caller has to check; the overload for
    // ExportKind makes no such check.
    return kind >= 0 && kind < ExportKindCount ? &Kinds[kind] : nullptr;
}

const ExportKindInfo& InfoOf(ExportKind kind)
{
    return Kinds[std::size_t(kind)];
}

bool IsAdultKind(ExportKind kind)
{
    return kind == ExportKind::AdultData || kind == ExportKind::AdultAwards || kind == ExportKind::AdultTraining;
}

bool IsScoutKind(ExportKind kind)
{
    // This rests on the order of the enum: a new scout kind has to go between these two.
    return kind >= ExportKind::ScoutData && kind <= ExportKind::FaithInGod;
}

QStringList ExportedFieldNames(const Entries& fields)
{
    QStringList names;
    for (const Entry& field : fields) {
        // The leading * goes first, or the cut at the next * would leave nothing: "*Award Date"
        // becomes "Award Date".
        QString name = FieldName(field.text);
        if (name.startsWith('*'))
            name.remove(0, 1);
        names << name.section('*', 0, 0).left(49);
    }
    return names;
}

FieldCatalogue ExportCatalogue(ExportKind kind, bool rankCompletionOnly)
{
    // The catalogue is the extended one except for rank dates with all their requirements, where a
    // heading stands for several dates.
    return BuildFieldCatalogue(InfoOf(kind).catalogue, kind != ExportKind::RankDates || rankCompletionOnly);
}

LineWriter::Saved WriteDelimitedFile(const ExportSettings& settings, const QString& path)
{
    // Declared before the export, so that the global records get their values back once the
    // writing is over, whether it succeeded or not.
    const BorrowedRecords borrowed;
    return Export(settings).Write(path);
}
