#pragma once

#include "kvl/foundation/widgets/form.h"

// The district's program Quorvane takes the pack as one archive, "Pack <number> Transfer.xfr", of three record
// files: the unit, the scouts with their households, and the adults. The user has been told of a failure.
bool WriteDistrictTransfer(const QString& unitNumber, const QString& date, const QString& folder);

class CExportDistrictFiles : public FormDialog {
public:
    CExportDistrictFiles();

private:
    bool Save() override;
    void OnDate();

    QString unitNumber;
    QString date;
    // The file is dated today unless the leader asks for another date.
    bool datedAsked = false;
    Date day{"Date:", date};
    Button ask{"&Date", [this] { OnDate(); }};
};
