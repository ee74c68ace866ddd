#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/members/member_parts.h"

// The pages of the scout editor that only a scout has. They edit ScoutData and ParentData.

class CScoutPersonal1 : public FormPage {
public:
    explicit CScoutPersonal1(EditorState& state);

    // A move to another den writes dates into the record, which the fields take unless they were edited.
    void ShowStageDates();

    NameBlock name;
    Combo siblings{"Siblings:"};
    Check linkSibling{"Link sibling"};
    AddressBlock home, mailing;
    PhoneRow homePhone;
    Date birthDate;
    Typed ssn;
    Text grade;

private:
    void OnLoad() override;
    void OnStore() override;
    bool eventFilter(QObject* siblingList, QEvent* event) override;
    Item Dates();
    Date StageDate(const QString& caption, DateText& date);

    const EditorState& state;
    std::vector<std::pair<Date, const DateText*>> stageDates;
};

// What the two parents and the alternate relative have in common.
class FamilyMemberBlock {
public:
    FamilyMemberBlock(HouseholdPerson person, const EditorState& state);

    std::vector<Item> NameRows() const;
    std::vector<Item> PhoneRows() const;
    std::vector<Item> OtherRows() const;
    void OnLoad();
    void OnStore();

    const HouseholdPerson person;
    struct FamilyMember& member;
    Text last, first, nickname;
    LinkBox adult, poc;
    Combo relation;
    Radio sex;
    Typed ssn;
    Text licenseState;

private:
    Check tigerAdult;
    const EditorState& state;
    bool sexChosen = false; // by the leader, since the page was loaded
    NicknameOffer offer;
};

class CScoutParentalData : public FormPage {
public:
    explicit CScoutParentalData(const EditorState& state);

    // Gives it to the parents who have no last name of their own yet.
    void SetScoutLastName(const QString& name);

    std::array<FamilyMemberBlock, 2> parents;

private:
    void OnLoad() override;
    void OnStore() override;

    QString offeredName;
};

class CScoutAltRelative : public FormPage {
public:
    explicit CScoutAltRelative(const EditorState& state);

    FamilyMemberBlock relative;
    AddressBlock home, mailing;
    PhoneRow homePhone;

private:
    void OnLoad() override { relative.OnLoad(); }
    void OnStore() override { relative.OnStore(); }
};
