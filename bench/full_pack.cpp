/*
 * Fills an empty data folder with a made-up pack of the size that a recipe asks for. Households
 * come first and bring scouts, linked adults and points of contact with them; unrelated people
 * then fill up the numbers, and groups and activities draw on everyone made so far. The records go
 * through the program's global indexes, whose counts serve as the next record number, so a number
 * must be read before the Add() that uses it up. Write failures are gathered along the way and
 * reported at the end. Large photos, if asked for, replace the scouts' small ones last.
 */
#include "bench/full_pack.h"

#include "bench/made_up.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/activity_entry.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/data/rules/person_view.h"
#include "lanternova/data/store/create_files.h"
#include "lanternova/data/store/member_groups.h"

#include <QFile>

#include <algorithm>
#include <random>

namespace {

constexpr int Year = 365;
// The mark put down for a person who attended: the character's code negated, -88 in ASCII.
constexpr int MarkerX = -'X';

// The dens take these in turn. Their scouts are working toward the rank.
constexpr struct Stage {
    DenLevel level;
    // Birth and joining dates are reckoned from this.
    int grade;
    Rank rank;
} Stages[] = {{DenLevel::Tiger, 1, Rank::Tiger},
              {DenLevel::Wolf, 2, Rank::Wolf},
              {DenLevel::Bear, 3, Rank::Bear},
              {DenLevel::FirstYearWebelos, 4, Rank::Webelos},
              {DenLevel::SecondYearWebelos, 5, Rank::ArrowOfLight},
              {DenLevel::Cub, 2, Rank::Wolf},
              {DenLevel::Webelos, 4, Rank::Webelos}};

// Wraps around after the last stage: den 7 is again a den of Tigers, as 7 % 7 is 0.
const Stage& StageOf(int den)
{
    return Stages[den % std::size(Stages)];
}

// Indexes hand out record numbers in order, so the nth member made has the number n.
class PackMaker {
public:
    // The dens are the scouts' share of the limits, rounded up. If the limits were 10 dens and 100
    // scouts, 25 scouts would give (250 + 99) / 100 = 3 dens. One scout is enough for a den, and
    // no scouts give none.
    explicit PackMaker(const PackRecipe& recipe)
        : recipe(recipe), dens((recipe.scouts * MaxDens + MaxScouts - 1) / MaxScouts), any(recipe.seed)
    {
    }

    // The order matters. A household adds at least one scout and at most two linked adults and two
    // linked points of contact, so neither kind can pass twice the number of scouts before the
    // loops after it fill them up.
    bool Make()
    {
        if (!CreateEmptyPack())
            return false;
        DescribeUnit();
        while (ScoutIndex.count < recipe.scouts)
            AddHousehold();
        while (AdultIndex.count < 2 * recipe.scouts)
            AddOtherAdult();
        while (POCIndex.count < 2 * recipe.scouts)
            AddOtherPOC();
        AddGroups();
        // With 200 activities for the pack each den gets 4; below 50 the division leaves the dens
        // none.
        for (int den = 0; den < dens; ++den)
            AddActivities(den, recipe.activities / 50);
        AddActivities(WholePack, recipe.activities);
        // The indexes and the unit's data go to disk only now, since nearly every step before
        // changes them, such as AddScout() with the scouts' dens.
        return written && ScoutIndex.Write() && ParentIndex.Write() && AdultIndex.Write() && POCIndex.Write() &&
               UnitInfo.Write();
    }

private:
    static bool CreateEmptyPack();
    void DescribeUnit();
    void AddHousehold();
    FamilyMember Relative(const QString& surname, Sex sex);
    void AddScout(PARENT_DATA& household);
    ADVANCEMENT AdvancementAt(const Stage& stage);
    FUND_DATA Sales();
    int AddPhoto(const QString& prefix, int number);
    void AddLinkedParent(PARENT_DATA& household, int person);
    void AddAdult(ADULT_DATA& adult);
    void GivePosition(ADULT_DATA& adult, int number);
    void AddOtherAdult();
    void AddPOC(POC_DATA& poc);
    void AddOtherPOC();
    void AddGroups();
    void AddActivities(int den, int count);
    void TakeAttendance(int activity, int den);

    PackRecipe recipe;
    int dens;
    // Built from the recipe's seed and shared by all steps, so an added or dropped draw can change
    // everything made after it.
    MadeUp any;
    // Steps add their results with &=, which still evaluates the right side after a failure. The
    // making thus runs to its end, and Make() returns false.
    bool written = true;
};

// Sets the folders, brings the global records to their initial state and creates the files for the
// active data and the archive. It overwrites those globals, so it has to run before anything is
// added.
bool PackMaker::CreateEmptyPack()
{
    SetUpFileSets();
    FileSet = DataSet::Active;
    FileDir[DataSet::Active] = StandardDataFolder();
    FileDir[DataSet::Archive] = BuildArchivePath(1);
    [](auto&... records) { (records.Init(), ...); }(Preferences, ScoutIndex, ParentIndex, AdultIndex, POCIndex,
                                                    UnitInfo, RecharterInfo, TourPermit, DBAccess, UserList);
    // Changed after Init(), which would undo it, and before Preferences.Write() below stores it.
    Preferences.showTips = Preferences.promptForBackup = 0;
    Preferences.checkForUpdates = Preferences.webden.offerPending = 0;
    DBAccess.SetPassword(DB_ACCESS::Administrator, DefaultAdministratorPassword());
    // Stops at the first step that fails. The Photo folder is made here, ahead of the first
    // AddPhoto().
    return CreateDataFiles(DataSet::Active, FileDir[DataSet::Active]) &&
           CreateDataFiles(DataSet::Archive, FileDir[DataSet::Archive]) &&
           MakePrivateFolder(FileDir[DataSet::Active] + "/Photo") && DBAccess.Write() && Preferences.Write() &&
           ConfigFile(true);
}

void PackMaker::DescribeUnit()
{
    UnitInfo.unitNumber = "123";
    UnitInfo.councilName = "Great Falls Area";
    UnitInfo.councilNumber = "082";
    UnitInfo.district = "Difficult Run";
    UnitInfo.county = "Fairfax";
    UnitInfo.organization = "Lakeview Elementary School PTA";
    // One address is drawn and assigned to both, as is one phone number in the next line: the unit
    // meets at its organization.
    UnitInfo.organizationAddress = UnitInfo.meetingAddress = any.Address();
    UnitInfo.organizationPhone = UnitInfo.meetingPhone = any.Phone(PhoneType::None);
    UnitInfo.originalCharterDate = "20090301";
    UnitInfo.meetingPlace = "School cafeteria";
    UnitInfo.meetingTime = "7:00 PM";
    UnitInfo.defaultAreaCode = "703";
    UnitInfo.photoKind = AddPhoto("Unit", 0);
    constexpr std::array Names{"Foxes", "Cobras", "Night Owls", "Dragons", "Scorpions", "Flaming Arrow"};
    for (int den = 0; den < dens; ++den) {
        // The same function gives AddScout() its stage, which keeps a den's level in accord with
        // its scouts' grades and ranks.
        UnitInfo.denLevel[den] = StageOf(den).level;
        // There are six names for seven stages, so den 6 is called "Foxes" like den 0 but is of
        // another level.
        UnitInfo.denName[den] = Names[den % Names.size()];
    }
}

// The name is drawn first because the email is made from it. The initializers in braces are
// evaluated in the order written, which keeps the order of the draws fixed.
FamilyMember PackMaker::Relative(const QString& surname, Sex sex)
{
    const FULL_NAME name = any.Name(surname, sex);
    return {.name = name,
            .phones = {any.Phone(PhoneType::Work), any.Phone(PhoneType::Cellular)},
            .email = {any.Email(name)},
            .driversLicense = "T" + any.Digits(8),
            .licenseState = "VA",
            .occupation = any.Occupation(),
            .employer = any.Business(),
            .sex = sex,
            .emailReports = {1, 0}};
}

// Takes the record number first, because scouts and adults store it as their link, and writes the
// household last, because adding them changes it.
void PackMaker::AddHousehold()
{
    const QString surname = any.Surname();
    PARENT_DATA household;
    household.recordNumber = ParentIndex.Allocate();
    household.parent1 = Relative(surname, Sex::Male);
    // In about 15 of 100 households the second parent has a surname of her own.
    household.parent2 = Relative(any.Percent(85) ? surname : any.Surname(), Sex::Female);
    household.homeAddress = any.Address();
    household.homePhone = any.Phone(PhoneType::Home);
    household.vehicles[0] = any.Vehicle();
    if (any.Percent(15)) {
        household.altRelative = Relative(surname, Sex::Female);
        household.altHomeAddress = any.Address();
        household.altHomePhone = any.Phone(PhoneType::Home);
    }
    // Every fourth household has brothers, beginning with the first.
    const int sons = household.recordNumber % 4 == 0 ? any.Between(2, 3) : 1;
    // Stops at the recipe's number even within a family: with 9 of 10 scouts made, a household of
    // three sons adds one.
    for (int son = 0; son < sons && ScoutIndex.count < recipe.scouts; ++son)
        AddScout(household);
    for (const int person : {Parent1, Parent2})
        AddLinkedParent(household, person);
    written &= household.Write(household.recordNumber);
}

// Dens are filled in turn: with 3 dens, scouts 0, 1, 2 and 3 go to dens 0, 1, 2 and 0.
void PackMaker::AddScout(PARENT_DATA& household)
{
    const int number = ScoutIndex.count;
    const int den = number % dens;
    const Stage& stage = StageOf(den);
    SCOUT_DATA scout;
    scout.name = any.Name(household.parent1.name.last, Sex::Male);
    // Draws again while a brother already has the first name. The household lists only the
    // brothers added before, whose names are in the index by then.
    while (
        std::ranges::any_of(household.Scouts(), [&](int other) { return ScoutIndex.first[other] == scout.name.first; }))
        scout.name = any.Name(household.parent1.name.last, Sex::Male);
    scout.bsaId = any.Digits(9);
    // Day() counts days back from today. A first grader is born (1 + 5) * 365 + 1 to 365, that is
    // 2191 to 2555 days ago, so six to seven years.
    scout.birthDate = any.Day((stage.grade + 5) * Year + any.Between(1, Year));
    scout.grade = QString::number(stage.grade);
    scout.school = any.OneOf(std::array{"Lakeview Elementary", "Forest Edge Elementary", "St. Brendan's School"});
    // A first grader joined 120 days ago, a third grader 2 * 365 + 120 = 850.
    scout.joinedUnit = scout.becameTiger = any.Day((stage.grade - 1) * Year + 120);
    scout.household = household.recordNumber;
    scout.relation[AltRelative] = Relation::Grandmother;
    scout.boysLife = any.Percent(60);
    scout.swimmingLevel = any.Between(0, 2);
    scout.medical = any.Medical();
    scout.photoKind = AddPhoto("Scout", number);

    ScoutIndex.Add(scout.name, false);
    // The index holds a copy of the level, which must agree with the one in the scout's record.
    ScoutIndex.swimmingLevel[number] = scout.swimmingLevel;
    UnitInfo.scoutDen[number] = den;
    written &= household.AddScout(number) && scout.Write(number) && AdvancementAt(stage).Write(number) &&
               Sales().Write(FundKind::Scout, number);
}

// Gives a scout all ranks below his den's, complete with badge, and about half the requirements of
// the rank he is working toward.
ADVANCEMENT PackMaker::AdvancementAt(const Stage& stage)
{
    ADVANCEMENT earned;
    for (const Rank rank : AllRanks) {
        if (rank > stage.rank)
            break;
        const RankView<ADVANCEMENT> view = earned.OfRank(rank);
        // Counts back one year for each rank below the scout's own, with Bobcat taken as Tiger. If
        // the ranks are numbered in a row from Tiger, a Bear scout ended Wolf 365 days ago, Tiger
        // 730, and Bobcat, which gets 90 days more, 820. For his own rank the result is 0.
        const int yearsAgo = int(stage.rank) - std::max(int(rank), int(Rank::Tiger));
        const int ended = yearsAgo * Year + (rank == Rank::Bobcat ? 90 : 0);
        // Takes the first items of each group, just as many as are needed. Their dates lie 1 to 25
        // days before the rank's end, so none is in the future and none is later than the badge.
        for (const RequirementGroup& group : view.def.groups)
            for (int item = group.first; item < group.first + group.needed; ++item)
                if (rank < stage.rank || any.Percent(50))
                    view.dates[item] = any.Day(ended + any.Between(1, 25));
        // The rank in progress keeps its requirements but gets no badge and no electives.
        if (rank == stage.rank)
            break;
        view.badge.date = any.Day(ended);
        // A single draw decides both, so no badge is presented without being reported.
        view.badge.reported = view.badge.presented = any.Percent(80);
        if (std::ranges::count(ElectiveRanks, rank) > 0) {
            const ElectivesView<ADVANCEMENT> electives = earned.Electives(rank);
            for (std::size_t elective = 0; elective < electives.defs.size(); ++elective)
                electives.credits[elective] = electives.parts[elective][0] = any.Percent(60);
            // Called once the electives of this rank are all set, with the badge's own date.
            earned.CreditElectiveAwards(rank, view.badge.date, false);
        }
    }
    // Scouts below Webelos get none. The chance is 15 in 100 for each badge at Webelos and 50
    // above it.
    for (int badge = 0; badge < ActivityBadgeCount && stage.rank >= Rank::Webelos; ++badge)
        if (any.Percent(stage.rank == Rank::Webelos ? 15 : 50))
            earned.activityBadgeDates[badge] = any.DayWithin(Year);
    // Slots without a name in the definitions are passed over.
    for (const SubjectKind kind : {SubjectKind::Academic, SubjectKind::Sports})
        for (int loop = 0; loop < AwardSlots; loop += 2)
            if (!AdvancementDefs.SubjectAward(kind, loop).name.isEmpty() && any.Percent(12))
                earned.Subjects(kind, stage.rank >= Rank::Webelos).dates[loop] = any.DayWithin(120);
    if (any.Percent(40))
        earned.AddSpecialAward("Pinewood Derby Mdl", any.Day(100), true);
    if (stage.rank == Rank::Bear && any.Percent(15))
        earned.dennerStart[0] = any.DayWithin(120);
    return earned;
}

// Orders 0 to 6 of each product of the first fundraiser, whose list ends at the first empty entry.
// Two at 10 and one at 25 make 45 owed; 30 of 100 sellers have paid only half, which whole-number
// division makes 22.
FUND_DATA PackMaker::Sales()
{
    const Fundraiser& popcorn = UserList.fundraisers[0];
    FUND_DATA sales;
    int owed = 0;
    for (int product = 0; !popcorn.products[product].IsEmpty(); ++product) {
        sales.ordered[0][product] = any.Between(0, 6);
        owed += sales.ordered[0][product] * popcorn.retailPrices[product];
    }
    sales.paymentDates[0][0] = any.DayWithin(30);
    sales.paymentAmounts[0][0] = any.Percent(70) ? owed : owed / 2;
    return sales;
}

// Returns the kind for the record's photo field, also when saving failed; the failure is kept in
// the pack's result.
int PackMaker::AddPhoto(const QString& prefix, int number)
{
    written &= any.Portrait().save(GetPhotoPath(JpgPhoto, prefix, number));
    return JpgPhoto;
}

// Most parents are adults of the pack too, and some of those are points of contact as well.
void PackMaker::AddLinkedParent(PARENT_DATA& household, int person)
{
    if (!any.Percent(75))
        return;
    ADULT_DATA adult;
    CopyPerson(ViewOf(household, person), ViewOf(adult), false);
    adult.householdLink = HouseholdLink(household.recordNumber, person);
    // The number that AddAdult() will take at the end of this method, so no other adult may be
    // added in between.
    household.Person(person).adultLink = AdultIndex.count;
    if (any.Percent(20)) {
        POC_DATA poc;
        CopyPerson(ViewOf(household, person), ViewOf(poc), false);
        poc.householdLink = adult.householdLink;
        poc.adultLink = AdultIndex.count;
        // Read before AddPOC() raises the count. The link has to be in the adult before AddAdult()
        // writes the record; the household's own links are written later by AddHousehold().
        household.Person(person).pocLink = adult.pocLink = POCIndex.count;
        AddPOC(poc);
    }
    AddAdult(adult);
}

// Completes and stores an adult whose name and contact details the caller has filled in, whether a
// linked parent or not.
void PackMaker::AddAdult(ADULT_DATA& adult)
{
    const int number = AdultIndex.count;
    adult.bsaId = any.Digits(9);
    adult.birthDate = any.Day(any.Between(28 * Year, 55 * Year));
    adult.joinedUnit = any.Day(any.Between(Year, 5 * Year));
    adult.medical = any.Medical();
    // Before the index is filled, as it decides whether the adult is a leader, and after
    // joinedUnit is set, which it reads.
    GivePosition(adult, number);
    AdultIndex.Add(adult.name, false);
    AdultIndex.leader[number] = adult.leader;
    // Four in five adults sold nothing but still get a fund record, an empty one.
    written &= adult.Write(number) && (any.Percent(20) ? Sales() : FUND_DATA()).Write(FundKind::Adult, number);
}

// The pack's officers come first, then two leaders for each den; a few of the rest sit on the committee.
void PackMaker::GivePosition(ADULT_DATA& adult, int number)
{
    // The officers' positions are numbered from 1 up to this one, so adult 0 takes position 1 and
    // the count of officers equals the last position's value.
    constexpr int Officers = Position::AsstCubmaster;
    const int denLeader = number - Officers;
    if (number < Officers) {
        adult.positions.index[0] = number + 1;
    } else if (denLeader < 2 * dens) {
        // With 3 dens, the first three adults after the officers lead dens 0, 1 and 2, and the
        // next three assist in the same dens.
        adult.positions.index[0] = denLeader < dens ? Position::DenLeader : Position::AsstDenLeader;
        adult.positions.den[0] = denLeader % dens;
    } else if (any.Percent(10)) {
        adult.positions.index[0] = USER_LIST::FirstCommitteePosition + any.Between(0, 19);
    } else {
        // An adult without a position is left with no title, training or photo.
        return;
    }
    adult.leader = 1;
    adult.positions.title[0] = BuildDenPositionTitle(adult.positions.index[0], adult.positions.den[0]);
    adult.positions.date[0] = any.DayWithin(Year);
    adult.becameLeader = adult.joinedUnit;
    // The committee service runs from joining to the present position. AddAdult() puts joining at
    // least 365 days back, so the period does not run backwards.
    adult.AddLeadershipHistory("Committee Member", adult.joinedUnit, adult.positions.date[0], false);
    for (const char* course : {"Y01", "A01", "C32", "C42", "CF1", "ACPR"})
        if (any.Percent(65))
            adult.AddTraining(course, any.DayWithin(3 * Year));
    if (any.Percent(20))
        adult.AddSpecialAward("Scouter's Key", any.DayWithin(Year), true);
    adult.photoKind = AddPhoto("Adult", number);
}

void PackMaker::AddOtherAdult()
{
    ADULT_DATA adult;
    adult.sex = any.Percent(50) ? Sex::Male : Sex::Female;
    adult.name = any.Name(any.Surname(), adult.sex);
    adult.homeAddress = any.Address();
    adult.phones = {any.Phone(PhoneType::Home), any.Phone(PhoneType::Work)};
    adult.email[0] = any.Email(adult.name);
    adult.vehicles[0] = any.Vehicle();
    AddAdult(adult);
}

// Stores a point of contact under the next free number. AddLinkedParent() relies on that number
// when it sets its links beforehand.
void PackMaker::AddPOC(POC_DATA& poc)
{
    const int number = POCIndex.count;
    poc.category = any.Between(0, 4);
    poc.skills[0] = UserList.pocSkills[any.Between(0, 50)];
    POCIndex.Add(poc, false);
    written &= poc.Write(number);
}

void PackMaker::AddOtherPOC()
{
    POC_DATA poc;
    // Kept apart from the name because an organization is called after it.
    const QString surname = any.Surname();
    poc.name = any.Name(surname, any.Percent(50) ? Sex::Male : Sex::Female);
    poc.kind = any.Percent(20) ? POCKind::Organization : POCKind::Person;
    poc.employer = poc.kind == POCKind::Organization ? surname + " Outfitters" : any.Business();
    poc.position = "Manager";
    poc.address = any.Address();
    poc.phones = {any.Phone(PhoneType::Home), any.Phone(PhoneType::Work)};
    poc.email[0] = any.Email(poc.name);
    AddPOC(poc);
}

void PackMaker::AddGroups()
{
    for (const char* name : {"Color Guard", "Day Camp", "Derby Crew"}) {
        GROUP_DATA group{.description = Format("Signed up for the %s", name)};
        // One range of numbers serves all three lists. There are at least twice as many adults and
        // points of contact as scouts, so each number exists, and only the earlier members can be
        // in a group.
        for (int number = 0; number < recipe.scouts; ++number) {
            group.scouts[number] = any.Percent(25);
            group.adults[number] = any.Percent(10);
            group.pocs[number] = any.Percent(2);
        }
        written &= group.Write(name);
    }
}

// Replaces nothing in other lists: it loads the den's own activities into the global Activity,
// inserts into that and writes it back. With a count of 0 the loop, and with it the division by
// the count, is not reached.
void PackMaker::AddActivities(int den, int count)
{
    static const ActivityEntry Kinds[] = {
        {"Meeting", {}, "7:00 PM", "8:15 PM", "School cafeteria", "Bring your handbook", 10},
        {"Hiking", {}, "9:00 AM", "12:00 PM", "Riverbend Park", "Water, snack and rain gear", 35},
        {"Camping", {}, "4:00 PM", "11:00 AM", "Camp Wilderness", "Families welcome", 20},
        {"Serv Proj", {}, "10:00 AM", "1:00 PM", "Community food bank", "", 30},
        {"Outing", {}, "1:30 PM", "4:00 PM", "Fire Station 25", "Wear the uniform", 10}};
    constexpr int DaysAhead = 45;
    constexpr int DaysCovered = 4 * Year;

    written &= Activity.ReadOwn(den);
    for (int n = 0; n < count; ++n) {
        ActivityEntry entry = any.OneOf(Kinds);
        // Spreads the activities evenly over four years, beginning 45 days ahead, with each den a
        // day apart from the next. Four activities of den 0 fall -44, 321, 686 and 1051 days ago,
        // the negative one being still to come.
        const int daysAgo = n * DaysCovered / count - DaysAhead + den + 1;
        entry.date = any.Day(daysAgo);
        written &= InsertActivity(entry);
        // Activities of today or later have no attendance yet. The record number is that of the
        // entry just inserted, so this has to follow directly.
        if (daysAgo > 0)
            TakeAttendance(Activity.CurrentRecord(), den);
    }
    // After the attendance, since TakeAttendance() enters its percentages in the same Activity.
    written &= Activity.Write();
}

// A den's activity can have only its own scouts and no adults; one of the whole pack draws on
// everyone, with leaders likelier to come than other adults.
void PackMaker::TakeAttendance(int activity, int den)
{
    ATTEND attend;
    written &= attend.Read(activity);
    for (const int scout : ScoutIndex.Records())
        if ((den == WholePack || UnitInfo.scoutDen[scout] == den) && any.Percent(65))
            attend.scouts[scout] = MarkerX;
    for (const int adult : AdultIndex.Records())
        if (den == WholePack && any.Percent(AdultIndex.leader[adult] ? 50 : 10))
            attend.adults[adult] = MarkerX;
    Activity.attendancePercent[activity] = attend.ScoutAttendancePercent(den);
    written &= attend.Write(activity);
}

// Pictures of a camera's size, of the pattern that photo-check makes: it repeats every 256 pixels, and so does the
// coded JPEG, which compression shrinks some ten times, as it does not a camera's; unless a sensor's noise lies over
// it. One picture, under each name.
bool ReplaceWithLargePhotos(const PackRecipe& recipe)
{
    // No more than the scouts there are, since each large photo takes the place of one that
    // AddPhoto() saved.
    const int count = std::min(recipe.largePhotos, recipe.scouts);
    if (count <= 0)
        return true;
    QImage picture(recipe.largePhotoSide, recipe.largePhotoSide, QImage::Format_RGB32);
    std::minstd_rand noise(recipe.seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Shifts a colour by -16 to 16, and by 0 without sensor noise. The clamp below keeps
            // 250 + 16 at 255, which would otherwise spill over into a neighbouring colour.
            const auto grain = [&] { return recipe.sensorNoise ? int(noise() % 33) - 16 : 0; };
            // Without noise, the pixel at x 300 and y 5 has red 300 % 256 = 44, green 5 and blue
            // (300 ^ 5) % 256 = 41.
            line[x] = qRgb(std::clamp(x % 256 + grain(), 0, 255), std::clamp(y % 256 + grain(), 0, 255),
                           std::clamp((x ^ y) % 256 + grain(), 0, 255));
        }
    }
    const QString first = GetPhotoPath(JpgPhoto, "Scout", 0);
    // The small photo must exist: a failed removal ends the work, and so shows that the path is
    // not the one used before.
    if (!QFile::remove(first) || !picture.save(first, "JPG"))
        return false;
    for (int number = 1; number < count; ++number) {
        const QString path = GetPhotoPath(JpgPhoto, "Scout", number);
        // copy() does not overwrite, so the old photo has to go first.
        if (!QFile::remove(path) || !QFile::copy(first, path))
            return false;
    }
    return true;
}

} // namespace

bool MakeFullPack(const PackRecipe& recipe)
{
    HeldFileWrites writes; // each file is flushed once
    // The steps run from left to right and stop at the first failure, so the photos are replaced
    // only in a pack that was made and flushed.
    return PackMaker(recipe).Make() && writes.Flush() && ReplaceWithLargePhotos(recipe);
}
