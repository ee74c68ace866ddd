/*
 * Offers the defined dens for selection and explains which others are missing from the list.
 * SelectDen shows the entries of DenEntries with the text of UnlistedDensNote beneath them, and
 * all names and numbers come from the shared UnitInfo record.
 */
#include "lanternova/data/dialogs/select_den.h"

#include "kvl/foundation/dialogs/selection.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/unit_info.h"

Entries DenEntries()
{
    Entries entries;
    for (const int den : DefinedDens())
        entries.push_back({DenDisplayName(den), den});
    return entries;
}

QString UnlistedDenName(int den)
{
    // The den indexes the arrays unchecked, so it must lie between 0 and MaxDens - 1. A blank
    // number gives way to the standard one of that den.
    const QString number = UnitInfo.denNumber[den].Text().trimmed(), name = UnitInfo.denName[den].Text().trimmed();
    const QString shown = number.isEmpty() ? UNIT_INFO::StandardDenNumbers()[den].Text() : number;
    return name.isEmpty() ? shown : shown + ' ' + name;
}

QString UnlistedDensNote()
{
    const UNIT_INFO::PerDen<FixedText<8>> standard = UNIT_INFO::StandardDenNumbers();
    QStringList dens;
    bool withScouts = false;
    for (int den = 0; den < MaxDens; ++den) {
        const auto scouts =
            std::ranges::count(ScoutIndex.Records(), den, [](int scout) { return UnitInfo.DenOf(scout); });
        const bool named = !UnitInfo.denName[den].IsEmpty() || UnitInfo.denNumber[den].Text() != standard[den].Text();
        // A den without a level is passed over when it has no scouts, no name and only its
        // standard number.
        if (IsDenDefined(den) || (scouts == 0 && !named))
            continue;
        dens << UnlistedDenName(den) + (scouts > 0 ? Format(" (%d scout%s)", scouts, Plural(scouts)) : QString());
        withScouts |= scouts > 0;
    }
    if (dens.isEmpty())
        return {};
    const bool one = dens.size() == 1;
    // Three dens A, B and C give "A, B and C"; with two, the join has a single part and gives "A
    // and B".
    const QString listed = one ? dens[0] : dens.mid(0, dens.size() - 1).join(", ") + " and " + dens.back();
    const QString stay = withScouts ? Format("; %s scouts stay in %s", one ? "its" : "their", one ? "it" : "them") : "";
    // One den with two scouts gives "Den 3 Foxes (2 scouts) is not listed, because it has no
    // level; its scouts stay in it."
    return Format("%s %s not listed, because %s no level%s. A den is listed once Define Dens has given it a level.",
                  listed, one ? "is" : "are", one ? "it has" : "they have", stay);
}

int SelectDen(bool offerUnassigned)
{
    CGetSelection picker{.caption = "Den Assignment",
                         .prompt = "Select Den",
                         .items = DenEntries(),
                         .itemName = "den",
                         .bottomLine = UnlistedDensNote(),

                         .helpTopic = "04.03a",
                         .sortedFrom = CGetSelection::Unsorted,
                         .selected = UnassignedDen};
    if (offerUnassigned)
        picker.items.insert(picker.items.begin(), {DenDisplayName(UnassignedDen), UnassignedDen});
    // Picking the unassigned entry and cancelling give the same value, so a caller cannot tell
    // them apart.
    return picker.DoModal() == CGetSelection::Selected ? picker.selected : UnassignedDen;
}
