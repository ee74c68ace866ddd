/*
 * Turns what a rank asks for into a list of conditions, each with a name, a set of dates and the
 * number of them needed, and tests the rank's date against that list. Progress counts the rank's
 * own groups and badges, while the fault list and the permission to credit also look at lower
 * ranks. The fault list tests without asking; RankChecker asks when a condition fails and keeps
 * the answer for as long as it lives.
 */
#include "lanternova/data/rules/rank_checks.h"

#include "kvl/foundation/dialogs/check_dates.h"
#include "kvl/foundation/text/format.h"
#include "lanternova/data/rules/rank_activity_badges.h"

namespace {

// Each value switches one question off, so that a failed test tells missing dates from a wrong
// order.
constexpr CreditQuestions OnlyIncomplete{.askOrder = false};
constexpr CreditQuestions OnlyOrder{.askIncomplete = false};

// Dates of which so many must be there, and no later than the rank.
struct Condition {
    QString name;
    std::vector<DateText> dates;
    int needed;

    bool Passes(const DateText& earned, CreditQuestions questions, bool ask = false) const
    {
        return CheckDates(dates, needed, earned, questions, ask);
    }
};

std::vector<Condition> OwnConditions(const ADVANCEMENT& record, Rank rank)
{
    std::vector<Condition> conditions;
    const auto view = record.OfRank(rank);
    for (const auto& [first, count, needed] : view.def.groups) {
        // Numbers are shown from one: with first 4, count 3 and needed 2, the name is
        // "achievements 5-7".
        const QString name =
            needed == count ? "the requirements" : Format("achievements %d-%d", first + 1, first + count);
        conditions.push_back({name, {}, needed});
        for (int i = first; i < first + count; ++i) {
            // A Bear achievement with a credit is left out of the dates, so it cannot help to fill
            // the count.
            if (rank != Rank::Bear || record.bearAchievementCredits[i] == 0)
                conditions.back().dates.push_back(view.dates[i]);
        }
    }
    const RankActivityBadges badges = GetRankActivityBadges(record, rank);
    if (!badges.Own().empty()) {
        conditions.push_back({"the activity badges", {}, int(badges.Own().size())});
        for (const BadgeSlot& slot : badges.Own())
            conditions.back().dates.push_back(slot.date);
    }
    return conditions;
}

// Tiger and Bobcat are earned in either order.
bool ComesBefore(Rank lower, Rank higher)
{
    return lower < higher && higher != Rank::Tiger;
}

std::vector<Condition> Conditions(const ADVANCEMENT& record, Rank rank)
{
    std::vector<Condition> conditions = OwnConditions(record, rank);
    for (const Rank lower : AllRanks) {
        const DateText date = record.RankDate(lower);
        // A missing lower rank is a legal gap and adds no condition, except Webelos for the Arrow
        // of Light, whose empty date must count as incomplete.
        const bool needed = rank == Rank::ArrowOfLight && lower == Rank::Webelos;
        if (ComesBefore(lower, rank) && (needed || !date.IsEmpty()))
            conditions.push_back({Format("the %s badge", AdvancementDefs.RankName(lower)), {date}, 1});
    }
    return conditions;
}

} // namespace

RankProgress ProgressToward(const ADVANCEMENT& record, Rank rank)
{
    RankProgress progress;
    for (const auto& [name, dates, needed] : OwnConditions(record, rank)) {
        // Capped per group, so that a surplus in one cannot hide a gap in another: three dates
        // where two are needed give 2.
        progress.done += std::min(needed, int(dates.size() - std::ranges::count_if(dates, &DateText::IsEmpty)));
        progress.needed += needed;
    }
    return progress;
}

QStringList FindRankFaults(const ADVANCEMENT& record, Rank rank)
{
    QStringList faults;
    for (const Condition& condition : Conditions(record, rank)) {
        if (!condition.Passes(record.RankDate(rank), OnlyIncomplete))
            faults << "Earned without completing " + condition.name;
        if (!condition.Passes(record.RankDate(rank), OnlyOrder))
            faults << "Dated earlier than " + condition.name;
    }
    return faults;
}

bool RankChecker::Allows(ADVANCEMENT& record, Rank rank)
{
    const auto view = record.OfRank(rank);
    const std::vector<Condition> conditions = Conditions(record, rank);
    const auto settled = [&](const Condition& condition, Rank earned, CreditQuestions question) {
        if (condition.Passes(record.RankDate(earned), question))
            return true;
        // There is one answer for each kind of question, not for each condition, so a yes also
        // covers later failures of that kind.
        std::optional<bool>& answer = question.askIncomplete ? allowsIncomplete : allowsEarly;
        if (!answer)
            answer = condition.Passes(record.RankDate(earned), question, true);
        return *answer;
    };
    for (const CreditQuestions question : {OnlyIncomplete, OnlyOrder}) {
        if (!std::ranges::all_of(conditions, [&](const Condition& own) { return settled(own, rank, question); }))
            return false;
    }
    // A rank that is entered late may leave a higher one dated before it.
    for (const Rank higher : AllRanks) {
        // Here the roles are reversed: this rank's date is the condition and the higher rank's
        // date is tested against it.
        if (ComesBefore(rank, higher) && !settled({{}, {view.badge.date}, 1}, higher, OnlyOrder))
            return false;
    }
    // This comes after the last question, so that a refusal leaves the record unchanged.
    if (!view.badge.date.IsEmpty() && rank != Rank::Bear)
        std::ranges::replace_if(view.dates, &DateText::IsEmpty, DateText("Complete"));
    return true;
}
