#pragma once

#include "kvl/foundation/widgets/form.h"

#include <span>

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
    void SetForChosen(std::span<std::int32_t> values, const std::function<int(int first)>& value);

    bool enrollment;
    int tigersEach = 1;
    List list{"Adult Partners"};
    Number number;
    Label cubsCaption{"Tiger Cubs:"};
    Label cubs;
    Label adults;
};
