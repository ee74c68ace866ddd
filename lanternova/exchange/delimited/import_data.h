#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/common/field_picker.h"
#include "lanternova/exchange/delimited/delimited_import.h"

// Import Data - ASCII Delimited: the columns of a file in the order of the user's choice, for records to be added, or
// the fixed columns of the award areas. Continue leaves the dialog open for the next file.
class CImportData : public FormDialog {
public:
    CImportData();

private:
    void OnLoad() override;
    void OnOK() override;
    void OnCancel() override;

    ImportArea Area() const;
    void LoadFieldLists();
    void ViewFormat() const;

    Combo delimiter{"Format:"};
    Combo area{"Select area:"};
    Combo packDen{"Pack/Den:"};
    FieldPicker picker{{.chosenCaption = "Fields to Import", .chosenWord = "Import Field", .lockedRows = 2}};
    Label note;
    Label repeatNote;
    Label countText;

    bool advancementImported = false; // the dates are checked on closing
};
