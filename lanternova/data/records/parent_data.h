#pragma once

#include "lanternova/data/records/member_fields.h"

// A parent or the alternate relative.
struct FamilyMember {
    FULL_NAME name;
    std::array<PHONE_NUMBER, 3> phones; // the home phone is the household's
    std::array<FixedText<60>, 2> email;
    FixedText<12> ssn;            // protected
    DateText birthDate;           // asked of a Tiger adult only
    FixedText<20> driversLicense; // protected
    FixedText<3> licenseState;
    FixedText<30> occupation;
    FixedText<30> employer;
    char unused388[4]{};
    Sex sex = Sex::Male;
    std::int32_t occupationCode = 0; // the code itself, not its place in the list
    std::int32_t scoutnetComplete = 0;
    std::array<std::int32_t, 2> emailReports{};
    std::int32_t adultLink = NoRecord;
    std::int32_t pocLink = NoRecord;
    std::int32_t spareLink = 0; // never followed
    char unused424[252]{};
    std::int32_t tigerAdult = 0;
};
static_assert(sizeof(FamilyMember) == 680 && offsetof(FamilyMember, ssn) == 284 && offsetof(FamilyMember, sex) == 392 &&
              offsetof(FamilyMember, adultLink) == 412);

// A household, which brothers share. The alternate relative has a home of his own.
struct PARENT_DATA : NumberedRecord<PARENT_DATA, RecordFile::ParentData> {
    static constexpr int MaxBrothers = 10;

    char unused0[4]{};
    FamilyMember parent1;
    FamilyMember parent2;
    PHONE_NUMBER homePhone;
    std::array<VEHICLE, 2> vehicles;
    std::int32_t linkVehicles = 0;
    ADDRESS homeAddress;
    ADDRESS mailingAddress;
    char unused1742[2]{};
    FamilyMember altRelative;
    PHONE_NUMBER altHomePhone;
    FixedText<16> altSpouse;
    FixedText<80> altRemarks;
    ADDRESS altHomeAddress;
    ADDRESS altMailingAddress;
    char unused2742[2]{};
    VEHICLE altVehicle;
    std::int32_t altLinkVehicles = 0;
    std::int32_t scoutCount = 0;
    std::array<std::int32_t, MaxBrothers> scouts = FilledWith<std::int32_t, MaxBrothers>(NoRecord);
    std::int32_t recordNumber = NoRecord; // its own, once it has been saved
    char unused2872[1000]{};

    // These take a HouseholdPerson.
    FamilyMember& Person(int person) { return person == Parent1 ? parent1 : person == Parent2 ? parent2 : altRelative; }
    const FamilyMember& Person(int person) const { return const_cast<PARENT_DATA*>(this)->Person(person); }
    PHONE_NUMBER& HomePhoneOf(int person) { return person == AltRelative ? altHomePhone : homePhone; }
    ADDRESS& HomeAddressOf(int person) { return person == AltRelative ? altHomeAddress : homeAddress; }
    ADDRESS& MailingAddressOf(int person) { return person == AltRelative ? altMailingAddress : mailingAddress; }

    // The scouts' record numbers, in the order in which they were added.
    std::span<const std::int32_t> Scouts() const;
    bool HasScout(int scout) const;
    // True when he is in the list afterwards.
    bool AddScout(int scout);
    // Gives the number of scouts left.
    int RemoveScout(int scout);
    void ClearScouts();

    bool CheckLinks();
    bool AfterRead();
};
static_assert(sizeof(PARENT_DATA) == 3872 && offsetof(PARENT_DATA, homePhone) == 1364 &&
              offsetof(PARENT_DATA, altRelative) == 1744 && offsetof(PARENT_DATA, altVehicle) == 2744 &&
              offsetof(PARENT_DATA, recordNumber) == 2868);

inline PARENT_DATA ParentData;
