/*
 * Holds constant tables of words and turns a stored number back into its text. A LookupList is
 * indexed directly by slot, while Occupations is searched for a code, because its codes are far
 * apart. Both ways answer an unknown number with an empty text and not with an error: a slot of -1
 * becomes a huge unsigned number and fails the same range check as one past the end.
 */
#pragma once

#include <QStringList>

#include <array>

// The built-in lists. Records store a slot number or an occupation code, so order and numbering are stored data.

template <std::size_t N>
struct LookupList {
    // N has to match the number of texts given: more do not compile, and fewer leave null pointers
    // in the last slots.
    std::array<const char*, N> texts;

    // Counts the empty slot too, so PhoneLabel has 8 slots for 7 labels.
    static constexpr int Count() { return N; }
    // By a number or an enumeration. A slot that does not exist, as from a damaged file, is empty.
    QString operator[](auto slot) const { return std::size_t(slot) < N ? texts[std::size_t(slot)] : ""; }
    // Empty slots are kept, so a position in this list is also the slot number.
    QStringList Texts() const { return {texts.begin(), texts.end()}; }
};

// Slots follow the values of PhoneType: PhoneType::Home is 7 and finds "Home Phone". A change to
// one needs the same change to the other.
inline constexpr LookupList<8> PhoneLabel{"",      "Work Phone", "Fax",   "Cellular",
                                          "Pager", "Voice Mail", "Other", "Home Phone"};

// Slot 0 is the empty choice, and "Other" is slot 11. A relation put in before it would shift the
// meaning of the numbers after it.
inline constexpr LookupList<12> RelationLabel{"",       "Father", "Mother", "Step-father", "Step-mother", "Brother",
                                              "Sister", "Uncle",  "Aunt",   "Grandfather", "Grandmother", "Other"};

// Slot 0 is empty, so the needs are numbered from 1, "Developmental", to 8, "Visual".
inline constexpr LookupList<9> SpecialNeeds{"",
                                            "Developmental",
                                            "Emotional",
                                            "Hearing Impaired",
                                            "Learning Disabled",
                                            "Mentally Handicapped",
                                            "Orthopaedic",
                                            "Multiple Disabilities",
                                            "Visual"};

// The badges run from 1, "Bobcat", to 5, "A/Light"; 0 gives an empty text.
inline constexpr LookupList<6> CubBadges{"", "Bobcat", "Wolf", "Bear", "Webelos", "A/Light"};

// The last entry stands for no country.
inline constexpr LookupList<233> CountryCodes{
    "US", "AD", "AF", "AG", "AI", "AL", "AM", "AN", "AO", "AQ", "AR", "AT", "AU", "AW", "AZ", "BA", "BB", "BD",
    "BE", "BF", "BG", "BH", "BI", "BJ", "BM", "BN", "BO", "BR", "BS", "BT", "BW", "BY", "BZ", "CA", "CC", "CD",
    "CF", "CG", "CH", "CI", "CK", "CL", "CM", "CN", "CO", "CR", "CU", "CV", "CX", "CY", "CZ", "DE", "DJ", "DK",
    "DM", "DO", "DZ", "EC", "EE", "EG", "ER", "ES", "ET", "FI", "FJ", "FK", "FM", "FO", "FR", "GA", "GB", "GD",
    "GE", "GF", "GH", "GI", "GL", "GM", "GN", "GP", "GQ", "GR", "GS", "GT", "GW", "GY", "HK", "HM", "HN", "HR",
    "HT", "HU", "ID", "IE", "IL", "IN", "IO", "IQ", "IR", "IS", "IT", "JM", "JO", "JP", "KE", "KG", "KH", "KI",
    "KM", "KN", "KP", "KR", "KW", "KY", "KZ", "LA", "LB", "LC", "LI", "LK", "LR", "LS", "LT", "LU", "LV", "LY",
    "MA", "MC", "MD", "MG", "MH", "MK", "ML", "MM", "MN", "MO", "MP", "MQ", "MR", "MS", "MT", "MU", "MV", "MW",
    "MX", "MY", "MZ", "NA", "NC", "NE", "NF", "NG", "NI", "NL", "NO", "NP", "NR", "NU", "NZ", "OM", "PA", "PE",
    "PF", "PG", "PH", "PK", "PL", "PM", "PN", "PT", "PW", "PY", "QA", "RE", "RO", "RU", "RW", "SA", "SB", "SC",
    "SD", "SE", "SG", "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO", "SR", "ST", "SV", "SY", "SZ", "TC", "TD",
    "TF", "TG", "TH", "TI", "TJ", "TK", "TM", "TN", "TO", "TP", "TR", "TT", "TV", "TZ", "UA", "UE", "UG", "UM",
    "UY", "UZ", "VA", "VC", "VE", "VG", "VN", "VU", "WF", "WS", "YE", "YT", "YU", "ZA", "ZM", "ZW", ""};

// The code identifies an occupation; the description is only its wording.
struct OccupationEntry {
    const char* description;
    int code;
};

// No code occurs twice, so a search has at most one match. The codes happen to ascend, but
// OccupationCode does not rely on it.
inline constexpr OccupationEntry Occupations[] = {
    {"Management/Administrator", 113999},
    {"Financial/Banking/Investing", 132099},
    {"Math Technician/Programming", 152099},
    {"Engineer/Technician", 172099},
    {"Social Scientist", 193099},
    {"Health Technician", 212099},
    {"Social Services", 231029},
    {"Religious Worker/Clergy", 232099},
    {"Legal Services", 251999},
    {"Teacher", 273099},
    {"Artist/Entertainment", 291019},
    {"Sales Representative", 312039},
    {"Office/Administration", 339999},
    {"Protective (Fire/Police)", 354999},
    {"Food Service", 374999},
    {"Building/Grounds Maintenance", 392099},
    {"Personal Care Service", 415999},
    {"Farming/Fishing/Forestry", 435999},
    {"Construction Trades", 452199},
    {"Installation/Repair/Maintenance", 474999},
    {"Production/Manufacturing", 499999},
    {"Transportation", 516099},
    {"Military", 533099},
    {"Retired", 600005},
    {"Self-Employed", 600007},
    {"Homemaker", 600008},
    {"Student", 600009},
    {"Other", 600010},
};

// The description of a stored code; empty when it has none.
inline QString OccupationCode(int code)
{
    // Only an exact match counts: 600005 gives "Retired", while 600006, which lies between two
    // entries, gives an empty text.
    for (const OccupationEntry& occupation : Occupations) {
        if (occupation.code == code)
            return occupation.description;
    }
    return {};
}
