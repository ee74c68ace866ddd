#include "convertln/edition_ts/areas.h"

#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_2006/definitions.h"
#include "convertln/edition_2006/lists.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/definitions.h"
#include "kvl/foundation/text/text_lists.h"

namespace {

using namespace EditionTS;

// A run of the date list into another list from its entry given on, each entry copied as its type is.
template <class Copy, class To, class From>
void CopyRun(Copy& copy, To& to, std::size_t toFirst, const From& dates, DateRunTS run)
{
    for (std::size_t k = 0; k < run.count; ++k)
        copy(to[toFirst + k], dates[run.Entry(k)]);
}

// The ranks of edition 2006 by their words, Bobcat first, from edition TS's.
constexpr RankTS RanksOf2006[] = {RankTS::Bobcat, RankTS::Tiger,   RankTS::Wolf,
                                  RankTS::Bear,   RankTS::Webelos, RankTS::ArrowOfLight};

const std::vector<Mapping> AdvancementRows =
    FieldRows<ADVANCEMENT_2006, ADVANCEMENT_TS>([](auto& to, auto& from, auto& copy) {
        copy(to.movedUpFromTiger, from.movedUpFromTiger);
        for (std::size_t rank = 0; rank < std::size(RanksOf2006); ++rank) {
            copy(to.rankReported[rank], from.flags.ranks.a[std::size_t(RanksOf2006[rank])]);
            copy(to.rankPresented[rank], from.flags.ranks.b[std::size_t(RanksOf2006[rank])]);
        }
        copy(to.letterPresented, from.awards.pinFlag);
        copy(to.newWebelosHandbook, from.newWebelosHandbook);
        const auto& dates = from.dateList;
        CopyRun(copy, to.activityBadgeDates, 0, dates, DatesTS.activityBadges);
        CopyRun(copy, to.bobcatRequirementDates, 0, dates, DatesTS.bobcat);
        CopyRun(copy, to.tigerRequirementDates, 0, dates, DatesTS.tiger);
        CopyRun(copy, to.wolfRequirementDates, 0, dates, DatesTS.wolf);
        CopyRun(copy, to.bearRequirementDates, 0, dates, DatesTS.bear);
        // Edition 2006 numbered the last Webelos and Arrow of Light requirements anew: the seventh of each has no
        // place, the one added before the badge follows the sixth of Webelos and fills the tenth to the twelfth of
        // Arrow of Light.
        const DateRunTS webelos = DatesTS.webelos;
        const DateRunTS arrowOfLight = DatesTS.arrowOfLight;
        CopyRun(copy, to.webelosRequirementDates, 0, dates, webelos.Part(0, 6));
        CopyRun(copy, to.webelosRequirementDates, 6, dates, webelos.Part(7, 2));
        CopyRun(copy, to.arrowOfLightRequirementDates, 0, dates, arrowOfLight.Part(0, 6));
        CopyRun(copy, to.arrowOfLightRequirementDates, 6, dates, arrowOfLight.Part(7, 3));
        for (const std::size_t date : {9, 10, 11})
            copy(to.arrowOfLightRequirementDates[date], dates[arrowOfLight.Last() - 1]);
        copy(to.arrowOfLightRequirementDates[12], dates[arrowOfLight.Last()]);
        CopyRun(copy, to.electiveAwardDates[0], 0, dates, DatesTS.tigerBeads);
        CopyRun(copy, to.electiveAwardDates[1], 0, dates, DatesTS.wolfArrowPoints);
        CopyRun(copy, to.electiveAwardDates[2], 0, dates, DatesTS.bearArrowPoints);
        copy(to.electiveAwards[0], from.flags.tigerBeads.a);
        copy(to.electiveAwards[1], from.flags.tigerBeads.b);
        for (std::size_t rank = 0; rank < from.flags.arrowPoints.size(); ++rank) {
            copy(to.electiveAwards[2 + 2 * rank], from.flags.arrowPoints[rank].a);
            copy(to.electiveAwards[3 + 2 * rank], from.flags.arrowPoints[rank].b);
        }
        // Requirement marks, kept as 16-bit numbers.
        copy(to.tigerElectiveCredits, from.tigerElectiveCredits);
        copy(to.wolfElectiveCredits, from.wolfElectiveCredits);
        copy(to.bearAchievementCredits, from.bearAchievementCredits);
        copy(to.bearElectiveCredits, from.bearElectiveCredits);
        CopyRun(copy, to.compassPointDates, 0, dates, DatesTS.compassPoints);
        copy(to.compassReported, from.flags.compass.a);
        copy(to.compassPresented, from.flags.compass.b);
        copy(to.graduationDate, dates[DatesTS.graduation.first]);
        copy(to.remarks, from.remarks);
        copy.Bytes(to.dennerStart, from.dennerStart, sizeof from.dennerStart);
        copy.Bytes(to.dennerEnd, from.dennerEnd, sizeof from.dennerEnd);
    });

// The names that edition TS gave its belt loops and pins, where edition 2006's differ.
constexpr std::pair<const char*, const char*> AwardNames[] = {
    {"Citizenshp", "Citizenship"},
    {"Communctng", "Communicating"},
    {"Map and Compass", "Map & Compass"},
    {"Math", "Mathematics"},
    {"Wildlife", "Wildlife Conservation"},
    {"Wildlife Conserve", "Wildlife Conservation"},
    {"BB-Gun", "BB Shooting"},
    {"Phys Fit", "Physical Fitness"},
    {"Skating", "Skating#"},
    {"Skiing", "Skiing#"},
    {"Snow Ski and Board", "Snow Ski & Board Sports"},
    {"Table Tenn", "Table Tennis"},
};

void ConvertBeltLoopsAndPins(ADVANCEMENT_2006& to, const SCOUT_AWARDS_TS& from, const QString& scoutDate)
{
    for (std::size_t k = 0; k < from.academicSportsAwardNames.size(); ++k) {
        QString name = from.academicSportsAwardNames[k];
        if (name.isEmpty())
            continue;
        const bool pin = name.contains(" Pin");
        name.chop(pin ? 4 : 5);
        for (const auto& [old, renamed] : AwardNames) {
            if (name == old)
                name = renamed;
        }
        const bool sports = from.academicSportsAwardMarkers[k] != 0;
        const int i = sports ? StringIndex(Sports2006, name) : StringIndex(Academics2006, name);
        if (i < 0)
            continue;
        const QString date = from.academicSportsAwardDates[k];
        const bool before = scoutDate.isEmpty() || date < scoutDate;
        SUBJECT_AWARDS_2006& region = before ? (sports ? to.sportsBefore : to.academicsBefore)
                                             : (sports ? to.sportsOnOrAfter : to.academicsOnOrAfter);
        region.dates[2 * i + pin] = date;
        region.presented[2 * i + pin] = from.academicSportsAwardPresent[k];
    }
}

} // namespace

namespace EditionTS {

// False for a badge number that edition TS never had.
bool ConvertAdvancement(Record2006& record, const RecordTS& fromRecord, const QString& scoutDate)
{
    Apply(AdvancementRows, record.Bytes(), fromRecord.Bytes());
    auto& to = record.As<ADVANCEMENT_2006>();
    const auto& from = fromRecord.As<ADVANCEMENT_TS>();
    for (int k = 0; k < BadgeSlotsTS; ++k) {
        if (from.dateList[DatesTS.activityBadges.Entry(std::size_t(k))].IsEmpty())
            continue;
        to.activityBadgeReported[k] = from.flags.badges.a[k];
        to.activityBadgePresented[k] = from.flags.badges.b[k];
    }
    for (int slot = 0; slot < BadgeSlotsTS; ++slot) {
        const int badge = from.badgeNumbers[slot];
        if (badge < 0)
            continue;
        if (badge >= int(ActivityBadges2006.size()))
            return false;
        for (int j = 0; j < BadgeMarksTS; ++j)
            to.activityBadgeRequirementMarks[badge][j] = from.badgeMarks[slot][j] != 0;
    }
    ConvertBeltLoopsAndPins(to, from.awards, scoutDate);
    for (std::size_t k = 0; k < from.awards.specialAwardNames.size(); ++k) {
        if (const QString name = from.awards.specialAwardNames[k]; !name.isEmpty())
            AddSpecialAward2006(record, name, from.awards.specialAwardDates[k], from.awards.specialAwardPresent[k]);
    }
    if (const QString totem = from.dateList[DatesTS.tigerTotem.Last()]; !totem.isEmpty())
        AddSpecialAward2006(record, "Tiger Totem", totem, from.flags.ranks.b[std::size_t(RankTS::TigerTotem)]);
    return true;
}

// Old-layout advancement records are rewritten in the revised layout before any is converted. A record that cannot
// be rewritten would be read in the wrong layout, so it fails the area.
bool UpgradeTSAdvancement(const QString& source, const std::vector<int>& scouts)
{
    RecordTS advancement(FileTS::Advancement);
    for (const int number : scouts) {
        // One that cannot be read is noted as the scouts are converted.
        if (const OldRead read = advancement.ReadQuietly(source, number); read != OldRead::Done) {
            if (read == OldRead::NoFile)
                return false;
            continue;
        }
        if (advancement.As<ADVANCEMENT_TS>().layoutMark >= 1)
            continue;
        UpgradeAdvancementTS(advancement);
        if (!advancement.Write(source, number))
            return false;
    }
    return true;
}

} // namespace EditionTS
