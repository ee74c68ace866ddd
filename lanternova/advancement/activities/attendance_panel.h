#pragma once

#include "kvl/foundation/widgets/controls.h"
#include "lanternova/data/records/activity.h"

// The members of an activity with their marks, and the means to credit them. It changes nothing but its own marks.
class AttendancePanel : public QObject {
public:
    AttendancePanel(int den, std::function<void()> onCredit);

    // None of its controls is checked or stored with the form around it.
    Item Content();

    // Starts from these marks, and counts as unchanged.
    void Show(const ATTEND& stored);
    const ATTEND& Marks() const { return marks; }
    bool Changed() const { return changed; }

    void ResetMarker();
    // Back to all the scouts of the pack or den.
    void ResetDisplay();
    void ApplyDisplay();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool ShowsAdults() const;
    std::int32_t& MarkOf(int member);
    void Fill();
    void ShowCount();

    // With toggle, a member who has the marker already loses it.
    bool MarkSelected(bool toggle);
    void CreditGroups();
    void Credited();
    void FocusMarker();

    const int den;
    const std::function<void()> onCredit;
    ATTEND marks;
    bool changed = false;
    bool showsGroups = false; // only the groups just credited are listed, whatever the display says

    Combo display{"Displa&y:"};
    List members{"&Members:"};
    Label count;
    Number marker{"Attendance mar&ker:", CMarker};
    Button credit;
    Button creditGroups;
};
