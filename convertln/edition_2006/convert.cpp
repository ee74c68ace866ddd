#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/convert.h"

#include "convertln/edition_2006/records.h"
#include "convertln/mapping.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_copy.h"
#include "kvl/foundation/files/scramble.h"
#include "kvl/platform/safe_file.h"
#include "kvl/platform/settings.h"
#include "lanternova/data/records/db_access.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/tour_permit.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/store/create_files.h"

#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

constexpr Mapping UnitInfoRows[] = {
    Block(0, 0, 32),
    Words(32, 32),
    Words(36, 40, 4),
    Words(52, 56, MaxScouts),
    Texts(1108, 1092, 30),
    Texts(1138, 1122, 5),
    Texts(1143, 1127, 30),
    Texts(1173, 1157, 30),
    Texts(1203, 1187, 50),
    Dates(1253, 1237),
    Dates(1262, 1246),
    Texts(1271, 1255, 30),
    Texts(1524, 1508, 40),
    Texts(1690, 1674, 10),
    Texts(1700, 1684, 80),
    Texts(1932, 1916, 200),
    Texts(2132, 2116, 1000),
    Block(1301, 1285, 96),
    Block(1397, 1381, 1),
    Block(1398, 1382, 96),
    Block(1494, 1478, 1),
    Block(1496, 1480, 28),
    Block(1564, 1548, 96),
    Block(1660, 1644, 1),
    Block(1662, 1646, 28),
    Block(1780, 1764, 76),
    Block(1856, 1840, 76),
    Texts(3132, 3116, 30, 100),
    Dates(6132, 6116, 100),
    Words(7032, 7016, MaxDens),
    Texts(7156, 7140, 8, MaxDens),
    Texts(7404, 7388, 14, MaxDens),
    Texts(7838, 15864, 30, MaxDens * 100),
    Dates(97838, 105864, MaxDens * 100),
    Texts(124840, 132864, 20),
    Texts(124860, 132884, 3),
    Texts(124863, 132887, 11),
    Texts(124874, 132898, 3),
    Texts(124877, 132901, 35),
    Texts(124912, 132936, 15, 4),
    Texts(124972, 132996, 15, 4),
    Texts(125092, 133116, 15, 4),
    Texts(125152, 133176, 15, 4),
    Words(125272, 133296, 7),
    Block(125300, 133324, 76),
    Words(125380, 133404),
};

constexpr Mapping RecharterRows[] = {
    Words(0, 0, 4),     Words(24, 24, 16),  Texts(88, 88, 9),   Texts(97, 97, 9),
    Texts(106, 106, 9), Texts(115, 115, 5), Texts(120, 120, 3), Texts(123, 123, 9),
    Texts(132, 132, 9), Texts(141, 141, 9), Dates(150, 150),
};

constexpr Mapping TourPermitRows[] = {
    Words(0, 0, 8),
    Words(116, 72, 5),
    Words(136, 92, 10),
    Words(216, 132, 10),
    Texts(256, 172, 5),
    Texts(261, 177, 20),
    Texts(281, 197, 30),
    Dates(311, 227),
    Dates(320, 236),
    Texts(329, 245, 20),
    Dates(349, 265, 6),
    Texts(403, 319, 25),
    Dates(428, 344),
    Texts(446, 353, 400),
    Dates(846, 753, 10),
    Texts(1026, 843, 30, 10),
    Texts(1626, 1143, 30, 10),
    Texts(2226, 1443, 30, 10),
    Texts(2826, 1743, 100),
    Texts(2926, 1843, 20, 100),
    Texts(4926, 3843, 16, 100),
    {6526, 5444, Copy::Block, 28, 100},
    Texts(9326, 8244, 20, 100),
    {11328, 10244, Copy::Block, 76, 100},
    Words(18928, 17844, 100),
};

constexpr Mapping UserListRows[] = {
    Texts(0, 0, 35, 20),        Texts(700, 700, 30, 100),     Texts(3700, 3700, 30, 100), Texts(25500, 25500, 30, 100),
    Texts(6700, 6700, 40, 300), Texts(18700, 18700, 10, 300), Words(21700, 21700, 300),
};

constexpr std::size_t Fundraiser2006 = 29188;
constexpr std::size_t FundraiserShift = 96;
constexpr std::size_t FundraiserSize = 2820;
constexpr Mapping FundraiserRows[] = {
    Texts(FundraiserShift, 0, 30),           Texts(30 + FundraiserShift, 30, 21, 24),
    Words(1372 + FundraiserShift, 1372, 24), Words(1612 + FundraiserShift, 1612, 24),
    Words(1852 + FundraiserShift, 1852, 2),
};

// One failed read is enough: the rest are not tried.
bool ReadAll(const QString& source, std::initializer_list<Record2006*> records)
{
    return std::ranges::all_of(records, [&](Record2006* record) { return record->Read(source); });
}

// A failed copy of a file that is there loses what it holds, and the user must hear of it.
bool CopyIfThere(const QString& from, const QString& to)
{
    if (!QFileInfo::exists(from))
        return true;
    const std::optional<QByteArray> content = ReadWholeFile(from);
    if (content && ReplaceFile(to, *content))
        return true;
    Error(Format("Unable to copy %s to %s", from, to), "Error");
    return false;
}

} // namespace

bool CopyAttendanceFiles(const QString& source, const QString& target, const QString& from, const QString& to)
{
    const QString letter = FileSet == DataSet::Archive ? "a" : "t";
    bool copied = true;
    for (const auto& [kind, count] : {std::pair{"Scout", MaxScouts}, std::pair{"Adult", MaxAdults}}) {
        for (int number = 0; number < count; ++number) {
            const QString name = Format("%sAttend%03d.ln", kind, number);
            copied &= CopyIfThere(Format("%s/%s%s%s", source, name, from, letter),
                                  Format("%s/%s%s%s", target, name, to, letter));
        }
    }
    return copied;
}

bool CopyPhotoFiles(const QString& source, const QString& target)
{
    const QString photos = target + "/Photo";
    return MakeDirectory(photos) && FilterCopy(source, photos, "*.bmp,*.gif,*.jpg");
}

QByteArray PasswordKey2006()
{
    const QByteArray key = Setting("Keys/Edition2006").toLatin1();
    return key.size() == EncodeString.size() ? key : EncodeString;
}

std::optional<QString> DecodePassword2006(const QString& encoded)
{
    return DecodeName(encoded, PasswordKey2006());
}

std::optional<QString> EncodePassword2006(const QString& plain)
{
    return EncodeName(plain, PasswordKey2006());
}

bool RefuseDensCheckedOut()
{
    Message("Data conversion should only be performed once all dens are uploaded into the master database.\n\nPlease "
            "ensure that all of your dens have are uploaded/unlocked on the Den Management dialog in Lanternova TS.");
    return false;
}

bool CheckDensUploaded(const QString& source)
{
    Record2006 unit(File2006::UnitInfo), index(File2006::ScoutIndex), access(File2006::DBAccess);
    if (!ReadAll(source, {&access, &unit, &index}))
        return false;
    const SCOUT_INDEX_2006& scouts = index.As<SCOUT_INDEX_2006>();
    const int count = std::clamp(scouts.count, 0, Scouts2006);
    for (int position = 1; position <= count; ++position) {
        const int scout = scouts.order[position];
        if (InRange2006(scout, Scouts2006) && access.Int(At2006::AccessScoutOut + 4 * scout) != 0)
            return RefuseDensCheckedOut();
    }
    return true;
}

QString PackNumberIn(const QString& folder)
{
    if (FileSet != DataSet::Active)
        return {};
    // A folder with no pack yet is no failure, and shows nothing.
    const QScopedValueRollback quiet(RepairDataFiles, true);
    auto unit = std::make_unique<UNIT_INFO>();
    const bool read = unit->Read(folder);
    DataFilesDamaged = false;
    return read ? unit->unitNumber.Text() : QString();
}

bool ConvertUnitInfo(const QString& source, const QString& packNumber)
{
    Record2006 unit(File2006::UnitInfo);
    if (!unit.Read(source))
        return false;
    UnitInfo.Init();
    Apply(UnitInfoRows, BytesOf(UnitInfo), unit.Bytes());
    BytesOf(UnitInfo)[125376] = std::byte(1);
    if (UnitInfo.unitNumber.IsEmpty())
        UnitInfo.unitNumber = packNumber;
    return UnitInfo.Write();
}

bool ConvertRecharterAccessAndPermit(const QString& source)
{
    Record2006 recharter(File2006::RecharterInfo), access(File2006::DBAccess), permit(File2006::TourPermit);
    if (!ReadAll(source, {&recharter, &access, &permit}))
        return false;

    auto charter = std::make_unique<RECHARTER_INFO>();
    charter->Init();
    Apply(RecharterRows, BytesOf(*charter), recharter.Bytes());

    auto entries = std::make_unique<DB_ACCESS>();
    entries->Init();
    for (int entry = 0; entry < DB_ACCESS::Capacity; ++entry) {
        // The 2006 key may differ from this program's: each password is typed again under its own.
        const QString stored = access.Text(At2006::AccessPasswords + 20 * entry, 20);
        const std::optional<QString> plain = DecodePassword2006(stored);
        if (!plain || !entries->SetPassword(entry, *plain))
            entries->AccessPassword[entry].encoded = stored;
        entries->AccessDen[entry] = access.Int(10652 + 4 * entry);
        KeepBelow(entries->AccessDen[entry], MaxDens, WholePack);
        entries->AccessReadOnly[entry] = access.Int(10780 + 4 * entry) == 0;
    }
    entries->lastBackup = access.Text(788, 12);

    auto tour = std::make_unique<TOUR_PERMIT>();
    tour->Init();
    Apply(TourPermitRows, BytesOf(*tour), permit.Bytes());
    for (int i = 0; i < 10; ++i)
        SetIntAt(BytesOf(*tour), 36 + 4 * i, permit.Int(72));

    const bool charterWritten = charter->Write();
    const bool accessWritten = entries->Write();
    return tour->Write() && charterWritten && accessWritten;
}

bool ConvertUserLists(const QString& source)
{
    Record2006 lists(File2006::UserList);
    if (!lists.Read(source))
        return false;
    UserList.Init();
    Apply(UserListRows, BytesOf(UserList), lists.Bytes());
    // The built-in positions are this program's; those that the pack added are added again.
    for (int i = 0; i < 59; ++i) {
        if (const QString name = lists.Text(23720 + 20 * i, 20); !name.isEmpty())
            UserList.AddLeadershipPosition(name, false);
    }
    for (int i = 0; i < 21; ++i) {
        if (const QString name = lists.Text(28530 + 10 * i, 10); !name.isEmpty())
            UserList.SetActivityType(name, lists.Text(28764 + 8 * i, 8), lists.Int(28944 + 4 * i),
                                     lists.Int(29104 + 4 * i));
    }
    for (std::size_t fundraiser = 0; fundraiser < 50; ++fundraiser) {
        const std::size_t base = Fundraiser2006 + FundraiserSize * fundraiser;
        if (lists.Text(base, 30).isEmpty())
            continue;
        Apply(FundraiserRows, BytesOf(UserList).subspan(Fundraiser2006 + FundraiserSize * fundraiser),
              lists.Bytes(base, FundraiserSize));
    }
    return UserList.Write();
}

bool ConvertEdition2006(const QString& source, Outcome& outcome, CProgressBar* bar)
{
    const QString target = FileDir[FileSet];
    // The program's first start asked for the pack's number before it offered the conversion.
    const QString packNumber = PackNumberIn(target);
    CreateDataFiles(FileSet, target);
    DataFilesDamaged = false;
    const Area areas[] = {
        {"Unit General Information", CheckDensUploaded},
        {"Unit General Information", [&](const QString& folder) { return ConvertUnitInfo(folder, packNumber); }},
        {"Recharter Info", ConvertRecharterAccessAndPermit},
        {"User List\n\tActivity Totals", ConvertUserLists},
        {"Scout Data\n\tAdvancement Data\n\tVenture Data\n\tScout OA", ConvertScouts},
        {"Adult Data\n\tAdult O/A", ConvertAdults},
        {"Points of Contact", ConvertPOCs},
        {"Pack Activities/Attendance", ConvertPackActivities},
        {"Den Activities/Attendance", ConvertDenActivities},
    };
    return RunStep(areas, source, target, "Lanternova 2006", outcome, bar, {"3", "4"});
}

bool RunStep(std::span<const Area> areas, const QString& source, const QString& target, const QString& edition,
             Outcome& outcome, CProgressBar* bar, std::pair<QString, QString> extensions)
{
    bool converted = RunAreas(areas, source, edition, outcome, bar);
    if (outcome == Outcome::Leave)
        return false;
    Advance(bar);
    converted &= CopyPhotoFiles(source, target);
    if (FileSet == DataSet::Archive || FileSet == DataSet::Transfer)
        converted &= CopyAttendanceFiles(source, target, extensions.first, extensions.second);
    Advance(bar);
    return converted;
}
