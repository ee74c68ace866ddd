/*
 * Takes members into the pack and text files into memory for the imports, and reads a stored scout
 * back whole. An import gets its bytes from ReadInputFile, passes them to InputLines for lines
 * without their breaks, builds its records and hands them to the AddImported functions. Adding a
 * scout borrows the shared ScoutData and ParentData for a moment and gives them back before the
 * record is admitted.
 */
#include "lanternova/exchange/other_programs/member_intake.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/rules/missing_data.h"
#include "lanternova/data/store/member_copies.h"
#include "lanternova/exchange/delimited/delimited_reader.h"

#include <QFile>
#include <QScopedValueRollback>

int AddImportedScout(const SCOUT_DATA& scout, PARENT_DATA household, bool askOnDuplicate)
{
    {
        // MissingScoutNETData is told the kind of record and no more, so the scout and his
        // household stand in ScoutData and ParentData while it looks. The inner block ends the
        // loan before AdmitNewScout runs.
        const QScopedValueRollback scoutInMemory(ScoutData, scout);
        const QScopedValueRollback householdInMemory(ParentData, household);
        const MissingData missing = MissingScoutNETData(ScoutNETRecord::Scout);
        for (const int person : {Parent1, Parent2, AltRelative})
            household.Person(person).scoutnetComplete = missing.complete[person];
    }
    return AdmitNewScout(scout, household, askOnDuplicate);
}

int AddImportedBrother(const SCOUT_DATA& scout, int household)
{
    return AdmitNewScout(scout, {}, false, household);
}

int AddImportedAdult(const ADULT_DATA& adult, bool askOnDuplicate)
{
    return AdmitNewAdult(adult, askOnDuplicate);
}

std::optional<QByteArray> ReadInputFile(const QString& path)
{
    if (!QFile::exists(path)) {
        Error(path, "Unable to locate file");
        return {};
    }
    std::optional<QByteArray> content = ReadWholeFile(path);
    if (!content)
        Error(path, "Unable to open file");
    return content;
}

QString InputText::MarksNote() const
{
    if (valueMarks.isEmpty())
        return {};
    QStringList at;
    for (const int line : valueMarks)
        at << QString::number(line);
    // The last number is taken off for the "and": marks on three lines read "3, 7 and 12". A
    // single line leaves the list empty and stands alone.
    const QString last = at.takeLast();
    return Format("\n\nAn end-of-file mark (Ctrl-Z) stood inside a value on line%s %s of the file, and was passed "
                  "over.",
                  Plural(valueMarks.size()), at.isEmpty() ? last : at.join(", ") + " and " + last);
}

qsizetype CommaValues(QStringView line)
{
    return DelimitedReader(line, ',').Next().values.size();
}

std::optional<InputText> InputLines(const QString& path, const QByteArray& content,
                                    const std::function<qsizetype(QStringView line)>& byValues)
{
    const auto width = [&](QStringView line) { return byValues ? byValues(line) : line.size(); };
    TextOfFile read = ReadTextFile(content);
    if (const QString kind = NotText(content, read.text); !kind.isEmpty()) {
        Error(Format("%s\n\nThis file is %s, which Lanternova cannot import. Save it as a CSV file from the program "
                     "that made it, then import that file. Nothing has been imported.",
                     path, kind));
        return {};
    }
    InputText input;
    if (!read.addedBreaks.empty()) {
        // A line, without its line break.
        const auto line = [](QStringView text) { return text.endsWith('\r') ? text.chopped(1) : text; };
        // Stays -1 when no line is free of marks. insideValue then has no measure to go by, and
        // each mark remains a line end.
        qsizetype widest = -1;
        const QString& text = read.text;
        for (qsizetype begin = 0, end = 0; begin < text.size(); begin = end + 1) {
            end = text.indexOf('\n', begin);
            if (end < 0)
                end = text.size();
            // The break put in at a mark ends one line and begins the next.
            const auto mark = std::ranges::lower_bound(read.addedBreaks, begin - 2);
            // A line that touches a mark may be a fragment, so it is left out of the measure.
            if (mark == read.addedBreaks.end() || *mark > end)
                widest = std::max(widest, width(line(QStringView(text).sliced(begin, end - begin))));
        }
        // With a widest line of 12 values, pieces of 5 and 8 share the broken value and join to
        // 12, so the mark stood inside a value. Two full lines would join to 23, and the break
        // stays.
        const auto insideValue = [&](QStringView before, QStringView after) {
            return widest >= 0 && width(line(before.toString() + after.toString())) <= widest;
        };
        for (const qsizetype at : JoinAtValueMarks(read, insideValue))
            input.valueMarks << int(QStringView(read.text).first(at).count('\n')) + 1;
    }
    QStringList lines = read.text.split('\n');
    for (QString& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // Text that ends in a line break splits into one piece too many: two ended lines give three
    // pieces, the last empty. Empty lines before it are kept.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    input.lines = std::move(lines);
    return input;
}

bool ReadScoutWhole(int number, SCOUT_DATA& scout, PARENT_DATA& household, ADVANCEMENT* advancement)
{
    // The household's number is known once the scout is read, so the order counts. For a scout
    // without one, the caller's household stays as it was passed.
    return scout.Read(number) && (scout.household == NoRecord || household.Read(scout.household)) &&
           (!advancement || advancement->Read(number));
}
