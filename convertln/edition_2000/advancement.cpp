#include "convertln/edition_2000/areas.h"

#include "convertln/edition_2000/advancement_layouts.h"
#include "convertln/edition_2000/codes.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/definitions.h"
#include "kvl/foundation/dialogs/messages.h"

using namespace Areas2000;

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
        dates(30, from.wolfDates);
        dates(43, from.bearDates);
        dates(68, from.webelosDates);
        dates(76, from.arrowOfLightDates);
        copy(to.dateList[82], from.arrowOfLightTwice.date);
        copy(to.dateList[83], from.arrowOfLightTwice.date);
        dates(84, from.arrowOfLightLastDates);
        copy(to.dateList[147], from.graduation.date);
        for (std::size_t k = 0; k < from.dennerStart.size(); ++k) {
            copy(to.dennerStart[k], from.dennerStart[k].date);
            copy(to.dennerEnd[k], from.dennerEnd[k].date);
        }
    });

// Dated items of edition 2000 into the date list from its entry on, with their flags A and B set for each date that
// there is.
template <std::size_t N, std::size_t Count>
void ConvertFlaggedDates(std::span<DateText> entries, DateFlagsTS<N>& flags, const Record2000& record,
                         const std::array<DateEntry2000, Count>& dates)
{
    for (std::size_t k = 0; k < Count; ++k) {
        const QString date = record.Text(dates[k].date);
        entries[k] = date;
        if (date.isEmpty())
            continue;
        flags.a[k] = 1;
        flags.b[k] = 1;
    }
}

} // namespace

namespace Areas2000 {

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
        const auto [first, last] = SectionOf(RankTS::Bobcat);
        for (int entry = first; entry < last; ++entry)
            dates[entry] = "Complete";
        dates[last] = bobcat;
    }
    if (!dates[86].IsEmpty())
        dates[81] = "Complete";
    const std::span entries(dates);
    ConvertFlaggedDates(entries.subspan(99), advancement.flags.arrowPoints[0], fromRecord, from.wolfArrowPoints);
    ConvertFlaggedDates(entries.subspan(111), advancement.flags.arrowPoints[1], fromRecord, from.bearArrowPoints);
    ConvertFlaggedDates(entries.subspan(123), advancement.flags.badges, fromRecord, from.activityBadgeDates);
    ConvertFlaggedDates(entries.subspan(143), advancement.flags.compass, fromRecord, from.compassPoints);
    QStringList texts;
    for (const auto& text : from.remarks) {
        if (const QString line = fromRecord.Text(text); !line.isEmpty())
            texts << line;
    }
    advancement.remarks = texts.join("\r\n");
    for (int rank = 1; rank <= 7; ++rank) {
        if (dates[rank == 7 ? 86 : SectionsTS[rank].last].IsEmpty())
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

} // namespace Areas2000
