/*
 * Makes a small pack on disk, then drives the program over it, turning down windows until none but
 * the main one is left.
 */
#include "tests/survival/hard_pressed_pack.h"

#include "bench/full_pack.h"
#include "tests/support/window_survey.h"

#include <QDialog>

HardPressedPack::HardPressedPack(int scouts, int activities)
{
    leader.StopInspecting();
    EXPECT_TRUE(MakeFullPack({.scouts = scouts, .activities = activities}));
    Preferences.showTips = Preferences.promptForBackup = 0;
    EXPECT_TRUE(Preferences.Write());
}

bool HardPressedPack::AtMainWindow() const
{
    // The cast gives null for no window too, so a closed program also ends DeclineAll.
    return !qobject_cast<QDialog*>(leader.Front());
}

QString HardPressedPack::DeclineAll()
{
    QString shown;
    for (int windows = 0; !AtMainWindow(); ++windows) {
        shown += Describe(leader.Front()) + '\n';
        // Thrown at the 101st window, after 100 dismissals.
        if (windows == 100)
            throw std::runtime_error("There is no way out of " + Describe(leader.Front()).toStdString());
        leader.Dismiss();
    }
    return shown;
}

bool HardPressedPack::Opens()
{
    Launch();
    shownAtStarts += DeclineAll();
    // DeclineAll also returns once the program has closed, hence Running.
    return Running() && !DataFilesDamaged;
}

bool HardPressedPack::OpensAfterRepair()
{
    leader.Menu("File", "Repair Database...").Press("Proceed");
    // Not added to shownAtStarts.
    DeclineAll();
    return Opens();
}
