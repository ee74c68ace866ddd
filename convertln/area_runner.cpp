#include "convertln/area_runner.h"

#include "convertln/conversion_notes.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/widgets/progress.h"

void Advance(CProgressBar* bar)
{
    if (bar)
        bar->Increment();
}

bool AskToLeave(const QString& area, const QString& edition, Outcome& outcome)
{
    if (outcome == Outcome::Leave)
        return true;
    if (outcome == Outcome::Transfer) {
        outcome = Outcome::Leave;
        return true;
    }
    const QString title = Format("%s %s FILES", edition, outcome == Outcome::Active ? "ACTIVE" : "ARCHIVE");
    if (!YesNo(Format("Unable to convert:\n\n\t%s\n\nConversion was unable to convert a portion of your data. You can "
                      "choose to exit the conversion at this time and re-run SETUP to convert data from a different "
                      "location, or you can allow the conversion to continue to convert the remaining data.\n\nDo "
                      "you wish to exit the conversion at this time?",
                      area),
               title))
        return false;
    outcome = Outcome::Leave;
    return true;
}

bool RunAreas(std::span<const Area> areas, const QString& source, const QString& edition, Outcome& outcome,
              CProgressBar* bar)
{
    bool converted = true;
    for (const Area& area : areas) {
        Advance(bar);
        // A failure in one area must not refuse every read and write of the areas after it.
        DataFilesDamaged = false;
        bool done = false;
        {
            // The area's records are written on files held open, and each file is flushed once, as the area ends:
            // its indexes still reach the disk only after the records that they point to.
            HeldFileWrites writes;
            done = area.convert(source);
            done = writes.Flush() && done;
        }
        if (done)
            continue;
        converted = false;
        NoteFailedArea(area.name);
        if (AskToLeave(area.name, edition, outcome))
            return false;
    }
    DataFilesDamaged = false;
    return converted;
}
