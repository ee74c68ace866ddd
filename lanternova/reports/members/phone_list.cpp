/*
 * Prints scouts with their household's address and phones, alphabetically or den by den, and then
 * the adults. OnSort keeps the den and page boxes in step with the sort order. BuildReport picks
 * the page format and runs the walks, whose callbacks PrintScout and PrintAdult read the shared
 * records of the current member. Address, Emails and Phones turn those records into lists of lines
 * according to the options, and AddStacked sets the lists side by side under the member's main
 * line.
 */
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/lookup_lists.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_contact.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/household_names.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

// The widths continue the columns of the main line above: 2 + 4 + 24 makes the 30 of the name,
// followed by 30 and 30. A PhoneLines entry fills two columns, here 4 and 24, so five columns take
// four entries.
const Layouts CompactUnder{Left(2), Left(4), Left(24), Left(30), Left(30)};
// Five entries for eight columns, as three of them are phones. The sums match the main line: 2 + 4
// + 24 = 30, then 32, then 4 + 28 = 32 for each parent. Change a width here and in PrintScout
// together.
const Layouts WideUnder{Left(2), Left(4), Left(24), Left(32), Left(4), Left(28), Left(4), Left(28)};
const Layouts AdultUnder{Left(2), Left(4), Left(24), Left(30), Left(20)};

// A phone in the main line, then the further ones below it.
PhoneLines Below(const PHONE_NUMBER& first, const PhoneLines& further)
{
    PhoneLines phones{{ReportPhone(first)}};
    phones.lines += further.lines;
    return phones;
}

class CRepPhoneList : public ReportDialog {
public:
    CRepPhoneList() : ReportDialog("Pack/Den Phone List", "10.07k")
    {
        sort.Follow([this](int) { OnSort(); });
        adults.box.Follow([this](bool) { OnSort(); });
        SetContent(Row{
            Stack{
                scouts.CaptionAbove(),
                Group("Sort By", Stack{sort, Indented(den)}),
                adults,
            },
            Gap(12),
            Stack{
                Group("Address", Radio("", {"Home", "Mailing"}, options.address).Across()),
                Check("Include unit website in unit leader block", options.includeWebsite),
                Check("Include email", options.includeEmail),
                Check("Include all phone numbers", options.includeAllPhones),
                Check("Include alternate relative", options.includeAltRelative),
                separatePages,
                Check("Double space", options.doubleSpace),
                AlwaysPortrait(options.alwaysPortrait),
            },
        });
    }

private:
    void OnLoad() override { OnSort(); }

    // Runs on loading and after each change of the sort order or the adults box, so the boxes
    // depending on them are right from the start.
    void OnSort()
    {
        const bool byDen = sort.Value() == 1;
        if (!byDen) {
            den.Set(WholePack, true);
            // Alphabetical order without adults makes a single group, so there is nothing to put
            // on separate pages. The condition is the exact opposite of the one that enables the
            // box below, so a disabled box is never left ticked.
            if (!adults.box.Value())
                separatePages.Set(false);
        }
        separatePages.SetEnabled(byDen || adults.box.Value());
        den.SetEnabled(byDen);
    }

    // Decides both the page format and the columns of each scout and relative. Both have to ask
    // here, or wide lines could land on a narrow page.
    bool Wide() const { return options.includeAllPhones || options.includeEmail; }

    bool BuildReport() override
    {
        if (!StartWideReport(Wide(), options.alwaysPortrait))
            return false;
        Header.title = UnitTitle("Phone List");
        SetReportContact(true, options.includeWebsite);
        StartPage();
        const auto print = [this](int scout) { PrintScout(scout); };
        const bool spaced = options.doubleSpace != 0;
        int scoutCount = 0;
        if (!options.sortByDen) {
            // The title is needed only to tell scouts from adults, so scouts printed alone go
            // without one.
            scoutCount = WalkMembers(MemberKind::Scout, scouts.Records(), print,
                                     {.group = options.includeAdults ? "Scouts" : "", .doubleSpace = spaced});
        } else {
            // The den box has no option behind it, so its value is read from the control itself.
            for (const int number : ChosenDens(den.Value())) {
                const int listed = WalkMembers(MemberKind::Scout, ScoutsOfDen(scouts.Records(), number), print,
                                               {.group = DenDisplayName(number), .doubleSpace = spaced});
                scoutCount += listed;
                // A den without listed scouts gets neither a page feed nor a blank line. When dens
                // share a page, the blank line is added only without double spacing.
                if (listed > 0 && options.separatePages)
                    FormFeed(1, false);
                else if (listed > 0)
                    BlankLine(!spaced);
            }
        }
        int adultCount = 0;
        if (options.includeAdults) {
            if (options.separatePages)
                FormFeed(1, false);
            else
                BlankLine();
            adultCount = WalkMembers(MemberKind::Adult, adults.Records(), [this](int adult) { PrintAdult(adult); },
                                     {.group = "Adults", .doubleSpace = spaced});
        }
        // The totals are set only when groups share pages. Dens with 6, 0 and 8 scouts give 14,
        // and adultCount stays 0 when adults are left out.
        if (!options.separatePages)
            Report.countText = MemberCountText(scoutCount, adultCount);
        return EndReport();
    }

    QStringList Address(const ADDRESS& home, const ADDRESS& mailing, const QStringList& extras = {}) const
    {
        return options.address == AddressChoice::Mailing ? PackAddress(true, home, mailing, extras)
                                                         : PackAddress(true, home, extras);
    }

    // With email switched off the loop never starts and the list is empty. The count must not
    // exceed 2, the size of the array: scouts pass 1, parents and adults 2.
    QStringList Emails(const std::array<FixedText<60>, 2>& email, int count) const
    {
        QStringList extras;
        for (int n = 0; n < count && options.includeEmail; ++n)
            extras << ReportEmail(email[n]);
        return extras;
    }

    PhoneLines Phones(std::span<const PHONE_NUMBER> phones, const QStringList& extras = {}) const
    {
        return PackPhone(options.includeAllPhones, phones, Preferences.hide.phones, false, extras);
    }

    void PrintScout(int scout) const
    {
        const QStringList address =
            Address(ParentData.homeAddress, ParentData.mailingAddress, Emails(ScoutData.email, 1));
        // In the wide layout names 0 and 1 stand over the phones of parent1 and parent2, so an
        // absent parent has to keep his place or the other's name would move over the wrong
        // column.
        const QStringList household = BuildHouseholdName({.includeAbsent = Wide()});
        const PhoneLines phones = Below(ParentData.homePhone, Phones(ScoutData.phones));
        Block block;
        if (Wide()) {
            // value() gives an empty string past the end of a list, so a missing address or a
            // single parent needs no test. The lines from index 1 on follow below through mid(1).
            block.Add({Left(30).Bold(), Left(32), Left(32).Bold(), Left(32).Bold()},
                      {ReportName(MemberKind::Scout, scout), address.value(0), household.value(0), household.value(1)});
            AddStacked(block, WideUnder,
                       {{},
                        phones,
                        address.mid(1),
                        Phones(ParentData.parent1.phones, Emails(ParentData.parent1.email, 2)),
                        Phones(ParentData.parent2.phones, Emails(ParentData.parent2.email, 2))},
                       1);
        } else {
            block.Add({Left(30).Bold(), Left(30), Left(30)},
                      {ReportName(MemberKind::Scout, scout), address.value(0), household.value(0)});
            // One column holds all the names here: the first is on the main line, and mid(1) puts
            // a second parent beneath it.
            AddStacked(block, CompactUnder, {{}, phones, address.mid(1), household.mid(1)}, 1);
        }
        // The relative joins the scout's block, so both are handed to the report together.
        if (options.includeAltRelative && HasAltRelative())
            AddRelative(block.Blank(options.doubleSpace));
        BuildReportLines(block);
    }

    void AddRelative(Block& block) const
    {
        const FamilyMember& relative = ParentData.altRelative;
        const QStringList address = Address(ParentData.altHomeAddress, ParentData.altMailingAddress);
        const QString name =
            GetParentFirstName(AltRelative, Preferences.formalNames) + ' ' + GetParentLastName(AltRelative);
        const QString relation = RelationLabel[ScoutData.relation[AltRelative]] + ':';
        // An empty second list leaves the home phone alone. The relative's own phones and email
        // appear only in the wide layout.
        const PhoneLines home = Below(ParentData.altHomePhone, {});
        if (Wide()) {
            block.Add({Left(2), Left(28).Bold(), Left(32), Left(30).Bold()}, {"", relation, address.value(0), name});
            AddStacked(block, {Left(2), Left(4), Left(24), Left(32), Left(4), Left(28)},
                       {{}, home, address.mid(1), Phones(relative.phones, Emails(relative.email, 2))}, 1);
        } else {
            block.Add({Left(2), Left(28).Bold(), Left(30), Left(30)}, {"", relation, address.value(0), name});
            AddStacked(block, CompactUnder, {{}, home, address.mid(1)}, 1);
        }
    }

    void PrintAdult(int adult) const
    {
        QString name = ReportName(MemberKind::Adult, adult);
        // The spouse follows in brackets after three spaces, on the same line as the adult's name.
        if (!AdultData.spouse.IsEmpty())
            name += Format("   (%s)", ReportFirstName(AdultData.spouse));
        const auto& titles = AdultData.positions.title;
        Block block;
        block.Add({{name, Left(50).Bold()}});
        // Adults use these columns in both page formats, so their block does not depend on Wide().
        AddStacked(block, AdultUnder,
                   {{},
                    Below(AdultData.phones[0], Phones(FurtherAdultPhones())),
                    Address(AdultData.homeAddress, AdultData.mailingAddress, Emails(AdultData.email, 2)),
                    QStringList{titles[0], titles[1], titles[2], titles[3]}},
                   2);
        BuildReportLines(block);
    }

    PhoneListOptions& options = Remember(Preferences.reports.phoneList);
    SelectionCombo scouts{"Include scouts", MemberKind::Scout};
    Radio sort{"", {"Alphabetically", "Group By Den"}, options.sortByDen};
    Combo den{"Den:", RosterDenChoices()};
    IncludeMembers adults{"Include adults", MemberKind::Adult, options.includeAdults};
    Check separatePages{"Print each group on separate page", options.separatePages};
};

} // namespace

void RunPhoneList()
{
    CRepPhoneList().DoModal();
}
