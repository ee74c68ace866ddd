/*
 * Moves the unit-wide records of edition TS into edition 2006 and starts the whole step. Convert
 * makes the target files, empties the shared records and gives RunStep the table of areas. The
 * areas here read a record from the source folder, apply a table of field pairs, mend by hand what
 * a plain copy would get wrong, and write the result to FileDir[FileSet]. Unit info and the user
 * lists are built inside Current(), so that later areas can consult them. The den, vehicle and
 * time helpers serve the other areas too.
 */
#include "convertln/edition_ts/convert.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/unit_fields.h"

#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/edition_ts/areas.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "convertln/listing.h"
#include "convertln/mapping.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/parse.h"
#include "lanternova/data/records/record.h"
#include "lanternova/data/records/user_list.h"

#include <cstring>

namespace {

// The function only names pairs of fields, which is why even the target is const; bytes move when
// Apply runs the finished rows.
const std::vector<Mapping> UnitInfoRows =
    FieldRows<UNIT_INFO_2006, UNIT_INFO_TS>([](const UNIT_INFO_2006& to, const UNIT_INFO_TS& from, FieldCopies& copy) {
        CopyUnitFieldsAlike(to, from, copy);
        copy(to.address1, from.address1);
        copy(to.address2, from.address2);
        copy(to.organizationPhone, from.phone1);
        copy(to.address3, from.address3);
        copy(to.meetingPhone, from.phone2);
        copy(to.denLevels, from.denLevels);
        copy(to.denNames, from.denNames);
        copy(to.denTexts, from.denTexts);
        copy(to.denLongTexts, from.denLongTexts);
        copy(to.denWords, from.denWords);
        copy(to.denSecondWords, from.denSecondWords);
        // Only dens 0 to 23 are paired, so the further dens of edition 2006 keep what Init gave
        // them.
        for (int den = 0; den < DensTS; ++den) {
            copy(to.denAwardNames[den], from.denAwardNames[den]);
            copy(to.denAwardDates[den], from.denAwardDates[den]);
        }
        copy(to.defaultAreaCode, from.defaultAreaCode);
        copy(to.usFormats, from.addressFormat);
    });

const std::vector<Mapping> RecharterRows = FieldRows<RECHARTER_INFO_2006, RECHARTER_INFO_TS>(
    [](const RECHARTER_INFO_2006& to, const RECHARTER_INFO_TS& from, FieldCopies& copy) {
        CopyCharterFieldsAlike(to, from, copy);
        copy(to.fees, from.fees);
        copy(to.counts, from.counts);
        copy(to.kept60, from.kept52);
        copy(to.unitType, from.unitType);
        copy(to.awardsReportedThrough, from.awardsReportedThrough);
        copy(to.awardsNeededDate, from.awardsNeededDate);
        copy(to.boardOfReviewDate, from.boardOfReviewDate);
    });

const std::vector<Mapping> UserListRows =
    FieldRows<USER_LIST_2006, USER_LIST_TS>([](const USER_LIST_2006& to, const USER_LIST_TS& from, FieldCopies& copy) {
        copy(to.pocCategories, from.pocCategories);
        copy(to.adultAwards, from.adultAwards);
        copy(to.scoutSpecialAwards, from.specialAwards);
    });

const std::vector<Mapping> FundraiserRows = FieldRows<FUNDRAISER_2006, FUNDRAISER_TS>(
    [](const FUNDRAISER_2006& to, const FUNDRAISER_TS& from, FieldCopies& copy) {
        copy(to.name, from.name);
        copy(to.products, from.products);
        copy(to.wholesalePrices, from.costs);
        copy(to.retailPrices, from.prices);
        copy(to.wholesalePricing, from.wholesalePricing);
        copy(to.allowReturns, from.allowReturns);
    });

// The positions and activity types of edition 2006 lie where this program's do, so its rules serve.
constexpr std::pair ListPositions2006{offsetof(USER_LIST_2006, positionNames),
                                      offsetof(USER_LIST_2006, scoutSpecialAwards)};
// Both pairs are half-open byte ranges: the second offset is that of the field after the block.
constexpr std::pair ListActivityTypes2006{offsetof(USER_LIST_2006, activityTypeNames),
                                          offsetof(USER_LIST_2006, fundraisers)};
// The ranges end at differently named fields. Where edition 2006 goes on with fundraisers, the
// current list has the activity type categories, so these must stay outside the range or copying
// back would overwrite fundraisers.
static_assert(ListPositions2006.first == offsetof(USER_LIST, positionNames) &&
              ListPositions2006.second == offsetof(USER_LIST, scoutAwards) &&
              ListActivityTypes2006.first == offsetof(USER_LIST, activityTypeNames) &&
              ListActivityTypes2006.second == offsetof(USER_LIST, activityTypeCategories));

// Lets a rule written for the current user list work on an edition 2006 one: the parts are copied
// to the same offsets of a blank current list, changed there and copied back. Whatever the change
// writes outside the parts is lost, and whatever it reads there is blank.
template <class Change>
void ChangeAsNow(Record2006& list, std::initializer_list<std::pair<std::size_t, std::size_t>> parts, Change change)
{
    auto now = std::make_unique<USER_LIST>();
    for (const auto& [from, to] : parts)
        std::ranges::copy(list.Bytes().subspan(from, to - from), BytesOf(*now).begin() + from);
    change(*now);
    for (const auto& [from, to] : parts)
        std::ranges::copy(BytesOf(*now).subspan(from, to - from), list.Bytes().subspan(from, to - from).begin());
}

} // namespace

namespace EditionTS {

// One object for the whole program, made at the first call. It outlives a run, so Convert has to
// empty it.
Converted& Current()
{
    static Converted converted;
    return converted;
}

// Den 7 stays 7, while 24 becomes 30. Copied unchanged, 24 would name a real den in edition 2006.
int Den2006(std::int32_t den)
{
    return InCount(den, DensTS) ? den : Dens2006;
}

void ConvertVehicle(VEHICLE& to, const VEHICLE_TS& from)
{
    // Built at the first call and reused. The rows work on the bytes of a single vehicle, so they
    // serve wherever a vehicle lies in its record.
    static const std::vector<Mapping> rows =
        FieldRows<VEHICLE, VEHICLE_TS>([](const VEHICLE& to, const VEHICLE_TS& from, FieldCopies& copy) {
            copy(to.seatBelts, from.year);
            copy(to.year, from.yearText);
            copy(to.make, from.make);
            copy(to.model, from.model);
            copy(to.licensePlate, from.licensePlate);
            copy(to.insurancePerPerson, from.insurancePerPerson);
            copy(to.insurancePerAccident, from.insurancePerAccident);
            copy(to.propertyInsurance, from.propertyInsurance);
        });
    Apply(rows, std::as_writable_bytes(std::span(&to, 1)), std::as_bytes(std::span(&from, 1)));
}

// Only reads, so a refusal leaves the records as they were.
bool CheckDensUploaded(const QString& source)
{
    RecordTS unit(FileTS::UnitInfo), index(FileTS::ScoutIndex);
    if (!unit.Read(source) || !index.Read(source))
        return false;
    const auto& unitTS = unit.As<UNIT_INFO_TS>();
    if (unitTS.denLevelInstallation != 0) {
        Message("Data conversion should only be performed by a pack-level system.\n\nThe pack system should upload all "
                "dens back into the master database prior to conversion to the new program.");
        return false;
    }
    const auto& scoutIndex = index.As<SCOUT_INDEX_TS>();
    const auto scouts = ListedNumbers(scoutIndex.count, scoutIndex.order, 0, ScoutsTS, true);
    if (!scouts)
        return false;
    // Only scouts that the index lists are tested; a mark left at an unused number does not stop
    // the conversion.
    for (const int scout : *scouts) {
        if (unitTS.heldByDen[scout] != 0)
            return RefuseDensCheckedOut();
    }
    return true;
}

bool ConvertUnitInfo(const QString& source)
{
    RecordTS unit(FileTS::UnitInfo);
    if (!unit.Read(source))
        return false;
    Record2006& converted = Current().unitInfo;
    // Init comes before Apply, so that fields without a row hold their starting values and not
    // leftovers.
    converted.Init();
    Apply(UnitInfoRows, converted.Bytes(), unit.Bytes());
    const auto& from = unit.As<UNIT_INFO_TS>();
    auto& to = converted.As<UNIT_INFO_2006>();
    // The den numbers have no row because each must pass through Den2006. The target array must be
    // at least as long as the old one, as transform does not check it.
    std::ranges::transform(from.scoutDen, to.scoutDen.begin(), Den2006);
    ConvertVehicle(to.vehicles[0], from.vehicle);
    to.convertedMark = 1;
    return converted.Write(FileDir[FileSet]);
}

bool ConvertRecharterInfo(const QString& source)
{
    RecordTS recharter(FileTS::RecharterInfo);
    if (!recharter.Read(source))
        return false;
    // A local record is enough, since Converted has no place for this one.
    Record2006 converted(File2006::RecharterInfo);
    Apply(RecharterRows, converted.Bytes(), recharter.Bytes());
    return converted.Write(FileDir[FileSet]);
}

bool ConvertUserLists(const QString& source)
{
    RecordTS lists(FileTS::UserList);
    if (!lists.Read(source))
        return false;
    Record2006& converted = Current().userList;
    converted.Init();
    Apply(UserListRows, converted.Bytes(), lists.Bytes());
    const auto& from = lists.As<USER_LIST_TS>();
    // Positions below FirstAddedPositionTS are not carried over; the list keeps those that Init
    // gave it.
    ChangeAsNow(converted, {ListPositions2006}, [&](USER_LIST& now) {
        for (int position = FirstAddedPositionTS; position < PositionsTS; ++position)
            now.AddLeadershipPosition(from.positionNames[position], false);
    });
    ChangeAsNow(converted, {ListActivityTypes2006}, [&](USER_LIST& now) {
        // Types 0 to 2 are not taken from the old list, and unnamed ones are passed over.
        for (int type = 3; type < ActivityTypesTS; ++type) {
            if (const QString name = from.activityTypeNames[type]; !name.isEmpty())
                now.SetActivityType(name, from.activityTypeUnits[type], 0, 0);
        }
    });
    auto& fundraisers = converted.As<USER_LIST_2006>().fundraisers;
    // An entry keeps its slot: with slot 1 unnamed, the fundraiser in slot 2 still lands in slot
    // 2, and slot 1 stays as Init left it.
    for (std::size_t fundraiser = 0; fundraiser < from.fundraisers.size(); ++fundraiser) {
        const FUNDRAISER_TS& entry = from.fundraisers[fundraiser];
        if (entry.name.IsEmpty())
            continue;
        Apply(FundraiserRows, std::as_writable_bytes(std::span(&fundraisers[fundraiser], 1)),
              std::as_bytes(std::span(&entry, 1)));
    }
    return converted.Write(FileDir[FileSet]);
}

std::optional<Time2006> ConvertTime(const QString& text, bool start)
{
    // Empty pieces are kept so that "-9" has an empty start and 9 as its end. Without a dash the
    // end is empty and gives nothing.
    const QString part = ParseString(text, "-", {.keepEmpty = true, .maxLength = 12}).value(start ? 0 : 1);
    // Nine digits fit in an int, and an empty text gives 0, which counts as no time.
    const QString digits = FilterString(part, "1234567890", true).left(9);
    int number = digits.toInt();
    if (number == 0)
        return std::nullopt;
    bool afternoon = false;
    // Up to 12 the number is a bare hour, so 7 becomes 700. Above 1299 it is a 24-hour time: 1930
    // becomes 730 in the afternoon.
    if (number <= 12) {
        number *= 100;
    } else if (number > 1299) {
        number -= 1200;
        afternoon = true;
    }
    Time2006 time{Format("%d:%02d", number / 100, number % 100)};
    const QString letters = FilterString(part, "ampAMP", true);
    // A 24-hour time outweighs the letters, and the letters outweigh the guess by hour. In
    // "7-830pm" the start has no letters and 700 is below 800, so it is 7:00 after noon; 930 alone
    // would be before noon.
    if (afternoon)
        time.beforeNoon = false;
    else if (letters.startsWith('p', Qt::CaseInsensitive))
        time.beforeNoon = false;
    else if (letters.startsWith('a', Qt::CaseInsensitive))
        time.beforeNoon = true;
    else
        time.beforeNoon = number >= 800 && number <= 1199;
    return time;
}

bool Convert(const QString& source, Outcome& outcome, CProgressBar* bar)
{
    // The areas look the folder up again when they write, so FileSet must not change until RunStep
    // returns.
    const QString target = FileDir[FileSet];
    // Files of an earlier run into the same folder are replaced; a file that cannot be made fails its area later.
    static_cast<void>(CreateFiles2006(target));
    // Must come before RunStep, or a second run would start from the records of the first.
    Current() = {};
    static const std::vector<Area> areas = NamedAreas({
        .checkDens = CheckDensUploaded,
        .unitInfo = ConvertUnitInfo,
        .recharter = ConvertRecharterInfo,
        .userLists = ConvertUserLists,
        .scouts = ConvertScouts,
        .adults = ConvertAdults,
        .pocs = ConvertPOCs,
        .packActivities = ConvertPackActivities,
        .denActivities = ConvertDenActivities,
    });
    return RunStep(areas, source, target, "Lanternova TS", outcome, bar, {"21", "3"});
}

} // namespace EditionTS
