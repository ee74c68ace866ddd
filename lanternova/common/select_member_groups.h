#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/data/store/members.h"

// The first three have the numbers of the member kinds.
enum class GroupPurpose { FilterScouts = 0, FilterAdults = 1, FilterPOCs = 2, CreditAttendance = 11, Email = 12 };

// Picks member groups. OK makes them a criterion of one filter or, for attendance and e-mail, the only criterion of
// the filters concerned, which it switches on. Without a group those let everyone through: look at Groups().
class CSelectMemberGroups : public FormDialog {
public:
    explicit CSelectMemberGroups(GroupPurpose purpose);

    const QStringList& Groups() const { return groups; }

private:
    void OnLoad() override;
    void OnStore() override;
    void TakeSelection();
    void Reset();
    void EditGroups();

    bool forFilter;
    std::vector<MemberKind> kinds;
    QStringList groups;
    List groupList{"Select Member &Group(s)"};
    Radio matchAll{"Grouping Options",
                   {"Include members listed in A&NY of the selected groups",
                    "Include only members who are listed in A&LL selected groups"}};
    List qualifying{"Qualifying Members"};
};
