#pragma once

#include "lanternova/members/adult_pages.h"
#include "lanternova/members/member_editor.h"
#include "lanternova/members/shared_pages.h"

// An adult. The selection is the opener's, and the adult filter holds it.
class CAdultMain : public MemberEditor {
public:
    CAdultMain(EditMode mode, int selection, Openers from = {});

private:
    void ClearRecords() override;
    bool ReadRecords() override;
    bool WriteRecords() override;
    void MirrorLinks() override;

    bool WantsToEnterMissingData();
    bool LinkToPOC();

    CAdultPersonal1 personal1{state};
    CAdultPersonal2 personal2;
    CAdultPriorService priorService{state};
    CAdultRemarks remarks;
};
