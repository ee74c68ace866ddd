#pragma once

#include "tests/reports/sample_pack.h"

// The sample pack with a Webelos den as well: "Den 2-Webelos Eagles" with Tim, Ed and Max Webb. Sam and Joe Smith
// are in "Den 1-Wolf Foxes"; Al Brown is in no den.
class AdvancementPack : public SamplePack {
protected:
    AdvancementPack();

    // Changes a scout's advancement record on the disk.
    void Earn(int scout, const std::function<void(ADVANCEMENT&)>& change);
    static void Date(ADVANCEMENT& record, Rank rank, int requirement, const QString& date);
    static void Badge(ADVANCEMENT& record, Rank rank, const QString& date);

    // The texts of a table's row, its empty cells included, from the name on.
    static QStringList TableRow(const QString& name);

    int tim;
    int ed;
    int max;
};
