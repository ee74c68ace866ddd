/*
 * Decides which scouts, adults and POCs a selection or a filter lets through. SetSelection
 * switches a filter on or off and sets its criteria; Records then puts the kind's members through
 * Qualifies. The tests on flags and indexes in memory come first, and a record is read only when a
 * criterion needs it, which keeps a pass over many members cheap. Criteria that are set must all
 * be met.
 */
#include "lanternova/common/member_filters.h"

#include "kvl/foundation/text/skills.h"
#include "lanternova/common/filter_dialogs.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"

namespace {

bool AnySet(std::span<const bool> flags)
{
    return std::ranges::count(flags, true) > 0;
}

// A row of flags of which none is set is no criterion.
bool Passes(std::span<const bool> flags, int index)
{
    // With no flag set every index passes, even one out of range; once a flag is set, an index out
    // of range fails.
    return !AnySet(flags) || (InRange(index, flags) && flags[index]);
}

void SetFlag(std::span<bool> flags, int index)
{
    if (InRange(index, flags))
        flags[index] = true;
}

// The result serves as an index into SCOUT_FILTER::levels. Levels above Tiger and below Webelos
// count as Cubs, and Webelos or higher as Webelos.
int LevelOfDen(int den)
{
    const DenLevel level = UnitInfo.LevelOf(den);
    if (level < DenLevel::Tiger)
        return NoRecord;
    if (level == DenLevel::Tiger)
        return SCOUT_FILTER::Tigers;
    return level < DenLevel::Webelos ? SCOUT_FILTER::Cubs : SCOUT_FILTER::Webelos;
}

template <class Record>
bool TestRecord(const Record& global, int number, bool loaded, auto test)
{
    // Otherwise the member is read into a local record, so that the global one stays as it is. A
    // failed read counts as not passing.
    if (loaded)
        return test(global);
    Record record;
    return record.Read(number) && test(record);
}

} // namespace

bool MemberFilter::SetSelection(int selection)
{
    if (selection == AllMembers) {
        active = false;
    } else if (selection == FilteredSelection) {
        RunFilterDialog(Kind());
    } else {
        // Reset has to come first, since it would wipe what Choose sets.
        Reset(true);
        Choose(selection);
    }
    return active;
}

std::vector<int> MemberFilter::Records() const
{
    std::vector<int> records = MemberRecords(Kind());
    std::erase_if(records, [this](int number) { return !Qualifies(number); });
    return records;
}

void MemberFilter::LoadMemberGroups(const QStringList& names, bool matchAll)
{
    inGroups = MembersOfGroups(Kind(), names, matchAll);
}

void MemberFilter::SetGroups(const QStringList& names, bool matchAll)
{
    // Names past MaxChosenGroups are dropped, and inGroups is built from the shortened list, so
    // that the two agree.
    groups = names.mid(0, MaxChosenGroups);
    matchAllGroups = matchAll;
    LoadMemberGroups(groups, matchAll);
}

void MemberFilter::SelectOnly(const std::vector<int>& numbers)
{
    Reset(true);
    // The name is only a placeholder: a list that is not empty makes PassesGroups look at
    // inGroups. When no numbers are given, nobody passes.
    groups = QStringList{"Selected Members"};
    for (const int number : numbers) {
        if (InRange(number, inGroups))
            inGroups.set(number);
    }
}

bool MemberFilter::PassesGroups(int number) const
{
    return groups.isEmpty() || (InRange(number, inGroups) && inGroups[number]);
}

void SCOUT_FILTER::Reset(bool on)
{
    *this = {};
    // Set after the assignment, which has just made it false.
    active = on;
    SetFlag(dens, DBAccess.CurrentDen());
}

void SCOUT_FILTER::Choose(int selection)
{
    SetFlag(dens, selection);
}

bool SCOUT_FILTER::Qualifies(int number, bool recordLoaded) const
{
    const int den = UnitInfo.DenOf(number);
    // A den restriction takes the place of the den flags and holds even while the filter is off.
    if (DBAccess.IsDenRestricted() ? den != DBAccess.CurrentDen() : active && !Passes(dens, den))
        return false;
    if (!active)
        return true;
    if (!PassesGroups(number) || !Passes(levels, LevelOfDen(den)))
        return false;
    return searchText.isEmpty() || TestRecord(ScoutData, number, recordLoaded,
                                              [this](const SCOUT_DATA& scout) { return PassesSearch(scout.remarks); });
}

void ADULT_FILTER::Reset(bool on)
{
    *this = {};
    active = on;
}

void ADULT_FILTER::Choose(int selection)
{
    // A selection other than these two leaves both flags false, so leaders and others both pass.
    leadersOnly = selection == AdultLeaders;
    nonLeadersOnly = selection == NonLeaders;
}

bool ADULT_FILTER::Qualifies(int number, bool recordLoaded) const
{
    if (!active)
        return true;
    const bool leader = InRange(number, AdultIndex.leader) && AdultIndex.leader[number];
    if (!PassesGroups(number) || (leader ? nonLeadersOnly : leadersOnly))
        return false;
    // Leadership and groups are settled by now; what remains is found only in the record.
    if (!AnySet(positions) && employer.isEmpty() && searchText.isEmpty())
        return true;
    return TestRecord(AdultData, number, recordLoaded, [this](const ADULT_DATA& adult) {
        // One held position among the chosen ones is enough, and with none chosen Passes accepts
        // whatever is held. The employer must match as a whole, while the remarks need only
        // contain the text; neither minds upper or lower case.
        return std::ranges::any_of(adult.positions.index, [this](int held) { return Passes(positions, held); }) &&
               (employer.isEmpty() || employer.compare(adult.employer.Text(), Qt::CaseInsensitive) == 0) &&
               PassesSearch(adult.remarks);
    });
}

void POC_FILTER::Reset(bool on)
{
    *this = {};
    active = on;
}

void POC_FILTER::Choose(int selection)
{
    SetFlag(categories, selection);
}

bool POC_FILTER::Qualifies(int number, bool recordLoaded) const
{
    if (!active)
        return true;
    const int category = InRange(number, POCIndex.category) ? POCIndex.category[number] : NoRecord;
    if (!Passes(categories, category) || !PassesGroups(number))
        return false;
    if (std::ranges::all_of(skills, &QString::isEmpty) && searchText.isEmpty())
        return true;
    return TestRecord(POCData, number, recordLoaded, [this](const POC_DATA& poc) {
        return CheckPOCSkill(poc.skills, matchAnySkill, skills) && PassesSearch(poc.remarks);
    });
}

MemberFilter& FilterOf(MemberKind kind)
{
    // The enum's value is the array index, so the order here must be that of MemberKind: Scout,
    // Adult, POC.
    return *std::array<MemberFilter*, 3>{&ScoutFilter, &AdultFilter, &POCFilter}[int(kind)];
}

void SwitchFiltersOff()
{
    for (const MemberKind kind : MemberKinds)
        FilterOf(kind).active = false;
}
