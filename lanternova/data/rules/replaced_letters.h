#pragma once

#include "kvl/foundation/text/person_fields.h"
#include "kvl/platform/code_page.h"

#include <QStringList>

// What an import's summary adds for the records whose texts took the nearest letters of the code page: nothing when
// there are none, else a paragraph that names them all.
QString ReplacedLettersNote(const QStringList& records);
// The records of an import whose texts took the nearest letters, and apart from them those whose letters had none and
// now hold question marks: each a paragraph of the summary.
struct ReplacedLetters {
    QStringList nearer;
    QStringList lost;

    void Add(const NearestLetterWatch& letters, const QString& record);
    QString Note() const;
};
// A paragraph of an import's summary that names records: the words, then every one of them.
QString RecordsNote(const QString& words, const QStringList& records);
// A person as the note names him: "Last, First".
QString NoteName(const FULL_NAME& name);
