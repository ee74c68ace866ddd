#pragma once

#include "kvl/foundation/text/person_fields.h"
#include "lanternova/data/records/field_locks.h"
#include "lanternova/data/records/record.h"

#include <vector>

enum class DenLevel : std::int32_t { None, Tiger, Cub, Wolf, Bear, Webelos, FirstYearWebelos, SecondYearWebelos };

inline constexpr const char* MeetingFrequencies[] = {
    "Weekly",         "Bi-Weekly",        "1st week",       "2nd week",         "3rd week",  "4th week",
    "1st & 2nd",      "1st & 3rd",        "1st & 4th",      "2nd & 3rd",        "2nd & 4th", "3rd & 4th",
    "1st, 2nd & 3rd", "1st, 2nd and 4th", "1st, 3rd & 4th", "2nd, 3rd and 4th",
};

inline constexpr int MaxUnitAwards = 100;
using UnitAwardNames = std::array<FixedText<30>, MaxUnitAwards>;
using UnitAwardDates = std::array<DateText, MaxUnitAwards>;

// The pack itself, its dens, and the defaults for new members.
struct UNIT_INFO : SingleRecord<UNIT_INFO, RecordFile::UnitInfo> {
    template <class Value>
    using PerDen = std::array<Value, MaxDens + 1>; // the slot of UnassignedDen stays empty

    std::array<std::int32_t, 8> anniversaryShown{}; // for 25, 50 ... 200 years
    std::int32_t ldsUnit = 0;
    std::int32_t unitType = 0;         // 0 is a pack
    std::int32_t meetingDay = 0;       // 0 is Sunday
    std::int32_t meetingFrequency = 0; // an index into MeetingFrequencies
    std::int32_t specialNeeds = 0;     // an index into SpecialNeeds; 0 is none
    std::array<std::int32_t, MaxScouts> scoutDen = FilledWith<std::int32_t, MaxScouts>(UnassignedDen);
    FixedText<6> unitNumber;
    FixedText<30> encodedUnitNumber; // for other programs; SaveDatabase keeps it up to date
    FixedText<20> bsaId;
    FixedText<30> councilName;
    FixedText<5> councilNumber;
    FixedText<30> district;
    FixedText<30> county;
    FixedText<50> organization; // the chartered organisation
    DateText originalCharterDate;
    DateText charterExpiration;
    FixedText<30> mailRecipient;
    ADDRESS mailAddress;
    ADDRESS organizationAddress;
    char unused1495[1]{};
    PHONE_NUMBER organizationPhone;
    FixedText<40> meetingPlace;
    ADDRESS meetingAddress;
    char unused1661[1]{};
    PHONE_NUMBER meetingPhone;
    FixedText<10> meetingTime;
    FixedText<80> website;
    std::array<VEHICLE, 2> vehicles;
    FixedText<200> remarks;
    FixedText<1000> specialNeedsDescription;
    UnitAwardNames packAwardNames;
    UnitAwardDates packAwardDates;
    PerDen<DenLevel> denLevel{}; // None: the den is not defined
    PerDen<FixedText<8>> denNumber = StandardDenNumbers();
    PerDen<FixedText<14>> denName;
    std::array<UnitAwardNames, MaxDens> denAwardNames;
    std::array<UnitAwardDates, MaxDens> denAwardDates;
    char unused124838[2]{};
    FixedText<20> defaultCity;
    FixedText<3> defaultState;
    FixedText<11> defaultZip;
    FixedText<3> defaultCountry = "US";
    FixedText<5> defaultAreaCode;
    FixedText<30> defaultSchool;
    OTHER_FIELD_LABELS adultLabels;
    OTHER_FIELD_LABELS scoutLabels;
    std::int32_t usFormats = 1;
    std::int32_t includeAreaCode = 1;
    // The PhoneType of a new member's further phones, stored twice as wide as in a phone number.
    std::array<std::int32_t, 2> scoutPhoneTypes{int(PhoneType::Cellular), int(PhoneType::Pager)};
    std::array<std::int32_t, 3> adultPhoneTypes{int(PhoneType::Work), int(PhoneType::Cellular), int(PhoneType::Pager)};
    char unused125300[12]{};
    // What the current user may not see; LoadProtectedFieldLocks sets them.
    std::int32_t LockSSN = 0;
    std::int32_t LockDOB = 0;
    std::int32_t LockDriversLicense = 0;
    std::int32_t LockSpecialNeeds = 0;
    std::int32_t LockMedicalOther = 0;
    std::int32_t LockRemarks = 0;
    char unused125336[44]{};
    std::int32_t photoKind = 0;
    char unused125384[1000]{};

    static PerDen<FixedText<8>> StandardDenNumbers();

    // "Pack".
    QString TypeName() const;
    // UnassignedDen for a number that is no scout's.
    int DenOf(int scout) const { return InRange(scout, scoutDen) ? scoutDen[scout] : UnassignedDen; }
    // None for anything but a defined den.
    DenLevel LevelOf(int den) const { return den >= 0 && den < MaxDens ? denLevel[den] : DenLevel::None; }
    // Of a den, or of WholePack.
    UnitAwardNames& AwardNames(int den) { return den == WholePack ? packAwardNames : denAwardNames[den]; }
    UnitAwardDates& AwardDates(int den) { return den == WholePack ? packAwardDates : denAwardDates[den]; }
    std::int32_t& Lock(ProtectedField field);

    bool AfterRead();
};
static_assert(sizeof(UNIT_INFO) == 126384 && offsetof(UNIT_INFO, unitNumber) == 1052 &&
              offsetof(UNIT_INFO, mailAddress) == 1301 && offsetof(UNIT_INFO, vehicles) == 1780 &&
              offsetof(UNIT_INFO, denLevel) == 7032 && offsetof(UNIT_INFO, denAwardDates) == 97838 &&
              offsetof(UNIT_INFO, adultLabels) == 124912 && offsetof(UNIT_INFO, LockSSN) == 125312 &&
              offsetof(UNIT_INFO, photoKind) == 125380);

inline UNIT_INFO UnitInfo;

// True for WholePack and UnassignedDen too.
bool IsDenDefined(int den);
// The dens that have a level, in order.
std::vector<int> DefinedDens();
// Such as "Den 3-Wolf Foxes", "Pack" or "Unassigned"; empty for a den that is not defined.
QString DenDisplayName(int den);
