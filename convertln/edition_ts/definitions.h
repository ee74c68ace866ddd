/*
 * Constant tables that give meaning to numbers kept in edition TS records. A rank's value is its
 * index in SectionsTS and a course's number is its place in CoursesTS, so reordering or inserting
 * entries would change what existing records mean.
 */
#pragma once

#include <array>

// What edition TS knew of the advancement and training that its records number.

// The sections of the advancement date list, entry first to last; the last entry of each is its badge.
struct SectionTS {
    // Both ends are included: Wolf, 30 to 42, has 13 entries and its badge is 42. The pair 0 and
    // -1 is an empty section, over which a loop from first to last does not run.
    int first;
    int last;
};
// Counted from 1, because slot 0 of SectionsTS stands for no rank.
enum class RankTS { TigerTotem = 1, Tiger, Bobcat, Wolf, Bear, Webelos, ArrowOfLight };
// In the order of RankTS after the empty slot. The sections join without gaps, each starting one
// past the last entry of the one before, and cover 0 to 88.
inline constexpr std::array<SectionTS, 8> SectionsTS = {{
    {0, -1}, // none
    {0, 3},
    {4, 20},
    {21, 29},
    {30, 42},
    {43, 67},
    {68, 76},
    {77, 88},
}};
// Bobcat is 3 and gives 21 to 29. The index is not checked, so a number from a record must be
// within 0 to 7 before it is cast to RankTS.
constexpr SectionTS SectionOf(RankTS rank)
{
    return SectionsTS[std::size_t(rank)];
}

// Course 3, for example, is Y01. The table has no entries for the empty slots, so a number must be
// tested against its size before it is used as an index.
struct CourseTS {
    const char* code;
    const char* title;
};
// Slots 56 to 99 were empty.
inline constexpr std::array<CourseTS, 56> CoursesTS = {{
    {"A01", "New Leader Essentials"},
    {"A90", "Wood Badge"},
    {"CAA", "Child Abuse Awareness"},
    {"Y01", "Youth Protection Training"},
    {"T00", "Tiger Adult Orientation"},
    {"CF1", "Cub Den Leader Fast Start"},
    {"CF2", "Webelos Den Leader Fast Start"},
    {"CF3", "Cubmaster Fast Start"},
    {"CF4", "Pack Committee Fast Start"},
    {"CF6", "Tiger Cub Leader Fast Start"},
    {"C09", "Webelos Den Leader Outdoor"},
    {"C20", "Cub Leader Basic Training"},
    {"C30", "Cub Scout Leader Pow-Wow"},
    {"C31", "Den Chief Training"},
    {"C32", "BALOO-Ldr Outdoor Orientation"},
    {"C40", "Cubmaster Specific Training"},
    {"C41", "Tiger Leader Specific Trng"},
    {"C42", "Den Leader Specific Training"},
    {"C60", "Pack Committee Specific Trng"},
    {"C61", "Webelos Leader Specific Trng"},
    {"C90", "Cub Scout Trainer Wood Badge"},
    {"D69", "Trainer Development Course"},
    {"SA", "Safety Afloat"},
    {"SSD", "Safe Swim Defense"},
    {"S00", "Boy Scout Parent/Ldr Orient"},
    {"S07", "The Troop Meeting"},
    {"S08", "Troop Organization"},
    {"S09", "The Outdoor Program"},
    {"S10", "Troop Committee Challenge"},
    {"S11", "Intro to Outdoor Ldr Skills"},
    {"S21", "Scoutmastership Fundamentals"},
    {"S24", "Scoutmaster Specific Training"},
    {"S32", "Troop Junior Leader Training"},
    {"S33", "Junior Ldr Trng Conference"},
    {"S34", "National Jr Ldr Instr Camp"},
    {"S35", "O/A National Ldrshp Seminar"},
    {"S60", "Outdoor Skills: Camping"},
    {"S61", "Outdoor Skills: Team Building"},
    {"S62", "Outdoor Skills: Rock Climbing"},
    {"S63", "Outdoor Skills: Survival"},
    {"S64", "Outdoor Skills: Backpacking"},
    {"S65", "Outdoor Skills: Cooking"},
    {"S66", "Outdoor Skills: Aquatics"},
    {"S67", "Merit Badge Counselor Orient"},
    {"S68", "Youth Protection Overview"},
    {"S69", "Troop Program Planning Kit"},
    {"S70", "Boy Scout Advancement Trng"},
    {"S71", "Effective Teaching"},
    {"S72", "Selecting Quality Leaders"},
    {"S73", "Boy Scout Ldr Outdoor Skills"},
    {"S74", "Climb on Safely"},
    {"S75", "Climbing Instructor BSA"},
    {"S92", "Boy Scout Leader Wood Badge"},
    {"S93", "Brownsea 22"},
    {"S94", "Ethics In Action"},
    {"S95", "Troop Operations Workshop"},
}};
