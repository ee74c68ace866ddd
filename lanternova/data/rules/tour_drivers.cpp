/*
 * Offers drivers and their vehicles for a tour and turns the choice into permit fields. The choice
 * travels as plain integers: OfferDrivers gives a driver number, OfferVehicles packs an owner and
 * a slot into a vehicle number, and TakeDriver takes that apart and reads the owner's record
 * again. Numbers from 1000 up stand for household persons and lower ones for adult records, so the
 * encoding and the decoding here must change together.
 */
#include "lanternova/data/rules/tour_drivers.h"

#include "kvl/foundation/text/format.h"
#include "kvl/reports/person_text.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"

#include <bitset>

namespace {

// The slots of a vehicle's number: the pack's two, then the owner's two.
constexpr int PackVehicle1 = 1;
constexpr int OwnVehicle1 = 3;

bool HasVehicle(const VEHICLE& vehicle)
{
    return !vehicle.make.IsEmpty() || !vehicle.model.IsEmpty();
}

bool PackHasVehicle()
{
    return std::ranges::any_of(UnitInfo.vehicles, HasVehicle);
}

int HouseholdOf(int driver)
{
    // Driver 2025 is person 1 of household 25. This holds as long as household numbers stay below
    // 1000.
    return driver % 1000;
}

int PersonOf(int driver)
{
    return driver / 1000 - 1;
}

QString Describe(const VEHICLE& vehicle)
{
    return Format("%s %s (%d belts%s)", vehicle.make, vehicle.model, vehicle.seatBelts,
                  vehicle.trailerHitch ? " + hitch" : "");
}

void Offer(Entries& entries, const VEHICLE& vehicle, int owner, int slot, const QString& prefix = {})
{
    // A vehicle without make and model is not offered. Owner 2025 with slot 3 becomes 20253.
    if (HasVehicle(vehicle))
        entries.push_back({prefix + Describe(vehicle), owner * 10 + slot});
}

PHONE_NUMBER CellPhone(std::span<const PHONE_NUMBER> phones)
{
    return GetPhone(PhoneType::Cellular, phones).value_or(PHONE_NUMBER{});
}

QString EverydayName(const FULL_NAME& name)
{
    return name.nickname.IsEmpty() ? name.first.Text() : name.nickname.Text();
}

} // namespace

Entries OfferDrivers()
{
    Entries drivers;
    // Siblings share a household, which is offered once; adults already offered as a household
    // person are noted so that the second loop skips them.
    std::bitset<MaxHouseholds> seen;
    std::bitset<MaxAdults> listed;
    SCOUT_DATA scout;
    PARENT_DATA household;
    for (const int number : ScoutIndex.Records()) {
        // A failed read ends this loop, but the drivers found so far are kept.
        if (!scout.Read(number))
            break;
        const int home = scout.household;
        if (home < 0 || home >= MaxHouseholds || seen[home])
            continue;
        if (!household.Read(home))
            break;
        seen[home] = true;
        for (const int person : {Parent1, Parent2, AltRelative}) {
            const FamilyMember& member = household.Person(person);
            // The alternate relative counts by his own vehicle, the parents by the two of the
            // household.
            const bool driven = person == AltRelative ? HasVehicle(household.altVehicle)
                                                      : std::ranges::any_of(household.vehicles, HasVehicle);
            if (!driven || member.name.last.IsEmpty() || EverydayName(member.name).isEmpty())
                continue;
            drivers.push_back(
                {Format("%s,   %s", member.name.last, EverydayName(member.name)), PersonDriver(home, person)});
            // Must be noted before the adults are gone through, or the same person would appear
            // twice.
            if (member.adultLink >= 0 && member.adultLink < MaxAdults)
                listed[member.adultLink] = true;
        }
    }
    ADULT_DATA adult;
    for (const int number : AdultIndex.Records()) {
        if (listed[number])
            continue;
        if (!adult.Read(number))
            break;
        if (std::ranges::any_of(adult.vehicles, HasVehicle) || PackHasVehicle())
            drivers.push_back({AdultIndex.FormatName(number), number});
    }
    // The list is thus never empty; NoDriver makes OfferVehicles return no vehicles for this
    // entry.
    if (drivers.empty())
        drivers.push_back({"No adults available to drive", NoDriver});
    return drivers.Sorted();
}

Entries OfferVehicles(int driver)
{
    Entries vehicles;
    if (driver == NoDriver)
        return vehicles;
    // A number below 1000 is itself the adult record; for a household person the link is looked up
    // below.
    int linked = driver < 1000 ? driver : NoRecord;
    if (driver >= 1000) {
        PARENT_DATA household;
        if (!household.Read(HouseholdOf(driver)))
            return vehicles;
        const int person = PersonOf(driver);
        if (person == AltRelative) {
            Offer(vehicles, household.altVehicle, driver, OwnVehicle1);
        } else {
            for (const int n : {0, 1})
                Offer(vehicles, household.vehicles[n], driver, OwnVehicle1 + n);
        }
        linked = household.Person(person).adultLink;
    }
    ADULT_DATA adult;
    if (linked >= 0 && linked < MaxAdults && adult.Read(linked)) {
        // The owner is the linked adult, not the household person, so TakeDriver will fill in the
        // name, license and phone from the adult record.
        for (const int n : {0, 1})
            Offer(vehicles, adult.vehicles[n], linked, OwnVehicle1 + n);
    }
    // The pack's vehicles carry the driver as owner, since the number must still tell who drives.
    for (const int n : {0, 1})
        Offer(vehicles, UnitInfo.vehicles[n], driver, PackVehicle1 + n, "Unit Vehicle: ");
    return vehicles;
}

std::optional<TourDriver> TakeDriver(int vehicle)
{
    // The reverse of Offer: 20253 gives owner 2025 and slot 3, the first of the owner's own
    // vehicles.
    const int owner = vehicle / 10;
    const int slot = vehicle % 10;
    TourDriver driver;
    std::array<VEHICLE, 2> own{};
    if (owner >= 1000) {
        PARENT_DATA household;
        if (!household.Read(HouseholdOf(owner)))
            return std::nullopt;
        const int person = PersonOf(owner);
        const FamilyMember& member = household.Person(person);
        driver = {member.name.last, EverydayName(member.name), member.driversLicense, {}, {}};
        driver.cellPhone =
            person == AltRelative
                ? CellPhone(std::array{member.phones[0], member.phones[1], member.phones[2], household.altHomePhone})
                : CellPhone(member.phones);
        // The alternate relative has one vehicle, so his second slot is filled with an empty one.
        own = person == AltRelative ? std::array{household.altVehicle, VEHICLE{}} : household.vehicles;
    } else {
        ADULT_DATA adult;
        if (owner < 0 || owner >= MaxAdults || !adult.Read(owner))
            return std::nullopt;
        const FULL_NAME& name = adult.name;
        driver = {name.last,
                  Preferences.formalNames ? name.first.Text() : EverydayName(name),
                  adult.driversLicense,
                  CellPhone(adult.phones),
                  {}};
        own = adult.vehicles;
    }
    // Any other slot leaves the vehicle empty, and the driver is still returned.
    if (slot == PackVehicle1 || slot == PackVehicle1 + 1)
        driver.vehicle = UnitInfo.vehicles[slot - PackVehicle1];
    else if (slot == OwnVehicle1 || slot == OwnVehicle1 + 1)
        driver.vehicle = own[slot - OwnVehicle1];
    return driver;
}
