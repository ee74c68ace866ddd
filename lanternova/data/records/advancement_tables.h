/*
 * Holds the advancement program as constant tables, one row for an entry, together with the small
 * types that shape the rows. They are the source for the fuller definitions in advancement_defs.h,
 * where entries are found by position. The six rank tables have 8, 16, 12, 24, 7 and 12 rows, 79
 * in all; with a "Badge Earned" entry for each of the six ranks they fill the 85 RequirementSlots
 * exactly, so a new requirement needs a larger constant as well. The texts are literals, which
 * stay valid for the whole run and are not to be freed.
 */
#pragma once

#include "lanternova/data/records/advancement_defs.h"

// The Cub Scout program of 2010, for advancement_defs.cpp. Stored records depend on the order of every table.
// The summaries are our own; the handbooks' wording is not included.
namespace AdvancementTables {

// The parts of a requirement: so many in a plain run (a, b, c or 1, 2, 3), or a list of labels.
struct Parts {
    // Stays 0 when a list is given, so the list has to be looked at first: 0 means "no parts" only
    // if the list is null too, as for Bear 2.
    int count = 0;
    // For labels that a plain run cannot give, joined by commas without spaces. A label's place
    // decides which mark is its own: in Forester's list "6" comes seventh, after 5a and 5b, and
    // joining those two would move it to the sixth mark.
    const char* list = nullptr;
};

// The parts come last and have a default, so a row may end after its text. A row with parts must
// still write a text, if only "", because the values are assigned by position.
struct RequirementRow {
    // A label and not an index. It may contain letters or skip a value, so a row's place cannot be
    // worked out from it: "3Fb" is the eighth Tiger row.
    const char* number;
    const char* title;
    const char* text;
    Parts parts{};
};

// The elective's number is not stored, as it is the index plus one: "Sing-Along", at index 10 of
// the Wolf table, is elective 11.
struct ElectiveRow {
    const char* name;
    Parts parts{};
};

// Name and group are kept apart here, while ActivityBadgeDef has them in one name: "Aquanaut" with
// Physical, whose value is 'P', corresponds to "Aquanaut (P)". The parts stand before the text,
// unlike in RequirementRow, so a row cannot leave them out and still give a text.
struct BadgeRow {
    const char* name;
    BadgeGroup group;
    const char* supplyNumber;
    Parts parts;
    const char* text;
};

// One row stands for two awards. Subject i has its belt loop at 2 * i and its pin at 2 * i + 1:
// Chess, at index 2, has awards 4 and 5, and halving either number leads back to 2.
struct SubjectRow {
    const char* name;
    // Supply numbers are no key to a subject, since rows may share them: Archery and Hiking have
    // the same pair.
    const char* loopSupplyNumber;
    const char* pinSupplyNumber;
    // Belongs to the pin alone; a row has no place for parts of the belt loop.
    Parts pinParts;
};

using enum BadgeGroup;

// None of these has parts, so a requirement is marked as a whole. "Badge Earned" is not a row but
// follows the eighth one, which gives the rank nine entries.
inline constexpr RequirementRow BobcatRows[] = {
    {"1", "Cub Scout Promise", "Know the Promise by heart and talk about honesty."},
    {"2", "Law of the Pack", "Know the Law and what it asks of a Cub Scout."},
    {"3", "Meaning of Webelos", "Explain the word."},
    {"4", "Cub Scout Sign", "Make the sign and explain it."},
    {"5", "Cub Scout Handshake", "Give the handshake and explain it."},
    {"6", "Cub Scout Motto", "Know the motto."},
    {"7", "Cub Scout Salute", "Salute, and explain why Cub Scouts do."},
    {"8", "Parent's Guide", "Go through the child protection booklet at home."},
};

// The handbook gives a Tiger achievement's parts no titles of their own, only the kind of activity.
inline constexpr RequirementRow TigerRows[] = {
    {"1F", "Making My Family Special", "The family activity."},
    {"1D", "Making My Family Special", "The den activity."},
    {"1G", "Making My Family Special", "Go See It: the outing."},
    {"2F", "Where I Live", "The family activity."},
    {"2D", "Where I Live", "The den activity: a flag ceremony."},
    {"2G", "Where I Live", "Go See It: the outing."},
    {"3Fa", "Keeping Myself Healthy and Safe", "The first part of the family activity."},
    {"3Fb", "Keeping Myself Healthy and Safe", "The second part of the family activity."},
    {"3D", "Keeping Myself Healthy and Safe", "The den activity."},
    {"3G", "Keeping Myself Healthy and Safe", "Go See It: the outing."},
    {"4F", "How I Tell It", "The family activity."},
    {"4D", "How I Tell It", "The den activity."},
    {"4G", "How I Tell It", "Go See It: a newspaper, radio or television station."},
    {"5F", "Let's Go Outdoors", "The family activity."},
    {"5D", "Let's Go Outdoors", "The den activity."},
    {"5G", "Let's Go Outdoors", "Go See It: a hike with the den."},
};

// All twelve form one group and are needed. The count in braces is the number of parts within the
// achievement: the first has twelve, the third has three.
inline constexpr RequirementRow WolfRows[] = {
    {"1", "Feats of Skill", "", {12}},
    {"2", "Your Flag", "", {7}},
    {"3", "Keep Your Body Healthy", "", {3}},
    {"4", "Know Your Home and Community", "", {6}},
    {"5", "Tools for Fixing and Building", "", {5}},
    {"6", "Start a Collection", "", {3}},
    {"7", "Your Living World", "", {6}},
    {"8", "Cooking and Eating", "", {5}},
    {"9", "Be Safe at Home and on the Street", "", {5}},
    {"10", "Family Fun", "", {7}},
    {"11", "Duty to God", "", {4}},
    {"12", "Making Choices", "", {11}},
};

// The number of rows must agree with BearAchievements. The rank's four groups select rows by first
// and count, so moving a row can put it into another group and change which total it counts
// toward.
inline constexpr RequirementRow BearRows[] = {
    {"1", "Ways We Worship", "", {2}},
    {"2", "Emblems of Faith", "", {0}},
    {"3", "What Makes America Special?", "", {10}},
    {"4", "Tall Tales", "", {3}},
    {"5", "Sharing Your World With Wildlife", "", {5}},
    {"6", "Take Care of Your Planet", "", {7}},
    {"7", "Law Enforcement Is a Big Job", "", {6}},
    {"8", "The Past Is Exciting and Important", "", {7}},
    {"9", "What's Cooking?", "", {7}},
    {"10", "Family Fun", "", {2}},
    {"11", "Be Ready!", "", {7}},
    {"12", "Family Outdoor Adventures", "", {5}},
    {"13", "Saving Well, Spending Well", "", {7}},
    {"14", "Ride Right", "", {7}},
    {"15", "Games, Games, Games!", "", {3}},
    {"16", "Building Muscles", "", {3}},
    {"17", "Information, Please", "", {6}},
    {"18", "Jot It Down", "", {8}},
    {"19", "Shavings and Chips", "", {4}},
    {"20", "Sawdust and Nails", "", {3}},
    {"21", "Build a Model", "", {7}},
    {"22", "Tying It All Up", "", {6}},
    {"23", "Sports, Sports, Sports!", "", {5}},
    {"24", "Be a Leader", "", {6}},
};

// There is no row "5", so "6" is the fifth row, at index 4. The parts of "8" go down to a third
// level, e3a and e3b, and make eleven marks.
inline constexpr RequirementRow WebelosRows[] = {
    {"1", "Parent Guide", "A grown-up at home signs the guide for parents."},
    {"2", "Active in the Den", "Take part in the den for three months."},
    {"3", "Webelos Badge", "Explain what the badge stands for."},
    {"4", "Webelos Uniform", "Explain the uniform and when it is worn."},
    {"6", "Flag Ceremony", "Lead the den in a flag ceremony."},
    {"7", "Boy Scout Basics", "Understand what joining a troop asks of a boy.", {.list = "a,b,c,"}},
    {"8", "Faith", "Learn about and practice the family's faith.", {.list = "a,b,c,d,e1,e2,e3a,e3b,e4,e5,e6"}},
};

// The lettered items are rows and not parts, so 2a to 2e take five entries of their own. No row is
// numbered "3", and "4" is the seventh row.
inline constexpr RequirementRow ArrowOfLightRows[] = {
    {"1", "Active in the Den", "Take part in the den for six months and earn the Webelos badge."},
    {"2a", "Scout Oath and Law", "Know both by heart and explain them."},
    {"2b", "Motto, Slogan, Sign, Salute", "Know these and the Scout handshake."},
    {"2c", "Scout Badge", "Explain the parts of the badge."},
    {"2d", "Boy Scout Uniform", "Compare it with the Webelos uniform."},
    {"2e", "Square Knot", "Tie the knot."},
    {"4", "Troop Visits", "Go with the den to a troop meeting and to a troop outing."},
    {"5", "Campout or Day Hike", "Go on either."},
    {"6", "Scoutmaster Conference", "Meet a Scoutmaster, together with a parent."},
    {"7a", "Honesty: Know", "Talk about what honesty is."},
    {"7b", "Honesty: Commit", "Talk about why it matters."},
    {"7c", "Honesty: Practice", "Practice it."},
};

// The Tiger electives go by their numbers alone ("Elective 17"): their titles are not kept here.
inline constexpr int TigerElectives = ElectiveSlots;

// These 23 rows leave 27 of the 50 elective slots free, so a row can be added at the end without
// moving the others.
inline constexpr ElectiveRow WolfElectiveRows[] = {
    {"It's a Secret", {4}},
    {"Be an Actor", {5}},
    {"Make It Yourself", {5}},
    {"Play a Game", {6}},
    {"Spare-Time Fun", {9}},
    {"Books, Books, Books", {3}},
    {"Foot Power", {3}},
    {"Machine Power", {4}},
    {"Let's Have a Party", {3}},
    {"American Indian Lore", {6}},
    {"Sing-Along", {6}},
    {"Be an Artist", {6}},
    {"Birds", {6}},
    {"Pets", {4}},
    {"Grow Something", {5}},
    {"Family Alert", {3}},
    {"Tie It Right", {7}},
    {"Outdoor Adventure", {7}},
    {"Fishing", {6}},
    {"Sports", {15}},
    {"Computers", {3}},
    {"Say It Right", {5}},
    {"Let's Go Camping", {8}},
};

// A title does not tell the rank or the place: "Let's Go Camping" is elective 25 here and 23 for
// Wolf, and "Sports" has 6 parts here but 15 there. An elective is therefore identified by rank
// and index together.
inline constexpr ElectiveRow BearElectiveRows[] = {
    {"Space", {6}},
    {"Weather", {6}},
    {"Radio", {2}},
    {"Electricity", {5}},
    {"Boats", {5}},
    {"Aircraft", {7}},
    {"Things That Go", {4}},
    {"Cub Scout Band", {4}},
    {"Art", {3}},
    {"Masks", {3}},
    {"Photography", {.list = "A,B1,B2,B3,B4,B5,C1,C2,C3,D1,D2"}},
    {"Nature Crafts", {8}},
    {"Magic", {4}},
    {"Landscaping", {4}},
    {"Water and Soil Conservation", {5}},
    {"Farm Animals", {4}},
    {"Repairs", {5}},
    {"Backyard Gym", {.list = "A1,A2,A3,A4,A5,A6,A7,B,C,D"}},
    {"Swimming", {5}},
    {"Sports", {6}},
    {"Sales", {2}},
    {"Collecting Things", {3}},
    {"Maps", {5}},
    {"American Indian Life", {3}},
    {"Let's Go Camping", {8}},
};

// The 20 rows match ActivityBadgeCount. The last label of a list is not its length: Citizen ends
// at 17 but has 19 marks, because 1a, 1b and 1c take three.
inline constexpr BadgeRow BadgeRows[] = {
    {"Aquanaut", Physical, "#00465", {8}, "Swimming and safety on the water."},
    {"Artist", Mental, "#00466", {11}, "Drawing, painting and design."},
    {"Athlete",
     Physical,
     "#00467",
     {.list = "1a,1b,1c,2,3,4,5a,5b,5c,5d,5e,6,7,8,9,10"},
     "Strength, speed and keeping fit."},
    {"Citizen",
     Community,
     "#00468",
     {.list = "1a,1b,1c,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"},
     "The flag, the country and serving the community."},
    {"Communicator", Community, "#00495", {16}, "Ways of passing on a message."},
    {"Craftsman", Technology, "#00469", {4}, "Making things with hand tools."},
    {"Engineer", Technology, "#00470", {10}, "What engineers do and build."},
    {"Family Member", Community, "#00492", {13}, "Helping to run the home."},
    {"Fitness", Physical, "#00496", {.list = "1a,1b,1c,2,3,4,5,6,7,8"}, "Food, health and harmful habits."},
    {"Forester", Outdoor, "#00471", {.list = "1,2,3,4,5a,5b,6,7,8,9,10"}, "Trees and forests."},
    {"Geologist", Outdoor, "#00472", {9}, "Rocks, minerals and the land."},
    {"Handyman",
     Technology,
     "#00493",
     {.list = "1a,1b,1c,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"},
     "Looking after a home, a car and a bicycle."},
    {"Naturalist", Outdoor, "#00473", {.list = "1a,1b,1c,2,3,4,5,6,7,8,9,10,11,12,13"}, "Wild plants and animals."},
    {"Outdoorsman", Outdoor, "#00474", {12}, "Camping, hiking and cooking outdoors."},
    {"Readyman",
     Community,
     "#00494",
     {.list = "1a,1b,1c,2,3,4,5,6,7,8,9,10,11,12,13,14,15"},
     "First aid and emergencies."},
    {"Scholar", Mental, "#00475", {.list = "1a,1b,1c,2,3,4,5,6,7,8,9,10,11,12,13"}, "School and learning."},
    {"Scientist", Technology, "#00476", {14}, "Experiments in science."},
    {"Showman", Mental, "#00477", {23}, "Puppetry, music and drama."},
    {"Sportsman", Physical, "#00478", {4}, "Individual and team sports."},
    {"Traveler", Mental, "#00479", {13}, "Planning and taking trips."},
};

// Fills 25 of the 30 subject slots; the names of the other five are empty, and a loop over all
// slots has to expect that. A subject added at the end would get awards 50 and 51, whereas one put
// in alphabetical order would shift the awards of those after it.
inline constexpr SubjectRow AcademicRows[] = {
    {"Art", "#00785", "#00781", {11}},
    {"Astronomy", "#17890", "#17895", {12}},
    {"Chess", "#00945", "#00955", {10}},
    {"Citizenship", "#00793", "#00797", {10}},
    {"Collecting", "#17891", "#17896", {11}},
    {"Communicating", "#00786", "#00782", {12}},
    {"Computers", "#00776", "#00779", {11}},
    {"Disabilities Awareness", "#00785", "#00781", {11}},
    {"Family Travel", "#00785", "#00781", {11}},
    {"Geography", "#00792", "#00796", {11}},
    {"Geology", "#17892", "#17892", {13}},
    {"Good Manners", "#00785", "#00781", {11}},
    {"Heritages", "#00794", "#00798", {10}},
    {"Language & Culture", "#17893", "#17898", {12}},
    {"Map & Compass", "#17894", "#17899", {12}},
    {"Mathematics",
     "#00791",
     "#00795",
     {.list = "I-1,I-2,I-3,II-1,II-2,II-3,III-1,III-2,III-3,III-4,IV-1,IV-2,IV-3,V-1,V-2,V-3,V-4"}},
    {"Music", "#00787", "#00783", {10}},
    {"Nutrition", "#00785", "#00781", {11}},
    {"Pet Care", "#00785", "#00781", {11}},
    {"Photography", "#00785", "#00781", {11}},
    {"Reading and Writing", "#00785", "#00781", {11}},
    {"Science", "#00788", "#00784", {12}},
    {"Video Games", "#00785", "#00781", {11}},
    {"Weather", "#00947", "#00957", {12}},
    {"Wildlife Conservation", "#00946", "#00956", {9}},
};

// Uses all 30 slots, so Volleyball's awards, 58 and 59, are the last of the 60. A further sport
// needs a larger SubjectSlots, which enlarges the academic side too. Rows with {0} still hold
// their place: without "Skating#", the awards of "Skiing#" would move from 42 and 43 to 40 and 41.
inline constexpr SubjectRow SportRows[] = {
    {"Archery", "#00814", "#00832", {10}},
    {"Badminton", "#00846", "#00808", {9}},
    {"Baseball", "#00817", "#00835", {11}},
    {"Basketball", "#00816", "#00834", {10}},
    {"BB Shooting", "#00789", "#00790", {11}},
    {"Bicycling", "#00847", "#00809", {10}},
    {"Bowling", "#00815", "#00833", {10}},
    {"Fishing", "#00821", "#00812", {11}},
    {"Flag Football", "#17900", "#17904", {11}},
    {"Golf", "#00818", "#00836", {11}},
    {"Gymnastics", "#00822", "#00807", {11}},
    {"Hiking", "#00814", "#00832", {10}},
    {"Hockey", "#00814", "#00832", {10}},
    {"Horseback Riding", "#00814", "#00832", {10}},
    {"Ice Skating", "#17901", "#17905", {12}},
    {"Kickball", "#00814", "#00832", {10}},
    {"Marbles", "#00819", "#00837", {8}},
    {"Physical Fitness", "#00824", "#00840", {9}},
    {"Roller Skating", "#17902", "#17906", {10}},
    {"Skateboarding", "#00814", "#00832", {10}},
    {"Skating#", "#17902", "#00811", {0}},
    {"Skiing#", "#00820", "#00838", {0}},
    {"Snow Ski & Board Sports", "#17903", "#17907", {11}},
    {"Soccer", "#00825", "#00841", {12}},
    {"Softball", "#00823", "#00839", {9}},
    {"Swimming", "#00826", "#00842", {12}},
    {"Table Tennis", "#00827", "#00843", {10}},
    {"Tennis", "#00829", "#00845", {10}},
    {"Ultimate", "#00848", "#00810", {10}},
    {"Volleyball", "#00828", "#00844", {10}},
};

} // namespace AdvancementTables
