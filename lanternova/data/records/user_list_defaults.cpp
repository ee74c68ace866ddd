/*
 * Holds the lists that a new pack starts with and writes them into a USER_LIST. SetDefaults clears
 * the whole record, copies the simple tables into the front slots of their arrays, and leaves
 * positions, activity types and the popcorn sale to three helpers that rely on that clearing. The
 * tables are constexpr, so they are ready before the constructor of the global UserList runs
 * SetDefaults at program start. The four Default functions give other code a read-only view of a
 * table, without the empty slots that a USER_LIST carries.
 */
#include "lanternova/data/records/user_list.h"

namespace {

// Takes 5 of the 20 slots of pocCategories. Each text must fit the 35 bytes of its slot.
constexpr const char* Categories[] = {"BSA District Ldrs", "Business Contacts", "Campgrounds", "Parent Resources",
                                      "Religious Leaders"};

// 53 entries for the 100 slots of pocSkills, each 30 bytes wide; the longest text, "Transportation
// of Equipment", takes 27. The order is not strictly alphabetical: "Camping Property" stands
// before "Camping" and "Swimming Supervision" before "Swimming", so a search must not count on
// sorted input.
constexpr const char* Skills[] = {"Aquatics",
                                  "Backpacking",
                                  "Basketball",
                                  "Boards of Review",
                                  "Bookkeeping",
                                  "Bowling",
                                  "Business",
                                  "Camping Property",
                                  "Camping",
                                  "Campouts",
                                  "Citizenship",
                                  "Conservation",
                                  "Cross-country Skiing",
                                  "Cycling",
                                  "Downhill Skiing",
                                  "Drawing/Art",
                                  "First Aid",
                                  "Fishing",
                                  "Freestyle Biking",
                                  "Golf",
                                  "Hikes",
                                  "Hockey",
                                  "Kayaking",
                                  "Knife/Axe Handling",
                                  "Map/Compass Use",
                                  "Mechanics",
                                  "Mountain Man",
                                  "Orienteering",
                                  "Outdoor Activities",
                                  "Outdoor Cooking",
                                  "Rafting",
                                  "Rappelling",
                                  "Ropework",
                                  "Sailing",
                                  "Scuba Diving",
                                  "Shooting Sports",
                                  "Slow-pitch Softball",
                                  "Snow Camping",
                                  "Soccer",
                                  "Spelunking",
                                  "Star Study",
                                  "Survival",
                                  "Swimming Supervision",
                                  "Swimming",
                                  "Tennis",
                                  "Transportation of Equipment",
                                  "Transportation of Scouts",
                                  "Troop Meetings",
                                  "Typing",
                                  "Video/Photography",
                                  "Volleyball",
                                  "Whitewater Canoeing",
                                  "Windsurfing"};

// Reaches a pack's record through SetDefaults and other code through DefaultAdultAwards, so a
// change here shows in both.
constexpr const char* AdultAwards[] = {"Scouter's Key", "Silver Beaver"};

// Unlike the categories, skills and adult awards, these have no function that hands them out;
// SetDefaults is their one reader.
constexpr const char* ScoutAwards[] = {"Leave No Trace",     "Pinewood Derby Mdl", "Regatta Medal",
                                       "Rocket Derby Medal", "Tiger Totem",        "World Conservation"};

// The row number becomes the course's slot in both trainingCodes and trainingNames. The 253 rows
// leave 47 of the MaxCourses slots free; more than 300 rows would run past both arrays. Only the
// code identifies a course, since names repeat: "Sea Badge" stands under E91 and P91. The rows
// from WS81 on break the order of the codes, so a binary search would miss some. A code has 10
// bytes and a name 40; the longest name, "Unit of Trng - Selecting Quality Ldrs", takes 37.
constexpr DefaultCourse Courses[] = {
    {"A01", "New Leader Essentials"},
    {"A90", "Wood Badge"},
    {"C07", "Den Ldr Coach Seminar"},
    {"C08", "Tiger Cub Coach Orientation"},
    {"C09", "Webelos Den Ldr Outdoor"},
    {"C10", "Den Ldr Coach 1-Day Course"},
    {"C20", "Cub Scout Ldr Basic Trng"},
    {"C21", "Cub Scout Ldr Basic Trng (1967)"},
    {"C22", "Cub Scout Ldr Basic Trng (1975)"},
    {"C23", "Cub Scout Ldr Basic Trng (1988)"},
    {"C30", "Cub Scout Ldr Pow-Wow"},
    {"C31", "Den Chief Training"},
    {"C32", "BALOO (Adlt Ldr Outdoor Orient)"},
    {"C33", "Course C33"},
    {"C40", "Cubmaster Specific Training"},
    {"C41", "Tiger Cub Den Ldr Specific Trng"},
    {"C42", "Cub Scout Den Ldr Specific Trng"},
    {"C60", "Pack Committee Specific Training"},
    {"C61", "Webelos Den Ldr Specific Trng"},
    {"C90", "Cub Scout Trainer Wood Badge"},
    {"CAA", "Child Abuse Awareness"},
    {"CF1", "Cub Scout Den Ldr Fast Start"},
    {"CF2", "Webelos Den Ldr Fast Start"},
    {"CF3", "Cubmaster Fast Start"},
    {"CF4", "Pack Committee Fast Start"},
    {"CF5", "Tiger Cub Coach Fast Start"},
    {"CF6", "Tiger Cub Den Ldr Fast Start"},
    {"CS01", "NCS: Management"},
    {"CS02", "NCS: Aquatics"},
    {"CS03", "NCS: Field Sports"},
    {"CS04", "NCS: Chaplain"},
    {"CS05", "NCS: Program"},
    {"CS06", "NCS: Commissioner"},
    {"CS07", "NCS: Scoutcraft"},
    {"CS08", "NCS: Ecology/Conservation"},
    {"CS09", "NCS: Trek Leader"},
    {"CS10", "NCS: Climbing"},
    {"CS11", "NCS: COPE"},
    {"CS12", "NCS: Ranger"},
    {"CS25", "NCS: CS/WS Day Camp Mgt"},
    {"CS26", "NCS: CS/WS Res Camp Mgt"},
    {"CS27", "NCS: CS/WS Day Camp Program"},
    {"CS28", "NCS: CS/WS Res Camp Prgm"},
    {"CS29", "NCS: CS/WS Family Camp Admin"},
    {"CS30", "NCS: CS/WS Aquatics"},
    {"CS50", "BS Resident Camp Visit Specialist"},
    {"CS51", "CS Day Camp Visitation Specialist"},
    {"CS52", "CS Resident Camp Visit Specialist"},
    {"D00", "Commissioner Orientation"},
    {"D01", "Why Commissioners?"},
    {"D02", "Units: Commissioner's Priority"},
    {"D03", "How to Help a Unit"},
    {"D10", "Cub Scout Roundtable Comm/Staff"},
    {"D11", "Boy Scout Roundtable Comm/Trng"},
    {"D20", "Commissioner Basic Training"},
    {"D21", "Bachelor of Commissioner Science"},
    {"D22", "Master of Commissioner Science"},
    {"D23", "Doctor of Commissioner Science"},
    {"D24", "Roundtable Commissioner College"},
    {"D25", "Advanced Commissioner Training"},
    {"D30", "Commissioner Conference"},
    {"D50", "Exploring Service Team Conf"},
    {"D61", "District Committee Trng Workshop"},
    {"D69", "Trainer Development Conference"},
    {"D70", "Train-the-Trainer Conference"},
    {"D71", "Council Officer Training"},
    {"D72", "Training the Chartered Org Rep"},
    {"D73", "Relationships Conference"},
    {"D74", "Leave No Trace Camping"},
    {"D75", "Health and Safety Training"},
    {"D76", "Merit Badge Counselor Orient"},
    {"DFS", "Commissioner Fast Start"},
    {"E00", "Exploring Orientation"},
    {"E03", "Working With Youth"},
    {"E21", "Explorer Ldr Basic Self-Study"},
    {"E30", "Sea Explorer Specialized Trng"},
    {"E31", "Post Officers' Seminar"},
    {"E32", "Moments in Common"},
    {"E33", "Explorer Program Conference"},
    {"E34", "Explorer Officers' Association Trng"},
    {"E90", "Advanced Leadership Workshop"},
    {"E91", "Sea Badge"},
    {"EFS", "Exploring Fast Start"},
    {"H01", "Admin of Commissioner Service"},
    {"H02", "Admin of Exploring"},
    {"H03", "Advanced Camping Skills"},
    {"H04", "Boy Scout Advancement"},
    {"H05", "Boy Scout Leader Training"},
    {"H06", "Boy Scout Leader Roundtables"},
    {"H07", "Chartered Organizations/Growth"},
    {"H08", "International Scouting"},
    {"H09", "COPE Instructor/Inspector"},
    {"H10", "Council and District Activities"},
    {"H11", "Council High-Adventure Planning"},
    {"H12", "Cub Scout Pow-Wow Leadership"},
    {"H13", "Cub Scout Outdoor Program"},
    {"H14", "Cub Scout Roundtable Planning"},
    {"H15", "The District Committee"},
    {"H16", "Endowment Development Seminar"},
    {"H17", "Exploring Svc Team/Trng Conf"},
    {"H18", "Family Outdoor Skills"},
    {"H19", "High-Adv Trek (Council/Unit)"},
    {"H20", "Hispanic Awareness"},
    {"H21", "District Key 3"},
    {"H22", "Marketing/Managing Cub Scouting"},
    {"H23", "Nat'l Lodge Advisors' Trng Seminar"},
    {"H24", "Quality Cub Scout Pack Program"},
    {"H25", "Scouting in the Catholic Church"},
    {"H26", "Scouting and the Church's Ministry"},
    {"H27", "Scouting in the Jewish Community"},
    {"H28", "Scouting in the LDS Church"},
    {"H29", "Scouting in the United Meth Church"},
    {"H30", "Scouting the Environment"},
    {"H31", "Scoutmaster Basic Camp Skills"},
    {"H32", "Strictly for Cubmasters"},
    {"H33", "Training Cub Scout Leaders"},
    {"H34", "The Unit Commissioner"},
    {"H35", "Webelos Scout Program"},
    {"H36", "Working With Older Scouts/Jr Ldrs"},
    {"H37", "Developing Sr Ptrl Ldr/Ptrl Method"},
    {"H38", "The Scout Oath and Law in Action"},
    {"H39", "The Venture Ptrl/Varsity Team"},
    {"H40", "Boy Scout Membership Growth"},
    {"H41", "Essentials of Climbing/Rappelling"},
    {"H42", "High-Adv Resources: Venturing"},
    {"H43", "Project COPE Director Training"},
    {"H44", "Strictly for Scoutmasters"},
    {"H45", "Conducting a Council Jr Ldr Trng"},
    {"H46", "Working With Scouts w/Disabilities"},
    {"H47", "Search and Rescue"},
    {"H48", "Training Management Seminar"},
    {"H49", "Health and Safety/Risk Mgt"},
    {"H50", "Using the Scout Oath and Law"},
    {"H51", "Training Junior Leaders"},
    {"H52", "Re-engineering Scout Training"},
    {"H53", "Teaching BS Basic Camp Skills"},
    {"H54", "Transition to 21st Cent Wood Bdg"},
    {"H55", "Venturing - The Crew"},
    {"H56", "Venturing Dist & Council Admin"},
    {"H57", "Quality Venturing Roundtables"},
    {"H58", "Venturing Advancement"},
    {"H59", "American Red Cross Instructor"},
    {"H60", "Scoutreach"},
    {"H61", "Marketing/Public Relations"},
    {"H62", "Membership/Relationships Comm"},
    {"H63", "New Directions in Cub Scout Trng"},
    {"H64", "Cub Scout Camping"},
    {"H65", "Implementing Trainer Development"},
    {"H66", "Leading Pow-Wows/Univ Scouting"},
    {"H67", "Pack Trainer"},
    {"H68", "Cub Scout Den Programs"},
    {"H69", "What's New, Tiger Cub?"},
    {"H70", "Major Gifts/Endowments"},
    {"H71", "James E West Fellowship"},
    {"H72", "Conducting Troop JLT"},
    {"H73", "Varsity Scouting in the LDS Church"},
    {"H74", "Advanced Boy Scout Camp Skills"},
    {"H75", "Essentials of Climbing/Rappelling"},
    {"H76", "Mountain Bike Trek Management"},
    {"H77", "Nat'l Jr Ldr Instructor Trng Camp"},
    {"H78", "Scouting for the Home Schooled"},
    {"H79", "The Boy Scout Training Continuum"},
    {"H80", "Communicating With Youth"},
    {"H81", "Training Venturing Leaders"},
    {"H82", "Venturing in the LDS Church"},
    {"H83", "Scouting in the Lutheran Church"},
    {"H84", "Cultural Diversity Conference"},
    {"H85", "Exploring Scoutmasters' Handbook"},
    {"H86", "Small Troop Operations"},
    {"H87", "Council Key 3"},
    {"H88", "Nat'l Lodge Staff Adv Trng Seminar"},
    {"L01", "Explorer Ldr Adult Basic Trng"},
    {"L02", "Teacher Trng: LFL School Programs"},
    {"L03", "Career Seminar/Wrkshp Presenter"},
    {"L04", "Post Leader Workshop"},
    {"L05", "LFL Committee Workshop"},
    {"L06", "LFL Marketing Team Workshop"},
    {"L07", "LFL Program Team Workshop"},
    {"L08", "Finance Campaigns 'How To' in LFL"},
    {"P01", "Here's Venturing"},
    {"P02", "Understanding/Protecting Youth"},
    {"P03", "Leadership and Organization"},
    {"P04", "Awards and Recognitions"},
    {"P05", "Resources and Program Planning"},
    {"P20", "Adult Venturing Ldr Basic Training"},
    {"P21", "Venturing Ldr Specific Training"},
    {"P30", "Sea Scout Ldr Specialized Trng"},
    {"P31", "Crew Officers' Seminar"},
    {"P50", "Powderhorn Training"},
    {"P91", "Sea Badge"},
    {"PFS", "Venturing Fast Start"},
    {"S00", "Boy Scout Parent/Ldr Orient"},
    {"S07", "The Troop Meeting"},
    {"S08", "Troop Organization"},
    {"S09", "The Outdoor Program"},
    {"S10", "Troop Committee Challenge"},
    {"S11", "Intro to Outdoor Ldrship Skills"},
    {"S20", "Boy Scout Leader Basic Training"},
    {"S21", "Scoutmastership Fundamentals"},
    {"S24", "Scoutmaster Specific Training"},
    {"S32", "Troop Junior Ldr Training"},
    {"S33", "Junior Ldr Training Conference"},
    {"S34", "Nat'l Junior Ldr Instructor Camp"},
    {"S35", "O/A National Ldrship Seminar"},
    {"S50", "Leadership for Ldrs of 11-yr Olds"},
    {"S59", "Chain Saw Safety"},
    {"S60", "Outdoor Skills - Camping"},
    {"S61", "Outdoor Skills - Team Building"},
    {"S62", "Outdoor Skills - Climb/Rappelling"},
    {"S63", "Outdoor Skills - Survival"},
    {"S64", "Outdoor Skills - Backpacking"},
    {"S65", "Outdoor Skills - Cooking"},
    {"S66", "Outdoor Skills - Aquatics"},
    {"S67", "Unit of Trng - MB Counselor Orient"},
    {"S68", "Unit of Trng - Youth Protection"},
    {"S69", "Unit of Trng - Troop Prgrm Plan Kit"},
    {"S70", "Unit of Trng - BS Advance Trng"},
    {"S71", "Unit of Trng - Effective Teaching"},
    {"S72", "Unit of Trng - Selecting Quality Ldrs"},
    {"S73", "Unit of Trng - BS Ldr Outdoor Sk"},
    {"S74", "Climb on Safely"},
    {"S75", "Climbing Instructor BSA"},
    {"S76", "Trek Safely"},
    {"S78", "National Youth Leader Training"},
    {"S92", "Boy Scout Leader Wood Badge"},
    {"S93", "Brownsea 22"},
    {"S94", "Ethics in Action"},
    {"S95", "Troop Operations Workshop"},
    {"SA", "Safety Afloat"},
    {"SFS", "Boy Scout Leader Fast Start"},
    {"SSD", "Safe Swim Defense"},
    {"T00", "Tiger Adult Orientation"},
    {"TTT", "Train-the-Trainer"},
    {"V00", "Varsity Scout Parent/Ldr Orient"},
    {"V01", "Introduction to Varsity Scouting"},
    {"V02", "Varsity Scouting Leadership"},
    {"V03", "Varsity Scout Program"},
    {"V20", "Varsity Scout Ldr Fundamentals"},
    {"V21", "Varsity Ldr Specific Training"},
    {"V31", "Varsity Scout Meetings & Activities"},
    {"V33", "The Varsity Scout Letter"},
    {"V34", "Youth Leaders in Varsity Scouting"},
    {"V35", "Intro to Leadership"},
    {"V36", "Team Leaders' Seminar"},
    {"V90", "Varsity Scout Ldr's Wood Badge"},
    {"VFS", "Varsity Scout Ldr Fast Start"},
    {"Y01", "Youth Protection Training"},
    {"WS81", "Weather Hazards Training"},
    {"WCF7", "ScoutParents Unit Coord-Fast Start"},
    {"WDUC", "Unit Commissioner Fast Start"},
    {"WA01", "This is Scouting"},
    {"WD77", "Staffing the District Committee"},
    {"ACPR", "Adult CPR"},
};

// The positions that are not plain committee jobs. Numbers 21 to 40 are missing here because
// CommitteePositions fills them, and 20 is left blank.
constexpr struct {
    // The slot in the record's position arrays. SetDefaultPositions goes by this number and not by
    // the row, so rows may be reordered but not renumbered lightly.
    int index;
    // Has 20 bytes in the record; "Asst Webelos Leader" takes 19 of them.
    const char* name;
    // Not unique: 7 and 8 share "DL", 13 to 15 share "TL", and 4 shares "MC" with the committee
    // positions, so a code alone can't be turned back into one position. The Den Chief has none.
    const char* code;
} Positions[] = {
    {1, "Executive Officer", "IH"},
    {2, "Chartered Org Rep", "CR"},
    {3, "Committee Chair", "CC"},
    {4, "Committee Member", "MC"},
    {5, "Cubmaster", "CM"},
    {6, "Asst Cubmaster", "CA"},
    {7, "Den Leader", "DL"},
    {8, "Den Co-Leader", "DL"},
    {9, "Asst Den Leader", "DA"},
    {10, "Webelos Leader", "WL"},
    {11, "Webelos Co-Leader", "WL"},
    {12, "Asst Webelos Leader", "WA"},
    {13, "Tiger Leader", "TL"},
    {14, "Tiger Co-Leader", "TL"},
    {15, "Asst Tiger Leader", "TL"},
    {16, "Tiger Adult Partner", "AP"},
    {17, "Bulk B/L Recipient", "BU"},
    {18, "Pack Trainer", "PT"},
    {19, "Den Chief", ""},
    {41, "ScoutParent", "PS"},
    {42, "ScoutParent Coord", "PC"},
};

// Their committee responsibility codes count from 1.
constexpr const char* CommitteePositions[] = {
    "Advancement Chr",    "Camp/High Adv Chr", "Chaplain",       "Committee Vice-Chr", "Comm Service Chr",
    "FOS Chair",          "Health/Safety Chr", "Membership Chr", "Outdoors Chair",     "Popcorn Sales Chr",
    "Publicity Chair",    "Scout Show Chr",    "Scout Week Chr", "Secretary",          "Activities Chr",
    "Transportation Chr", "Training Chair",    "Treasurer",      "Fund Raising Chr",   "Web Transition Chr"};

// The names and units are more than labels. TripType compares a type's name with "camping", and
// SummarizeActivity hands the unit to ComputeActivityLength along with the amount, so rewording a
// row can change trip types and day counts.
constexpr struct {
    const char* name;
    const char* unit;
    // Red is in the low byte: 0x0000FF makes Camping red, 0xFF0000 makes Serv Proj blue and
    // 0x00FFFF makes Meeting yellow.
    std::int32_t color;
    // 0 is a real category, that of Camping, so a type without a category needs NoRecord.
    std::int32_t category;
} ActivityTypes[] = {
    {"Camping", "Nights", 0x0000FF, 0},       {"Hiking", "Miles", 0x008000, 1},
    {"Serv Proj", "Hours", 0xFF0000, 2},      {"Meeting", "Amount", 0x00FFFF, NoRecord},
    {"Outing", "Amount", 0x808000, NoRecord},
};

// Takes 9 of the 24 product slots. The row number becomes the product slot, and sales are kept by
// that slot, so a new product belongs at the end: a row put in the middle would give the later
// ones other slots than in packs that already have this list.
constexpr struct {
    const char* name;
    // 1075 stands for $10.75 and a retail price of 1500 for $15.00, which leaves $4.25 on each one
    // sold.
    std::int32_t wholesale;
    std::int32_t retail;
} Popcorn[] = {
    {"Chocolate Caramel", 1075, 1500}, {"White Choc Caramel", 1075, 1500}, {"12oz Caramel Corn", 525, 700},
    {"28oz Caramel Corn", 1075, 1500}, {"3-Way Tin", 2150, 3000},          {"6pk Butter", 525, 700},
    {"15pk Butter", 750, 1000},        {"15pk Butter Light", 750, 1000},   {"2.5lb Popping Corn", 525, 700},
};

// Works in three passes over arrays that SetDefaults has just cleared. Slots that no pass reaches
// stay blank: 0, 20 and those from FirstUserPosition on. Slots 43 to 49 end with a code but no
// name.
void SetDefaultPositions(USER_LIST& lists)
{
    // Covers 21 to 49 and must run before the next loop, which replaces two of these codes: 41
    // becomes "PS" and 42 becomes "PC". In the other order both would end as "MC".
    for (int index = USER_LIST::FirstCommitteePosition; index < USER_LIST::FirstUserPosition; ++index)
        lists.positionCodes[index] = USER_LIST::CommitteeMemberCode;
    // Sets no committee code, so 41 and 42 have no responsibility number although they lie in the
    // committee range.
    for (const auto& position : Positions) {
        lists.positionNames[position.index] = position.name;
        lists.positionCodes[position.index] = position.code;
    }
    // The 20 names fill positions 21 to 40. A 21st would land on 41 and replace the name
    // "ScoutParent" set above, while the code "PS" stayed.
    for (int i = 0; i < std::ssize(CommitteePositions); ++i) {
        lists.positionNames[USER_LIST::FirstCommitteePosition + i] = CommitteePositions[i];
        // Array indexes count from 0 and responsibilities from 1, hence the + 1: "Treasurer" has i
        // = 17, so it goes to position 38 with the code "18".
        lists.committeeCodes[USER_LIST::FirstCommitteePosition + i] = QString::number(i + 1);
    }
}

// Fills slots 0 to 4 and leaves the other 19 without a name. The minimum percents are not set
// here; they keep the 0 from the clearing in SetDefaults.
void SetDefaultActivityTypes(USER_LIST& lists)
{
    // Covers all 24 slots, also the free ones. The clearing left 0 in them, so without this line
    // each free slot would carry the category of Camping.
    lists.activityTypeCategories.fill(NoRecord);
    for (int i = 0; const auto& type : ActivityTypes) {
        lists.activityTypeNames[i] = type.name;
        lists.activityTypeUnits[i] = type.unit;
        lists.activityTypeColors[i] = type.color;
        // The index moves on in the last statement that uses it; one added below this would write
        // to the next type's slot.
        lists.activityTypeCategories[i++] = type.category;
    }
}

// Expects a cleared slot, because product slots 9 to 23, the remarks and allowReturns are not
// touched and would keep what they held.
void SetPopcornSale(Fundraiser& sale)
{
    sale.name = "Popcorn";
    // The field is a 32-bit integer in the record, so true is stored as 1.
    sale.wholesalePricing = true;
    // A name and its two prices belong together by index alone: "3-Way Tin" goes to slot 4 of all
    // three arrays, with 2150 and 3000.
    for (int i = 0; const auto& product : Popcorn) {
        sale.products[i] = product.name;
        sale.wholesalePrices[i] = product.wholesale;
        sale.retailPrices[i++] = product.retail;
    }
}

} // namespace

// The span points into the table itself, which lives as long as the program, so a caller may keep
// it and has nothing to free. Its size is the number of courses, while the arrays of a USER_LIST
// always have MaxCourses slots.
std::span<const DefaultCourse> DefaultCourses()
{
    return Courses;
}

std::span<const char* const> DefaultPocCategories()
{
    // The array converts to a span with its own length, so a row added to the table needs no
    // change here.
    return Categories;
}

std::span<const char* const> DefaultSkills()
{
    return Skills;
}

std::span<const char* const> DefaultAdultAwards()
{
    return AdultAwards;
}

// Brings a record, new or used, back to the starting lists; whatever it held is lost. The
// constructor calls it, so a default-constructed USER_LIST, even a temporary one, begins with
// these lists and not empty.
void USER_LIST::SetDefaults()
{
    // Must come first: it wipes everything, and the steps below write mainly the front slots, so a
    // used record with 60 skills would otherwise keep the last 7 of them. It also zeroes the
    // unused areas and trainingValidity, which makes each default course one that never expires.
    // This works only while the record is plain data; a member that owns memory, or a virtual
    // function, would be wrecked by it.
    std::ranges::fill(BytesOf(*this), std::byte{});
    // std::ranges::copy does not check the room at its target, so each table must be no longer
    // than the array it goes to.
    std::ranges::copy(Categories, pocCategories.begin());
    std::ranges::copy(Skills, pocSkills.begin());
    std::ranges::copy(AdultAwards, adultAwards.begin());
    std::ranges::copy(ScoutAwards, scoutAwards.begin());
    // One row feeds two arrays, and the shared index keeps code and name together: the last row,
    // ACPR, goes to slot 252 of both.
    for (int i = 0; const auto& course : Courses) {
        trainingCodes[i] = course.code;
        trainingNames[i++] = course.name;
    }
    SetDefaultPositions(*this);
    SetDefaultActivityTypes(*this);
    SetPopcornSale(fundraisers[0]);
    // Points at the popcorn sale just set up in slot 0. The 0 does not mean that no sale is
    // running; NoRecord would.
    fundraiserInProgress = 0;
}
