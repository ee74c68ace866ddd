#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/records.h"

#include "kvl/foundation/text/format.h"

namespace {

// Entry 0 of the access record always has every right.
void ResetAdministrator(ByteRecord& access)
{
    access.SetInt(10652, -1);
    access.SetInt(10780, 1);
    for (int array = 0; array < 6; ++array)
        access.SetInt(11908 + 128 * array, 1);
}

} // namespace

QString FileName2006(File2006 file, int den)
{
    if (file == File2006::DenActiv)
        return Format("%s%02d.ln3", InfoOf(file).name, den + 1);
    return InfoOf(file).name + Extension2006;
}

void Edition2006::Init(ByteRecord& record, File2006 file)
{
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
        record.SetInt(18352, file == File2006::AdultFund);
        break;
    case File2006::Activity:
        record.NewOrder(At2006::ActivityOrder, PackActivities2006, 0);
        break;
    case File2006::DenActiv:
        record.NewOrder(At2006::DenActivityOrder, DenActivities2006, PackActivities2006);
        break;
    case File2006::UnitInfo:
        record.FillInts(At2006::UnitScoutDen, Scouts2006, Dens2006);
        for (int den = 0; den < Dens2006; ++den)
            record.SetText(7140 + 8 * den, 8, Format("Den %d", den + 1));
        record.SetText(132898, 3, "US");
        for (int i = 0; const int value : {1, 1, 3, 4, 1, 3, 4})
            record.SetInt(133296 + 4 * i++, value);
        break;
    case File2006::RecharterInfo:
        for (int i = 0; const int fee : {1000, 100, 1200, 2000})
            record.SetInt(4 * i++, fee);
        break;
    case File2006::TourPermit:
        record.FillInts(12, 5, -1);
        break;
    case File2006::DBAccess:
        record.FillInts(10524, 32, -1);
        record.FillInts(10652, 32, -1);
        ResetAdministrator(record);
        break;
    case File2006::Advancement:
        record.SetInt(31356, 1);
        record.SetText(33752, 20, "10");
        break;
    case File2006::UserList:
        SetUserListDefaults2006(record);
        break;
    case File2006::ParentIndex:
    case File2006::Attend:
        break;
    }
}

OldRead Edition2006::AfterRead(ByteRecord& record, File2006 file, bool tell)
{
    if (file == File2006::DBAccess)
        ResetAdministrator(record);
    // A record of a newer format than edition 2006 knows is of no edition that can be converted.
    if (file == File2006::Advancement && record.Int(0) > 0 && (!tell || !CheckFileVersion(record.Int(0), 0)))
        return OldRead::Unreadable;
    return OldRead::Done;
}
