/*
 * Reads members' records into the shared data objects and leads a report through them. WalkMembers
 * reads before each visit, so the callback can print straight from those objects. ChosenDens and
 * ScoutsOfDen divide the scouts among den groups, and both take WholePack as no restriction.
 */
#include "lanternova/common/member_walk.h"

#include "kvl/foundation/text/format.h"
#include "kvl/reports/engine.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"

bool ReadMember(MemberKind kind, int number)
{
    if (kind != MemberKind::Scout)
        return kind == MemberKind::Adult ? AdultData.Read(number) : POCData.Read(number);
    // Without this a scout with no household would show the parents of the scout read before him.
    ParentData.Init();
    return ScoutData.Read(number) && (ScoutData.household == NoRecord || ParentData.Read(ScoutData.household));
}

int WalkMembers(MemberKind kind, const std::vector<int>& members, const std::function<void(int)>& visit,
                const WalkOptions& options)
{
    int count = 0;
    for (const int member : members) {
        if (!ReadMember(kind, member) ||
            (options.withAdvancement && kind == MemberKind::Scout && !Advancement.Read(member)))
            break;
        // The title waits for the first member that could be read, so a den without one leaves no
        // heading.
        if (count++ == 0 && !options.group.isEmpty()) {
            Header.group = options.group;
            PrintGroup();
        }
        visit(member);
        BlankLine(options.doubleSpace);
    }
    return count;
}

std::vector<int> ChosenDens(int choice, bool withUnassigned)
{
    std::vector<int> dens = DefinedDens();
    if (withUnassigned)
        dens.push_back(UnassignedDen);
    // A chosen den that is not in the list gives an empty result, and so no group.
    std::erase_if(dens, [choice](int den) { return choice != WholePack && den != choice; });
    return dens;
}

std::vector<int> ScoutsOfDen(std::vector<int> scouts, int den)
{
    std::erase_if(scouts, [den](int scout) {
        const int own = UnitInfo.DenOf(scout);
        return den != WholePack && den != (UnitInfo.LevelOf(own) == DenLevel::None ? UnassignedDen : own);
    });
    return scouts;
}

QString MemberCountText(int scouts, int adults)
{
    return adults > 0 ? Format("   ( %d Scout%s  %d Adult%s )", scouts, Plural(scouts), adults, Plural(adults))
                      : Format("   ( %d Scout%s )", scouts, Plural(scouts));
}
