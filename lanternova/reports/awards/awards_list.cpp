/*
 * Gives the award list in different orders without moving its entries: Ordered collects pointers,
 * filtered by AtCeremony on request, and sorts them with Before. The public functions differ only
 * in the Order they pass. The pointers lead into list.entries, so they hold only until that vector
 * is changed or cleared.
 */
#include "lanternova/reports/awards/awards_list.h"

#include <algorithm>
#include <tuple>

namespace {

int Compare(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// Recipient first, so that one person's awards lie together, then the award.
bool Before(const AwardEntry& a, const AwardEntry& b, bool lastNameAlone)
{
    // With the last name alone, "Smith" and "Smith Jr" tie and the first name decides; otherwise
    // every "Smith" precedes "Smith Jr".
    const int last = lastNameAlone ? Compare(a.lastName, b.lastName) : Compare(a.LastAndSuffix(), b.LastAndSuffix());
    if (last != 0)
        return last < 0;
    if (const int first = Compare(a.FirstAndInitial(), b.FirstAndInitial()); first != 0)
        return first < 0;
    if (a.person != b.person || a.record != b.record)
        return std::tuple(a.person, a.record) < std::tuple(b.person, b.record);
    if (a.kind != b.kind)
        return a.kind < b.kind;
    // Ranks compare with their order prefix still on, so "001" comes before "002" whatever the
    // names are.
    if (const int name = Compare(a.awardName, b.awardName); name != 0)
        return name < 0;
    return Compare(a.ShortDate(), b.ShortDate()) < 0;
}

struct Order {
    bool ceremonyOnly = false; // only the awards that are presented at the ceremony
    bool sorted = true;
};

std::vector<const AwardEntry*> Ordered(const AwardList& list, Order how)
{
    const bool ceremonyOnly = how.ceremonyOnly;
    std::vector<const AwardEntry*> order;
    for (const AwardEntry& entry : list.entries)
        if (!ceremonyOnly || entry.AtCeremony())
            order.push_back(&entry);
    if (how.sorted)
        std::stable_sort(order.begin(), order.end(), [ceremonyOnly](const AwardEntry* a, const AwardEntry* b) {
            return Before(*a, *b, ceremonyOnly);
        });
    return order;
}

} // namespace

std::vector<const AwardEntry*> InRecipientOrder(const AwardList& list)
{
    return Ordered(list, {});
}

std::vector<const AwardEntry*> InCouncilOrder(const AwardList& list)
{
    return Ordered(list, {.ceremonyOnly = true});
}

std::vector<const AwardEntry*> InLabelOrder(const AwardList& list)
{
    return Ordered(list, {.ceremonyOnly = true, .sorted = list.councilOrder});
}
