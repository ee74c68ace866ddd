#pragma once

#include "convertln/area_runner.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/widgets/layout.h"
#include "kvl/foundation/widgets/path_field.h"

#include <functional>

// What the conversion dialogs share.

enum class Edition { Lanternova2000 = 0, LanternovaTS = 1, Lanternova2006 = 2 };

// What the dialogs know of an edition that they convert from.
struct EditionFacts {
    int barMaximum;       // the moves of its steps' bars, all together
    QString activeMarker; // the file that "Search for files" looks for
    QString archiveMarker;
    QString folder; // where the edition kept its active data, in the home folder
    QString notes;  // the older installation's notes file, beside that folder
    bool ready;     // its conversion steps are there; else it is offered disabled
};
const EditionFacts& FactsOf(Edition edition);

// What a conversion dialog tells the main dialog once it has closed.
struct ConversionFlags {
    bool converted = false;         // to the end, at least once
    bool errors = false;            // a step could not convert one or more areas
    bool abandoned = false;         // the user chose to leave after a failed area
    int blankRecords = 0;           // records that could not be read, converted empty
    bool stoppedByFullDisk = false; // the whole conversion ended there, and is offered again
};

class CProgressBar;

// Brings the edition's files of the location into the temporary folder and converts them step by step into the
// folder of the set, telling the user of a step that could not convert every area. The location becomes the folder
// that the last step read from (or, for a backup of edition 2006 archives, the first archive unpacked). False when
// the run ends there: staging failed, a folder cannot be made, or the user chose to leave. Before the first file of
// the set's folder is written, beforeWriting is asked whether to go on.
bool ConvertEdition(Edition edition, DataSet set, QString& location, const QString& folder, ConversionFlags& flags,
                    CProgressBar* bar, const std::function<bool()>& beforeWriting = {});

// The conversion steps, each from the editions' files of the temporary folder into the files of the next edition.
enum class Step { From2000, FromTS, From2006 };
// Runs the step into the set's folder; its errors go into the flags. False when the run ends there.
bool RunStep(Step step, DataSet set, const QString& folder, Outcome& outcome, ConversionFlags& flags,
             CProgressBar* bar);

// The one box of a conversion that a full disk has stopped, naming the file that found no room.
void TellConversionStopped(const QString& path);

Radio EditionChoice(const QString& title, int& edition);

// The group in which the user names where the older edition's files are, with the button that searches for them.
Item OlderFilesGroup(FolderField& field, std::function<void()> search);

// Puts the folder that holds the file, under the home folder or on a mounted volume, into the field. False, after
// telling the user, when there is none.
bool SearchForFiles(const FolderField& field, const QString& marker);
