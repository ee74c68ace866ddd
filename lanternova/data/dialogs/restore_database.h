#pragma once

#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/path_field.h"
#include "kvl/foundation/widgets/status_line.h"

// File > Restore Data Files. It ends with OK only after a restore, and has then opened the database again.
class CRestoreDatabase : public FormDialog {
public:
    CRestoreDatabase();

private:
    bool Save() override;

    FolderField path{"Folder to Restore Files From:", {}, "Select Restore Folder"};
    Check userFiles{"Restore files"};
    Check removeExisting{"Remove existing files before restoring"};
    StatusLine status;
};
