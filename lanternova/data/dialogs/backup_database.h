#pragma once

#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/path_field.h"
#include "kvl/foundation/widgets/status_line.h"

// File > Backup Data Files. It ends with OK after a backup that failed, too.
class CBackupDatabase : public FormDialog {
public:
    CBackupDatabase();

private:
    bool Save() override;
    bool BackUpTo(const QString& folder);

    FolderField path{"Backup Files To:", {}, "Select Backup Folder"};
    Check photos{"Include photos (if any)"};
    StatusLine status;
};

// An explanation beside one of the program's drawings.
Item Illustrated(const QString& icon, const QString& text);
