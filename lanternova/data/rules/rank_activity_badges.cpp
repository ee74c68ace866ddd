/*
 * Assigns earned activity badges to the slots of a rank. A Demand describes what a slot accepts,
 * and a BadgePool hands out each dated badge once, moving it from left to taken. The Webelos slots
 * are filled first, also for the Arrow of Light, whose own slots then draw on the rest of the same
 * pool and depend on what was taken before.
 */
#include "lanternova/data/rules/rank_activity_badges.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"

namespace {

// What a slot takes, and its name while nothing fills it.
struct Demand {
    QString name;
    std::function<bool(const ActivityBadgeDef&)> accepts;
};

Demand Badge(const QString& name)
{
    return {name, [=](const ActivityBadgeDef& badge) { return badge.name == name; }};
}

Demand OneOf(BadgeGroup group)
{
    return {'(' + BadgeGroupName(group) + ')', [=](const ActivityBadgeDef& badge) { return badge.group == group; }};
}

// An empty list bars nothing, so NoneOf({}) accepts every badge. FillArrowOfLight recognizes that
// demand by the default name.
Demand NoneOf(const std::vector<BadgeGroup>& groups, const QString& name = "(Other)")
{
    return {name, [=](const ActivityBadgeDef& badge) { return std::ranges::count(groups, badge.group) == 0; }};
}

std::vector<Demand> ArrowOfLightDemands(bool newHandbook)
{
    using enum BadgeGroup;
    if (newHandbook)
        return {Badge("Readyman (C)"), Badge("Outdoorsman (O)"), OneOf(Mental), OneOf(Technology), NoneOf({})};
    return {Badge("Citizen (C)"), Badge("Readyman (C)"), OneOf(Outdoor), OneOf(Mental), OneOf(Technology)};
}

// A scout's earned badges, as they are given to slots.
class BadgePool {
public:
    // Only badges with a date get in, so a slot without a date is an unfilled one. Badges of equal
    // date stay in the order of their numbers.
    explicit BadgePool(const ADVANCEMENT& record) : record(record)
    {
        for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
            if (!record.activityBadgeDates[badge].IsEmpty())
                left.push_back(badge);
        }
        // A status word is never later than a date.
        std::ranges::stable_sort(left, {},
                                 [&](int badge) { return CDate8(record.activityBadgeDates[badge]).ToQDate(); });
    }

    BadgeSlot Take(const Demand& demand)
    {
        const auto found = std::ranges::find_if(left, demand.accepts, Def);
        if (found == left.end())
            return {demand.name, {}};
        // Noted before the erase, which makes found invalid.
        taken.push_back(*found);
        left.erase(found);
        return {Def(taken.back()).name, record.activityBadgeDates[taken.back()]};
    }

    bool AlreadyMet(const Demand& demand) const { return std::ranges::any_of(taken, demand.accepts, Def); }
    // Needs an earlier successful Take; FillWebelos tests the slot's date first.
    BadgeGroup LastGroup() const { return Def(taken.back()).group; }

private:
    static const ActivityBadgeDef& Def(int badge) { return AdvancementDefs.activityBadges[badge]; }

    const ADVANCEMENT& record;
    std::vector<int> left;
    std::vector<int> taken;
};

RankActivityBadges FillWebelos(BadgePool& pool, bool newHandbook, bool shortNote)
{
    RankActivityBadges result;
    std::vector barred{BadgeGroup::Physical};
    result.badges.push_back(pool.Take(Badge("Fitness (P)")));
    result.badges.push_back(pool.Take(newHandbook ? Badge("Citizen (C)") : NoneOf(barred)));
    // With the old handbook the second badge bars its own group: if it is a Mental one, a later
    // Mental badge is passed over for the third slot. While the second slot is open, its group is
    // unknown and the note says so.
    if (newHandbook || !result.badges.back().date.IsEmpty())
        barred.push_back(newHandbook ? BadgeGroup::Community : pool.LastGroup());
    result.badges.push_back(pool.Take(NoneOf(barred, "(Other *)")));
    if (result.badges.back().date.IsEmpty()) {
        result.note =
            Format(shortNote ? "*Not from: %s or %s" : "* Cannot come from:  %s or %s", BadgeGroupName(barred[0]),
                   barred.size() > 1 ? BadgeGroupName(barred[1]) : "2nd badge's group");
    }
    return result;
}

std::vector<BadgeSlot> FillArrowOfLight(BadgePool& pool, bool newHandbook)
{
    // A demand that the Webelos slots meet is open to any badge. Such slots are filled last, so that they take
    // no badge that another one needs.
    const std::vector<Demand> demands = ArrowOfLightDemands(newHandbook);
    const Demand any = NoneOf({});
    std::vector<bool> open;
    // Settled for all slots before the first Take below, which would add to the taken badges. If
    // Citizen filled a Webelos slot, the old handbook's Citizen slot is open to any badge.
    for (const Demand& demand : demands)
        open.push_back(demand.name == any.name || pool.AlreadyMet(demand));
    std::vector<BadgeSlot> badges(demands.size());
    for (const bool openSlots : {false, true}) {
        for (std::size_t i = 0; i < badges.size(); ++i) {
            // The first pass fills the strict slots, the second the open ones, yet each result
            // keeps the place of its demand.
            if (open[i] == openSlots)
                badges[i] = pool.Take(open[i] ? any : demands[i]);
        }
    }
    return badges;
}

} // namespace

RankActivityBadges GetRankActivityBadges(const ADVANCEMENT& record, Rank rank, bool shortNote)
{
    if (rank != Rank::Webelos && rank != Rank::ArrowOfLight)
        return {};
    BadgePool pool(record);
    RankActivityBadges result = FillWebelos(pool, record.newWebelosHandbook, shortNote);
    if (rank == Rank::ArrowOfLight) {
        result.note.clear();
        std::ranges::copy(FillArrowOfLight(pool, record.newWebelosHandbook), std::back_inserter(result.badges));
    }
    return result;
}
