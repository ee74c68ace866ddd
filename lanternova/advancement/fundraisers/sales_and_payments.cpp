/*
 * Enters what one member sold and paid in one fundraiser. The member's record covers all
 * fundraisers, and the fields read and write the part that belongs to the current one, so choosing
 * another fundraiser just reloads the fields, while choosing another member or kind reads a record
 * first. Each of these changes must first get past ResolveChanges; if it does not, the selector is
 * set back to what is still shown. The totals are worked out from the fields after each edit,
 * ahead of any saving.
 */
#include "lanternova/advancement/fundraisers/sales_and_payments.h"

#include "kvl/foundation/widgets/arrow_keys.h"
#include "lanternova/advancement/fundraisers/edit_fundraiser.h"
#include "lanternova/advancement/tables.h"
#include "lanternova/data/rules/gates.h"
#include "lanternova/data/rules/sales_totals.h"

namespace {

constexpr int ItemsHeight = 330;

// Figures line up at the right.
Label Figure(Label label, int chars = 9)
{
    label.Chars(chars)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

CFundraiserSelection::CFundraiserSelection()
    : FormDialog("Sales and Payments", "09.02"), fundraisers("&Fundraiser:", FundraiserEntries().Sorted())
{
    fundraisers.NotAChange().OnChange([this] { OnFundraiser(); }).Set(UserList.fundraiserInProgress, true);
    kinds.Across().NotAChange().OnChange([this] { OnKind(); });
    selection.OnChange([this] { ListMembers(); });
    // Queued, because a question must not open in the middle of a click.
    members.Name("Members").MinChars(26).OnSelect([this] {
        QMetaObject::invokeMethod(
            this, [this] { OnMember(); }, Qt::QueuedConnection);
    });
    members.OnActivate([this] {
        // Opening a member goes to the first item on show, or to the first payment if the
        // fundraiser has no items.
        const auto first = std::ranges::find_if(items, [](const ItemRow& row) { return row.ordered->isVisible(); });
        (first == items.end() ? payments.front() : first->ordered).Focus();
    });
    heading.Heading();

    const Item figures =
        Panel(Stack{Row{Items(), Wide(Stack{Payments(), Tall(Totals())}, 0)},
                    TextField("Pri&ze/commission:", sales.prize), TextField("&Remarks:", sales.remarks)});
    // Kept so that OnLoad can disable all the figures at once when there is no record to edit.
    sheet = figures.widget;
    SetContent(Row{Stack{fundraisers, selection, Indented(kinds), members}, Gap(6), Wide(Stack{heading, figures}, 4)});
}

int CFundraiserSelection::DoModal()
{
    // Without a fundraiser there would be no valid index for the fields to use, so the dialog is
    // not opened.
    if (fundraisers->count() == 0) {
        Message("No fundraiser has been set up yet. Choose Fundraisers > Create/Edit Fundraisers first.");
        return Rejected;
    }
    fundraiser = fundraisers.Value();
    // Must come before ReadMember, which takes the member from the row that is selected here.
    // Reading at once means that the dialog opens with its figures, without waiting for the queued
    // OnMember.
    ListMembers();
    ReadMember(members->CurrentRow() < 0 ? NoRecord : members->CurrentData());
    return FormDialog::DoModal();
}

template <std::size_t N>
Number CFundraiserSelection::NumberField(const EditFormat& format,
                                         FUND_DATA::ByFundraiser<std::array<std::int32_t, N>>& values, int index)
{
    // The binding looks up fundraiser at each call, so one field serves whichever fundraiser is
    // current. It keeps a reference to values, which therefore has to be a part of sales and not a
    // temporary.
    const NumberBinding binding([this, &values, index] { return values[fundraiser][index]; },
                                [this, &values, index](int value) { values[fundraiser][index] = value; });
    return Number({}, format, binding).BlankZero().OnChange([this] { ShowTotals(); });
}

Text CFundraiserSelection::TextField(const QString& caption, FUND_DATA::ByFundraiser<FixedText<80>>& texts)
{
    return Text(caption, {[this, &texts] { return texts[fundraiser].Text(); },
                          [this, &texts](const QString& text) { texts[fundraiser] = text; }, texts.front().Limit});
}

Item CFundraiserSelection::Items()
{
    std::vector<Cells> rows{
        {Muted("Item"), Figure(Muted("Price"), 7), Muted("# ordered"), Muted("# returned"), Figure(Muted("Amount"))}};
    std::vector<QWidget*> ordered, returned;
    // Rows are made for the largest number of products; OnLoad hides those that the current
    // fundraiser does not use.
    for (int item = 0; item < MaxProducts; ++item) {
        const ItemRow& row = items.emplace_back(
            Label().MinChars(20), Figure(Muted({}), 7),
            NumberField(CNumber, sales.ordered, item).Called("# ordered").Chars(7),
            NumberField(CNumber, sales.returned, item).Called("# returned").Chars(7), Figure(Label()));
        rows.push_back({row.name, row.price, row.ordered, row.returned, row.amount});
        ordered.push_back(row.ordered.Get());
        returned.push_back(row.returned.Get());
    }
    LinkByArrowKeys(ordered);
    LinkByArrowKeys(returned);
    const Item area = Scrolling(Table(rows), ItemsHeight);
    static_cast<QFrame*>(area.widget)->setFrameShape(QFrame::NoFrame);
    const Item group = Group("Sales", area);
    group.widget->layout()->setContentsMargins({});
    return group;
}

Item CFundraiserSelection::Payments()
{
    std::vector<Cells> rows{{Muted("Date"), Muted("Amount")}};
    for (int payment = 0; payment < MaxPayments; ++payment) {
        const QString name = Format("Payment %d", payment + 1);
        const TextBinding date(
            [this, payment] { return sales.paymentDates[fundraiser][payment].Text(); },
            [this, payment](const QString& text) { sales.paymentDates[fundraiser][payment] = text; });
        payments.push_back(NumberField(CCash, sales.paymentAmounts, payment).Name(name).Called("Amount"));
        rows.push_back({Date({}, date).Name(name + " Date"), payments.back()});
    }
    return Group("Payments", Table(rows));
}

Item CFundraiserSelection::Totals()
{
    const auto line = [](Label caption, Label& figure) {
        return Row{Wide(caption), Figure(figure.Name(caption.Value()))};
    };
    return Group("Totals", Stack{line(Label("Total Amount Due:"), due), line(Label("Total Paid:"), paid), Separator(),
                                 line(Label("Balance:").Bold(), balance.Bold())});
}

void CFundraiserSelection::OnFundraiser()
{
    if (fundraisers.Value() != fundraiser && ResolveChanges()) {
        fundraiser = fundraisers.Value();
        Reload();
    }
    // After a change this sets what is already chosen. After a refusal it puts the old fundraiser
    // back, and as that equals the current one, a further call of this handler would change
    // nothing.
    fundraisers.Set(fundraiser);
}

void CFundraiserSelection::OnKind()
{
    if (kinds.Value() != int(kind) && ResolveChanges()) {
        kind = MemberKind(kinds.Value());
        selection.SetKind(kind);
        // A member number belongs to one kind, so the old one is dropped before anything is shown
        // for the new kind. A row selected in the refilled list then brings in its own record
        // through OnMember.
        ReadMember(NoRecord);
        Reload();
        ListMembers();
    }
    kinds.Set(int(kind));
}

void CFundraiserSelection::OnMember()
{
    const int chosen = members->CurrentRow() < 0 ? NoRecord : members->CurrentData();
    // Nobody is chosen only in an empty list; a click may clear the selection too.
    if (chosen != member && (chosen != NoRecord || members->Count() == 0) && ResolveChanges()) {
        ReadMember(chosen);
        Reload();
    }
    // Reached with a difference when the user kept unsaved entries or a click cleared the
    // selection; the list then goes back to the member whose figures are shown.
    if (chosen != member)
        members->SelectRow(members->GetItemDataIndex(member));
}

void CFundraiserSelection::ListMembers()
{
    members->SetEntries(SelectedMemberEntries(kind));
    members->SelectItemData(CurrentMember(kind), true);
}

void CFundraiserSelection::ReadMember(int number)
{
    member = number;
    SetCurrentMember(kind, member);
    // With no member nothing is read. A failed read leaves empty figures and hasRecord false,
    // which disables the sheet and makes MaySave refuse, so the blanks do not replace a stored
    // record.
    hasRecord = member != NoRecord && sales.Read(File(), member);
    if (!hasRecord)
        sales = {};
}

void CFundraiserSelection::OnLoad()
{
    heading.Set(member == NoRecord ? Format("No %ss", MemberWord(kind)) : MemberName(kind, member).simplified());
    sheet->setEnabled(hasRecord);
    const Fundraiser& def = UserList.fundraisers[fundraiser];
    for (int item = 0; auto& [name, price, ordered, returned, amount] : items) {
        const QString product = def.products[item];
        const bool defined = !product.isEmpty();
        name.SetVisible(defined).Set(product);
        // The index moves on here, so lines that need the current item have to stand above this
        // one.
        price.SetVisible(defined).Set(DisplayMoney(def.retailPrices[item++]));
        ordered.SetVisible(defined).Name(product + " # ordered");
        returned.SetVisible(defined).Name(product + " # returned").SetEnabled(def.allowReturns);
        amount.SetVisible(defined);
    }
    ShowTotals();
}

// Computes from what the fields show, since sales does not have the typed values until they are
// stored. A temporary record with just the current fundraiser filled in is enough for the sums.
void CFundraiserSelection::ShowTotals()
{
    FUND_DATA typed;
    for (int item = 0; item < MaxProducts; ++item) {
        typed.ordered[fundraiser][item] = items[item].ordered.Value();
        typed.returned[fundraiser][item] = items[item].returned.Value();
    }
    std::ranges::transform(payments, typed.paymentAmounts[fundraiser].begin(), &Number::Value);
    const SalesTotals totals = ComputeSalesTotals(typed, fundraiser);
    // An item with no quantity shows a blank amount; one with a quantity but no price shows a zero
    // amount.
    for (int item = 0; item < MaxProducts; ++item)
        items[item].amount.Set(totals.quantities[item] ? DisplayMoney(totals.amounts[item]) : QString());
    due.Set(DisplayMoney(totals.sales));
    paid.Set(DisplayMoney(totals.paid));
    balance.Set(DisplayMoney(totals.Balance()));
}

bool CFundraiserSelection::MaySave(bool ask)
{
    // Has to be tested first: without a member hasRecord is false too, and the refusal below would
    // apply.
    if (member == NoRecord)
        return true; // nothing can be entered
    // Scouts and the other kinds of member pass through different checks, and a record that could
    // not be read is refused before either.
    return hasRecord && (kind == MemberKind::Scout ? ConfirmSaveScoutData(member, ask) : ConfirmSavePackData(ask));
}

bool CFundraiserSelection::Save()
{
    // Unchanged figures count as saved without a write. Otherwise the whole record goes out, with
    // the member's figures for the other fundraisers as they were read.
    return !Changed() || sales.Write(File(), member);
}
