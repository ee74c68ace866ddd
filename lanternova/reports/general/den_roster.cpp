/*
 * Prints the scouts of the chosen dens, each den followed by its leaders if they are wanted.
 * BuildReport sets up the columns, collects the leaders in one pass over the adults, and then goes
 * through the dens in the order Dens gives. PrintScouts and PrintLeaders walk their members, and
 * each member becomes one block: a first line, with further emails, phones and address lines
 * stacked below. The column layouts share their right-hand part, so phones and addresses line up
 * across scouts, relatives and leaders.
 */
#include "kvl/foundation/text/lookup_lists.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_contact.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/household_names.h"
#include "lanternova/data/rules/leadership_positions.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/general/general_reports.h"

namespace {

// Every line ends in a phone, an address and the parents; the last two stay empty without addresses.
Layouts WithHousehold(Layouts first)
{
    // The columns passed in must add up to 61 for the phones to line up: 30 + 15 + 7 + 9 for a
    // scout, 2 + 59 below him, 5 + 25 + 31 for a leader. The 4 and the 15 together hold the phone,
    // under a heading 19 wide.
    first.insert(first.end(), {Left(4), Left(15), Left(30), Left(30)});
    return first;
}

const Layouts ScoutColumns = WithHousehold({Left(30).Bold(), Left(15), Centered(7), Centered(9)});
const Layouts UnderScout = WithHousehold({Left(2), Left(59)});
const Layouts RelativeColumns = WithHousehold({Left(2), Left(59).Bold()});
const Layouts LeaderColumns = WithHousehold({Left(5), Left(25).Bold(), Left(31)});
// A leader's name starts at 5 + 25 = 30, so his emails at 32 are set in by two.
const Layouts UnderLeader = WithHousehold({Left(32), Left(29)});

// The order in which a den's leaders are printed. FindDenLeaders collects holders of other
// positions too, but only those named here reach the report.
constexpr int LeaderOrder[] = {
    Position::DenLeader,       Position::WebelosLeader, Position::TigerLeader,   Position::DenCoLeader,
    Position::WebelosCoLeader, Position::TigerCoLeader, Position::AsstDenLeader, Position::AsstWebelosLeader,
    Position::AsstTigerLeader, Position::DenChief,
};

// The adults in name order, by den and position.
using DenLeaders = std::map<std::pair<int, int>, std::vector<int>>;

DenLeaders FindDenLeaders()
{
    DenLeaders leaders;
    WalkMembers(MemberKind::Adult, AdultIndex.Records(), [&](int adult) {
        for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
            auto& holders = leaders[{AdultData.positions.den[slot], AdultData.positions.index[slot]}];
            // An adult may hold the same position in the same den in two slots. His slots are
            // handled one after the other, so comparing with the last holder is enough to list him
            // once.
            if (holders.empty() || holders.back() != adult)
                holders.push_back(adult);
        }
    });
    return leaders;
}

class CRepDenRoster : public ReportDialog {
public:
    CRepDenRoster() : ReportDialog("Den Roster", "10.07f")
    {
        // OnLoad only brings the dependent fields in line with this box, so it serves for later
        // changes too.
        withAddress.OnChange([this] { OnLoad(); });
        SetContent(Stack{
            den,
            Row{Stack{
                    Group("Address/Parents", Stack{withAddress, Indented(address.Across()), Indented(withRelative)}),
                    Check("Include unit website in unit leader block", options.includeWebsite),
                    Check("Include email", options.includeEmail),
                    Check("Include all member phone numbers", options.includeAllPhones),
                },
                Gap(12),
                Stack{
                    Gap(),
                    Check("Include den leaders with den", options.includeLeaders),
                    Check("Include number of scouts in each den", options.includeScoutCount),
                    Check("Group dens by level", options.groupByLevel),
                    Check("Print each den on separate page", options.separatePages),
                    Check("Double space", options.doubleSpace),
                    AlwaysPortrait(options.alwaysPortrait),
                }},
        });
    }

private:
    void OnLoad() override
    {
        address.Offer(withAddress.Value());
        // Without addresses the relative is switched off as well as disabled, which is why
        // PrintScout tests only the option for the relative. With addresses the present choice is
        // kept.
        withRelative.SetEnabled(withAddress.Value()).Set(withAddress.Value() && withRelative.Value());
    }

    bool BuildReport() override
    {
        if (!StartWideReport(options.includeAddress, options.alwaysPortrait))
            return false;
        Header.title = UnitTitle("Den Roster");
        SetReportContact(true, options.includeWebsite);
        Column = {{{"Scouts", Left(30)},
                   {"Badge", Left(15)},
                   {"Age", Centered(7)},
                   {"Grade", Centered(9)},
                   {"Phone", Left(19)}}};
        // Headings for the last two columns of WithHousehold, each 30 wide.
        if (options.includeAddress) {
            Column.main.emplace_back(options.address == AddressChoice::Mailing ? "Mailing Address" : "Address",
                                     Left(30));
            Column.main.emplace_back("Parents", Left(30));
        }
        StartPage();
        // Without the option the map stays empty. The lookup below then creates an empty list for
        // each position, and PrintLeaders prints nothing.
        DenLeaders leaders = options.includeLeaders ? FindDenLeaders() : DenLeaders();
        for (const int number : Dens()) {
            // A den that lists no scouts does not get its leaders printed either.
            if (PrintScouts(number) > 0) {
                for (const int position : LeaderOrder)
                    PrintLeaders(position, leaders[{number, position}]);
            }
            if (options.separatePages)
                FormFeed(1);
        }
        return EndReport();
    }

    std::vector<int> Dens() const
    {
        std::vector<int> dens = ChosenDens(den.Value(), !options.groupByLevel);
        // The sort is stable, so dens of one level keep their order: if dens 1 and 3 are of level
        // 3 and den 2 is of level 2, the result is 2, 1, 3.
        if (options.groupByLevel)
            std::ranges::stable_sort(dens, {}, [](int number) { return UnitInfo.LevelOf(number); });
        return dens;
    }

    int PrintScouts(int number) const
    {
        const std::vector<int> scouts = ScoutsOfDen(ScoutIndex.Records(), number);
        const QString name = DenDisplayName(number);
        // The condition counts as one line or none. The blank line separates a den from what
        // stands above it, so it is left out at the top of a page, before a den without scouts and
        // in double spacing.
        BlankLine(!scouts.empty() && Page.hasBody && !options.doubleSpace);
        return WalkMembers(MemberKind::Scout, scouts, [this](int scout) { PrintScout(scout); },
                           {.group = options.includeScoutCount ? Format("%s   (%d Scouts)", name, scouts.size()) : name,
                            .withAdvancement = true,
                            .doubleSpace = options.doubleSpace != 0});
    }

    QStringList Address(const ADDRESS& home, const ADDRESS& mailing) const
    {
        // An empty list leaves the address columns blank: value(0) then gives an empty string,
        // where indexing would run past the end, and mid(1) gives no lines.
        return options.includeAddress ? ReportAddress(options.address, home, mailing) : QStringList();
    }

    void PrintScout(int scout) const
    {
        const QStringList home = Address(ParentData.homeAddress, ParentData.mailingAddress);
        const QStringList parents =
            options.includeAddress ? BuildHouseholdName({.withEmail = options.includeEmail != 0}) : QStringList();
        Block block;
        // The first address line and the first parent stand beside the scout's name and the rest
        // go below. An address of three lines thus puts one here and two under it.
        block.Add(ScoutColumns, {ReportName(MemberKind::Scout, scout), ScoutBadge(), ScoutAge(), ScoutData.grade,
                                 ReportPhone(ParentData.homePhone), home.value(0), parents.value(0)});
        // Five lists for six columns, because the phones take two; the empty first list makes the
        // indent.
        AddStacked(block, UnderScout,
                   {{},
                    ReportEmails(options.includeEmail, ScoutData.email),
                    ReportPhones(options.includeAllPhones, ScoutData.phones),
                    home.mid(1),
                    parents.mid(1)});
        // In double spacing a blank line sets the relative off from the scout; otherwise Blank
        // adds none.
        if (options.includeAltRelative && HasAltRelative())
            AddRelative(block.Blank(options.doubleSpace != 0));
        BuildReportLines(block);
    }

    void AddRelative(Block& block) const
    {
        const FamilyMember& relative = ParentData.altRelative;
        const QStringList home = Address(ParentData.altHomeAddress, ParentData.altMailingAddress);
        QStringList emails = ReportEmails(options.includeEmail, relative.email);
        // These go in the last column, under the relative's name, and are set in to stand apart
        // from it.
        for (QString& email : emails)
            email.prepend("   ");
        block.Add(RelativeColumns,
                  {"", RelationLabel[ScoutData.relation[AltRelative]] + ':', ReportPhone(ParentData.altHomePhone),
                   home.value(0),
                   GetParentFirstName(AltRelative, Preferences.formalNames) + ' ' + GetParentLastName(AltRelative)});
        AddStacked(block, UnderScout,
                   {{}, {}, ReportPhones(options.includeAllPhones, relative.phones), home.mid(1), emails}, 1);
    }

    // Takes the adults holding one position in one den. An empty list prints nothing, as print
    // runs only for listed adults, so front() is never asked of an empty list.
    void PrintLeaders(int position, const std::vector<int>& adults) const
    {
        const auto print = [&](int adult) {
            const QStringList home = Address(AdultData.homeAddress, AdultData.mailingAddress);
            Block block;
            // The position is named only beside its first holder. That works because
            // FindDenLeaders lists an adult just once for each den and position.
            block.Add(LeaderColumns,
                      {"", adult == adults.front() ? UserList.PositionName(position) + ':' : QString(),
                       ReportName(MemberKind::Adult, adult), ReportPhone(AdultData.phones[0]), home.value(0)});
            // The first phone is already on the line above, so only the further ones are stacked
            // here.
            AddStacked(block, UnderLeader,
                       {{},
                        ReportEmails(options.includeEmail, AdultData.email),
                        ReportPhones(options.includeAllPhones, FurtherAdultPhones()),
                        home.mid(1)},
                       options.includeAddress != 0);
            BuildReportLines(block);
        };
        WalkMembers(MemberKind::Adult, adults, print, {.doubleSpace = options.doubleSpace != 0});
    }

    // Must stay declared before the fields below, which bind to it as they are initialized.
    DenRosterOptions& options = Remember(Preferences.reports.denRoster);
    Combo den{"Select Den:", RosterDenChoices()};
    Check withAddress{"Include address and parents", options.includeAddress};
    Radio address{"", {"Home", "Mailing"}, options.address};
    Check withRelative{"Include alternate relative", options.includeAltRelative};
};

} // namespace

void RunDenRoster()
{
    CRepDenRoster().DoModal();
}
