/*
 * Converts the scouts with their households, the adults and the points of contact of edition 2006
 * into this program's records. Tables of mappings copy the fields that correspond directly, and
 * functions handle those that need splitting, looking up or adding one by one. Each public
 * function hands ConvertMemberArea a set of steps, which share the old records and the new index
 * through captured variables: the write step uses the record that the read step left behind. New
 * records are built in the program's global record objects, which are initialised before each use
 * so that nothing of the previous member remains. For scouts, the write step also gathers the
 * households that the finish step completes.
 */
#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/areas.h"
#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/records.h"
#include "convertln/listing.h"
#include "convertln/mapping.h"
#include "convertln/member_areas.h"
#include "convertln/member_fields.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/text_lists.h"
#include "kvl/platform/paths.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/record_texts.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/leadership_positions.h"

#include <QRegularExpression>

using namespace Edition2006;

namespace {

// Edition 2006 had no middle name: its middle initial serves as both.
template <class Copy>
void CopyName(const FULL_NAME& to, const NAME_2006& from, Copy& copy)
{
    copy(to.title, from.title);
    copy(to.first, from.first);
    copy(to.middle, from.initial);
    copy(to.initial, from.initial);
    copy(to.last, from.last);
    copy(to.suffix, from.suffix);
    copy(to.nickname, from.nickname);
}

// One text of up to two addresses into the two address fields.
void SplitEmail(std::array<FixedText<60>, 2>& to, const FixedText<60>& from)
{
    // Empty parts are skipped, so "one;;two" gives one and two. A third address is dropped, and a
    // field without an address is set to empty.
    static const QRegularExpression separators("[;,]");
    const QStringList parts = from.Text().split(separators, Qt::SkipEmptyParts);
    for (std::size_t i = 0; i < to.size(); ++i)
        to[i] = i < std::size_t(parts.size()) ? parts[int(i)].trimmed() : QString();
}

// The count, the order from position 0 up to the capacity, and the name columns that both call alike.
template <class Copy, class To, class From>
void CopyIndex(const To& to, const From& from, Copy& copy)
{
    // The suffix column is left to the callers, because the points of contact use it for something
    // else. The old index's current position is not copied.
    copy(to.count, from.count);
    copy(to.order, from.order);
    copy(to.last, from.lastNames);
    copy(to.first, from.firstNames);
    copy(to.initial, from.initials);
}

// The scouts' index and the adults', whose suffixes keep their name.
template <class To, class From>
const std::vector<Mapping> MemberIndexRows = FieldRows<To, From>([](auto& to, auto& from, auto& copy) {
    CopyIndex(to, from, copy);
    copy(to.suffix, from.suffixes);
    // Decided at compile time, so that one template serves both indexes although just one kind of
    // target has the column.
    if constexpr (requires { to.leader; })
        copy(to.leader, from.words); // leader reports and formal names read the column and the initials
});

template <class Index>
QString NameInIndex(const Record2006& record, int number)
{
    // The number is a record number, which indexes the columns directly; it is not a place in the
    // name order. It must lie below the capacity of the index.
    const Index& index = record.As<Index>();
    return Format("%s, %s", index.lastNames[number].Text(), index.firstNames[number].Text());
}

// Reads a member's record; one that cannot be read holds the name alone, as the index knows it.
template <class Index, class Member>
MemberRead ReadMember(Record2006& record, const QString& source, const Record2006& names, int number)
{
    // The index supplies the name twice: as text to identify the member, and through the function
    // below as separate fields for a record that cannot be read. The index has no title or
    // nickname, so those two are not restored.
    return ReadMemberKeepingName(record, source, number, NameInIndex<Index>(names, number), [&] {
        const Index& index = names.As<Index>();
        NAME_2006& member = record.As<Member>().name;
        member.first = index.firstNames[number].Text();
        member.initial = index.initials[number].Text();
        member.last = index.lastNames[number].Text();
        member.suffix = index.suffixes[number].Text();
    });
}

// The members that the old index lists, and the new index filled from it by the rows: by default those of the
// scouts' and the adults' indexes.
template <class Index, class NewIndex>
std::optional<std::vector<int>> ReadListedInto(NewIndex& newIndex, Record2006& index, const QString& source,
                                               int capacity,
                                               std::span<const Mapping> rows = MemberIndexRows<NewIndex, Index>)
{
    // An empty optional is passed on to the caller with the new index left unfilled. An index that
    // lists nobody is a different result: an empty vector, with the new index still filled.
    std::optional<std::vector<int>> listed = ReadListed<Index>(index, source, capacity);
    if (listed) {
        Apply(rows, BytesOf(newIndex), index.Bytes());
        TidyTexts(newIndex);
    }
    return listed;
}

// The medical fields, whose special needs edition 2006 kept wider: they run on over the bytes kept after them.
template <class Copy>
void CopyMedical(const MedicalData& to, const MEDICAL_2006& from, Copy& copy)
{
    copy(to.emergencyContact, from.emergencyContacts);
    copy(to.emergencyPhone, from.emergencyPhones);
    copy(to.doctor, from.doctor);
    copy(to.doctorPhone, from.doctorPhone);
    copy(to.insuranceCompany, from.insuranceCompany);
    copy(to.insurancePhone, from.insurancePhone);
    copy(to.policyNumber, from.policyNumber);
    copy(to.policyGroup, from.policyGroup);
    copy(to.medications, from.medications);
    copy(to.allergies, from.allergies);
    copy(to.other, from.otherMedical);
    // The old array of three dates becomes three separate fields, in the same order.
    copy(to.healthFormA, from.healthForms[0]);
    copy(to.healthFormB, from.healthForms[1]);
    copy(to.healthFormC, from.healthForms[2]);
    copy(to.tetanusShot, from.tetanusShot);
    copy.Over(to.specialNeedsDescription, from.specialNeeds, sizeof(from.specialNeeds));
    copy(to.healthFormOnFile, from.healthFormOnFile);
    // The names cross here: specialNeeds is the number of the kind in the new record but the long
    // text in the old one, whose text goes to specialNeedsDescription above.
    copy(to.specialNeeds, from.specialNeedsIndex);
}

template <class Copy>
void CopyOtherFields(const OTHER_FIELDS& to, const OTHER_FIELDS_2006& from, Copy& copy)
{
    copy(to.text, from.texts);
    copy(to.check, from.checks);
    copy(to.link, from.links);
}

// What a scout and an adult keep alike. Edition 2006's remarks run on over the bytes kept after the program's.
template <class Copy, class To, class From>
void CopyMember(const To& to, const From& from, Copy& copy)
{
    // Both ScoutRows and AdultRows are built on this, so a change here affects scouts and adults
    // alike. E-mail is left to Fill, since one old text becomes two fields.
    CopyName(to.name, from.name, copy);
    CopyMemberFieldsAlike(to, from, copy);
    CopyMedical(to.medical, from.medical, copy);
    CopyOtherFields(to.otherFields, from.otherFields, copy);
    copy.Over(to.remarks, from.remarks, sizeof(from.remarks));
}

const std::vector<Mapping> ScoutRows = FieldRows<SCOUT_DATA, SCOUT_DATA_2006>([](auto& to, auto& from, auto& copy) {
    CopyMember(to, from, copy);
    CopyScoutFieldsAlike(to, from, copy);
    // A scout's joinedUnit is 12 bytes wide in the old layout, unlike the adult's, which is a date
    // field; hence the explicit width here and the plain copy in AdultRows.
    copy.Over(to.joinedUnit, from.joinedUnit, sizeof(from.joinedUnit));
    // The old record has one setting for both addresses, so each new address receives the same
    // value.
    copy(to.emailReports[0], from.emailReports);
    copy(to.emailReports[1], from.emailReports);
});

// The scout's fields that the household record of edition 2006 held.
const std::vector<Mapping> ScoutFromHouseholdRows =
    FieldRows<SCOUT_DATA, PARENT_DATA_2006>([](auto& to, auto& from, auto& copy) {
        // The place in this array is the place in the scout's relation and guardian arrays: 0 and
        // 1 for the parents, 2 for the alternate relative. Changing the order would attach a
        // relation to the wrong person.
        const PERSON_2006* persons[] = {&from.parent1, &from.parent2, &from.altRelative};
        for (std::size_t person = 0; person < std::size(persons); ++person) {
            copy(to.relation[person], persons[person]->relation);
            copy(to.guardian[person], persons[person]->guardian);
        }
    });

template <class Copy>
void CopyPerson(const FamilyMember& to, const PERSON_2006& from, Copy& copy)
{
    // Serves all three persons of a household. Their e-mail texts are split by ConvertScouts once
    // the rows have been applied.
    CopyPersonFieldsAlike(to, from, copy);
    CopyName(to.name, from.name, copy);
    copy(to.birthDate, from.birthDate);
}

const std::vector<Mapping> HouseholdRows =
    FieldRows<PARENT_DATA, PARENT_DATA_2006>([](auto& to, auto& from, auto& copy) {
        CopyHouseholdFieldsAlike(to, from, copy);
        copy(to.homePhone, from.homePhone);
        copy(to.vehicles, from.vehicles);
        copy(to.altVehicle, from.altVehicle);
        CopyPerson(to.parent1, from.parent1, copy);
        CopyPerson(to.parent2, from.parent2, copy);
        CopyPerson(to.altRelative, from.altRelative, copy);
    });

// Positions, leadership history, awards and training are not among these rows: FillPositions
// checks each position against the user list, and FillAdultLists adds the other entries one at a
// time.
const std::vector<Mapping> AdultRows = FieldRows<ADULT_DATA, ADULT_DATA_2006>([](auto& to, auto& from, auto& copy) {
    CopyMember(to, from, copy);
    CopyAdultFieldsAlike(to, from, copy);
    copy(to.joinedUnit, from.joinedUnit);
    copy(to.vehicles, from.vehicles);
    copy(to.priorService.from, from.serviceFrom);
    copy(to.priorService.to, from.serviceTo);
    copy(to.priorService.level, from.serviceLevels);
    copy(to.priorService.unitNumber, from.serviceUnits);
    copy(to.priorService.councilNumber, from.serviceCouncils);
});

const std::vector<Mapping> POCRows = FieldRows<POC_DATA, POC_DATA_2006>([](auto& to, auto& from, auto& copy) {
    CopyName(to.name, from.name, copy);
    copy(to.spouse, from.spouse);
    copy(to.address, from.address);
    copy(to.phones, from.phones);
    copy(to.position, from.position);
    copy(to.occupation, from.occupation);
    copy(to.employer, from.employer);
    copy(to.remarks, from.remarks);
    // Two similar names must be kept apart: kindIndex is the contact's category, while kind,
    // copied below, tells a person from an organisation.
    copy(to.category, from.kindIndex);
    copy(to.skills, from.skills);
    copy(to.householdLink, from.householdLink);
    copy(to.adultLink, from.adultLink);
    copy(to.kind, from.kind);
});

// The record's fields, and its e-mail text split in two.
template <class Record, class From>
void Fill(Record& record, std::span<const Mapping> rows, const Record2006& from)
{
    Apply(rows, BytesOf(record), from.Bytes());
    // From must be the layout that the old record really holds, because the e-mail text is found
    // through it and not through the rows.
    SplitEmail(record.email, from.As<From>().email);
}

void FillPositions(ADULT_DATA& adult, const Record2006& record)
{
    // A slot skipped in the loop below stays as this leaves it.
    adult.ClearPositions();
    auto& positions = adult.positions;
    const POSITIONS_2006& from = record.As<ADULT_DATA_2006>().positions;
    for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
        const QString title = from.title[slot];
        std::int32_t code = from.index[slot];
        std::int32_t den = from.den[slot];
        KeepBelow(den, MaxDens + 1, UnassignedDen);
        // The title is looked up in the program's global user list, which must therefore hold its
        // position names before adults are converted. An empty title counts as not found.
        const int found = title.isEmpty() ? -1 : StringIndex(UserList.positionNames, title);
        // Entry 0 is treated like no match. A position is then kept if its old number is that of a
        // den position, and skipped otherwise.
        if (found <= 0 && !IsDenPosition(code))
            continue;
        positions.den[slot] = den;
        positions.date[slot] = from.date[slot].Text();
        if (found > 0) {
            // The number comes from the current list, not from the old record: a title found at
            // entry 38 is stored as 38 even if the old record said 12.
            positions.index[slot] = found;
            positions.title[slot] = title;
        } else {
            // With no matching title the old number is kept, and the title is built anew from it
            // and the den, so that the two agree.
            positions.title[slot] = BuildDenPositionTitle(code, den);
            positions.index[slot] = code;
        }
    }
}

void FillAdultLists(ADULT_DATA& adult, const Record2006& record)
{
    const ADULT_DATA_2006& from = record.As<ADULT_DATA_2006>();
    // The whole array is scanned and empty titles are passed over, so an entry behind a gap is
    // still carried over. Awards and training below are treated the same way.
    for (std::size_t entry = 0; entry < from.historyTitles.size(); ++entry) {
        if (const QString title = from.historyTitles[entry]; !title.isEmpty())
            adult.AddLeadershipHistory(title, from.historyFrom[entry], from.historyTo[entry], false);
    }
    for (std::size_t award = 0; award < from.awards.size(); ++award) {
        // The old value is a number and the new one a yes or no: anything but 0 counts as
        // presented.
        if (const QString name = from.awards[award]; !name.isEmpty())
            adult.AddSpecialAward(name, from.awardDates[award], from.awardsPresented[award] != 0);
    }
    for (std::size_t course = 0; course < from.trainingCodes.size(); ++course) {
        if (const QString code = from.trainingCodes[course]; !code.isEmpty())
            adult.AddTraining(code, from.trainingDates[course]);
    }
}

} // namespace

// Each scout's own record, advancement and sales are written under the same number, and the
// household under the number the scout's record gives. Scouts left without a household are dealt
// with at the end, when the households read along the way are known.
bool Edition2006::ConvertScouts(const QString& source)
{
    // The scouts area reads no user list: nothing of the scouts is in it.
    Record2006 index(File2006::ScoutIndex), scout(File2006::ScoutData), advancement(File2006::Advancement),
        fund(File2006::ScoutFund), household(File2006::ParentData);
    auto newIndex = std::make_unique<SCOUT_INDEX>();
    PARENT_INDEX householdIndex;
    Households households(MaxHouseholds);
    // Expects the scout's old record to have been read already, since the household number is
    // taken from it.
    const auto write = [&](int number) {
        const QString name = NameInIndex<SCOUT_INDEX_2006>(index, number);
        if (!ReadAdvancementAndSales(advancement, fund, source, number, name))
            return false;
        const int home = scout.As<SCOUT_DATA_2006>().household;
        // A missing household file ends the conversion of this scout with a failure. Any other
        // unsuccessful read lets the scout go on without the household's fields.
        const OldRead homeRead = households.ReadOf(household, source, home, number, name);
        if (homeRead == OldRead::NoFile)
            return false;

        ScoutData.Init();
        Fill<SCOUT_DATA, SCOUT_DATA_2006>(ScoutData, ScoutRows, scout);
        Advancement.Init();
        FillAdvancement(advancement);
        ScoutFund.Init();
        FillScoutFund(fund);
        if (homeRead == OldRead::Done) {
            // Must follow the filling of ScoutData, whose Init would otherwise clear what is set
            // here. Relation and guardian belong to the scout in the new records but to the
            // household in the old.
            Apply(ScoutFromHouseholdRows, BytesOf(ScoutData), household.Bytes());
            ParentData.Init();
            Apply(HouseholdRows, BytesOf(ParentData), household.Bytes());
            const PARENT_DATA_2006& home2006 = household.As<PARENT_DATA_2006>();
            for (int person = 0; person < HouseholdPersons; ++person) {
                const PERSON_2006& from = person == Parent1   ? home2006.parent1
                                          : person == Parent2 ? home2006.parent2
                                                              : home2006.altRelative;
                SplitEmail(ParentData.Person(person).email, from.email);
            }
            // The program checks that a household record carries its own number.
            ParentData.recordNumber = home;
            // Registers the household together with the scouts it lists, for the later step that
            // houses the rest.
            households.Read(home, ListedBrothers(home2006.scoutCount, home2006.scouts));
            TidyTexts(ParentData);
            if (!ParentData.Write(home))
                return false;
            // Marked after the write has succeeded, so the index does not claim a household record
            // that could not be written.
            householdIndex.used[home] = 1;
        } else if (!households.Knows(home)) {
            // The old number would point to a household that was neither read nor known.
            // houseTheRest may still give the scout one.
            ScoutData.household = NoRecord;
        }
        TidyTexts(ScoutData);
        TidyTexts(Advancement);
        return ScoutData.Write(number) && Advancement.Write(number) && ScoutFund.Write(number);
    };
    // The order matters: scouts are given households first, then the new blank households are
    // written with their scouts, then the remaining numbers are filled. A failure in one step
    // skips those after it.
    const auto houseTheRest = [&] {
        const bool housed = households.HouseHomeless([&](int number, int home, bool blank) {
            // The scout's new record is read back from disk, changed and rewritten, so it must
            // have been written before this runs.
            if (!ScoutData.Read(number))
                return false;
            if (blank)
                NoteUnreadable(BuildPath(FileName2006(File2006::ScoutData), source, FileSet), number,
                               NameInIndex<SCOUT_INDEX_2006>(index, number) + ": the household was left empty");
            ScoutData.household = home;
            return ScoutData.Write(number);
        });
        return housed && households.WriteBlank([&](int home, const std::vector<int>& brothers) {
            ParentData.Init();
            ParentData.recordNumber = home;
            // The links must hold both ways: the scouts' records already name this household, and
            // here the household lists them.
            for (const int brother : brothers)
                ParentData.AddScout(brother);
            householdIndex.used[home] = 1;
            return ParentData.Write(home);
        }) && FillGaps(households.used, [](int number) {
                   // These records just fill the numbers not in use. They are not marked in
                   // householdIndex, unlike the blank households above.
                   ParentData.Init();
                   return ParentData.Write(number);
               });
    };
    // The finish step writes the households before the two indexes, because householdIndex is
    // still being marked while they are written.
    return ConvertMemberArea({
        .listed = [&] { return ReadListedInto<SCOUT_INDEX_2006>(*newIndex, index, source, Scouts2006); },
        .read = [&](int number) { return ReadMember<SCOUT_INDEX_2006, SCOUT_DATA_2006>(scout, source, index, number); },
        .write = write,
        .writeNew =
            [](int number) {
                // All three files receive an empty record under the same number, which keeps their
                // numbering in step.
                ScoutData.Init();
                Advancement.Init();
                ScoutFund.Init();
                return ScoutData.Write(number) && Advancement.Write(number) && ScoutFund.Write(number);
            },
        .finish =
            [&](const std::vector<int>&) { return houseTheRest() && newIndex->Write() && householdIndex.Write(); },
    });
}

bool Edition2006::ConvertAdults(const QString& source)
{
    Record2006 index(File2006::AdultIndex), adult(File2006::AdultData);
    auto newIndex = std::make_unique<ADULT_INDEX>();
    return ConvertMemberArea({
        .listed = [&] { return ReadListedInto<ADULT_INDEX_2006>(*newIndex, index, source, Adults2006); },
        .read = [&](int number) { return ReadMember<ADULT_INDEX_2006, ADULT_DATA_2006>(adult, source, index, number); },
        .write =
            [&](int number) {
                // Fill comes first because it copies whole fields by the rows; the positions and
                // lists are then added to the record, and the texts are tidied once everything is
                // in place.
                AdultData.Init();
                Fill<ADULT_DATA, ADULT_DATA_2006>(AdultData, AdultRows, adult);
                FillPositions(AdultData, adult);
                FillAdultLists(AdultData, adult);
                // Edition 2006 sales of adults are not carried over.
                AdultFund.Init();
                TidyTexts(AdultData);
                return AdultData.Write(number) && AdultFund.Write(number);
            },
        .writeNew =
            [](int number) {
                AdultData.Init();
                AdultFund.Init();
                return AdultData.Write(number) && AdultFund.Write(number);
            },
        .finish = [&](const std::vector<int>&) { return newIndex->Write(); },
    });
}

bool Edition2006::ConvertPOCs(const QString& source)
{
    // The contacts need rows of their own: the old words column holds the category and the suffix
    // column the title, where the members' rows would copy suffixes and leader marks.
    static const std::vector<Mapping> indexRows =
        FieldRows<POC_INDEX, POC_INDEX_2006>([](auto& to, auto& from, auto& copy) {
            CopyIndex(to, from, copy);
            copy(to.category, from.words);
            copy(to.title, from.suffixes);
        });
    Record2006 index(File2006::POCIndex), contact(File2006::POCData);
    auto newIndex = std::make_unique<POC_INDEX>();
    // Follows the same steps as the adults, but with a single file for each contact and the rows
    // above passed in place of the default ones.
    return ConvertMemberArea({
        .listed = [&] { return ReadListedInto<POC_INDEX_2006>(*newIndex, index, source, MaxPOCs, indexRows); },
        .read = [&](int number) { return ReadMember<POC_INDEX_2006, POC_DATA_2006>(contact, source, index, number); },
        .write =
            [&](int number) {
                POCData.Init();
                // Copies the fields and splits the e-mail text; a contact has no lists or
                // positions that need separate handling.
                Fill<POC_DATA, POC_DATA_2006>(POCData, POCRows, contact);
                TidyTexts(POCData);
                return POCData.Write(number);
            },
        .writeNew =
            [](int number) {
                POCData.Init();
                return POCData.Write(number);
            },
        .finish = [&](const std::vector<int>&) { return newIndex->Write(); },
    });
}
