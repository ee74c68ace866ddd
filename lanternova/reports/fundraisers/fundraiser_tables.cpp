/*
 * Runs the payment summary and the sales matrix, two dialogs that print one fundraiser as a table
 * of members. Their shared base fills the fundraiser list on loading, and its check fails while
 * neither scouts nor adults are included. BuildReport then starts the report, defines the columns
 * and has MemberGroups::Print open a page for each group and hand the group to PrintGroup.
 * PrintGroup reads the sales records, takes the sums from ComputeSalesTotals and ends with a
 * totals row. Headings and cells are built in separate places, so their order must stay the same
 * in both.
 */
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_matrix.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/sales_totals.h"
#include "lanternova/reports/fundraisers/fundraiser_fields.h"
#include "lanternova/reports/fundraisers/fundraiser_reports.h"

namespace {

// Stops the build when a change to PREFERENCES moves either block of options away from its fixed
// offset.
static_assert(offsetof(PREFERENCES, reports.paymentSummary) == 10020 &&
              offsetof(PREFERENCES, reports.salesMatrix) == 10128);

// The scouts, by den or all together, then the adults.
struct Group {
    MemberKind kind;
    QString title;
    // Record numbers, as ReadMember and ReadFund take them.
    std::vector<int> members;
};

// Whom the payment summary and the sales matrix list: the scouts, all together or by den, and the adults.
class MemberGroups {
public:
    MemberGroups(NumberBinding scoutsIncluded, NumberBinding adultsIncluded, NumberBinding byDen,
                 std::function<void()> changed)
        : scouts("Include scouts", MemberKind::Scout, scoutsIncluded, true),
          adults("Include adults", MemberKind::Adult, adultsIncluded, true),
          groupByDen("Group by den", byDen),
          changed(std::move(changed))
    {
        scouts.box.OnChange([this] { Update(); });
        // The constructor's parameter hides the member of the same name and has been moved from,
        // so the handler must go through this.
        adults.box.OnChange([this] { this->changed(); });
    }
    // The handlers above hold this object's address; a copied or moved object would leave them
    // working on the old one.
    Q_DISABLE_COPY_MOVE(MemberGroups)

    operator Item() const { return Stack{scouts, Indented(groupByDen), adults}; }

    // Grouping by den needs the scouts.
    void Update()
    {
        // Leaving the scouts out also clears the den choice. Including them again enables the box
        // but does not tick it.
        if (!scouts.box.Value())
            groupByDen.Set(false);
        groupByDen.SetEnabled(scouts.box.Value());
        changed();
    }

    // False, after telling the user, while neither kind is included.
    bool AnyIncluded() const
    {
        if (scouts.box.Value() || adults.box.Value())
            return true;
        Message("No members (scouts/adults) selected for report.");
        return false;
    }

    std::vector<Group> Groups() const
    {
        std::vector<Group> groups;
        if (scouts.box.Value()) {
            const std::vector<int> selected = scouts.Records();
            if (groupByDen.Value()) {
                // A den gets its group even when none of the selected scouts belong to it, and
                // Print starts a page for it all the same.
                for (const int den : ChosenDens(WholePack))
                    groups.push_back({MemberKind::Scout, DenDisplayName(den), ScoutsOfDen(selected, den)});
            } else {
                groups.push_back({MemberKind::Scout, "Scouts", selected});
            }
        }
        if (adults.box.Value())
            groups.push_back({MemberKind::Adult, "Adults", adults.Records()});
        return groups;
    }

    // Each group starts a page, under its title in the table's header; the last page stays open.
    void Print(const std::function<void(const Group&)>& print) const
    {
        // EndPage comes before every group but the first, so three groups make three StartPage
        // calls and two EndPage calls. The caller can still add lines to the last page before
        // EndReport, as the sales matrix does with its unit totals.
        bool started = false;
        for (const Group& group : Groups()) {
            if (started)
                EndPage();
            started = true;
            Table.title = group.title;
            StartPage(1, true);
            print(group);
        }
    }

    IncludeMembers scouts;
    IncludeMembers adults;
    Check groupByDen;

private:
    std::function<void()> changed;
};

// Starts the report under its title and the fundraiser's name.
bool BeginFundraiserReport(const QString& name, int fundraiser)
{
    if (!StartUnitReport(name))
        return false;
    // The fundraiser's name follows directly under the title, and the two blank lines come after
    // the name.
    Header.title.blankLines = 0;
    Header.subtitle = UserList.fundraisers[fundraiser].name;
    Header.subtitle.blankLines = 2;
    return true;
}

// The dialog that the payment summary and the sales matrix share: which fundraiser, whom, and how the table is
// headed. The layout is the report's own.
template <class Options>
class FundraiserTableDialog : public ReportDialog {
protected:
    FundraiserTableDialog(const QString& title, const QString& helpTopic, Options& saved)
        : ReportDialog(title, helpTopic), options(Remember(saved))
    {
    }

    void OnLoad() override
    {
        fundraisers.Fill();
        // Brings the den box in line with the saved choices and, through OnIncluded, whatever the
        // derived dialog makes depend on them.
        whom.Update();
    }

    bool OnCheck() override { return whom.AnyIncluded(); }

    // After either kind was included or left out.
    virtual void OnIncluded() {}

    // Must stay declared ahead of whom, whose initializer already binds to its fields; members are
    // initialized in the order of declaration.
    Options& options;
    MemberGroups whom{options.includeScouts, options.includeAdults, options.groupByDen, [this] { OnIncluded(); }};
    FundraiserList fundraisers;
    Radio headers = TableHeadersChoice();
};

// The cells of a money total, with the space after it that keeps it off the rule.
QString Amount(std::int64_t cents)
{
    // A zero amount stays an empty cell and gets no space either.
    const QString text = Money(cents);
    return text.isEmpty() ? text : text + ' ';
}

class CRepFundraiserPayments : public FundraiserTableDialog<PaymentSummaryOptions> {
public:
    CRepFundraiserPayments()
        : FundraiserTableDialog("Fundraiser Payment Summary", "10.04b", Preferences.reports.paymentSummary)
    {
        SetContent(Row{
            fundraisers,
            Gap(12),
            Stack{
                whom,
                Check("Include phone number", options.includePhone),
                Check("Include email address", options.includeEmail),
                Check("Include payment dates", options.includeDates),
                Check("Include members with zero sales", options.includeZeroSales),
                headers,
            },
        });
    }

private:
    bool BuildReport() override
    {
        const int fundraiser = fundraisers.Chosen();
        if (!BeginFundraiserReport("Fundraiser Payment Summary", fundraiser))
            return false;
        QStringList headings;
        // The headings count payments from 1, while the arrays in PrintGroup count them from 0:
        // "Payment 1" is paymentAmounts[fundraiser][0].
        for (int payment = 1; payment <= MaxPayments; ++payment)
            headings << Format("Payment %d", payment);
        headings << "Total Paid"
                 << "Amount Due"
                 << "Balance";
        BeginMatrix(headings, 29, 8, headers.Value() == VerticalHeaders);
        whom.Print([&](const Group& group) { PrintGroup(group, fundraiser); });
        return EndReport();
    }

    void PrintGroup(const Group& group, int fundraiser) const
    {
        // One sum for each column: the payments first, then paid, sales and balance at
        // MaxPayments, MaxPayments + 1 and MaxPayments + 2.
        std::array<std::int64_t, MaxPayments + 3> sums{};
        int listed = 0;
        FUND_DATA fund;
        for (const int member : group.members) {
            // A failed read ends the group here; the members already listed still get their totals
            // row.
            if (!ReadMember(group.kind, member) || !ReadFund(group.kind, member, fund))
                break;
            const SalesTotals totals = ComputeSalesTotals(fund, fundraiser);
            // Goes by items sold, not by money: a member without a quantity above zero is skipped,
            // and his payments stay out of the sums too. The sales matrix goes by the sales amount
            // instead.
            if (!options.includeZeroSales &&
                std::ranges::none_of(totals.quantities, [](std::int64_t quantity) { return quantity > 0; }))
                continue;
            QStringList cells;
            QStringList dates;
            for (int payment = 0; payment < MaxPayments; ++payment) {
                const std::int32_t amount = fund.paymentAmounts[fundraiser][payment];
                cells << Money(amount);
                dates << DisplayDate(fund.paymentDates[fundraiser][payment]);
                sums[payment] = AddCents(sums[payment], amount);
            }
            // The same order as the headings "Total Paid", "Amount Due" and "Balance"; the amount
            // due is the member's total sales.
            const std::array<std::int64_t, 3> owed{totals.paid, totals.sales, totals.Balance()};
            for (std::size_t n = 0; n < owed.size(); ++n) {
                cells << Amount(owed[n]);
                sums[MaxPayments + n] = AddCents(sums[MaxPayments + n], owed[n]);
            }
            QStringList label = MatrixLabel(group.kind, member, options.includePhone, options.includeEmail);
            // The dates go on the second line of the row, so a label of only one line gets an
            // empty second one for lines[1] to exist.
            if (options.includeDates && label.size() < 2)
                label << "";
            std::vector<TableLine> lines;
            for (const QString& name : label)
                lines.push_back({name});
            lines[0].cells = cells;
            if (options.includeDates)
                lines[1].cells = dates;
            TableData(lines);
            ++listed;
        }
        if (listed == 0)
            return;
        QStringList cells;
        for (const std::int64_t sum : sums)
            cells << Amount(sum);
        TableData({{"Totals:", cells}}, {.nameFont = FontSlot::DataLabel});
    }
};

class CRepFundraiserMatrix : public FundraiserTableDialog<SalesMatrixOptions> {
public:
    CRepFundraiserMatrix() : FundraiserTableDialog("Fundraiser Sales Matrix", "10.04c", Preferences.reports.salesMatrix)
    {
        SetContent(Row{
            fundraisers,
            Gap(12),
            Stack{
                whom,
                unitTotals,
                Check("Include members with zero sales", options.includeZeroSales),
                Radio("Sort By", {"Alphabetically", "Total sales"}, options.sortBy),
                headers,
            },
        });
    }

private:
    // The unit's totals need both kinds.
    void OnIncluded() override
    {
        // Runs on loading and after each change of either kind. With only one kind included the
        // choice is cleared as well as disabled, so BuildReport needs to test nothing but its
        // value.
        const bool both = whom.scouts.box.Value() && whom.adults.box.Value();
        if (!both)
            unitTotals.Set(false);
        unitTotals.SetEnabled(both);
    }

    bool BuildReport() override
    {
        const int fundraiser = fundraisers.Chosen();
        const Fundraiser& def = UserList.fundraisers[fundraiser];
        if (!BeginFundraiserReport("Fundraiser Sales Matrix", fundraiser))
            return false;
        ResetTable();
        Table.nameWidth = 30;
        Table.vertical = headers.Value() == VerticalHeaders;
        SetTableWidth(4);
        // Unnamed products get no column, and Cells leaves out the same ones. Three named products
        // make five columns, or seven with wholesale pricing.
        for (const auto& product : def.products) {
            if (!product.IsEmpty())
                Table.Add(product);
        }
        Table.Add("Total Items").width = CharsToInches(7);
        Table.Add("Total Sales").width = CharsToInches(9);
        if (def.wholesalePricing) {
            Table.Add("Wholesale Cost").width = CharsToInches(9);
            Table.Add("Net Profit").width = CharsToInches(9);
        }
        // PrintGroup adds to these by reference, so they run on over all the groups.
        std::int64_t unitSales = 0;
        std::int64_t unitWholesale = 0;
        int listed = 0;
        whom.Print([&](const Group& group) { listed += PrintGroup(group, fundraiser, unitSales, unitWholesale); });
        // Printed whenever anybody was listed, also when every row fitted on the first page.
        if (unitTotals.Value() && listed > 0) {
            const QString word = !whom.adults.box.Value() ? "Scout" : !whom.scouts.box.Value() ? "Adult" : "Unit";
            const Layouts line{Left(20).Bold(), Right(15)};
            Block block;
            block.Add(line, {Format("Total %s Sales:", word), Money(unitSales)});
            // Left out when the listed members add up to no wholesale cost, even if the table has
            // the wholesale columns.
            if (unitWholesale != 0) {
                block.Add(line, {"Wholesale Cost:", Money(unitWholesale)});
                block.Add(line, {"Net Profit:",
                                 Money(SalesTotals{.sales = unitSales, .wholesaleCost = unitWholesale}.Profit())});
            }
            BuildReportLines(block);
        }
        return EndReport();
    }

    // Gives the number of members listed.
    int PrintGroup(const Group& group, int fundraiser, std::int64_t& unitSales, std::int64_t& unitWholesale) const
    {
        const Fundraiser& def = UserList.fundraisers[fundraiser];
        // All totals are worked out before anything is printed, because sorting by sales needs
        // them all.
        std::vector<std::pair<int, SalesTotals>> rows;
        FUND_DATA fund;
        for (const int member : group.members) {
            if (!ReadFund(group.kind, member, fund))
                break;
            rows.emplace_back(member, ComputeSalesTotals(fund, fundraiser));
        }
        // Largest sales first. The sort is stable, so sales of 5000, 8000 and 5000 cents print the
        // 8000 first and then the two equal ones in the order they had.
        if (options.sortBy == SalesMatrixOptions::Sort::TotalSales)
            std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return row.second.sales; });
        SalesTotals sums;
        int listed = 0;
        for (const auto& [member, totals] : rows) {
            if (!options.includeZeroSales && totals.sales == 0)
                continue;
            // Read only now, since the loop above needs just the sales records and sorting may
            // have changed the order.
            if (!ReadMember(group.kind, member))
                break;
            PrintMatrixRow({ReportName(group.kind, member)}, Cells(def, totals));
            // Adds up only what Cells shows; the paid sum and the amounts by product are left
            // alone in sums.
            for (int item = 0; item < MaxProducts; ++item)
                sums.quantities[item] += totals.quantities[item];
            sums.quantity += totals.quantity;
            sums.sales = AddCents(sums.sales, totals.sales);
            sums.wholesaleCost = AddCents(sums.wholesaleCost, totals.wholesaleCost);
            ++listed;
        }
        if (listed > 0) {
            TableData({{"Totals:", Cells(def, sums)}}, {.nameFont = FontSlot::DataLabel});
            BlankLine();
        }
        // Skipped members are not in sums, so the unit totals match the rows printed.
        unitSales = AddCents(unitSales, sums.sales);
        unitWholesale = AddCents(unitWholesale, sums.wholesaleCost);
        return listed;
    }

    // Makes the member rows and the totals row alike, in the order in which BuildReport adds the
    // columns.
    static QStringList Cells(const Fundraiser& def, const SalesTotals& totals)
    {
        QStringList cells;
        for (int item = 0; item < MaxProducts; ++item) {
            if (!def.products[item].IsEmpty())
                cells << QString::number(totals.quantities[item]);
        }
        cells << QString::number(totals.quantity) << Money(totals.sales);
        if (def.wholesalePricing)
            cells << Money(totals.wholesaleCost) << Money(totals.Profit());
        return cells;
    }

    Check unitTotals{"Include unit totals", options.includeUnitTotals};
};

} // namespace

void RunPaymentSummary()
{
    CRepFundraiserPayments().DoModal();
}

void RunSalesMatrix()
{
    CRepFundraiserMatrix().DoModal();
}
