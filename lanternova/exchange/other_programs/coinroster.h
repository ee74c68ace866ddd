#pragma once

#include "kvl/foundation/widgets/form.h"

// The finance program Coinroster and the pack exchange their members in PVERSION.DAT, CPERW.DAT (a scout with his
// household in each record) and APERW.DAT (an adult in each), all in one folder.

// Writes the three files.
class CCreateCoinrosterFiles : public FormDialog {
public:
    CCreateCoinrosterFiles();

private:
    bool Save() override;

    QString location;
};

// Replaces the pack's scouts, households and adults with the members of the two record files.
class CImportFromCoinroster : public FormDialog {
public:
    CImportFromCoinroster();

private:
    bool Save() override;

    QString location;
};
