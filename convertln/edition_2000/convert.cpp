#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_2000/convert.h"

#include "convertln/edition_2000/areas.h"
#include "convertln/edition_2000/codes.h"
#include "convertln/edition_2000/member_layouts.h"
#include "convertln/edition_2000/records.h"
#include "convertln/edition_ts/operations.h"
#include "convertln/mapping.h"
#include "kvl/foundation/dialogs/messages.h"

#include <vector>

namespace {

constexpr char NotUploaded[] =
    "Data can only be converted on a Pack level system when all of the dens have been uploaded.";

const std::vector<Row2000>& UnitRows()
{
    static const std::vector<Row2000> rows = [] {
        std::vector<Row2000> all = {
            Short2000(32, 8),          Short2000(36, 6),        Short2000(52, 0),        Short2000(56, 2),
            Text2000(2100, 238, 30),   Text2000(2135, 265, 30), Text2000(2165, 292, 9),  Text2000(2174, 423, 9),
            Text2000(2183, 302, 30),   Text2000(2476, 509, 40), Text2000(2642, 499, 10), Text2000(2788, 433, 200),
            Text2000(15222, 167, 262),
        };
        for (const auto& address : {AddressRows2000(2213, {329, 356, 383, 401, 404, 415}),
                                    AddressRows2000(2350, {679, 706, 733, 751, 754, 765}),
                                    AddressRows2000(2516, {539, 566, 593, 611, 614, 625})})
            all.insert(all.end(), address.begin(), address.end());
        return all;
    }();
    return rows;
}

constexpr Row2000 DenRows[] = {
    Short2000(4668, 2, Dens2000),
    Text2000(4768, 6896, 8, Dens2000),
    Text2000(4968, 6552, 14, Dens2000),
};

constexpr Row2000 ListRows[] = {
    Text2000(35, 5898, 35, 20, 32),
    Text2000(735, 5066, 20, 20),
    Text2000(6835, 2686, 20, 40),
};

constexpr Row2000 CharterRows[] = {
    Short2000(60, 66, 4), Short2000(76, 98),     Text2000(81, 221, 9),  Text2000(90, 230, 9),
    Text2000(99, 247, 9), Text2000(108, 239, 5), Text2000(113, 244, 3),
};

} // namespace

TargetsTS& TargetsFrom2000()
{
    static TargetsTS records;
    return records;
}

bool CheckEdition2000Source(const QString& source)
{
    const std::optional<std::pair<QString, QString>> version = ReadVersion2000(source);
    if (!version) {
        Message("Unable to read version file.");
        return false;
    }
    if (version->first.compare("LNW 2.0", Qt::CaseInsensitive) != 0 ||
        version->second.compare("PACK", Qt::CaseInsensitive) != 0) {
        Message(NotUploaded);
        return false;
    }
    Record2000 index(File2000::ScoutIndex);
    if (!index.Read(source) || !Listed2000(index))
        return false;
    const SCOUT_INDEX_2000& scouts = index.As<SCOUT_INDEX_2000>();
    for (int position = 1; position <= scouts.count; ++position) {
        if (scouts.denCheckOut[position] >= 0) {
            Message(NotUploaded);
            return false;
        }
    }
    return true;
}

bool ConvertUnitInfo2000(const QString& source)
{
    Record2000 pack(File2000::PackGeneral), definitions(File2000::Definitions), dens(File2000::ScoutDens);
    RecordTS& unit = TargetsFrom2000().unit;
    if (!ReadAll2000(source, {&pack, &definitions, &dens}) || !unit.Create({}))
        return false;
    const std::span<std::byte> bytes = unit.Bytes();
    Apply2000(UnitRows(), bytes, pack);
    Apply2000(DenRows, bytes, definitions);
    unit.SetInt(48, 0);
    if (const int value = pack.Short(4); value > 1) {
        unit.SetInt(60, value - 1);
        unit.SetText(2988, 1100, pack.Text(792, 1100));
    }
    static_cast<void>(ConvertPhone2000(bytes.subspan(2448, 28), 0, pack, 768, 773, 787));
    static_cast<void>(ConvertPhone2000(bytes.subspan(2614, 28), 0, pack, 628, 633, 647));
    for (int scout = 0; scout < Members2000; ++scout) {
        // Edition 2000 counted its dens from 1 and kept 0 for none; a den that cannot be is none too.
        const int den = dens.Short(2 * scout) - 1;
        unit.SetInt(AtTS::UnitScoutDen + 4 * scout, den >= 0 && den < DensTS ? den : NoDenTS);
    }
    const QString country = unit.Text(2516 + 94, 3);
    if (country.compare("US", Qt::CaseInsensitive) != 0 && country.compare("PR", Qt::CaseInsensitive) != 0)
        unit.SetInt(15156, 0);
    unit.SetInt(15184, 1);
    return unit.Write({});
}

bool ConvertDefinitions2000(const QString& source, bool archive)
{
    RecordTS& list = TargetsFrom2000().userList;
    if (!list.Create({}))
        return false;
    Record2000 definitions(File2000::Definitions, archive), types(File2000::ActivityTypes);
    if (!definitions.Read(source) || (!archive && !types.Read(source)))
        return false;
    Apply2000(ListRows, list.Bytes(), definitions);
    for (int i = 0; !archive && i < At2000::ActivityTypes; ++i) {
        const QString name = types.Text(At2000::ActivityTypeNames + 6 * i, 6);
        if (!name.isEmpty() && !IsBuiltInTypeTS(name) && FindActivityTypeTS(list, name) < 0)
            AddActivityTypeTS(list, name, "Amount");
    }
    return list.Write({});
}

bool ConvertCharter2000(const QString& source)
{
    Record2000 charter(File2000::Charter);
    RecordTS& recharter = TargetsFrom2000().recharter;
    if (!charter.Read(source) || !recharter.Create({}))
        return false;
    if (charter.Short(96) != 0) {
        for (std::size_t fee = 0; fee < 16; fee += 4)
            recharter.SetInt(fee, charter.Int(fee));
    }
    Apply2000(CharterRows, recharter.Bytes(), charter);
    recharter.SetInt(56, 0);
    return recharter.Write({});
}

bool ConvertEdition2000(const QString& source, Outcome& outcome, CProgressBar* bar)
{
    const bool archive = outcome == Outcome::Archive;
    TargetsFrom2000() = TargetsTS();
    DenLevelTS = false; // edition 2000 converts at the pack alone
    // An archive has no unit of its own; its bar still moves for the unit's areas.
    const auto skipped = [](const QString&) { return true; };
    std::vector<Area> areas = {
        {"Unit General Information", archive ? std::function(skipped) : CheckEdition2000Source},
        {"Unit General Information", archive ? std::function(skipped) : ConvertUnitInfo2000},
        {"Central Definitions\n\tActivity Definitions",
         [archive](const QString& folder) { return ConvertDefinitions2000(folder, archive); }},
        {"Scout Data\n\tAdvancement Data",
         [archive](const QString& folder) { return ConvertScouts2000(folder, archive); }},
        {"Adult Data", [archive](const QString& folder) { return ConvertAdults2000(folder, archive); }},
    };
    if (!archive) {
        areas.insert(areas.end(), {{"POC Data", ConvertPOCs2000},
                                   {"Pack Activities", ConvertPackActivities2000},
                                   {"Den Activities", ConvertDenActivities2000},
                                   {"Recharter Data", ConvertCharter2000}});
    }
    return RunAreas(areas, source, "Conversion Error -", outcome, bar);
}
