#pragma once

#include "kvl/foundation/widgets/form.h"

// Clears out the activities of some types and a period, to make room for new ones.
class CDeleteActivities : public FormDialog {
public:
    CDeleteActivities();

private:
    bool MaySave(bool ask) override;
    void OnOK() override;
    bool Confirm() const;

    List types{"Select &type(s)"};
    Combo den;
    Date start{"&Start Date:"};
    Date end{"&End Date:"};
};
