#pragma once

#include <QString>

// Tests and cleaning by sets of characters. Digits and letters are those of ASCII; case counts.

inline constexpr char DigitSet[] = "0123456789";

bool IsDigit(QChar character);
bool IsLetter(QChar character);
bool InString(QChar character, const QString& set, bool addDigits = false, bool addLetters = false);

// All three are true for an empty text.
bool AllInList(const QString& text, const QString& extra, bool digits, bool letters);
bool AllAlpha(const QString& text);
bool AllDigits(const QString& text, bool allowMinus = false);

int GetCharCount(const QString& text, const QString& set);

// With keep, only the characters of the set; without, all the others.
QString FilterString(QString text, const QString& set, bool keep);
QString DigitsOf(const QString& text);
QString RemoveChars(const QString& text, const QString& trailing, const QString& leading = {});
// Replaces each character of "from" by its fellow in "to"; one that has none ends the text.
QString ConvertChars(QString text, const QString& from, const QString& to = {});

// Texts from outside (files of other programs, pasted text) as the fields keep them. A one-line text has a blank for
// each tab and line break; a many-line text keeps its line breaks, as CR LF, and has a blank for each tab. Both drop
// every other control character. A text that has none comes back as it is.
QString OneLineText(const QString& text);
// The same with a separator for each tab and line break, for a field that holds a list: its lines stay apart.
QString OneLineList(const QString& text, QStringView separator);
QString ManyLineText(const QString& text);
bool HasControlCharacters(QStringView text);

// One asterisk for each character, 49 at most.
QString ProtectField(const QString& text);
