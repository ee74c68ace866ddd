#pragma once

#include "kvl/foundation/widgets/form.h"

// An LDS unit takes its boys and their families over once from the membership list that its ward exports, from the
// older MIS (fixed columns) or from MLS (comma-separated). The scouts and households of the pack are replaced.
enum class WardExport { MIS = 0, MLS = 1 };

class CImportFromMIS : public FormDialog {
public:
    CImportFromMIS();

private:
    bool Save() override;

    WardExport kind = WardExport::MLS;
};

// The two-letter code of a state written out, such as "Utah"; a two-letter text as it is, and otherwise nothing.
QString GetStateCode(const QString& name);
// "05-Mar-1998" as a stored date; empty when it is no date.
QString ConvertMLSDate(const QString& text);
