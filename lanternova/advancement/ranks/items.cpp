/*
 * Defines the items of a scout's advancement and sums up how far he has come in each. StateOf
 * picks the summary by item: goals, which can be earned, go through GoalState and get a progress,
 * while the others get counts of what has been dated. Texts are put together by Counted and
 * Listed, which leave out whatever is zero or empty, so an untouched item has an empty status and
 * detail.
 */
#include "lanternova/advancement/ranks/items.h"

#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/unit_info.h"

namespace {

constexpr QRgb Slate = 0x5B6B84;

// The order is that of AdvancementItem, which DefOf uses as an index, and it is also the order in
// which the dialogs step to their neighbours. Faith In God must stay last, because
// AdvancementItemCount hides it by leaving off the end.
constexpr std::array<ItemDef, 11> Items{{
    {"Bobcat", "&Bobcat", Rank::Bobcat, 0x3A8FC9},
    {"Tiger", "&Tiger", Rank::Tiger, 0xE8821E},
    {"Wolf", "&Wolf", Rank::Wolf, 0xC5392F},
    {"Bear", "&Bear", Rank::Bear, 0x1F9C94},
    {"Electives", "&Electives", Rank::None, Slate},
    {"Activity Badges", "&Activity Badges", Rank::None, Slate},
    {"Webelos", "&Webelos", Rank::Webelos, 0x2B5FAD},
    {"Arrow of Light", "Arrow of &Light", Rank::ArrowOfLight, 0xC99700},
    {"Academic/Sports Awards", "Academic/&Sports", Rank::None, Slate},
    {"Advancement Remarks", "&Remarks", Rank::None, Slate},
    {"Faith In God", "&Faith In God", Rank::None, Slate},
}};

int CountDated(std::span<const DateText> dates)
{
    return int(dates.size() - std::ranges::count_if(dates, &DateText::IsEmpty));
}

// Empty for none.
QString Counted(int count, const QString& thing)
{
    return count > 0 ? Format("%d %s%s", count, thing, Plural(count)) : QString();
}

QString Listed(QStringList parts, const QString& separator = ", ")
{
    parts.removeAll(QString());
    return parts.join(separator);
}

ItemState GoalState(const CDate8& earned, RankProgress progress)
{
    if (!earned.IsEmpty())
        return {true, progress, earned.IsStatus() ? earned.Display() : "Earned " + earned.Display()};
    return {false, progress, progress.done ? Format("%d of %d", progress.done, progress.needed) : "Not started"};
}

ItemState RankState(const ADVANCEMENT& record, Rank rank)
{
    const auto badge = record.OfRank(rank).badge;
    ItemState state = GoalState(badge.date, ProgressToward(record, rank));
    // Presented is tested first because it includes reported. With both marks set, the other order
    // would say that the badge is not yet presented.
    if (state.earned)
        state.detail = badge.presented  ? "Presented"
                       : badge.reported ? "Reported, not yet presented"
                                        : "Not yet reported";
    else if (state.progress.done == state.progress.needed)
        state.detail = "Ready for the badge";
    else
        state.detail = DescribeProgressBeads(record, rank);
    return state;
}

ItemState ElectivesState(const ADVANCEMENT& record)
{
    int beadsAndPoints[2] = {};
    QStringList credits;
    for (const Rank rank : ElectiveRanks) {
        // The comparison serves as the index: Tiger adds to the beads at 0, the other ranks to the
        // arrow points at 1. Two dates for Wolf and one for Bear make "3 arrow points".
        beadsAndPoints[rank != Rank::Tiger] += CountDated(record.Electives(rank).awardDates);
        credits << Counted(record.ElectiveCredits(rank), AdvancementDefs.RankName(rank) + " credit");
    }
    return {.status = Listed({Counted(beadsAndPoints[0], "bead"), Counted(beadsAndPoints[1], "arrow point")}),
            .detail = Listed(credits)};
}

ItemState ActivityBadgesState(const ADVANCEMENT& record)
{
    int started = 0;
    for (int badge = 0; badge < ActivityBadgeCount; ++badge)
        started += record.ActivityBadgeStarted(badge);
    return {.status = Counted(CountDated(record.activityBadgeDates), "badge"),
            .detail = Listed({started ? Format("%d started", started) : "",
                              record.compassPointDates[0].IsEmpty() ? "" : "compass emblem",
                              Counted(CountDated(std::span(record.compassPointDates).subspan(1)), "compass point")})};
}

ItemState SubjectsState(const ADVANCEMENT& record)
{
    int loopsAndPins[2] = {};
    for (const auto* block : {&record.cubAcademic, &record.cubSports, &record.webelosAcademic, &record.webelosSports}) {
        for (int award = 0; award < AwardSlots; ++award)
            loopsAndPins[award % 2] += !block->dates[award].IsEmpty();
    }
    return {.status = Listed({Counted(loopsAndPins[0], "loop"), Counted(loopsAndPins[1], "pin")}),
            .detail = record.letterPresented ? "Letter presented" : ""};
}

} // namespace

const ItemDef& DefOf(AdvancementItem item)
{
    return Items[int(item)];
}

// The rank must be one that the table holds. Rank::None would find Electives, the first item
// without a rank, so a caller has to deal with None beforehand.
AdvancementItem ItemOf(Rank rank)
{
    return AdvancementItem(std::ranges::find(Items, rank, &ItemDef::rank) - Items.begin());
}

int AdvancementItemCount()
{
    // With the 11 items above, this gives 11 for an LDS unit and 10 for another, so the last index
    // is out of reach there.
    return int(Items.size()) - (UnitInfo.ldsUnit ? 0 : 1);
}

ItemState StateOf(const ADVANCEMENT& record, AdvancementItem item)
{
    switch (item) {
    case AdvancementItem::Electives:
        return ElectivesState(record);
    case AdvancementItem::ActivityBadges:
        return ActivityBadgesState(record);
    case AdvancementItem::AcademicSports:
        return SubjectsState(record);
    case AdvancementItem::Remarks:
        // Line breaks in the remarks become spaces, as the detail has a single line.
        return {.detail = record.remarks.Text().simplified()};
    case AdvancementItem::FaithInGod:
        // The last date is that of the award itself, so the goal is one less than the number of
        // sections. Counting it with the others does no harm: while it is empty it adds nothing,
        // and once it is set the status no longer shows the count.
        return GoalState(record.faithInGodDates.back(), {CountDated(record.faithInGodDates), FaithInGodSections - 1});
    default:
        return RankState(record, DefOf(item).rank);
    }
}

QString DescribeProgressBeads(const ADVANCEMENT& record, Rank rank)
{
    if (rank == Rank::Wolf)
        return Counted(record.WolfProgressBeads(), "yellow bead");
    if (rank == Rank::Bear)
        return Counted(record.BearProgressBeads(), "red bead");
    // A rank other than Tiger gets parts without any counts here, and so an empty text.
    const TigerParts parts = rank == Rank::Tiger ? record.CountTigerAchievementParts() : TigerParts();
    return Listed(
        {Counted(parts.family, "white bead"), Counted(parts.den, "orange bead"), Counted(parts.goSeeIt, "black bead")});
}
