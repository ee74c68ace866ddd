#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/store/member_groups.h"

// Creates, changes, deletes and imports member groups.
class CGroupMembers : public FormDialog {
public:
    CGroupMembers();

private:
    void OnLoad() override;
    bool Save() override;

    void ListGroups(const QString& wanted);
    void SwitchGroup();
    void LoadGroup();
    void OnDiscard() override { LoadGroup(); }
    void ListCandidates();
    void ListMembers();
    void SetMembership(const List& from, bool member);
    void Delete();
    void Import();

    GROUP_DATA group;
    QString loadedName;
    Combo display{"D&isplay:"};
    List candidates{QString()};
    Combo groups{"Select &Group:"};
    Text description{"D&escription:"};
    List members{QString()};
    Button removeButton{"<< &Remove", [this] { SetMembership(members, false); }};
    Button deleteButton{"&Delete", [this] { Delete(); }};
};

// Adds the members of one kind to a list, under a heading; nothing when there are none.
void ListGroupMembers(const List& list, const QString& heading, MemberKind kind, const MemberSet& members);
