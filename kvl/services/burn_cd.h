#pragma once

#include "kvl/services/disc_image.h"

// Copies files to a CD or DVD. Ask it about every target folder:
//
//     CBurnCD disc("Backup");
//     const bool toDisc = disc.SelectBurner(folder);
//     ... write the file into toDisc ? TempFolder() : folder ...
//     if (toDisc && !(disc.AddFile(folder, name, TempFolder()) && disc.DoModal() == QDialog::Accepted))
//         return false;
class CBurnCD {
public:
    // The kind, such as "Backup", becomes the disc's label.
    explicit CBurnCD(const QString& kind) : kind(kind) {}

    // True, silently, when the folder is a writer's device or mount point, or lies in one. The file that the setting
    // "Devices/DiscImage" names counts as a writer too.
    bool SelectBurner(const QString& folder);
    // A file that does not exist is passed over. A folder outside the writer stands for the top of the disc.
    bool AddFile(const QString& discFolder, const QString& name, const QString& sourceFolder);
    // Accepted only when the disc was written.
    int DoModal() const;

private:
    QString kind;
    QString drive;
    QString top; // the device or the mount point, as the user named it
    DiscLayout layout;
};
