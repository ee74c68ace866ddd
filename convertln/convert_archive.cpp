/*
 * Takes older archives one at a time into numbered archive folders of the new data folder. Run
 * asks whether there is anything to convert and picks a free folder before the dialog opens; Save
 * then checks the location and hands it to Convert, which lets ConvertEdition stage and convert
 * the files. A finished archive leads to the question about another one, and a yes keeps the
 * dialog open with the next free folder chosen. What happened gathers in flags across the
 * archives, for the caller to read once the dialog has closed.
 */
#include "convertln/convert_archive.h"

#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/records.h"
#include "convertln/run_summary.h"
#include "convertln/staging.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/widgets/progress.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/store/conversion_mark.h"

#include <QScopedValueRollback>

CConvertArchiveDlg::CConvertArchiveDlg(const QString& newFolder, int edition, const QString& olderData,
                                       const QStringList& cutShort)
    : FormDialog("Convert Archive Data Files", "12.03"),
      edition(edition),
      newFolder(newFolder),
      olderData(TrimFolder(olderData)),
      cutShort(cutShort),
      locationField("Location:", location, "Location of Archive Data Files"),
      archives("Archive:"),
      bar(new CProgressBar)
{
    Entries folders;
    // The entry's value is the archive number, not its place in the list, so archives.Value() can
    // go straight into ArchiveFolder.
    for (int number = 1; number <= MaxArchives; ++number)
        folders.push_back({ArchiveFolder(number), number});
    archives.SetEntries(folders);
    QObject::connect(archives.Get(), &QComboBox::activated, this, [this] { OnArchiveChosen(); });
    // The parameter hides the member of the same name. Without "this->" the choice would be bound
    // to the parameter, which is gone once the constructor returns.
    Radio editions = EditionChoice("Convert Archive Files From", this->edition);
    editions.Follow([this](int chosen) {
        shown = Edition(chosen);
        SetDefaults();
    });
    // Until the dialog shows its choice, the first button stands checked.
    shown = Edition(this->edition);
    SetContent(Stack{
        editions,
        OlderFilesGroup(locationField, [this] { Search(); }),
        Group("Location of new files", Stack{archives}),
        bar,
    });
    bar->hide();
    SetButtons("Convert ARCHIVE Files", "Skip Archive File Conversion");
    NeverAskToSave();
}

QString CConvertArchiveDlg::ArchiveFolder(int number) const
{
    return JoinPath(newFolder, ArchiveName(number));
}

int CConvertArchiveDlg::Run()
{
    if (!YesNo("The conversion utility can now convert any existing archive files that you have.\n\nDo you have any "
               "members in the archive that need to be converted?",
               "Convert Archive"))
        return Rejected;
    // DefaultLocation goes by shown, which the constructor has set to the edition that the active
    // dialog left.
    location = DefaultLocation();
    return SelectNextFree() ? DoModal() : Rejected;
}

QString CConvertArchiveDlg::DefaultLocation() const
{
    // A backup in the older data folder wins whatever edition is shown. Without one, older data in
    // "/home/x/Data" gives the first numbered archive inside that folder for edition 2006, and
    // "/home/x/Archive" for the editions before it.
    const bool backup = FileExists(olderData, "LN06Archive.bak") || FileExists(olderData, "LNArchive.bak");
    if (backup)
        return olderData;
    // Edition 2006 kept numbered archives in its data folder, the editions before it one archive beside it.
    return shown == Edition::Lanternova2006 ? JoinPath(olderData, ArchiveName(1))
                                            : JoinPath(GetFolderName(olderData), "Archive");
}

void CConvertArchiveDlg::SetDefaults()
{
    locationField.Set(DefaultLocation());
}

void CConvertArchiveDlg::Search()
{
    if (!SearchForFiles(locationField, FactsOf(shown).archiveMarker))
        SetDefaults();
}

bool CConvertArchiveDlg::SelectNextFree()
{
    // The index reads go by the global file set, which must be back as it was on each way out,
    // including the early return.
    const QScopedValueRollback set(FileSet, DataSet::Archive);
    // Held over from folder to folder, so that a folder without index files after one with members counts as used.
    auto scouts = std::make_unique<SCOUT_INDEX>();
    auto adults = std::make_unique<ADULT_INDEX>();
    int number = 1;
    for (; number <= MaxArchives; ++number) {
        const QString folder = ArchiveFolder(number);
        // A folder that was cut short counts as free although it holds files. It is tested before
        // the indexes are read, so its half-written files are not opened.
        if (!FileExists(folder) || cutShort.contains(folder))
            break;
        if (FileExists(folder, "ScoutIndex.ln4a"))
            scouts->Read(folder);
        if (FileExists(folder, "AdultIndex.ln4a"))
            adults->Read(folder);
        if (scouts->count < 1 && adults->count < 1)
            break;
    }
    // Whatever the index reads did to the damage flag is dropped here: they only looked for a free
    // folder and say nothing about the conversion.
    DataFilesDamaged = false;
    // The number passes MaxArchives only when no folder broke the loop; a break at MaxArchives
    // itself still gives a usable archive.
    if (number > MaxArchives) {
        Message("You cannot have more than 100 separate archives in the system.\n\nYou will need to delete one or more "
                "of your existing archives to create a new one.",
                "Unable to create archive.");
        return false;
    }
    archives.Set(number);
    return true;
}

void CConvertArchiveDlg::OnArchiveChosen()
{
    // The question comes for any folder that exists, even one without members. A no moves the
    // choice back to the first free archive.
    if (FileExists(ArchiveFolder(archives.Value())) &&
        !YesNo("Converting an archive will not add members to an existing archive. If you select an archive location "
               "that already contains data, you will OVERWRITE any data currently in that archive.\n\nContinue "
               "anyway?",
               "Replace Existing Archive", false))
        SelectNextFree();
}

bool CConvertArchiveDlg::Save()
{
    const QString older = TrimFolder(location);
    if (converted.contains(older, Qt::CaseInsensitive) &&
        !OKCancel("You have specified the location of an archive you have already converted. Proceeding will "
                  "duplicate this archive in the new system.",
                  "Duplicate Archive", false))
        return false;
    if (!MakeDirectory(TempFolder())) {
        Message("Unable to create temp folder for file conversion");
        return false;
    }
    // The range depends on the edition chosen at the time of saving, as the number of steps
    // differs between editions.
    bar->SetRange(0, FactsOf(Edition(edition)).barMaximum);
    bar->show();
    // A full disk closes the dialog just as a finished run does, and the caller tells them apart
    // by the flag. After other failures the dialog stays open for another try.
    if (Convert(older) || flags.stoppedByFullDisk)
        return true;
    bar->hide();
    return false;
}

bool CConvertArchiveDlg::Convert(const QString& older)
{
    // From its first file the archive is the conversion's until the whole of it has ended: one that does not finish
    // is made anew.
    const QString folder = ArchiveFolder(archives.Value());
    // ConvertEdition calls this after staging and the steps between editions, just before the
    // first write into the archive folder, so a failure before that leaves an existing archive and
    // the mark alone. A mark that is already there keeps its edition and location and gains this
    // folder once.
    const auto mark = [&] {
        UnfinishedConversion unfinished = FindUnfinishedConversion().value_or(UnfinishedConversion{edition, older});
        if (!unfinished.archives.contains(folder))
            unfinished.archives << folder;
        // From here on the folder belongs to this run. If it stayed in the list, SelectNextFree
        // would offer it again for the next archive, which would overwrite this one.
        cutShort.removeAll(folder);
        return MarkConversionBegun(unfinished);
    };
    {
        const WaitCursor wait;
        // The errors of an earlier archive stay, so that the end does not call the whole conversion a success.
        DataFilesDamaged = false;
        // The notes are cleared for each archive, which lets the blank records be added up below
        // without counting those of an earlier archive twice.
        ClearConversionNotes();
        // ConvertEdition changes the location it is given, while older must stay what the user
        // named, for the mark and for the list of converted locations.
        QString staged = older;
        const FullDiskNotes full(FullDiskNotes::Then::Stop);
        if (!ConvertEdition(Edition(edition), DataSet::Archive, staged, folder, flags, bar, mark)) {
            if (flags.stoppedByFullDisk) {
                TellConversionStopped(full.Unwritten().value(0));
                return false;
            }
            // A backup of edition 2006 archives was unpacked: the user converts them one by one.
            if (Edition(edition) == Edition::Lanternova2006)
                locationField.Set(staged);
            return false;
        }
    }
    raise();
    // Adds to the earlier archives' count: 2 blank records in the first and 3 in the second give 5
    // for the final report.
    flags.blankRecords += int(UnreadRecords().size());
    TellRunEnded("Archive");
    flags.converted = true;
    if (!YesNo("Do you have another archive that you would like to convert?", "Convert Additional Archive", false)) {
        EraseTempFolder();
        return true;
    }
    // False here is no failure: it keeps the dialog open. The location is remembered so that
    // naming it again brings the warning about a duplicate.
    converted << older;
    bar->hide();
    SelectNextFree();
    return false;
}
