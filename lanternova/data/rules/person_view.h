#pragma once

#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"

#include <optional>

// The fields that a household person, an adult and a POC have in common, wherever each keeps them.
struct PersonView {
    // What a POC does not have.
    struct Details {
        ADDRESS& mailingAddress;
        FixedText<12>& ssn;
        FixedText<20>& driversLicense;
        FixedText<3>& licenseState;
        std::int32_t& occupationCode;
        Sex& sex;
        std::span<VEHICLE> vehicles;
        std::int32_t& linkVehicles;
    };

    FULL_NAME& name;
    FixedText<16>& spouse; // of a parent, the other parent's nickname
    ADDRESS& address;
    PHONE_NUMBER& homePhone;
    std::span<PHONE_NUMBER> otherPhones;
    std::array<FixedText<60>, 2>& email;
    std::array<std::int32_t, 2>& emailReports;
    FixedText<30>& occupation;
    FixedText<30>& employer;
    std::optional<Details> details;
};

PersonView ViewOf(PARENT_DATA& household, int person);
PersonView ViewOf(ADULT_DATA& adult);
PersonView ViewOf(POC_DATA& poc);

// With keep, the target keeps its own value wherever the source has none.
void CopyPerson(const PersonView& from, const PersonView& to, bool keep);
