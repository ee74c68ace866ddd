/*
 * Prints the adult leaders under unit, den and other positions, with an optional closing list of
 * the positions nobody holds. BuildReport first walks the adults and copies each one's positions
 * into holders, then calls PrintHolders for one position at a time, which reads an adult again
 * when he is to be printed. The same calls mark positions and dens as taken, so PrintVacancies has
 * to come after the three groups. AdultData holds one adult at a time, so PrintAdult uses it only
 * after its own read has succeeded.
 */
#include "kvl/reports/lists.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/adults/adult_reports.h"

namespace {

// Passed as the den to accept a holder whatever his den is; being below 0, it cannot equal a den
// number of the loop in BuildReport.
constexpr int AnyDen = -1;
// The order here is the order in print. IsUnitLeader reads the same list, so a position added here
// leaves the Other Leaders group by itself.
constexpr int UnitLeaders[] = {Position::CommitteeChair, 24, Position::Cubmaster, Position::AsstCubmaster};
// Gone through once for each den, so this is the order within a den. Other Leaders passes over den
// positions, so a new den position has to be added here to be printed.
constexpr int DenLeaders[] = {Position::DenLeader,     Position::DenCoLeader,     Position::AsstDenLeader,
                              Position::WebelosLeader, Position::WebelosCoLeader, Position::AsstWebelosLeader,
                              Position::TigerLeader,   Position::TigerCoLeader,   Position::AsstTigerLeader,
                              Position::DenChief};

const Layouts WithAddress{Left(25), Left(30), Left(4), Left(16), Left(30)};
// Each phone takes a pair of columns, 4 and 16 wide, so four texts fill these six columns.
const Layouts TwoPhones{Left(25), Left(30), Left(4), Left(16), Left(4), Left(16)};

bool IsUnitLeader(int position)
{
    return std::ranges::find(UnitLeaders, position) != std::end(UnitLeaders);
}

// Who holds which positions, and which positions somebody holds, printed or not.
struct Holders {
    std::vector<std::pair<int, CurrentPositions>> adults; // in name order
    // Indexed by position number, for positions outside the dens; the three arrays below are
    // indexed by den.
    std::array<bool, MaxPositions> filled{};
    std::array<bool, MaxDens> denLeader{};
    std::array<bool, MaxDens> denAssistant{};
    std::array<bool, MaxDens> denChief{};

    // A den position whose den lies outside 0 to MaxDens - 1 marks nothing, which keeps the den
    // arrays from being indexed out of range.
    void Mark(int position, int den)
    {
        using namespace Position;
        if (!IsDenPosition(position)) {
            filled[position] = true;
        } else if (den >= 0 && den < MaxDens) {
            // Leader and co-leader share one flag, and so do the three kinds of assistant: a
            // TigerCoLeader in den 3 sets denLeader[3], an AsstWebelosLeader there sets
            // denAssistant[3]. A den with just a co-leader is therefore not listed as lacking a
            // leader.
            auto& flags = position == DenChief ? denChief
                          : position == AsstDenLeader || position == AsstWebelosLeader || position == AsstTigerLeader
                              ? denAssistant
                              : denLeader;
            flags[den] = true;
        }
    }
};

class CRepAdultRoster : public ReportDialog {
public:
    CRepAdultRoster() : ReportDialog("Roster of Adult Leaders", "10.02e")
    {
        // The address choice has to follow the check box on every change as well as when the
        // dialog loads.
        withAddress.OnChange([this] { OnLoad(); });
        SetContent(Stack{
            Check("Double Space", options.doubleSpace),
            Check("Include email", options.includeEmail),
            Check("Include all phone numbers", options.includeAllPhones),
            Check("Include list of vacant positions", options.vacancies),
            withAddress,
            Indented(address.Across()),
        });
    }

private:
    void OnLoad() override { address.Offer(withAddress.Value()); }

    bool BuildReport() override
    {
        if (!StartReport())
            return false;
        // Reset so that a second build from the same dialog does not start with the holders or the
        // failed read of the first.
        holders = {};
        stopped = false;
        // The positions are copied because the next adult read replaces AdultData, while the
        // groups below go through the adults once for each position.
        WalkMembers(MemberKind::Adult, AdultIndex.Records(),
                    [this](int adult) { holders.adults.emplace_back(adult, AdultData.positions); });
        Header.title = UnitTitle("Adult Leader Roster");
        StartPage();

        Group("Unit Leaders", [this] {
            for (const int position : UnitLeaders)
                PrintHolders(position, AnyDen);
        });
        Group("Den Leaders", [this] {
            for (int den = 0; den < MaxDens; ++den) {
                for (const int position : DenLeaders)
                    PrintHolders(position, den);
            }
        });
        Group("Other Leaders", [this] {
            // Takes what the first two groups leave over, so that no position appears under two
            // headings.
            for (int position = 1; position < MaxPositions; ++position) {
                if (!IsUnitLeader(position) && !IsDenPosition(position))
                    PrintHolders(position, AnyDen);
            }
        });
        if (options.vacancies)
            PrintVacancies();
        return EndReport();
    }

    void Group(const QString& title, const std::function<void()>& print)
    {
        Header.group = title;
        // Tells PrintAdult that the heading of this group is still due. The heading waits for the
        // first adult printed, so a group with nobody to print does not ask for one.
        pending = true;
        print();
        // In double spacing each adult's block already ends with a blank line, so this passes 0;
        // in single spacing it passes 1 to set the groups apart.
        BlankLine(!options.doubleSpace);
        ResetGroup();
    }

    // Each holder once for the position and den; those not on leader reports count as holders all the same.
    void PrintHolders(int position, int den)
    {
        for (const auto& [adult, held] : holders.adults) {
            // The first fitting slot ends the search. An adult who leads dens 2 and 5 is still
            // printed twice, once in the call for each den, with the title of the slot that
            // matched.
            for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
                if (held.index[slot] != position || (den != AnyDen && held.den[slot] != den))
                    continue;
                holders.Mark(position, held.den[slot]);
                // After a failed read the loop goes on marking without printing, so that
                // PrintVacancies does not list the remaining holders' positions as vacant.
                if (AdultIndex.leader[adult] && !stopped)
                    PrintAdult(adult, slot);
                break;
            }
        }
    }

    void PrintAdult(int adult, int slot)
    {
        // Nobody is printed with the data of the one read before.
        if (!ReadMember(MemberKind::Adult, adult)) {
            stopped = true;
            return;
        }
        PrintGroup(pending);
        const std::span<const PHONE_NUMBER> phones(AdultData.phones);
        const PhoneLines phone = ReportPhones(true, options.includeAllPhones ? phones : phones.first(1));
        const QString email1 = options.includeEmail ? GetAdultEmail(0) : QString();
        const QString email2 = options.includeEmail ? GetAdultEmail(1) : QString();
        const QString title = AdultData.positions.title[slot];
        const QString name = ReportName(MemberKind::Adult, adult);
        Block block;
        if (options.includeAddress) {
            const QStringList lines = ReportAddress(options.address, AdultData.homeAddress, AdultData.mailingAddress);
            // Address, phones and emails share lines. Two lines are printed in any case, a third
            // for a second email, a third address line or a third phone, and a fourth for a fourth
            // phone: three phones beside a two-line address give three lines.
            block.Add(WithAddress, {title, name, phone[0], lines.value(0)});
            block.Add(WithAddress, {"", "   " + email1, phone[1], lines.value(1)});
            if (!email2.isEmpty() || lines.size() > 2 || phone.Count() > 2)
                block.Add(WithAddress, {"", "   " + email2, phone[2], lines.value(2)});
            if (phone.Count() > 3)
                block.Add(WithAddress, {"", "", phone[3]});
        } else if (options.includeEmail && !options.includeAllPhones) {
            // With a single phone the address column is free for the emails. The lone tab steps
            // over the pair of phone columns, so that the second email falls under the first.
            block.Add(WithAddress, {title, name, phone[0], email1});
            if (!email2.isEmpty())
                block.Add(WithAddress, {"", "", "\t", email2});
        } else {
            // Phones go two to a line. With four phones and no first email, a second email still
            // gets a third line of its own.
            block.Add(TwoPhones, {title, name, phone[0], phone[1]});
            if (!email1.isEmpty() || phone.Count() > 2)
                block.Add(TwoPhones, {"", "   " + email1, phone[2], phone[3]});
            if (!email2.isEmpty())
                block.Add(TwoPhones, {"", "   " + email2});
        }
        BuildReportLines(block.Blank(options.doubleSpace != 0));
    }

    void PrintVacancies() const
    {
        QStringList pack;
        for (int position = 1; position < MaxPositions; ++position) {
            // A number without a name in UserList is passed over, as there is no position to
            // report.
            if (!IsDenPosition(position) && !holders.filled[position] && !UserList.PositionName(position).isEmpty())
                pack << UserList.PositionName(position).left(24);
        }
        // The loop yields position numbers in order, so the names have to be sorted for reading.
        std::ranges::stable_sort(
            pack, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        PrintList("Vacant Pack Positions", pack);

        QStringList dens;
        const auto add = [&](std::int32_t position, int den) { dens << BuildDenPositionTitle(position, den).left(24); };
        for (int den = 0; den < MaxDens; ++den) {
            if (!IsDenDefined(den))
                continue;
            // The three flags are tested separately: a den with an assistant alone gives two
            // entries, for the leader and the chief.
            if (!holders.denLeader[den])
                add(Position::DenLeader, den);
            if (!holders.denAssistant[den])
                add(Position::AsstDenLeader, den);
            if (!holders.denChief[den])
                add(Position::DenChief, den);
        }
        PrintList("Vacant Den Positions", dens);
    }

    static void PrintList(const QString& title, const QStringList& names)
    {
        std::vector<ListedItem> items;
        for (const QString& name : names)
            items.push_back({{name}});
        PrintListCols({{Left(0)}}, items, {.title = title});
    }

    // Has to stay above the controls: members are initialised in the order they are declared, and
    // withAddress and address bind to fields of options.
    AdultRosterOptions& options = Remember(Preferences.reports.adultRoster);
    Check withAddress{"Include address", options.includeAddress};
    Radio address{"", {"Home", "Mailing"}, options.address};
    Holders holders;
    bool pending = false;
    bool stopped = false;
};

} // namespace

void RunLeaderRoster()
{
    CRepAdultRoster().DoModal();
}
