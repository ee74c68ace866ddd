#include "convertln/conversion_notes.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <map>

namespace {

struct Folder {
    QString original;
    bool backup;
};

struct Notes {
    std::map<QString, QString> origins; // by the copy's path without regard to case
    std::map<QString, Folder> folders;  // the same
    QStringList areas;
    QStringList records;
    QStringList unreadableFiles;
};

Notes& All()
{
    static Notes notes;
    return notes;
}

QString Key(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toLower();
}

} // namespace

void NoteOrigin(const QString& copy, const QString& original)
{
    // A copy of a copy stands for the first one's original.
    All().origins[Key(copy)] = OriginalOf(original);
}

void NoteCopiedFolder(const QString& copies, const QString& original, bool backup)
{
    All().folders[Key(copies)] = {original, backup};
}

void ForgetOrigins(const QString& folder)
{
    const QString top = Key(folder);
    std::erase_if(All().origins, [&](const auto& entry) { return QFileInfo(entry.first).path() == top; });
    All().folders.erase(top);
}

QString EntryOf(const QString& backup, const QString& entry)
{
    return Format("%s (%s)", backup, QString(entry).replace('/', '\\'));
}

QString OriginalOf(const QString& path)
{
    const Notes& notes = All();
    if (const auto found = notes.origins.find(Key(path)); found != notes.origins.end())
        return found->second;
    if (QFileInfo::exists(path))
        return path;
    // A file that the user's set lacks is named where it would be.
    for (QString folder = QFileInfo(Key(path)).path(); folder.size() > 1; folder = QFileInfo(folder).path()) {
        const auto found = notes.folders.find(folder);
        if (found == notes.folders.end())
            continue;
        // The key is the path in small letters, of the same length.
        const QString within = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).mid(folder.size() + 1);
        const QString original = found->second.original;
        if (found->second.backup)
            return EntryOf(original, within);
        // The user's folder may be a copy too, of a backup's.
        return Key(original) == folder ? path : OriginalOf(QDir(original).filePath(within));
    }
    return path;
}

void NoteUnreadableFile(const QString& path)
{
    if (const QString original = OriginalOf(path); !All().unreadableFiles.contains(original))
        All().unreadableFiles << original;
}

QStringList UnreadableFiles()
{
    return All().unreadableFiles;
}

void NoteUnreadable(const QString& path, int number, const QString& outcome)
{
    NoteUnreadableFile(path);
    All().records << Format("%s, record %d: %s", OriginalOf(path), number, outcome);
}

QString AttendanceLeftEmpty(const QString& type, const QString& date)
{
    return Format("the attendance at the %s of %s was left empty", type.isEmpty() ? "activity" : type,
                  CDate8(date).Display());
}

void NoteFailedArea(const QString& area)
{
    // The prompts set the files of an area one below the other.
    const QString name = QString(area).replace("\n\t", ", ");
    if (!All().areas.contains(name))
        All().areas << name;
}

void ClearConversionNotes()
{
    All().areas.clear();
    All().records.clear();
    All().unreadableFiles.clear();
}

QStringList UnreadRecords()
{
    return All().records;
}

QString ConversionNotes()
{
    const Notes& notes = All();
    QString text;
    if (!notes.areas.isEmpty())
        text += "\n\nThese areas could not be converted:\n\n\t" + notes.areas.join("\n\t");
    if (!notes.records.isEmpty())
        text += "\n\n" + RecordsLeftBlank(notes.records.size()) + " They are listed below, with what became of each.";
    return text;
}

QString RecordsLeftBlank(qsizetype count)
{
    return count == 1 ? QString("1 record could not be read and was left blank.")
                      : Format("%d records could not be read and were left blank.", count);
}

QString RunEnded(const QString& set)
{
    const Notes& notes = All();
    if (notes.areas.isEmpty() && notes.records.isEmpty())
        return Format("%s data conversion complete", set);
    if (notes.areas.isEmpty())
        return Format("%s data conversion finished, but %s They are listed below, with what became of each.", set,
                      RecordsLeftBlank(notes.records.size()));
    return Format("%s data conversion finished, but not everything could be converted.%s", set, ConversionNotes());
}
