#pragma once

#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/status_line.h"

// Repairs the open file set and reports the damage. However it ends, the caller opens the database again.
class CRepairDatabase : public FormDialog {
public:
    CRepairDatabase();

private:
    void OnShown() override { cancelButton.Focus(); }
    bool Save() override;

    StatusLine status;
};
