#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/store/members.h"
#include "lanternova/members/member_parts.h"

// The pages that scouts and adults both have.

// Medical and emergency data, and the family's vehicles.
class MemberPersonal2 : public FormPage {
protected:
    MemberPersonal2(MemberKind kind, MedicalData& medical, std::span<VEHICLE> vehicles, std::int32_t& linkVehicles);

private:
    void OnStore() override;

    MedicalData& medical;
};

struct CScoutPersonal2 : MemberPersonal2 {
    CScoutPersonal2();
};

struct CAdultPersonal2 : MemberPersonal2 {
    CAdultPersonal2();
};

// The fields that the unit defines for itself, the remarks and the links to files.
class MemberRemarks : public FormPage {
protected:
    MemberRemarks(MemberKind kind, OTHER_FIELDS& fields, FixedText<400>& remarks);

private:
    Item FileLinkRow(FixedText<260>& path);
    void DefineLabels();
    void ApplyLabels();

    MemberKind kind;
    std::vector<Text> texts;
    std::vector<Check> checks;
    std::vector<Button> links;
};

struct CScoutRemarks : MemberRemarks {
    CScoutRemarks();
};

struct CAdultRemarks : MemberRemarks {
    CAdultRemarks();
};
