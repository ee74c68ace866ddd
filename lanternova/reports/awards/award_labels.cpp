#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/text_lists.h"
#include "kvl/reports/labels.h"
#include "kvl/reports/person_text.h"
#include "lanternova/common/report_start.h"
#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/rules/household_names.h"
#include "lanternova/reports/awards/award_cards.h"

#include <optional>

namespace {

constexpr int LabelLines = 5;

// The ranks whose card says "Badge"; the Arrow of Light is no badge.
QStringList BadgeRanks()
{
    QStringList names;
    for (const Rank rank : AllRanks)
        names << AdvancementDefs.RankName(rank);
    return names.mid(0, 5);
}

// Whom the packet holds, with his den, phone and parents. ScoutData and ParentData are his afterwards.
std::optional<QStringList> PacketLabel(const AwardEntry& entry, const QString& name, const QString& den)
{
    if (!ScoutData.Read(entry.record) || ScoutData.household == NoRecord || !ParentData.Read(ScoutData.household))
        return std::nullopt;
    ParentData.homePhone.type = PhoneType::None; // printed without its caption, and never written back
    const QStringList parents = BuildHouseholdName();
    return QStringList{name, den, BuildPhone(ParentData.homePhone, false, false),
                       Format("Parents:   %s", parents.value(0)), parents.value(1)};
}

// The label to stick on the award's card; none for awards without a card label.
std::optional<QStringList> CardLabel(const AwardEntry& entry, const QString& name, const QString& den,
                                     const AwardPrintOptions& options)
{
    const QString award = entry.awardName.trimmed();
    const QString pack = Format("Pack: %s  Date: %s", options.packNumber, entry.ShortDate());
    const auto recognition = [&] {
        return QStringList{Format("Cub Scout Pack %s Recognizes", options.packNumber), name,
                           Format("For the %s", award), den, pack};
    };
    switch (entry.kind) {
    case AwardKind::Rank: {
        const QString rank = entry.PrintedName().trimmed();
        const bool badge = StringIndex(BadgeRanks(), rank) >= 0;
        return QStringList{name, "earned the", badge ? rank + " Badge" : rank, den, pack};
    }
    case AwardKind::ActivityBadge:
        return QStringList{name, "Has met the requirements for the", Format("%s Activity Badge", award), den, pack};
    case AwardKind::WolfArrow:
        return QStringList{Format("%s - Wolf rank", award), "Has been earned by", name, den, pack};
    case AwardKind::BearArrow:
        return QStringList{Format("%s - Bear rank", award), "Has been earned by", name, den, pack};
    case AwardKind::Compass:
        return recognition();
    case AwardKind::AcademicSports:
        if (options.omitAcademicSports)
            return std::nullopt;
        return recognition();
    default:
        return std::nullopt;
    }
}

} // namespace

bool PrintAwardLabels(const AwardList& list, const AwardPrintOptions& options)
{
    if (!StartReport(false, -LabelLines))
        return false;
    Report.title = "Award Labels"; // the report window's caption and the name of a saved copy
    int packetScout = NoRecord;
    for (const AwardEntry* entry : InLabelOrder(list)) {
        const QString name = Format("%s  %s", entry->FirstAndInitial(), entry->lastName.trimmed());
        const QString den = DenDisplayName(UnitInfo.DenOf(entry->record));
        // Two scouts of one name are told apart by their records.
        if (options.packetLabels && entry->record != packetScout) {
            packetScout = entry->record;
            const std::optional<QStringList> packet = PacketLabel(*entry, name, den);
            if (!packet)
                break;
            PrintLabel(*packet, true);
        }
        if (!options.cardLabels)
            continue;
        if (const std::optional<QStringList> card = CardLabel(*entry, name, den, options))
            PrintLabel(*card, true);
    }
    return EndReport(true);
}
