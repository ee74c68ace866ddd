/*
 * Limits the pack's stored numbers after reading and answers questions about its dens from the
 * shared UnitInfo. A den exists when it has a level; IsDenDefined decides that for both the list
 * of dens and their display names.
 */
#include "lanternova/data/records/unit_info.h"

#include "kvl/foundation/text/format.h"
#include "lanternova/data/records/member_checks.h"

#include <QStringBuilder>

namespace {

constexpr int DaysInWeek = 7;

} // namespace

UNIT_INFO::PerDen<FixedText<8>> UNIT_INFO::StandardDenNumbers()
{
    PerDen<FixedText<8>> numbers;
    for (int den = 0; den < MaxDens; ++den)
        numbers[den] = Format("Den %d", den + 1);
    return numbers;
}

QString UNIT_INFO::TypeName() const
{
    return ADVANCEMENT_DEFS::PackLevelName;
}

std::int32_t& UNIT_INFO::Lock(ProtectedField field)
{
    // The order must match ProtectedField, whose value is the index. The array is temporary but
    // holds pointers to members, so the returned reference outlives it.
    return *std::array{
        &LockSSN, &LockDOB, &LockDriversLicense, &LockSpecialNeeds, &LockMedicalOther, &LockRemarks}[int(field)];
}

bool UNIT_INFO::AfterRead()
{
    unitType = 0; // every unit of this program is a pack
    KeepBelow(meetingDay, DaysInWeek);
    KeepBelow(meetingFrequency, std::size(MeetingFrequencies));
    KeepBelow(specialNeeds, SpecialNeedsCount);
    KeepBelow(photoKind, PhotoKindCount);
    for (std::int32_t& den : scoutDen)
        KeepBelow(den, MaxDens, UnassignedDen);
    for (DenLevel& level : denLevel)
        KeepBelow(level, int(DenLevel::SecondYearWebelos) + 1);
    for (const std::span<std::int32_t> types : {std::span<std::int32_t>(scoutPhoneTypes), {adultPhoneTypes}}) {
        for (std::int32_t& type : types)
            KeepBelow(type, int(PhoneType::Home) + 1);
    }
    CheckPhoneType(organizationPhone);
    CheckPhoneType(meetingPhone);
    ApplyFieldLocks(*this);
    return true;
}

bool IsDenDefined(int den)
{
    // Takes numbers out of range as well, since LevelOf answers None for them.
    return den == WholePack || den == UnassignedDen || UnitInfo.LevelOf(den) != DenLevel::None;
}

std::vector<int> DefinedDens()
{
    std::vector<int> dens;
    // Stops before MaxDens so that UnassignedDen, which IsDenDefined accepts, is not listed as a
    // den.
    for (int den = 0; den < MaxDens; ++den) {
        if (IsDenDefined(den))
            dens.push_back(den);
    }
    return dens;
}

QString DenDisplayName(int den)
{
    if (den == WholePack)
        return "Pack";
    if (den == UnassignedDen)
        return "Unassigned";
    if (!IsDenDefined(den))
        return {};
    // Joined rather than formatted: every list of dens names each of them.
    const QString name =
        ADVANCEMENT_DEFS::DenLevelName(int(UnitInfo.LevelOf(den))) % u' ' % UnitInfo.denName[den].Text();
    // With the number "Den 3" this gives "Den 3-Wolf Foxes"; without a number, "Wolf Foxes" and no
    // dash.
    return UnitInfo.denNumber[den].IsEmpty() ? name : UnitInfo.denNumber[den].Text() % u'-' % name;
}
