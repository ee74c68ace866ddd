/*
 * Keeps export formats as binary files of a fixed layout. WriteExportFormat fills an EXPORT_FORMAT
 * and replaces the file with it; ReadExportFormat checks such a record and turns it back into an
 * ExportFormat. Numbers are little-endian and names are in the code page, so both directions must
 * change together.
 */
#include "lanternova/exchange/delimited/export_formats.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"

#include <QtEndian>

#include <cstring>

namespace {

struct EXPORT_FORMAT {
    std::int32_t fieldNames;
    std::int32_t tabs;
    std::int32_t kind;
    std::int32_t rankCompletionOnly;
    std::int32_t fullYear;
    char unused20[80];
    char names[20000]; // each name is followed by TAB and LF; zero-terminated
};
// Five numbers of 4 bytes and 80 unused bytes put the names at 100; 20000 more make 20100. Another
// layout would not read the files already saved.
static_assert(sizeof(EXPORT_FORMAT) == 20100 && offsetof(EXPORT_FORMAT, names) == 100);

constexpr int KindCount = 13;

bool IsFlag(std::int32_t value)
{
    return value == 0 || value == 1;
}

} // namespace

QString ExportFormatPath(const QString& name)
{
    return CustomFolder() + "/" + name + ".xpt";
}

std::optional<ExportFormat> ReadExportFormat(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    EXPORT_FORMAT stored;
    // A shorter file leaves the record unset; the size test below comes before the tests that read
    // it.
    if (bytes && bytes->size() >= qsizetype(sizeof stored))
        std::memcpy(&stored, bytes->constData(), sizeof stored);
    const auto value = [](std::int32_t raw) { return qFromLittleEndian(raw); };
    if (!bytes || bytes->size() < qsizetype(sizeof stored) || !IsFlag(value(stored.fieldNames)) ||
        !IsFlag(value(stored.tabs)) || value(stored.kind) < 0 || value(stored.kind) >= KindCount ||
        !IsFlag(value(stored.rankCompletionOnly)) || !IsFlag(value(stored.fullYear)) ||
        std::memchr(stored.names, 0, sizeof stored.names) == nullptr) {
        Message("Unable to read the export format. The file may be damaged.");
        return std::nullopt;
    }
    ExportFormat format{value(stored.fieldNames),         value(stored.tabs),     value(stored.kind),
                        value(stored.rankCompletionOnly), value(stored.fullYear), {}};
    const QStringList lines =
        FromCodePage(QByteArrayView(stored.names, qsizetype(std::strlen(stored.names)))).split('\n');
    for (const QString& line : lines) {
        // The LF after the last name leaves an empty piece, which is skipped.
        if (format.names.size() < ExportFormat::MaxNames && !line.isEmpty())
            format.names << line.section('\t', 0, 0);
    }
    return format;
}

bool WriteExportFormat(const QString& path, const ExportFormat& format)
{
    QByteArray names;
    for (const QString& name : format.names)
        names += ToCodePage(name.left(49)) + "\t\n";
    // Zeroed, so that the unused bytes are defined and the names end in a zero.
    EXPORT_FORMAT stored{};
    // One byte must remain for that zero: 19,999 bytes of names fit, 20,000 do not.
    if (names.size() >= qsizetype(sizeof stored.names)) {
        Message("There are too many fields in the list to save it as an export format.");
        return false;
    }
    stored.fieldNames = qToLittleEndian<std::int32_t>(format.fieldNames);
    stored.tabs = qToLittleEndian<std::int32_t>(format.tabs);
    stored.kind = qToLittleEndian<std::int32_t>(format.kind);
    stored.rankCompletionOnly = qToLittleEndian<std::int32_t>(format.rankCompletionOnly);
    stored.fullYear = qToLittleEndian<std::int32_t>(format.fullYear);
    std::memcpy(stored.names, names.constData(), std::size_t(names.size()));
    if (!ReplaceFile(path, QByteArrayView(reinterpret_cast<const char*>(&stored), sizeof stored))) {
        Message("Unable to create file. File name may be invalid.");
        return false;
    }
    return true;
}
