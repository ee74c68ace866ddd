/*
 * Sets up a small pack in real data files and offers tests the means to add people, dens,
 * activities and users. The records are globals that hold one person at a time, so the adding
 * methods clear or load them, fill them, take a number from the index and write record and index
 * together. Reread() then brings memory back to what the files say. Failures are reported by
 * EXPECT_TRUE, so a test goes on after one.
 */
#include "tests/support/empty_pack.h"

#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/rules/activity_entry.h"
#include "lanternova/data/store/create_files.h"

namespace {

// The mark for attendance is the character's code made negative, -88 for X.
constexpr int MarkerX = -'X';

FULL_NAME NameOf(const QString& last, const QString& first)
{
    return {.first = first, .last = last, .nickname = first};
}

void Forget(auto&... records)
{
    (records.Init(), ...);
}

// Makes the user of this entry the current one by storing his password in the preferences. The
// fields hidden for the previous user are released first and the new user's locks loaded last; in
// another order one user's locks would carry over to the next.
void LogIn(int entry)
{
    UndoForcedFieldHides();
    Preferences.accessPassword = DBAccess.AccessPassword[entry];
    EXPECT_TRUE(Preferences.Write());
    LoadProtectedFieldLocks();
}

} // namespace

// Both data sets get files, then the few values a start needs are written and everything is read
// back, so memory matches the files when a test begins.
EmptyPack::EmptyPack()
{
    for (const DataSet set : {DataSet::Active, DataSet::Archive})
        EXPECT_TRUE(CreateDataFiles(set, FileDir[set]));
    Forget(UnitInfo, DBAccess);
    UnitInfo.unitNumber = "123";
    DBAccess.SetPassword(DB_ACCESS::Administrator, DefaultAdministratorPassword());
    EXPECT_TRUE(UnitInfo.Write() && DBAccess.Write() && PREFERENCES::Create() && ConfigFile(true));
    Reread();
}

int EmptyPack::AddScout(const QString& last, const QString& first, const NewScout& details)
{
    Forget(ScoutData, ParentData, Advancement, ScoutFund);
    ScoutData.name = NameOf(last, first);
    // Without a given household the scout gets a new one; otherwise he joins the existing parents'
    // record, which must be read first so that writing it keeps its other scouts.
    if (details.household == NoRecord)
        ParentData.recordNumber = ParentIndex.Allocate();
    else
        EXPECT_TRUE(ParentData.Read(details.household));
    ScoutData.household = ParentData.recordNumber;
    // Runs after the defaults and before anything is indexed or written, so a test can override
    // the name as well as other fields.
    if (details.fill)
        details.fill();

    ScoutIndex.current = ScoutIndex.Add(ScoutData.name, false);
    const int scout = ScoutIndex.CurrentRecord();
    // The index holds its own copy of the swimming level, and the den is kept with the unit; both
    // must agree with the record.
    ScoutIndex.swimmingLevel[scout] = ScoutData.swimmingLevel;
    UnitInfo.scoutDen[scout] = details.den;
    EXPECT_TRUE(ParentData.AddScout(scout) && ParentData.Write(ScoutData.household) && ParentIndex.Write() &&
                ScoutData.Write(scout) && Advancement.Write(scout) && ScoutFund.Write(scout) && ScoutIndex.Write() &&
                UnitInfo.Write());
    return scout;
}

int EmptyPack::AddAdult(const QString& last, const QString& first, const std::function<void(ADULT_DATA&)>& fill)
{
    Forget(AdultData, AdultFund);
    AdultData.name = NameOf(last, first);
    AdultData.leader = 1;
    if (fill)
        fill(AdultData);
    AdultIndex.current = AdultIndex.Add(AdultData.name, false);
    const int adult = AdultIndex.CurrentRecord();
    // Copied after fill has run, so an adult whom a test makes no leader is none in the index
    // either.
    AdultIndex.leader[adult] = AdultData.leader;
    EXPECT_TRUE(AdultData.Write(adult) && AdultFund.Write(adult) && AdultIndex.Write());
    return adult;
}

int EmptyPack::AddPOC(const QString& last, const QString& first, const std::function<void(POC_DATA&)>& fill)
{
    POCData.Init();
    POCData.name = NameOf(last, first);
    if (fill)
        fill(POCData);
    // The index takes its entry from the whole record, so fill has to come before this line.
    POCIndex.current = POCIndex.Add(POCData, false);
    const int poc = POCIndex.CurrentRecord();
    EXPECT_TRUE(POCData.Write(poc) && POCIndex.Write());
    return poc;
}

void EmptyPack::DefineDen(int den, DenLevel level, const QString& name)
{
    UnitInfo.denLevel[den] = level;
    UnitInfo.denName[den] = name;
    EXPECT_TRUE(UnitInfo.Write());
}

const ADDRESS ScoutNETHome{.line1 = "1 Elm St", .city = "Afton", .state = "VA", .zip = "22920", .country = "US"};
const PHONE_NUMBER ScoutNETPhone{.areaCode = "434", .number = "555-0100"};

// Changes UnitInfo in memory only; a test that needs it in the file has to write it.
void EmptyPack::DescribeScoutNETUnit()
{
    UnitInfo.unitNumber = "57";
    UnitInfo.councilName = "Blue Ridge Council";
    UnitInfo.district = UnitInfo.meetingPlace = "Afton";
    UnitInfo.organization = "First Church, Inc.";
    UnitInfo.organizationAddress = UnitInfo.meetingAddress = ScoutNETHome;
    UnitInfo.organizationPhone = UnitInfo.meetingPhone = ScoutNETPhone;
    UnitInfo.meetingTime = "7:00 PM";
    UnitInfo.charterExpiration = "20261231";
}

int EmptyPack::AddActivity(const QString& type, const QString& date, const NewActivity& details)
{
    EXPECT_TRUE(Activity.ReadOwn(details.den));
    EXPECT_TRUE(InsertActivity({type, date, details.start, details.end, details.location, details.remarks,
                                details.amount, details.onCalendar}));
    // The activity just inserted is the current one, and its number also names the attendance
    // record to fill.
    const int number = Activity.CurrentRecord();

    EXPECT_TRUE(Attend.Read(number));
    for (const int scout : details.scouts)
        Attend.scouts[scout] = MarkerX;
    for (const int adult : details.adults)
        Attend.adults[adult] = MarkerX;
    // The percentage is worked out from the marks set above and kept with the activity, so it has
    // to precede both writes.
    Activity.attendancePercent[number] = Attend.ScoutAttendancePercent(details.den);
    EXPECT_TRUE(Attend.Write(number) && Activity.Write());
    return number;
}

void EmptyPack::BecomeUser(const NewUser& user)
{
    // Takes the first entry without a password, so each call adds a user. Entry 1, for instance,
    // gets the password user1.
    const int entry =
        std::ranges::find_if(DBAccess.AccessPassword, &StoredPassword::IsEmpty) - DBAccess.AccessPassword.begin();
    DBAccess.SetPassword(entry, Format("user%d", entry));
    DBAccess.AccessDen[entry] = user.den;
    DBAccess.AccessReadOnly[entry] = user.readOnly;
    // The access record stores what is allowed while the test names what is locked, so a field is
    // allowed when it occurs zero times in the list.
    for (const ProtectedField field : ProtectedFields)
        DBAccess.Allow(field)[entry] = std::ranges::count(user.locked, field) == 0;
    EXPECT_TRUE(DBAccess.Write());
    LogIn(entry);
}

void EmptyPack::BecomeAdministrator()
{
    LogIn(DB_ACCESS::Administrator);
}

// Clears the records of single people, which are not read again here, so that a test cannot pass
// on values left over in memory. Indexes and records of the whole unit are read from the active
// set, and the locks are loaded last because they depend on the preferences and access record just
// read.
void EmptyPack::Reread()
{
    FileSet = DataSet::Active;
    DataFilesDamaged = false;
    Forget(ScoutData, ParentData, Advancement, ScoutFund, AdultData, AdultFund, POCData, Attend);
    EXPECT_TRUE(Preferences.Read() && ScoutIndex.Read() && ParentIndex.Read() && AdultIndex.Read() && POCIndex.Read() &&
                Activity.Read() && UnitInfo.Read() && RecharterInfo.Read() && TourPermit.Read() && DBAccess.Read() &&
                UserList.Read());
    LoadProtectedFieldLocks();
}
