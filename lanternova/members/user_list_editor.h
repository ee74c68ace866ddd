#pragma once

#include "kvl/foundation/widgets/form.h"

// A dialog that edits the pack's own lists in memory. Cancel reads them back as stored, unless the user chooses to
// save the changes, which counts as OK.
class UserListEditor : public FormDialog {
protected:
    using FormDialog::FormDialog;

    void OnCancel() override;
};
