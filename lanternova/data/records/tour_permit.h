#pragma once

#include "kvl/foundation/text/person_fields.h"
#include "lanternova/data/records/record.h"

enum class PermitType : std::int32_t { Local = 0, National = 1 };

inline constexpr const char* TransportModes[] = {"Car", "Bus",  "Train", "Plane",   "Canoe",
                                                 "Van", "Boat", "Foot",  "Bicycle", "Other"};

// When an adult took the courses that some tours need.
struct SafetyTraining {
    DateText safeSwim;
    DateText safetyAfloat;
    DateText climbOnSafely;
};

struct TourParty {
    std::int32_t cubScouts = 0;
    std::int32_t boyScouts = 0;
    std::int32_t varsityScouts = 0;
    std::int32_t maleVenturers = 0;
    std::int32_t femaleVenturers = 0;
    std::int32_t maleAdults = 0;
    std::int32_t femaleAdults = 0;
    std::int32_t total = 0;
};

// The one tour permit application that is being prepared. Adults are given by record number. The waypoints are
// in date order and end at the first without a date; a driver's slot is in use when it has a last name.
struct TOUR_PERMIT : SingleRecord<TOUR_PERMIT, RecordFile::TourPermit> {
    static constexpr int MaxWaypoints = 20;
    static constexpr int MaxDrivers = 100;

    PermitType permitType = PermitType::Local;
    char unused4[8]{};
    std::int32_t tourLeader = NoRecord;
    std::int32_t assistantLeader = NoRecord;
    std::array<std::int32_t, 2> safetyAdult{NoRecord, NoRecord};
    std::int32_t cprAdult = NoRecord;
    std::int32_t balooAdult = NoRecord;
    std::array<std::int32_t, MaxWaypoints> waypointMiles{};
    std::int32_t totalMiles = 0;
    std::int32_t includeCellPhones = 0;
    char unused124[4]{};
    std::int32_t swimming = 0;
    std::int32_t climbing = 0;
    std::array<std::int32_t, MaxWaypoints> waypointReserved{};
    std::array<std::int32_t, std::size(TransportModes)> transport{};
    FixedText<55> packNumber; // empty in older permits: the unit's own
    DateText departureDate;
    DateText returnDate;
    FixedText<20> tripType;
    std::array<SafetyTraining, 2> safetyTraining; // of each safetyAdult
    FixedText<25> cprAgency;
    DateText cprDate;
    DateText balooDate;
    FixedText<400> remarks;
    std::array<DateText, MaxWaypoints> waypointDate;
    std::array<FixedText<30>, MaxWaypoints> waypointFrom;
    std::array<FixedText<30>, MaxWaypoints> waypointTo;
    std::array<FixedText<30>, MaxWaypoints> waypointOvernight;
    FixedText<100> transportText; // the chosen modes, joined by ", "
    std::array<FixedText<20>, MaxDrivers> driverLast;
    std::array<FixedText<16>, MaxDrivers> driverFirst;
    std::array<PHONE_NUMBER, MaxDrivers> driverPhone;
    std::array<FixedText<20>, MaxDrivers> driverLicense;
    char unused11326[2]{};
    std::array<VEHICLE, MaxDrivers> driverVehicle;
    std::array<std::int32_t, MaxDrivers> driverPassengers{}; // with the driver
    std::int32_t totalDays = 0;
    std::int32_t accidentInsurance = 0;
    TourParty party;
    std::int32_t orientationFlights = 0;
    std::int32_t wilderness = 0;
    std::int32_t weatherAdult = NoRecord;
    std::int32_t youthProtectionAdult = NoRecord;
    FixedText<30> purpose;
    FixedText<30> fromPlace;
    FixedText<30> toPlace;
    FixedText<30> insurancePolicy;
    DateText weatherDate;
    DateText youthProtectionDate;
    FixedText<30> rangeInstructor;
    FixedText<50> weaponTypes;
    char unused19602[726]{};

    // A new tour departs today.
    void Init();
    bool AfterRead();
};
static_assert(sizeof(TOUR_PERMIT) == 20328 && offsetof(TOUR_PERMIT, departureDate) == 311 &&
              offsetof(TOUR_PERMIT, waypointDate) == 846 && offsetof(TOUR_PERMIT, driverVehicle) == 11328 &&
              offsetof(TOUR_PERMIT, weatherAdult) == 19376 && offsetof(TOUR_PERMIT, weaponTypes) == 19552);

inline TOUR_PERMIT TourPermit;
