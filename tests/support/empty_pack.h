#pragma once

#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "tests/support/scratch.h"

struct NewScout {
    int den = UnassignedDen;
    int household = NoRecord; // a brother's; otherwise he gets one of his own, with no parents in it
    // Fills in more of ScoutData, ParentData, Advancement and ScoutFund before they are written.
    std::function<void()> fill;
};

struct NewActivity {
    int den = WholePack;
    QString start;
    QString end;
    QString location;
    QString remarks;
    int amount = 10; // tenths
    bool onCalendar = true;
    // Who attended, by record number; they get the marker X.
    std::vector<int> scouts;
    std::vector<int> adults;
};

struct NewUser {
    int den = WholePack;
    bool readOnly = false;
    std::vector<ProtectedField> locked;
};

// An address and a phone that ScoutNET takes: the unit's of DescribeScoutNETUnit, and a member's.
extern const ADDRESS ScoutNETHome;
extern const PHONE_NUMBER ScoutNETPhone;

// Pack 123, with no members and no dens, open for its administrator; there is an empty archive too.
// The helpers write to the files of the open set, give record numbers and leave what they made in the global records.
class EmptyPack : public Scratch {
protected:
    EmptyPack();

    // The first name is the nickname too. The new member becomes his index's current one.
    int AddScout(const QString& last, const QString& first, const NewScout& details = {});
    // He is a leader unless fill, which is given AdultData, says otherwise.
    int AddAdult(const QString& last, const QString& first, const std::function<void(ADULT_DATA&)>& fill = {});
    int AddPOC(const QString& last, const QString& first, const std::function<void(POC_DATA&)>& fill = {});
    // Dens count from 0.
    void DefineDen(int den, DenLevel level, const QString& name = {});
    // Pack 57 of Blue Ridge Council with every unit item that ScoutNET needs, at ScoutNETHome; in memory only.
    static void DescribeScoutNETUnit();
    // The date is in its stored form.
    int AddActivity(const QString& type, const QString& date, const NewActivity& details = {});

    // Adds an access entry, with the password "user" and its number, and makes it the current user.
    void BecomeUser(const NewUser& user);
    void BecomeReadOnlyUser() { BecomeUser({.readOnly = true}); }
    void BecomeDenUser(int den) { BecomeUser({.den = den}); }
    void BecomeAdministrator();

    // Forgets everything in memory and reads the active set from the disk, as the next start would.
    void Reread();

    // As the files hold them.
    static SCOUT_DATA StoredScout(int scout) { return Stored<SCOUT_DATA>(scout); }
    static PARENT_DATA StoredHouseholdOf(int scout) { return Stored<PARENT_DATA>(StoredScout(scout).household); }
    static ADULT_DATA StoredAdult(int adult) { return Stored<ADULT_DATA>(adult); }
    template <class Record>
    static Record Stored(auto... number)
    {
        Record record;
        EXPECT_TRUE(record.Read(number...));
        return record;
    }
};
