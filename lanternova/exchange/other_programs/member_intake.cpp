#include "lanternova/exchange/other_programs/member_intake.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/rules/missing_data.h"
#include "lanternova/data/store/member_copies.h"

#include <QFile>
#include <QScopedValueRollback>

int AddImportedScout(const SCOUT_DATA& scout, PARENT_DATA household, bool askOnDuplicate)
{
    {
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

std::optional<QStringList> InputLines(const QString& path, const QByteArray& content)
{
    const QString text = FromTextFile(content);
    if (const QString kind = NotText(content, text); !kind.isEmpty()) {
        Error(Format("%s\n\nThis file is %s, which Lanternova cannot import. Save it as a CSV file from the program "
                     "that made it, then import that file. Nothing has been imported.",
                     path, kind));
        return {};
    }
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool ReadScoutWhole(int number, SCOUT_DATA& scout, PARENT_DATA& household, ADVANCEMENT* advancement)
{
    return scout.Read(number) && (scout.household == NoRecord || household.Read(scout.household)) &&
           (!advancement || advancement->Read(number));
}
