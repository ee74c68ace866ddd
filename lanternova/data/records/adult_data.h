#pragma once

#include "lanternova/data/records/award_list.h"
#include "lanternova/data/records/member_fields.h"

// Earlier time in Scouting. An entry without a from date is not in use.
struct PriorService {
    static constexpr int Capacity = 8;

    std::array<DateText, Capacity> from;
    std::array<DateText, Capacity> to;
    std::array<FixedText<5>, Capacity> unitNumber;
    std::array<FixedText<9>, Capacity> level;
    std::array<FixedText<4>, Capacity> councilNumber;
};

// The positions that an adult holds now, packed from the first slot.
struct CurrentPositions {
    static constexpr int Capacity = 4;

    std::array<std::int32_t, Capacity> index{}; // into the unit's leadership positions; 0 is an empty slot
    std::array<std::int32_t, Capacity> den = FilledWith<std::int32_t, Capacity>(UnassignedDen);
    std::array<FixedText<30>, Capacity> title;
    std::array<DateText, Capacity> date;
};

// The positions that he has held, newest first. An entry without a title is not in use.
struct LeadershipHistory {
    static constexpr int Capacity = 15;

    std::array<FixedText<30>, Capacity> title;
    std::array<DateText, Capacity> from;
    std::array<DateText, Capacity> to;

    void Sort();
};

// His courses in the order of their names, those of one course newest first.
struct TrainingList {
    static constexpr int Capacity = 100;

    std::array<FixedText<10>, Capacity> code;
    std::array<DateText, Capacity> date;

    void Sort();
};

struct ADULT_DATA : NumberedRecord<ADULT_DATA, RecordFile::AdultData> {
    char unused0[4]{};
    FULL_NAME name;
    FixedText<20> bsaId;
    FixedText<16> spouse;
    ADDRESS homeAddress;
    ADDRESS mailingAddress;
    std::array<PHONE_NUMBER, 4> phones; // the first is the home phone
    std::array<FixedText<60>, 2> email;
    char unused546[2]{};
    std::array<std::int32_t, 2> emailReports{};
    DateText birthDate; // protected
    FixedText<12> ssn;  // protected
    DateText joinedUnit;
    DateText becameLeader;
    FixedText<20> driversLicense; // protected
    FixedText<3> licenseState;
    FixedText<30> church;
    FixedText<30> occupation;
    FixedText<30> employer;
    std::array<VEHICLE, 2> vehicles;
    std::int32_t linkVehicles = 0;
    Sex sex = Sex::Male;
    std::int32_t occupationCode = 0;       // the code itself, not its place in the list
    std::int32_t householdLink = NoRecord; // see HouseholdLink
    std::int32_t pocLink = NoRecord;
    std::int32_t leader = 0; // "Include on leader reports"; AdultIndex keeps a copy
    std::int32_t boysLife = 0;
    std::int32_t photoKind = 0;
    std::array<CharterCode, CharterSlots> charterStatus{};
    PriorService priorService;
    CurrentPositions positions;
    LeadershipHistory history;
    TrainingList training;
    SpecialAwardList specialAwards;
    MedicalData medical;
    OTHER_FIELDS otherFields;
    FixedText<400> remarks; // protected
    char unused12012[1020]{};

    void ClearPositions() { positions = {}; }

    // A full history gives up its oldest entry, unless the new one is older still.
    void AddLeadershipHistory(const QString& title, const QString& from, const QString& to, bool warn);
    void DeleteLeadershipHistory(int entry);

    // Adding gives false when the list is full. An empty date matches any.
    bool AddSpecialAward(const QString& award, const QString& date, bool presented)
    {
        return specialAwards.Add(award, date, presented);
    }
    int SpecialAwardCount() const { return specialAwards.Count(); }
    bool HasSpecialAward(const QString& award, const QString& date = {}) const
    {
        return specialAwards.Has(award, date);
    }

    bool AddTraining(const QString& code, const QString& date);
    int TrainingCount() const;
    bool HasTraining(const QString& code, const QString& date = {}) const;

    bool CheckLinks();
    bool AfterRead();
};
static_assert(sizeof(ADULT_DATA) == 13032 && offsetof(ADULT_DATA, birthDate) == 556 &&
              offsetof(ADULT_DATA, vehicles) == 708 && offsetof(ADULT_DATA, priorService.unitNumber) == 1056 &&
              offsetof(ADULT_DATA, positions) == 1200 && offsetof(ADULT_DATA, training) == 2108 &&
              offsetof(ADULT_DATA, specialAwards) == 4008 && offsetof(ADULT_DATA, medical.healthFormB) == 8899 &&
              offsetof(ADULT_DATA, remarks) == 11612);

inline ADULT_DATA AdultData;
