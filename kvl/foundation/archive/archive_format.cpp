#include "kvl/foundation/archive/archive_format.h"

#include <QRegularExpression>

QString GetZipHeader(const QString& name, const QString& version)
{
    return (name + "   " + version).leftJustified(ArchiveHeaderSize, ' ', true);
}

bool IsSafeEntryName(const QString& name)
{
    // A drive, a control character, or a part with nothing but periods and blanks (an absolute name has an empty one).
    static const QRegularExpression unsafe(R"(^.:|[\x00-\x1f]|(^|[/\\])[. ]*([/\\]|$))");
    return name.size() <= decltype(ARCHIVE_ENTRY::name)::Limit && FitsCodePage(name) && !name.contains(unsafe);
}
