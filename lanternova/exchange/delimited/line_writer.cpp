/*
 * Builds the lines of an exchange file in memory and writes them out in one go. Field appends a
 * value to the current line, EndLine closes it, and SaveBytes puts the collected bytes on disk
 * through SafeFile, reporting success only when every byte was written and the commit succeeded.
 */
#include "lanternova/exchange/delimited/line_writer.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"

LineWriter::LineWriter(QChar delimiter, Unsafe unsafe, int longestValue)
    : delimiter(delimiter), unsafe(unsafe), longestValue(longestValue)
{
}

QString LineWriter::Clean(const QString& value) const
{
    // The value is cut before the marks are taken out, so with Drop it can end up shorter than the
    // limit.
    QString clean = value.left(longestValue);
    for (const QChar bad : {delimiter, QChar('\r'), QChar('\n')}) {
        if (unsafe == Unsafe::Blank)
            clean.replace(bad, ' ');
        else
            clean.remove(bad);
    }
    return clean;
}

void LineWriter::Field(const QString& value)
{
    // The delimiter goes in front of every field but the first, so an empty value still keeps its
    // column.
    if (fields++ > 0)
        AppendCodePage(bytes, QStringView(&delimiter, 1));
    // Most values are short and plain, and are taken as they are.
    const auto cut = [&](QChar c) { return c == delimiter || c == u'\r' || c == u'\n'; };
    if (value.size() <= longestValue && std::ranges::none_of(value, cut))
        AppendCodePage(bytes, value);
    else
        AppendCodePage(bytes, Clean(value));
}

void LineWriter::EndLine(bool trailing)
{
    // A line without fields gets no delimiter, even with trailing.
    if (trailing && fields > 0)
        AppendCodePage(bytes, QStringView(&delimiter, 1));
    bytes += "\r\n";
    fields = 0;
}

void LineWriter::PlainLine(const QString& text)
{
    // The field count is left alone, so this belongs between lines, after EndLine.
    AppendCodePage(bytes, text);
    bytes += "\r\n";
}

LineWriter::Saved LineWriter::SaveBytes(const QString& path, const QByteArray& bytes, const QString& createFailure,
                                        const QString& writeFailure)
{
    SafeFile file(path);
    if (!file.isOpen()) {
        Error(createFailure);
        return Saved::NotCreated;
    }
    if (file.write(bytes) != bytes.size() || !file.Commit()) {
        Error(writeFailure);
        return Saved::Failed;
    }
    return Saved::Done;
}
