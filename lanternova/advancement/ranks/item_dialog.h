#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/advancement/ranks/items.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/store/record_updates.h"

inline constexpr char AdvancementHelp[] = "06.03";

// What an item's dialog ends with when the user goes straight on to a neighbour.
enum ItemStep { PreviousItem = 10, NextItem = 11 };

// A FormDialog or CTabDialog for one item of the current scout, whose record the opener has read into Advancement.
template <class Base>
class ItemDialog : public Base {
protected:
    explicit ItemDialog(AdvancementItem item)
        : Base(Format("%s - %s", DefOf(item).name, ScoutIndex.FormatName(ScoutIndex.CurrentRecord())), AdvancementHelp)
    {
        AddStep(int(item) - 1, PreviousItem, "page_previous");
        AddStep(int(item) + 1, NextItem, "page_next");
    }

    bool MaySave(bool ask) override { return ConfirmSaveScoutData(scout, ask); }
    bool Save() override { return WriteIfChanged(Advancement, scout); }
    // The details of a requirement go straight into the record, and so does a save that was then refused.
    void OnDiscard() override { Advancement.Read(scout); }

private:
    void AddStep(int neighbour, ItemStep step, const char* icon)
    {
        if (neighbour < 0 || neighbour >= AdvancementItemCount())
            return;
        const Button button = this->AddButton(DefOf(AdvancementItem(neighbour)).buttonCaption, [this, step] {
            if (this->ResolveChanges())
                this->done(step);
        });
        button->setIcon(ShippedIcon(icon));
        if (step == NextItem)
            button->setLayoutDirection(Qt::RightToLeft); // the arrow follows the caption
    }

    const int scout = ScoutIndex.CurrentRecord();
};
