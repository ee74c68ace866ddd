#pragma once

#include <QByteArray>
#include <QString>

// Text in files is Windows-1252. Every byte has a character, so stored bytes survive a round trip.
QString FromCodePage(QByteArrayView bytes);
// A character that the code page lacks becomes '?'.
QByteArray ToCodePage(QStringView text);
// The same, added to the end of bytes.
void AppendCodePage(QByteArray& bytes, QStringView text);
bool FitsCodePage(QStringView text);

// The text in characters that the code page holds: a letter that it lacks becomes the nearest one that it has (ễ e,
// ł l, ś s, đ d), a zero-width or other format character goes, and a character without one becomes none, or goes
// when none is null.
QString NearestLetters(QStringView text, QChar none = '?');

// A stored text of at most limit characters, in nearest letters. A text that needed them is counted for the
// NearestLetterWatch that is alive.
QByteArray StoredText(QStringView text, qsizetype limit);

// Whether a stored text took nearest letters while it lived, on this thread: who brings texts in tells the user.
class NearestLetterWatch {
public:
    NearestLetterWatch();
    bool Replaced() const;

private:
    int start;
};

// The text of a file that another program or a spreadsheet wrote: UTF-8 when it begins with its byte-order mark, or
// when it holds bytes above 127 and is valid UTF-8 throughout; UTF-16 or UTF-32 when it begins with the mark of either
// byte order; otherwise Windows-1252. The mark is no part of the text, nor a second mark behind it.
QString FromTextFile(QByteArrayView bytes);
// What a file is when it is no text, as the words after "This file is": a spreadsheet's own file, a PDF document, a
// picture or a program by its first bytes, else any file whose text holds a NUL. Empty for a text.
QString NotText(QByteArrayView bytes, QStringView text);

// Line breaks are CR LF in files and LF on the screen.
QString ToStoredLineBreaks(const QString& text);
QString FromStoredLineBreaks(QString text);
