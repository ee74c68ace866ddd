#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/convert.h"
#include "convertln/edition_2006/records.h"
#include "convertln/listing.h"
#include "convertln/mapping.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/text_lists.h"
#include "kvl/platform/paths.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/fund_data.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/poc_data.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/leadership_positions.h"

#include <QRegularExpression>

namespace {

// Edition 2006 had no middle name: its middle initial serves as both.
constexpr std::array<Mapping, 7> NameRows(std::size_t to, std::size_t from)
{
    return {Texts(to, from, 5),           Texts(to + 5, from + 5, 16),   Texts(to + 21, from + 21, 2),
            Texts(to + 37, from + 21, 2), Texts(to + 39, from + 23, 20), Texts(to + 59, from + 43, 5),
            Texts(to + 64, from + 48, 16)};
}

// One text of up to two addresses into the two address fields.
void SplitEmail(std::span<std::byte> to, std::size_t offset, std::span<const std::byte> from, std::size_t source)
{
    static const QRegularExpression separators("[;,]");
    const QStringList parts = TextAt(from, source, 60).split(separators, Qt::SkipEmptyParts);
    for (int i = 0; i < 2; ++i)
        SetTextAt(to, offset + 60 * i, 60, i < parts.size() ? parts[i].trimmed() : QString());
}

// Index columns that keep their places, from position 0 up to the capacity.
std::vector<Mapping> IndexRows(int capacity, std::initializer_list<Mapping> words, std::vector<Mapping> names = {})
{
    std::vector<Mapping> rows = {Words(At2006::IndexCount, At2006::IndexCount),
                                 Words(At2006::IndexOrder, At2006::IndexOrder, capacity + 1)};
    rows.insert(rows.end(), words);
    rows.insert(rows.end(), names.begin(), names.end());
    return rows;
}

// The name columns of an index into the program's, where both call them alike.
template <class To, class From>
std::vector<Mapping> NameRows(int capacity)
{
    return {Texts(offsetof(To, last), offsetof(From, lastNames), 20, capacity),
            Texts(offsetof(To, first), offsetof(From, firstNames), 16, capacity),
            Texts(offsetof(To, initial), offsetof(From, initials), 2, capacity),
            Texts(offsetof(To, suffix), offsetof(From, suffixes), 5, capacity)};
}

// The record numbers listed in an index, or nothing when its count or one of them cannot be.
std::optional<std::vector<int>> Listed(const Record2006& index, int capacity)
{
    return ListedNumbers(index, At2006::IndexCount, At2006::IndexOrder, 0, capacity, true);
}

// Where an edition 2006 index keeps each member's name, by the member's record number.
struct NameColumns {
    std::size_t last, first, initial, suffix;
};
template <class Index>
constexpr NameColumns NamesOf = {offsetof(Index, lastNames), offsetof(Index, firstNames), offsetof(Index, initials),
                                 offsetof(Index, suffixes)};
constexpr NameColumns ScoutNames = NamesOf<SCOUT_INDEX_2006>;
constexpr NameColumns AdultNames = NamesOf<ADULT_INDEX_2006>;
constexpr NameColumns POCNames = NamesOf<POC_INDEX_2006>;

QString NameInIndex(const Record2006& index, const NameColumns& columns, int number)
{
    return Format("%s, %s", index.Text(columns.last + 20 * number, 20), index.Text(columns.first + 16 * number, 16));
}

// A member whose own record cannot be read keeps the name that the index knows.
void NameFromIndex(Record2006& record, const Record2006& index, const NameColumns& columns, int number)
{
    record.SetText(5, 16, index.Text(columns.first + 16 * number, 16));
    record.SetText(21, 2, index.Text(columns.initial + 2 * number, 2));
    record.SetText(23, 20, index.Text(columns.last + 20 * number, 20));
    record.SetText(43, 5, index.Text(columns.suffix + 5 * number, 5));
}

// Reads a member's record; one that cannot be read becomes a new one that holds the name alone. False when the file
// cannot be opened at all.
bool ReadMember(Record2006& record, const QString& source, const Record2006& index, const NameColumns& columns,
                int number)
{
    const QString name = NameInIndex(index, columns, number);
    const OldRead read = record.ReadOrNote(source, number, name + ": only the name was kept");
    if (read == OldRead::Unreadable)
        NameFromIndex(record, index, columns, number);
    return read != OldRead::NoFile;
}

constexpr auto ScoutRows = std::to_array<Mapping>({
    Texts(84, 64, 20),        Texts(288, 200, 9),   Texts(297, 209, 12),       Texts(309, 221, 3),
    Texts(312, 224, 30),      Texts(500, 352, 12),  Texts(512, 364, 30),       Texts(542, 394, 30),
    Texts(628, 480, 30),      Texts(686, 538, 30),  Texts(744, 596, 20),       Texts(764, 616, 20),
    Texts(784, 636, 80),      Texts(864, 716, 80),  Texts(944, 796, 150),      Texts(3816, 3668, 900),
    Dates(372, 254, 6),       Dates(1094, 946, 4),  Texts(1130, 982, 1502),    Block(104, 84, 28),
    Block(132, 112, 28),      Block(480, 332, 20),  Block(572, 424, 28),       Block(600, 452, 28),
    Block(658, 510, 28),      Block(716, 568, 28),  Words(428, 308),           Words(456, 312),
    Words(280, 320),          Words(284, 320),      Words(476, 324),           Words(2632, 2484, 2),
    Texts(2640, 2492, 30, 4), Words(2760, 2612, 4), Texts(2776, 2628, 260, 4),
});

// The scout's fields that the household record of edition 2006 held.
constexpr Mapping ScoutFromHouseholdRows[] = {Words(432, 312), Words(444, 316),  Words(436, 912),
                                              Words(448, 916), Words(440, 1888), Words(452, 1892)};

// A household person, from its place in each record.
std::vector<Mapping> PersonRows(std::size_t to, std::size_t from, std::size_t tail)
{
    const auto name = NameRows(to, from);
    std::vector<Mapping> rows(name.begin(), name.end());
    rows.insert(rows.end(),
                {Block(to + 80, from + 64, 28), Block(to + 108, from + 92, 28), Block(to + 136, from + 120, 28),
                 Texts(to + 284, from + 208, 12), Texts(to + 296, from + 220, 9), Texts(to + 305, from + 229, 20),
                 Texts(to + 325, from + 249, 3), Texts(to + 328, from + 252, 30), Texts(to + 358, from + 282, 30),
                 Words(to + 392, from + 320, 3), Words(to + 412, from + 336, 2), Words(tail, from + 596)});
    return rows;
}

constexpr std::size_t PersonsNow[] = {4, 684, 1744};
constexpr std::size_t Persons2006[] = {0, 600, 1576};

const std::vector<Mapping>& HouseholdRows()
{
    static const std::vector<Mapping> rows = [] {
        std::vector<Mapping> all = {
            Block(1364, 1200, 28), Block(1392, 1228, 76), Block(1468, 1304, 76), Block(1548, 1380, 96),
            Block(1644, 1476, 1),  Block(1645, 1477, 96), Block(1741, 1573, 1),  Block(2424, 2176, 28),
            Texts(2452, 2204, 16), Texts(2468, 2220, 80), Block(2548, 2300, 96), Block(2644, 2396, 1),
            Block(2645, 2397, 96), Block(2741, 2493, 1),  Block(2744, 2496, 76), Words(2824, 2572),
            Block(2828, 2576, 40), Words(2868, 2616),
        };
        for (int person = 0; person < 3; ++person) {
            const auto rows = PersonRows(PersonsNow[person], Persons2006[person], PersonsNow[person] + 676);
            all.insert(all.end(), rows.begin(), rows.end());
        }
        return all;
    }();
    return rows;
}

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

constexpr auto AdultRows = std::to_array<Mapping>({
    Texts(84, 64, 20),       Texts(104, 84, 16),         Texts(556, 466, 9),       Texts(565, 475, 12),
    Texts(577, 487, 9),      Texts(586, 496, 9),         Texts(595, 505, 20),      Texts(615, 525, 3),
    Texts(648, 528, 30),     Texts(678, 558, 30),        Texts(11612, 11492, 900), Block(120, 100, 96),
    Block(216, 196, 1),      Block(217, 197, 96),        Block(313, 293, 1),       Block(314, 294, 112),
    Block(708, 588, 76),     Block(784, 664, 76),        Block(892, 772, 20),      Words(864, 740, 6),
    Words(888, 768),         Dates(912, 792, 8),         Dates(984, 864, 8),       Dates(1096, 976, 8),
    Texts(1056, 936, 5, 8),  Texts(1168, 1048, 4, 8),    Texts(8308, 8188, 30),    Texts(8338, 8218, 30),
    Texts(8424, 8304, 30),   Texts(8482, 8362, 30),      Texts(8540, 8420, 20),    Texts(8560, 8440, 20),
    Texts(8580, 8460, 80),   Texts(8660, 8540, 80),      Texts(8740, 8620, 150),   Dates(8890, 8770, 4),
    Texts(8926, 8806, 1502), Block(8368, 8248, 56),      Block(8454, 8334, 28),    Block(8512, 8392, 28),
    Words(10428, 10308, 2),  Texts(10436, 10316, 30, 4), Words(10556, 10436, 4),   Texts(10572, 10452, 260, 4),
});

const std::vector<Mapping> POCRows = FieldRows<POC_DATA, POC_DATA_2006>([](auto& to, auto& from, auto& copy) {
    copy(to.spouse, from.spouse);
    copy(to.address, from.address);
    copy(to.phones, from.phones);
    copy(to.position, from.position);
    copy(to.occupation, from.occupation);
    copy(to.employer, from.employer);
    copy(to.remarks, from.remarks);
    copy(to.category, from.kindIndex);
    copy(to.skills, from.skills);
    copy(to.householdLink, from.householdLink);
    copy(to.adultLink, from.adultLink);
    copy(to.kind, from.kind);
});

template <class Record>
void Fill(Record& record, std::span<const Mapping> rows, const Record2006& from, std::size_t name, std::size_t email,
          std::size_t email2006)
{
    const std::span<std::byte> bytes = BytesOf(record);
    Apply(NameRows(4, name), bytes, from.Bytes());
    Apply(rows, bytes, from.Bytes());
    SplitEmail(bytes, email, from.Bytes(), email2006);
}

bool FillAdvancement(const Record2006& record)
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

void FillPositions(ADULT_DATA& adult, const Record2006& from)
{
    adult.ClearPositions();
    auto& positions = adult.positions;
    for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
        const QString title = from.Text(1112 + 30 * slot, 30);
        std::int32_t code = from.Int(1080 + 4 * slot);
        std::int32_t den = from.Int(1096 + 4 * slot);
        KeepBelow(den, MaxDens + 1, UnassignedDen);
        const int found = title.isEmpty() ? -1 : StringIndex(UserList.positionNames, title);
        if (found <= 0 && !IsDenPosition(code))
            continue;
        positions.den[slot] = den;
        positions.date[slot] = from.Text(1232 + 9 * slot, 9);
        if (found > 0) {
            positions.index[slot] = found;
            positions.title[slot] = title;
        } else {
            positions.title[slot] = BuildDenPositionTitle(code, den);
            positions.index[slot] = code;
        }
    }
}

void FillAdultLists(ADULT_DATA& adult, const Record2006& from)
{
    for (int entry = 0; entry < 15; ++entry) {
        if (const QString title = from.Text(1268 + 30 * entry, 30); !title.isEmpty())
            adult.AddLeadershipHistory(title, from.Text(1718 + 9 * entry, 9), from.Text(1853 + 9 * entry, 9), false);
    }
    for (int award = 0; award < 100; ++award) {
        if (const QString name = from.Text(4288 + 30 * award, 30); !name.isEmpty())
            adult.AddSpecialAward(name, from.Text(7288 + 9 * award, 9), from.Int(3888 + 4 * award) != 0);
    }
    for (int course = 0; course < 100; ++course) {
        if (const QString code = from.Text(1988 + 10 * course, 10); !code.isEmpty())
            adult.AddTraining(code, from.Text(2988 + 9 * course, 9));
    }
}

} // namespace

bool ConvertScouts(const QString& source)
{
    // The scouts area reads no user list: nothing of the scouts is in it.
    Record2006 index(File2006::ScoutIndex);
    if (!index.Read(source))
        return false;
    const std::optional<std::vector<int>> scouts = Listed(index, Scouts2006);
    if (!scouts)
        return false;
    auto newIndex = std::make_unique<SCOUT_INDEX>();
    Apply(IndexRows(MaxScouts, {}, NameRows<SCOUT_INDEX, SCOUT_INDEX_2006>(MaxScouts)), BytesOf(*newIndex),
          index.Bytes());
    PARENT_INDEX householdIndex;
    Households households(MaxHouseholds);
    std::vector<bool> usedScouts(MaxScouts);
    std::vector<int> homeless;
    Record2006 scout(File2006::ScoutData), advancement(File2006::Advancement), fund(File2006::ScoutFund),
        household(File2006::ParentData);
    for (const int number : *scouts) {
        const QString name = NameInIndex(index, ScoutNames, number);
        if (!ReadMember(scout, source, index, ScoutNames, number) ||
            advancement.ReadOrNote(source, number, name + ": the advancement was left empty") == OldRead::NoFile ||
            fund.ReadOrNote(source, number, name + ": the fundraiser sales were left empty") == OldRead::NoFile)
            return false;
        usedScouts[number] = true;
        const int home = scout.Int(At2006::ScoutHousehold);
        const bool known = InRange2006(home, MaxHouseholds);
        // A brother's household that could not be read is not read again.
        const OldRead homeRead = known && !households.IsBlank(home)
                                     ? household.ReadOrNote(source, home, name + ": the household was left empty")
                                     : OldRead::Unreadable;
        if (homeRead == OldRead::NoFile)
            return false;

        ScoutData.Init();
        Fill(ScoutData, ScoutRows, scout, 0, 160, 140);
        Advancement.Init();
        FillAdvancement(advancement);
        ScoutFund.Init();
        Apply(ScoutFundRows, BytesOf(ScoutFund), fund.Bytes());
        ScoutFund.kind = FundKind::Scout;
        if (homeRead == OldRead::Done) {
            Apply(ScoutFromHouseholdRows, BytesOf(ScoutData), household.Bytes());
            ParentData.Init();
            Apply(HouseholdRows(), BytesOf(ParentData), household.Bytes());
            for (int person = 0; person < 3; ++person)
                SplitEmail(BytesOf(ParentData), PersonsNow[person] + 164, household.Bytes(), Persons2006[person] + 148);
            // The program checks that a household record carries its own number.
            ParentData.recordNumber = home;
            households.Read(home, ListedBrothers(household, 2572, 2576));
            if (!ParentData.Write(home))
                return false;
            householdIndex.used[home] = 1;
        } else if (known) {
            households.Blank(home, number);
        } else {
            // His household is looked for once every household is known.
            ScoutData.household = NoRecord;
            homeless.push_back(number);
        }
        if (!ScoutData.Write(number) || !Advancement.Write(number) || !ScoutFund.Write(number))
            return false;
    }
    for (const int number : homeless) {
        const std::optional<int> home = households.Find(number);
        if (!home || !ScoutData.Read(number))
            return false;
        if (households.IsBlank(*home))
            NoteUnreadable(BuildPath(FileName2006(File2006::ScoutData), source, FileSet), number,
                           NameInIndex(index, ScoutNames, number) + ": the household was left empty");
        ScoutData.household = *home;
        if (!ScoutData.Write(number))
            return false;
    }
    const bool filled = FillGaps(usedScouts, [](int number) {
        ScoutData.Init();
        Advancement.Init();
        ScoutFund.Init();
        return ScoutData.Write(number) && Advancement.Write(number) && ScoutFund.Write(number);
    });
    const bool blanks = households.WriteBlank([&](int home, const std::vector<int>& brothers) {
        ParentData.Init();
        ParentData.recordNumber = home;
        for (const int brother : brothers)
            ParentData.AddScout(brother);
        householdIndex.used[home] = 1;
        return ParentData.Write(home);
    });
    if (!filled || !blanks || !FillGaps(households.used, [](int number) {
            ParentData.Init();
            return ParentData.Write(number);
        }))
        return false;
    return newIndex->Write() && householdIndex.Write();
}

bool ConvertAdults(const QString& source)
{
    Record2006 index(File2006::AdultIndex);
    if (!index.Read(source))
        return false;
    const std::optional<std::vector<int>> adults = Listed(index, Adults2006);
    if (!adults)
        return false;
    // The leader column and the initials go too: leader reports and formal names read them from the index.
    auto newIndex = std::make_unique<ADULT_INDEX>();
    Apply(IndexRows(MaxAdults, {Words(offsetof(ADULT_INDEX, leader), offsetof(ADULT_INDEX_2006, words), MaxAdults)},
                    NameRows<ADULT_INDEX, ADULT_INDEX_2006>(MaxAdults)),
          BytesOf(*newIndex), index.Bytes());
    std::vector<bool> used(MaxAdults);
    Record2006 adult(File2006::AdultData);
    for (const int number : *adults) {
        if (!ReadMember(adult, source, index, AdultNames, number))
            return false;
        used[number] = true;
        AdultData.Init();
        Fill(AdultData, AdultRows, adult, 0, 426, 406);
        FillPositions(AdultData, adult);
        FillAdultLists(AdultData, adult);
        // Edition 2006 sales of adults are not carried over.
        AdultFund.Init();
        if (!AdultData.Write(number) || !AdultFund.Write(number))
            return false;
    }
    if (!FillGaps(used, [](int number) {
            AdultData.Init();
            AdultFund.Init();
            return AdultData.Write(number) && AdultFund.Write(number);
        }))
        return false;
    return newIndex->Write();
}

bool ConvertPOCs(const QString& source)
{
    Record2006 index(File2006::POCIndex);
    if (!index.Read(source))
        return false;
    const std::optional<std::vector<int>> contacts = Listed(index, MaxPOCs);
    if (!contacts)
        return false;
    auto newIndex = std::make_unique<POC_INDEX>();
    Apply(IndexRows(MaxPOCs, {Words(offsetof(POC_INDEX, category), offsetof(POC_INDEX_2006, words), MaxPOCs)},
                    {Texts(offsetof(POC_INDEX, last), offsetof(POC_INDEX_2006, lastNames), 20, MaxPOCs),
                     Texts(offsetof(POC_INDEX, first), offsetof(POC_INDEX_2006, firstNames), 16, MaxPOCs),
                     Texts(offsetof(POC_INDEX, title), offsetof(POC_INDEX_2006, suffixes), 5, MaxPOCs),
                     Texts(offsetof(POC_INDEX, initial), offsetof(POC_INDEX_2006, initials), 2, MaxPOCs)}),
          BytesOf(*newIndex), index.Bytes());
    std::vector<bool> used(MaxPOCs);
    Record2006 contact(File2006::POCData);
    for (const int number : *contacts) {
        if (!ReadMember(contact, source, index, POCNames, number))
            return false;
        used[number] = true;
        POCData.Init();
        Fill(POCData, POCRows, contact, 0, 310, 290);
        if (!POCData.Write(number))
            return false;
    }
    if (!FillGaps(used, [](int number) {
            POCData.Init();
            return POCData.Write(number);
        }))
        return false;
    return newIndex->Write();
}
