#pragma once

#include "tests/support/pack.h"

// A small made-up pack, and a leader who gets it going again whatever has happened to it.
class HardPressedPack : public Pack {
protected:
    explicit HardPressedPack(int scouts, int activities);

    bool AtMainWindow() const;
    // Turns down whatever is asked, until the main window is in front or has closed. Gives all that was shown.
    QString DeclineAll();
    // Starts the program. False when it refuses the data.
    bool Opens();
    // File > Repair Database, and a new start.
    bool OpensAfterRepair();

    QString shownAtStarts; // what each Opens turned down, one after the other
};
