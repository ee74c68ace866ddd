#pragma once

#include "kvl/foundation/files/file_sets.h"
#include "kvl/platform/paths.h"

#include <vector>

// The program's own folders, the archive folders, and the file that remembers where the data lies.

// Saved layouts, groups and export formats. Created when missing.
QString CustomFolder();
// Work folders, which their users create.
QString TempFolder();
QString TempDecryptFolder();
QString EmailWorkFolder(); // where reports are saved for mailing
void EraseEmailWorkFolder();
void EraseTempFolder();
void EraseTempDecryptFolder();
// The program folder, or a folder in it.
QString DefaultTargetPath(const QString& subFolder = {});

inline constexpr int MaxArchives = 100;

// "Archive 3", and that folder in the active data folder.
QString ArchiveName(int number);
QString BuildArchivePath(int number);
// The number at the end of an archive folder's name; 1 when there is none or the folder does not exist.
int GetArchiveNumber(const QString& folder);
QString GetArchiveName(const QString& folder);
// The numbers of the existing archives, in ascending order.
std::vector<int> GetArchiveList();

inline QString ConfigFileName = "config.kvl";
// Reads or writes the active and the archive entry of FileDir. Only a failed write gives false.
bool ConfigFile(bool write);

// The folder in which the file dialogs start: that of the file last chosen.
inline QString WorkingDir;
// The user's documents folder, or the home folder when there is none.
QString DocumentsFolder();
// WorkingDir while it is a folder, else the documents folder.
QString StartFolder();
// The deepest leading part of the path that is a folder; else the other folder when it is one, else StartFolder.
QString NearestFolder(QString path, const QString& otherwise = {});

enum class MissingFiles { Silent, Report, ReportAtStartup };
// Whether the folder holds at least one data file of the set.
bool CheckVersion(const QString& folder, DataSet set, MissingFiles missing = MissingFiles::Silent);
