/*
 * Converts the scouts of one data set, with their advancement, sales and households, from edition
 * TS to edition 2006. ConvertScouts hands a set of callbacks to ConvertMemberArea. They share one
 * buffer for each kind of record and the Households tally, so the write step works on the scout
 * that the read step left in the buffer. A household is converted along with a scout who names it;
 * scouts left without one are housed in the finishing step, which reads their new records back,
 * and the indexes are written last.
 */
#include "convertln/edition_ts/areas.h"

#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/listing.h"
#include "convertln/member_fields.h"
#include "kvl/platform/paths.h"

namespace {

using namespace EditionTS;

void ConvertScout(Record2006& to, const RecordTS& from)
{
    // The rows depend only on the two layouts, so they are built on the first call and reused for
    // the later scouts.
    static const std::vector<Mapping> rows =
        FieldRows<SCOUT_DATA_2006, SCOUT_DATA_TS>([](auto& to, auto& from, auto& copy) {
            CopyMember(to, from, copy);
            CopyScoutFieldsAlike(to, from, copy);
        });
    Apply(rows, to.Bytes(), from.Bytes());
    ConvertPhones(to.As<SCOUT_DATA_2006>().medical, from, from.As<SCOUT_DATA_TS>().medical);
}

// The birth date is a parameter of its own because edition TS keeps the three dates in an array of
// the household: 0 and 1 for the parents, 2 for the other relative.
template <class Copy>
void CopyPerson(const PERSON_2006& to, const PERSON_TS& from, const DateText& birthDate, Copy& copy)
{
    CopyPersonFieldsAlike(to, from, copy);
    copy(to.name, from.name);
    copy(to.email, from.email);
    copy(to.birthDate, birthDate);
    copy(to.relation, from.relation);
    copy(to.guardian, from.guardian);
}

// Fields that neither the rows nor the vehicle calls fill keep what the record held, so the caller
// runs Init on it first.
void ConvertHousehold(Record2006& record, const RecordTS& household)
{
    static const std::vector<Mapping> rows =
        FieldRows<PARENT_DATA_2006, PARENT_DATA_TS>([](auto& to, auto& from, auto& copy) {
            CopyHouseholdFieldsAlike(to, from, copy);
            copy(to.homePhone, from.householdPhone);
            CopyPerson(to.parent1, from.parent1, from.birthDates[0], copy);
            CopyPerson(to.parent2, from.parent2, from.birthDates[1], copy);
            CopyPerson(to.altRelative, from.altRelative, from.birthDates[2], copy);
        });
    Apply(rows, record.Bytes(), household.Bytes());
    PARENT_DATA_2006& to = record.As<PARENT_DATA_2006>();
    const PARENT_DATA_TS& from = household.As<PARENT_DATA_TS>();
    ConvertVehicle(to.vehicles[0], from.vehicles[0]);
    ConvertVehicle(to.vehicles[1], from.vehicles[1]);
    ConvertVehicle(to.altVehicle, from.altVehicle);
}

// The sales of each of edition TS's ten fundraisers go to the fundraiser of the same number.
const std::vector<Mapping> FundRows = FieldRows<FUND_DATA_2006, FUND_DATA_TS>([](auto& to, auto& from, auto& copy) {
    // The bound is edition TS's count; further slots of the 2006 record stay as Init left them.
    for (std::size_t m = 0; m < from.paymentDates.size(); ++m) {
        copy(to.paymentDates[m], from.paymentDates[m]);
        copy(to.paymentAmounts[m], from.paymentAmounts[m]);
        copy(to.ordered[m], from.firstProductCounts[m]);
        copy(to.returned[m], from.secondProductCounts[m]);
    }
});

} // namespace

namespace EditionTS {

// False means that a file could not be read or written, and ends the area. The new scout index is
// the one in Current(), so it outlives this call, while the household index is local.
bool ConvertScouts(const QString& source)
{
    const QString target = FileDir[FileSet];
    Record2006& newIndex = Current().scoutIndex;
    Record2006 householdIndex(File2006::ParentIndex);
    Households households(HouseholdsTS);
    RecordTS index(FileTS::ScoutIndex), scout(FileTS::ScoutData), advancement(FileTS::Advancement),
        fund(FileTS::ScoutFund), household(FileTS::ParentData);
    Record2006 scout2006(File2006::ScoutData), advancement2006(File2006::Advancement), fund2006(File2006::ScoutFund),
        household2006(File2006::ParentData);
    const auto write = [&](int number) {
        const QString name = NameInIndexTS<SCOUT_INDEX_TS>(index, number);
        if (!ReadAdvancementAndSales(advancement, fund, source, number, name))
            return false;
        // The kind names the fund record's file, so it goes back to a scout's 0 whatever the bytes
        // just read held.
        fund.As<FUND_DATA_TS>().kind = 0;
        const int home = scout.As<SCOUT_DATA_TS>().household;
        const OldRead homeRead = households.ReadOf(household, source, home, number, name);
        if (homeRead == OldRead::NoFile)
            return false;

        // The buffer still holds the scout before; without Init, fields that no row covers would
        // carry over.
        scout2006.Init();
        ConvertScout(scout2006, scout);

        // This follows ConvertScout because becameWebelos comes from the converted scout. A failed
        // conversion may have filled part of the record, so it is emptied again, and the scout is
        // kept with a note.
        advancement2006.Init();
        if (!ConvertAdvancement(advancement2006, advancement, scout2006.As<SCOUT_DATA_2006>().becameWebelos)) {
            advancement2006.Init();
            NoteUnreadable(BuildPath(FileNameTS(FileTS::Advancement), source, FileSet), number,
                           name + ": the advancement was left empty");
        }

        fund2006.Init();
        Apply(FundRows, fund2006.Bytes(), fund.Bytes());
        if (homeRead == OldRead::Done) {
            household2006.Init();
            ConvertHousehold(household2006, household);
            const PARENT_DATA_TS& home2006 = household.As<PARENT_DATA_TS>();
            // The brothers come from the source household, so that the tally knows who belongs to
            // this home.
            households.Read(home, ListedBrothers(home2006.scoutCount, home2006.scouts));
            if (!household2006.Write(target, home))
                return false;
            // The home is marked as used only once its record has been written.
            householdIndex.As<PARENT_INDEX_2006>().used[home] = 1;
        } else if (!households.Knows(home)) {
            // No household is known under this number, so the scout is written with -1 for
            // houseTheRest to replace.
            scout2006.As<SCOUT_DATA_2006>().household = -1;
        }
        return scout2006.Write(target, number) && advancement2006.Write(target, number) &&
               fund2006.Write(target, number);
    };
    // Runs after the scouts are written, as it reads their 2006 records back from the target to
    // put in the household's number.
    const auto houseTheRest = [&] {
        const bool housed = households.HouseHomeless([&](int number, int home, bool blank) {
            if (!scout2006.Read(target, number))
                return false;
            if (blank)
                NoteUnreadable(BuildPath(FileNameTS(FileTS::ScoutData), source, FileSet), number,
                               NameInIndexTS<SCOUT_INDEX_TS>(index, number) + ": the household was left empty");
            scout2006.As<SCOUT_DATA_2006>().household = home;
            return scout2006.Write(target, number);
        });
        // A blank household still lists its scouts: brothers 4 and 9 give a scoutCount of 2 and
        // the numbers 4 and 9 in slots 0 and 1.
        return housed && households.WriteBlank([&](int home, const std::vector<int>& brothers) {
            household2006.Init();
            PARENT_DATA_2006& blank = household2006.As<PARENT_DATA_2006>();
            blank.scoutCount = int(brothers.size());
            for (std::size_t brother = 0; brother < brothers.size(); ++brother)
                blank.scouts[brother] = brothers[brother];
            blank.recordNumber = home;
            householdIndex.As<PARENT_INDEX_2006>().used[home] = 1;
            return household2006.Write(target, home);
        });
    };
    return ConvertMemberArea({
        .listed =
            [&] {
                // An empty optional reports failure, which differs from an empty list of scouts.
                // The advancement is upgraded here, before the write step reads it in the revised
                // layout.
                std::optional<std::vector<int>> scouts = ReadListed<SCOUT_INDEX_TS>(index, source, ScoutsTS);
                if (!scouts || !UpgradeTSAdvancement(source, *scouts))
                    return std::optional<std::vector<int>>();
                newIndex.Init();
                Apply(IndexRows<SCOUT_INDEX_2006, SCOUT_INDEX_TS>(), newIndex.Bytes(), index.Bytes());
                return scouts;
            },
        .read = [&](int number) { return ReadMemberTS<SCOUT_INDEX_TS, SCOUT_DATA_TS>(scout, source, index, number); },
        .write = write,
        .writeNew =
            [&](int number) {
                return WriteNewRecords(number, {&scout2006, &advancement2006, &fund2006});
            },
        .finish =
            [&](const std::vector<int>&) {
                // The order matters: houseTheRest still marks homes in the household index, so an
                // index written earlier would lack the blank households.
                return houseTheRest() && GapRecords(households.used, {&household2006}) && newIndex.Write(target) &&
                       householdIndex.Write(target);
            },
    });
}

} // namespace EditionTS
