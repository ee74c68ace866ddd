#include "convertln/area_runner.h"

#include "convertln/conversion_notes.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_copy.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/widgets/progress.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/record_files.h"

#include <QFileInfo>

namespace {

// A failed copy of a file that is there loses what it holds, and the user must hear of it.
bool CopyIfThere(const QString& from, const QString& to)
{
    if (!QFileInfo::exists(from))
        return true;
    const std::optional<QByteArray> content = ReadWholeFile(from);
    if (content && ReplaceFile(to, *content))
        return true;
    if (!NoteFullDisk(to))
        Error(Format("Unable to copy %s to %s", from, to), "Error");
    return false;
}

// The photos of the source folder into the target's "Photo".
bool CopyPhotoFiles(const QString& source, const QString& target)
{
    const QString photos = target + "/Photo";
    return MakeDirectory(photos) && FilterCopy(source, photos, "*.bmp,*.gif,*.jpg");
}

// The members' own attendance files of an archive or transfer set, from one edition's extension ("3" for ".ln3a")
// to the next's. A failed copy of a file that is there is told.
bool CopyAttendanceFiles(const QString& source, const QString& target, const QString& from, const QString& to)
{
    const QString letter = FileSet == DataSet::Archive ? "a" : "t";
    bool copied = true;
    for (const auto& [kind, count] : {std::pair{"Scout", MaxScouts}, std::pair{"Adult", MaxAdults}}) {
        for (int number = 0; number < count; ++number) {
            const QString name = Format("%sAttend%03d.ln", kind, number);
            copied &= CopyIfThere(Format("%s/%s%s%s", source, name, from, letter),
                                  Format("%s/%s%s%s", target, name, to, letter));
        }
    }
    return copied;
}

} // namespace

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
        // A full disk ends the whole conversion, which is offered again once there is room.
        if (StoppedByFullDisk()) {
            outcome = Outcome::Leave;
            return false;
        }
        Advance(bar);
        // A failure in one area must not refuse every read and write of the areas after it.
        DataFilesDamaged = false;
        // The area's records are written on files held open, and each file is flushed once, as the area ends: its
        // indexes still reach the disk only after the records that they point to.
        if (WithHeldFileWrites([&] { return area.convert(source); }))
            continue;
        converted = false;
        if (StoppedByFullDisk()) {
            outcome = Outcome::Leave;
            return false;
        }
        NoteFailedArea(area.name);
        if (AskToLeave(area.name, edition, outcome))
            return false;
    }
    DataFilesDamaged = false;
    return converted;
}

bool RunStep(std::span<const Area> areas, const QString& source, const QString& target, const QString& edition,
             Outcome& outcome, CProgressBar* bar, std::pair<QString, QString> extensions)
{
    bool converted = RunAreas(areas, source, edition, outcome, bar);
    if (outcome == Outcome::Leave)
        return false;
    Advance(bar);
    converted &= CopyPhotoFiles(source, target);
    if (FileSet == DataSet::Archive || FileSet == DataSet::Transfer)
        converted &= CopyAttendanceFiles(source, target, extensions.first, extensions.second);
    Advance(bar);
    return converted;
}

bool RefuseDensCheckedOut()
{
    Message("Data conversion should only be performed once all dens are uploaded into the master database.\n\nPlease "
            "ensure that all of your dens have are uploaded/unlocked on the Den Management dialog in Lanternova TS.");
    return false;
}

std::vector<Area> NamedAreas(const StepAreas& step)
{
    return {
        {"Unit General Information", step.checkDens},
        {"Unit General Information", step.unitInfo},
        {"Recharter Info", step.recharter},
        {"User List\n\tActivity Totals", step.userLists},
        {"Scout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA", step.scouts},
        {"Adult Data\n\tAdult O/A", step.adults},
        {"Points of Contact", step.pocs},
        {"Pack Activities/Attendance", step.packActivities},
        {"Den Activities/Attendance", step.denActivities},
    };
}
