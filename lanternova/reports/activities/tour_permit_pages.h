#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/records/tour_permit.h"

// The pages of the tour permit sheet. They edit TourPermit in memory; the sheet writes it.

class CTourPermitGeneral : public FormPage {
public:
    CTourPermitGeneral();

private:
    void OnLoad() override;
    void OnStore() override;

    // The adults, each standing for his record number, after an empty entry.
    Combo AdultList(const QString& caption, std::int32_t& adult);
    // Proposes the dates on which the chosen adult last took the courses.
    static void LookUp(const QComboBox* adults, const std::vector<std::pair<Date, const char*>>& courses);

    Text pack = Text("Pack", TourPermit.packNumber).Limit(4); // the permit's form has room for four
    Combo tripType;
    std::vector<std::pair<Combo, std::int32_t*>> adults;
};

class CTourPermitItinerary : public FormPage {
public:
    CTourPermitItinerary();

private:
    void OnLoad() override;

    void Refill(int selected = -1);
    void AddWaypoint();
    void RemoveWaypoint();
    void MoveWaypoint(int by);
    void ChangeDate();
    int Selected() const;

    Date date{"Date"};
    Text from = Text("Departure Point").Limit(29);
    Text to = Text("Destination").Limit(29);
    Number miles{"Miles", CNumber};
    Text overnight = Text("Overnight Stop").Limit(29);
    Check reservations{"Reservations"};
    Number totalMiles{"Total Miles:", CNumber, TourPermit.totalMiles};
    Button add{"Add Waypoint", [this] { AddWaypoint(); }};
    Button remove{"Remove", [this] { RemoveWaypoint(); }};
    List waypoints{"Itinerary"};
};

class CTourPermitTransportation : public FormPage {
public:
    CTourPermitTransportation();

private:
    void OnLoad() override;
    void OnStore() override;

    void CountParty();
    void RefillVehicles();
    void AddVehicle();
    void RemoveVehicle();

    std::vector<Number> counts;
    Number total;
    Combo driver = Combo("Driver:").NotAChange();
    Combo vehicle = Combo("Vehicle:").NotAChange();
    Check includeCell{"Include cell phone with driver(s)", TourPermit.includeCellPhones};
    Number passengers = Number("# Passengers including driver:", {EditKind::Number, 0, 99}).NotAChange();
    Button add{"Add Vehicle", [this] { AddVehicle(); }};
    Button remove{"Remove", [this] { RemoveVehicle(); }};
    List vehicles{"Drivers/Vehicles"};
    Label attending;
    Label seated;
};

// A total of stored counts, which a damaged file may have made huge.
template <class Numbers>
int SumOf(const Numbers& numbers)
{
    std::int64_t sum = 0;
    for (const auto number : numbers)
        sum += number;
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The report of the permit; false when it could not begin.
bool BuildTourPermitReport();
// Every adult's latest Youth Protection Training, with a report window of its own.
void RunYouthProtectionDates();
