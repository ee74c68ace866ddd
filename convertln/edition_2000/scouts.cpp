/*
 * Converts the scouts of edition 2000 into edition TS records: the scout, the household, the
 * advancement and the fund. ConvertScouts hands ConvertMemberArea the steps as lambdas, which
 * share one set of old records and the new records of Current(). The read step fills the general
 * and personal records of a scout, and the write step builds the new records from them, so a scout
 * must be read before being written. The indexes change in memory while scouts are written and go
 * to disk in the finish step.
 */
#include "convertln/edition_2000/areas.h"

#include "convertln/conversion_notes.h"
#include "convertln/edition_2000/codes.h"
#include "convertln/edition_2000/convert.h"
#include "convertln/edition_2000/member_layouts.h"
#include "convertln/edition_2000/unit_layouts.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "kvl/platform/paths.h"

using namespace Edition2000;

namespace {

void ConvertScoutFields(RecordTS& record, const Record2000& general, const Record2000& personal)
{
    // The rows are static: they are built at the first call and applied to each scout after that.
    static const std::vector<Mapping> rows =
        FieldRows2000<SCOUT_DATA_TS, SCOUT_GENERAL_2000>([](auto& to, auto& from, auto& copy) {
            CopyMemberGeneral2000(to, from, copy);
            copy(to.name.suffix, from.suffix);
            copy(to.grade, from.grade);
            copy(to.unread388, from.unread388);
            copy(to.eligibleWebelos, from.eligibleWebelos);
            copy(to.becameTiger, from.becameTiger);
            copy(to.becameCub, from.becameCub);
            copy(to.becameWebelos, from.becameWebelos);
            copy(to.becameBoyScout, from.becameBoyScout);
            // Edition 2000 has a single health form here, which takes the first place of edition
            // TS's list.
            copy(to.medical.healthForms[0], from.healthForm);
        });
    static const std::vector<Mapping> personalRows = FieldRows2000<SCOUT_DATA_TS, SCOUT_PERSONAL_2000>(
        [](auto& to, auto& from, auto& copy) { CopyMemberPersonal2000(to, from, copy); });
    Apply(rows, record.Bytes(), general.Bytes());
    Apply(personalRows, record.Bytes(), personal.Bytes());
}

// The earliest of the dates that edition 2000 kept in these fields; an empty one never replaces another.
QString EarliestDate(const Record2000& general, const Record2000& personal)
{
    const SCOUT_GENERAL_2000& scout = general.As<SCOUT_GENERAL_2000>();
    QString date = general.Text(scout.serviceStarDate);
    // The unit's joining date only stands in for a missing service star date; when both are there
    // it is not compared, even if it is earlier.
    if (date.isEmpty())
        date = personal.Text(personal.As<SCOUT_PERSONAL_2000>().joinedUnit, 9);
    for (const FixedText<10>* other : {&scout.becameTiger, &scout.becameCub}) {
        const QString candidate = general.Text(*other, 9);
        // The dates are compared as texts, so this relies on their form sorting by time. With a
        // date of "B", no Tiger date and a Cub date of "A", the result is "A".
        if (date.isEmpty() || (!candidate.isEmpty() && candidate < date))
            date = candidate;
    }
    return date;
}

// A household person of edition TS, from where edition 2000 kept each of its fields.
struct Person2000 {
    // Kept apart from the record of the phones because the parents' names are in the personal
    // record, while their phones are in the general one.
    const Record2000& names; // the record of the two names
    const FixedText<16>& last;
    // Held by value, unlike the other fields, because the caller passes a text it has just made,
    // not a field of the record.
    const QString first;
    const PHONE_EXT_2000& phone1;
    const PHONE_2000& phone2;
    const PHONE_2000& phone3;
    const PERSON_WORDS_2000& words;
};

void ConvertPerson(PERSON_TS& to, const Person2000& person, const Record2000& scout)
{
    // The record goes along with the field because a text may run on past its field's end, up to
    // the width of the new field.
    CopyText2000(to.name.last, person.names, person.last);
    to.name.first = person.first;
    // The first name also serves as the nickname, for which no field of its own is read.
    to.name.nickname = person.first;
    // The first phone has no kind in the person's words and gets the fixed kind 8; the other two
    // bring their own. The text that ConvertPhone may return is dropped here, whereas ConvertScout
    // uses it.
    static_cast<void>(ConvertPhone(to.phones[0], 8, scout, person.phone1));
    static_cast<void>(ConvertPhone(to.phones[1], person.words.phone2Kind, scout, person.phone2));
    static_cast<void>(ConvertPhone(to.phones[2], person.words.phone3Kind, scout, person.phone3));
    to.relation = RelationTS(person.words.relation);
    to.guardian = person.words.guardian;
    to.sex = person.words.sex;
    // Codes go up in steps of two from 9: 9 becomes 0, 11 becomes 1 and 13 becomes 2. The division
    // drops the remainder, so 12 also becomes 1.
    to.occupationCode = (person.words.occupationCode - 9) / 2;
    to.scoutnetComplete = person.words.scoutnetComplete;
}

// Takes any type with these five field names, which lets the parents' blocks and AltTexts2000
// share the code.
template <class Texts>
void ConvertPersonTexts(PERSON_TS& to, const Record2000& from, const Texts& texts)
{
    CopyText2000(to.ssn, from, texts.ssn);
    CopyText2000(to.driversLicense, from, texts.driversLicense);
    CopyText2000(to.licenseState, from, texts.licenseState);
    CopyText2000(to.occupation, from, texts.occupation);
    CopyText2000(to.employer, from, texts.employer);
}

// The alternate relative's texts, which are not kept together as the parents' are.
struct AltTexts2000 {
    // These are references into the general record, not copies: CopyText2000 needs the field's
    // place in the record to read on from it.
    const FixedText<21>& ssn;
    const FixedText<20>& driversLicense;
    const FixedText<3>& licenseState;
    const FixedText<30>& occupation;
    const FixedText<30>& employer;
};

void ConvertHousehold(RecordTS& record, const Record2000& general, const Record2000& personal)
{
    // These rows hold the fields that need no conversion. Names, phones, codes and vehicles are
    // set one by one below.
    static const std::vector<Mapping> rows =
        FieldRows2000<PARENT_DATA_TS, SCOUT_GENERAL_2000>([](auto& to, auto& from, auto& copy) {
            copy(to.altRelative.email, from.altEmail, 49);
            copy(to.altRemarks, from.altRemarks);
            copy.Lines(to.altHomeAddress, from.altHomeAddress);
            copy.Lines(to.mailingAddress, from.mailingAddress);
        });
    // The home address has no block of its own in the personal record; its lines are fields of the
    // layout itself, so the whole layout is passed.
    static const std::vector<Mapping> personalRows = FieldRows2000<PARENT_DATA_TS, SCOUT_PERSONAL_2000>(
        [](auto& to, auto& from, auto& copy) { copy.Lines(to.homeAddress, from); });
    PARENT_DATA_TS& home = record.As<PARENT_DATA_TS>();
    const SCOUT_GENERAL_2000& scout = general.As<SCOUT_GENERAL_2000>();
    const SCOUT_PERSONAL_2000& names = personal.As<SCOUT_PERSONAL_2000>();
    const auto first = [](const Record2000& from, const auto& field) { return from.Text(field, 16); };
    ConvertPerson(home.parent1,
                  {personal, names.parent1Last, first(personal, names.parent1First), scout.parent1Phone1,
                   scout.parent1Phone2, scout.parent1Phone3, scout.persons[0]},
                  general);
    ConvertPerson(home.parent2,
                  {personal, names.parent2Last, first(personal, names.parent2First), scout.parent2Phone1,
                   scout.parent2Phone2, scout.parent2Phone3, scout.persons[1]},
                  general);
    // The alternate relative's names come from the general record, unlike the parents'.
    ConvertPerson(home.altRelative,
                  {general, scout.altLast, first(general, scout.altFirst), scout.altPhone1, scout.altPhone2,
                   scout.altPhone3, scout.persons[2]},
                  general);
    ConvertPersonTexts(home.parent1, general, scout.parent1);
    ConvertPersonTexts(home.parent2, general, scout.parent2);
    ConvertPersonTexts(home.altRelative, general,
                       AltTexts2000{scout.altSsn, scout.altDriversLicense, scout.altLicenseState, scout.altOccupation,
                                    scout.altEmployer});
    Apply(rows, record.Bytes(), general.Bytes());
    Apply(personalRows, record.Bytes(), personal.Bytes());
    static_cast<void>(ConvertPhone(home.altHomePhone, 7, general, scout.altHomePhone));
    static_cast<void>(ConvertPhone(home.householdPhone, 7, general, scout.householdPhone));
    for (int k = 0; k < 3; ++k) {
        // Vehicles 0 and 1 are the household's and 2 is the alternate relative's, though edition
        // 2000 numbers the three in one row.
        VEHICLE_TS& vehicle = k < 2 ? home.vehicles[k] : home.altVehicle;
        ConvertVehicle(vehicle, general, scout.vehicles, scout.vehicleYears[k], scout.insurance, k);
    }
}

void ConvertScout(RecordTS& record, const Record2000& general, const Record2000& personal,
                  const Record2000& definitions)
{
    ConvertScoutFields(record, general, personal);
    SCOUT_DATA_TS& to = record.As<SCOUT_DATA_TS>();
    const SCOUT_GENERAL_2000& scout = general.As<SCOUT_GENERAL_2000>();
    // When ConvertPhone returns a text for the scout's phone, that text becomes the emergency
    // phone; otherwise the field keeps what it had.
    if (const std::optional<QString> text = ConvertPhone(to.phones[0], scout.phoneKind, general, scout.phone))
        to.medical.emergencyPhone = *text;
    to.serviceStarDate = EarliestDate(general, personal);
    ConvertNotes(to.medical, general, scout);
    // The values are the scout's own, but their labels are the pack's and come from the
    // definitions.
    ConvertOtherFields(to.otherFields.information, general, scout.otherValues, definitions,
                       definitions.As<DEFINITIONS_2000>().scoutLabels);
}

// The lowest free household of the index, taken; -1 when there is none.
int AllocateHousehold(RecordTS& index)
{
    std::array<std::int32_t, HouseholdsTS>& used = index.As<PARENT_INDEX_TS>().used;
    for (int household = 0; household < HouseholdsTS; ++household) {
        if (used[household] == 0) {
            // Marking the household at once makes the next call go past it: with 0 and 1 in use,
            // this call gives 2 and the next one 3. The mark is in memory only until the index is
            // written.
            used[household] = 1;
            return household;
        }
    }
    return -1;
}

// False when the file cannot be opened at all.
bool ReadOrNote2000(Record2000& record, const QString& source, int number, const QString& outcome)
{
    // Any other result lets the scout's conversion go on, with the outcome as the note to the
    // user.
    return record.ReadOrNote(source, number, outcome) != OldRead::NoFile;
}

} // namespace

bool Edition2000::ConvertScouts(const QString& source, bool archive)
{
    Converted& ts = Current();
    Record2000 definitions(File2000::Definitions, archive), index(File2000::ScoutIndex, archive),
        dens(File2000::ScoutDens, archive), scout(File2000::ScoutGeneral, archive),
        personal(File2000::ScoutPersonal, archive), progress(File2000::Advancement, archive),
        special(File2000::SpecialAwards, archive), sports(File2000::Sports, archive), tiger(File2000::Tiger, archive);
    const auto write = [&](int n) {
        // The name is for the notes below. It comes from the records that the read step left for
        // this same scout.
        const QString name = Format("%s, %s", personal.Text(personal.As<SCOUT_PERSONAL_2000>().last, 20),
                                    scout.Text(scout.As<SCOUT_GENERAL_2000>().first));
        if (!ReadOrNote2000(progress, source, n, name + ": the advancement was left empty") ||
            !ReadOrNote2000(special, source, n, name + ": the special awards were left empty") ||
            !ReadOrNote2000(sports, source, n, name + ": the sports were left empty") ||
            !ReadOrNote2000(tiger, source, n, name + ": the Tiger Cub achievements were left empty"))
            return false;
        // The new records are shared by all scouts, so without these calls a field that the
        // conversion does not set would keep the previous scout's value.
        ts.scout.Init();
        ts.household.Init();
        ts.advancement.Init();
        ts.scoutFund.Init();
        ConvertScout(ts.scout, scout, personal, definitions);
        ConvertHousehold(ts.household, scout, personal);
        ConvertRankDates(ts.advancement, progress);
        if (!ConvertBadges(ts.advancement, progress) || !ConvertAwards(ts.advancement, special, sports, tiger)) {
            // A failure in the badges or the awards may leave the record half filled, so all of it
            // is emptied, with the rank dates set above. The scout is still converted.
            ts.advancement.Init();
            NoteUnreadable(BuildPath(FileName2000(File2000::Advancement, archive), source, FileSet), n,
                           name + ": the advancement was left empty");
        }
        if (!AddToIndex<SCOUT_INDEX_TS, SCOUT_DATA_TS>(ts.scoutIndex, ts.scout, n))
            return false;
        // Edition 2000 kept no households: each scout has one of his own.
        const int household = AllocateHousehold(ts.parentIndex);
        if (household < 0)
            return false;
        // The link goes both ways: the scout names the household, and AddScoutToHouseholdTS enters
        // the scout there. That has to come before the household is written.
        ts.household.As<PARENT_DATA_TS>().recordNumber = household;
        ts.scout.As<SCOUT_DATA_TS>().household = household;
        return AddScoutToHouseholdTS(ts.household, n) && ts.scout.Write({}, n) && ts.household.Write({}, household) &&
               ts.advancement.Write({}, n) && ts.scoutFund.Write({}, n);
    };
    return ConvertMemberArea({
        .listed =
            [&] {
                // The old files are read before any new one is created, so a missing index or
                // definitions file ends the conversion with no new file begun.
                return Listed2000(definitions.Read(source) && index.Read(source) && dens.Read(source) &&
                                      ts.userList.Read({}) && ts.scoutIndex.Create({}) && ts.scout.Create({}) &&
                                      ts.parentIndex.Create({}) && ts.household.Create({}) &&
                                      ts.advancement.Create({}) && ts.scoutFund.Create({}),
                                  index);
            },
        .read =
            [&](int n) {
                return ReadMember2000({&scout, &personal}, source, n, "scout");
            },
        .write = write,
        .writeNew =
            [&](int n) {
                // Writes new records under this number in three of the files. Household records
                // are left to the finish step, because their numbers need not match the scouts'.
                ts.scout.Init();
                ts.advancement.Init();
                ts.scoutFund.Init();
                return ts.scoutFund.Write({}, n) && ts.scout.Write({}, n) && ts.advancement.Write({}, n);
            },
        .finish =
            [&](const std::vector<int>& kept) {
                // The households that no scout took, up to the highest scout's number, are new ones.
                const int highest = kept.empty() ? 0 : std::ranges::max(kept);
                ts.household.Init();
                for (int i = 0; i <= highest; ++i) {
                    // If scouts 0, 1 and 5 took households 0 to 2, then 3, 4 and 5 are written
                    // here as new ones.
                    if (ts.parentIndex.As<PARENT_INDEX_TS>().used[i] == 0 && !ts.household.Write({}, i))
                        return false;
                }
                CopyOrder<SCOUT_INDEX_TS>(ts.scoutIndex, kept);
                // Each result is kept before they are combined, so that one failed write does not
                // keep the other files from being written.
                const bool scouts = ts.scoutIndex.Write({});
                const bool households = ts.parentIndex.Write({});
                return ts.userList.Write({}) && scouts && households;
            },
    });
}
