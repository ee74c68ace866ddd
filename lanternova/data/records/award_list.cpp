/*
 * Keeps three parallel columns as one sorted list, in which an empty name marks a free slot.
 * Adding and removing both sort again, so slot numbers obtained earlier no longer hold.
 */
#include "lanternova/data/records/award_list.h"

#include "lanternova/data/records/dated_entries.h"

bool SpecialAwardList::Add(const QString& award, const QString& earned, bool wasPresented)
{
    const std::optional<int> slot = FindEmpty(name);
    if (!slot)
        return false;
    name[*slot] = award;
    date[*slot] = earned;
    presented[*slot] = wasPresented;
    Sort();
    return true;
}

void SpecialAwardList::Remove(int slot)
{
    if (!InRange(slot, name))
        return;
    name[slot].Clear();
    date[slot].Clear();
    presented[slot] = 0;
    Sort();
}

int SpecialAwardList::Count() const
{
    return CountEntries(name);
}

int SpecialAwardList::Find(const QString& award, const QString& earned) const
{
    return FindDatedEntry(name, date, award, earned);
}

void SpecialAwardList::Sort()
{
    // Dates go first: the sort by name then leaves awards of one name newest first.
    SortTogether(StringDescending, date, name, presented);
    SortTogether(StringAscendingCompact, name, date, presented);
}
