/*
 * Prints mailing labels for scouts' households, optionally for their alternate relatives, and then
 * for adults. A name style chooses how the addressee is worded, through HouseholdNames for the
 * main address and RelativeNames for the other one. One Mailing serves the whole run, so
 * households claimed by scouts also count when the adults follow.
 */
#include "lanternova/common/member_walk.h"
#include "lanternova/common/report_dialog.h"
#include "lanternova/common/report_fields.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/household_names.h"
#include "lanternova/reports/labels/label_reports.h"
#include "lanternova/reports/labels/mailing.h"

namespace {

// The remembered nameStyle is cast to this type, so the order has to match the styles listed in
// the constructor.
enum class NameStyle { Scout, ParentsOf, ScoutAndParents, Family, FamilyOf, Parents };

constexpr int LabelLines = 5;

QStringList HouseholdNames(NameStyle style, int scout)
{
    // The scout's name comes from the index, but BuildHouseholdName is given no scout, so call
    // this from within the walk, while the scout's records are in memory.
    const QString name = Format("%s %s", ScoutIndex.first[scout], ScoutIndex.last[scout]);
    switch (style) {
    case NameStyle::ParentsOf:
        return {"Parents/Guardian of", "   " + name};
    case NameStyle::ScoutAndParents:
        return {name + " and", "   Parents/Guardian"};
    case NameStyle::Family: {
        const QString family = BuildHouseholdName({.lastNames = true, .oneLine = true}).first();
        // Without a family name from the household, the scout's own last name is used.
        return {Format("The %s Family", family.isEmpty() ? ScoutIndex.last[scout].Text() : family)};
    }
    case NameStyle::FamilyOf:
        return {"The Family of " + name};
    case NameStyle::Parents: {
        const QStringList parents = BuildHouseholdName({.lastNames = true});
        // With no parents to name, one blank line takes the place of the name.
        return parents.isEmpty() ? QStringList{""} : parents;
    }
    default:
        return {name};
    }
}

QStringList RelativeNames(NameStyle style, int scout)
{
    const FULL_NAME& name = ParentData.altRelative.name;
    // These two styles name the relative in person. Family uses the relative's last name, and the
    // rest still refer to the scout, as in "The Family of" and his name.
    if (style == NameStyle::Scout || style == NameStyle::Parents)
        return {Format("%s %s", name.nickname, name.last)};
    return style == NameStyle::Family ? QStringList{Format("The %s Family", name.last)} : HouseholdNames(style, scout);
}

class CRepScoutLabels : public ReportDialog {
public:
    CRepScoutLabels() : ReportDialog("Scout Mailing Labels", "10.05")
    {
        const Entries styles{
            "'Joe Scouter'",        "Parents/Guardian of\n   'Joe Scouter'", "'Joe Scouter' and\n   Parents/Guardian",
            "The 'Scouter' Family", "The Family of 'Joe Scouter'",           "'John and Mary Scouter'"};
        SetContent(Row{
            Stack{Tall(Radio("Name Style", styles, options.nameStyle)),
                  Radio("Address", {"Home", "Mailing"}, options.address).Across()},
            Gap(12),
            Stack{scouts.CaptionAbove(), Check("Sort by den", options.sortByDen),
                  Check("Include alternate relatives", options.includeAltRelatives), adults,
                  Check("Print only one label per household", options.onePerHousehold), Stretch(), Separator(),
                  output.Content()},
        });
    }

private:
    bool BuildReport() override
    {
        if (!output.Start(LabelLines))
            return false;
        Mailing mailing(output, options.onePerHousehold, options.address);
        const auto style = NameStyle(options.nameStyle);
        const auto print = [&](int scout) {
            // The claim covers both labels below. With one label per household, a second sibling
            // gets neither his own nor one for his alternate relative.
            if (!mailing.Claim(ScoutData.household))
                return;
            mailing.Print(HouseholdNames(style, scout), ParentData.homeAddress, ParentData.mailingAddress);
            if (options.includeAltRelatives && HasAltRelative())
                mailing.Print(RelativeNames(style, scout), ParentData.altHomeAddress, ParentData.altMailingAddress);
        };
        const std::vector<int> selected = scouts.Records();
        // Sorting by den makes one walk for each chosen den; otherwise there is a single walk with
        // WholePack. As print uses the same mailing throughout, siblings in different dens still
        // share one label, printed with the den that comes first.
        for (const int den : options.sortByDen ? ChosenDens(WholePack) : std::vector{WholePack})
            WalkMembers(MemberKind::Scout, ScoutsOfDen(selected, den), print);
        // Comes after the scouts, so with one label per household an adult is left out if a
        // scout's label already went to that household.
        mailing.PrintAdults(adults.Records());
        return EndReport();
    }

    ScoutLabelOptions& options = Remember(Preferences.reports.scoutLabels);
    LabelOutputFields output{options.output};
    SelectionCombo scouts{"Include scouts", MemberKind::Scout};
    IncludeMembers adults{"Include adults", MemberKind::Adult, options.includeAdults, true};
};

} // namespace

void RunScoutLabels()
{
    CRepScoutLabels().DoModal();
}
