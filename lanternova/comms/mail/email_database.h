#pragma once

#include "kvl/foundation/widgets/form.h"

// Packs the database into its backup archives and hands them to the Send Email dialog.
class CEmailDatabase : public FormDialog {
public:
    CEmailDatabase();

private:
    bool Save() override;

    int withPhotos;
};
