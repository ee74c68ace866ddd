#pragma once

#include "kvl/foundation/widgets/form.h"

// Moves every scout whom this user may change up one school grade.
class CPromoteGrade : public FormDialog {
public:
    CPromoteGrade();

private:
    void OnOK() override;
};
