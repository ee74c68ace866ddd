/*
 * Lays out the form that edits one fundraiser's share of a member's sales record. The fundraiser,
 * member kind and member chosen at the top decide which part of `sales` the item rows, payments
 * and totals show. The record stays in `sales` between a read and a save, so a change of member or
 * kind has to settle the current edits first.
 */
#pragma once

#include "kvl/foundation/widgets/form.h"
#include "lanternova/common/member_selection.h"
#include "lanternova/data/records/fund_data.h"

// What each scout or adult ordered, returned and paid in a fundraiser.
class CFundraiserSelection : public FormDialog {
public:
    CFundraiserSelection();

    int DoModal();

private:
    struct ItemRow {
        Label name;
        Label price;
        Number ordered;
        Number returned;
        Label amount;
    };

    Item Items();
    Item Payments();
    Item Totals();
    // These two edit the part of the record that belongs to the fundraiser now shown.
    template <std::size_t N>
    Number NumberField(const EditFormat& format, FUND_DATA::ByFundraiser<std::array<std::int32_t, N>>& values,
                       int index);
    Text TextField(const QString& caption, FUND_DATA::ByFundraiser<FixedText<80>>& texts);

    void OnFundraiser();
    void OnKind();
    void OnMember();
    void ListMembers();
    void ReadMember(int number);
    void ShowTotals();
    // Follows the kind chosen at the time of the call, so `kind` must not change between reading a
    // record and saving it.
    FundKind File() const { return kind == MemberKind::Scout ? FundKind::Scout : FundKind::Adult; }

    void OnLoad() override;
    void OnShown() override { members.Focus(); }
    // `member` starts as NoRecord, so ReadMember has to accept that value too.
    void OnDiscard() override { ReadMember(member); }
    bool MaySave(bool ask) override;
    bool Save() override;

    int fundraiser = 0;
    MemberKind kind = MemberKind::Scout;
    int member = NoRecord;
    bool hasRecord = false;
    FUND_DATA sales;

    Combo fundraisers;
    Radio kinds{{}, {{"&Scouts", int(MemberKind::Scout)}, {"&Adults", int(MemberKind::Adult)}}};
    SelectionCombo selection{"&Display:", MemberKind::Scout};
    List members{{}};
    Label heading;
    QWidget* sheet = nullptr;
    std::vector<ItemRow> items;
    std::vector<Number> payments;
    Label due, paid, balance;
};
