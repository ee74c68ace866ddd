#pragma once

#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/store/members.h"

// Where the members of one kind are kept, for templates that serve scouts, adults and POCs alike.
template <MemberKind MembersKind, auto& OpenIndex, auto& OpenRecord, RecordFile IndexIn, RecordFile RecordsIn>
struct MemberFiles {
    using Index = std::remove_cvref_t<decltype(OpenIndex)>;
    using Record = std::remove_cvref_t<decltype(OpenRecord)>;

    static constexpr MemberKind Kind = MembersKind;
    static constexpr int Capacity = Index::Capacity;
    static constexpr RecordFile IndexFile = IndexIn;
    static constexpr RecordFile RecordsFile = RecordsIn;
    static constexpr Index& index = OpenIndex;
    static constexpr Record& record = OpenRecord;

    // It begins the names of their photos and attendance files too.
    static QString Word() { return MemberWord(Kind); }
};

using ScoutFiles = MemberFiles<MemberKind::Scout, ScoutIndex, ScoutData, RecordFile::ScoutIndex, RecordFile::ScoutData>;
using AdultFiles = MemberFiles<MemberKind::Adult, AdultIndex, AdultData, RecordFile::AdultIndex, RecordFile::AdultData>;
using POCFiles = MemberFiles<MemberKind::POC, POCIndex, POCData, RecordFile::POCIndex, RecordFile::POCData>;
