/*
 * Puts the parents in ParentData into words, either as one line or as a line for each. The
 * one-line forms first sort out who is present and then whether the last name can be said once.
 * The longer form decides about last names once for both parents and adds the addresses below
 * each.
 */
#include "lanternova/data/rules/household_names.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/rules/protected_fields.h"

namespace {

// A parent counts as entered when the nickname is filled; the last name alone is not enough.
bool IsPresent(int parent)
{
    return !ParentData.Person(parent).name.nickname.IsEmpty();
}

// Parent 1 is the yardstick, and case is ignored: "SMITH" and "Smith" are the same name.
bool SharesLastName(const FULL_NAME& name)
{
    return name.last.Text().compare(ParentData.parent1.name.last, Qt::CaseInsensitive) == 0;
}

QString FirstName(int parent)
{
    return GetParentFirstName(parent, Preferences.formalNames);
}

QString WholeName(int parent)
{
    return Format("%s %s", FirstName(parent), GetParentLastName(parent));
}

QString LastNames()
{
    if (!IsPresent(Parent1))
        return GetParentLastName(Parent2);
    if (!IsPresent(Parent2) || SharesLastName(ParentData.parent2.name))
        return GetParentLastName(Parent1);
    return Format("%s/%s", GetParentLastName(Parent1), GetParentLastName(Parent2));
}

QString BothNames()
{
    if (!IsPresent(Parent1))
        return IsPresent(Parent2) ? WholeName(Parent2) : QString();
    if (!IsPresent(Parent2))
        return WholeName(Parent1);
    // With one last name this gives "John & Mary Smith"; with two, the line below gives "John
    // Smith & Mary Jones".
    if (SharesLastName(ParentData.parent2.name))
        return Format("%s & %s %s", FirstName(Parent1), FirstName(Parent2), GetParentLastName(Parent1));
    return Format("%s & %s", WholeName(Parent1), WholeName(Parent2));
}

} // namespace

QStringList BuildHouseholdName(const HouseholdNameStyle& style)
{
    if (style.oneLine)
        return {style.lastNames ? LastNames() : BothNames()};
    // Last names may be dropped only when the scout and both parents share one. A second parent
    // with an empty last name differs from "Smith", so the names are then shown.
    const bool lastNames =
        style.lastNames || !SharesLastName(ScoutData.name) || !SharesLastName(ParentData.parent2.name);
    QStringList lines;
    for (const int parent : {Parent1, Parent2}) {
        if (IsPresent(parent) || style.includeAbsent)
            lines << (lastNames ? WholeName(parent) : FirstName(parent) + ' ');
        // Stands outside the test for presence, so stored addresses are listed even for a parent
        // whose own line is left out.
        for (const auto& address : ParentData.Person(parent).email) {
            if (style.withEmail && !address.IsEmpty())
                lines << "   " + ReportEmail(address);
        }
    }
    return lines;
}

bool HasAltRelative()
{
    return IsPresent(AltRelative) && !ParentData.altRelative.name.last.IsEmpty();
}
