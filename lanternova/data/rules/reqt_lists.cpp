/*
 * Shortens lists of requirement parts to one line of text. The numbering is split into items,
 * which are paired by position with the marks or counts; items beyond the end of those are
 * dropped.
 */
#include "lanternova/data/rules/reqt_lists.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/advancement_defs.h"

namespace {

// What "1a" and "1b" have in common in a numbered list, and "B1" and "B2" in a lettered one.
QString GroupOf(QString item, bool numbered)
{
    return item.removeIf([=](QChar c) { return c != '.' && !(numbered ? c.isDigit() : c.isLetter()); });
}

} // namespace

QString BuildReqtList(const QString& numbering, std::span<const std::uint8_t> marks, bool done)
{
    const QStringList items = NumberingItems(numbering).mid(0, marks.size());
    QStringList runs;
    QString previous;
    for (int i = 0; i < items.size(); ++i) {
        // Any mark other than zero counts as done.
        if (bool(marks[i]) != done)
            continue;
        const QString group = GroupOf(items[i], numbering.front().isDigit());
        // After "1a", the item "1c" has the same group "1", so just "c" is added and the run reads
        // "1ac". This relies on the group being the start of the item.
        if (!runs.isEmpty() && group == previous)
            runs.last() += items[i].mid(group.size());
        else
            runs << items[i];
        previous = group;
    }
    return runs.join(",  ");
}

QString BuildReqtCountList(const QString& numbering, std::span<const std::int16_t> counts)
{
    const QStringList items = NumberingItems(numbering).mid(0, counts.size());
    QStringList counted;
    for (int i = 0; i < items.size(); ++i) {
        if (counts[i] != 0)
            counted << Format("%s-%d", items[i], counts[i]);
    }
    return counted.join("   ");
}
