/*
 * Builds a dialog whose boxes are bound to remembered options, then prints names with up to two
 * email addresses each. The constructor ties the boxes together, OnCheck refuses a run with
 * neither scouts nor adults, and BuildReport walks first the scouts and then the adults. For a
 * scout, PrintHousehold asks People which relatives to list and prints them with him as one block.
 * The helpers read the shared ScoutData, ParentData and AdultData, so they must run inside the
 * walk, while those hold the member being printed.
 */
#include "kvl/foundation/text/format.h"
#include "lanternova/common/member_lines.h"
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/household_names.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/reports/members/member_reports.h"

namespace {

const Layouts Columns{Left(30).Bold(), Left(30), Left(30)};

class CRepEmailList : public ReportDialog {
public:
    CRepEmailList() : ReportDialog("Email List", "10.07g")
    {
        scouts.box.Follow([this](bool on) {
            if (!on)
                parents.Set(false);
            parents.SetEnabled(on);
        });
        parents.Follow([this](bool on) {
            if (!on)
                relatives.Set(false);
            // Both boxes count here: ticking parents must not open the relatives box while scouts
            // is unticked.
            relatives.SetEnabled(on && scouts.box.Value());
        });
        SetContent(Stack{
            Group("Include", Stack{scouts.box, Indented(Stack{scouts.selection, parents, relatives}), adults}),
            Check("Include households with no email address", options.includeNoEmail),
            Check("Double space", options.doubleSpace),
        });
    }

private:
    bool OnCheck() override
    {
        if (scouts.box.Value() || adults.box.Value())
            return true;
        Message("No members selected.");
        return false;
    }

    bool BuildReport() override
    {
        if (!StartUnitReport("Email List"))
            return false;
        StartPage();
        if (options.scouts) {
            bool pending = true;
            Header.group = "Scouts";
            WalkMembers(MemberKind::Scout, scouts.Records(), [&](int scout) { PrintHousehold(scout, pending); });
        }
        if (options.adults) {
            bool pending = true;
            Header.group = "Adults";
            // With double spacing the last household already ended in a blank line, so 0 is
            // passed; otherwise 1 sets the adults apart.
            BlankLine(!options.doubleSpace);
            WalkMembers(MemberKind::Adult, adults.Records(), [&](int adult) {
                if (!options.includeNoEmail && AdultData.email[0].IsEmpty())
                    return;
                // Called only after the test above, so a title never stands over adults who were
                // all skipped.
                PrintGroup(pending);
                PrintLine(Columns, {ReportName(MemberKind::Adult, adult), GetAdultEmail(0), GetAdultEmail(1)});
                BlankLine(options.doubleSpace);
            });
        }
        return EndReport();
    }

    std::vector<int> People() const
    {
        std::vector<int> people;
        if (options.parents)
            people = {Parent1, Parent2};
        if (options.altRelatives && HasAltRelative())
            people.push_back(AltRelative);
        // Runs whatever includeNoEmail says: that option keeps a household, not its empty lines.
        // If Parent1 has a first address and Parent2 has none, {Parent1, Parent2} becomes
        // {Parent1}.
        std::erase_if(people, [](int person) { return ParentData.Person(person).email[0].IsEmpty(); });
        return people;
    }

    void PrintHousehold(int scout, bool& pending) const
    {
        const std::vector<int> people = People();
        // Only the people picked in the dialog count. With parents unticked, a scout without an
        // address is left out even if a parent has one.
        if (!options.includeNoEmail && ScoutData.email[0].IsEmpty() && people.empty())
            return;
        Block block;
        block.Add(Columns, {ReportName(MemberKind::Scout, scout), GetScoutEmail(0), GetScoutEmail(1)});
        for (const int person : people) {
            block.Add(Columns, {Format("   %s, %s", GetParentLastName(person),
                                       GetParentFirstName(person, Preferences.formalNames)),
                                GetParentEmail(person, 0), GetParentEmail(person, 1)});
        }
        PrintGroup(pending);
        BuildReportLines(block);
        BlankLine(options.doubleSpace);
    }

    // Must stay the first member: the boxes below bind to its fields, and members are initialized
    // in the order they are declared.
    EmailListOptions& options = Remember(Preferences.reports.emailList);
    IncludeMembers scouts{"Scouts", MemberKind::Scout, options.scouts};
    Check parents{"Parents", options.parents};
    Check relatives{"Alternate Relative", options.altRelatives};
    IncludeMembers adults{"Adults", MemberKind::Adult, options.adults};
};

} // namespace

void RunEmailList()
{
    CRepEmailList().DoModal();
}
