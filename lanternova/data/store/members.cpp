/*
 * Serves all member kinds with one set of functions: WithIndex picks the global index for the kind
 * and hands it to a generic callback, whose result it returns.
 */
#include "lanternova/data/store/members.h"

#include "lanternova/data/records/indexes.h"

namespace {

auto WithIndex(MemberKind kind, auto use)
{
    return kind == MemberKind::Scout ? use(ScoutIndex) : kind == MemberKind::Adult ? use(AdultIndex) : use(POCIndex);
}

} // namespace

QString MemberWord(MemberKind kind)
{
    return std::array{"Scout", "Adult", "POC"}[int(kind)];
}

std::vector<int> MemberRecords(MemberKind kind)
{
    return WithIndex(kind, [](const auto& index) { return index.Records(); });
}

QString MemberName(MemberKind kind, int number)
{
    return WithIndex(kind, [&](const auto& index) { return index.FormatName(number); });
}

int CurrentMember(MemberKind kind)
{
    return WithIndex(kind, [](const auto& index) { return index.CurrentRecord(); });
}

void SetCurrentMember(MemberKind kind, int number)
{
    WithIndex(kind, [&](auto& index) {
        // The index keeps a position, not a record number, and Find gives 0 for a number not
        // listed.
        if (const int position = index.Find(number))
            index.current = position;
    });
}
