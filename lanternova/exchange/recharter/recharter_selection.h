#pragma once

#include "lanternova/common/member_selection.h"

#include "kvl/foundation/widgets/form.h"

class QGroupBox;

// The last step of both charter flows: who is chartered, how, and who gets Boys' Life. Every mark goes straight into
// RecharterInfo. OK checks the positions against the council's rules and writes the ScoutNET file.
class CRecharterSelection : public FormDialog {
public:
    explicit CRecharterSelection(bool enrollment);

private:
    enum class View { Scouts, Adults };

    void OnLoad() override;
    void OnOK() override;
    void ShowView(View newView);
    void FillList();
    void FillScouts();
    void FillAdults();
    void CountScouts();
    void CountAdults();
    void ShowTotals(const QString& caption);
    void SetStatus(CharterCode code);
    void ToggleBoysLife();
    // False, after telling the user, while an adult's positions break the rules; the marks are mended where they can
    // be.
    bool CheckPositions();

    bool enrollment;
    View view = View::Scouts;
    bool askNonRegistering = true;
    struct Counts {
        int paid = 0, transfer = 0, multiple = 0, nonRegistering = 0, boysLife = 0;
    } youth, adult;

    List list{"Members"};
    Radio viewChoice;
    SelectionCombo display{"Display:", MemberKind::Scout};
    Button nonRegistering;
    QGroupBox* totals = nullptr;
    std::array<Label, 5> counts;
    Label nonRegisteringCaption{"Non-Registering:"};
    Label registration;
    Label boysLifeMoney;
    QWidget* money = nullptr;
    std::array<Label, 2> stars{Label("*"), Label("*")};
    Label tigerNote{"* Includes Tiger Adults"};
};
