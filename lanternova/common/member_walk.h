#pragma once

#include "lanternova/data/store/members.h"

#include <functional>

// Going through the members of a report:
//
//     for (const int den : ChosenDens(choice))
//         count += WalkMembers(MemberKind::Scout, ScoutsOfDen(scouts.Records(), den), PrintScout,
//                              {.group = DenDisplayName(den), .doubleSpace = options.doubleSpace != 0});
//     Report.countText = MemberCountText(count);

// Into ScoutData and ParentData, AdultData or POCData. A scout without a household gets an empty one.
bool ReadMember(MemberKind kind, int number);

struct WalkOptions {
    QString group; // the title over the first member, and of further pages; without members it is not printed
    bool withAdvancement = false; // a scout's is read too
    bool doubleSpace = false;     // a blank line after each member
};

// Reads each member and hands over his record number. A record that cannot be read ends the walk, so nobody is
// printed with the data of the one before. Gives the number of members handed over.
int WalkMembers(MemberKind kind, const std::vector<int>& members, const std::function<void(int)>& visit,
                const WalkOptions& options = {});

// One den, or for WholePack the defined dens in order, with UnassignedDen last if asked for.
std::vector<int> ChosenDens(int choice, bool withUnassigned = true);
// Those of the scouts who are in a den. A scout whose den is not defined is unassigned; WholePack holds them all.
std::vector<int> ScoutsOfDen(std::vector<int> scouts, int den);

// "   ( 3 Scouts  1 Adult )", without the adults when there are none.
QString MemberCountText(int scouts, int adults = 0);
