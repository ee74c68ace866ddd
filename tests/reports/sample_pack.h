#pragma once

#include "tests/support/pack.h"
#include "tests/support/report_pages.h"

// Pack 123: the brothers Joe and Sam Smith in "Den 1-Wolf Foxes", with their parents John Smith and Mary Jones;
// Al Brown, who is in no den; and Pat Lee, the Cubmaster. A test adds what it needs and then opens its report.
class SamplePack : public Pack {
protected:
    SamplePack();

    // Starts the program and opens a dialog of the Reports menu.
    Leader& OpenReport(const QString& submenu, const QString& command);
    // Presses OK, closes the report window again and gives the report's lines.
    QStringList Print(const QString& button = "OK");
    // So many more scouts in dens 2 to 5, with every text of the rosters as long as it can be. Gives their numbers.
    std::vector<int> AddCrowd(int count);

    int joe;
    int sam;
    int al;
    int pat;
};
