#include "convertln/edition_ts/member_layouts.h"
#include "convertln/conversion_notes.h"
#include "convertln/edition_2000/areas.h"
#include "convertln/edition_2000/codes.h"
#include "convertln/edition_2000/convert.h"
#include "convertln/edition_2000/member_layouts.h"
#include "convertln/edition_2000/records.h"
#include "convertln/edition_ts/definitions.h"
#include "convertln/edition_ts/operations.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "convertln/mapping.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"

#include <vector>

namespace {

template <typename... Parts>
std::vector<Row2000> Joined(const Parts&... parts)
{
    std::vector<Row2000> rows;
    (rows.insert(rows.end(), std::begin(parts), std::end(parts)), ...);
    return rows;
}

// What an area keeps of the members it has converted: which record numbers, up to which.
struct Used {
    std::array<bool, Members2000> marks{};
    int highest = 0;

    void Mark(int number)
    {
        marks[number] = true;
        highest = std::max(highest, number);
    }
};

// Edition TS's index in edition 2000's order. Its free numbers follow in ascending order, up to the capacity, since
// edition 2000's own list of them is not to be trusted with an index.
void CopyOrder(RecordTS& index, const std::vector<int>& listed, int capacity)
{
    std::vector<bool> taken(capacity);
    int position = 1;
    for (const int number : listed) {
        index.SetInt(AtTS::IndexOrder + 4 * position++, number);
        taken[number] = true;
    }
    for (int number = 0; number < capacity; ++number) {
        if (!taken[number])
            index.SetInt(AtTS::IndexOrder + 4 * position++, number);
    }
    index.SetInt(AtTS::IndexPosition, 1);
}

// The notes of edition 2000: a long one when it has more than a line, else the first 149 characters of it.
void ConvertNotes(RecordTS& record, const Record2000& from, std::size_t text, std::size_t lines, std::size_t shortNote,
                  std::size_t longNote, std::size_t lineCount)
{
    const QString notes = from.Text(text, 1003);
    if (const int count = from.Short(lines); count > 1) {
        record.SetText(longNote, 1003, notes);
        record.SetInt(lineCount, count - 1);
    } else {
        record.SetText(shortNote, 150, notes);
    }
}

// Lines of a label, two blanks and a value, for each of the four extra fields that has a value.
void ConvertOtherFields(RecordTS& record, std::size_t to, const Record2000& from, std::size_t value,
                        std::size_t valueStride, const Record2000& definitions, std::size_t label)
{
    QStringList lines;
    for (std::size_t k = 0; k < 4; ++k) {
        const QString text = from.Text(value + valueStride * k, valueStride);
        if (!text.isEmpty())
            lines << Format("%s  %s", definitions.Text(label + 10 * k, 10), text);
    }
    record.SetText(to, 400, lines.join("\r\n"));
}

// Scouts --------------------------------------------------------------------------------------------------------------

const std::vector<Row2000>& ScoutRows()
{
    static const std::vector<Row2000> rows = {
        Text2000(5, 195, 16),          Text2000(21, 211, 2),  Text2000(43, 213, 5), Text2000(170, 389, 9),
        Text2000(179, 354, 12),        Text2000(191, 411, 3), Short2000(384, 0),    Short2000(388, 4),
        Text2000(224, 1596, 9, 5, 10), Text2000(810, 399, 9),
    };
    return rows;
}

constexpr Row2000 ScoutPersonalRows[] = {
    Text2000(23, 0, 20),
    Text2000(48, 16, 16),
    Text2000(120, 112, 49),
    Text2000(648, 150, 12),
};

// The earliest of the dates that edition 2000 kept in these fields; an empty one never replaces another.
QString EarliestDate(const Record2000& scout, const Record2000& personal)
{
    QString date = scout.Text(177, 9);
    if (date.isEmpty())
        date = personal.Text(150, 9);
    for (const std::size_t other : {1606, 1616}) {
        const QString candidate = scout.Text(other, 9);
        if (date.isEmpty() || (!candidate.isEmpty() && candidate < date))
            date = candidate;
    }
    return date;
}

// The household persons of edition TS, from where edition 2000 kept each.
struct Person2000 {
    std::size_t to;
    std::size_t names; // last, then first at + 16, in the personal record
    bool namesInPersonal;
    std::size_t phones[3]; // the area codes; the number follows 5 later, the first's extension 19 later
    std::size_t kinds[2];  // of the second and third phone
    std::size_t texts[5];  // of 12, 20, 3, 30 and 33 characters
    std::size_t relation;  // and four words after it, the third of them halved
    std::size_t lastWord;
};

constexpr Person2000 Persons2000[] = {
    {0, 190, true, {953, 977, 996}, {16, 18}, {849, 861, 881, 923, 893}, 8, 20},
    {328, 226, true, {1119, 1144, 1163}, {30, 32}, {1015, 1027, 1047, 1089, 1059}, 22, 34},
    {992, 1182, false, {1496, 1558, 1577}, {44, 46}, {1306, 1327, 1347, 1466, 1436}, 36, 48},
};

void ConvertPerson(RecordTS& home, const Person2000& person, const Record2000& scout, const Record2000& personal)
{
    const std::size_t p = person.to;
    const Record2000& names = person.namesInPersonal ? personal : scout;
    home.SetText(p + 23, 20, names.Text(person.names, 20));
    home.SetText(p + 5, 16, names.Text(person.names + 16, 16));
    home.SetText(p + 48, 16, names.Text(person.names + 16, 16));
    const std::span<std::byte> record = home.Bytes();
    static_cast<void>(ConvertPhone2000(record.subspan(p + 64, 28), 8, scout, person.phones[0], person.phones[0] + 5,
                                       person.phones[0] + 19));
    for (int i = 1; i < 3; ++i)
        static_cast<void>(ConvertPhone2000(record.subspan(p + 64 + 28 * i, 28), scout.Short(person.kinds[i - 1]), scout,
                                           person.phones[i], person.phones[i] + 5));
    constexpr std::pair<std::size_t, std::size_t> Texts[] = {{198, 12}, {210, 20}, {230, 3}, {233, 30}, {263, 33}};
    for (int i = 0; i < 5; ++i)
        home.SetText(p + Texts[i].first, Texts[i].second, scout.Text(person.texts[i], Texts[i].second));
    home.SetInt(p + 296, RelationTS(scout.Short(person.relation)));
    home.SetInt(p + 300, scout.Short(person.relation + 2));
    home.SetInt(p + 304, scout.Short(person.relation + 4));
    home.SetInt(p + 308, (scout.Short(person.relation + 6) - 9) / 2);
    home.SetInt(p + 312, scout.Short(person.lastWord));
}

const std::vector<Row2000>& HouseholdRows()
{
    static const std::vector<Row2000> rows = Joined(std::array{Text2000(1140, 1520, 49), Text2000(1364, 1369, 80)},
                                                    AddressRows2000(1444, {1217, 1244, 1271, 1289, 1292, 1303}),
                                                    AddressRows2000(893, {217, 244, 271, 289, 292, 303}));
    return rows;
}

void ConvertHousehold(RecordTS& home, const Record2000& scout, const Record2000& personal)
{
    for (const Person2000& person : Persons2000)
        ConvertPerson(home, person, scout, personal);
    Apply2000(HouseholdRows(), home.Bytes(), scout);
    Apply2000(AddressRows2000(796, {28, 56, 254, 272, 275, 286}), home.Bytes(), personal);
    const std::span<std::byte> record = home.Bytes();
    static_cast<void>(ConvertPhone2000(record.subspan(1320, 28), 7, scout, 1350, 1355));
    static_cast<void>(ConvertPhone2000(record.subspan(656, 28), 7, scout, 306, 311));
    ConvertVehicle2000(record.subspan(684, 56), scout, {717, 726, 762, 186, {804, 819, 834}});
    ConvertVehicle2000(record.subspan(740, 56), scout, {720, 738, 774, 189, {809, 824, 839}});
    ConvertVehicle2000(record.subspan(1640, 56), scout, {723, 750, 786, 192, {814, 829, 844}});
}

void ConvertScout(RecordTS& record, const Record2000& scout, const Record2000& personal, const Record2000& definitions)
{
    Apply2000(ScoutRows(), record.Bytes(), scout);
    Apply2000(ScoutPersonalRows, record.Bytes(), personal);
    if (const std::optional<QString> text =
            ConvertPhone2000(record.Bytes().subspan(64, 28), scout.Short(6), scout, 325, 330))
        record.SetText(690, 20, *text);
    record.SetText(269, 9, EarliestDate(scout, personal));
    ConvertNotes(record, scout, 1688, 2, 907, 1057, 2064);
    ConvertOtherFields(record, 2204, scout, 449, 67, definitions, 7488);
}

// Advancement ---------------------------------------------------------------------------------------------------------

constexpr std::size_t DateList = 4313;

constexpr Row2000 Dates2000(int entry, std::size_t from, int count = 1)
{
    return Text2000(DateList + 9 * entry, from, 9, count, 10);
}

constexpr Row2000 AdvancementRows[] = {
    Short2000(0, 0),
    Short2000(204, 2, 22),
    Short2000(292, 94, 24),
    Short2000(388, 46, 24),
    Dates2000(30, 667, 13),
    Dates2000(43, 897, 25),
    Dates2000(68, 1447, 8),
    Dates2000(76, 1527, 5),
    Dates2000(82, 1577),
    Dates2000(83, 1577),
    Dates2000(84, 1587, 3),
    Dates2000(147, 1617),
    Text2000(6045, 1880, 9, 4, 10),
    Text2000(6081, 1920, 9, 4, 10),
};

// Dated items whose flags A and B are set for each date that there is.
struct FlaggedDates {
    int entry;
    std::size_t from;
    int count;
    std::size_t flagsA, flagsB;
};
constexpr FlaggedDates Flagged[] = {
    {99, 797, 10, 3876, 3924},
    {111, 1147, 10, 3972, 4020},
    {123, 1247, 20, 3588, 3668},
    {143, 1627, 4, 3748, 3764},
};

QString DateEntry(const RecordTS& advancement, int entry)
{
    return advancement.Text(DateList + 9 * entry, 9);
}

void SetDateEntry(RecordTS& advancement, int entry, const QString& date)
{
    advancement.SetText(DateList + 9 * entry, 9, date);
}

// False when a badge number cannot be one of edition TS's twenty.
bool ConvertBadges(RecordTS& advancement, const Record2000& from)
{
    for (std::size_t k = 0; k < 5; ++k) {
        const int badge = from.Short(142 + 2 * k);
        if (badge == 0)
            continue;
        if (badge < 1 || badge > BadgeSlotsTS) {
            Error(Format("The advancement of the scout holds the activity badge %d, which cannot be.", badge));
            return false;
        }
        advancement.SetInt(484 + 4 * k, badge - 1);
        advancement.SetText(2164 + 50 * k, 50, from.Text(457 + 40 * k, 40));
        const QString date = from.Text(412 + 9 * k, 9);
        advancement.SetText(3164 + 9 * k, 9, date);
        advancement.SetText(3344 + 9 * k, 9, date);
    }
    return true;
}

void ConvertRankDates(RecordTS& advancement, const Record2000& from)
{
    Apply2000(AdvancementRows, advancement.Bytes(), from);
    if (const QString bobcat = from.Text(657, 9); !bobcat.isEmpty()) {
        const auto [first, last] = SectionOf(RankTS::Bobcat);
        for (int entry = first; entry < last; ++entry)
            SetDateEntry(advancement, entry, "Complete");
        SetDateEntry(advancement, last, bobcat);
    }
    if (!DateEntry(advancement, 86).isEmpty())
        SetDateEntry(advancement, 81, "Complete");
    for (const FlaggedDates& run : Flagged) {
        for (int k = 0; k < run.count; ++k) {
            const QString date = from.Text(run.from + 10 * k, 9);
            SetDateEntry(advancement, run.entry + k, date);
            if (date.isEmpty())
                continue;
            advancement.SetInt(run.flagsA + 4 * k, 1);
            advancement.SetInt(run.flagsB + 4 * k, 1);
        }
    }
    QStringList texts;
    for (const std::size_t text : {1667, 1738, 1809}) {
        if (const QString line = from.Text(text, 71); !line.isEmpty())
            texts << line;
    }
    advancement.SetText(5645, 400, texts.join("\r\n"));
    for (int rank = 1; rank <= 7; ++rank) {
        if (DateEntry(advancement, rank == 7 ? 86 : SectionsTS[rank].last).isEmpty())
            continue;
        advancement.SetInt(3524 + 4 * rank, 1);
        advancement.SetInt(3556 + 4 * rank, 1);
    }
}

bool ConvertAwards(RecordTS& advancement, const Record2000& special, const Record2000& sports, const Record2000& tiger)
{
    for (std::size_t k = 0; k < 60; ++k) {
        advancement.SetText(6520 + 20 * k, 20, special.Text(20 * k, 20));
        advancement.SetText(8520 + 9 * k, 9, special.Text(1200 + 10 * k, 9));
        const QString name = sports.Text(16 * k, 16);
        advancement.SetText(9820 + 25 * k, 25, name);
        advancement.SetText(12320 + 9 * k, 9, sports.Text(960 + 10 * k, 9));
        advancement.SetInt(9420 + 4 * k, !name.isEmpty());
        advancement.SetInt(13220 + 4 * k, sports.Byte(1560 + k) == 'S');
        if (name.contains("Pin"))
            advancement.SetInt(13620, 1);
    }
    for (const auto& [award, date] : {std::pair{"Tiger Certificate", 236}, std::pair{"Tiger Emblem", 246}}) {
        if (const QString when = tiger.Text(date, 9); !when.isEmpty() && !AddSpecialAwardTS(advancement, award, when))
            return false;
    }
    for (std::size_t k = 0; k < 100; ++k)
        advancement.SetInt(6120 + 4 * k, !advancement.Text(6520 + 20 * k, 20).isEmpty());
    return true;
}

// Adults --------------------------------------------------------------------------------------------------------------

const std::vector<Row2000>& AdultRows()
{
    static const std::vector<Row2000> rows = {
        Text2000(5, 204, 16),  Text2000(21, 220, 2),   Text2000(436, 222, 9),          Text2000(445, 252, 12),
        Text2000(466, 232, 9), Text2000(475, 264, 20), Text2000(495, 284, 3),          Short2000(772, 22),
        Short2000(792, 0),     Short2000(796, 18),     Text2000(1056, 1827, 9, 4, 10), Text2000(1128, 1867, 9, 4, 10),
    };
    return rows;
}

const std::vector<Row2000>& AdultPersonalRows()
{
    static const std::vector<Row2000> rows =
        Joined(std::array{Text2000(23, 0, 20), Text2000(48, 16, 16), Text2000(64, 166, 16), Text2000(386, 118, 49),
                          Text2000(457, 156, 9), Short2000(788, 212)},
               AddressRows2000(80, {34, 62, 214, 232, 235, 246}));
    return rows;
}

// A den number of edition 2000, counted from 1, as a den of edition TS; none for 0 and for one that cannot be.
int DenTS(int den2000)
{
    return den2000 >= 1 && den2000 <= DensTS ? den2000 - 1 : NoDenTS;
}

QString PositionTitleTS(const RecordTS& list, int number)
{
    return list.As<USER_LIST_TS>().positionNames.at(std::size_t(number));
}

void ConvertPositions2000(RecordTS& adult, const Record2000& from, RecordTS& list)
{
    for (std::size_t k = 0; k < 4; ++k) {
        const PositionTS code = PositionCodeTS(from.Short(10 + 2 * k));
        int number = 0;
        if (code.kind == PositionTS::Kind::Fixed)
            number = code.number;
        else if (const QString title = from.Text(551 + 19 * k, 19);
                 code.kind == PositionTS::Kind::ByTitle && !title.isEmpty())
            number = AddPositionTS(list, title, false);
        const QString title = number > 0 ? PositionTitleTS(list, number) : QString();
        adult.SetText(AtTS::AdultPositionTitles + 25 * k, 25, title);
        if (title.isEmpty())
            continue;
        adult.SetInt(AtTS::AdultPositions + 4 * k, number);
        if (IsDenPositionTS(number))
            adult.SetInt(AtTS::AdultPositionDens + 4 * k, DenTS(from.Short(2 + 2 * k)));
    }
}

void ConvertAdult(RecordTS& adult, const Record2000& general, const Record2000& personal, const Record2000& definitions,
                  RecordTS& list)
{
    Apply2000(AdultRows(), adult.Bytes(), general);
    Apply2000(AdultPersonalRows(), adult.Bytes(), personal);
    const std::span<std::byte> record = adult.Bytes();
    static_cast<void>(ConvertPhone2000(record.subspan(274, 28), 7, general, 1907, 1912));
    static_cast<void>(ConvertPhone2000(record.subspan(302, 28), 8, general, 1926, 1931, 1945));
    for (const auto& [to, kind, area] : {std::tuple{330, 24, 1950}, std::tuple{358, 26, 1969}}) {
        if (const std::optional<QString> text =
                ConvertPhone2000(record.subspan(to, 28), general.Short(kind), general, area, area + 5))
            adult.SetText(5766, 20, *text);
    }
    ConvertVehicle2000(record.subspan(660, 56), general, {1988, 1997, 2033, 2069, {2078, 2093, 2108}});
    ConvertVehicle2000(record.subspan(716, 56), general, {1991, 2009, 2045, 2072, {2083, 2098, 2113}});
    ConvertPositions2000(adult, general, list);
    for (std::size_t k = 0; k < 20; ++k) {
        adult.SetText(2133 + 30 * k, 30, TrainingCourseTS(general.Text(1227 + 20 * k, 20)));
        adult.SetText(3633 + 9 * k, 9, general.Text(1627 + 10 * k, 9));
        const QString award = general.Text(627 + 20 * k, 20);
        adult.SetText(4284 + 20 * k, 20, award);
        adult.SetText(5284 + 9 * k, 9, general.Text(1027 + 10 * k, 9));
        adult.SetInt(4084 + 4 * k, !award.isEmpty());
    }
    ConvertNotes(adult, general, 2123, 20, 5983, 6133, 7140);
    ConvertOtherFields(adult, 7280, general, 287, 66, definitions, 7528);
}

// Points of contact ---------------------------------------------------------------------------------------------------

void ConvertPOC(RecordTS& poc, const Record2000& from)
{
    static const std::vector<Row2000> rows =
        FieldRows2000<POC_DATA_TS, POC_DATA_2000>([](auto& to, auto& old, auto& copy) {
            copy(to.name.last, old.last);
            copy(to.name.first, old.first);
            copy(to.name.nickname, old.first);
            copy(to.spouse, old.spouse);
            copy(to.email, old.email, 49);
            copy(to.organisation, old.organisation);
            copy(to.notes, old.notes);
            copy(to.category, old.category);
            copy(to.skills, old.skills);
            copy(to.address.line1, old.line1);
            copy(to.address.line2, old.line2);
            copy(to.address.city, old.city);
            copy(to.address.state, old.state);
            copy(to.address.zip, old.zip);
            copy(to.address.country, old.country);
        });
    Apply2000(rows, poc.Bytes(), from);
    POC_DATA_TS& contact = poc.As<POC_DATA_TS>();
    const POC_DATA_2000& old = from.As<POC_DATA_2000>();
    static_cast<void>(ConvertPhone2000(contact.phones[0], 7, from, old.phone1));
    static_cast<void>(ConvertPhone2000(contact.phones[1], 8, from, old.phone2));
    static_cast<void>(ConvertPhone2000(contact.phones[2], old.phone3Kind, from, old.phone3));
    static_cast<void>(ConvertPhone2000(contact.phones[3], old.phone4Kind, from, old.phone4));
}

// The lowest free household of the index, taken; -1 when there is none.
int AllocateHousehold(RecordTS& index)
{
    for (int household = 0; household < HouseholdsTS; ++household) {
        if (index.Int(4 * household) == 0) {
            index.SetInt(4 * household, 1);
            return household;
        }
    }
    return -1;
}

// By the names of the member's record.
bool AddToIndex(RecordTS& index, const RecordTS& member, int number)
{
    const int position = AddToIndexTS(index, member.Text(23, 20), member.Text(48, 16), false, number);
    index.SetInt(AtTS::IndexPosition, position);
    return position != 0;
}

// Edition 2000's indexes hold no names: a member whose own records cannot be read is left out, as he would be a
// member without a name. Each record that cannot be read is noted.
OldRead ReadMember2000(std::initializer_list<Record2000*> records, const QString& source, int number,
                       const QString& kind)
{
    OldRead all = OldRead::Done;
    for (Record2000* record : records) {
        const OldRead read = record->ReadOrNote(source, number, Format("the %s was left out", kind));
        if (read == OldRead::NoFile)
            return read;
        if (read == OldRead::Unreadable)
            all = read;
    }
    return all;
}

// False when the file cannot be opened at all.
bool ReadOrNote2000(Record2000& record, const QString& source, int number, const QString& outcome)
{
    return record.ReadOrNote(source, number, outcome) != OldRead::NoFile;
}

} // namespace

bool ConvertScouts2000(const QString& source, bool archive)
{
    TargetsTS& ts = TargetsFrom2000();
    Record2000 definitions(File2000::Definitions, archive), index(File2000::ScoutIndex, archive),
        dens(File2000::ScoutDens, archive);
    if (!definitions.Read(source) || !index.Read(source) || !dens.Read(source) || !ts.userList.Read({}) ||
        !ts.scoutIndex.Create({}) || !ts.scout.Create({}) || !ts.parentIndex.Create({}) || !ts.household.Create({}) ||
        !ts.advancement.Create({}) || !ts.scoutFund.Create({}))
        return false;
    const std::optional<std::vector<int>> listed = Listed2000(index);
    if (!listed)
        return false;
    Used used;
    std::vector<int> kept;
    for (const int n : *listed) {
        Record2000 scout(File2000::ScoutGeneral, archive), personal(File2000::ScoutPersonal, archive),
            progress(File2000::Advancement, archive), special(File2000::SpecialAwards, archive),
            sports(File2000::Sports, archive), tiger(File2000::Tiger, archive);
        if (const OldRead read = ReadMember2000({&scout, &personal}, source, n, "scout"); read != OldRead::Done) {
            if (read == OldRead::NoFile)
                return false;
            continue;
        }
        const QString name = Format("%s, %s", personal.Text(0, 20), scout.Text(195, 16));
        if (!ReadOrNote2000(progress, source, n, name + ": the advancement was left empty") ||
            !ReadOrNote2000(special, source, n, name + ": the special awards were left empty") ||
            !ReadOrNote2000(sports, source, n, name + ": the sports were left empty") ||
            !ReadOrNote2000(tiger, source, n, name + ": the Tiger Cub achievements were left empty"))
            return false;
        used.Mark(n);
        kept.push_back(n);
        ts.scout.Init();
        ts.household.Init();
        ts.advancement.Init();
        ConvertScout(ts.scout, scout, personal, definitions);
        ConvertHousehold(ts.household, scout, personal);
        ConvertRankDates(ts.advancement, progress);
        if (!ConvertBadges(ts.advancement, progress) || !ConvertAwards(ts.advancement, special, sports, tiger)) {
            ts.advancement.Init();
            NoteUnreadable(BuildPath(FileName2000(File2000::Advancement, archive), source, FileSet), n,
                           name + ": the advancement was left empty");
        }
        if (!AddToIndex(ts.scoutIndex, ts.scout, n))
            return false;
        // Edition 2000 kept no households: each scout has one of his own.
        const int household = AllocateHousehold(ts.parentIndex);
        if (household < 0)
            return false;
        ts.household.SetInt(AtTS::HouseholdNumber, household);
        ts.scout.SetInt(AtTS::ScoutHousehold, household);
        if (!AddScoutToHouseholdTS(ts.household, n) || !ts.scout.Write({}, n) || !ts.household.Write({}, household) ||
            !ts.advancement.Write({}, n))
            return false;
    }
    ts.scout.Init();
    ts.household.Init();
    ts.advancement.Init();
    ts.scoutFund.Init();
    // The gaps are filled as well as they can be; what fails here fails in the writes that follow.
    for (int i = 0; i <= used.highest; ++i) {
        static_cast<void>(ts.scoutFund.Write({}, i));
        if (!used.marks[i]) {
            static_cast<void>(ts.scout.Write({}, i));
            static_cast<void>(ts.advancement.Write({}, i));
        }
        if (ts.parentIndex.Int(4 * i) == 0)
            static_cast<void>(ts.household.Write({}, i));
    }
    CopyOrder(ts.scoutIndex, kept, ScoutsTS);
    const bool scouts = ts.scoutIndex.Write({});
    const bool households = ts.parentIndex.Write({});
    return ts.userList.Write({}) && scouts && households;
}

bool ConvertAdults2000(const QString& source, bool archive)
{
    TargetsTS& ts = TargetsFrom2000();
    Record2000 definitions(File2000::Definitions, archive), index(File2000::AdultIndex, archive),
        frequency(File2000::AdultFrequency, archive);
    if (!definitions.Read(source) || !index.Read(source) || !frequency.Read(source) || !ts.userList.Read({}) ||
        !ts.adultIndex.Create({}) || !ts.adult.Create({}) || !ts.adultFund.Create({}))
        return false;
    const std::optional<std::vector<int>> listed = Listed2000(index);
    if (!listed)
        return false;
    Used used;
    std::vector<int> kept;
    for (const int n : *listed) {
        Record2000 general(File2000::AdultGeneral, archive), personal(File2000::AdultPersonal, archive);
        if (const OldRead read = ReadMember2000({&general, &personal}, source, n, "adult"); read != OldRead::Done) {
            if (read == OldRead::NoFile)
                return false;
            continue;
        }
        used.Mark(n);
        kept.push_back(n);
        ts.adult.Init();
        ts.adultFund.Init();
        ConvertAdult(ts.adult, general, personal, definitions, ts.userList);
        if (!AddToIndex(ts.adultIndex, ts.adult, n) || !ts.adult.Write({}, n) || !ts.adultFund.Write({}, n))
            return false;
    }
    ts.adult.Init();
    ts.adultFund.Init();
    for (int i = 0; i <= used.highest; ++i) {
        static_cast<void>(ts.adultFund.Write({}, i));
        if (!used.marks[i])
            static_cast<void>(ts.adult.Write({}, i));
    }
    CopyOrder(ts.adultIndex, kept, AdultsTS);
    return ts.adultIndex.Write({}) && ts.userList.Write({});
}

bool ConvertPOCs2000(const QString& source)
{
    TargetsTS& ts = TargetsFrom2000();
    Record2000 index(File2000::POCIndex);
    if (!index.Read(source) || !ts.pocIndex.Create({}) || !ts.poc.Create({}))
        return false;
    const std::optional<std::vector<int>> listed = Listed2000(index);
    if (!listed)
        return false;
    Used used;
    std::vector<int> kept;
    for (const int n : *listed) {
        Record2000 poc(File2000::POCData);
        if (const OldRead read = ReadMember2000({&poc}, source, n, "point of contact"); read != OldRead::Done) {
            if (read == OldRead::NoFile)
                return false;
            continue;
        }
        used.Mark(n);
        kept.push_back(n);
        ts.poc.Init();
        ConvertPOC(ts.poc, poc);
        if (!AddToIndex(ts.pocIndex, ts.poc, n) || !ts.poc.Write({}, n))
            return false;
        ts.pocIndex.As<POC_INDEX_TS>().categories[n] = ts.poc.As<POC_DATA_TS>().category;
    }
    ts.poc.Init();
    for (int i = 0; i <= used.highest; ++i) {
        if (!used.marks[i])
            static_cast<void>(ts.poc.Write({}, i));
    }
    CopyOrder(ts.pocIndex, kept, POCsTS);
    return ts.pocIndex.Write({});
}
