#include "lanternova/data/records/award_list.h"

#include "lanternova/data/records/dated_entries.h"

bool AwardList::Add(const QString& award, const QString& earned, bool wasPresented)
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

void AwardList::Remove(int slot)
{
    if (!InRange(slot, name))
        return;
    name[slot].Clear();
    date[slot].Clear();
    presented[slot] = 0;
    Sort();
}

int AwardList::Count() const
{
    return CountEntries(name);
}

int AwardList::Find(const QString& award, const QString& earned) const
{
    return FindDatedEntry(name, date, award, earned);
}

void AwardList::Sort()
{
    SortTogether(StringDescending, date, name, presented);
    SortTogether(StringAscendingCompact, name, date, presented);
}
