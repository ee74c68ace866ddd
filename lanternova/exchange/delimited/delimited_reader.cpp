#include "lanternova/exchange/delimited/delimited_reader.h"

#include "kvl/foundation/text/characters.h"

namespace {

constexpr qsizetype MostValues = 300;

} // namespace

DelimitedRecord DelimitedReader::Next(bool withValues)
{
    DelimitedRecord record;
    record.line = line;
    record.begin = at;
    lineStart = at;
    for (;;) {
        QString quoted;
        const bool isQuoted = Quoted(quoted, record.tooLong);
        const QStringView plain = isQuoted ? QStringView() : Plain();
        if (at - lineStart > LongestLine)
            record.tooLong = true;
        if (record.blank && !(isQuoted ? QStringView(quoted) : plain).trimmed().isEmpty())
            record.blank = false;
        if (withValues && !record.tooLong && record.values.size() < MostValues)
            record.values << RemoveChars(isQuoted ? quoted : plain.toString(), " ");
        if (At(separator)) {
            ++at;
            continue;
        }
        PassLineEnd();
        break;
    }
    if (record.tooLong) {
        record.values.clear();
        record.blank = false;
    }
    record.end = at;
    return record;
}

void DelimitedReader::PassLineEnd()
{
    if (AtEnd())
        return;
    if (At('\r'))
        ++at;
    if (At('\n'))
        ++at;
    ++line;
    lineStart = at;
}

QStringView DelimitedReader::Plain()
{
    const qsizetype start = at;
    while (at < text.size() && text[at] != separator && !AtLineEnd())
        ++at;
    return text.sliced(start, at - start);
}

void DelimitedReader::MoveTo(qsizetype end)
{
    for (; at < end; ++at) {
        if (text[at] == '\n' || (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n'))) {
            ++line;
            lineStart = at + 1;
        }
    }
}

bool DelimitedReader::Quoted(QString& value, bool& tooLong)
{
    if (!At('"') || (unquotedFrom >= 0 && at + 1 >= unquotedFrom))
        return false;
    // The closing quote: the first that is not doubled.
    const auto closing = [&](qsizetype from, qsizetype end) {
        for (qsizetype i = from; i < end; ++i) {
            if (text[i] != '"')
                continue;
            if (i + 1 < text.size() && text[i + 1] == '"')
                ++i;
            else
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype window = std::min(text.size(), at + 1 + LongestLine + 1);
    qsizetype close = closing(at + 1, window);
    if (close < 0 && window < text.size()) {
        // A quote past the longest value: the value is read to it and refused, so that it makes no records.
        if (text.indexOf(u'"', window) < 0) {
            unquotedFrom = window;
            return false;
        }
        close = closing(window, text.size());
        if (close < 0)
            return false;
        MoveTo(close + 1);
        tooLong = true;
        return true;
    }
    if (close < 0)
        return false;
    qsizetype after = close + 1;
    while (after < text.size() && text[after] == ' ')
        ++after;
    if (after < text.size() && text[after] != separator && text[after] != '\n' && text[after] != '\r')
        return false;
    value = text.sliced(at + 1, close - at - 1).toString().replace("\"\"", "\"");
    MoveTo(after);
    return true;
}

std::vector<QStringList> ReadDelimitedRecords(QStringView text, QChar separator)
{
    std::vector<QStringList> records;
    DelimitedReader reader(text, separator);
    while (!reader.AtEnd())
        records.push_back(reader.Next().values);
    return records;
}
