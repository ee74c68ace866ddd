#pragma once

#include "lanternova/members/member_editor.h"
#include "lanternova/members/scout_pages.h"
#include "lanternova/members/shared_pages.h"

// A scout with his household. The selection is the opener's, and the scout filter holds it.
class CScoutMain : public MemberEditor {
public:
    CScoutMain(EditMode mode, int selection, Openers from = {}, std::optional<HouseholdPerson> startPerson = {});

private:
    void ClearRecords() override;
    bool ReadRecords() override;
    bool WriteRecords() override;
    void MirrorLinks() override;
    bool PassesSaveGate(bool ask) const override;
    void AroundSideTrip(const std::function<void()>& trip) override;
    void OnLoad() override;
    void OnOK() override;
    void OnShown() override;

    std::array<FamilyMemberBlock*, HouseholdPersons> Persons();
    bool WantsToEnterMissingData();
    bool WriteScout();
    void AssignDen();

    void OnLeaveLastName();
    // Lets the user pick a brother, and shows that brother's household. False when nobody was offered.
    bool PickSibling(bool anyName);
    void BreakSiblingLink();
    void ChangeHousehold(const std::function<void()>& change, bool countsAsEdit);
    bool LinkToAdult(const FamilyMemberBlock& block);
    bool LinkToPOC(const FamilyMemberBlock& block);

    CScoutPersonal1 personal1{state};
    CScoutPersonal2 personal2;
    CScoutParentalData parents{state};
    CScoutAltRelative altRelative{state};
    CScoutRemarks remarks;
    std::optional<Button> linkButton;

    std::optional<HouseholdPerson> startPerson;
    int storedHousehold = NoRecord; // ParentData is another one while a link to a sibling is not saved yet
    bool offersSibling = false;
};
