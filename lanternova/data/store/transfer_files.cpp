/*
 * Writes members out as transfer files and takes such files in again, by way of the folder that
 * FileDir[DataSet::Transfer] names. TransferFolder sets that path and empties the folder at both
 * ends of its life, so an instance has to be alive around a write or a receive. Receiving unpacks
 * into this folder, sending the older format through an external converter, and then reads the
 * result as a data set of its own before accepting it. A step that fails tells the user and
 * returns false, which ends the && chain it stands in.
 */
#include "lanternova/data/store/transfer_files.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/photo_check.h"
#include "kvl/foundation/files/photos.h"
#include "kvl/foundation/files/program_info.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/store/backup_sets.h"
#include "lanternova/data/store/borrowed_set.h"
#include "lanternova/data/store/packed_files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

namespace {

constexpr char OldTransferFile[] = "LNTransfer.bak";
constexpr char OldPhotoFile[] = "LNTransferPhoto.bak";
constexpr char OldHeader[] = "Lanternova TS - V2.01+        ";
// The converter answers by leaving one of these two files in the transfer folder; its exit code is
// not looked at.
constexpr char Converted[] = "success.txt";
constexpr char NotConverted[] = "failure.txt";
constexpr std::chrono::seconds LongestConversion{60};
constexpr int PollMilliseconds = 100;

// Its result serves as the caller's failure, so a check can end in "|| Refuse(file)".
bool Refuse(const QString& file)
{
    return Tell(Noticed(
        Format("This transfer file is damaged or is not a transfer file. No members were received.\n\n%s", file)));
}

bool IsPhoto(const QString& name)
{
    return name.startsWith("Transfer\\Photo\\", Qt::CaseInsensitive);
}

// Entries carry the "Transfer\" prefix themselves, so they are unpacked into the data folder and
// land in its Transfer subfolder. The prefix test keeps an entry from landing among the pack's own
// files.
bool Unpack(const QString& file)
{
    bool foreign = false;
    const auto accept = [&](const QString& name) {
        // Once set, this stays set: after the first entry from outside the folder, the later ones
        // are turned down too, and the whole file is refused at the end even if unpacking
        // succeeded.
        foreign = foreign || !name.startsWith("Transfer\\", Qt::CaseInsensitive);
        return !foreign;
    };
    const auto limit = [](const QString& name) { return IsPhoto(name) ? LargestPhoto : LargestEntry; };
    return UncompressZIPFile(file, FileDir[DataSet::Active], GetZipHeader(RunningProgram().productName), "transfer",
                             accept, limit) &&
           (!foreign || Refuse(file));
}

// The photos go with their members into the pack. One that is not a whole picture is left out, and its member comes
// without it.
bool LeaveOutBrokenPhotos(const QString& file)
{
    const QString folder = JoinPath(FileDir[DataSet::Transfer], "Photo");
    const QStringList names = ListFiles(folder, PhotoFiles);
    QStringList paths;
    for (const QString& name : names)
        paths << JoinPath(folder, name);
    QStringList broken;
    // The positions index both lists, so names and paths must stay in the same order.
    for (const qsizetype at : BrokenPhotos(paths)) {
        if (!QFile::remove(paths[at]))
            return Tell(Noticed(Format("Unable to delete file: %s", paths[at])));
        broken << "Photo\\" + names[at];
    }
    if (!broken.isEmpty())
        Message(Format("These photos of the transfer file are damaged (they are not whole pictures), and were left "
                       "out:\n\n\t%s\n\n%s\n\nTheir members come without them.",
                       broken.join("\n\t"), file));
    return true;
}

// The files that the converter could not read, which it names by their paths in the transfer folder, as the
// leader's own: the entries of the transfer files in the folder that he chose.
QString UnreadableEntries(const QString& transfer, const QString& from)
{
    // With no failure file the result is an empty string, and Convert falls back to its general
    // message.
    const std::optional<QByteArray> told = ReadWholeFile(JoinPath(transfer, NotConverted));
    QStringList entries;
    for (const QByteArray& line : told.value_or(QByteArray()).split('\n')) {
        QString entry = QString::fromUtf8(line).trimmed();
        if (entry.isEmpty())
            continue;
        // "Photo/12.jpg" becomes "LNTransferPhoto.bak (12.jpg)", as the photo archive is unpacked
        // into Photo and its entries lack that prefix; "A/B.dat" becomes "LNTransfer.bak
        // (A\B.dat)".
        const bool photo = entry.startsWith("Photo/", Qt::CaseInsensitive);
        const QString file = JoinPath(from, photo ? OldPhotoFile : OldTransferFile);
        entries << Format("%s (%s)", file, photo ? entry.mid(6) : entry.replace('/', '\\'));
    }
    return entries.join("\n\t");
}

// Runs the converter on the unpacked folder and judges it by its answer file. A converter that
// does not start leaves neither file, so the wait ends at once and the general failure is told.
bool Convert(const QString& folder, const QString& from)
{
    // Only the converter may say how it went.
    EraseFiles(folder, Converted);
    EraseFiles(folder, NotConverted);
    QProcess converter;
    converter.setWorkingDirectory(ProgramFolder());
    converter.start(ConverterPath(), {folder, "LNTS"});
    const QDeadlineTimer deadline(LongestConversion);
    while (converter.state() != QProcess::NotRunning && !deadline.hasExpired() && !FileExists(folder, Converted) &&
           !FileExists(folder, NotConverted)) {
        // Each turn waits up to 100 ms and then lets the windows repaint; user input is held back
        // so that no other command starts in the middle of a conversion.
        converter.waitForFinished(PollMilliseconds);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // It writes its answer last, and leaves at once.
    if (!converter.waitForFinished(int(PollMilliseconds * 10)))
        converter.kill();
    // Collects the process after a kill, so that it has ended before its answer is read.
    converter.waitForFinished();
    if (FileExists(folder, Converted)) {
        // What the converter would have told the user, such as courses that it could not credit.
        if (const QString told = QString::fromUtf8(ReadWholeFile(JoinPath(folder, Converted)).value_or(QByteArray()));
            !told.trimmed().isEmpty())
            Message(told);
        return true;
    }
    if (const QString entries = UnreadableEntries(folder, from); !entries.isEmpty())
        return Tell(
            Noticed(Format("Unable to import transfer data from LNTS. These files of the transfer file could not be "
                           "read:\n\n\t%s\n\nNo members were received.",
                           entries)));
    return Tell(Noticed("Unable to import transfer data from LNTS"));
}

// Both archives have to be in place before Convert runs, since it works on the whole folder; the
// photo archive may be absent.
bool UnpackOldEdition(const QString& folder)
{
    const QString target = FileDir[DataSet::Transfer];
    const auto unpack = [&](const char* name, const QString& into) {
        return UncompressOldZIPFile(JoinPath(folder, name), into, OldHeader, "backup") ||
               Tell(Noticed("Unable to decompress transfer file"));
    };
    return unpack(OldTransferFile, target) &&
           (!FileExists(folder, OldPhotoFile) || unpack(OldPhotoFile, JoinPath(target, "Photo"))) &&
           Convert(target, folder);
}

// Garbage does not bear the name that the index has for it.
bool ReadListed(auto& record, const auto& index, int number)
{
    return record.Read(number) && record.CheckLinks() && !record.name.last.IsEmpty() &&
           record.name.last.Text().compare(index.last[number].Text(), Qt::CaseInsensitive) == 0;
}

// The link must hold in both directions: the scout names a household, and that household lists the
// scout. A household number left over from other data would fail the second half.
bool IsSoundScout(int scout)
{
    SCOUT_DATA record;
    PARENT_DATA household;
    ADVANCEMENT advancement;
    return ReadListed(record, ScoutIndex, scout) && record.household != NoRecord && household.Read(record.household) &&
           household.CheckLinks() && household.HasScout(scout) && advancement.Read(scout) && advancement.version >= 0;
}

bool IsSoundAdult(int adult)
{
    ADULT_DATA record;
    return ReadListed(record, AdultIndex, adult);
}

bool IsSoundTransferSet()
{
    // Reading a faulty transfer file may set this flag, which speaks of the pack's own database,
    // so its value is put back on return. Being declared before the borrowed set, it is restored
    // after that set has been given back.
    const QScopedValueRollback damaged(DataFilesDamaged);
    BorrowedSet visit;
    return visit.Peek(DataSet::Transfer) && ScoutIndex.CheckLinks() && AdultIndex.CheckLinks() &&
           std::ranges::all_of(ScoutIndex.Records(), IsSoundScout) &&
           std::ranges::all_of(AdultIndex.Records(), IsSoundAdult);
}

} // namespace

// FileDir[DataSet::Active] must be set by now, since the path is built from it. Erasing here
// clears what an interrupted transfer left behind, which would otherwise mix with the new files.
TransferFolder::TransferFolder()
{
    FileDir[DataSet::Transfer] = JoinPath(FileDir[DataSet::Active], "Transfer");
    EraseFolder(FileDir[DataSet::Transfer]);
}

TransferFolder::~TransferFolder()
{
    EraseFolder(FileDir[DataSet::Transfer]);
}

// Asking for photos when the transfer folder has none takes the same path as not asking for them,
// including the removal of an earlier photo file.
bool WriteTransferFiles(const QString& folder, bool withPhotos, const Progress& progress)
{
    if (withPhotos && PhotosExist(JoinPath(FileDir[DataSet::Transfer], "Photo")))
        return WriteBackupSets({TransferBackup, TransferPhotoBackup}, folder, progress);
    if (!WriteBackupSets({TransferBackup}, folder, progress))
        return false;
    // Pictures go by record number: those of an earlier transfer would be taken for these members'.
    const QString earlier = JoinPath(folder, TransferPhotoBackup.FileName());
    return !QFile::exists(earlier) || QFile::remove(earlier) ||
           Tell(Noticed(Format("Unable to delete the photos of an earlier transfer:\n\n%s", earlier)));
}

// The current format is preferred when both kinds of file are in the folder. Soundness is checked
// before broken photos are removed, so a refused file brings no message about its photos. What a
// failure leaves unpacked is cleared by TransferFolder.
bool ReceiveTransferFile(const QString& folder)
{
    const WaitCursor wait;
    if (!MakeDirectory(FileDir[DataSet::Transfer]))
        return false;
    if (const QString file = JoinPath(folder, TransferBackup.FileName()); FileExists(file)) {
        const QString photos = JoinPath(folder, TransferPhotoBackup.FileName());
        return Unpack(file) && (!FileExists(photos) || Unpack(photos)) && (IsSoundTransferSet() || Refuse(file)) &&
               LeaveOutBrokenPhotos(photos);
    }
    if (const QString file = JoinPath(folder, OldTransferFile); FileExists(file))
        return UnpackOldEdition(folder) && (IsSoundTransferSet() || Refuse(file));
    return Tell(Noticed("Unable to locate transfer file."));
}

QString ConverterPath()
{
    return (ConverterFolder.isEmpty() ? QCoreApplication::applicationDirPath() : ConverterFolder) + "/convertln";
}
