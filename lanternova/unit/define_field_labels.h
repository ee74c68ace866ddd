#pragma once

#include "kvl/foundation/text/person_fields.h"
#include "kvl/foundation/widgets/form.h"

enum class LabelsOf { Scouts = 0, Adults = 1 };

// The captions of the user-defined fields. After Accepted, the new ones are in UnitInfo and in its file.
class CDefineFieldLabels : public FormDialog {
public:
    explicit CDefineFieldLabels(LabelsOf kind);

private:
    bool MaySave(bool ask) override;
    bool Save() override;

    OTHER_FIELD_LABELS& stored;
    OTHER_FIELD_LABELS labels = stored;
};
