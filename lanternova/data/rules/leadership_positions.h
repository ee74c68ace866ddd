#pragma once

#include "lanternova/data/records/adult_data.h"

// The built-in positions that mean something to the program, by their numbers in UserList.
namespace Position {
enum : std::int32_t {
    None = 0,
    ExecutiveOfficer,
    CharteredOrgRep,
    CommitteeChair,
    CommitteeMember,
    Cubmaster,
    AsstCubmaster,
    DenLeader,
    DenCoLeader,
    AsstDenLeader,
    WebelosLeader,
    WebelosCoLeader,
    AsstWebelosLeader,
    TigerLeader,
    TigerCoLeader,
    AsstTigerLeader,
    TigerAdultPartner,
    BulkRecipient,
    PackTrainer,
    DenChief,
    ScoutParent = 41,
    ScoutParentCoordinator,
};
} // namespace Position

bool IsDenPosition(int position);

// Such as "Webelos Den 3 Leader". A leader's position is first changed to its fellow for the den's level.
// Any other position, and a den position without a den, has its plain name.
QString BuildDenPositionTitle(std::int32_t& position, int den);
// The same for a slot of the adult's current positions. When a den title changes and there is an effective date,
// the old title goes to his history and the new one starts on that date.
void BuildDenPositionTitle(ADULT_DATA& adult, int slot, const QString& effectiveDate = {});

// Reads the first Cubmaster, in name order, into AdultData. When there is none, AdultData holds anybody.
bool FindCubmaster();
