/*
 * Keeps each worksheet design as a raw image of its struct in a file of the custom folder, whose
 * path comes from putting the design's name in place of the * of a file pattern.
 */
#include "lanternova/data/store/worksheets.h"

#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/record.h"

#include <QFile>

namespace {

QString WorksheetPath(const QString& name, QString files)
{
    return JoinPath(CustomFolder(), files.replace('*', name));
}

} // namespace

bool ADULT_WORKSHEET::Read(const QString& name)
{
    // The file is read into a buffer first, so that a failed read leaves the record untouched.
    QByteArray bytes(sizeof(ADULT_WORKSHEET), Qt::Uninitialized);
    if (name.isEmpty() || ReadAt(WorksheetPath(name, AdultWorksheetFiles), 0, bytes) != FileResult::Done)
        return false;
    std::memcpy(BytesOf(*this).data(), bytes.constData(), bytes.size());
    return true;
}

bool ADULT_WORKSHEET::Write(const QString& name) const
{
    return !name.isEmpty() && ReplaceFile(WorksheetPath(name, AdultWorksheetFiles), BytesOf(*this));
}

QStringList WorksheetNames(const QString& files)
{
    QStringList names;
    for (const QString& file : ListFiles(CustomFolder(), files)) {
        // A name ends at the first dot, and names that differ just in case are listed once.
        if (const QString name = file.section('.', 0, 0); !name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    std::ranges::sort(names, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QString WorksheetName(const QString& typed)
{
    return CleanFileName(typed.section('.', 0, 0));
}

bool DeleteWorksheet(const QString& name, const QString& files)
{
    const QString path = WorksheetPath(name, files);
    // A file that is already gone counts as deleted; an empty name fails.
    return !name.isEmpty() && (!QFile::exists(path) || QFile::remove(path));
}
