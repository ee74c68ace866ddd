/*
 * Moves fields between a list of those on offer and an ordered list of those chosen. The chosen
 * list itself holds the state: Chosen reads it back, and Offer rebuilds the other list from the
 * fields that are not in it. The buttons and double-clicks go through Add, Remove, RemoveAll and
 * Move, which end in Changed and so call onChange; SetFields, SetChosen and Fix do not call it.
 */
#include "lanternova/common/field_picker.h"

#include <numeric>

namespace {

// The tab puts the word into the fourth column, which exists only if rows are locked. Chosen cuts
// it off again, so callers never see it.
constexpr char RequiredMark[] = "\tRequired";

void SelectRows(const List& list, const std::vector<int>& rows)
{
    list->clearSelection();
    for (const int row : rows) {
        // A row number past the end gives no item and is skipped.
        if (QTreeWidgetItem* item = list->topLevelItem(row))
            item->setSelected(true);
    }
    if (!rows.empty() && list->topLevelItem(rows.front()))
        list->scrollToItem(list->topLevelItem(rows.front()));
}

} // namespace

FieldPicker::FieldPicker(const Options& options) : chosen(options.chosenCaption), options(options)
{
    for (List* list : {&available, &chosen}) {
        list->CaptionAbove().Multiple(true).NotAChange().Rows(14);
        (*list)->SetHeadings(options.lockedRows > 0 && list == &chosen ? QStringList{"Field", "Type", "Size", ""}
                                                                       : QStringList{"Field", "Type", "Size"});
        // The longest names, with their type and size, without a scroll bar.
        (*list)->setMinimumWidth((*list)->fontMetrics().averageCharWidth() * 56);
    }
    available.OnActivate([this] { Add(); });
    chosen.OnActivate([this] { Remove(); });
    Update();
}

Item FieldPicker::Content() const
{
    return Row{Wide(available),
               Stack{Gap(40),
                     Buttons({addButton, addAllButton, removeButton, removeAllButton, Gap(12), upButton, downButton})},
               Wide(chosen)};
}

void FieldPicker::SetFields(const Entries& all)
{
    fields = all;
    Offer();
}

void FieldPicker::SetChosen(const Entries& rows)
{
    Choose(rows, true);
}

void FieldPicker::Fix(const Entries& rows)
{
    Choose(rows, false);
}

void FieldPicker::Choose(const Entries& rows, bool movable)
{
    chosen->clear();
    // Must come before the rows are inserted: a disabled list counts as fixed, LockedRows is then
    // 0, and no row is marked as required.
    chosen.SetEnabled(movable);
    for (const Entry& row : rows)
        Insert(chosen->Count(), row);
    Offer();
}

Entries FieldPicker::Chosen() const
{
    Entries rows;
    for (int row = 0; row < chosen->Count(); ++row) {
        QString text = chosen->TextAt(row);
        if (text.endsWith(RequiredMark))
            text.chop(qstrlen(RequiredMark));
        rows.push_back({text, chosen->DataAt(row)});
    }
    return rows;
}

void FieldPicker::Insert(int row, const Entry& entry)
{
    chosen->Insert(row, row < LockedRows() ? entry.text + RequiredMark : entry.text, entry.data);
}

// Offers every field that is not chosen, in the table's order.
void FieldPicker::Offer()
{
    const Entries taken = Chosen();
    available->clear();
    for (const Entry& field : fields) {
        // Fields are matched by number, not by text.
        const bool isTaken = std::ranges::any_of(taken, [&](const Entry& row) { return row.data == field.data; });
        if (!isTaken || Repeats(field.text))
            available->Add(field.text, field.data);
    }
    Update();
}

void FieldPicker::Update() const
{
    const bool open = !Fixed() && chosen->Count() > 0;
    for (const Button& button : {addButton, addAllButton})
        button->setEnabled(available->Count() > 0 && !Fixed());
    for (const Button& button : {removeButton, removeAllButton, upButton, downButton})
        button->setEnabled(open);
}

void FieldPicker::Changed() const
{
    Update();
    if (onChange)
        onChange();
}

void FieldPicker::Add()
{
    if (NoneSelected(options.availableWord, available))
        return;
    const std::vector<int> picked = available->SelectedRows();
    const std::vector<int> after = chosen->SelectedRows();
    // New rows go below the last selected one, or to the end, but never among the locked rows.
    // With rows 1 and 3 of five selected they start at 4; with only row 0 selected and two rows
    // locked, at 2 instead of 1.
    int row = std::max(after.empty() ? chosen->Count() : after.back() + 1, LockedRows());
    std::vector<int> added;
    for (const int from : picked) {
        added.push_back(row);
        Insert(row++, {available->TextAt(from), available->DataAt(from)});
    }
    // From the bottom up, so that the row numbers still to be removed stay right.
    for (auto from = picked.rbegin(); from != picked.rend(); ++from) {
        if (!Repeats(available->TextAt(*from)))
            available->Remove(*from);
    }
    SelectRows(chosen, added);
    Changed();
}

void FieldPicker::AddAll()
{
    // A repeatable field is added once and stays on offer.
    available->selectAll();
    Add();
}

void FieldPicker::Remove()
{
    std::vector<int> rows = chosen->SelectedRows();
    std::erase_if(rows, [&](int row) { return row < LockedRows(); });
    if (rows.empty()) {
        // Only locked rows were selected, if any. Without clearing them, NoneSelected would find a
        // selection and have nothing to report.
        chosen->clearSelection();
        NoneSelected(options.chosenWord, chosen);
        return;
    }
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        chosen->Remove(*row);
    Offer();
    // Selects the row that moved into the gap, or the last one: removing rows 2 and 4 of six
    // selects 2, removing row 5 selects 4.
    if (chosen->Count() > 0)
        SelectRows(chosen, {std::min(rows.front(), chosen->Count() - 1)});
    Changed();
}

void FieldPicker::RemoveAll()
{
    Entries kept = Chosen();
    // The smaller of the two sizes, as resize would otherwise append blank entries.
    kept.resize(std::min<std::size_t>(kept.size(), LockedRows()));
    SetChosen(kept);
    Changed();
}

// The selected rows move as one block, in their order, one place up or down.
void FieldPicker::Move(bool up)
{
    std::vector<int> rows = chosen->SelectedRows();
    std::erase_if(rows, [&](int row) { return row < LockedRows(); });
    if (rows.empty()) {
        NoneSelected(options.chosenWord, chosen);
        return;
    }
    const int count = chosen->Count();
    const int size = int(rows.size());
    // Where the block's first row lands. With rows 2 and 4 of six selected, up gives 1 and down
    // gives 5 - 2 + 1 = 4, so scattered rows end up side by side. At an edge the block stops at
    // the locked rows or the last row.
    const int start = up ? std::max(rows.front() - 1, LockedRows()) : std::min(rows.back() + 1, count - 1) - size + 1;
    Entries all = Chosen();
    Entries block;
    for (const int row : rows)
        block.push_back(all[row]);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        all.erase(all.begin() + *row);
    all.insert(all.begin() + start, block.begin(), block.end());
    // Refilled directly instead of through SetChosen, since the same fields stay chosen and the
    // list on offer need not change.
    chosen->clear();
    for (const Entry& row : all)
        Insert(chosen->Count(), row);
    std::vector<int> moved(size);
    std::iota(moved.begin(), moved.end(), start);
    SelectRows(chosen, moved);
    Changed();
}
