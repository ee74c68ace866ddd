/*
 * Edits the advancement remarks in one memo; without a change, Save succeeds and skips the base
 * class's work.
 */
#pragma once

#include "lanternova/advancement/ranks/item_dialog.h"

class CAdvRemarks : public ItemDialog<FormDialog> {
public:
    CAdvRemarks() : ItemDialog(AdvancementItem::Remarks)
    {
        SetContent(Memo("&Remarks:", Advancement.remarks).Lines(10).MinChars(64));
    }

private:
    bool Save() override { return !Changed() || ItemDialog::Save(); }
};
