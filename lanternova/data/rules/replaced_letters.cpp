#include "lanternova/data/rules/replaced_letters.h"

#include "kvl/foundation/text/format.h"

QString ReplacedLettersNote(const QStringList& records)
{
    return RecordsNote("Letters that Lanternova cannot store were replaced with the nearest ones in", records);
}

QString RecordsNote(const QString& words, const QStringList& records)
{
    if (records.isEmpty())
        return {};
    // Every record is named: a long summary scrolls in its box.
    return Format("\n\n%s: %s.", words, records.join("; "));
}

QString NoteName(const FULL_NAME& name)
{
    return name.last.Text() + ", " + name.first.Text();
}
