/*
 * Names the record files, fills new records with their starting values and checks records once
 * they are read. Init zeroes the record and then sets just the fields whose starting value is not
 * 0, leaving index positions and activity orders to shared helpers. AfterRead decides whether a
 * record can be used at all. Both put back entry 0 of the access record, so its rights hold
 * whatever the file says. File names depend on the current FileSet, except for the dens' files.
 */
#include "convertln/edition_2006/records.h"
#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/unit_layouts.h"

#include "kvl/foundation/text/format.h"

namespace {

// Entry 0 of the access record always has every right.
void ResetAdministrator(DB_ACCESS_2006& access)
{
    // -1 means not restricted to a den, and 1 allows writing.
    access.dens[0] = -1;
    access.mayWrite[0] = 1;
    for (auto& allow : access.allowFields)
        allow[0] = 1;
}

} // namespace

QString Extension2006(DataSet set)
{
    return set == DataSet::Archive ? ".ln3a" : set == DataSet::Transfer ? ".ln3t" : ".ln3";
}

QString FileName2006(File2006 file, int den)
{
    // Dens count from 0 but their files from 1: den 0 gives "DenActiv01.ln3". The extension is
    // fixed, so the current set makes no difference here.
    if (file == File2006::DenActiv)
        return Format("%s%02d.ln3", InfoOf(file).name, den + 1);
    return InfoOf(file).name + Extension2006(FileSet);
}

void Table2006::Init(ByteRecord& record, File2006 file)
{
    // The cases below rely on this: a field they do not mention is 0 or an empty text in a new
    // record.
    std::ranges::fill(record.Bytes(), std::byte(0));
    switch (file) {
    case File2006::ScoutIndex:
        NewIndex<SCOUT_INDEX_2006>(record);
        break;
    case File2006::AdultIndex:
        NewIndex<ADULT_INDEX_2006>(record);
        break;
    case File2006::POCIndex:
        NewIndex<POC_INDEX_2006>(record);
        record.As<POC_INDEX_2006>().words.fill(-1);
        break;
    case File2006::ScoutData:
        record.As<SCOUT_DATA_2006>().household = -1;
        record.As<SCOUT_DATA_2006>().reserved = "10";
        break;
    case File2006::ParentData: {
        PARENT_DATA_2006& household = record.As<PARENT_DATA_2006>();
        for (PERSON_2006* person : {&household.parent1, &household.parent2, &household.altRelative}) {
            // Records are numbered from 0, so a link left at 0 would point to a real record; -1
            // stands for none.
            person->adultLink = -1;
            person->pocLink = -1;
        }
        // Father, mother and other, the parents guardians; the second parent is a woman.
        household.parent1.relation = 1;
        household.parent1.guardian = 1;
        household.parent2.relation = 2;
        household.parent2.guardian = 1;
        household.parent2.sex = 1;
        household.altRelative.relation = 11;
        household.scouts.fill(-1);
        household.recordNumber = -1;
        break;
    }
    case File2006::AdultData: {
        ADULT_DATA_2006& adult = record.As<ADULT_DATA_2006>();
        adult.householdLink = -1;
        adult.pocLink = -1;
        // Dens run from 0 to 29, so 30 names none of them, whereas zeros would name the first den.
        adult.positions.den.fill(Dens2006);
        adult.reserved = "10";
        break;
    }
    case File2006::POCData: {
        POC_DATA_2006& contact = record.As<POC_DATA_2006>();
        contact.kindIndex = -1;
        contact.householdLink = -1;
        contact.adultLink = -1;
        contact.otherLink = -1;
        break;
    }
    case File2006::ScoutFund:
    case File2006::AdultFund:
        // Both funds share one layout; the comparison stores 0 for a scout's and 1 for an adult's.
        record.As<FUND_DATA_2006>().kind = file == File2006::AdultFund;
        break;
    case File2006::Activity:
        NewOrder(record.As<ACTIVITY_2006>(), PackActivities2006, 0);
        break;
    case File2006::DenActiv:
        // The numbering starts at 500 instead of 0, which lets ReadActivities2006 copy a den's
        // order into the pack's unchanged.
        NewOrder(record.As<DEN_ACTIV_2006>(), DenActivities2006, PackActivities2006);
        break;
    case File2006::UnitInfo: {
        auto& unit = record.As<UNIT_INFO_2006>();
        unit.scoutDen.fill(Dens2006);
        // The longest name, "Den 30", takes six of the field's eight bytes.
        for (int den = 0; den < Dens2006; ++den)
            unit.denNames[den] = Format("Den %d", den + 1);
        unit.defaultCountry = "US";
        unit.usFormats = 1;
        unit.includeAreaCode = 1;
        unit.scoutPhoneTypes = {3, 4};
        unit.adultPhoneTypes = {1, 3, 4};
        break;
    }
    case File2006::RecharterInfo:
        // In cents: a registration fee of 1000 is 10.00.
        record.As<RECHARTER_INFO_2006>().fees = {
            .registrationFee = 1000, .transferFee = 100, .magazineFee = 1200, .charterFee = 2000};
        break;
    case File2006::TourPermit: {
        auto& permit = record.As<TOUR_PERMIT_2006>();
        for (std::int32_t* link : {&permit.tourLeader, &permit.assistantLeader, &permit.safetyAdult[0],
                                   &permit.safetyAdult[1], &permit.cprAdult})
            *link = -1;
        break;
    }
    case File2006::DBAccess: {
        auto& access = record.As<DB_ACCESS_2006>();
        access.unused10524.fill(-1);
        // No entry starts out tied to a den, but mayWrite stays 0 from the clearing, so every
        // entry except 0 begins as read only.
        access.dens.fill(-1);
        ResetAdministrator(access);
        break;
    }
    case File2006::Advancement: {
        auto& advancement = record.As<ADVANCEMENT_2006>();
        advancement.newWebelosHandbook = 1;
        advancement.reserved = "10";
        break;
    }
    case File2006::UserList:
        SetUserListDefaults2006(record);
        break;
    // Zeros are enough for these. In an attendance record 0 means expected but not there, as
    // ScoutAttended2006 counts it.
    case File2006::ParentIndex:
    case File2006::Attend:
        break;
    }
}

OldRead Table2006::AfterRead(ByteRecord& record, File2006 file, bool tell)
{
    if (file == File2006::DBAccess)
        ResetAdministrator(record.As<DB_ACCESS_2006>());
    // A record of a newer format than edition 2006 knows is of no edition that can be converted.
    if (file != File2006::Advancement)
        return OldRead::Done;
    // A version of 0 or less passes. Above 0, the record is unreadable at once when tell is false,
    // and CheckFileVersion is not called; with tell, its result decides.
    if (const std::int32_t version = record.As<ADVANCEMENT_2006>().version;
        version > 0 && (!tell || !CheckFileVersion(version, 0)))
        return OldRead::Unreadable;
    return OldRead::Done;
}
