#pragma once

#include "kvl/foundation/widgets/check_list.h"
#include "kvl/foundation/widgets/form.h"
#include "lanternova/common/member_selection.h"

#include <map>

// Credits the ticked items to the ticked members on one date. A date that is there is never overwritten, and nothing
// is marked reported or presented.
class GroupCreditDialog : public FormDialog {
protected:
    GroupCreditDialog(MemberKind kind, const QString& subject);

    // For the constructor, in this order. The item name is for "No <name> selected."
    CCheckListControl AddList(const QString& caption, const Entries& items, bool multiColumn = false);
    void Arrange(const QString& itemName);

    // Works on Advancement or AdultData, which has been read and is written if it changes. Gives what the user
    // should know about this member, if anything.
    virtual QString Credit(int member, const QString& date) = 0;
    // Before the first member.
    virtual void BeginGroup() {}

    bool MaySave(bool ask) override;

    const MemberKind kind;

private:
    struct Tally {
        int credited = 0;
        int skipped = 0;
        std::map<QString, QStringList> notes; // each with the members whom it is about
    };

    void ListMembers();
    void TickAll(bool on);
    bool CreditMember(int member, Tally& tally);
    template <class Record>
    bool CreditRecord(Record& record, int member, Tally& tally);
    QString Summary(const Tally& tally) const;

    bool OnCheck() override;
    bool Save() override;

    SelectionCombo selection;
    CCheckListControl members;
    std::vector<CCheckListControl> lists;
    Date date{"&Date:"};
    QString itemName;
};
