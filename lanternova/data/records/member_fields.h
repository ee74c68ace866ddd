#pragma once

#include "kvl/foundation/text/person_fields.h"
#include "lanternova/data/records/record.h"

// What the records of scouts, households, adults and POCs have in common.

enum class Sex : std::int32_t { Male = 0, Female = 1 };

enum class CharterCode : std::int32_t { None = 0, Paid = 1, Transfer = 2, Multiple = 3, NonRegistering = 4 };
inline constexpr int CharterCodeCount = 5;
// A member's charter status is kept for each type of unit; 0 is a pack.
inline constexpr int CharterSlots = 5;

// The persons of a household, as indexes.
enum HouseholdPerson { Parent1 = 0, Parent2 = 1, AltRelative = 2 };
inline constexpr int HouseholdPersons = 3;

constexpr int OtherParent(int parent)
{
    return parent == Parent1 ? Parent2 : Parent1;
}

// An adult or a POC names a household person by one number: the household's record number * 10 + 1, 2 or 3.
constexpr int HouseholdLink(int household, int person)
{
    return household * 10 + person + 1;
}
constexpr int HouseholdOfLink(int link)
{
    return link / 10;
}
constexpr int PersonOfLink(int link)
{
    return link % 10 - 1;
}
constexpr bool IsHouseholdLink(int link)
{
    return link > 0 && HouseholdOfLink(link) < MaxHouseholds && PersonOfLink(link) >= Parent1 &&
           PersonOfLink(link) <= AltRelative;
}

struct MedicalData {
    std::array<FixedText<30>, 2> emergencyContact;
    std::array<PHONE_NUMBER, 2> emergencyPhone;
    FixedText<30> doctor;
    PHONE_NUMBER doctorPhone;
    FixedText<30> insuranceCompany;
    PHONE_NUMBER insurancePhone;
    FixedText<20> policyNumber;
    FixedText<20> policyGroup;
    FixedText<80> medications;
    FixedText<80> allergies;
    FixedText<150> other; // protected
    DateText healthFormA;
    DateText healthFormB;
    DateText healthFormC;
    DateText tetanusShot;
    FixedText<1000> specialNeedsDescription; // protected
    char unused1618[502]{};
    std::int32_t healthFormOnFile = 0;
    std::int32_t specialNeeds = 0; // an index into SpecialNeeds; 0 is none
};
static_assert(sizeof(MedicalData) == 2128 && offsetof(MedicalData, medications) == 272 &&
              offsetof(MedicalData, healthFormA) == 582 && offsetof(MedicalData, healthFormOnFile) == 2120);
