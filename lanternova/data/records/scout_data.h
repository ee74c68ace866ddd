#pragma once

#include "lanternova/data/records/member_fields.h"

#include <optional>

// What a household person is to a scout; RelationLabel has the captions.
enum class Relation : std::int32_t {
    None,
    Father,
    Mother,
    StepFather,
    StepMother,
    Brother,
    Sister,
    Uncle,
    Aunt,
    Grandfather,
    Grandmother,
    Other,
};

// The sex that a relation names (a mother is female); nothing for Other and the empty relation.
std::optional<Sex> SexNamedBy(Relation relation);

// A scout's personal data. His den is in UnitInfo, and his family in the household record.
struct SCOUT_DATA : NumberedRecord<SCOUT_DATA, RecordFile::ScoutData> {
    char unused0[4]{};
    FULL_NAME name;
    FixedText<20> bsaId;
    std::array<PHONE_NUMBER, 2> phones;
    std::array<FixedText<60>, 2> email;
    std::array<std::int32_t, 2> emailReports{};
    DateText birthDate; // protected
    FixedText<12> ssn;  // protected
    FixedText<3> grade;
    FixedText<30> school;
    FixedText<30> church;
    DateText eligibleWebelos;
    DateText becameTiger;
    DateText becameCub;
    DateText becameWebelos;
    DateText becameBoyScout;
    DateText serviceStarDate;
    char unused426[2]{};
    std::int32_t household = NoRecord;
    std::array<Relation, HouseholdPersons> relation{Relation::Father, Relation::Mother, Relation::Other};
    std::array<std::int32_t, HouseholdPersons> guardian{1, 1, 0};
    std::int32_t boysLife = 0;
    std::int32_t swimmingLevel = 0; // ScoutIndex keeps a copy
    char unused464[12]{};
    std::int32_t photoKind = 0;
    std::array<CharterCode, CharterSlots> charterStatus{};
    DateText joinedUnit;
    char unused509[3]{};
    MedicalData medical;
    OTHER_FIELDS otherFields;
    FixedText<400> remarks; // protected
    char unused4216[2020]{};

    bool CheckLinks();
    bool AfterRead();
};
static_assert(sizeof(SCOUT_DATA) == 6236 && offsetof(SCOUT_DATA, birthDate) == 288 &&
              offsetof(SCOUT_DATA, household) == 428 && offsetof(SCOUT_DATA, photoKind) == 476 &&
              offsetof(SCOUT_DATA, medical) == 512 && offsetof(SCOUT_DATA, remarks) == 3816);

inline SCOUT_DATA ScoutData;
