#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/unit_fields.h"

#include "convertln/edition_2006/areas.h"
#include "convertln/edition_2006/records.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/mapping.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/record_texts.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/store/create_files.h"

#include <QScopedValueRollback>

using namespace Edition2006;

namespace {

// The lists that the pack extended: positions from 41 on, and activity types from the fourth.
constexpr int FirstAddedPosition2006 = 41;
constexpr int FirstAddedActivityType2006 = 3;

const std::vector<Mapping> UnitInfoRows =
    FieldRows<UNIT_INFO, UNIT_INFO_2006>([](const UNIT_INFO& to, const UNIT_INFO_2006& from, FieldCopies& copy) {
        CopyUnitFieldsAlike(to, from, copy);
        copy(to.scoutDen, from.scoutDen);
        copy(to.mailAddress, from.address1);
        copy(to.organizationAddress, from.address2);
        copy(to.organizationPhone, from.organizationPhone);
        copy(to.meetingAddress, from.address3);
        copy(to.meetingPhone, from.meetingPhone);
        copy(to.vehicles, from.vehicles);
        copy(to.denLevel, from.denLevels);
        copy(to.denNumber, from.denNames);
        copy(to.denName, from.denTexts);
        for (int den = 0; den < MaxDens; ++den) {
            copy(to.denAwardNames[den], from.denAwardNames[den]);
            copy(to.denAwardDates[den], from.denAwardDates[den]);
        }
        copy(to.usFormats, from.usFormats);
        // Last, as the current record keeps them over more than one of its fields.
        copy.Over(to.defaultAreaCode, from.defaultAreaCode, sizeof(from.defaultAreaCode));
        copy.BytesOver(to.unused125300, from.kept133324);
    });

const std::vector<Mapping> RecharterRows = FieldRows<RECHARTER_INFO, RECHARTER_INFO_2006>(
    [](const RECHARTER_INFO& to, const RECHARTER_INFO_2006& from, FieldCopies& copy) {
        CopyCharterFieldsAlike(to, from, copy);
        copy(to.registrationFee, from.fees.registrationFee);
        copy(to.transferFee, from.fees.transferFee);
        copy(to.boysLifeFee, from.fees.magazineFee);
        copy(to.unitFee, from.fees.charterFee);
        copy(to.adultsPaid, from.counts.paidAdults);
        copy(to.adultsTransfer, from.counts.transferAdults);
        copy(to.adultsNonRegistering, from.counts.adultsNonRegistering);
        copy(to.adultsMultiple, from.counts.adultsMultiple);
        copy(to.adultSubscriptions, from.counts.adultSubscriptions);
        copy(to.youthPaid, from.counts.paidYouth);
        copy(to.youthTransfer, from.counts.transferYouth);
        copy(to.youthMultiple, from.counts.youthMultiple);
        copy(to.youthSubscriptions, from.counts.youthSubscriptions);
        copy.Bytes(to.unused60, from.kept60, sizeof(from.kept60));
        copy(to.unitType, from.unitType);
        copy(to.useMailingAddress, from.useMailingAddress);
        copy(to.awardsReportedThrough, from.awardsReportedThrough);
        copy(to.awardsNeededDate, from.awardsNeededDate);
        copy(to.boardOfReviewDate, from.boardOfReviewDate);
        copy(to.selectionDate, from.selectionDate);
    });

const std::vector<Mapping> TourPermitRows = FieldRows<TOUR_PERMIT, TOUR_PERMIT_2006>(
    [](const TOUR_PERMIT& to, const TOUR_PERMIT_2006& from, FieldCopies& copy) {
        copy(to.permitType, from.permitType);
        copy.Bytes(to.unused4, from.unused4, sizeof(from.unused4));
        copy(to.tourLeader, from.tourLeader);
        copy(to.assistantLeader, from.assistantLeader);
        copy(to.safetyAdult, from.safetyAdult);
        copy(to.cprAdult, from.cprAdult);
        copy(to.totalMiles, from.totalMiles);
        copy(to.includeCellPhones, from.includeCellPhones);
        copy(to.unused124, from.unused124);
        copy(to.swimming, from.swimming);
        copy(to.climbing, from.climbing);
        copy(to.waypointReserved, from.waypointReserved);
        copy(to.transport, from.transport);
        // The current pack number holds the older permit's three texts, one after the other.
        const auto& packNumber = reinterpret_cast<const PACK_NUMBER_2006&>(to.packNumber);
        static_assert(sizeof(PACK_NUMBER_2006) == sizeof(to.packNumber));
        copy(packNumber.number, from.packNumber.number);
        copy(packNumber.second, from.packNumber.second);
        copy(packNumber.third, from.packNumber.third);
        copy(to.departureDate, from.departureDate);
        copy(to.returnDate, from.returnDate);
        copy(to.tripType, from.tripType);
        for (std::size_t adult = 0; adult < from.safetyTraining.size(); ++adult) {
            copy(to.safetyTraining[adult].safeSwim, from.safetyTraining[adult].safeSwim);
            copy(to.safetyTraining[adult].safetyAfloat, from.safetyTraining[adult].safetyAfloat);
            copy(to.safetyTraining[adult].climbOnSafely, from.safetyTraining[adult].climbOnSafely);
        }
        copy(to.cprAgency, from.cprAgency);
        copy(to.cprDate, from.cprDate);
        copy(to.remarks, from.remarks);
        copy(to.waypointDate, from.waypointDate);
        copy(to.waypointFrom, from.waypointFrom);
        copy(to.waypointTo, from.waypointTo);
        copy(to.waypointOvernight, from.waypointOvernight);
        copy(to.transportText, from.transportText);
        copy(to.driverLast, from.driverLast);
        copy(to.driverFirst, from.driverFirst);
        copy(to.driverPhone, from.driverPhone);
        copy(to.driverLicense, from.driverLicense);
        copy(to.driverVehicle, from.driverVehicle);
        copy(to.driverPassengers, from.driverPassengers);
    });

// Made on first use, not as the program starts: the current lists fill in their defaults as they are made.
const std::vector<Mapping>& UserListRows()
{
    static const std::vector<Mapping> rows =
        FieldRows<USER_LIST, USER_LIST_2006>([](const USER_LIST& to, const USER_LIST_2006& from, FieldCopies& copy) {
            copy(to.pocCategories, from.pocCategories);
            copy(to.pocSkills, from.adultSkills);
            copy(to.adultAwards, from.adultAwards);
            copy(to.scoutAwards, from.scoutSpecialAwards);
            copy(to.trainingNames, from.trainingNames);
            copy(to.trainingCodes, from.trainingCodes);
            copy(to.trainingValidity, from.trainingValidity);
        });
    return rows;
}

const std::vector<Mapping> FundraiserRows =
    FieldRows<Fundraiser, FUNDRAISER_2006>([](const Fundraiser& to, const FUNDRAISER_2006& from, FieldCopies& copy) {
        copy(to.name, from.name);
        copy(to.products, from.products);
        copy(to.wholesalePrices, from.wholesalePrices);
        copy(to.retailPrices, from.retailPrices);
        copy(to.wholesalePricing, from.wholesalePricing);
        copy(to.allowReturns, from.allowReturns);
    });

// One failed read is enough: the rest are not tried.
bool ReadAll(const QString& source, std::initializer_list<Record2006*> records)
{
    return std::ranges::all_of(records, [&](Record2006* record) { return record->Read(source); });
}

} // namespace

bool CreateFiles2006(const QString& folder)
{
    bool created = true;
    for (int file = 0; file < int(std::size(Files2006)); ++file) {
        Record2006 record{File2006(file)};
        for (int den = 0; den < (record.File() == File2006::DenActiv ? Dens2006 : 1); ++den)
            created = record.Create(folder, den) && created;
    }
    return created;
}

QByteArray PasswordKey2006()
{
    const QByteArray key = Setting("Keys/Edition2006").toLatin1();
    return key.size() == EncodeString.size() ? key : EncodeString;
}

std::optional<QString> DecodePassword2006(const QString& encoded)
{
    return DecodeName(encoded, PasswordKey2006());
}

std::optional<QString> EncodePassword2006(const QString& plain)
{
    return EncodeName(plain, PasswordKey2006());
}

bool Edition2006::CheckDensUploaded(const QString& source)
{
    Record2006 unit(File2006::UnitInfo), index(File2006::ScoutIndex), access(File2006::DBAccess);
    if (!ReadAll(source, {&access, &unit, &index}))
        return false;
    const auto& scouts = index.As<SCOUT_INDEX_2006>();
    const auto& out = access.As<DB_ACCESS_2006>().scoutsOut;
    const int count = std::clamp(scouts.count, 0, Scouts2006);
    for (int position = 1; position <= count; ++position) {
        const int scout = scouts.order[position];
        if (InCount(scout, Scouts2006) && out[scout] != 0)
            return RefuseDensCheckedOut();
    }
    return true;
}

QString Edition2006::PackNumberIn(const QString& folder)
{
    if (FileSet != DataSet::Active)
        return {};
    // A folder with no pack yet is no failure, and shows nothing.
    const QScopedValueRollback quiet(RepairDataFiles, true);
    auto unit = std::make_unique<UNIT_INFO>();
    const bool read = unit->Read(folder);
    DataFilesDamaged = false;
    return read ? unit->unitNumber.Text() : QString();
}

bool Edition2006::ConvertUnitInfo(const QString& source, const QString& packNumber)
{
    Record2006 unit(File2006::UnitInfo);
    if (!unit.Read(source))
        return false;
    UnitInfo.Init();
    Apply(UnitInfoRows, BytesOf(UnitInfo), unit.Bytes());
    // A byte that the current record leaves unnamed, after the vehicle's block.
    UnitInfo.unused125336[40] = 1;
    if (UnitInfo.unitNumber.IsEmpty())
        UnitInfo.unitNumber = packNumber;
    TidyTexts(UnitInfo);
    return UnitInfo.Write();
}

bool Edition2006::ConvertRecharterAccessAndPermit(const QString& source)
{
    Record2006 recharter(File2006::RecharterInfo), access(File2006::DBAccess), permit(File2006::TourPermit);
    if (!ReadAll(source, {&recharter, &access, &permit}))
        return false;

    auto charter = std::make_unique<RECHARTER_INFO>();
    charter->Init();
    Apply(RecharterRows, BytesOf(*charter), recharter.Bytes());

    auto entries = std::make_unique<DB_ACCESS>();
    entries->Init();
    const auto& access2006 = access.As<DB_ACCESS_2006>();
    static_assert(DB_ACCESS::Capacity == AccessEntries2006);
    for (int entry = 0; entry < DB_ACCESS::Capacity; ++entry) {
        // The 2006 key may differ from this program's: each password is typed again under its own.
        const QString stored = access2006.passwords[entry];
        const std::optional<QString> plain = DecodePassword2006(stored);
        if (!plain || !entries->SetPassword(entry, *plain))
            entries->AccessPassword[entry].encoded = stored;
        entries->AccessDen[entry] = access2006.dens[entry];
        KeepBelow(entries->AccessDen[entry], MaxDens, WholePack);
        entries->AccessReadOnly[entry] = access2006.mayWrite[entry] == 0;
    }
    entries->lastBackup = access2006.lastBackup.Text();

    auto tour = std::make_unique<TOUR_PERMIT>();
    tour->Init();
    Apply(TourPermitRows, BytesOf(*tour), permit.Bytes());
    // Edition 2006 kept the miles of the whole tour alone: the first ten waypoints each take them.
    std::fill_n(tour->waypointMiles.begin(), 10, permit.As<TOUR_PERMIT_2006>().totalMiles);

    const bool charterWritten = charter->Write();
    const bool accessWritten = entries->Write();
    return tour->Write() && charterWritten && accessWritten;
}

bool Edition2006::ConvertUserLists(const QString& source)
{
    Record2006 lists(File2006::UserList);
    if (!lists.Read(source))
        return false;
    const auto& from = lists.As<USER_LIST_2006>();
    UserList.Init();
    Apply(UserListRows(), BytesOf(UserList), lists.Bytes());
    // The built-in positions and activity types are this program's; those that the pack added are added again.
    for (int position = FirstAddedPosition2006; position < Positions2006; ++position) {
        if (const QString name = from.positionNames[position]; !name.isEmpty())
            UserList.AddLeadershipPosition(name, false);
    }
    for (int type = FirstAddedActivityType2006; type < ActivityTypes2006; ++type) {
        if (const QString name = from.activityTypeNames[type]; !name.isEmpty())
            UserList.SetActivityType(name, from.activityTypeUnits[type], from.activityTypeColors[type],
                                     from.activityTypeMinimumPercents[type]);
    }
    static_assert(std::tuple_size_v<decltype(from.fundraisers)> == MaxFundraisers);
    for (std::size_t fundraiser = 0; fundraiser < from.fundraisers.size(); ++fundraiser) {
        const FUNDRAISER_2006& entry = from.fundraisers[fundraiser];
        if (entry.name.IsEmpty())
            continue;
        Apply(FundraiserRows, BytesOf(UserList.fundraisers[fundraiser]), BytesOf(entry));
    }
    return UserList.Write();
}

bool Edition2006::Convert(const QString& source, Outcome& outcome, CProgressBar* bar)
{
    const QString target = FileDir[FileSet];
    // The program's first start asked for the pack's number before it offered the conversion.
    const QString packNumber = PackNumberIn(target);
    // The converted set is complete or worthless as a whole, and the leader's own files are only read: its files go
    // to the disk once, all together, as the step ends, and the empty files that the areas overwrite never do.
    const FlushTogether pack({target});
    CreateDataFiles(FileSet, target);
    DataFilesDamaged = false;
    const std::vector<Area> areas = NamedAreas({
        .checkDens = CheckDensUploaded,
        .unitInfo = [&](const QString& folder) { return ConvertUnitInfo(folder, packNumber); },
        .recharter = ConvertRecharterAccessAndPermit,
        .userLists = ConvertUserLists,
        .scouts = ConvertScouts,
        .adults = ConvertAdults,
        .pocs = ConvertPOCs,
        .packActivities = ConvertPackActivities,
        .denActivities = ConvertDenActivities,
    });
    const bool converted = RunStep(areas, source, target, "Lanternova 2006", outcome, bar, {"3", "4"});
    // Even a step that was left keeps what it converted.
    if (pack.Flush())
        return converted;
    if (!NoteFullDisk(target))
        Error(Format("Unable to write the converted files to %s.", target));
    return false;
}
