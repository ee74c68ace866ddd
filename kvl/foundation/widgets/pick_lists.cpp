/*
 * Turns the built-in lookup lists into entries for drop-down lists, and words the tool tip for a
 * selection of groups.
 */
#include "kvl/foundation/widgets/pick_lists.h"

#include "kvl/foundation/text/lookup_lists.h"
#include "kvl/foundation/text/person_fields.h"

Entries LoadPhoneTypes()
{
    // Cuts the list at Home's position, so a type placed after Home would be left out too.
    return PhoneLabel.Texts().first(int(PhoneType::Home));
}

Entries LoadRelations()
{
    return RelationLabel.Texts();
}

Entries LoadCountryCodes()
{
    return CountryCodes.Texts();
}

Entries LoadSpecialNeeds()
{
    return SpecialNeeds.Texts();
}

Entries LoadCubBadges()
{
    return CubBadges.Texts();
}

Entries LoadOccupationCodes()
{
    Entries entries;
    for (const auto& [description, code] : Occupations)
        entries.push_back({description, code});
    entries.push_back({"", 0});
    return entries;
}

QString GroupToolTip(QStringList groups, bool matchAll)
{
    constexpr int MostNames = 10;
    // Removed before the cut, so that blanks take none of the ten places.
    groups.removeAll("");
    const QString names = groups.mid(0, MostNames).join(matchAll ? "  and  " : "  or  ");
    return "Current Group Selection:  " + (names.isEmpty() ? "None" : names);
}
