/*
 * Builds the form for Webelos activity badges and compass points, with fields bound straight to
 * the Advancement record. Badges and Compass each return a table and, as they go, append their
 * date fields to `dates`. That shared list sets the order of the arrow keys and the field that
 * gets the focus first.
 */
#include "lanternova/advancement/ranks/activity_badges.h"

#include "kvl/foundation/widgets/arrow_keys.h"
#include "lanternova/advancement/ranks/award_row.h"

namespace {

Item GroupLegend()
{
    using enum BadgeGroup;
    Cells lines;
    // The group's value is itself the letter to show, hence the cast to char.
    for (const BadgeGroup group : {Community, Mental, Outdoor, Physical, Technology})
        lines.push_back(Captioned(Format("(%c)", char(group)), Label(BadgeGroupName(group))));
    return Group("Groups", Stack(lines));
}

} // namespace

CAdvActivityBadges::CAdvActivityBadges() : ItemDialog(AdvancementItem::ActivityBadges)
{
    constexpr int Half = ActivityBadgeCount / 2;
    // Braced lists are evaluated from left to right, so `dates` receives the first half of the
    // badges, then the second, then the compass. Moving these calls changes the arrow key order
    // and the first focus.
    SetContent(Stack{Row{Group("Webelos Activity Badges", Row{Badges(0, Half), Gap(16), Badges(Half, Half)}),
                         Wide(Stack{Compass(), Tall(GroupLegend())}, 0)},
                     DateKeysHint()});
    LinkByArrowKeys(dates);
}

Item CAdvActivityBadges::Badges(int first, int count)
{
    std::vector<Cells> rows{Cells(2) + AwardRow::Headings("Date")};
    for (int badge = first; badge < first + count; ++badge) {
        const ActivityBadgeDef& def = AdvancementDefs.activityBadges[badge];
        const AwardRow row(def.name + " Earned", Advancement.ActivityBadge(badge));
        rows.push_back(
            PartsLabel(*this, def.name, {}, {def.text, def.numbering, Advancement.activityBadgePartMarks[badge]}) +
            row.cells);
        dates.push_back(row.date.Get());
    }
    return Table(rows);
}

Item CAdvActivityBadges::Compass()
{
    std::vector<Cells> rows{Cells(1) + AwardRow::Headings("Date")};
    for (int slot = 0; slot < CompassSlots; ++slot) {
        // Slot 0 is the emblem, so slot 1 reads "Point 1".
        const QString name = slot ? Format("Point %d", slot) : "Emblem";
        const AwardRow row(name, Advancement.CompassPoint(slot));
        rows.push_back(Cells{Label(name)} + row.cells);
        dates.push_back(row.date.Get());
    }
    return Group("Compass Points", Table(rows));
}
