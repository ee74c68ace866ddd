#pragma once

#include "lanternova/data/records/record.h"

inline constexpr int MaxFundraisers = 50;
inline constexpr int MaxProducts = 24;
inline constexpr int MaxActivityTypes = 24;
inline constexpr int MaxCourses = 300;
inline constexpr int MaxPositions = 100;

// A training course of a new pack's list.
struct DefaultCourse {
    const char* code;
    const char* name;
};
// The courses of a new pack's list, in their order.
std::span<const DefaultCourse> DefaultCourses();
// The contact categories, skills and adult awards of a new pack's lists, in their order.
std::span<const char* const> DefaultPocCategories();
std::span<const char* const> DefaultSkills();
std::span<const char* const> DefaultAdultAwards();

// Sales are kept by fundraiser slot and product slot, so neither is ever sorted or closed up. Prices are in cents.
struct Fundraiser {
    FixedText<30> name; // empty in a free slot
    std::array<FixedText<21>, MaxProducts> products;
    char unused534[756]{};
    FixedText<80> remarks;
    char unused1370[2]{};
    std::array<std::int32_t, MaxProducts> wholesalePrices{};
    char unused1468[144]{};
    std::array<std::int32_t, MaxProducts> retailPrices{};
    char unused1708[144]{};
    std::int32_t wholesalePricing = 0;
    std::int32_t allowReturns = 0;
    char unused1860[960]{};
};
static_assert(sizeof(Fundraiser) == 2820 && offsetof(Fundraiser, remarks) == 1290 &&
              offsetof(Fundraiser, retailPrices) == 1612 && offsetof(Fundraiser, wholesalePricing) == 1852);

// How a training course is written.
enum class CourseText {
    Name,
    NameAndCode, // Adult CPR   (ACPR)
    CodeAndName, // (ACPR)   Adult CPR
};

// The lists that a pack may extend or change.
struct USER_LIST : SingleRecord<USER_LIST, RecordFile::UserList> {
    // Position 0 is never used.
    static constexpr int FirstCommitteePosition = 21;
    static constexpr int FirstUserPosition = 50;
    static constexpr const char* CommitteeMemberCode = "MC";

    std::array<FixedText<35>, 20> pocCategories;
    std::array<FixedText<30>, 100> pocSkills;
    std::array<FixedText<30>, 100> adultAwards;
    std::array<FixedText<40>, MaxCourses> trainingNames;
    std::array<FixedText<10>, MaxCourses> trainingCodes;
    std::array<std::int32_t, MaxCourses> trainingValidity{}; // years; 0 never expires
    std::array<FixedText<20>, MaxPositions> positionNames;
    std::array<FixedText<3>, MaxPositions> positionCodes;  // the council's: "CM"
    std::array<FixedText<3>, MaxPositions> committeeCodes; // the responsibility of a committee position: "1" to "20"
    std::array<FixedText<30>, 100> scoutAwards;
    std::array<FixedText<10>, MaxActivityTypes> activityTypeNames;
    std::array<FixedText<8>, MaxActivityTypes> activityTypeUnits;
    std::array<std::int32_t, MaxActivityTypes> activityTypeColors{}; // 0xBBGGRR
    std::array<std::int32_t, 16> customColors{};                     // of the activity types' colour picker
    std::array<std::int32_t, MaxActivityTypes> activityTypeMinimumPercents{};
    std::array<std::int32_t, MaxActivityTypes> activityTypeCategories{};
    std::array<Fundraiser, MaxFundraisers> fundraisers;
    std::int32_t fundraiserInProgress = 0; // or NoRecord
    char unused170288[10000]{};

    USER_LIST() { SetDefaults(); }
    void SetDefaults();
    bool AfterRead();

    // Activity types. The functions that return a slot give NoRecord for none.
    QString ActivityTypeUnit(const QString& name) const;
    int FindActivityType(const QString& name) const;
    // Updates the type of that name, whatever its case, or adds one.
    int SetActivityType(const QString& name, const QString& unit, std::int32_t color, int minimumPercent);
    int DeleteActivityType(const QString& name);
    void RenameActivityType(const QString& oldName, const QString& newName);

    // Empty for a number that is no position.
    QString PositionName(int position) const;
    QString PositionCode(int position) const;
    // The position of that name, added if need be; 0 when the list is full.
    int AddLeadershipPosition(const QString& name, bool showMessages);
    bool DeleteLeadershipPosition(int position);

    // Course codes are compared without regard to case.
    int FindTraining(const QString& code) const;
    QString TrainingName(const QString& code, CourseText form = CourseText::Name) const;
    QString TrainingText(int course, CourseText form = CourseText::Name) const;
    static QString TrainingCodeFromText(const QString& text);
    // Training taken before this stored date has expired. Empty for a course that never expires.
    QString TrainingExpiryDate(const QString& code) const;
    bool HasExpiringTraining() const;
};
static_assert(sizeof(USER_LIST) == 180288 && offsetof(USER_LIST, trainingValidity) == 21700 &&
              offsetof(USER_LIST, scoutAwards) == 25500 && offsetof(USER_LIST, activityTypeColors) == 28932 &&
              offsetof(USER_LIST, fundraisers) == 29284 && offsetof(USER_LIST, fundraiserInProgress) == 170284);

inline USER_LIST UserList;
