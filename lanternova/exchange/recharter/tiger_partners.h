#pragma once

#include "kvl/foundation/widgets/form.h"

// How many Tigers each adult with a Tiger position partners, and whether he gets Boys' Life as a partner. The
// changes go straight into RecharterInfo.
class CTigerAdultPartners : public FormDialog {
public:
    explicit CTigerAdultPartners(bool enrollment);

private:
    void OnLoad() override;
    void OnOK() override;
    void FillList();
    void Apply(int count);
    void ToggleBoysLife();

    bool enrollment;
    int tigersEach = 1;
    List list{"Adult Partners"};
    Number number;
    Label cubsCaption{"Tiger Cubs:"};
    Label cubs;
    Label adults;
};
