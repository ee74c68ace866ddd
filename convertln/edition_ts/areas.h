#pragma once

#include "convertln/edition_2006/records.h"
#include "convertln/edition_ts/records.h"

struct VEHICLE;
struct VEHICLE_TS;

// The areas of the step from edition TS, and what they share.
namespace AreasTS {

// The edition 2006 records that later areas consult, as the earlier areas left them.
struct Converted {
    Record2006 scoutIndex{File2006::ScoutIndex};
    Record2006 unitInfo{File2006::UnitInfo};
    Record2006 userList{File2006::UserList};
};
Converted& Current();

bool CheckDensUploaded(const QString& source);
bool ConvertUnitInfo(const QString& source);
bool ConvertRecharterInfo(const QString& source);
bool ConvertUserLists(const QString& source);
bool ConvertScouts(const QString& source);
bool ConvertAdults(const QString& source);
bool ConvertPOCs(const QString& source);
bool ConvertPackActivities(const QString& source);
bool ConvertDenActivities(const QString& source);

// Edition TS had dens 0 to 23 and 24 for none; edition 2006 has 0 to 29 and 30 for none.
int Den2006(std::int32_t den);
// A vehicle of edition TS as edition 2006 kept it, which is the current one.
void ConvertVehicle(VEHICLE& to, const VEHICLE_TS& from);

} // namespace AreasTS
