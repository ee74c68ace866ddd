#pragma once

#include "lanternova/data/records/member_fields.h"

// How a point of contact is listed and sorted.
enum class POCKind : std::int32_t { Person = 0, Organization = 1 };

// A point of contact: a person or an organisation outside the pack that the leaders keep in touch with.
struct POC_DATA : NumberedRecord<POC_DATA, RecordFile::POCData> {
    char unused0[4]{};
    FULL_NAME name;
    FixedText<16> spouse;
    ADDRESS address;
    char unused197[1]{};
    std::array<PHONE_NUMBER, 4> phones;
    std::array<FixedText<60>, 2> email;
    char unused430[2]{};
    std::array<std::int32_t, 2> emailReports{};
    FixedText<30> position;
    FixedText<30> occupation;
    FixedText<30> employer; // the name of an organisation
    FixedText<70> website;
    FixedText<400> remarks;
    std::int32_t category = NoRecord;
    std::array<FixedText<30>, 20> skills;  // packed from the first slot
    std::int32_t householdLink = NoRecord; // see HouseholdLink
    std::int32_t adultLink = NoRecord;
    POCKind kind = POCKind::Person;
    char unused1616[1000]{};

    bool CheckLinks();
    bool AfterRead();
};
static_assert(sizeof(POC_DATA) == 2616 && offsetof(POC_DATA, phones) == 198 &&
              offsetof(POC_DATA, emailReports) == 432 && offsetof(POC_DATA, category) == 1000 &&
              offsetof(POC_DATA, kind) == 1612);

inline POC_DATA POCData;
