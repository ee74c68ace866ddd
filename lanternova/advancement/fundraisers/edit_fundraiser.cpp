/*
 * Lets the user choose a fundraiser, or a free slot for a new one, and edits its name, items and
 * prices. Fundraisers sit in fixed slots of UserList, and the slot number identifies them, so it
 * is passed along instead of a position in a list. The dialog edits a copy, puts it into UserList
 * for the write and takes it out again if the write fails.
 */
#include "lanternova/advancement/fundraisers/edit_fundraiser.h"

#include "kvl/foundation/dialogs/selection.h"
#include "kvl/foundation/widgets/arrow_keys.h"
#include "lanternova/advancement/tables.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/notices.h"

#include <QScopedValueRollback>

Entries FundraiserEntries()
{
    // Free slots are skipped, so places and slots can differ: with names in slots 0 and 2, the
    // second entry stands for slot 2.
    Entries entries;
    for (int slot = 0; slot < MaxFundraisers; ++slot) {
        if (!UserList.fundraisers[slot].name.IsEmpty())
            entries.push_back({UserList.fundraisers[slot].name, slot});
    }
    return entries;
}

void CreateOrEditFundraiser()
{
    const auto free = std::ranges::find_if(UserList.fundraisers, &FixedText<30>::IsEmpty, &Fundraiser::name);
    const bool full = free == UserList.fundraisers.end();
    CGetSelection picker{.caption = "Create/Edit Fundraiser",
                         .prompt = "Select Fundraiser",
                         .items = FundraiserEntries(),
                         .itemName = "fundraiser",
                         .cancelCaption = full ? "Cancel" : "Create &New",
                         .bottomLine = Format("(max %d)", MaxFundraisers),
                         .visibleRows = 10,
                         .selected = UserList.fundraiserInProgress};
    const CGetSelection::Ending ending = picker.DoModal();
    // The second button reads "Cancel" when all slots are taken, but ends the picker in the same
    // way as "Create New". Testing full keeps that case from opening a slot past the end.
    if (ending == CGetSelection::Selected)
        CEditFundraiser(picker.selected).DoModal();
    else if (ending == CGetSelection::SecondButton && !full)
        CEditFundraiser(int(free - UserList.fundraisers.begin())).DoModal();
}

CEditFundraiser::CEditFundraiser(int slot)
    : FormDialog(UserList.fundraisers[slot].name.IsEmpty() ? "Create Fundraiser" : "Edit Fundraiser", "09.01"),
      slot(slot),
      edited(UserList.fundraisers[slot]),
      inProgress(UserList.fundraiserInProgress == slot)
{
    Check returns("Allow re&turned items", edited.allowReturns);
    // The handler captures the box and not returns, which is a local of this constructor. Turning
    // down the notice clears the tick again; the handler then runs once more, finds the box
    // unticked and does nothing.
    returns.OnChange([box = returns.Get()] {
        if (box->isChecked() && !ShowFYINotice(Notice::FundraiserReturns, true))
            box->setChecked(false);
    });
    Check current("Fundraiser in &Progress", inProgress);
    current.OnChange([box = current.Get()] {
        if (box->isChecked())
            ShowFYINotice(Notice::FundraiserInProgress);
    });
    // MaxProducts has to be even, or the last item would be left out of both halves.
    constexpr int Half = MaxProducts / 2;
    SetContent(Stack{
        Text("Fundraiser &Name:", edited.name).Required("Fundraiser Name").Chars(36),
        Text("&Remarks:", edited.remarks),
        Indented(Row{wholesale, Gap(12), returns, Gap(12), current}),
        Gap(4),
        Group("Items", Row{Items(0, Half), Gap(16), Items(Half, Half)}),
        Muted("Sales are kept by row. Once any are entered, do not move an item to another row."),
    });
    // Linked after both calls of Items, when each column holds its fields from both halves. Braces
    // evaluate from left to right, so they are in item order.
    for (const auto& column : columns)
        LinkByArrowKeys(column);
}

Item CEditFundraiser::Items(int first, int count)
{
    std::vector<Cells> rows{{Item(), Muted("Item"), Muted("Wholesale"), Muted("Retail")}};
    for (int item = first; item < first + count; ++item) {
        const QString name = Format("Item %d", item + 1);
        const auto price = [&](const char* kind, std::int32_t& cents) {
            return Number({}, CCash, cents).Name(name + ' ' + kind).Called(kind).BlankZero();
        };
        const Text product = Text({}, edited.products[item]).Name(name).MinChars(22);
        const Number cost = price("Wholesale", edited.wholesalePrices[item]).EnabledBy(wholesale);
        const Number retail = price("Retail", edited.retailPrices[item]);
        rows.push_back({Muted(QString::number(item + 1)), product, cost, retail});
        columns[0].push_back(product.Get());
        columns[1].push_back(cost.Get());
        columns[2].push_back(retail.Get());
    }
    return Table(rows);
}

bool CEditFundraiser::MaySave(bool ask)
{
    return ConfirmSavePackData(ask);
}

bool CEditFundraiser::Save()
{
    if (!Changed())
        return true;
    // Write takes its data from UserList, so the new values must be in place before it. Until
    // commit() is called, leaving this function by any path restores the old ones.
    QScopedValueRollback fundraiser(UserList.fundraisers[slot], edited);
    QScopedValueRollback current(UserList.fundraiserInProgress);
    // A tick makes this slot the current one in place of any other. Without a tick the mark is
    // removed just if it was on this slot: with slot 2 in progress, saving slot 5 unticked leaves
    // 2 as it is.
    if (inProgress || UserList.fundraiserInProgress == slot)
        UserList.fundraiserInProgress = inProgress ? slot : NoRecord;
    if (!UserList.Write())
        return false;
    fundraiser.commit();
    current.commit();
    return true;
}
