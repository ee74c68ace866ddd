#pragma once

#include <QStringList>

#include <optional>
#include <vector>

// The records of a delimited file, as our export writes them and as a spreadsheet saves them. A record is a line, which
// ends at LF, CR LF or a CR alone. A value that begins with a double quote runs to its closing quote: a doubled quote
// inside is one quote, and a separator or a line break inside is part of the value, so that such a record may take
// several lines. Blanks may follow the closing quote; a quote that is followed by other text, or that is never closed,
// is plain text, as are quotes anywhere else in a value.
//
// A record keeps at most 300 values, each without its trailing blanks; an empty value keeps its place. A line, or a
// value in quotes, longer than 19,999 characters is read to its end and given without values, never as several records.
struct DelimitedRecord {
    QStringList values;
    int line = 1;            // where the record begins, counted from 1 as a text editor counts
    bool tooLong = false;    // a line or a quoted value was longer than the longest: the record has no values
    bool blank = true;       // every value is empty or blanks, also when the values were not made
    bool plainQuote = false; // a value began with a quote that was not closed before a separator: plain text
    qsizetype begin = 0;     // where in the text the record begins, and where the next one does
    qsizetype end = 0;
};

class DelimitedReader {
public:
    static constexpr qsizetype LongestLine = 19999;
    static constexpr int MostValues = 300;

    DelimitedReader(QStringView text, QChar separator) : text(text), separator(separator) {}

    bool AtEnd() const { return at >= text.size(); }
    // The next record; one that is only passed over is read without making its values.
    DelimitedRecord Next(bool withValues = true);
    // The next record, its values left where they stand in the text, for a pass that only looks at some: a quoted one
    // without its quotes, a doubled quote inside still two.
    DelimitedRecord Next(std::vector<QStringView>& values);

private:
    bool At(QChar c) const { return at < text.size() && text[at] == c; }
    bool AtLineEnd() const { return at < text.size() && (text[at] == '\n' || text[at] == '\r'); }
    DelimitedRecord Read(QStringList* values, std::vector<QStringView>* views);
    void PassLineEnd();
    QStringView Plain();
    // A value in quotes, as it stands between them; nothing, reading nothing, when the quote is plain text.
    std::optional<QStringView> Quoted(bool& tooLong);
    // Counts the line breaks from the reading position to end, and moves there.
    void MoveTo(qsizetype end);

    QStringView text;
    QChar separator;
    qsizetype at = 0;
    qsizetype lineStart = 0;
    int line = 1;
    qsizetype unquotedFrom = -1; // no quote follows this position, once a search has found none
};

std::vector<QStringList> ReadDelimitedRecords(QStringView text, QChar separator);
