#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/members/member_parts.h"

// The pages of the adult editor that only an adult has. They edit AdultData.

class CAdultPersonal1 : public FormPage {
public:
    explicit CAdultPersonal1(EditorState& state);

    NameBlock name;
    LinkBox poc, parent;
    AddressBlock home, mailing;
    PhoneRow homePhone;
    Date birthDate;
    Typed ssn;
    Text licenseState;

private:
    void OnLoad() override;
    void OnStore() override { name.Store(); }

    const EditorState& state;
};

class CAdultPriorService : public FormPage {
public:
    explicit CAdultPriorService(const EditorState& state);

private:
    struct Service {
        CDate8 from, to;
        QString level, unit, council;
    };

    void OnLoad() override;
    bool OnCheck() override;
    void OnStore() override;

    bool Add();
    void Edit();
    void Remove();
    void ShowEntry(const Service& service);
    void ShowHistory(int selectedRow);
    void AfterEdit(int selectedRow);

    const EditorState& state;
    std::vector<Service> history; // row by row, since the list shows only two digits of a year
    bool takenBack = false;       // the fields hold an entry that was in the list
    Date from{"&From:"}, to{"To:"};
    Combo level{"Level:", {"Troop", "Team", "Post", "Crew", "Ship", "Pack", "District", "Council"}};
    Text unit{"Unit #:"}, council{"Council Number:"};
    Button add{"&Add", [this] { Add(); }};
    Button remove{"&Remove", [this] { Remove(); }};
    Button edit{"&Edit", [this] { Edit(); }};
    List list{{}};
};
