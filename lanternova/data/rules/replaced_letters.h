#pragma once

#include "kvl/foundation/text/person_fields.h"

#include <QStringList>

// What an import's summary adds for the records whose texts took the nearest letters of the code page: nothing when
// there are none, else a paragraph that names them all.
QString ReplacedLettersNote(const QStringList& records);
// A paragraph of an import's summary that names records: the words, then every one of them.
QString RecordsNote(const QString& words, const QStringList& records);
// A person as the note names him: "Last, First".
QString NoteName(const FULL_NAME& name);
