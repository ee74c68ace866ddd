#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <vector>

// Text in files is Windows-1252. Every byte has a character, so stored bytes survive a round trip.
QString FromCodePage(QByteArrayView bytes);
// The same, added to the end of a text.
void AppendFromCodePage(QString& text, QByteArrayView bytes);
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
    // Some letter had no nearest one, and is a question mark now.
    bool Lost() const;
    // Some letter took a nearest one, or an invisible one went.
    bool Nearer() const;

    // The texts stored on this thread that took letters, took question marks, and took nearest letters.
    struct Counts {
        int any = 0;
        int lost = 0;
        int nearer = 0;
    };

private:
    Counts start;
};

// The text of a file that another program or a spreadsheet wrote: UTF-8 when it begins with its byte-order mark, or
// when it holds bytes above 127, some of them in UTF-8, however many others there are; UTF-16 or UTF-32 when it
// begins with the mark of either byte order; UTF-16 without a mark when every other byte is zero, as in a Latin text;
// otherwise Windows-1252. The mark is no part of the text, nor a second mark behind it. A DOS end-of-file mark after
// the last line goes; one inside, as joining files leaves it, is passed over, and the text read on. In a file of
// UTF-8, each byte that is not is taken alone as a letter of Windows-1252.
struct TextOfFile {
    QString text;
    std::vector<qsizetype> strays;      // where in the text a byte that is not UTF-8 was taken as Windows-1252
    std::vector<qsizetype> endMarks;    // where in the text an end-of-file mark inside it was passed over
    std::vector<qsizetype> addedBreaks; // where a line break was put in for a mark inside a line, ascending
};
TextOfFile ReadTextFile(QByteArrayView bytes);
QString FromTextFile(QByteArrayView bytes);
// A mark inside a line either ended a file that was joined to the next without a line break, or stood inside a value.
// Where insideValue, given the line's text before the mark and after it, says the latter, the line break put in for it
// is taken out again, and the line is read whole without the mark. Gives where each of those marks stood, in the text
// as it is now; the other marks stay between the lines.
std::vector<qsizetype> JoinAtValueMarks(TextOfFile& read,
                                        const std::function<bool(QStringView before, QStringView after)>& insideValue);
// What a file is when it is no text, as the words after "This file is": a spreadsheet's own file, a PDF document, a
// picture or a program by its first bytes, else any file whose text holds a NUL. Empty for a text.
QString NotText(QByteArrayView bytes, QStringView text);

// Line breaks are CR LF in files and LF on the screen.
QString ToStoredLineBreaks(const QString& text);
QString FromStoredLineBreaks(QString text);
