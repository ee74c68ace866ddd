#include "lanternova/exchange/delimited/delimited_reader.h"

#include "kvl/foundation/text/characters.h"

namespace {

constexpr qsizetype LongestLine = 19999;
constexpr qsizetype MostValues = 300;
constexpr qsizetype LongestValue = 399;

class Reader {
public:
    Reader(QStringView text, QChar separator) : text(text), separator(separator) {}

    bool AtEnd() const { return at >= text.size(); }

    QStringList Record()
    {
        QStringList values;
        lineLimit = at + LongestLine;
        for (;;) {
            QString value;
            if (!Quoted(value))
                value = Plain();
            if (values.size() < MostValues)
                values << RemoveChars(value.left(LongestValue), " ");
            if (at < lineLimit && At(separator)) {
                ++at;
                continue;
            }
            if (at < text.size() && LineEndsAt(at))
                at += text[at] == '\r' ? 2 : 1;
            return values;
        }
    }

private:
    bool At(QChar c) const { return at < text.size() && text[at] == c; }

    bool LineEndsAt(qsizetype position) const
    {
        return text[position] == '\n' ||
               (text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n');
    }

    // Up to the separator, the line's end or the longest line.
    QString Plain()
    {
        const qsizetype start = at;
        while (at < text.size() && at < lineLimit && text[at] != separator && !LineEndsAt(at))
            ++at;
        return text.sliced(start, at - start).toString();
    }

    // A value in quotes, read when it is closed and what follows the closing quote ends the value.
    bool Quoted(QString& value)
    {
        if (!At('"'))
            return false;
        // The search for the closing quote goes no further than the longest line.
        const QStringView window = text.first(std::min(text.size(), at + 1 + LongestLine));
        QString inside;
        qsizetype from = at + 1;
        qsizetype quote = 0;
        for (;;) {
            quote = window.indexOf(u'"', from);
            if (quote < 0)
                return false;
            inside += window.sliced(from, quote - from);
            if (quote + 1 >= window.size() || window[quote + 1] != '"')
                break;
            inside += '"';
            from = quote + 2;
        }
        qsizetype after = quote + 1;
        while (after < text.size() && text[after] == ' ')
            ++after;
        if (after < text.size() && text[after] != separator && !LineEndsAt(after))
            return false;
        // The lines that the value takes are counted from its last line break on.
        const qsizetype lastBreak = text.sliced(at, after - at).lastIndexOf(u'\n');
        if (lastBreak >= 0)
            lineLimit = at + lastBreak + 1 + LongestLine;
        at = after;
        lineLimit = std::max(lineLimit, at + 1);
        value = std::move(inside);
        return true;
    }

    QStringView text;
    QChar separator;
    qsizetype at = 0;
    qsizetype lineLimit = 0;
};

} // namespace

std::vector<QStringList> ReadDelimitedRecords(QStringView text, QChar separator)
{
    std::vector<QStringList> records;
    Reader reader(text, separator);
    while (!reader.AtEnd())
        records.push_back(reader.Record());
    return records;
}
