#pragma once

#include "lanternova/data/records/poc_data.h"
#include "lanternova/members/member_editor.h"

// A point of contact. The selection is the opener's, and the POC filter holds it.
class CPOCEdit : public MemberEditor {
public:
    CPOCEdit(EditMode mode, int selection, Openers from = {});

private:
    void ClearRecords() override;
    bool ReadRecords() override;
    bool WriteRecords() override;
    void MirrorLinks() override;
    void OnLoad() override;
    void OnStore() override;

    Item Identity();
    Item Skills();
    void FillListAs();
    void DefineCategories();

    void AddSkill();
    void RemoveSkill();
    void DefineSkills();
    void EnableSkillButtons();

    bool LinkToAdult();

    FormPage page{"Point of Contact"};
    Text last, first, organization;
    Combo category;
    Combo listAs{"List this POC as:"};
    POCKind preferredKind = POCKind::Person; // kept while a name is retyped and its entry is gone for a moment
    QString loadedFirst;                     // a nickname that equals it is only its copy
    LinkBox adult, parent;
    List skills{"Skills/Interests (max 20)"};
    List offeredSkills{"Available"};
    Button addSkill{"<< Add", [this] { AddSkill(); }};
    Button removeSkill{"Remove >>", [this] { RemoveSkill(); }};
};
