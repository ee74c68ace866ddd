#include "convertln/edition_2006/areas.h"

#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/mapping.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/fund_data.h"

using namespace Edition2006;

namespace {

// The words by rank keep a first one for no rank, before Bobcat.
const std::vector<Mapping> AdvancementRows =
    FieldRows<ADVANCEMENT, ADVANCEMENT_2006>([](auto& to, auto& from, auto& copy) {
        copy(to.movedUpFromTiger, from.movedUpFromTiger);
        for (std::size_t rank = 0; rank < from.rankReported.size(); ++rank) {
            copy(to.rankReported[rank + 1], from.rankReported[rank]);
            copy(to.rankPresented[rank + 1], from.rankPresented[rank]);
        }
        copy(to.letterPresented, from.letterPresented);
        copy(to.newWebelosHandbook, from.newWebelosHandbook);
        std::size_t next = 0;
        const auto requirements = [&](const auto& dates) {
            for (const DateText& date : dates)
                copy(to.requirementDates[next++], date);
        };
        requirements(from.bobcatRequirementDates);
        requirements(from.tigerRequirementDates);
        requirements(from.wolfRequirementDates);
        requirements(from.bearRequirementDates);
        requirements(from.webelosRequirementDates);
        requirements(from.arrowOfLightRequirementDates);
        copy(to.requirementPartMarks, from.requirementPartMarks);
        copy(to.tigerElectiveCredits, from.tigerElectiveCredits);
        copy(to.wolfElectiveCredits, from.wolfElectiveCredits);
        copy(to.electivePartCounts, from.electivePartCounts);
        copy(to.activityBadgePartMarks, from.activityBadgeRequirementMarks);
        copy.Bytes(to.dennerStart, from.dennerStart, sizeof from.dennerStart);
        copy.Bytes(to.dennerEnd, from.dennerEnd, sizeof from.dennerEnd);
        copy.Bytes(to.cubAcademic, from.academicsBefore, sizeof from.academicsBefore);
        copy.Bytes(to.cubSports, from.sportsBefore, sizeof from.sportsBefore);
        copy.Bytes(to.webelosAcademic, from.academicsOnOrAfter, sizeof from.academicsOnOrAfter);
        copy.Bytes(to.webelosSports, from.sportsOnOrAfter, sizeof from.sportsOnOrAfter);
        for (std::size_t rank = 0; rank < to.electiveAwards.size(); ++rank) {
            copy(to.electiveAwardDates[rank], from.electiveAwardDates[rank]);
            copy(to.electiveAwards[rank].reported, from.electiveAwards[2 * rank]);
            copy(to.electiveAwards[rank].presented, from.electiveAwards[2 * rank + 1]);
        }
        copy(to.bearElectiveCredits, from.bearElectiveCredits);
        copy(to.bearAchievementCredits, from.bearAchievementCredits);
        copy(to.compassPointDates, from.compassPointDates);
        copy(to.compassAwards.reported, from.compassReported);
        copy(to.compassAwards.presented, from.compassPresented);
        copy(to.graduationDate, from.graduationDate);
        copy(to.remarks, from.remarks);
        copy(to.faithInGodDates, from.faithInGodDates);
        copy(to.activityBadgeDates, from.activityBadgeDates);
    });

const std::vector<Mapping> ScoutFundRows = FieldRows<FUND_DATA, FUND_DATA_2006>([](auto& to, auto& from, auto& copy) {
    for (std::size_t fundraiser = 0; fundraiser < from.paymentDates.size(); ++fundraiser)
        copy(to.paymentDates[fundraiser], from.paymentDates[fundraiser]);
    copy(to.paymentAmounts, from.paymentAmounts);
    copy(to.ordered, from.ordered);
    copy(to.returned, from.returned);
    copy(to.prize, from.prize);
    copy(to.remarks, from.remarks);
});

} // namespace

bool Edition2006::FillAdvancement(const Record2006& record)
{
    Advancement.Init();
    Apply(AdvancementRows, BytesOf(Advancement), record.Bytes());
    const auto& from = record.As<ADVANCEMENT_2006>();
    for (int badge = 0; badge < ActivityBadgeCount; ++badge) {
        if (Advancement.activityBadgeDates[badge].IsEmpty())
            continue;
        Advancement.activityBadgeAwards.reported[badge] = from.activityBadgeReported[badge];
        Advancement.activityBadgeAwards.presented[badge] = from.activityBadgePresented[badge];
    }
    // The subjects came in the order of edition 2006.
    Advancement.version = 0;
    Advancement.Upgrade();
    for (std::size_t award = 0; award < from.specialAwardNames.size(); ++award) {
        if (const QString name = from.specialAwardNames[award]; !name.isEmpty())
            Advancement.AddSpecialAward(name, from.specialAwardDates[award], from.specialAwardValues[award] != 0);
    }
    return true;
}

void Edition2006::FillScoutFund(const Record2006& fund)
{
    Apply(ScoutFundRows, BytesOf(ScoutFund), fund.Bytes());
    ScoutFund.kind = FundKind::Scout;
}
