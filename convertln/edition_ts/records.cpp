/*
 * Names, initialises and upgrades edition TS records. TableTS supplies the file name and starting
 * contents for each kind of record: Init zeroes the bytes and then sets the fields whose starting
 * value is not zero. A fund record carries its kind in its own data, which decides its file name
 * and must survive initialising. UpgradeAdvancementTS rebuilds an old-layout advancement record in
 * place, using a table of byte moves between the two layouts.
 */
#include "convertln/edition_ts/records.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/unit_layouts.h"

#include "convertln/edition_record.h"
#include "convertln/mapping.h"
#include "kvl/foundation/text/format.h"

namespace {

void NewPerson(PERSON_TS& person, std::int32_t relation, std::int32_t guardian)
{
    // Sets only what differs from zero or between the persons, so the record must have been zeroed
    // before.
    person.adultLink = -1;
    person.pocLink = -1;
    person.relation = relation;
    person.guardian = guardian;
}

} // namespace

QString ExtensionTS(DataSet set)
{
    return set == DataSet::Archive ? ".ln21a" : set == DataSet::Transfer ? ".ln21t" : ".ln21";
}

QString OlderExtensionTS(DataSet set)
{
    // There are only two older extensions: every set but the active one shares the second.
    return set == DataSet::Active ? ".ln2" : ".ln2a";
}

QString FileNameTS(FileTS file, int den)
{
    // Den files carry the den's number counted from 1, so den 0 ends in 01, and their extension is
    // the same whatever the current set.
    if (file == FileTS::DenActiv)
        return Format("%s%02d.ln21", InfoOf(file).name, den + 1);
    return InfoOf(file).name + ExtensionTS(FileSet);
}

QString TableTS::Name(const ByteRecord& record, FileTS file, bool, int den)
{
    // The kind word names a fund's file, whichever object holds it.
    if (file == FileTS::ScoutFund || file == FileTS::AdultFund)
        return InfoOf(record.As<FUND_DATA_TS>().kind ? FileTS::AdultFund : FileTS::ScoutFund).name +
               ExtensionTS(FileSet);
    return FileNameTS(file, den);
}

void TableTS::New(ByteRecord& record, FileTS file)
{
    // Marks the object as an adult fund, so that Name and Init, which go by this word, treat it as
    // one. A scout fund has kind 0.
    if (file == FileTS::AdultFund)
        record.As<FUND_DATA_TS>().kind = 1;
}

void TableTS::Init(ByteRecord& record, FileTS file)
{
    const bool fund = file == FileTS::ScoutFund || file == FileTS::AdultFund;
    // Saved before the fill, which would otherwise turn an adult fund into a scout fund, and put
    // back in the fund case below.
    const std::int32_t kind = fund ? record.As<FUND_DATA_TS>().kind : 0;
    std::ranges::fill(record.Bytes(), std::byte(0));
    switch (file) {
    case FileTS::ScoutIndex:
        NewIndex<SCOUT_INDEX_TS>(record);
        break;
    case FileTS::AdultIndex:
        NewIndex<ADULT_INDEX_TS>(record);
        break;
    case FileTS::POCIndex:
        NewIndex<POC_INDEX_TS>(record);
        break;
    case FileTS::ScoutData:
        record.As<SCOUT_DATA_TS>().household = -1;
        break;
    case FileTS::ParentData: {
        PARENT_DATA_TS& household = record.As<PARENT_DATA_TS>();
        // Father, mother and other, the parents guardians; the second parent is a woman.
        NewPerson(household.parent1, 1, 1);
        NewPerson(household.parent2, 2, 1);
        NewPerson(household.altRelative, 11, 0);
        household.parent2.sex = 1;
        household.recordNumber = -1;
        // Entries past the scout count hold -1 and not 0.
        household.scouts.fill(-1);
        break;
    }
    case FileTS::AdvancementOld:
        record.As<ADVANCEMENT_TS_OLD>().badgeNumbers.fill(-1);
        break;
    case FileTS::Advancement: {
        auto& advancement = record.As<ADVANCEMENT_TS>();
        advancement.badgeNumbers.fill(-1);
        advancement.layoutMark = 1;
        break;
    }
    case FileTS::ScoutFund:
    case FileTS::AdultFund:
        record.As<FUND_DATA_TS>().kind = kind;
        break;
    case FileTS::AdultData: {
        ADULT_DATA_TS& adult = record.As<ADULT_DATA_TS>();
        adult.householdLink = -1;
        adult.pocLink = -1;
        // Dens count from 0, so a zero left by the fill would mean the first den.
        adult.positions.den.fill(NoDenTS);
        break;
    }
    case FileTS::POCData:
        record.As<POC_DATA_TS>().householdLink = -1;
        record.As<POC_DATA_TS>().adultLink = -1;
        break;
    case FileTS::Activity:
        // The pack's order list starts with its own slots, numbered from 0.
        NewOrder(record.As<ACTIVITY_TS>(), PackActivitiesTS, 0);
        break;
    case FileTS::DenActiv:
        // Numbered from 200, as in the joined record, so that ReadActivitiesTS can copy the order
        // entries as they are.
        NewOrder(record.As<DEN_ACTIV_TS>(), DenActivitiesTS, PackActivitiesTS);
        break;
    case FileTS::UnitInfo: {
        auto& unit = record.As<UNIT_INFO_TS>();
        unit.scoutDen.fill(NoDenTS);
        // Den 0 is called Den 1, matching the number in its file name.
        for (int den = 0; den < DensTS; ++den)
            unit.denNames[den] = Format("Den %d", den + 1);
        unit.defaultCountry = "US";
        unit.addressFormat = 1;
        unit.includeAreaCode = 1;
        unit.scoutPhoneTypes = {3, 4};
        unit.adultPhoneTypes = {1, 3, 4};
        break;
    }
    case FileTS::RecharterInfo:
        record.As<RECHARTER_INFO_TS>().fees = {
            .registrationFee = 700, .transferFee = 100, .magazineFee = 900, .charterFee = 2000};
        break;
    case FileTS::UserList:
        SetUserListDefaultsTS(record);
        break;
    // Zeroed bytes are the whole starting state of these two.
    case FileTS::ParentIndex:
    case FileTS::Attend:
        break;
    }
}

namespace {

// Each part of an old-layout advancement record at its place in the revised layout, byte for byte; what no row names
// is new, and is zero or as the upgrade sets it. Each run of the date list starts at its place in the revised list.
const std::vector<Mapping> AdvancementMovesTS =
    FieldRows<ADVANCEMENT_TS, ADVANCEMENT_TS_OLD>([](auto& to, auto& from, auto& copy) {
        // The length is that of the old field, so a longer new field keeps its initial contents
        // past it.
        const auto move = [&](auto& toField, auto& fromField) { copy.Bytes(toField, fromField, sizeof fromField); };
        move(to.movedUpFromTiger, from.movedUpFromTiger);
        move(to.tigerElectiveCredits, from.tigerElectiveCredits);
        move(to.wolfElectiveCredits, from.wolfElectiveCredits);
        move(to.bearAchievementCredits, from.bearAchievementCredits);
        move(to.bearElectiveCredits, from.bearElectiveCredits);
        move(to.badgeNumbers, from.badgeNumbers);
        // Moved one slot at a time, so that each starts at its own place in the new array even
        // where a slot's marks have grown.
        for (int slot = 0; slot < BadgeSlotsTS; ++slot)
            move(to.badgeMarks[slot], from.badgeMarks[slot]);
        move(to.badgeTexts, from.badgeTexts);
        move(to.badgeFirstDates, from.badgeFirstDates);
        move(to.badgeSecondDates, from.badgeSecondDates);
        move(to.flags, from.flags);
        move(to.movedBlock45, from.movedBlock45);
        move(to.movedBlock200, from.movedBlock200);
        // Runs are paired by their index, so both layouts must list them in the same order, and
        // each revised run must have room for the older count.
        for (std::size_t run = 0; run < OldDatesTS.Runs().size(); ++run) {
            const DateRunTS older = OldDatesTS.Runs()[run];
            const DateRunTS revised = DatesTS.Runs()[run];
            for (std::size_t k = 0; k < older.count; ++k)
                move(to.dateList[revised.Entry(k)], from.dateList[older.Entry(k)]);
        }
        move(to.remarks, from.remarks);
        move(to.dennerStart, from.dennerStart);
        move(to.dennerEnd, from.dennerEnd);
        move(to.awards, from.awards);
    });

} // namespace

void UpgradeAdvancementTS(RecordTS& advancement)
{
    // A record already in the revised layout is left alone, so calling this again does not move
    // the badge dates twice.
    if (advancement.As<ADVANCEMENT_TS>().layoutMark >= 1)
        return;
    // Both layouts use the same bytes, and Init clears them, so the moves need a copy to read
    // from.
    const std::vector<std::byte> old(advancement.Bytes().begin(), advancement.Bytes().end());
    advancement.Init();
    Apply(AdvancementMovesTS, advancement.Bytes(), old);
    // The Webelos and Arrow of Light sections each gained a requirement before their badge, which moves on to the
    // section's new last entry.
    auto& revised = advancement.As<ADVANCEMENT_TS>();
    // This must follow the moves, which put the old badge date in the last entry but one. If a
    // section grew from 5 entries to 6, the date in entry 4 goes to entry 5, and entry 4, now the
    // added requirement, gets N/A.
    for (const DateRunTS section : {DatesTS.webelos, DatesTS.arrowOfLight}) {
        revised.dateList[section.Last()] = revised.dateList[section.Last() - 1];
        revised.dateList[section.Last() - 1] = "N/A";
    }
    revised.layoutMark = 1;
}
