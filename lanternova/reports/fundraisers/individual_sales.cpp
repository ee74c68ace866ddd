/*
 * Prints a sales statement for each selected member, on pages of his own: items sold, payments,
 * balance and, if wanted, a signature block. The dialog offers either scouts or adults, and
 * changing the kind reloads the member list. BuildReport reads the member and his sales record
 * before it calls PrintStatement, which takes the phone from the record just read. PrintStatement
 * gathers lines into blocks and prints them from the top of the page down.
 */
#include "kvl/foundation/text/date8.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/rules/sales_totals.h"
#include "lanternova/reports/fundraisers/fundraiser_fields.h"
#include "lanternova/reports/fundraisers/fundraiser_reports.h"

namespace {

// Stops the build when a change to PREFERENCES moves these options away from their fixed offset.
static_assert(offsetof(PREFERENCES, reports.individualSales) == 9936);

constexpr CellLayout Heading(int width)
{
    return Left(width).In(FontSlot::ColumnHeading);
}

// A title over the whole line, such as "Sales".
Cells Title(const QString& text)
{
    // As wide as the page, but no wider than WidestCell allows.
    return {{text, Centered(Hundredths(std::min(GetPageWidth(100, true), WidestCell))).In(FontSlot::Subtitle)}};
}

class CRepFundraiserSales : public ReportDialog {
public:
    CRepFundraiserSales() : ReportDialog("Fundraiser Individual Sales", "10.04a")
    {
        // Activating an entry in the list does the same as pressing OK.
        members.Required("Members").OnActivate([this] { OnOK(); });
        members.list.Multiple(true);
        kind.Across().OnChange([this] { OnKind(); });
        SetContent(Row{
            members.Content(kind),
            Gap(12),
            Stack{fundraisers, Check("Include signature block", options.includeSignature)},
        });
    }

private:
    void OnLoad() override { fundraisers.Fill(); }

    void OnKind()
    {
        // Only the value 1 means adults; any other value gives the scouts.
        const bool scouts = kind.Value() != 1;
        members.SetKind(scouts ? MemberKind::Scout : MemberKind::Adult, scouts ? AllMembers : AdultLeaders);
    }

    // Written at once: a statement is often the last thing done before the program is closed for the season.
    void SaveOptions() override
    {
        // The base class must go first, so that Write stores the preferences with this dialog's
        // choices already in them.
        ReportDialog::SaveOptions();
        Preferences.Write();
    }

    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        Report.perMember = true;
        Report.key = "FIS";
        const int fundraiser = fundraisers.Chosen();
        Header.title = "Fundraiser Individual Sales";
        Header.title.blankLines = 0;
        Header.subtitle = UserList.fundraisers[fundraiser].name;
        Header.subtitle.blankLines = 3;
        FUND_DATA fund;
        for (const int member : members.Records()) {
            // A failed read ends the loop, not the report: the statements printed so far are kept
            // and EndReport still runs.
            if (!ReadMember(members.Kind(), member) || !ReadFund(members.Kind(), member, fund))
                break;
            // His pages run on under his name; his first page carries no other member's.
            ResetContinued();
            StartPage(1);
            MarkMemberPages(members.Kind(), member);
            PrintStatement(member, fund, fundraiser);
        }
        return EndReport();
    }

    void PrintStatement(int member, const FUND_DATA& fund, int fundraiser) const
    {
        const bool scout = members.Kind() == MemberKind::Scout;
        const Fundraiser& def = UserList.fundraisers[fundraiser];
        const SalesTotals totals = ComputeSalesTotals(fund, fundraiser);
        // A scout's phone comes from the parents' record, an adult's from the first of his own.
        const PHONE_NUMBER& phone = scout ? ParentData.homePhone : AdultData.phones[0];

        Block heading;
        // Four entries fill five columns, because the phone takes the last two.
        heading.Add({Left(10), Left(6).Bold(), Left(34), Left(12).Bold(), Left(18)},
                    {"", "Name:", ReportName(members.Kind(), member), ReportPhone(phone, true)});
        heading.Blank(3);
        heading.Add(Title("Sales"));
        // The same widths as the item lines below (15, 12, 30 and 10), so that the headings stand
        // over their columns.
        heading.Add(
            {Left(15), Right(12).In(FontSlot::ColumnHeading), Heading(30), Right(10).In(FontSlot::ColumnHeading)},
            {"", "Qty", "Item", "Amount"});
        heading.Blank();
        BuildReportLines(heading);
        // Every named product is listed, also one he sold none of; its amount then shows as zero
        // instead of staying empty.
        for (int item = 0; item < MaxProducts; ++item) {
            if (def.products[item].IsEmpty())
                continue;
            PrintLine({Left(15), Right(12), Left(30), Right(10)},
                      {"", totals.quantities[item], def.products[item], Money(totals.amounts[item], true)});
        }

        Block sums;
        // Rules under the two number columns. The first runs from 21 to 26, within the quantity
        // column, which ends at 15 + 12 = 27. The second starts at 21 + 5 + 31 = 57, where the
        // amount column starts.
        sums.Add({Left(21), BottomRule(5), Left(31), BottomRule(9)});
        // Goes by the member's own cost. Without one, the sales total stands alone and needs no
        // "(total sales)" beside it.
        const bool wholesale = totals.wholesaleCost != 0;
        sums.Add({Left(15), Left(6).Bold(), Right(6), Left(30), Right(10), Left(16)},
                 {"", "Total:", totals.quantity, "", Money(totals.sales, true), wholesale ? "(total sales)" : ""});
        if (wholesale) {
            // The 57 skips the quantity and item columns, which puts these amounts right under the
            // total sales.
            sums.Add({Left(57), Right(10), Left(16)}, {"", Money(totals.wholesaleCost, true), "(wholesale cost)"});
            sums.Add({Left(57), Right(10), Left(16)}, {"", Money(totals.Profit(), true), "(net profit)"});
        }
        BuildReportLines(sums);
        BlankLine(3);

        Block payments;
        payments.Add(Title("Payments"));
        payments.Add({Left(25), Heading(30), Right(10).In(FontSlot::ColumnHeading)}, {"", "Date", "Amount"});
        payments.Blank();
        for (int payment = 0; payment < MaxPayments; ++payment) {
            // An empty payment slot is recognized by its zero amount, so a date without an amount
            // is not printed.
            if (const std::int32_t amount = fund.paymentAmounts[fundraiser][payment]; amount != 0)
                payments.Add({Left(25), Left(30), Right(10)},
                             {"", DisplayDate(fund.paymentDates[fundraiser][payment]), Money(amount)});
        }
        BuildReportLines(payments);
        BlankLine(2);

        Block summary;
        const Layouts line{Left(25), Left(30).Bold(), Right(10)};
        summary.Add(line, {"", "Total Paid:", Money(totals.paid, true)}).Blank();
        summary.Add(line, {"", "Total Amount Due:", Money(totals.sales, true)}).Blank();
        summary.Add(line, {"", "Balance:", Money(totals.Balance(), true)}).Blank(2);
        // This line is printed even when no prize is recorded, whereas the remarks below appear
        // only when there are some.
        summary.Add({Left(15).Bold(), Left(75)}, {"Prize/commission:", fund.prize[fundraiser]});
        BuildReportLines(summary);
        if (!fund.remarks[fundraiser].IsEmpty()) {
            BlankLine(2);
            PrintLine({Left(10).Bold(), Left(80)}, {"Remarks:", fund.remarks[fundraiser]});
        }
        if (options.includeSignature) {
            BlankLine(2);
            Block signature;
            signature.Add({Centered(60), Centered(10)}, {QString(40, '_'), "__/__/__"});
            signature.Add({Centered(60), Centered(10)}, {"(Receipt of items acknowledged by)", "(Date)"});
            BuildReportLines(signature);
        }
    }

    IndividualSalesOptions& options = Remember(Preferences.reports.individualSales);
    // Not bound to a saved option, unlike the signature choice; the member list likewise starts
    // with the scouts.
    Radio kind{"", {"Scout(s)", "Adult(s)"}};
    MemberPicks members{"Select Members", MemberKind::Scout};
    FundraiserList fundraisers;
};

} // namespace

void RunIndividualSales()
{
    CRepFundraiserSales().DoModal();
}
