#pragma once

#include <QString>
#include <QStringList>

// What a conversion run could not carry across, gathered as it goes and told to the user at its end.

// The older files are read from copies in the temporary folder. The user knows them by where they came from: his
// own folder, or his backup and the entry within it.
void NoteOrigin(const QString& copy, const QString& original);
// The files of the folder were brought from the user's folder, or from his backup: a file that is missing among
// them is named where the user's set lacks it.
void NoteCopiedFolder(const QString& copies, const QString& original, bool backup);
// Forgets where the copies directly in the folder came from, before new ones are made there.
void ForgetOrigins(const QString& folder);
// The user's own file for a copy, or the path as it is for a file that no copy stands for.
QString OriginalOf(const QString& path);
// The name of an entry of a backup, as the user's own file.
QString EntryOf(const QString& backup, const QString& entry);

// A record that could not be read, by its file's own path, and what became of it ("Smith, Tom: kept with his name
// alone").
void NoteUnreadable(const QString& path, int number, const QString& outcome);
// A file of the older set that could not be read, whole or in part, by its own path.
void NoteUnreadableFile(const QString& path);
// The user's own files that could not be read in the run, each once, in the order met.
QStringList UnreadableFiles();
// What became of the attendance of an activity, by its type and its stored date.
QString AttendanceLeftEmpty(const QString& type, const QString& date);
// An area that could not be converted, by its name in the prompts.
void NoteFailedArea(const QString& area);

void ClearConversionNotes();
// Each record that could not be read, with its file and what became of it.
QStringList UnreadRecords();
// What follows the end of a run, or an empty text when everything was converted: the areas that failed, and how many
// records could not be read, which are listed apart.
QString ConversionNotes();
// "12 records could not be read and were left blank."
QString RecordsLeftBlank(qsizetype count);
// The message at the end of a run, for the set ("Active" or "Archive"): with what could not be converted, if any.
QString RunEnded(const QString& set);
