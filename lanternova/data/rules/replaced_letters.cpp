/*
 * Sorts the names of imported records by what became of their letters, and words each list as a
 * paragraph. The two tests are independent, so one record can stand in both lists.
 */
#include "lanternova/data/rules/replaced_letters.h"

#include "kvl/foundation/text/format.h"

QString ReplacedLettersNote(const QStringList& records)
{
    return RecordsNote("Letters that Lanternova cannot store were replaced with the nearest ones in", records);
}

void ReplacedLetters::Add(const NearestLetterWatch& letters, const QString& record)
{
    if (letters.Nearer())
        nearer << record;
    if (letters.Lost())
        lost << record;
}

QString ReplacedLetters::Note() const
{
    return ReplacedLettersNote(nearer) +
           RecordsNote(
               "Letters that Lanternova cannot store, and that have no nearest ones, now hold question marks in", lost);
}

QString RecordsNote(const QString& words, const QStringList& records)
{
    // The paragraph brings its own blank line, so an empty list must give no text for callers to
    // join notes by plain addition.
    if (records.isEmpty())
        return {};
    // Every record is named: a long summary scrolls in its box.
    return Format("\n\n%s: %s.", words, records.join("; "));
}

QString NoteName(const FULL_NAME& name)
{
    return name.last.Text() + ", " + name.first.Text();
}
