#pragma once

#include "kvl/foundation/text/person_fields.h"

#include <QStringList>

#include <limits>
#include <optional>
#include <span>

struct ParseOptions {
    bool keepEmpty = false;                         // empty pieces count too, and every piece loses its trailing blanks
    int maxCount = std::numeric_limits<int>::max(); // the text after so many pieces is ignored
    int maxLength = std::numeric_limits<int>::max(); // longer pieces are cut
};

// Splits a text at each of the delimiter characters. QStringList::value gives "" for a piece that is not there.
QStringList ParseString(const QString& text, const QString& delimiters, const ParseOptions& options = {});

// Reads a freely written phone number. The type, and the parts that the text lacks, stay as they are.
void ParsePhone(const QString& text, PHONE_NUMBER& phone);
// The simpler reading of "(555) 123-4567", without an extension. An empty area code becomes DefaultAreaCode.
void ParseAreaCode(const QString& text, PHONE_NUMBER& phone);

// Reads "St. Louis, MO 63101" into city, state and ZIP. Gives what is left over: nothing, or the whole line, and
// then the three fields are empty.
QString ParseAddress(const QString& line, ADDRESS& address);

// Mends common slips in the address. True when it then has a period somewhere after an at sign.
bool ValidateEmail(QString& address);

// The columns of fields that lie end to end in a line.
struct FieldColumns {
    int start = 0;
    int stop = 0;
};
std::vector<FieldColumns> SetStartStop(std::span<const int> lengths, int firstColumn);
