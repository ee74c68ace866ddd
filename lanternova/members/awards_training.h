#pragma once

#include "lanternova/common/member_dialog.h"
#include "lanternova/common/row_list.h"

enum class CreditKind { AdultAwards = 0, AdultTraining = 1, ScoutAwards = 2 };

// What is defined: awards, or courses by their slots in UserList.
Entries CreditEntries(CreditKind kind, bool codeFirst = false);
// The "Define Awards..." or "Define Training..." button, with its gate.
void DefineCredits(CreditKind kind);

// The special awards or the training of the current scout or adult.
class CAwardsTraining : public MemberDialog {
public:
    explicit CAwardsTraining(CreditKind credits, int selection = AllMembers);

private:
    struct Credit {
        QString key; // an award's name or a course's code
        QString date;
        bool presented = false;
    };

    bool ReadMember() override;
    void OnLoad() override;
    bool Save() override;

    QString NameOf(const Credit& credit) const;
    QString RowText(const Credit& credit) const;
    QString ItemName() const { return training ? "Training course" : "Award"; }
    void ListAvailable();
    void EnableButtons();
    void AddDefined();
    void AddOther();
    void Add(Credit credit);
    void Remove();
    void ChangeDate();
    void TogglePresented();
    // The current row, unless there is none or the change is declined.
    bool ChangeCurrent(const std::function<bool(Credit& credit)>& change);

    const CreditKind credits;
    const bool training;
    RowList<Credit> completed;
    List available;
    Check byCode{"&Sort by code"};
    Button addButton{"<< &Add", [this] { AddDefined(); }};
    Button otherButton{"&Other", [this] { AddOther(); }};
    Button removeButton{"&Remove >>", [this] { Remove(); }};
};
