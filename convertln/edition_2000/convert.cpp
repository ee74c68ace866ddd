/*
 * Converts the unit, the definitions and the recharter data, and strings these together with the
 * member and activity areas into one run. Convert builds the list of areas in the order they are
 * to run, the check of the dens first, and RunAreas takes it from there. An area function reads
 * old records, fills a record of edition TS through a table of field rows and then by hand where
 * codes or counting differ, and writes it last. The records being built sit in the one object that
 * Current returns, which Convert resets before a run.
 */
#include "convertln/edition_2000/convert.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/unit_fields.h"

#include "convertln/edition_2000/areas.h"
#include "convertln/edition_2000/codes.h"
#include "convertln/edition_2000/member_layouts.h"
#include "convertln/edition_2000/records.h"
#include "convertln/edition_2000/unit_layouts.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/edition_ts/operations.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "convertln/mapping.h"
#include "kvl/foundation/dialogs/messages.h"

#include <vector>

using namespace Edition2000;

namespace {

// Serves two cases: a version file that is not that of a pack, and a scout whose record is still
// out at a den.
constexpr char NotUploaded[] =
    "Data can only be converted on a Pack level system when all of the dens have been uploaded.";

// Fields that go over without a change of meaning. The special needs, the phones and the dens of
// the scouts need a decision or a shift and are set by hand in ConvertUnitInfo.
const std::vector<Mapping> UnitRows = FieldRows2000<UNIT_INFO_TS, PACK_GENERAL_2000>(
    [](const UNIT_INFO_TS& to, const PACK_GENERAL_2000& from, FieldCopies& copy) {
        copy(to.ldsUnit, from.ldsUnit);
        copy(to.kept36, from.kept36);
        copy(to.meetingDay, from.meetingDay);
        copy(to.meetingFrequency, from.meetingFrequency);
        copy(to.councilName, from.councilName);
        copy(to.district, from.district);
        copy(to.originalCharterDate, from.originalCharterDate);
        copy(to.charterExpiration, from.charterExpiration);
        copy(to.mailRecipient, from.mailRecipient);
        copy(to.meetingPlace, from.meetingPlace);
        copy(to.meetingTime, from.meetingTime);
        copy(to.remarks, from.remarks);
        copy(to.organization, from.organization);
        copy.Lines(to.address1, from.address1);
        copy.Lines(to.address2, from.address2);
        copy.Lines(to.address3, from.address3);
    });

// The dens are described in the definitions file but belong to the unit's record in edition TS, so
// that record is filled from two tables.
const std::vector<Mapping> DenRows = FieldRows2000<UNIT_INFO_TS, DEFINITIONS_2000>(
    [](const UNIT_INFO_TS& to, const DEFINITIONS_2000& from, FieldCopies& copy) {
        copy(to.denLevels, from.denLevels);
        copy(to.denNames, from.denNames);
        copy(to.denTexts, from.denTexts);
    });

// The activity types are not among these rows: they come from a file of their own and are added
// one by one, as some are left out.
const std::vector<Mapping> ListRows = FieldRows2000<USER_LIST_TS, DEFINITIONS_2000>(
    [](const USER_LIST_TS& to, const DEFINITIONS_2000& from, FieldCopies& copy) {
        copy(to.pocCategories, from.pocCategories);
        copy(to.adultAwards, from.adultAwards);
        copy(to.specialAwards, from.specialAwards);
    });

const std::vector<Mapping> CharterRows = FieldRows2000<RECHARTER_INFO_TS, CHARTER_2000>(
    [](const RECHARTER_INFO_TS& to, const CHARTER_2000& from, FieldCopies& copy) {
        CopyCharterFieldsAlike(to, from, copy);
        copy(to.kept64, from.kept64);
    });

} // namespace

// The object is made at the first call and stays the same one after that. Assigning to it, as
// Convert does, changes the contents under references already taken.
Edition2000::Converted& Edition2000::Current()
{
    static Converted records;
    return records;
}

// Reads the version and the scout index and writes nothing, so a refusal here comes before
// ConvertUnitInfo has made a record.
bool Edition2000::CheckDensUploaded(const QString& source)
{
    const std::optional<std::pair<QString, QString>> version = ReadVersion2000(source);
    if (!version) {
        Message("Unable to read version file.");
        return false;
    }
    if (version->first.compare("LNW 2.0", Qt::CaseInsensitive) != 0 ||
        version->second.compare("PACK", Qt::CaseInsensitive) != 0) {
        Message(NotUploaded);
        return false;
    }
    Record2000 index(File2000::ScoutIndex);
    if (!index.Read(source) || !Listed2000(index))
        return false;
    const SCOUT_INDEX_2000& scouts = index.As<SCOUT_INDEX_2000>();
    // Positions count from 1, so entry 0 is passed over. One scout with 0 or more is enough to
    // refuse the whole pack.
    for (int position = 1; position <= scouts.count; ++position) {
        if (scouts.denCheckOut[position] >= 0) {
            Message(NotUploaded);
            return false;
        }
    }
    return true;
}

bool Edition2000::ConvertUnitInfo(const QString& source)
{
    Record2000 pack(File2000::PackGeneral), definitions(File2000::Definitions), dens(File2000::ScoutDens);
    RecordTS& record = Current().unit;
    // The reads come first, so if one fails the unit's record is not created.
    if (!ReadAll2000(source, {&pack, &definitions, &dens}) || !record.Create({}))
        return false;
    Apply(UnitRows, record.Bytes(), pack.Bytes());
    Apply(DenRows, record.Bytes(), definitions.Bytes());
    auto& unit = record.As<UNIT_INFO_TS>();
    const auto& general = pack.As<PACK_GENERAL_2000>();
    unit.unitType = 0;
    // The old codes are one higher: 2 becomes 1 and 3 becomes 2. For 1 or less both the code and
    // the description stay as Create left them.
    if (general.specialNeeds > 1) {
        unit.specialNeeds = general.specialNeeds - 1;
        unit.specialNeedsDescription = pack.Text(general.specialNeedsDescription);
    }
    // The text that ConvertPhone may return is for the old kind 2; the kind here is fixed at 0, so
    // there is none to keep.
    static_cast<void>(ConvertPhone(unit.phone1, 0, pack, general.phone1));
    static_cast<void>(ConvertPhone(unit.phone2, 0, pack, general.phone2));
    for (int scout = 0; scout < Members2000; ++scout) {
        // Edition 2000 counted its dens from 1 and kept 0 for none; a den that cannot be is none too.
        const int den = dens.As<SCOUT_DENS_2000>().dens[scout] - 1;
        // Old den 1 becomes 0. Old 0 becomes -1, fails the test and is stored as NoDenTS.
        unit.scoutDen[scout] = den >= 0 && den < DensTS ? den : NoDenTS;
    }
    // Needs the address that UnitRows copied above. The case does not matter, and an empty country
    // counts as foreign and gives 0.
    const QString country = unit.address3.country;
    if (country.compare("US", Qt::CaseInsensitive) != 0 && country.compare("PR", Qt::CaseInsensitive) != 0)
        unit.addressFormat = 0;
    unit.kept15184 = 1;
    return record.Write({});
}

bool Edition2000::ConvertDefinitions(const QString& source, bool archive)
{
    RecordTS& list = Current().userList;
    if (!list.Create({}))
        return false;
    Record2000 definitions(File2000::Definitions, archive), types(File2000::ActivityTypes);
    // An archive does without the activity types, so their record stays unread and the loop below
    // must not run for it.
    if (!definitions.Read(source) || (!archive && !types.Read(source)))
        return false;
    Apply(ListRows, list.Bytes(), definitions.Bytes());
    for (int i = 0; !archive && i < ActivityTypes2000; ++i) {
        const QString name = types.Text(types.As<ACTIVITY_TYPES_2000>().abbreviations[i]);
        // The search covers the list as it grows, so an abbreviation that occurs twice in the old
        // file is added once.
        if (!name.isEmpty() && !IsBuiltInTypeTS(name) && FindActivityTypeTS(list, name) < 0)
            AddActivityTypeTS(list, name, "Amount");
    }
    return list.Write({});
}

bool Edition2000::ConvertRecharterInfo(const QString& source)
{
    Record2000 record(File2000::Charter);
    RecordTS& recharter = Current().recharter;
    if (!record.Read(source) || !recharter.Create({}))
        return false;
    const auto& charter = record.As<CHARTER_2000>();
    auto& to = recharter.As<RECHARTER_INFO_TS>();
    // Without the flag the old amount is not taken over, and the fees keep what Create gave them.
    if (charter.feesGiven != 0) {
        to.fees = charter.fees;
    }
    Apply(CharterRows, recharter.Bytes(), record.Bytes());
    to.unitType = 0;
    return recharter.Write({});
}

bool Edition2000::Convert(const QString& source, Outcome& outcome, CProgressBar* bar)
{
    // Taken before RunAreas gets the outcome by reference; the areas capture this copy.
    const bool archive = outcome == Outcome::Archive;
    // Drops what an earlier conversion in the same session left in the shared records.
    Current() = Converted();
    // An archive has no unit of its own; its bar still moves for the unit's areas.
    const auto skipped = [](const QString&) { return true; };
    std::vector<Area> areas = {
        {"Unit General Information", archive ? std::function(skipped) : CheckDensUploaded},
        {"Unit General Information", archive ? std::function(skipped) : ConvertUnitInfo},
        {"Central Definitions\n\tActivity Definitions",
         [archive](const QString& folder) { return ConvertDefinitions(folder, archive); }},
        {"Scout Data\n\tAdvancement Data", [archive](const QString& folder) { return ConvertScouts(folder, archive); }},
        {"Adult Data", [archive](const QString& folder) { return ConvertAdults(folder, archive); }},
    };
    // Four more areas for the active data bring the five above to nine, the number of moves that
    // the bar is promised.
    if (!archive) {
        areas.insert(areas.end(), {{"POC Data", ConvertPOCs},
                                   {"Pack Activities", ConvertPackActivities},
                                   {"Den Activities", ConvertDenActivities},
                                   {"Recharter Data", ConvertRecharterInfo}});
    }
    return RunAreas(areas, source, "Conversion Error -", outcome, bar);
}
