#pragma once

#include "kvl/foundation/files/file_sets.h"

#include <QString>

// Brings the older files into the temporary folder, named as the conversion steps expect them.

struct Backups {
    QString data;   // "LN06Data.bak" or "LN06Archive.bak"
    QString photos; // "LN06DataPhoto.bak" or "LN06ArchivePhoto.bak"
};

// Edition 2006 files, from a folder or from a backup. For an archive backup the archives are unpacked into
// folders of their own in the temporary folder, the location becomes the first of them, and the result is false:
// each is then converted in a run of its own. The active set is staged only for its administrator.
bool StageEdition2006(QString& location, const QString& pattern, const Backups& backups, bool archive);

// Edition 2000 files that match the pattern, "*.dat" or an archive's "*A.dat" in any letter case, from a folder.
bool CopyEdition2000(const QString& location, const QString& pattern);

// Edition 2006 wrote its backups encrypted; the plain copy lies in the decryption folder.
bool DecryptBackup2006(const QString& location, const QString& backup);

// True when the staged access record lets the user convert: he is the administrator, or none was set.
bool AdministratorMayConvert();

// Edition TS files of the active set or an archive, from a folder (the newer ".ln21" files, else the older ".ln2")
// or from a backup, with their photos.
bool StageEditionTS(const QString& location, DataSet set);
// The older files of edition TS in the folder take the newer extensions: ".ln2" becomes ".ln21" for the active
// set, ".ln2a" becomes ".ln21a" for an archive.
void RenameEditionTS(const QString& folder, DataSet set);

void ClearReadOnly(const QString& folder);

// The address of the maker's pages, empty when there is none.
QString Website();
