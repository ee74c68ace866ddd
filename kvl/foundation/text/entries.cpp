/*
 * Numbers plain texts from 0 by position; sorting works on a copy, where equal entries keep their
 * order.
 */
#include "kvl/foundation/text/entries.h"

#include "kvl/foundation/text/text_lists.h"

Entries::Entries(const QStringList& texts)
{
    for (const QString& text : texts)
        push_back({text, int(size())});
}

Entries Entries::Sorted() const
{
    Entries sorted = *this;
    std::ranges::stable_sort(sorted, StringAscending, &Entry::text);
    return sorted;
}
