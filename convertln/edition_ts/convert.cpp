#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_ts/convert.h"

#include "convertln/edition_2006/convert.h"
#include "convertln/edition_ts/areas.h"
#include "convertln/listing.h"
#include "convertln/mapping.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/characters.h"
#include "kvl/foundation/text/parse.h"
#include "lanternova/data/records/record.h"
#include "lanternova/data/records/user_list.h"

#include <cstring>

namespace {

constexpr Mapping UnitInfoRows[] = {
    Block(0, 0, 32),
    Words(32, 32),
    Words(40, 48, 4),
    Texts(1092, 2100, 30),
    Texts(1122, 2130, 5),
    Texts(1127, 2135, 30),
    Texts(1157, 15192, 30),
    Texts(1187, 15222, 50),
    Dates(1237, 2165),
    Dates(1246, 2174),
    Texts(1255, 2183, 30),
    Block(1285, 2213, 97),
    Block(1382, 2350, 97),
    Block(1480, 2448, 28),
    Texts(1508, 2476, 40),
    Block(1548, 2516, 97),
    Block(1646, 2614, 28),
    Texts(1674, 2642, 10),
    Texts(1684, 2652, 80),
    Texts(1916, 2788, 200),
    Texts(2116, 2988, 1000),
    {3116, 4088, Copy::Text, 20, 20, 30, 20}, // the pack's awards
    Dates(6116, 4488, 20),
    Words(7016, 4668, DensTS),
    Texts(7140, AtTS::UnitDenNames, 8, DensTS),
    Texts(7388, 4968, 14, DensTS),
    {7822, 5318, Copy::Text, 100, DensTS, 260, 100},
    Words(15624, 7720, DensTS),
    Words(15744, 7816, DensTS),
    Texts(132864, 14872, 20),
    Texts(132884, 14892, 3),
    Texts(132887, 14895, 11),
    Texts(132898, 14906, 3),
    Texts(132901, 14909, 5),
    Texts(132936, 14914, 15, 4),
    Texts(132996, 14974, 15, 4),
    Texts(133116, 15034, 15, 4),
    Texts(133176, 15094, 15, 4),
    Words(133296, 15156, 7),
    Words(133404, 15188),
};

constexpr Mapping RecharterRows[] = {
    Words(0, 0, 4),     Words(24, 16, 9),   Words(60, 52, 3),   Words(72, 68, 2),   Words(84, 76),
    Texts(88, 81, 9),   Texts(97, 90, 9),   Texts(106, 99, 9),  Texts(115, 108, 5), Texts(120, 113, 3),
    Texts(123, 116, 9), Texts(132, 125, 9), Texts(141, 134, 9),
};

constexpr Mapping UserListRows[] = {
    Texts(0, 35, 35, 20),
    {3700, 735, Copy::Text, 20, 100, 30, 20},
    {25500, 6835, Copy::Text, 20, 100, 30, 20},
};

constexpr std::size_t Fundraisers2006 = 29188;
constexpr std::size_t Fundraiser2006Size = 2820;
constexpr std::size_t FundraiserTSSize = 380;
constexpr Mapping FundraiserRows[] = {
    Texts(0, 0, 21), Texts(30, 21, 21, 12), Words(1372, 276, 12), Words(1612, 324, 12), Words(1852, 372, 2),
};

// The positions and activity types of edition 2006 lie where this program's do, so its rules serve.
constexpr std::size_t ListPositions2006 = 22900;
constexpr std::size_t ListPositionsEnd2006 = 25500;
constexpr std::size_t ListActivityTypes2006 = 28500;

template <class Change>
void ChangeAsNow(Record2006& list, std::initializer_list<std::pair<std::size_t, std::size_t>> parts, Change change)
{
    auto now = std::make_unique<USER_LIST>();
    for (const auto& [from, to] : parts)
        std::ranges::copy(list.Bytes(from, to - from), BytesOf(*now).begin() + from);
    change(*now);
    for (const auto& [from, to] : parts)
        std::ranges::copy(BytesOf(*now).subspan(from, to - from), list.Bytes(from, to - from).begin());
}

} // namespace

namespace AreasTS {

Converted& Current()
{
    static Converted converted;
    return converted;
}

int Den2006(std::int32_t den)
{
    return InRangeTS(den, DensTS) ? den : Dens2006;
}

void ConvertVehicle(std::span<std::byte> to, std::span<const std::byte> from)
{
    static constexpr Mapping rows[] = {
        Words(0, 0),       Texts(8, 4, 3),   Texts(11, 7, 12), Texts(27, 19, 12),
        Texts(43, 31, 10), Texts(59, 41, 5), Texts(64, 46, 5), Texts(69, 51, 5),
    };
    Apply(rows, to.subspan(0, 76), from.subspan(0, 56));
}

bool CheckDensUploaded(const QString& source)
{
    RecordTS unit(FileTS::UnitInfo), index(FileTS::ScoutIndex);
    if (!unit.Read(source) || !index.Read(source))
        return false;
    if (unit.Int(AtTS::UnitDenLevel) != 0) {
        Message("Data conversion should only be performed by a pack-level system.\n\nThe pack system should upload all "
                "dens back into the master database prior to conversion to the new program.");
        return false;
    }
    const SCOUT_INDEX_TS& names = index.As<SCOUT_INDEX_TS>();
    const auto scouts = ListedInOrder(names.count, names.order, ScoutsTS, true);
    if (!scouts)
        return false;
    for (const int scout : *scouts) {
        if (unit.Int(AtTS::UnitScoutWithDen + 4 * scout) != 0)
            return RefuseDensCheckedOut();
    }
    return true;
}

bool ConvertUnitInfo(const QString& source)
{
    RecordTS unit(FileTS::UnitInfo);
    if (!unit.Read(source))
        return false;
    Record2006& converted = Current().unitInfo;
    converted.Init();
    Apply(UnitInfoRows, converted.Bytes(), unit.Bytes());
    for (int den = 0; den < DensTS; ++den) {
        const Mapping awards[] = {
            {15864 + 3000 * std::size_t(den), 7912 + 200 * std::size_t(den), Copy::Text, 20, 10, 30, 20},
            Dates(105864 + 900 * std::size_t(den), 12712 + 90 * std::size_t(den), 10)};
        Apply(awards, converted.Bytes(), unit.Bytes());
    }
    for (int scout = 0; scout < ScoutsTS; ++scout)
        converted.SetInt(At2006::UnitScoutDen + 4 * scout, Den2006(unit.Int(AtTS::UnitScoutDen + 4 * scout)));
    ConvertVehicle(converted.Bytes(1764), unit.Bytes(2732));
    converted.Bytes(133400, 1)[0] = std::byte(1);
    return converted.Write(FileDir[FileSet]);
}

bool ConvertRecharterInfo(const QString& source)
{
    RecordTS recharter(FileTS::RecharterInfo);
    if (!recharter.Read(source))
        return false;
    Record2006 converted(File2006::RecharterInfo);
    Apply(RecharterRows, converted.Bytes(), recharter.Bytes());
    return converted.Write(FileDir[FileSet]);
}

bool ConvertUserLists(const QString& source)
{
    RecordTS lists(FileTS::UserList);
    if (!lists.Read(source))
        return false;
    Record2006& converted = Current().userList;
    converted.Init();
    Apply(UserListRows, converted.Bytes(), lists.Bytes());
    ChangeAsNow(converted, {{ListPositions2006, ListPositionsEnd2006}}, [&](USER_LIST& now) {
        for (int position = 41; position < 100; ++position)
            now.AddLeadershipPosition(lists.Text(AtTS::ListPositionNames + 20 * position, 20), false);
    });
    ChangeAsNow(converted, {{ListActivityTypes2006, Fundraisers2006}}, [&](USER_LIST& now) {
        for (int type = 3; type < 15; ++type) {
            if (const QString name = lists.Text(AtTS::ListActivityTypes + 10 * type, 10); !name.isEmpty())
                now.SetActivityType(name, lists.Text(AtTS::ListActivityUnits + 8 * type, 8), 0, 0);
        }
    });
    for (std::size_t fundraiser = 0; fundraiser < 10; ++fundraiser) {
        const std::size_t from = AtTS::ListFundraisers + FundraiserTSSize * fundraiser;
        if (lists.Text(from, 21).isEmpty())
            continue;
        Apply(FundraiserRows, converted.Bytes(Fundraisers2006 + Fundraiser2006Size * fundraiser, Fundraiser2006Size),
              lists.Bytes(from, FundraiserTSSize));
    }
    return converted.Write(FileDir[FileSet]);
}

} // namespace AreasTS

std::optional<Time2006> ConvertTime(const QString& text, bool start)
{
    const QString part = ParseString(text, "-", {.keepEmpty = true, .maxLength = 12}).value(start ? 0 : 1);
    const QString digits = FilterString(part, "1234567890", true).left(9);
    int number = digits.toInt();
    if (number == 0)
        return std::nullopt;
    bool afternoon = false;
    if (number <= 12) {
        number *= 100;
    } else if (number > 1299) {
        number -= 1200;
        afternoon = true;
    }
    Time2006 time{Format("%d:%02d", number / 100, number % 100)};
    const QString letters = FilterString(part, "ampAMP", true);
    if (afternoon)
        time.beforeNoon = false;
    else if (letters.startsWith('p', Qt::CaseInsensitive))
        time.beforeNoon = false;
    else if (letters.startsWith('a', Qt::CaseInsensitive))
        time.beforeNoon = true;
    else
        time.beforeNoon = number >= 800 && number <= 1199;
    return time;
}

bool ConvertTSTo2006(const QString& source, Outcome& outcome, CProgressBar* bar)
{
    const QString target = FileDir[FileSet];
    // Files of an earlier run into the same folder are replaced; a file that cannot be made fails its area later.
    for (int file = 0; file < int(std::size(Files2006)); ++file) {
        Record2006 record{File2006(file)};
        for (int den = 0; den < (record.File() == File2006::DenActiv ? Dens2006 : 1); ++den)
            static_cast<void>(record.Create(target, den));
    }
    AreasTS::Current() = {};
    static const Area areas[] = {
        {"Unit General Information", AreasTS::CheckDensUploaded},
        {"Unit General Information", AreasTS::ConvertUnitInfo},
        {"Recharter Info", AreasTS::ConvertRecharterInfo},
        {"User List\n\tActivity Totals", AreasTS::ConvertUserLists},
        {"Scout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA", AreasTS::ConvertScouts},
        {"Adult Data\n\tAdult O/A", AreasTS::ConvertAdults},
        {"Points of Contact", AreasTS::ConvertPOCs},
        {"Pack Activities/Attendance", AreasTS::ConvertPackActivities},
        {"Den Activities/Attendance", AreasTS::ConvertDenActivities},
    };
    return RunStep(areas, source, target, "Lanternova TS", outcome, bar, {"21", "3"});
}
