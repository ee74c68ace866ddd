#include "convertln/edition_2000/areas.h"

#include "convertln/edition_2000/advancement_layouts.h"
#include "convertln/edition_2000/codes.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/definitions.h"
#include "kvl/foundation/dialogs/messages.h"

using namespace Edition2000;

namespace {

// The dates that go to the date list as they are, entry by entry.
const std::vector<Mapping> AdvancementRows =
    FieldRows2000<ADVANCEMENT_TS_OLD, ADVANCEMENT_2000>([](auto& to, auto& from, auto& copy) {
        copy(to.movedUpFromTiger, from.movedUpFromTiger);
        copy(to.wolfElectiveCredits, from.wolfElectiveCredits);
        copy(to.bearAchievementCredits, from.bearAchievementCredits);
        copy(to.bearElectiveCredits, from.bearElectiveCredits);
        const auto dates = [&](std::size_t entry, const auto& list) {
            for (const DateEntry2000& date : list)
                copy(to.dateList[entry++], date.date);
        };
        dates(OldDatesTS.wolf.first, from.wolfDates);
        dates(OldDatesTS.bear.first, from.bearDates);
        dates(OldDatesTS.webelos.first, from.webelosDates);
        // Edition 2000 kept one date for the seventh and eighth requirements of Arrow of Light, and none for the
        // sixth.
        const DateRunTS arrowOfLight = OldDatesTS.arrowOfLight;
        dates(arrowOfLight.first, from.arrowOfLightDates);
        copy(to.dateList[arrowOfLight.Entry(6)], from.arrowOfLightTwice.date);
        copy(to.dateList[arrowOfLight.Entry(7)], from.arrowOfLightTwice.date);
        dates(arrowOfLight.Entry(8), from.arrowOfLightLastDates);
        copy(to.dateList[OldDatesTS.graduation.first], from.graduation.date);
        for (std::size_t k = 0; k < from.dennerStart.size(); ++k) {
            copy(to.dennerStart[k], from.dennerStart[k].date);
            copy(to.dennerEnd[k], from.dennerEnd[k].date);
        }
    });

// Dated items of edition 2000 into a run of the date list from its first entry on, with their flags A and B set for
// each date that there is.
template <std::size_t N, std::size_t Count>
void ConvertFlaggedDates(std::span<DateText> list, DateRunTS run, DateFlagsTS<N>& flags, const Record2000& record,
                         const std::array<DateEntry2000, Count>& dates)
{
    static_assert(Count <= N);
    for (std::size_t k = 0; k < Count; ++k) {
        const QString date = record.Text(dates[k].date);
        list[run.Entry(k)] = date;
        if (date.isEmpty())
            continue;
        flags.a[k] = 1;
        flags.b[k] = 1;
    }
}

} // namespace

namespace Edition2000 {

// False when a badge number cannot be one of edition TS's twenty.
bool ConvertBadges(RecordTS& record, const Record2000& fromRecord)
{
    auto& advancement = record.As<ADVANCEMENT_TS_OLD>();
    const auto& from = fromRecord.As<ADVANCEMENT_2000>();
    for (std::size_t k = 0; k < from.badgeNumbers.size(); ++k) {
        const int badge = from.badgeNumbers[k];
        if (badge == 0)
            continue;
        if (badge < 1 || badge > BadgeSlotsTS) {
            Error(Format("The advancement of the scout holds the activity badge %d, which cannot be.", badge));
            return false;
        }
        advancement.badgeNumbers[k] = badge - 1;
        advancement.badgeTexts[k] = fromRecord.Text(from.badgeTexts[k]);
        const QString date = fromRecord.Text(from.badgeDates[k]);
        advancement.badgeFirstDates[k] = date;
        advancement.badgeSecondDates[k] = date;
    }
    return true;
}

void ConvertRankDates(RecordTS& record, const Record2000& fromRecord)
{
    Apply(AdvancementRows, record.Bytes(), fromRecord.Bytes());
    auto& advancement = record.As<ADVANCEMENT_TS_OLD>();
    const auto& from = fromRecord.As<ADVANCEMENT_2000>();
    auto& dates = advancement.dateList;
    if (const QString bobcat = fromRecord.Text(from.bobcatBadge.date); !bobcat.isEmpty()) {
        const DateRunTS section = OldDatesTS.bobcat;
        for (std::size_t entry = section.first; entry < section.Last(); ++entry)
            dates[entry] = "Complete";
        dates[section.Last()] = bobcat;
    }
    const DateRunTS arrowOfLight = OldDatesTS.arrowOfLight;
    // The sixth requirement of Arrow of Light, of which edition 2000 kept no date, is complete with the badge.
    if (!dates[arrowOfLight.Last()].IsEmpty())
        dates[arrowOfLight.Entry(5)] = "Complete";
    const std::span list(dates);
    auto& flags = advancement.flags;
    ConvertFlaggedDates(list, OldDatesTS.wolfArrowPoints, flags.arrowPoints[0], fromRecord, from.wolfArrowPoints);
    ConvertFlaggedDates(list, OldDatesTS.bearArrowPoints, flags.arrowPoints[1], fromRecord, from.bearArrowPoints);
    ConvertFlaggedDates(list, OldDatesTS.activityBadges, flags.badges, fromRecord, from.activityBadgeDates);
    ConvertFlaggedDates(list, OldDatesTS.compassPoints, flags.compass, fromRecord, from.compassPoints);
    QStringList texts;
    for (const auto& text : from.remarks) {
        if (const QString line = fromRecord.Text(text); !line.isEmpty())
            texts << line;
    }
    advancement.remarks = texts.join("\r\n");
    // The ranks' badges by the definitions' sections, which number the revised list: for Webelos that is the first
    // Arrow of Light entry of this one. Arrow of Light's own badge is this list's.
    for (int rank = 1; rank <= 7; ++rank) {
        const bool arrow = rank == int(RankTS::ArrowOfLight);
        if (dates[arrow ? arrowOfLight.Last() : std::size_t(SectionsTS[rank].last)].IsEmpty())
            continue;
        advancement.flags.ranks.a[rank] = 1;
        advancement.flags.ranks.b[rank] = 1;
    }
}

bool ConvertAwards(RecordTS& record, const Record2000& specialRecord, const Record2000& sportsRecord,
                   const Record2000& tigerRecord)
{
    auto& awards = record.As<ADVANCEMENT_TS_OLD>().awards;
    const auto& special = specialRecord.As<SPECIAL_AWARDS_2000>();
    const auto& sports = sportsRecord.As<ACADEMIC_SPORTS_AWARDS_2000>();
    const auto& tiger = tigerRecord.As<TIGER_2000>();
    for (std::size_t k = 0; k < special.names.size(); ++k) {
        awards.specialAwardNames[k] = specialRecord.Text(special.names[k]);
        awards.specialAwardDates[k] = specialRecord.Text(special.dates[k].date);
        const QString name = sportsRecord.Text(sports.names[k]);
        awards.academicSportsAwardNames[k] = name;
        awards.academicSportsAwardDates[k] = sportsRecord.Text(sports.dates[k].date);
        awards.academicSportsAwardPresent[k] = !name.isEmpty();
        awards.academicSportsAwardMarkers[k] = sports.kinds[k] == 'S';
        if (name.contains("Pin"))
            awards.pinFlag = 1;
    }
    for (const auto& [award, date] :
         {std::pair{"Tiger Certificate", &tiger.certificate.date}, std::pair{"Tiger Emblem", &tiger.emblem}}) {
        if (const QString when = tigerRecord.Text(*date); !when.isEmpty() && !AddSpecialAwardTS(record, award, when))
            return false;
    }
    for (std::size_t k = 0; k < awards.specialAwardNames.size(); ++k)
        awards.specialAwardPresent[k] = !awards.specialAwardNames[k].IsEmpty();
    return true;
}

} // namespace Edition2000
