#include "lanternova/data/store/conversion_mark.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/platform/safe_file.h"

#include <QFile>

namespace {

QString MarkPath()
{
    return JoinPath(FileDir[DataSet::Program], "Conversion.pending");
}

} // namespace

bool MarkConversionBegun(const UnfinishedConversion& conversion)
{
    const QString path = MarkPath();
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
    const QString path = MarkPath();
    QFile::remove(path + ".~new"); // a mark that was never written
    if (!QFile::exists(path))
        return std::nullopt;
    // A mark that cannot be read still says that the conversion did not finish.
    const QStringList lines = QString::fromUtf8(ReadWholeFile(path).value_or(QByteArray())).split('\n');
    QStringList archives = lines.mid(2);
    archives.removeAll(QString());
    return UnfinishedConversion{.edition = lines.value(0).toInt(), .location = lines.value(1), .archives = archives};
}

bool ClearConversionMark()
{
    const QString path = MarkPath();
    return !QFile::exists(path) || QFile::remove(path);
}
