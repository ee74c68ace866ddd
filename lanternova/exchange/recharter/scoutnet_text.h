#pragma once

#include "kvl/foundation/text/person_fields.h"

// Names and addresses as the council's system takes them: accented letters as their plain letters, only the characters
// that it accepts, words in capitals
// re-cased, no titles or suffixes in first, last and nick names, and postal abbreviations without periods. These
// change the loaded records only; what is stored keeps its text.

// "MCDONALD" is "McDonald"; a word with a digit or a small letter stays as it is.
QString RecaseWord(const QString& word);
// With drop, titles and suffixes are left out, unless nothing else is left.
QString NormalizeNamePart(const QString& text, bool drop);
QString NormalizeAddressLine(const QString& text);

void NormalizeNameFields(FULL_NAME& name);
// A military city gets the country "US".
void NormalizeAddressFields(ADDRESS& address);
