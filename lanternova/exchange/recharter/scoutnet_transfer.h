#pragma once

#include "kvl/foundation/widgets/form.h"
#include "kvl/foundation/widgets/path_field.h"

// Copies a ScoutNET file from the program folder to a folder of the user's choice, or onto a disc, from where he
// sends it to the council.
class CScoutNETTransferFile : public FormDialog {
public:
    // What DoModal gives.
    enum class Result { Cancelled = -1, Copied = 1, Back = 2 };

    explicit CScoutNETTransferFile(const QString& fileName);

private:
    void OnOK() override;
    void OnCancel() override { done(int(Result::Cancelled)); }
    // False keeps the dialog open; the user has been told why.
    bool Transfer(const QString& folder);

    QString fileName;
    QString target;
    FolderField path;
};
