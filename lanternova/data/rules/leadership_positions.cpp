/*
 * Turns a position number and a den into a title, first moving den leaders to the position that
 * suits the den's level. The titles stand in a table laid out in the order of the position
 * numbers, so the same arithmetic serves to change the position and to find its text. The version
 * for an adult applies this to one slot and records a change in his history.
 */
#include "lanternova/data/rules/leadership_positions.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"

namespace {

// Leader, co-leader and assistant, for each kind of den.
constexpr int RolesInDen = 3;
// Indexed by position minus DenLeader, so the rows and their order must match the enumeration.
constexpr std::array LeaderTitles = {
    "%s Leader",         "%s Co-Leader",       "%s Asst Leader",      //
    "Webelos %s Leader", "Webelos %s Co-Ldr",  "Webelos %s Asst Ldr", //
    "Tiger %s Leader",   "Tiger %s Co-Leader", "Tiger %s Asst Ldr",
};

bool ServesDen(int position, int den)
{
    return IsDenPosition(position) && den >= 0 && den < MaxDens;
}

int LeaderFor(DenLevel level)
{
    // Levels above Webelos also use the Webelos positions.
    return level >= DenLevel::Webelos ? Position::WebelosLeader
           : level == DenLevel::Tiger ? Position::TigerLeader
                                      : Position::DenLeader;
}

} // namespace

bool IsDenPosition(int position)
{
    return (position >= Position::DenLeader && position <= Position::AsstTigerLeader) || position == Position::DenChief;
}

QString BuildDenPositionTitle(std::int32_t& position, int den)
{
    if (!ServesDen(position, den))
        return UserList.PositionName(position);
    if (position == Position::DenChief)
        return Format("%s Chief", UnitInfo.denNumber[den]);
    // Keeps the role and changes the kind of den. AsstDenLeader is 9: (9 - 7) % 3 = 2, and in a
    // Tiger den 13 + 2 = 15, AsstTigerLeader, whose title is entry 8. The caller's position is
    // changed too.
    position = LeaderFor(UnitInfo.LevelOf(den)) + (position - Position::DenLeader) % RolesInDen;
    return Format(LeaderTitles[position - Position::DenLeader], UnitInfo.denNumber[den]);
}

void BuildDenPositionTitle(ADULT_DATA& adult, int slot, const QString& effectiveDate)
{
    auto& [position, den, title, date] = adult.positions;
    const QString oldTitle = title[slot];
    // May change the position in the slot even when the title stays the same.
    const QString newTitle = BuildDenPositionTitle(position[slot], den[slot]);
    if (newTitle == oldTitle)
        return;
    title[slot] = newTitle;
    if (ServesDen(position[slot], den[slot]) && !effectiveDate.isEmpty()) {
        // The history needs the old starting date, so this comes before the date is replaced.
        adult.AddLeadershipHistory(oldTitle, date[slot], effectiveDate, false);
        date[slot] = effectiveDate;
    }
}

bool FindCubmaster()
{
    return std::ranges::any_of(AdultIndex.Records(), [](int adult) {
        return AdultData.Read(adult) && std::ranges::count(AdultData.positions.index, Position::Cubmaster) > 0;
    });
}
