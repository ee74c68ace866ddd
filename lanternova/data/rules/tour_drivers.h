#pragma once

#include "kvl/foundation/text/entries.h"
#include "kvl/foundation/text/person_fields.h"

#include <optional>

// Who may drive on a tour, and in which vehicle. A driver is a household person with a household vehicle, or an
// adult member with a vehicle of his own or, when the pack has a vehicle, any adult member; everybody is offered
// the pack's vehicles too. The records are read into local copies, so that an open editor keeps its own.

// A driver's number: NoDriver, an adult's record number, or PersonDriver for a household person.
inline constexpr int NoDriver = -1;
constexpr int PersonDriver(int household, int person)
{
    return 1000 * (person + 1) + household;
}

// By name, or the one entry "No adults available to drive".
Entries OfferDrivers();
// The vehicles that the driver may take, each standing for its owner and slot.
Entries OfferVehicles(int driver);

// What goes into a permit's driver slot for a vehicle that was offered; none when a record cannot be read.
struct TourDriver {
    QString last;
    QString first;
    QString license;
    PHONE_NUMBER cellPhone; // empty when he has none
    VEHICLE vehicle;
};
std::optional<TourDriver> TakeDriver(int vehicle);
