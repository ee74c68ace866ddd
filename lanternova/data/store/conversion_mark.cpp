/*
 * Keeps a small text file for as long as a conversion is unfinished: the edition on its first
 * line, the older files' location on the second, then one archive folder to a line.
 * MarkConversionBegun writes it, FindUnfinishedConversion parses it again and ClearConversionMark
 * removes it. A file that is there but does not parse still counts as an unfinished conversion,
 * with readable false.
 */
#include "lanternova/data/store/conversion_mark.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"

#include <QFile>
#include <QFileInfo>

QString ConversionMarkPath()
{
    return JoinPath(FileDir[DataSet::Program], ConversionMarkName);
}

bool UnfinishedConversion::LocationGone() const
{
    // An unreadable mark has no location to look for, so it is not reported as gone.
    return readable && !QFileInfo(MatchCase(location)).isDir();
}

QString OlderFilesOf(const UnfinishedConversion& conversion)
{
    if (!conversion.readable)
        return Format("Where the files of your previous version were cannot be read from %s, the note that Lanternova "
                      "keeps of the stopped conversion. If you still have them, the conversion asks where they are.",
                      ConversionMarkPath());
    if (conversion.LocationGone())
        return Format("The files of your previous version were in %s, which is no longer there. If you have them "
                      "elsewhere, the conversion asks where they are.",
                      conversion.location);
    return "The files of your previous version are as they were.";
}

bool MarkConversionBegun(const UnfinishedConversion& conversion)
{
    const QString path = ConversionMarkPath();
    // FindUnfinishedConversion goes by position: edition 3 with one archive gives three lines,
    // "3", the location and the archive.
    const QStringList lines =
        QStringList{QString::number(conversion.edition), conversion.location} + conversion.archives;
    if (ReplaceFile(path, (lines.join('\n') + '\n').toUtf8()))
        return true;
    if (LackedRoom())
        return DiskFull(path, "Convert Data");
    Error(path, "Unable to Write File");
    return false;
}

std::optional<UnfinishedConversion> FindUnfinishedConversion()
{
    const QString path = ConversionMarkPath();
    QFile::remove(path + ".~new"); // a mark that was never written
    if (!QFile::exists(path))
        return std::nullopt;
    // A mark that cannot be read still says that the conversion did not finish, though not where it came from.
    const std::optional<QByteArray> content = ReadWholeFile(path);
    // Content that could not be read becomes an empty text, whose first line is no number, so
    // numbered ends up false.
    const QStringList lines = QString::fromUtf8(content.value_or(QByteArray())).split('\n');
    bool numbered = false;
    const int edition = lines.value(0).toInt(&numbered);
    QStringList archives = lines.mid(2);
    // The newline at the end of the file leaves an empty string after the split, which is no
    // archive.
    archives.removeAll(QString());
    const bool readable = content && numbered && edition >= 0 && !lines.value(1).trimmed().isEmpty();
    return UnfinishedConversion{.edition = readable ? edition : 0,
                                .location = readable ? lines.value(1) : QString(),
                                .archives = archives,
                                .readable = readable};
}

bool ClearConversionMark()
{
    const QString path = ConversionMarkPath();
    // A mark that is not there counts as cleared, so a second call succeeds too.
    return !QFile::exists(path) || QFile::remove(path);
}
