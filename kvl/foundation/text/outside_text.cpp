/*
 * Cleans the text in one pass over whole code points, not UTF-16 units, so the cut cannot split a
 * surrogate pair and the length counts code points.
 */
#include "kvl/foundation/text/outside_text.h"

#include <QList>

#include <algorithm>

QString OutsideText(const QString& text, qsizetype most)
{
    QList<char32_t> shown;
    bool blank = true; // no blank at the start
    for (const char32_t character : text.toUcs4()) {
        const QChar::Category kind = QChar::category(character);
        if (QChar::isSpace(character) || kind == QChar::Other_Control || kind == QChar::Other_Format ||
            kind == QChar::Other_Surrogate || kind == QChar::Other_NotAssigned || kind == QChar::Separator_Line ||
            kind == QChar::Separator_Paragraph) {
            // The flag starts out set, so leading blanks vanish as repeated ones do; a trailing
            // one is removed after the loop.
            if (!blank)
                shown << U' ';
            blank = true;
            continue;
        }
        shown << (character == U'"' ? U'\'' : character);
        blank = false;
    }
    if (!shown.isEmpty() && shown.back() == U' ')
        shown.removeLast();
    if (shown.size() > most) {
        // The dots count towards the limit: of 100 characters with a limit of 80, at most 77 stay.
        shown.resize(std::max<qsizetype>(most - 3, 0));
        while (!shown.isEmpty() && shown.back() == U' ')
            shown.removeLast();
        shown << U'.' << U'.' << U'.';
    }
    return QString::fromUcs4(shown.constData(), shown.size());
}
