#pragma once

#include "kvl/foundation/widgets/tab_dialog.h"
#include "lanternova/advancement/ranks/award_row.h"
#include "lanternova/advancement/ranks/item_dialog.h"

// A rank's electives, each standing for its number from 0, in the order that the preferences ask for.
Entries ElectiveEntries(Rank rank);

// One rank's credits, which go into the record as they are entered, and its beads or arrow points.
class CElectivesPage : public FormPage {
public:
    explicit CElectivesPage(Rank rank);

    // Shows the credits, in the order that is now preferred.
    void ListElectives();

private:
    Cells TypedCredits(int row);
    Cells CountedCredits(int row);
    Item Credits();
    Item Awards();
    void CountParts(int elective);
    void ShowTotal();

    void OnLoad() override { ListElectives(); }
    void OnStore() override;

    const Rank rank;
    const ElectivesView<ADVANCEMENT> electives;
    Entries listed;
    std::vector<std::function<void(const Entry&)>> showRow;
    std::vector<QWidget*> creditFields;
    Label total;
};

class CAdvElectives : public ItemDialog<CTabDialog> {
public:
    CAdvElectives();

private:
    bool Save() override;

    std::array<CElectivesPage, ElectiveRanks.size()> pages;
    Date awardDate{"&Date for new beads and arrow points:"};
};
