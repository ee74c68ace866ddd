#pragma once

#include "kvl/foundation/widgets/controls.h"
#include "lanternova/advancement/ranks/items.h"

// The items of a scout's advancement, each with an emblem and how far he has come.
class ItemList : public List {
public:
    ItemList();

    // Keeps the selection.
    void Show(const ADVANCEMENT& record) const;
    AdvancementItem Current() const { return AdvancementItem(std::max(Get()->CurrentRow(), 0)); }
    void Select(AdvancementItem item) const { Get()->SelectRow(int(item)); }

private:
    class Painter;
    Painter* painter;
};
