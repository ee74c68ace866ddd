/*
 * Holds the conversion run that the dialogs share and the parts of their screens. ConvertEdition
 * copies the older files into the temporary folder and lifts them there, edition by edition, until
 * they are edition 2006 files; the last step then writes into the folder of the set. RunStep
 * carries out one such step and turns its result into flags. The source of a step is the temporary
 * folder, while its destination travels through the global FileSet and FileDir.
 */
#include "convertln/dialog_parts.h"

#include "convertln/edition_2000/convert.h"
#include "convertln/edition_2006/convert.h"
#include "convertln/edition_ts/convert.h"
#include "convertln/staging.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/platform/safe_file.h"

#include <QDir>

// Takes a number outside the enumeration too: -1 gives the facts of edition 2000, 7 those of
// edition 2006. The table lives to the end of the program, so the reference may be kept.
const EditionFacts& FactsOf(Edition edition)
{
    // The rows stand in the order of Edition, whose value is the index. The first number grows
    // with the steps to run: 11 for the single step from 2006, 22 for the two from TS, and 30 for
    // the three from 2000, which leaves 8 for its first step.
    static const EditionFacts facts[] = {
        {30, "ADVNCE.DAT", "ADVNCEA.DAT", JoinPath(QDir::homePath(), "LN2000/Data"), "LNOVA.TXT", true},
        {22, "advancement.ln21", "advancement.ln21a", JoinPath(QDir::homePath(), "LanternovaTS/Data"), "LNNOTES.TXT",
         true},
        {11, "advancement.ln3", "advancement.ln3a", JoinPath(QDir::homePath(), "Lanternova 2006/Data"), "NOTES.TXT",
         true},
    };
    return facts[std::clamp(int(edition), 0, int(std::size(facts)) - 1)];
}

bool RunStep(Step step, DataSet set, const QString& folder, Outcome& outcome, ConversionFlags& flags, CProgressBar* bar)
{
    struct StepFacts {
        const char* edition; // in the message
        bool (*convert)(const QString& source, Outcome& outcome, CProgressBar* bar);
    };
    // In the order of Step, whose value picks the row.
    static constexpr StepFacts steps[] = {
        {"LN2K", Edition2000::Convert}, {"LNTS", EditionTS::Convert}, {"LN2006", Edition2006::Convert}};
    // The convert functions are given only the source, so the destination must be set here before
    // the call. For the steps between editions it is the temporary folder itself.
    FileSet = set;
    FileDir[set] = folder;
    if (!MakePrivateFolder(folder)) {
        Message("Unable to create folder for new data");
        return false;
    }
    const StepFacts& facts = steps[std::size_t(step)];
    if (facts.convert(TempFolder(), outcome, bar))
        return true;
    // Tested before the error box, so a full disk is told once, by TellConversionStopped, and does
    // not count as an error of the data.
    if (StoppedByFullDisk()) {
        flags.stoppedByFullDisk = true;
        return false;
    }
    Error(Format("One or more errors occured while converting your %s %s Data Files.", facts.edition,
                 set == DataSet::Active ? "Active" : "Archive"));
    // The error stays on record even if the user goes on. Going on gives true, and the next step
    // then runs with the areas that did convert.
    flags.errors = true;
    flags.abandoned = outcome == Outcome::Leave;
    return !flags.abandoned;
}

bool ConvertEdition(Edition edition, DataSet set, QString& location, const QString& folder, ConversionFlags& flags,
                    CProgressBar* bar, const std::function<bool()>& beforeWriting)
{
    // The staged copies and what the steps between editions write are erased at the end: nothing waits for the disk.
    const LeaveUnflushed work({TempFolder(), TempDecryptFolder()});
    const bool archive = set == DataSet::Archive;
    const QString temp = TempFolder();
    // One outcome serves the whole run, handed by reference from step to step.
    Outcome outcome = archive ? Outcome::Archive : Outcome::Active;
    switch (edition) {
    case Edition::Lanternova2000:
        // Its edition TS files are written beside its own, for the step after.
        if (!CopyEdition2000(location, archive ? "*A.dat" : "*.dat"))
            return false;
        // A copy can keep the read-only mark of its original, and the steps that follow write into
        // this folder.
        ClearReadOnly(temp);
        if (!RunStep(Step::From2000, set, temp, outcome, flags, bar))
            return false;
        location = temp;
        break;
    case Edition::LanternovaTS:
        if (!StageEditionTS(location, set))
            return false;
        // Comes before the renaming, which works on the copies just staged.
        ClearReadOnly(temp);
        RenameEditionTS(temp, set);
        break;
    case Edition::Lanternova2006:
        if (!StageEdition2006(location, archive ? "*.ln3a" : "*.ln3",
                              archive ? Backups{"LN06Archive.bak", "LN06ArchivePhoto.bak"}
                                      : Backups{"LN06Data.bak", "LN06DataPhoto.bak"},
                              archive))
            return false;
        ClearReadOnly(temp);
        break;
    }
    // Edition 2000 files have become TS files by now, so both older editions pass through this
    // step. Edition 2000 thus takes three steps, TS two and 2006 one.
    if (edition != Edition::Lanternova2006) {
        if (!RunStep(Step::FromTS, set, temp, outcome, flags, bar))
            return false;
        location = temp;
    }
    // What was written so far went into the temporary folder, so a refusal here leaves the set's
    // folder untouched. No flag is set for it, and an empty function counts as consent.
    if (beforeWriting && !beforeWriting())
        return false;
    return RunStep(Step::From2006, set, folder, outcome, flags, bar);
}

void TellConversionStopped(const QString& path)
{
    Error(Format("The disk is full. There is no room for\n\n%s\n\nThe conversion has stopped. The files of your "
                 "previous version are as they were, and the conversion will be offered again the next time you start "
                 "Lanternova: make room on the disk first.",
                 path),
          "Disk Full");
}

Radio EditionChoice(const QString& title, int& edition)
{
    // The labels follow the values of Edition, so the number of the chosen button can be cast to
    // an edition.
    Radio choice(title, {"Lanternova 2000", "Lanternova TS", "Lanternova 2006"}, edition);
    // An edition whose conversion steps are still to come cannot be chosen.
    for (const Edition older : {Edition::Lanternova2000, Edition::LanternovaTS, Edition::Lanternova2006})
        choice.Choice(int(older))->setEnabled(FactsOf(older).ready);
    return choice;
}

Item OlderFilesGroup(FolderField& field, std::function<void()> search)
{
    // The search runs when the button is pressed, long after this function has returned, so what
    // it captures must live as long as the dialog.
    return Group("Location of existing files (or backup)",
                 Stack{field.Required("Location"), Row{Stretch(), Button("Search for files", std::move(search))}});
}

bool SearchForFiles(const FolderField& field, const QString& marker)
{
    std::optional<QString> found;
    {
        const WaitCursor wait;
        // The first root with a match wins: a file below the home folder keeps the mounted volumes
        // from being searched.
        for (const QString& root : {QDir::homePath(), QString("/media"), QString("/mnt")}) {
            if (!found)
                found = FindFile(marker, root);
        }
    }
    if (found) {
        // A marker may itself be a folder, which is then taken as it is. For a file such as
        // "/home/x/Data/advancement.ln3" the field gets "/home/x/Data".
        field.Set(QFileInfo(*found).isDir() ? *found : GetFolderName(*found));
        return true;
    }
    Message("Unable to locate data files.");
    return false;
}
