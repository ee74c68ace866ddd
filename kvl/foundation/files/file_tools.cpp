/*
 * Lists, finds, measures and erases files, and takes paths apart and joins them. Folder listings
 * come from Entries, which filters names through Matches; ListFiles, wildcard lookups, FileSearch
 * and EraseMatches build on it. Most paths pass through MatchCase before they reach the disk, by
 * way of JoinPath or directly. Failures come back as false or an empty result, and some functions
 * also show a message.
 */
#include "kvl/foundation/files/file_tools.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/volumes.h"

#include <QDateTime>
#include <QDir>

namespace {

// Gives -1 when there is no separator, which GetFileName turns into the whole path and
// GetFolderName into an empty one.
qsizetype LastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

// Only * and ? are special, so that a name with brackets finds itself; letters match in either case. Matched by
// hand: the start lists several folders, and a regular expression was the only one that it made.
bool Matches(QStringView name, QStringView pattern)
{
    // As a plain pattern "*.*" would demand a period, and names without one would be missed.
    if (pattern == u"*.*")
        pattern = u"*";
    const auto same = [](QChar one, QChar other) { return one == other || one.toCaseFolded() == other.toCaseFolded(); };
    // One character: a surrogate pair, as ? takes it, is two.
    const auto width = [&](qsizetype at) {
        return at + 1 < name.size() && name[at].isHighSurrogate() && name[at + 1].isLowSurrogate() ? 2 : 1;
    };
    // star is the place of the last * in the pattern, and starAt is where the name goes on after
    // what that * has taken. With "a*bc" and "abbc", the * first takes nothing, "c" fails against
    // the second "b", the * then takes the first "b", and the rest matches.
    qsizetype at = 0, next = 0, star = -1, starAt = 0;
    while (at < name.size()) {
        // Tested before the literal comparison, so that a * in the pattern is a wildcard even
        // where the name itself has one.
        if (next < pattern.size() && pattern[next] == '*') {
            star = next++;
            starAt = at;
        } else if (next < pattern.size() && pattern[next] == '?') {
            ++next;
            at += width(at);
        } else if (next < pattern.size() && same(pattern[next], name[at])) {
            ++next;
            ++at;
        } else if (star >= 0) { // the last * takes one more character
            next = star + 1;
            at = starAt += width(starAt);
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which can stand for nothing, may remain; a left-over ?
    // or letter means no match.
    while (next < pattern.size() && pattern[next] == '*')
        ++next;
    return next == pattern.size();
}

// The default kinds include System so that links whose target is gone are listed too; EraseMatches
// could not empty a folder that kept one.
QFileInfoList Entries(const QString& folder, const QString& pattern,
                      QDir::Filters kinds = QDir::AllEntries | QDir::System)
{
    if (folder.isEmpty()) // QDir would take the current folder
        return {};
    QFileInfoList entries =
        QDir(MatchCase(folder))
            .entryInfoList(kinds | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    entries.removeIf([&](const QFileInfo& entry) { return !Matches(entry.fileName(), pattern); });
    return entries;
}

// One search, whose result lasts from one Walk to the next, so that several roots can be searched
// as one. found is the folder that holds the file, not the file's path; written means something
// only once found is set.
struct FileSearch {
    QString name;
    bool newest = false;
    std::optional<QString> found;
    QDateTime written;

    void Walk(const QString& folder)
    {
        // Without newest, the first hit also ends the walks still to come in the folders above and
        // in later roots.
        if (found && !newest)
            return;
        const QFileInfoList entries = Entries(folder, "*", QDir::AllEntries | QDir::NoSymLinks);
        for (const QFileInfo& entry : entries) {
            // Of two copies written at the same moment, the one met first stays.
            if (entry.isFile() && Matches(entry.fileName(), name) && (!found || entry.lastModified() > written)) {
                found = entry.path();
                written = entry.lastModified();
            }
        }
        // Sub-folders come after all of the folder's own files, so a copy higher up wins over one
        // below it. System folders are passed over only directly under the root.
        for (const QFileInfo& entry : entries)
            if (entry.isDir() && !(folder == "/" && IsSystemFolder(entry.filePath())))
                Walk(entry.filePath());
    }
};

// Stops at the first entry that cannot be erased; what went before stays erased. The pattern
// applies to the top level only: a matching sub-folder is emptied with "*", since rmdir removes
// only empty folders.
bool EraseMatches(const QString& folder, const QString& pattern, bool subFolders)
{
    return std::ranges::all_of(Entries(folder, pattern), [&](const QFileInfo& entry) {
        // The link test comes first because isDir follows a link, and a link to a folder would
        // otherwise have that folder's content erased.
        if (entry.isSymLink() || !entry.isDir())
            return QFile::remove(entry.filePath());
        return !subFolders || (EraseMatches(entry.filePath(), "*", true) && QDir().rmdir(entry.filePath()));
    });
}

} // namespace

void ShowProgress(const Progress& progress, const QString& text)
{
    if (progress)
        progress(text);
}

QString GetFileName(const QString& path)
{
    return path.mid(LastSeparator(path) + 1);
}

QString GetFolderName(const QString& path)
{
    const qsizetype separator = LastSeparator(path);
    // "/a" gives "/", "/a/b" gives "/a", and a bare "a" gives an empty text.
    return separator == 0 && path[0] == '/' ? "/" : path.left(std::max<qsizetype>(separator, 0));
}

QString TrimFolder(const QString& folder)
{
    const QString trimmed = RemoveChars(folder, "/\\ ", " ");
    return trimmed.isEmpty() && folder.contains('/') ? "/" : trimmed;
}

QString JoinPath(const QString& folder, const QString& name)
{
    // No slash is added after a folder that ends in one, such as the root, or beside an empty
    // part, which would turn a bare name into a path from the root.
    const bool joined = folder.isEmpty() || name.isEmpty() || folder.endsWith('/');
    return MatchCase(folder + (joined ? "" : "/") + QString(name).replace('\\', '/'));
}

QString CleanFileName(QString name, bool underscores)
{
    const QString unwanted = "/\\:*?\"<>| ";
    return RemoveChars(ConvertChars(name, unwanted, QString(unwanted.size(), underscores ? '_' : ' ')), " ", " ");
}

bool MatchesWildcard(const QString& name, const QString& pattern)
{
    return Matches(name, pattern);
}

QStringList ListFiles(const QString& folder, const QString& patterns)
{
    QStringList names;
    for (const QString& pattern : patterns.split(',', Qt::SkipEmptyParts))
        for (const QFileInfo& file : Entries(folder, pattern, QDir::Files))
            names << file.fileName();
    // A file that matches several patterns keeps its first place.
    names.removeDuplicates();
    return names;
}

bool FileExists(const QString& folder, const QString& name, bool report)
{
    const QString path = JoinPath(folder, name);
    const QString last = GetFileName(path);
    // Only the last part of the path may hold wildcards; in the folder part they are taken as
    // ordinary characters.
    const bool wild = last.contains('*') || last.contains('?');
    const bool exists = wild ? !Entries(GetFolderName(path), last).isEmpty() : QFileInfo::exists(path);
    if (!exists && report)
        Error(last, "File Not Found");
    return exists;
}

bool FilesExist(const QString& folder, DataSet set)
{
    const char* kind = set == DataSet::Active ? "Active" : set == DataSet::Archive ? "Archive" : "";
    // The user is asked only when a file of the set is there; without one the answer is false at
    // once.
    return FileExists(folder, '*' + FileExt[set]) &&
           !YesNo(Format("Folder contains %s data files. Do you wish to overwrite them?", kind), "Overwrite Files?",
                  false);
}

qint64 GetFileSize(const QString& name, const QString& folder)
{
    return QFileInfo(JoinPath(folder, name)).size();
}

std::optional<QString> FindFile(const QString& name, const QString& folder, bool newest)
{
    FileSearch search{name, newest};
    search.Walk(TrimFolder(folder));
    return search.found;
}

std::optional<QString> FindFileAllDrives(const QString& name, bool newest)
{
    // One search serves all roots, so newest compares copies across drives.
    FileSearch search{name, newest};
    for (const QString& root : SearchRoots(VolumeKind::Fixed))
        search.Walk(root);
    return search.found;
}

bool MakeDirectory(const QString& folder)
{
    if (MakePrivateFolder(MatchCase(folder)))
        return true;
    Error("Unable to create folder.");
    return false;
}

void TurnOffReadOnlyFlag(const QString& path)
{
    if (const QFileInfo file(path); file.isFile() && !file.permission(QFile::WriteOwner))
        QFile::setPermissions(path, file.permissions() | QFile::WriteOwner);
}

bool EraseFiles(const QString& folder, const QString& pattern, bool subFolders, const Progress& progress)
{
    ShowProgress(progress, "Erasing Files...");
    const QString path = MatchCase(TrimFolder(folder));
    const QFileInfo place(path);
    // The canonical path also catches spellings such as "/data/..", which lead to the root. A
    // folder that does not exist passes and gives true, as there is nothing to erase.
    return !path.isEmpty() && !place.isSymLink() && place.canonicalFilePath() != "/" &&
           EraseMatches(path, pattern, subFolders);
}

bool EraseFolder(const QString& folder)
{
    const QString path = MatchCase(TrimFolder(folder));
    if (QFileInfo(path).isSymLink())
        return QFile::remove(path);
    // EraseFiles refuses an empty path and the root, so rmdir is not tried on them. A folder that
    // was missing from the start counts as gone.
    return EraseFiles(path, "*.*", true) && (!QFileInfo::exists(path) || QDir().rmdir(path));
}

bool WipeFile(const QString& path)
{
    // The blanks cover the file's present length. The file is deleted only if writing them
    // succeeded; otherwise it stays.
    return WriteAt(path, 0, QByteArray(QFileInfo(path).size(), ' ')) == FileResult::Done && QFile::remove(path);
}

bool CheckDiskSpace(qint64 bytes, const QString& target)
{
    const std::optional<qint64> room = FreeBytes(target);
    // The file must leave some room over: 1000 bytes do not fit where exactly 1000 are free.
    return !room || bytes < *room;
}

QString DiskFullText(const QString& path)
{
    return Format("The disk is full. There is no room for\n\n%s\n\nFree some space on that disk, then try again.",
                  path);
}

bool DiskFull(const QString& path, const QString& title)
{
    Error(DiskFullText(path), title);
    return false;
}

QString NoSpaceText(const QString& file)
{
    // Kilobytes are rounded down but are at least 1: 500 bytes show as 1, and 5000 as 4.
    return Format("Insufficient space to copy file:\t\n\n%s\n(%d KB required)", file,
                  std::max<qint64>(GetFileSize(file) / 1024, 1));
}

bool CheckDiskSpace(const QString& file, const QString& target, bool report)
{
    // A missing file has size 0 and so passes on any volume with free room; the copy itself must
    // find that it is missing.
    const qint64 size = GetFileSize(file);
    if (CheckDiskSpace(size, target))
        return true;
    if (report)
        Message(NoSpaceText(file));
    return false;
}
