#pragma once

#include <QStringList>

#include <vector>

// The records of a delimited file, as our export writes them and as a spreadsheet saves them. A record is a line, which
// ends at LF; a CR before the LF is dropped. A value that begins with a double quote runs to its closing quote: a
// doubled quote inside is one quote, and a separator or a line break inside is part of the value, so that such a record
// may take several lines. Blanks may follow the closing quote; a quote that is followed by other text, or that is not
// closed within the longest line, is plain text, as are quotes anywhere else in a value.
//
// A record keeps at most 300 values of 399 characters, and the text of a line beyond 19,999 characters goes on as the
// next record. Each value loses its trailing blanks; an empty value keeps its place.
std::vector<QStringList> ReadDelimitedRecords(QStringView text, QChar separator);
