/*
 * Leads a whole conversion from the program's arguments to the status it leaves behind.
 * RunConverter either converts a received transfer set without asking anyone, or opens the main
 * dialog, whose Save runs the active dialog, then the archive dialog, and then reports on both.
 * The two dialogs hand back their results in ConversionFlags, and the archive dialog also starts
 * from the edition and location that the active one ended with. The mark of an unfinished
 * conversion is read when the main dialog is made and outlives a run that a full disk stops.
 */
#include "convertln/converter.h"

#include "convertln/conversion_notes.h"
#include "convertln/convert_active.h"
#include "convertln/convert_archive.h"
#include "convertln/convert_transfer.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/record_files.h"
#include "lanternova/data/store/conversion_mark.h"

#include <QDir>

namespace {

constexpr char PartialSuccess[] =
    "Conversion of your data from your previous version to the new Lanternova formats was only partially successful. "
    "One or more areas of your previous database could not be converted.\n\nIf possible, you should locate a good set "
    "of unit data files and then try the data conversion again.";

// How a conversion went whose areas all converted: a success, unless records had to be left blank.
QString HowItWent(int blankRecords)
{
    if (blankRecords == 0)
        return "appears to have been successful";
    // The last character, the sentence's full stop, is cut off because the texts that take this
    // phrase put their own after it.
    const QString blank = RecordsLeftBlank(blankRecords);
    return "has finished, but " + blank.left(blank.size() - 1);
}

// The mark is looked up once, at construction. The dialogs that Save runs may change it on disk,
// but Save goes on working from how it stood when this window opened.
class CConvertLNDlg : public FormDialog {
public:
    explicit CConvertLNDlg(const QString& newFolder)
        : FormDialog("ConvertLN", "12.01"), newFolder(newFolder), unfinished(FindUnfinishedConversion())
    {
        QString text = "This utility will allow you to convert your existing data and/or archive files from "
                       "Lanternova 2006 or older into the new file formats for use with this version of Lanternova.";
        if (unfinished)
            text += "\n\nThe last conversion did not finish: it was stopped before it had converted everything. "
                    "This one starts again from the beginning. " +
                    OlderFilesOf(*unfinished);
        SetContent(Stack{Label(text).Wrap(60)});
        NeverAskToSave();
    }

private:
    bool Save() override;
    // The status for the installation, or nothing when nothing was converted.
    std::optional<int> Report(const ConversionFlags& active, const ConversionFlags& archive) const;

    const QString newFolder;
    const std::optional<UnfinishedConversion> unfinished; // which this one does again
};

// The tests run from the worst outcome to the best, and the first that holds decides both the
// message and the status. The status is 1 only when the user left the active conversion; the other
// reported outcomes give 0.
std::optional<int> CConvertLNDlg::Report(const ConversionFlags& active, const ConversionFlags& archive) const
{
    if (active.abandoned) {
        Error(
            "SETUP was not able to convert your existing data to the new formats. Please locate a good set of unit "
            "data and, optionally, archive files. Then, rerun SETUP and the data conversion.\n\nThis installation "
            "will now be aborted. You must rerun Setup before Lanternova 2006 will be usable. If you need assistance, "
            "please contact Hollowcrest Software.");
        return 1;
    }
    // RunStep sets errors before it sets abandoned, so an abandoned archive has both. It is kept
    // out here to reach its own message below, unless the active data had errors too.
    if (active.errors || (archive.errors && !archive.abandoned)) {
        Error(PartialSuccess);
        return 0;
    }
    // Only the active set's blank records are named, since the sentence they complete is about the
    // active data.
    if (archive.abandoned) {
        Error(Format("Conversion of your active unit data from your previous version to the new Lanternova formats %s. "
                     "However, there were errors converting your archive data.\n\nYou may want to locate a good set "
                     "of archive files and then try the data conversion again.\n\nIMPORTANT: When finished, please "
                     "read and follow the post-conversion instructions that will be displayed.",
                     HowItWent(active.blankRecords)));
        return 0;
    }
    // Both sets count together: 2 blank records in the active data and 3 in the archives are told
    // as 5.
    if (const int blank = active.blankRecords + archive.blankRecords; blank > 0) {
        Message(Format("Conversion of data from your previous version to the new Lanternova formats %s. They were "
                       "listed as each set's conversion ended.\n\nWhen finished, start your new Lanternova system "
                       "and enter again what those records held, from a good set of files or from paper.\n\n"
                       "IMPORTANT: When finished, please read and follow the post-conversion instructions that will be "
                       "displayed.",
                       HowItWent(blank)));
        return 0;
    }
    if (active.converted || archive.converted) {
        Message("Conversion of data from your previous version to the new Lanternova formats appears to have been "
                "successful.\n\nWhen finished, start your new Lanternova system and examine your active data and "
                "archive to ensure the data conversion succeeded.\n\nIMPORTANT: When finished, please read and follow "
                "the post-conversion instructions that will be displayed.");
        return 0;
    }
    // Reached when both conversions were skipped. Without a value, Save writes no status file.
    return std::nullopt;
}

// Apart from a full disk, the mark goes when the active files were converted, or when there was
// none at the start and the active conversion was not abandoned. If an unfinished conversion was
// found and the user skips the active files, the mark stays and the conversion is still offered.
bool CConvertLNDlg::Save()
{
    // RunStep sets the file set and its folder but not the extension, so both extensions must
    // stand before either dialog opens.
    FileExt[DataSet::Active] = ".ln4";
    FileExt[DataSet::Archive] = ".ln4a";
    CConvertActiveDlg active(newFolder, unfinished);
    // The dialog's result is not looked at: the flags tell what happened, and a skipped active
    // conversion still leads on to the archives.
    active.DoModal();
    // Made only now because it copies the edition and location as the active dialog left them. The
    // folders cut short come from the mark found at the start.
    CConvertArchiveDlg archive(newFolder, active.edition, active.location,
                               unfinished ? unfinished->archives : QStringList());
    if (!active.flags.abandoned && !active.flags.stoppedByFullDisk)
        archive.Run();
    // The leader has been told, and the next start offers the whole conversion again.
    if (active.flags.stoppedByFullDisk || archive.flags.stoppedByFullDisk) {
        // This way out leaves the mark in place and writes no status, since the conversion has not
        // ended.
        EraseTempFolder();
        EraseTempDecryptFolder();
        return true;
    }
    // A conversion that did not finish has ended once its active files have been converted again.
    if (!active.flags.abandoned && (active.flags.converted || !unfinished))
        static_cast<void>(ClearConversionMark());
    const std::optional<int> status = Report(active.flags, archive.flags);
    if (status)
        static_cast<void>(
            ReplaceFile(JoinPath(FileDir[DataSet::Program], "ConvertStatus.kvl"), QByteArray::number(*status)));
    // The instructions are opened even when nothing was converted, but not after an abandoned
    // active conversion. A missing help file is passed over without a message.
    if (!active.flags.abandoned) {
        if (const QString instructions = ShippedFile("Help/12.04 After Converting.html");
            QFileInfo::exists(instructions))
            OpenDocument(instructions);
    }
    // The archive dialog erases the temporary folder only when the user has no further archive,
    // and never the decrypted copies, so both are erased here.
    EraseTempFolder();
    EraseTempDecryptFolder();
    return true;
}

} // namespace

int RunConverter(const QStringList& arguments)
{
    SetUpFileSets();
    // The program starts the converter in its own folder, which is where the hand-over files belong.
    FileDir[DataSet::Program] = QDir::currentPath();
    // The first entry of the list is the converter itself. A second one that is empty or only
    // spaces counts as missing, which gives "Data" below the working folder.
    const QString newFolder = arguments.size() > 1 && !arguments[1].trimmed().isEmpty()
                                  ? TrimFolder(arguments[1])
                                  : JoinPath(QDir::currentPath(), "Data");
    // The program hands over the transfer files of edition TS that it receives, and waits for them.
    if (arguments.value(2) == "LNTS")
        ConvertTransferFiles(newFolder);
    else if (CConvertLNDlg(newFolder).DoModal() != QDialog::Accepted)
        // The program that started the converter has closed, and the leader who cancels is left with neither.
        Message("Nothing was converted, and the files of your previous version are as they were.\n\nWhen you want "
                "to convert them, start Lanternova again: it offers the conversion each time it starts with an "
                "empty pack. You may also start ConvertLN again yourself.");
    // The exit status is 0 even after a cancelled or failed conversion. The outcome is read from
    // ConvertStatus.kvl, or from success.txt or failure.txt for transfer files.
    return 0;
}
