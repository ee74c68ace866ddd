#pragma once

#include "kvl/foundation/text/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The parts that the person records share. Their layouts are part of the file formats.

struct FULL_NAME {
    FixedText<5> title;
    FixedText<16> first;
    FixedText<16> middle;
    FixedText<2> initial;
    FixedText<20> last;
    FixedText<5> suffix;
    FixedText<16> nickname;
};
static_assert(sizeof(FULL_NAME) == 80 && offsetof(FULL_NAME, last) == 39 && offsetof(FULL_NAME, nickname) == 64);

enum class PhoneType : std::int16_t { None, Work, Fax, Cellular, Pager, VoiceMail, Other, Home };

struct PHONE_NUMBER {
    PhoneType type = PhoneType::None;
    FixedText<5> areaCode; // empty means DefaultAreaCode
    FixedText<14> number;
    FixedText<7> extension;

    bool IsEmpty() const { return number.IsEmpty(); }
};
static_assert(sizeof(PHONE_NUMBER) == 28 && offsetof(PHONE_NUMBER, number) == 7);

struct ADDRESS {
    FixedText<30> line1;
    FixedText<30> line2;
    FixedText<20> city;
    FixedText<3> state;
    FixedText<11> zip;
    FixedText<3> country;

    // A mailing address without lines means that mail goes to the home address.
    bool HasLines() const { return !line1.Text().trimmed().isEmpty() || !line2.Text().trimmed().isEmpty(); }
};
static_assert(sizeof(ADDRESS) == 97 && offsetof(ADDRESS, state) == 80 && offsetof(ADDRESS, country) == 94);

struct VEHICLE {
    std::int32_t seatBelts = 0;
    std::int32_t trailerHitch = 0;
    FixedText<3> year;
    FixedText<16> make;
    FixedText<16> model;
    FixedText<16> licensePlate;
    FixedText<5> insurancePerPerson;
    FixedText<5> insurancePerAccident;
    FixedText<5> propertyInsurance;
    char unused74[2]{};

    bool IsEmpty() const { return year.IsEmpty() && make.IsEmpty() && model.IsEmpty(); }
};
static_assert(sizeof(VEHICLE) == 76 && offsetof(VEHICLE, make) == 11 && offsetof(VEHICLE, insurancePerPerson) == 59);

// The user-defined fields of one member.
struct OTHER_FIELDS {
    static constexpr std::int32_t NotAnswered = 2; // a check box that blank forms print as "Y / N"

    std::array<FixedText<30>, 4> text;
    std::array<std::int32_t, 4> check{};
    std::array<FixedText<260>, 4> link;
};
static_assert(sizeof(OTHER_FIELDS) == 1176 && offsetof(OTHER_FIELDS, link) == 136);

struct OTHER_FIELD_LABELS {
    std::array<FixedText<15>, 4> text;
    std::array<FixedText<15>, 4> check;
    std::array<FixedText<15>, 4> link;
};
static_assert(sizeof(OTHER_FIELD_LABELS) == 180);

// The layouts of an earlier edition, without the links.
struct OLD_OTHER_FIELDS {
    std::array<FixedText<30>, 4> text;
    std::array<std::int32_t, 4> check{};
};
static_assert(sizeof(OLD_OTHER_FIELDS) == 136);

struct OLD_OTHER_FIELD_LABELS {
    std::array<FixedText<15>, 4> text;
    std::array<FixedText<15>, 4> check;
};
static_assert(sizeof(OLD_OTHER_FIELD_LABELS) == 120);
