/*
 * Writes the handheld's exchange database anew from the program's records. ExportHandheldData
 * builds it under a temporary name in a single transaction and renames it once it is complete;
 * definitions go in every time, lists and members only when the data is not being erased. The
 * export functions build rows of column names and values and hand them to Insert. The first one to
 * return false ends the export, and the unfinished file is deleted.
 */
#include "lanternova/comms/handheld/handheld_export.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/edit_format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/comms/handheld/handheld_database.h"
#include "lanternova/comms/handheld/handheld_fields.h"
#include "lanternova/comms/handheld/handheld_lists.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/current_rank.h"

#include <QFile>
#include <QScopedValueRollback>

namespace {

// The person as the household row names him: "Father:  Tom Smith".
QString PersonCaption(const SCOUT_DATA& scout, const PARENT_DATA& household, int person)
{
    const FULL_NAME& name = household.Person(person).name;
    return Format("%s:  %s %s", RelationLabel[int(scout.relation[person])], name.first.Text(), name.last.Text());
}

void AddVehicles(HandheldValues& row, std::span<const VEHICLE> vehicles)
{
    // The column number follows the vehicle's place, not the count of those written. If the first
    // has neither make nor model, the second still goes to Vehicle2 and the Vehicle1 columns stay
    // NULL.
    for (std::size_t v = 0; v < vehicles.size(); ++v) {
        const VEHICLE& vehicle = vehicles[v];
        if (vehicle.make.Text().isEmpty() && vehicle.model.Text().isEmpty())
            continue;
        row.emplace_back(Format("Vehicle%d", v + 1),
                         Format("%s %s %s", vehicle.year.Text(), vehicle.make.Text(), vehicle.model.Text()));
        row.emplace_back(Format("Vehicle%dBelts", v + 1), Format("%d", vehicle.seatBelts));
        row.emplace_back(Format("Vehicle%dPlate", v + 1), vehicle.licensePlate.Text());
    }
}

void AddSpecialNeeds(HandheldValues& row, int code)
{
    // Code 0 adds no field, so the column stays NULL.
    if (code != 0)
        row.emplace_back("SpecialNeeds", Format("%s\r\nSee Lanternova for full details", SpecialNeeds[code]));
}

// The records that each member is read into, with the fields of their rows, which are made once.
struct MemberRecords {
    // The records must be declared before the field lists: members are initialised in the order of
    // declaration, and the lists are made from these objects. Each member is therefore read into
    // the same objects rather than into new ones.
    SCOUT_DATA scout;
    PARENT_DATA household;
    ADULT_DATA adult;
    ADVANCEMENT advancement;
    const std::vector<HandheldField> scoutFields = ScoutFields(scout);
    const std::vector<HandheldField> householdFields = HouseholdFields(household);
    const std::vector<HandheldField> adultFields = AdultFields(adult);
};

bool ExportScout(HandheldDatabase& db, MemberRecords& records, int number,
                 std::array<bool, MaxHouseholds>& householdDone)
{
    SCOUT_DATA& scout = records.scout;
    PARENT_DATA& household = records.household;
    ADVANCEMENT& advancement = records.advancement;
    // For a scout without a household the record may still hold that of an earlier scout. It is
    // not used then, because the function returns before the family row is built.
    if (!scout.Read(number) || (scout.household != NoRecord && !household.Read(scout.household)) ||
        !advancement.Read(number))
        return false;
    const int den = UnitInfo.DenOf(number);
    HandheldValues row{{"KVLRecno", number},
                       {"Index", ScoutIndex.Find(number)},
                       {"ParentRecno", scout.household},
                       {"Name", Format("%s, %s", scout.name.last.Text(), ScoutIndex.first[number].Text())},
                       {"Patrol", DenDisplayName(den)},
                       {"DenLevel", ADVANCEMENT_DEFS::DenLevelName(int(UnitInfo.LevelOf(den)))},
                       {"Rank", AdvancementDefs.RankName(CurrentRank(advancement))}};
    ExportFields(records.scoutFields, row);
    AddSpecialNeeds(row, scout.medical.specialNeeds);
    if (!db.Insert("LN_Scouts", row))
        return false;
    for (const auto& [table, values] : ScoutAdvancementRows(number, advancement))
        if (!db.Insert(table, values))
            return false;
    // Tests and marks the household in one step. If scouts 5 and 9 share household 3, scout 5
    // writes its row and scout 9 returns here; a second row with key 3 would break the primary
    // key. The captions thus come from the first scout exported. NoRecord is tested first so that
    // it is not used as an index.
    if (scout.household == NoRecord || std::exchange(householdDone[scout.household], true))
        return true;
    // Changed in memory only, before ExportFields takes the household's values; nothing here
    // writes the record back.
    household.homePhone.type = PhoneType::None;
    HandheldValues family{{"KVLRecno", scout.household}};
    // LN_Parents has columns for three persons. A longer range would name columns that the schema
    // lacks, and Insert would fail.
    for (int person = Parent1; person <= AltRelative; ++person) {
        family.emplace_back(Format("Parent%d", person + 1), PersonCaption(scout, household, person));
        family.emplace_back(Format("Parent%dUpdated", person + 1), 0);
    }
    ExportFields(records.householdFields, family);
    // The alternate vehicle comes third, so it is Vehicle3 even when the household has fewer
    // vehicles of its own.
    AddVehicles(family, std::array{household.vehicles[0], household.vehicles[1], household.altVehicle});
    return db.Insert("LN_Parents", family);
}

bool ExportAdult(HandheldDatabase& db, MemberRecords& records, int number)
{
    ADULT_DATA& adult = records.adult;
    if (!adult.Read(number))
        return false;
    HandheldValues row{{"KVLRecno", number},
                       {"Index", AdultIndex.Find(number)},
                       {"Name", Format("%s, %s", adult.name.last.Text(), adult.name.first.Text())}};
    ExportFields(records.adultFields, row);
    // LN_Adults has LeadPos1 to LeadPos4 and the dates to match, so a Capacity above 4 needs more
    // columns in the schema.
    for (int n = 0; n < CurrentPositions::Capacity; ++n) {
        row.emplace_back(Format("LeadPos%d", n + 1), adult.positions.title[n].Text());
        row.emplace_back(Format("PosDate%d", n + 1), HandheldDate(CDate8(adult.positions.date[n])));
    }
    AddSpecialNeeds(row, adult.medical.specialNeeds);
    AddVehicles(row, adult.vehicles);
    row.emplace_back("AdultUpdated", 0);
    return db.Insert("LN_Adults", row) &&
           db.Insert("LN_AdultAwards", {{"KVLRecno", number}, {"AwardList", EncodeAwards(adult.specialAwards)}}) &&
           db.Insert("LN_AdultTraining", {{"KVLRecno", number}, {"TrainingList", EncodeTraining(adult.training)}});
}

QString Markers(std::span<const std::int32_t> values)
{
    QStringList markers;
    // Every value gives an entry, and join keeps empty ones, so the place in the list tells whose
    // marker it is.
    for (const std::int32_t value : values)
        markers << CMarker.Display(value, false);
    return markers.join('\t');
}

QVariant Clock(const QString& time)
{
    // Keeps digits and colons only: "7:30 PM" becomes "7:30". Which half of the day it is goes
    // into a column of its own, where a time without "AM", an empty one included, gives 0.
    QString digits = time;
    static const QRegularExpression others("[^0-9:]");
    digits.remove(others);
    return digits;
}

bool ExportActivity(HandheldDatabase& db, const ACTIVITY& activities, int position)
{
    // Positions count from 1 in the order of the activity list, while the record number is the
    // key. The row carries both, as Index and KVLRecno.
    const int number = activities.RecordAt(position);
    ATTEND attend;
    if (!attend.Read(number))
        return false;
    const HandheldValues row{{"KVLRecno", number},
                             {"Index", position},
                             {"Type", activities.type[number].Text()},
                             {"Date", HandheldDate(CDate8(activities.date[number]))},
                             {"Time", Clock(activities.startTime[number])},
                             {"TimeAMPM", int(activities.startTime[number].Text().contains("AM"))},
                             {"Time2", Clock(activities.endTime[number])},
                             {"Time2AMPM", int(activities.endTime[number].Text().contains("AM"))},
                             {"Amount", CMarker.Display(activities.amount[number], false)},
                             {"Location", activities.location[number].Text()},
                             {"Remarks", activities.remarks[number].Text()},
                             {"RecalcAttend", 0}};
    return db.Insert("LN_Activities", row) &&
           db.Insert("LN_ScoutAttend", {{"KVLRecno", number}, {"MarkerList", Markers(attend.scouts)}}) &&
           db.Insert("LN_AdultAttend", {{"KVLRecno", number}, {"MarkerList", Markers(attend.adults)}});
}

bool ExportDefinitions(HandheldDatabase& db)
{
    // LN_Definition holds several kinds of row, told apart by key: ranks count up from 0, while
    // dens, activity types, units, numbers and the sync line have negative keys. The table ends at
    // Item40, so dens, types and the requirements of a rank must each stay within 40, or Insert
    // fails on an unknown column.
    HandheldValues dens{{"KVLRecno", -1}};
    for (int den = 0; den <= UnassignedDen; ++den)
        dens.emplace_back(Format("Item%d", den + 1), DenDisplayName(den));
    HandheldValues types{{"KVLRecno", -2}}, units{{"KVLRecno", -3}};
    for (int n = 0; n < MaxActivityTypes; ++n) {
        types.emplace_back(Format("Item%d", n + 1), UserList.activityTypeNames[n].Text());
        units.emplace_back(Format("Item%d", n + 1), UserList.activityTypeUnits[n].Text());
    }
    QStringList badges;
    for (int n = 1; n <= 20; ++n)
        badges << QString::number(n);
    std::vector<HandheldValues> ranks;
    for (const Rank rank : AllRanks) {
        const RankDef& def = AdvancementDefs.OfRank(rank);
        // The key is the rank's place in AllRanks, so a change in that order changes the keys.
        HandheldValues row{{"KVLRecno", int(ranks.size())}};
        for (int k = def.first; k <= def.last; ++k) {
            const RequirementDef& requirement = AdvancementDefs.requirements[k];
            const QString label = requirement.Label();
            QString item = label + "\n" + (requirement.text.isEmpty() ? label : requirement.text);
            // Tabs inside the texts become blanks before line breaks become tabs; the other way
            // round, the separators would be lost. The label "1a" with a text of two lines gives
            // three parts: 1a, the first line and the second line.
            item.replace('\t', ' ').replace('\n', '\t');
            // Items count from 1 within each rank: where first is 12, requirement 12 is Item1 and
            // 14 is Item3.
            row.emplace_back(Format("Item%d", k - def.first + 1), item);
        }
        ranks.push_back(row);
    }
    for (const HandheldValues& row : ranks)
        if (!db.Insert("LN_Definition", row))
            return false;
    return db.Insert("LN_Definition", dens) && db.Insert("LN_Definition", types) && db.Insert("LN_Definition", units) &&
           db.Insert("LN_Definition", {{"KVLRecno", -4}, {"Item1", badges.join('\t')}}) &&
           db.Insert(
               "LN_Definition",
               {{"KVLRecno", -10}, {"Item1", "Last sync date is " + HandheldDate(CDate8::Today())}, {"Item2", "Den"}});
}

QString NonEmptyNames(std::span<const FixedText<30>> names)
{
    // Empty names are left out and the rest close up, so a place in this list is not the number of
    // the award.
    QStringList list;
    for (const auto& name : names)
        if (!name.IsEmpty())
            list << name.Text();
    return list.join('\t');
}

// The courses that the handheld offers: the standard ones first, then those that the adults have taken.
QString TrainingChoices()
{
    QStringList courses;
    const auto add = [&](const QString& code) {
        const QString text = UserList.TrainingName(code, CourseText::NameAndCode);
        // Two codes with the same display text, upper and lower case being equal, give one entry.
        // Once there are 100 courses, further ones are dropped.
        if (courses.size() < 100 && !courses.contains(text, Qt::CaseInsensitive))
            courses << text;
    };
    for (const char* code : {"ACPR", "A01", "C40", "C60", "C41", "C42", "C61", "D69", "D72", "C20", "CF3", "CF4", "CF6",
                             "CF1", "CF2", "Y01"})
        add(code);
    ADULT_DATA adult;
    for (const int number : AdultIndex.Records()) {
        // An adult who cannot be read ends only the gathering of courses. ExportMembers reads the
        // adults again and fails there if the trouble persists.
        if (!adult.Read(number))
            break;
        for (const auto& code : adult.training.code)
            if (!code.IsEmpty() && UserList.FindTraining(code) != NoRecord)
                add(code);
    }
    // The list always has exactly 100 entries, filled up with blank ones. The suffix is added
    // last, to the blank ones as well, so that it plays no part in the search for duplicates.
    while (courses.size() < 100)
        courses << QString();
    for (QString& course : courses)
        course += "12345678";
    return courses.join('\t');
}

bool ExportLists(HandheldDatabase& db)
{
    for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
        const ActivityBadgeDef& def = AdvancementDefs.activityBadges[badge];
        // A badge without a name is skipped but keeps its number: if badge 4 has none, the keys
        // run from 4 to 6.
        if (!def.name.isEmpty() &&
            !db.Insert("LN_WABList", {{"KVLRecno", badge + 1}, {"WABName", def.name}, {"WABReqt", def.numbering}}))
            return false;
    }
    QStringList academics, sports;
    for (int subject = 0; subject < SubjectSlots; ++subject) {
        // Only even award numbers are asked for: subjects 0, 1 and 2 give awards 0, 2 and 4.
        academics << AdvancementDefs.AcademicsAwardName(2 * subject);
        sports << AdvancementDefs.SportsAwardName(2 * subject);
    }
    // The key -1 keeps these lists apart from the members' rows, which share some of the tables
    // and have their record numbers as keys. The two Webelos columns are not given and stay NULL.
    return db.Insert("LN_AcademicSports",
                     {{"KVLRecno", -1}, {"CubAcademic", academics.join('\t')}, {"CubSports", sports.join('\t')}}) &&
           db.Insert("LN_ScoutAwards", {{"KVLRecno", -1}, {"AwardList", NonEmptyNames(UserList.scoutAwards)}}) &&
           db.Insert("LN_AdultAwards", {{"KVLRecno", -1}, {"AwardList", NonEmptyNames(UserList.adultAwards)}}) &&
           db.Insert("LN_AdultTraining", {{"KVLRecno", -1}, {"TrainingList", TrainingChoices()}});
}

// The scouts of the user's den, or all; every adult; the activities of his scope within the window.
bool ExportMembers(HandheldDatabase& db)
{
    const int den = DBAccess.CurrentDen();
    // Shared by all scouts of the run, so that each household is written once.
    std::array<bool, MaxHouseholds> householdDone{};
    const auto records = std::make_unique<MemberRecords>();
    for (const int number : ScoutIndex.Records())
        if ((den == WholePack || UnitInfo.DenOf(number) == den) && !ExportScout(db, *records, number, householdDone))
            return false;
    for (const int number : AdultIndex.Records())
        if (!ExportAdult(db, *records, number))
            return false;

    // A copy, so that an open activity editor keeps its own.
    ACTIVITY activities;
    // These two are global and describe the activities loaded last. They get their former values
    // back on every return, so the read below leaves no trace in them.
    const QScopedValueRollback keepDen(LoadedActivityDen);
    const QScopedValueRollback keepPack(LoadedPackActivities);
    activities.Read(!DBAccess.IsDenRestricted(), den);
    const int days = Preferences.handheld.activityDays;
    // The window reaches equally far back and ahead, both ends included. Dates are compared as
    // texts, which follows the calendar only while both sides have the same form with the year
    // first. Activities without a date are passed over.
    const QString first = CDate8::Today().SubtractTime(0, days).GetDate();
    const QString last = CDate8::Today().AddTime(0, days).GetDate();
    for (int position = 1; position <= activities.count; ++position) {
        const QString day = activities.date[activities.RecordAt(position)].Text();
        if (!day.isEmpty() && day >= first && day <= last && !ExportActivity(db, activities, position))
            return false;
    }
    return true;
}

} // namespace

bool ExportHandheldData(bool erase)
{
    MakeDirectory(HandheldFolder());
    MakeDirectory(HandheldFolder() + "/In");
    MakeDirectory(HandheldFolder() + "/Out");
    const QString path = HandheldDatabasePath();
    // The old database goes first, so if it cannot be removed the export stops before any work is
    // done. From here until the rename there is no database under this name.
    if (QFile::exists(path) && !QFile::remove(path)) {
        Message("Please make sure the transfer database is not in use and that you are not currently performing a "
                "sync operation.");
        return false;
    }
    const WaitCursor wait;
    const HeldFileReads reads; // every member's records are read
    // Built beside its place, so that the handheld never finds a part of it, and flushed once, before the rename.
    const QString building = path + ".~new";
    // A file left by an export that broke off would already contain the tables, and CreateTables
    // would fail on them.
    QFile::remove(building);
    bool written = false;
    {
        // The block ends the connection before the file is flushed and renamed; its statements are
        // finalized and the file is closed by then.
        HandheldDatabase db(building, HandheldDatabase::Written::BesideItsTarget);
        // Begin comes before CreateTables, which then joins this transaction instead of committing
        // one of its own, so everything up to Commit belongs together.
        written = db.IsOpen() && db.Begin() && db.CreateTables() && ExportDefinitions(db);
        if (written && !erase)
            written = ExportLists(db) && ExportMembers(db);
        if (written)
            written = db.Commit();
        // The text is empty when a program record could not be read rather than the database
        // written; only the result tells the caller then.
        if (!written && !db.Error().isEmpty())
            Error(db.Error(), "Handheld Database Error");
    }
    QFile file(building);
    // The order matters: the engine was told not to flush, so the contents must be on the disk
    // before the rename gives them the final name. Each step runs only if the one before it
    // succeeded.
    if (written && !(OpenExisting(file, QIODevice::ReadWrite) && FlushToDisk(file) && RenameOver(building, path))) {
        Error(path, "Unable to Write File");
        written = false;
    }
    if (!written)
        QFile::remove(building);
    return written;
}
