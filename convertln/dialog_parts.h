#pragma once

#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/widgets/path_field.h"

// What the conversion dialogs share.

// The editions that can be converted from; only edition 2006 is offered so far.
enum class Edition { Lanternova2000 = 0, LanternovaTS = 1, Lanternova2006 = 2 };

// What a conversion dialog tells the main dialog once it has closed.
struct ConversionFlags {
    bool converted = false; // to the end, at least once
    bool errors = false;    // a step could not convert one or more areas
    bool abandoned = false; // the user chose to leave after a failed area
};

class CProgressBar;

// Converts the staged files of edition 2006 into the set's folder, and says so when areas could not be converted.
// False when the run ends there: the folder cannot be made, or the user chose to leave.
bool ConvertStaged(DataSet set, const QString& folder, ConversionFlags& flags, CProgressBar* bar);

Radio EditionChoice(const QString& title, int& edition);

// Puts the folder that holds the file, under the home folder or on a mounted volume, into the field. False, after
// telling the user, when there is none.
bool SearchForFiles(const FolderField& field, const QString& marker);

// Where edition 2006 kept its data, in the home folder.
QString DefaultFolder2006();
