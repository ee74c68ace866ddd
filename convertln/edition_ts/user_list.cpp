/*
 * Fills the user list record of a new pack from constant tables of categories, awards, activity
 * types, popcorn products, positions and badge requirements. The one function seen from outside
 * lays USER_LIST_TS over the record's bytes and copies each table into its array, so a table's
 * order decides the slots, and its texts must fit the widths of that layout.
 */
#include "convertln/edition_2006/definitions.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/records.h"
#include "convertln/edition_ts/unit_layouts.h"

#include <iterator>

// What edition TS put into the lists of a new pack.

namespace {

// Categories are numbered from 1 in this order, so "Campgrounds" is 4.
constexpr const char* PocCategories[] = {
    "BSA District Leaders", "BSA Council Leaders", "Business Contacts",
    "Campgrounds",          "Parent Resources",    "Religious Leaders",
};

constexpr const char* SpecialAwards[] = {
    "Leave No Trace", "Pinewood Derby Mdl", "Regatta Medal", "Rocket Derby Medal", "World Conservation",
};

constexpr const char* Academics[] = {
    "Art",         "Astronomy", "Chess",   "Citizenship", "Collecting",         "Communicating",
    "Computers",   "Geography", "Geology", "Heritages",   "Language & Culture", "Map and Compass",
    "Mathematics", "Music",     "Science", "Weather",     "Wildlife Conserve",
};

// These 25 names leave 5 of the layout's 30 slots for the pack; the 17 academics leave 3 of 20.
constexpr const char* Sports[] = {
    "Archery",        "Badminton",     "Baseball", "Basketball",         "BB-Gun",      "Bicycling", "Bowling",
    "Fishing",        "Flag Football", "Golf",     "Gymnastics",         "Ice Skating", "Marbles",   "Physical Fitness",
    "Roller Skating", "Skating#",      "Skiing#",  "Snow Ski and Board", "Soccer",      "Softball",  "Swimming",
    "Table Tennis",   "Tennis",        "Ultimate", "Volleyball",
};

// Keeps a name beside its unit, though the record holds them in two parallel arrays.
struct ActivityType {
    const char* name;
    const char* unit;
};
constexpr ActivityType ActivityTypes[] = {
    {"Camping", "Nights"}, {"Hiking", "Miles"}, {"Serv Proj", "Hours"}, {"Meeting", "Amount"}, {"Outing", "Amount"},
};

// Amounts are in cents: 1075 and 1500 stand for 10.75 and 15.00.
struct Product {
    const char* name;
    int cost;
    int price;
};
constexpr Product Popcorn[] = {
    {"Chocolate Caramel", 1075, 1500}, {"White Choc Caramel", 1075, 1500}, {"12oz Caramel Corn", 525, 700},
    {"28oz Caramel Corn", 1075, 1500}, {"3-Way Tin", 2150, 3000},          {"6pk Butter", 525, 700},
    {"15pk Butter", 750, 1000},        {"15pk Butter Light", 750, 1000},   {"2.5lb Popping Corn", 525, 700},
};

// One text for each of the 20 slots. A label's place differs from its number once letters occur:
// in "1a,1b,1c,2" the label 2 is the fourth. The longest list has 23 labels, as many as
// BadgeMarksTS.
constexpr const char* BadgeRequirements[] = {
    "1,2,3,4,5,6,7,8",
    "1,2,3,4,5,6,7,8,9,10,11",
    "1a,1b,1c,2,3,4,5a,5b,5c,5d,5e,6,7,8,9",
    "1a,1b,1c,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17",
    "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16",
    "1,2,3,4",
    "1,2,3,4,5,6,7,8,9,10",
    "1,2,3,4,5,6,7,8,9,10,11,12,13",
    "1a,1b,1c,2,3,4,5,6,7,8",
    "1,2,3,4,5a,5b,6,7,8,9,10",
    "1,2,3,4,5,6,7,8,9",
    "1a,1b,1c,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17",
    "1a,1b,1c,2,3,4,5,6,7,8,9,10,11,12,13",
    "1,2,3,4,5,6,7,8,9,10,11,12",
    "1a,1b,1c,2,3,4,5,6,7,8,9,10,11,12,13,14,15",
    "1a,1b,1c,2,3,4,5,6,7,8,9,10,11,12,13",
    "1,2,3,4,5,6,7,8,9,10,11,12,13,14",
    "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23",
    "1,2,3,4",
    "1,2,3,4,5,6,7,8,9,10,11,12,13",
};

} // namespace

// The record must be a user list, since its bytes are taken as that layout. Slots not assigned
// here, such as the other nine fundraisers, keep what they held, so this is meant for a fresh
// record.
void SetUserListDefaultsTS(ByteRecord& record)
{
    auto& list = record.As<USER_LIST_TS>();
    SetTexts(list.pocCategories, PocCategories);
    SetTexts(list.adultAwards, std::array{"Scouter's Key", "Silver Beaver"});
    list.trainingNames[0] = "Adult CPR";
    SetTexts(list.specialAwards, SpecialAwards);
    SetTexts(list.academics, Academics);
    SetTexts(list.sports, Sports);
    for (std::size_t i = 0; i < std::size(ActivityTypes); ++i) {
        list.activityTypeNames[i] = ActivityTypes[i].name;
        list.activityTypeUnits[i] = ActivityTypes[i].unit;
    }
    FUNDRAISER_TS& popcorn = list.fundraisers[0];
    popcorn.name = "Popcorn";
    for (std::size_t j = 0; j < std::size(Popcorn); ++j) {
        popcorn.products[j] = Popcorn[j].name;
        popcorn.costs[j] = Popcorn[j].cost;
        popcorn.prices[j] = Popcorn[j].price;
    }
    popcorn.wholesalePricing = 1;
    // Position numbers start at 1 and are used directly as slots, so slot 0 is left alone.
    for (std::size_t position = 1; position < PositionsTS; ++position) {
        // The table counts from 0, so position 1 takes its entry 0. Positions beyond the table get
        // an empty title, which leaves them free for the pack, and the code "MC".
        const bool builtIn = position <= BuiltInPositions.size();
        const BuiltInPosition entry = builtIn ? BuiltInPositions[position - 1] : BuiltInPosition{"", "MC"};
        list.positionNames[position] = entry.title;
        list.positionCodes[position] = entry.code;
        list.committeeNumbers[position] = entry.committee;
    }
    SetTexts(list.requirementLists, BadgeRequirements);
}
