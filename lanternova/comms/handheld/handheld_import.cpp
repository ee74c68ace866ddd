#include "lanternova/comms/handheld/handheld_import.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/edit_format.h"
#include "kvl/platform/program_exit.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/comms/handheld/handheld_database.h"
#include "lanternova/comms/handheld/handheld_lists.h"
#include "lanternova/data/dialogs/open_database.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/record_texts.h"
#include "lanternova/data/rules/family_links.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/replaced_letters.h"
#include "lanternova/data/rules/validate_advancement.h"
#include "lanternova/data/store/record_updates.h"

#include <QFile>
#include <QScopedValueRollback>

#include <map>
#include <set>

namespace {

using Row = HandheldDatabase::Row;

// Stops the import at the engine's first failure; the driver reports it.
struct EngineFailed {};

std::vector<Row> ReadTable(HandheldDatabase& db, const QString& table, const QStringList& fields = {})
{
    std::vector<Row> rows;
    if (!db.ReadRows(table, rows, fields))
        throw EngineFailed();
    return rows;
}

// One walk for every table of members: the number must name a record that is in use and that the user may change;
// then read, change and write. A failed read or write ends the table.
struct Walk {
    QString table;
    int limit;
    std::function<bool(int)> mayChange;
    std::function<bool(int)> read;
    std::function<void(int, const Row&)> change;
    std::function<bool(int)> write;
    // Where the records whose texts took the nearest letters are named, and how.
    QStringList* replaced;
    std::function<QString()> name;
};

// A household by the first of its persons who has a name.
QString HouseholdName(const PARENT_DATA& household)
{
    for (const int person : {Parent1, Parent2, AltRelative})
        if (!household.Person(person).name.last.IsEmpty())
            return NoteName(household.Person(person).name);
    return {};
}

bool WalkRows(HandheldDatabase& db, const Walk& walk)
{
    for (const Row& row : ReadTable(db, walk.table)) {
        const int number = FieldLong(row, "KVLRecno");
        if (number < 0 || number >= walk.limit || !walk.mayChange(number))
            continue;
        if (!walk.read(number))
            return false;
        const NearestLetterWatch letters;
        walk.change(number, row);
        if (letters.Replaced())
            *walk.replaced << walk.name();
        if (!walk.write(number))
            return false;
    }
    return true;
}

bool MayChangeScout(int scout)
{
    return ScoutIndex.Find(scout) != 0 && ConfirmSaveScoutData(scout, false);
}

bool MayChangeAdult(int adult)
{
    return AdultIndex.Find(adult) != 0;
}

void AdvancementRows(HandheldDatabase& db, std::array<Rank, MaxScouts>& ranks, bool& advancementRows,
                     QStringList& replaced);

void ImportScouts(HandheldDatabase& db, std::array<Rank, MaxScouts>& ranks, bool& advancementRows,
                  QStringList& replaced)
{
    std::map<int, int> householdOf; // of the scouts read, by scout
    const auto readScout = [&](int n) {
        return ScoutData.Read(n) && householdOf.emplace(n, ScoutData.household).second;
    };
    const auto writeScout = [](int n) { return ScoutData.Write(n); };
    // The fields name the members of the global records, which every row is read into.
    const std::vector<HandheldField> scoutFields = ScoutFields(ScoutData);
    WalkRows(db, {"LN_Scouts", MaxScouts, MayChangeScout, readScout,
                  [&](int, const Row& row) {
                      ImportFields(scoutFields, row);
                      TidyTexts(ScoutData);
                  },
                  writeScout, &replaced, [] { return NoteName(ScoutData.name); }});

    // A household comes back only for a scout of it whom the user may change.
    std::array<bool, MaxHouseholds> households{};
    for (const int scout : ScoutIndex.Records()) {
        if (!ConfirmSaveScoutData(scout, false))
            continue;
        SCOUT_DATA record;
        const auto known = householdOf.find(scout);
        const int household = known != householdOf.end() ? known->second : record.Read(scout) ? record.household : -1;
        if (InRange(household, households))
            households[household] = true;
    }
    const auto mayChangeHousehold = [&](int household) { return households[household]; };
    std::array<bool, HouseholdPersons> updated{};
    const std::vector<HandheldField> householdFields = HouseholdFields(ParentData);
    WalkRows(db, {"LN_Parents", MaxHouseholds, mayChangeHousehold, [](int n) { return ParentData.Read(n); },
                  [&](int, const Row& row) {
                      ImportFields(householdFields, row);
                      TidyTexts(ParentData);
                      for (int person = Parent1; person <= AltRelative; ++person)
                          updated[person] = FieldLong(row, Format("Parent%dUpdated", person + 1)) != 0;
                  },
                  [&](int n) {
                      if (!ParentData.Write(n))
                          return false;
                      for (int person = Parent1; person <= AltRelative; ++person)
                          if (updated[person]) {
                              if (ParentData.Person(person).pocLink != NoRecord)
                                  CopyParentToPOC(person, false);
                              if (ParentData.Person(person).adultLink != NoRecord)
                                  CopyParentToAdult(person, false);
                          }
                      return true;
                  },
                  &replaced, [] { return HouseholdName(ParentData); }});

    AdvancementRows(db, ranks, advancementRows, replaced);
}

// The scouts' advancement, which five tables change in turn: each scout's record is read once, takes his rows of all
// five, and is written once, when they changed it. When the engine fails at a table, the tables before it still count.
void AdvancementRows(HandheldDatabase& db, std::array<Rank, MaxScouts>& ranks, bool& advancementRows,
                     QStringList& replaced)
{
    using Change = std::function<void(int, const Row&, ADVANCEMENT&)>;
    const std::pair<QString, Change> tables[] = {
        {"LN_PartialWAB", [](int, const Row& row, ADVANCEMENT& record) { ImportPartialBadges(row, record); }},
        {"LN_ActivityBadges", [](int, const Row& row, ADVANCEMENT& record) { ImportActivityBadges(row, record); }},
        {"LN_Advancement",
         [&](int n, const Row& row, ADVANCEMENT& record) {
             advancementRows = true;
             ranks[n] = ImportRankDates(row, record);
         }},
        {"LN_AcademicSports", [](int, const Row& row, ADVANCEMENT& record) { ImportAcademicSports(row, record); }},
        {"LN_ScoutAwards",
         [](int, const Row& row, ADVANCEMENT& record) {
             DecodeAwards(FieldText(row, "AwardList"), record.specialAwards);
         }},
    };
    std::vector<std::vector<Row>> read;
    bool failed = false;
    for (const auto& table : tables) {
        try {
            read.push_back(ReadTable(db, table.first));
        } catch (const EngineFailed&) {
            failed = true;
            break;
        }
    }
    std::map<int, std::vector<std::pair<const Change*, const Row*>>> rowsOf; // by scout, in the order of the tables
    for (std::size_t t = 0; t < read.size(); ++t)
        for (const Row& row : read[t])
            if (const int n = FieldLong(row, "KVLRecno"); n >= 0 && n < MaxScouts)
                rowsOf[n].emplace_back(&tables[t].second, &row);
    const auto record = std::make_unique<ADVANCEMENT>(), stored = std::make_unique<ADVANCEMENT>();
    for (const auto& [n, rows] : rowsOf) {
        if (!MayChangeScout(n))
            continue;
        if (!record->Read(n))
            break;
        *stored = *record;
        const NearestLetterWatch letters;
        for (const auto& [change, row] : rows)
            (*change)(n, *row, *record);
        TidyTexts(*record);
        if (letters.Replaced())
            replaced << ScoutIndex.last[n].Text() + ", " + ScoutIndex.first[n].Text();
        if (!SameBytes(*record, *stored) && !record->Write(n))
            break;
    }
    if (failed)
        throw EngineFailed();
}

// The adults' awards and training come back in tables of their own, which change nothing but his record: they are
// taken with his row, so that each adult is read and written once.
void ImportAdults(HandheldDatabase& db, QStringList& replaced)
{
    const std::vector<Row> awardRows = ReadTable(db, "LN_AdultAwards");
    const std::vector<Row> trainingRows = ReadTable(db, "LN_AdultTraining");
    std::map<int, std::pair<const Row*, const Row*>> lists; // by adult
    for (const Row& row : awardRows)
        lists[FieldLong(row, "KVLRecno")].first = &row;
    for (const Row& row : trainingRows)
        lists[FieldLong(row, "KVLRecno")].second = &row;
    const auto takeLists = [&](int n) {
        const auto found = lists.find(n);
        if (found == lists.end())
            return;
        const auto [awards, training] = found->second;
        lists.erase(found);
        if (awards)
            DecodeAwards(FieldText(*awards, "AwardList"), AdultData.specialAwards);
        if (training)
            DecodeTraining(FieldText(*training, "TrainingList"), AdultData);
        TidyTexts(AdultData);
    };

    const auto read = [](int n) { return AdultData.Read(n); };
    const std::vector<HandheldField> fields = AdultFields(AdultData);
    bool updated = false;
    const bool walked = WalkRows(db, {"LN_Adults", MaxAdults, MayChangeAdult, read,
                                      [&](int n, const Row& row) {
                                          ImportFields(fields, row);
                                          updated = FieldLong(row, "AdultUpdated") != 0;
                                          takeLists(n);
                                          TidyTexts(AdultData);
                                      },
                                      [&](int n) {
                                          if (!AdultData.Write(n))
                                              return false;
                                          if (updated && AdultData.pocLink != NoRecord)
                                              CopyAdultToPOC(n, false);
                                          if (updated && AdultData.householdLink != NoRecord)
                                              CopyAdultToParent(n, false);
                                          return true;
                                      },
                                      &replaced, [] { return NoteName(AdultData.name); }});
    if (!walked)
        return;
    // The lists of adults whose own row did not come back.
    std::vector<int> rest;
    for (const auto& entry : lists)
        rest.push_back(entry.first);
    for (const int n : rest) {
        if (n < 0 || n >= MaxAdults || !MayChangeAdult(n))
            continue;
        if (!read(n))
            return;
        const NearestLetterWatch letters;
        takeLists(n);
        if (letters.Replaced())
            replaced << NoteName(AdultData.name);
        if (!AdultData.Write(n))
            return;
    }
}

// "9:30" and its flag back into "9:30 AM"; an empty text is no time.
QString Time(const Row& row, const QString& field)
{
    const QString clock = FieldText(row, field).trimmed();
    if (clock.isEmpty())
        return {};
    return (clock + (FieldLong(row, field + "AMPM") != 0 ? " AM" : " PM")).left(9);
}

QStringList Markers(const Row& row, int count)
{
    QStringList entries = FieldText(row, "MarkerList").split('\t');
    entries.resize(count);
    for (QString& entry : entries)
        entry = entry.left(5).trimmed();
    return entries;
}

bool ImportActivities(HandheldDatabase& db, QStringList& replacedLetters)
{
    const int den = DBAccess.CurrentDen();
    const bool denUser = DBAccess.IsDenRestricted();
    const int first = denUser ? FirstDenActivity : 0;
    const int last = denUser ? MaxActivities : MaxPackActivities;
    ACTIVITY activities;
    const QScopedValueRollback keepDen(LoadedActivityDen);
    const QScopedValueRollback keepPack(LoadedPackActivities);
    if (!activities.Read(!denUser, den))
        return false;

    // Attendance comes back only for members who were on the handheld and whom the user may change.
    std::array<bool, MaxScouts> scouts{};
    std::array<bool, MaxAdults> adults{};
    for (const Row& row : ReadTable(db, "LN_Scouts", {"KVLRecno"}))
        if (const int n = FieldLong(row, "KVLRecno"); n >= 0 && n < MaxScouts)
            scouts[n] = MayChangeScout(n);
    if (!denUser && ConfirmSavePackData(false))
        for (const Row& row : ReadTable(db, "LN_Adults", {"KVLRecno"}))
            if (const int n = FieldLong(row, "KVLRecno"); n >= 0 && n < MaxAdults)
                adults[n] = MayChangeAdult(n);

    // The handheld's number of each activity, and the number that it has here now.
    std::map<int, int> numbers;
    std::set<int> recalculate;
    for (const Row& row : ReadTable(db, "LN_Activities")) {
        const int n = FieldLong(row, "KVLRecno");
        if (n < first || n >= last)
            continue;
        const int position = activities.Find(n);
        const bool replaced = position != 0;
        const CDate8 oldDate = replaced ? CDate8(activities.date[n]) : CDate8();
        const int onCalendar = activities.onCalendar[n], percent = activities.attendancePercent[n];
        if (replaced)
            activities.Delete(position, false);
        const QString day = ImportedDate(FieldText(row, "Date"), oldDate).GetDate();
        // An activity's texts are one line each, as its editor keeps them.
        const auto text = [&](const char* field) { return OneLineText(FieldText(row, field)).trimmed(); };
        const NearestLetterWatch letters;
        const int added = activities.Add(day, Time(row, "Time"), text("Type"), denUser);
        if (added == 0)
            break;
        const int number = activities.RecordAt(added);
        activities.endTime[number] = Time(row, "Time2");
        activities.location[number] = text("Location");
        activities.remarks[number] = text("Remarks");
        activities.amount[number] = CMarker.GetValue(FieldText(row, "Amount").trimmed());
        activities.onCalendar[number] = replaced ? onCalendar : 0;
        activities.attendancePercent[number] = replaced ? percent : 0;
        if (letters.Replaced())
            replacedLetters << activities.type[number].Text() + ", " + CDate8(day).Display();
        numbers[n] = number;
        if (FieldLong(row, "RecalcAttend") != 0)
            recalculate.insert(number);
    }

    const auto apply = [&](const QString& table, auto values, std::span<const bool> members, bool scoutSide) {
        for (const Row& row : ReadTable(db, table)) {
            const auto found = numbers.find(FieldLong(row, "KVLRecno"));
            // An adult's attendance of a den activity is never read back.
            if (found == numbers.end() || (!scoutSide && found->first >= MaxPackActivities))
                continue;
            ATTEND attend;
            if (!attend.Read(found->second))
                return false;
            std::span<std::int32_t> stored = values(attend);
            const QStringList entries = Markers(row, int(stored.size()));
            for (std::size_t m = 0; m < stored.size(); ++m)
                if (members[m])
                    stored[m] = CMarker.GetValue(entries[int(m)]);
            if (!attend.Write(found->second))
                return false;
            if (scoutSide && recalculate.contains(found->second))
                activities.attendancePercent[found->second] = attend.ScoutAttendancePercent(den);
        }
        return true;
    };
    if (!apply(
            "LN_ScoutAttend", [](ATTEND& a) { return std::span(a.scouts); }, scouts, true) ||
        !apply(
            "LN_AdultAttend", [](ATTEND& a) { return std::span(a.adults); }, adults, false))
        return false;
    return activities.Write();
}

// Lies in the program folder from before the first record that a Sync changes until the last is on the disk.
QString UnfinishedSyncMark()
{
    return DefaultTargetPath("HandheldSync.pending");
}

bool MarkSyncBegun()
{
    const QString path = UnfinishedSyncMark();
    if (ReplaceFile(path, GetTodaysDate().toLatin1()))
        return true;
    if (LackedRoom())
        return DiskFull(path, "Handheld Sync");
    Error(path, "Unable to Write File");
    return false;
}

} // namespace

void ReportUnfinishedSync()
{
    const QString path = UnfinishedSyncMark();
    QFile::remove(path + ".~new"); // a mark that was never written
    if (!QFile::exists(path))
        return;
    Message("The last Sync with the handheld did not finish: Lanternova was closed while it was bringing in the "
            "handheld's changes. Every record is sound, but some of the handheld's changes may be in the pack and "
            "some not.\n\nSync with the handheld again to bring in the rest; the changes that are already in are "
            "simply taken again. Then look over a few of the members that you changed on the handheld.",
            "Handheld Sync Not Finished");
    QFile::remove(path);
}

bool ImportHandheldData(bool report)
{
    const QString path = HandheldDatabasePath();
    if (!QFile::exists(path)) {
        if (report)
            Message("Unable to locate handheld database.");
        return false;
    }
    std::array<Rank, MaxScouts> ranks{};
    bool advancementRows = false;
    bool validated = true;
    QStringList replaced; // the records whose texts took the nearest letters
    bool opened = false;  // the handheld's database, with the mark set where the Sync changes records
    // Every member's records come back; each file is flushed once, when all are written. A failure has been told, and
    // the database is damaged.
    const bool flushed = WithHeldFileWrites([&] {
        HandheldDatabase db(path);
        if (!db.IsOpen()) {
            if (report)
                Message("Unable to access database.");
            return;
        }
        const WaitCursor wait;
        // Nothing is changed unless the next start can tell that the changes stopped halfway.
        const bool changes = DBAccess.CanUpdate();
        if (changes && !MarkSyncBegun())
            return;
        opened = true;
        try {
            if (changes) {
                ImportScouts(db, ranks, advancementRows, replaced);
                if (ConfirmSavePackData(false))
                    ImportAdults(db, replaced);
                ImportActivities(db, replaced);
            }
        } catch (const EngineFailed&) {
            Error(db.Error(), "Handheld Database Error");
            advancementRows = false;
        }
        if (advancementRows) {
            ScoutIndex.Write();
            validated = ValidateAdvancementDates(ranks);
        }
    });
    if (!opened)
        return false;
    // Only once every record is on the disk: a failed write or flush leaves the mark for the next start to tell.
    if (flushed && !DataFilesDamaged)
        QFile::remove(UnfinishedSyncMark());
    replaced.removeDuplicates();
    if (!replaced.isEmpty())
        Message(ReplacedLettersNote(replaced).trimmed(), "Handheld Sync");
    const bool corrected = !validated;
    if (corrected)
        Message("One or more of your scouts appear to have been improperly promoted in your handheld. These "
                "records have been updated and will be transferred to your handheld the next time you "
                "synchronize your data.");
    if (!OpenDatabase(false))
        ExitProgram();
    return corrected;
}
