/*
 * Fills a record's user lists with the defaults of the 2006 edition. SetUserListDefaults2006 views
 * the record's bytes as USER_LIST_2006 and writes straight into them, partly from shared default
 * lists and partly from the tables below. It writes only the entries it has values for and clears
 * nothing else, so the record should come in blank.
 */
#include "lanternova/data/records/user_list.h"
#include "convertln/edition_2006/definitions.h"
#include "convertln/edition_2006/records.h"
#include "convertln/edition_2006/unit_layouts.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

// What edition 2006 put into the lists of a new pack.

namespace {

constexpr const char* ScoutAwards[] = {
    "Leave No Trace", "Pinewood Derby Mdl", "Regatta Medal", "Rocket Derby Medal", "World Conservation",
};

struct Product {
    const char* name;
    int first;
    int second;
};

// The first number becomes the wholesale price and the second the retail price: "3-Way Tin" gets
// 2150 and 3000.
constexpr Product Popcorn[] = {
    {"Chocolate Caramel", 1075, 1500}, {"White Choc Caramel", 1075, 1500}, {"12oz Caramel Corn", 525, 700},
    {"28oz Caramel Corn", 1075, 1500}, {"3-Way Tin", 2150, 3000},          {"6pk Butter", 525, 700},
    {"15pk Butter", 750, 1000},        {"15pk Butter Light", 750, 1000},   {"2.5lb Popping Corn", 525, 700},
};

// Edition 2006 listed the program's courses but those added since, and spelled two of them its own way.
constexpr std::string_view CoursesSince2006[] = {"C33", "S59", "S76", "WS81", "WCF7", "WDUC", "WA01", "WD77"};
// Matched by code, and only the name is taken from here; the order of the courses stays that of
// DefaultCourses.
constexpr DefaultCourse SpelledBy2006[] = {
    {"H09", "COPE Intstructor/Inspector"},
    {"V01", "Instroduction to Varsity Scouting"},
};

struct ActivityType {
    const char* name;
    const char* unit;
    std::int32_t colour; // 0x00BBGGRR
};

// With blue in the high byte, 0x0000FF for Camping is red and 0xFF0000 for "Serv Proj" is blue.
constexpr ActivityType ActivityTypes[] = {
    {"Camping", "Nights", 0x0000FF}, {"Hiking", "Miles", 0x008000},  {"Serv Proj", "Hours", 0xFF0000},
    {"Meeting", "Amount", 0x00FFFF}, {"Outing", "Amount", 0x808000},
};

} // namespace

void SetUserListDefaults2006(ByteRecord& record)
{
    // As stops the program unless the record has exactly the size of this layout.
    auto& list = record.As<USER_LIST_2006>();
    // The categories, skills and adult awards are the program's own lists still.
    SetTexts(list.pocCategories, DefaultPocCategories());
    SetTexts(list.adultSkills, DefaultSkills());
    SetTexts(list.adultAwards, DefaultAdultAwards());
    SetTexts(list.scoutSpecialAwards, ScoutAwards);
    for (std::size_t i = 0; i < std::size(ActivityTypes); ++i) {
        list.activityTypeNames[i] = ActivityTypes[i].name;
        list.activityTypeUnits[i] = ActivityTypes[i].unit;
        list.activityTypeColors[i] = ActivityTypes[i].colour;
    }
    FUNDRAISER_2006& popcorn = list.fundraisers[0];
    popcorn.name = "Popcorn";
    popcorn.wholesalePricing = 1;
    for (std::size_t j = 0; j < std::size(Popcorn); ++j) {
        popcorn.products[j] = Popcorn[j].name;
        popcorn.wholesalePrices[j] = Popcorn[j].first;
        popcorn.retailPrices[j] = Popcorn[j].second;
    }
    // Entry 0 stays empty, and the entries after the built-in ones are committee positions waiting for a name.
    for (std::size_t entry = 1; entry < Positions2006; ++entry) {
        // The list counts from 1 and the table from 0, so entry 1 takes BuiltInPositions[0]. The
        // test keeps the index inside the table.
        const BuiltInPosition position =
            entry <= BuiltInPositions.size() ? BuiltInPositions[entry - 1] : BuiltInPosition{"", "MC"};
        list.positionNames[entry] = position.title;
        list.positionCodes[entry] = position.code;
        list.committeeCodes[entry] = position.committee;
    }
    // Counts the courses written, not those looked at: it stands still when a later course is
    // skipped, so the stored list has no gaps.
    std::size_t i = 0;
    for (const DefaultCourse& course : DefaultCourses()) {
        const std::string_view code = course.code;
        if (std::ranges::count(CoursesSince2006, code))
            continue;
        const auto spelled =
            std::ranges::find_if(SpelledBy2006, [&](const DefaultCourse& own) { return own.code == code; });
        // Code and name share one index and must be written together; at checks that the list has
        // room.
        list.trainingCodes.at(i) = course.code;
        list.trainingNames.at(i) = spelled != std::end(SpelledBy2006) ? spelled->name : course.name;
        ++i;
    }
}
