/*
 * Runs the transportation page of the tour permit on the global TourPermit in memory. Party counts
 * and transport modes are bound to its members, while each listed vehicle takes one slot, the same
 * index in several parallel arrays. Adding or removing a vehicle changes those arrays at once, and
 * the list is then rebuilt from them. Loading offers drivers before vehicles, because the vehicles
 * on offer depend on the chosen driver. Storing turns the ticked modes into the text kept with the
 * permit.
 */
#include "kvl/foundation/text/format.h"
#include "lanternova/data/rules/tour_drivers.h"
#include "lanternova/reports/activities/tour_permit_pages.h"

namespace {

constexpr int Drivers = TOUR_PERMIT::MaxDrivers;
const EditFormat PartyCount{EditKind::Number, 0, 250};

// An empty last name is the sole mark of a free slot, so a driver stored without one would vanish
// from the list.
bool InUse(int slot)
{
    return !TourPermit.driverLast[slot].IsEmpty();
}

// Later slots do not move up, so a gap can remain between used ones until AddVehicle fills it.
void ClearSlot(int slot)
{
    TOUR_PERMIT& permit = TourPermit;
    permit.driverLast[slot] = "";
    permit.driverFirst[slot] = "";
    permit.driverLicense[slot] = "";
    permit.driverPhone[slot] = {};
    permit.driverVehicle[slot] = {};
    permit.driverPassengers[slot] = 0;
}

} // namespace

CTourPermitTransportation::CTourPermitTransportation()
    : FormPage("Transportation"), total("Total:", {EditKind::Number, 0, 500}, TourPermit.party.total)
{
    TourParty& party = TourPermit.party;
    const std::vector<std::pair<const char*, std::int32_t*>> members{
        {"Cub Scouts:", &party.cubScouts},          {"Boy Scouts:", &party.boyScouts},
        {"Varsity Scouts:", &party.varsityScouts},  {"Venturers (M):", &party.maleVenturers},
        {"Venturers (F):", &party.femaleVenturers}, {"Adults (M):", &party.maleAdults},
        {"Adults (F):", &party.femaleAdults}};
    std::vector<std::vector<Item>> partyRows;
    for (const auto& [caption, count] : members) {
        counts.emplace_back(caption, PartyCount, *count);
        counts.back().OnLeave([this] { CountParty(); });
        partyRows.push_back({counts.back()});
    }
    total.SetEnabled(false);
    partyRows.push_back({total});
    partyRows.push_back({Button("Check Youth Protection Training", [] { RunYouthProtectionDates(); })});

    // Modes alternate between the two rows: 0, 2 and 4 go to the first, 1 and 3 to the second.
    std::vector<std::vector<Item>> modeRows(2);
    for (int mode = 0; mode < int(std::size(TransportModes)); ++mode)
        modeRows[mode % 2].push_back(Check(TransportModes[mode], TourPermit.transport[mode]));

    driver.MinChars(28).OnChange([this] { vehicle.SetEntries(OfferVehicles(driver.Value())); });
    vehicle.MinChars(40);
    vehicles.Sorted().Headings({"Driver", "Vehicle", "# Belts", "# Pass"}).Rows(8).MinChars(64);
    SetContent(Row{
        Stack{Group("Party will consist of (number)", Grid(partyRows)),
              Group("Passenger Summary", Stack{attending, seated})},
        Stack{
            Group("Mode(s) of Transportation", Grid(modeRows)),
            Group("Drivers/Vehicles", Stack{Row{driver, includeCell}, vehicle, Row{passengers, add, remove}, vehicles}),
        },
    });
}

void CTourPermitTransportation::OnLoad()
{
    driver.SetEntries(OfferDrivers());
    // With no drivers on offer, itemData(0) is an invalid QVariant and toInt() gives 0.
    driver.Set(driver->itemData(0).toInt(), true);
    vehicle.SetEntries(OfferVehicles(driver.Value()));
    CountParty();
    RefillVehicles();
}

void CTourPermitTransportation::OnStore()
{
    // Joins the modes whose flags are set in TourPermit, so the flags must be up to date by now.
    // With none set the text is empty.
    QStringList modes;
    for (int mode = 0; mode < int(std::size(TransportModes)); ++mode) {
        if (TourPermit.transport[mode])
            modes << TransportModes[mode];
    }
    TourPermit.transportText = modes.join(", ");
}

// Adds up the numbers in the fields, not those in TourPermit.party, so the total follows an edit
// as soon as a field is left.
void CTourPermitTransportation::CountParty()
{
    std::vector<int> values;
    for (const Number& count : counts)
        values.push_back(count.Value());
    const int sum = SumOf(values);
    total.Set(sum);
    attending.Set(Format("Total Attending:\t%d", sum));
}

// Only the list: counts and choices typed since the page was loaded stay as they are.
void CTourPermitTransportation::RefillVehicles()
{
    vehicles->clear();
    std::vector<std::int32_t> inSeats;
    for (int slot = 0; slot < Drivers; ++slot) {
        if (!InUse(slot))
            continue;
        const VEHICLE& car = TourPermit.driverVehicle[slot];
        vehicles->Add(Format("%s, %s\t%s %s %s\t%d\t%d", TourPermit.driverLast[slot], TourPermit.driverFirst[slot],
                             car.year, car.make, car.model, car.seatBelts, TourPermit.driverPassengers[slot]),
                      slot);
        // Collected in the same pass as the rows, so the seated total covers exactly the vehicles
        // listed.
        inSeats.push_back(TourPermit.driverPassengers[slot]);
    }
    seated.Set(Format("Total Seated:\t%d", SumOf(inSeats)));
    add.SetEnabled(vehicles->Count() < Drivers);
    remove.SetEnabled(vehicles->Count() > 0);
}

void CTourPermitTransportation::AddVehicle()
{
    const int riding = passengers.Value();
    if (riding == 0 && !YesNo("You have not set the number of passengers for this vehicle.\n\nAdd vehicle anyway?",
                              "Number of Passengers", false))
        return;
    const int chosen = vehicle.Value();
    if (chosen == CListBox::Nothing)
        return;
    // Takes the first gap: with slots 0 and 2 in use, slot is 1. With all in use it ends at
    // Drivers, and TakeDriver is not called.
    int slot = 0;
    while (slot < Drivers && InUse(slot))
        ++slot;
    const std::optional<TourDriver> taken = slot < Drivers ? TakeDriver(chosen) : std::nullopt;
    if (!taken || taken->last.trimmed().isEmpty()) {
        RefillVehicles();
        return;
    }
    // Asked before anything is written to the slot, so answering no leaves it free.
    if (riding > taken->vehicle.seatBelts &&
        !YesNo("The number of passengers exceeds the number of seat belts for this vehicle.\n\nProceed anyway?",
               "Seat Belts", false))
        return;
    TOUR_PERMIT& permit = TourPermit;
    permit.driverLast[slot] = taken->last;
    permit.driverFirst[slot] = taken->first;
    permit.driverLicense[slot] = taken->license;
    permit.driverPhone[slot] = taken->cellPhone;
    permit.driverVehicle[slot] = taken->vehicle;
    permit.driverPassengers[slot] = riding;
    permit.includeCellPhones = includeCell.Value();
    // Back to 0, so that the next vehicle does not inherit this count and a forgotten one brings
    // up the question again.
    passengers.Set(0);
    RefillVehicles();
}

void CTourPermitTransportation::RemoveVehicle()
{
    if (vehicles->CurrentRow() < 0)
        return;
    // The row's data is its slot. The row number would not do, since the list is sorted and slots
    // may have gaps.
    ClearSlot(vehicles->CurrentData());
    RefillVehicles();
}
