#pragma once

#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/path_field.h"

// Makes record files anew and empty, and records where the data lies. After OK the caller opens the database again.
class CCreateDataFiles : public FormDialog {
public:
    // A new set is every file, in both places.
    explicit CCreateDataFiles(bool newSet = false);

private:
    bool OnCheck() override;
    bool Save() override;
    bool CreateFiles(DataSet set, const QString& folder);

    List files = List("Files:").Sorted().Multiple(true).Headings({"File", "Record size"}).Rows(12);
    Check active{"Active"};
    Check archive{"Archive"};
    FolderField activeFolder{"Active:"};
    FolderField archiveFolder{"Archive:"};
};
