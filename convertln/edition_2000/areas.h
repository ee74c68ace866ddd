#pragma once

#include "convertln/edition_ts/records.h"

// The edition TS records that the conversion of edition 2000 fills, kept for the whole step as edition TS kept its own:
// in an archive, whose set holds no lists, the areas find the lists as the areas before them left them.
struct TargetsTS {
    RecordTS userList{FileTS::UserList};
    RecordTS unit{FileTS::UnitInfo};
    RecordTS recharter{FileTS::RecharterInfo};
    RecordTS scoutIndex{FileTS::ScoutIndex};
    RecordTS scout{FileTS::ScoutData};
    RecordTS advancement{FileTS::AdvancementOld};
    RecordTS scoutFund{FileTS::ScoutFund};
    RecordTS parentIndex{FileTS::ParentIndex};
    RecordTS household{FileTS::ParentData};
    RecordTS adultIndex{FileTS::AdultIndex};
    RecordTS adult{FileTS::AdultData};
    RecordTS adultFund{FileTS::AdultFund};
    RecordTS pocIndex{FileTS::POCIndex};
    RecordTS poc{FileTS::POCData};
    RecordTS activities{FileTS::Activity};
    RecordTS attendance{FileTS::Attend};
};

// The records of the step that runs; new ones for each.
TargetsTS& TargetsFrom2000();
