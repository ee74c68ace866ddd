/*
 * Cuts a text into records in one forward pass. Both forms of Next go through Read, which takes a
 * value at a time from Quoted or, when that declines, from Plain, and finishes the record with
 * PassLineEnd. The position, the line count and the start of the current line are shared by all of
 * these, so one reader gives its records in order, until AtEnd.
 */
#include "lanternova/exchange/delimited/delimited_reader.h"

#include "kvl/foundation/text/characters.h"

DelimitedRecord DelimitedReader::Next(bool withValues)
{
    QStringList values;
    DelimitedRecord record = Read(withValues ? &values : nullptr, nullptr);
    record.values = std::move(values);
    return record;
}

DelimitedRecord DelimitedReader::Next(std::vector<QStringView>& values)
{
    values.clear();
    return Read(nullptr, &values);
}

DelimitedRecord DelimitedReader::Read(QStringList* values, std::vector<QStringView>* views)
{
    DelimitedRecord record;
    record.line = line;
    record.begin = at;
    lineStart = at;
    for (;;) {
        const bool quote = At('"');
        const std::optional<QStringView> quoted = Quoted(record.tooLong);
        if (quote && !quoted)
            record.plainQuote = true;
        const QStringView value = quoted ? *quoted : Plain();
        // MoveTo sets lineStart anew at a break inside quotes, so a record of several lines is
        // measured by the line its value ends on, not by their sum.
        if (at - lineStart > LongestLine)
            record.tooLong = true;
        if (record.blank && !value.trimmed().isEmpty())
            record.blank = false;
        if (values && !record.tooLong && values->size() < MostValues)
            *values << RemoveChars(quoted ? value.toString().replace("\"\"", "\"") : value.toString(), " ");
        if (views && !record.tooLong && std::ssize(*views) < MostValues)
            views->push_back(value);
        if (At(separator)) {
            ++at;
            continue;
        }
        PassLineEnd();
        break;
    }
    if (record.tooLong) {
        if (values)
            values->clear();
        if (views)
            views->clear();
        // Keeps a refused record from passing for an empty line.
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
        // A CR before an LF is not counted, so that CR LF makes one line.
        if (text[at] == '\n' || (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n'))) {
            ++line;
            lineStart = at + 1;
        }
    }
}

std::optional<QStringView> DelimitedReader::Quoted(bool& tooLong)
{
    // Once a search to the end of the text has found no quote, later quotes need no search of
    // their own.
    if (!At('"') || (unquotedFrom >= 0 && at + 1 >= unquotedFrom))
        return std::nullopt;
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
    // For a quote at position 0 the window ends before 20001: a closing quote at 20000 still fits
    // and leaves a value of 19,999 characters.
    const qsizetype window = std::min(text.size(), at + 1 + LongestLine + 1);
    qsizetype close = closing(at + 1, window);
    if (close < 0 && window < text.size()) {
        // A quote past the longest value: the value is read to it and refused, so that it makes no records.
        if (text.indexOf(u'"', window) < 0) {
            unquotedFrom = window;
            return std::nullopt;
        }
        close = closing(window, text.size());
        if (close < 0)
            return std::nullopt;
        MoveTo(close + 1);
        tooLong = true;
        return QStringView();
    }
    if (close < 0)
        return std::nullopt;
    qsizetype after = close + 1;
    while (after < text.size() && text[after] == ' ')
        ++after;
    // Other text after the closing quote, as in "ab"c, makes the whole value plain. The position
    // has not moved yet, so Plain starts again at the opening quote.
    if (after < text.size() && text[after] != separator && text[after] != '\n' && text[after] != '\r')
        return std::nullopt;
    const QStringView value = text.sliced(at + 1, close - at - 1);
    MoveTo(after);
    return value;
}

std::vector<QStringList> ReadDelimitedRecords(QStringView text, QChar separator)
{
    std::vector<QStringList> records;
    DelimitedReader reader(text, separator);
    while (!reader.AtEnd())
        records.push_back(reader.Next().values);
    return records;
}
