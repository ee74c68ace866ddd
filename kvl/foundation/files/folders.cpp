/*
 * Works out the program's own folders, numbers the archive folders, and keeps the data locations
 * in the configuration file. Work folders lie in the program folder, archives in the active data
 * folder. ConfigFile moves the active and archive entries between FileDir and the file, so the
 * archive functions depend on the active entry being set first.
 */
#include "kvl/foundation/files/folders.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/data_file.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/platform/safe_file.h"

#include <QStandardPaths>

#include <cstdlib>

namespace {

// A folder in the program folder is stored relative to it, so that a copied or moved program folder keeps its own data.
QString StoredFolder(const QString& folder)
{
    const QString relative = QDir(ProgramFolder()).relativeFilePath(folder);
    // With the program in "/app", "/app/data" is stored as "data", while "/srv/data" would become
    // "../srv/data" and is stored in full. A folder on another drive has no relative form and
    // comes back absolute.
    return relative.isEmpty() || relative.startsWith("..") || QDir::isAbsolutePath(relative) ? folder : relative;
}

QString ReadFolder(const QString& line)
{
    const QString folder = TrimFolder(line);
    // An empty line stays empty; resolved like the others it would become the program folder, and
    // ReadConfiguration could not tell that the data path is missing.
    return folder.isEmpty() || QDir::isAbsolutePath(folder)
               ? folder
               : TrimFolder(QDir::cleanPath(QDir(ProgramFolder()).absoluteFilePath(folder)));
}

// Paths are stored as the system spells them: the code page could not hold every folder name.
void ReadConfiguration(const QString& path)
{
    const std::optional<QByteArray> content = ReadWholeFile(path);
    if (!content)
        return Error("Unable to open Configuration File.");
    // value gives an empty text for a line that the file lacks, so a short file needs no check of
    // its own.
    const QStringList lines = QFile::decodeName(*content).remove('\r').split('\n');
    // Must be set before the archive entry, as GetArchiveNumber and BuildArchivePath both look in
    // the active folder.
    FileDir[DataSet::Active] = ReadFolder(lines.value(0));
    // An archive's bare name, as earlier editions wrote it, lies in the data folder.
    const QString archive = ReadFolder(lines.value(1));
    // Only the number is taken from the line; the path is built anew in the active folder. A bare
    // "Archive 3" that is not in the program folder is looked up by name in the data folder and
    // gives 3, or 1 if it is not there either.
    FileDir[DataSet::Archive] =
        BuildArchivePath(GetArchiveNumber(FileExists(archive) ? archive : TrimFolder(lines.value(1))));
    if (FileDir[DataSet::Active].isEmpty())
        Error("Could not read data path from Configuration File.");
}

bool WriteConfiguration(const QString& path)
{
    // The active folder comes first and the archive second, the order in which ReadConfiguration
    // takes them.
    const QString lines =
        StoredFolder(FileDir[DataSet::Active]) + '\n' + StoredFolder(FileDir[DataSet::Archive]) + '\n';
    if (ReplaceFile(path, QFile::encodeName(lines)))
        return true;
    Error("Unable to write Configuration File.");
    FatalError();
    return false;
}

} // namespace

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString StartFolder()
{
    return !WorkingDir.isEmpty() && QFileInfo(WorkingDir).isDir() ? WorkingDir : DocumentsFolder();
}

QString NearestFolder(QString path, const QString& otherwise)
{
    // Drops the last part until a folder is left: "/data/gone/a.txt" gives "/data" when "gone" is
    // missing. A relative name can run down to nothing, and then the other folder is tried.
    while (!path.isEmpty() && !QFileInfo(path).isDir())
        path = GetFolderName(path);
    return !path.isEmpty() ? path : QFileInfo(otherwise).isDir() ? otherwise : StartFolder();
}

QString CustomFolder()
{
    const QString folder = DefaultTargetPath("User Defined");
    MakeDirectory(folder);
    return folder;
}

QString TempFolder()
{
    return DefaultTargetPath("Temp");
}

QString TempDecryptFolder()
{
    return DefaultTargetPath("TempDecrypt");
}

QString EmailWorkFolder()
{
    return DefaultTargetPath("TempEmail");
}

void EraseEmailWorkFolder()
{
    EraseFolder(EmailWorkFolder());
}

void EraseTempFolder()
{
    EraseFolder(TempFolder());
}

void EraseTempDecryptFolder()
{
    EraseFolder(TempDecryptFolder());
}

QString DefaultTargetPath(const QString& subFolder)
{
    return JoinPath(ProgramFolder(), subFolder);
}

QString ArchiveName(int number)
{
    return Format("Archive %d", number);
}

QString BuildArchivePath(int number)
{
    return JoinPath(FileDir[DataSet::Active], ArchiveName(number));
}

int GetArchiveNumber(const QString& folder)
{
    // The folder may be a full path or a bare name in the active data folder.
    if (!FileExists(folder) && !FileExists(FileDir[DataSet::Active], folder))
        return 1;
    const QByteArray ending = folder.section(' ', -1).toLatin1();
    // Reads what follows the last blank: "Archive 12" gives 12. An ending that is no number reads
    // as 0 and is raised to 1, as are negative ones.
    return std::clamp<long>(std::strtol(ending, nullptr, 10), 1, std::numeric_limits<int>::max());
}

QString GetArchiveName(const QString& folder)
{
    return ArchiveName(GetArchiveNumber(folder));
}

std::vector<int> GetArchiveList()
{
    std::vector<int> numbers;
    // Tries each number, so gaps do not end the list; archives numbered above MaxArchives are not
    // listed.
    for (int number = 1; number <= MaxArchives; ++number)
        if (FileExists(BuildArchivePath(number)))
            numbers.push_back(number);
    return numbers;
}

bool ConfigFile(bool write)
{
    const QString path = DefaultTargetPath(ConfigFileName);
    if (write)
        return WriteConfiguration(path);
    ReadConfiguration(path);
    return true;
}

bool CheckVersion(const QString& folder, DataSet set, MissingFiles missing)
{
    if (!ListFiles(folder, '*' + FileExt[set]).isEmpty())
        return true;
    // The texts stand in the order of the DataSet values, which index them.
    const QString name = TextPerSet{{"", "ACTIVE Data Files", "ARCHIVE Data Files", "TRANSFER Data Files"}}[set];
    const QString text =
        folder.isEmpty() ? Format("Unable to locate %s.", name) : Format("Unable to locate %s at %s.", name, folder);
    if (missing == MissingFiles::ReportAtStartup)
        Error(text + "\n\nStartup will now search for data files.", name);
    else if (missing == MissingFiles::Report)
        Error(text, "File Version");
    return false;
}
