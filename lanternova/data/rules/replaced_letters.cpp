#include "lanternova/data/rules/replaced_letters.h"

#include "kvl/foundation/text/format.h"

namespace {

constexpr int MostNamed = 20;

} // namespace

QString ReplacedLettersNote(const QStringList& records)
{
    return RecordsNote("Letters that Lanternova cannot store were replaced with the nearest ones in", records);
}

QString RecordsNote(const QString& words, const QStringList& records)
{
    if (records.isEmpty())
        return {};
    QString named = records.mid(0, MostNamed).join("; ");
    if (const qsizetype more = records.size() - MostNamed; more > 0)
        named += Format("; and %d other record%s", more, Plural(more));
    return Format("\n\n%s: %s.", words, named);
}

QString NoteName(const FULL_NAME& name)
{
    return name.last.Text() + ", " + name.first.Text();
}
