#pragma once

#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/member_fields.h"
#include "lanternova/data/records/user_list.h"

// For the records' own checks: each puts a harmless value in place of a number that would select nothing.

inline constexpr int SwimmingLevelCount = ADVANCEMENT_DEFS::SwimmingLevels.size();
inline constexpr int POCCategoryCount = std::tuple_size_v<decltype(USER_LIST::pocCategories)>;
inline constexpr int SpecialNeedsCount = 9;
inline constexpr int PhotoKindCount = 4;

inline void CheckPhoneType(PHONE_NUMBER& phone)
{
    KeepBelow(phone.type, int(PhoneType::Home) + 1);
}

inline void CheckPhoneTypes(std::span<PHONE_NUMBER> phones)
{
    std::ranges::for_each(phones, CheckPhoneType);
}

inline void CheckHouseholdLink(std::int32_t& link)
{
    if (!IsHouseholdLink(link))
        link = NoRecord;
}

// What a scout's record and an adult's have in common.
void CheckMemberFields(auto& member)
{
    CheckPhoneTypes(member.phones);
    CheckPhoneTypes(member.medical.emergencyPhone);
    CheckPhoneType(member.medical.doctorPhone);
    CheckPhoneType(member.medical.insurancePhone);
    KeepBelow(member.medical.specialNeeds, SpecialNeedsCount);
    KeepBelow(member.photoKind, PhotoKindCount);
    for (CharterCode& code : member.charterStatus)
        KeepBelow(code, CharterCodeCount);
}
