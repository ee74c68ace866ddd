#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/definitions.h"
#include "convertln/edition_2006/lists.h"
#include "convertln/edition_2006/operations.h"
#include "convertln/edition_ts/areas.h"
#include "convertln/edition_ts/definitions.h"
#include "convertln/listing.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/text_lists.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/rules/leadership_positions.h"

namespace {

using namespace AreasTS;

constexpr Mapping ScoutRows[] = {
    Block(0, 0, 64),          Texts(64, 608, 20),   Block(84, 64, 28),      Block(112, 92, 28),
    Texts(140, 120, 50),      Dates(200, 170),      Texts(209, 179, 12),    Texts(221, 191, 3),
    Texts(224, 194, 30),      Dates(254, 224, 6),   Words(308, 380),        Words(312, 384),
    Words(324, 392),          Block(332, 628, 20),  Texts(352, 648, 12),    Texts(364, 660, 30),
    Texts(480, 710, 30),      Texts(538, 760, 30),  Texts(596, 790, 20),    Texts(716, 837, 70),
    Texts(796, 907, 150),     Dates(946, 810, 3),   Texts(982, 1057, 1003), Words(2484, 2060, 2),
    Texts(2492, 2068, 30, 4), Words(2612, 2188, 4), Texts(3668, 2204, 400),
};

struct Person {
    std::size_t to;
    std::size_t from;
    std::size_t birthDate;
};
constexpr Person Persons[] = {{0, 0, 1744}, {600, 328, 1753}, {1576, 992, 1762}};

std::vector<Mapping> HouseholdRows()
{
    std::vector<Mapping> rows = {
        Block(1200, 656, 28),
        Block(1380, 796, 97),
        Block(1477, 893, 97),
        Block(2176, 1320, 28),
        Texts(2204, 1348, 16),
        Texts(2220, 1364, 80),
        Block(2300, 1444, 97),
        Block(2397, 1541, 97),
        Words(2572, 1696),
        Words(2576, 1700, 10),
        Words(2616, AtTS::HouseholdNumber),
    };
    for (const Person& person : Persons) {
        const std::size_t to = person.to;
        const std::size_t from = person.from;
        rows.insert(rows.end(),
                    {Block(to, from, 64), Block(to + 64, from + 64, 84), Texts(to + 148, from + 148, 50),
                     Texts(to + 208, from + 198, 12), Dates(to + 220, person.birthDate),
                     Texts(to + 229, from + 210, 20), Texts(to + 249, from + 230, 3), Texts(to + 252, from + 233, 30),
                     Texts(to + 282, from + 263, 30), Words(to + 312, from + 296, 5), Words(to + 336, from + 316, 2),
                     Words(to + 596, from + 324)});
    }
    return rows;
}
constexpr std::size_t HouseholdVehicles[][2] = {{1228, 684}, {1304, 740}, {2496, 1640}};

// The sales of each of edition TS's ten fundraisers go to the fundraiser of the same number.
const std::vector<Mapping>& FundRows()
{
    static const std::vector<Mapping> rows =
        FieldRows<FUND_DATA_2006, FUND_DATA_TS>([](auto& to, auto& from, auto& copy) {
            for (std::size_t m = 0; m < from.paymentDates.size(); ++m) {
                copy(to.paymentDates[m], from.paymentDates[m]);
                copy(to.paymentAmounts[m], from.paymentAmounts[m]);
                copy(to.ordered[m], from.firstProductCounts[m]);
                copy(to.returned[m], from.secondProductCounts[m]);
            }
        });
    return rows;
}

// count entries of one list from the first given on into another, each copied as its type is.
template <class Copy, class To, class From>
void CopyRun(Copy& copy, To& to, std::size_t toFirst, const From& from, std::size_t fromFirst, std::size_t count)
{
    for (std::size_t k = 0; k < count; ++k)
        copy(to[toFirst + k], from[fromFirst + k]);
}

// The ranks of edition 2006 by their words, Bobcat first, from edition TS's.
constexpr RankTS RanksOf2006[] = {RankTS::Bobcat, RankTS::Tiger,   RankTS::Wolf,
                                  RankTS::Bear,   RankTS::Webelos, RankTS::ArrowOfLight};

const std::vector<Mapping>& AdvancementRows()
{
    static const std::vector<Mapping> rows =
        FieldRows<ADVANCEMENT_2006, ADVANCEMENT_TS>([](auto& to, auto& from, auto& copy) {
            copy(to.movedUpFromTiger, from.movedUpFromTiger);
            for (std::size_t rank = 0; rank < std::size(RanksOf2006); ++rank) {
                copy(to.rankReported[rank], from.rankFlags.a[std::size_t(RanksOf2006[rank])]);
                copy(to.rankPresented[rank], from.rankFlags.b[std::size_t(RanksOf2006[rank])]);
            }
            copy(to.letterPresented, from.pinFlag);
            copy(to.newWebelosHandbook, from.newWebelosHandbook);
            CopyRun(copy, to.activityBadgeDates, 0, from.dateList, 125, 20);
            CopyRun(copy, to.bobcatRequirementDates, 0, from.dateList, 21, 9);
            CopyRun(copy, to.tigerRequirementDates, 0, from.dateList, 4, 17);
            CopyRun(copy, to.wolfRequirementDates, 0, from.dateList, 30, 13);
            CopyRun(copy, to.bearRequirementDates, 0, from.dateList, 43, 25);
            CopyRun(copy, to.webelosRequirementDates, 0, from.dateList, 68, 8);
            CopyRun(copy, to.arrowOfLightRequirementDates, 0, from.dateList, 77, 13);
            // The Webelos and Arrow of Light requirements that edition 2006 numbered anew.
            CopyRun(copy, to.webelosRequirementDates, 6, from.dateList, 75, 2);
            CopyRun(copy, to.arrowOfLightRequirementDates, 6, from.dateList, 84, 3);
            for (const std::size_t date : {9, 10, 11})
                copy(to.arrowOfLightRequirementDates[date], from.dateList[87]);
            copy(to.arrowOfLightRequirementDates[12], from.dateList[88]);
            CopyRun(copy, to.electiveAwardDates[0], 0, from.dateList, 89, 12);
            CopyRun(copy, to.electiveAwardDates[1], 0, from.dateList, 101, 12);
            CopyRun(copy, to.electiveAwardDates[2], 0, from.dateList, 113, 12);
            copy(to.electiveAwards[0], from.tigerBeadFlags.a);
            copy(to.electiveAwards[1], from.tigerBeadFlags.b);
            for (std::size_t rank = 0; rank < from.arrowPointFlags.size(); ++rank) {
                copy(to.electiveAwards[2 + 2 * rank], from.arrowPointFlags[rank].a);
                copy(to.electiveAwards[3 + 2 * rank], from.arrowPointFlags[rank].b);
            }
            // Requirement marks, kept as 16-bit numbers.
            copy(to.tigerElectiveCredits, from.tigerElectiveCredits);
            copy(to.wolfElectiveCredits, from.wolfElectiveCredits);
            copy(to.bearAchievementCredits, from.bearAchievementCredits);
            copy(to.bearElectiveCredits, from.bearElectiveCredits);
            CopyRun(copy, to.compassPointDates, 0, from.dateList, 145, 4);
            copy(to.compassReported, from.compassFlags.a);
            copy(to.compassPresented, from.compassFlags.b);
            copy(to.graduationDate, from.dateList[149]);
            copy(to.remarks, from.remarks);
            copy.Bytes(to.dennerStart, from.dennerStart, sizeof from.dennerStart);
            copy.Bytes(to.dennerEnd, from.dennerEnd, sizeof from.dennerEnd);
        });
    return rows;
}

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

constexpr std::size_t AwardDateOfScout = 281; // in the scout's edition 2006 record

void ConvertBeltLoopsAndPins(ADVANCEMENT_2006& to, const ADVANCEMENT_TS& from, const QString& scoutDate)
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

// False for a badge number that edition TS never had.
bool ConvertAdvancement(Record2006& record, const RecordTS& fromRecord, const QString& scoutDate)
{
    Apply(AdvancementRows(), record.Bytes(), fromRecord.Bytes());
    auto& to = record.As<ADVANCEMENT_2006>();
    const auto& from = fromRecord.As<ADVANCEMENT_TS>();
    for (int k = 0; k < BadgeSlotsTS; ++k) {
        if (from.dateList[125 + k].IsEmpty())
            continue;
        to.activityBadgeReported[k] = from.badgeFlags.a[k];
        to.activityBadgePresented[k] = from.badgeFlags.b[k];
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
    ConvertBeltLoopsAndPins(to, from, scoutDate);
    for (std::size_t k = 0; k < from.specialAwardNames.size(); ++k) {
        if (const QString name = from.specialAwardNames[k]; !name.isEmpty())
            AddSpecialAward2006(record, name, from.specialAwardDates[k], from.specialAwardPresent[k]);
    }
    if (const QString totem = from.dateList[3]; !totem.isEmpty())
        AddSpecialAward2006(record, "Tiger Totem", totem, from.rankFlags.b[std::size_t(RankTS::TigerTotem)]);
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

// Where an edition TS index keeps each member's name, by the member's record number.
struct NameColumnsTS {
    std::size_t last, first;
};
constexpr NameColumnsTS ScoutNamesTS = {AtTS::ScoutIndexLast, AtTS::ScoutIndexNick};
constexpr NameColumnsTS AdultNamesTS = {AtTS::AdultIndexLast, AtTS::AdultIndexNick};
constexpr NameColumnsTS POCNamesTS = {AtTS::POCIndexLast, AtTS::POCIndexNick};

QString NameInIndexTS(const RecordTS& index, const NameColumnsTS& columns, int number)
{
    return Format("%s, %s", index.Text(columns.last + 20 * number, 20), index.Text(columns.first + 16 * number, 16));
}

// Reads a member's record; one that cannot be read becomes a new one that holds the name that the index knows.
// False when the file cannot be opened at all.
bool ReadMemberTS(RecordTS& record, const QString& source, const RecordTS& index, const NameColumnsTS& columns,
                  int number)
{
    const OldRead read =
        record.ReadOrNote(source, number, NameInIndexTS(index, columns, number) + ": only the name was kept");
    if (read == OldRead::Unreadable) {
        record.SetText(5, 16, index.Text(columns.first + 16 * number, 16));
        record.SetText(23, 20, index.Text(columns.last + 20 * number, 20));
    }
    return read != OldRead::NoFile;
}

// Index columns from position 0 up to the capacity, so that a full index keeps its last member.
std::vector<Mapping> IndexRows(int capacity, std::initializer_list<Mapping> columns)
{
    std::vector<Mapping> rows = {Words(At2006::IndexCount, AtTS::IndexCount),
                                 Words(At2006::IndexOrder, AtTS::IndexOrder, capacity + 1)};
    rows.insert(rows.end(), columns);
    return rows;
}

void GapRecords(const std::vector<bool>& used, std::initializer_list<Record2006*> records)
{
    for (Record2006* record : records)
        record->Init();
    // As edition TS did, the files reach the highest number used; a record that cannot be written is told there.
    static_cast<void>(FillGaps(used, [&](int number) {
        for (Record2006* record : records)
            static_cast<void>(record->Write(FileDir[FileSet], number));
        return true;
    }));
}

constexpr Mapping AdultRows[] = {
    Block(0, 0, 64),           Texts(64, 1016, 20),
    Texts(84, 64, 16),         Block(100, 80, 97),
    Block(197, 177, 97),       Block(294, 274, 112),
    Texts(406, 386, 50),       Dates(466, 436),
    Texts(475, 445, 12),       Dates(487, 457),
    Dates(496, 466),           Texts(505, 475, 20),
    Texts(525, 495, 3),        Texts(528, 498, 30),
    Texts(558, 528, 30),       Words(740, 772, 6),
    Words(768, 800),           Block(772, 1036, 20),
    Dates(792, 1056, 8),       Dates(864, 1128, 8),
    Texts(936, 1200, 5, 8),    {976, 1240, Copy::Text, 6, 8, 9, 6},
    Texts(1048, 1288, 4, 8),   Texts(8188, 5736, 30),
    Texts(8304, 5786, 30),     Texts(8362, 5836, 30),
    Texts(8420, 5866, 20),     Texts(8540, 5913, 70),
    Texts(8620, 5983, 150),    Dates(8770, 5886, 3),
    Texts(8806, 6133, 1003),   Words(10308, 7136, 2),
    Texts(10316, 7144, 30, 4), Words(10436, 7264, 4),
    Texts(11492, 7280, 400),
};

void ConvertPositions(Record2006& to, const RecordTS& from, const Record2006& lists)
{
    std::array<QString, 100> names;
    for (std::size_t position = 0; position < names.size(); ++position)
        names[position] = lists.Text(22900 + 20 * position, 20);
    for (int k = 0; k < 4; ++k) {
        const QString title = from.Text(AtTS::AdultPositionTitles + 25 * k, 25);
        std::int32_t code = from.Int(AtTS::AdultPositions + 4 * k);
        const int den = Den2006(from.Int(AtTS::AdultPositionDens + 4 * k));
        if (const int found = StringIndex(names, title, 0); found != 0) {
            to.SetInt(1080 + 4 * k, found);
            to.SetText(1112 + 30 * k, 30, title);
        } else if (IsDenPosition(code)) {
            to.SetText(1112 + 30 * k, 30, BuildDenPositionTitle(code, den));
            to.SetInt(1080 + 4 * k, code);
        } else {
            continue;
        }
        to.SetInt(1096 + 4 * k, den);
        to.SetText(1232 + 9 * k, 9, from.Text(AtTS::AdultPositionDates + 9 * k, 9));
    }
}

// The courses that match nothing in the new course list, for the user to credit again.
class TrainingErrors {
public:
    void Add(const QString& adult, bool& named, const QString& course, const QString& date)
    {
        if (FileSet == DataSet::Archive)
            return;
        if (text.isEmpty())
            text = "One or more of the training courses do not match any of the courses in the new course list and "
                   "therefore could not be converted.\r\n\r\nYou'll need to manually recredit the following courses.";
        if (!named)
            text += Format("\r\n\r\n%s", adult);
        named = true;
        text += Format("\r\n\t%s\t%s", CDate8(date).Display(), course);
    }

    void Tell() const
    {
        if (text.isEmpty())
            return;
        const QString path = JoinPath(FileDir[DataSet::Program], "TrainingError.txt");
        if (!ReplaceFile(path, ToCodePage(text))) {
            Error(Format("Unable to write %s", path), "Error");
            return;
        }
        if (FileSet == DataSet::Transfer)
            Message(Format("One or more of the adults in the transfer file has been credited with training courses "
                           "that do not match any of the courses in your system. You will need to manually enter "
                           "these courses into your database.\n\nDetails on these adults/courses are located in the "
                           "following file:\n\n%s",
                           path));
        else
            OpenDocument(path);
    }

private:
    QString text;
};

void ConvertAdultLists(Record2006& to, const RecordTS& from, const Record2006& lists, const QString& name,
                       TrainingErrors& errors)
{
    for (int k = 0; k < 15; ++k) {
        if (const QString title = from.Text(1488 + 25 * k, 25); !title.isEmpty())
            AddLeadershipHistory2006(to, title, from.Text(1863 + 9 * k, 9), from.Text(1998 + 9 * k, 9), false);
    }
    for (int k = 0; k < 50; ++k) {
        if (const QString award = from.Text(4284 + 20 * k, 20); !award.isEmpty())
            AddSpecialAward2006(to, award, from.Text(5284 + 9 * k, 9), from.Int(4084 + 4 * k));
    }
    std::array<QString, 300> courses;
    for (std::size_t course = 0; course < courses.size(); ++course)
        courses[course] = lists.Text(6700 + 40 * course, 40);
    bool named = false;
    for (int k = 0; k < 50; ++k) {
        const QString course = from.Text(2133 + 30 * k, 30);
        const QString date = from.Text(3633 + 9 * k, 9);
        if (course.isEmpty())
            continue;
        QString code;
        if (const auto old = std::ranges::find_if(
                CoursesTS,
                [&](const CourseTS& known) { return course.compare(known.title, Qt::CaseInsensitive) == 0; });
            old != CoursesTS.end())
            code = old->code;
        else if (const int found = StringIndex(courses, course); found >= 0)
            code = lists.Text(18700 + 10 * std::size_t(found), 10);
        if (code.isEmpty()) {
            errors.Add(name, named, course, date);
            continue;
        }
        AddTraining2006(to, lists, code, date);
    }
}

} // namespace

namespace AreasTS {

bool ConvertScouts(const QString& source)
{
    RecordTS index(FileTS::ScoutIndex);
    if (!index.Read(source))
        return false;
    const auto scouts = ListedNumbers(index, AtTS::IndexCount, AtTS::IndexOrder, 0, ScoutsTS, true);
    if (!scouts || !UpgradeTSAdvancement(source, *scouts))
        return false;
    Record2006& newIndex = Current().scoutIndex;
    newIndex.Init();
    Apply(IndexRows(ScoutsTS,
                    {Texts(2012, AtTS::ScoutIndexLast, 20, ScoutsTS), Texts(7012, AtTS::ScoutIndexNick, 16, ScoutsTS)}),
          newIndex.Bytes(), index.Bytes());

    const QString target = FileDir[FileSet];
    Record2006 householdIndex(File2006::ParentIndex);
    Households households(HouseholdsTS);
    std::vector<bool> usedScouts(ScoutsTS);
    std::vector<int> homeless;
    RecordTS scout(FileTS::ScoutData), advancement(FileTS::Advancement), fund(FileTS::ScoutFund),
        household(FileTS::ParentData);
    Record2006 scout2006(File2006::ScoutData), advancement2006(File2006::Advancement), fund2006(File2006::ScoutFund),
        household2006(File2006::ParentData);
    for (const int number : *scouts) {
        const QString name = NameInIndexTS(index, ScoutNamesTS, number);
        if (!ReadMemberTS(scout, source, index, ScoutNamesTS, number) ||
            advancement.ReadOrNote(source, number, name + ": the advancement was left empty") == OldRead::NoFile ||
            fund.ReadOrNote(source, number, name + ": the fundraiser sales were left empty") == OldRead::NoFile)
            return false;
        fund.As<FUND_DATA_TS>().kind = 0;
        usedScouts[number] = true;
        const int home = scout.Int(AtTS::ScoutHousehold);
        const bool known = InRangeTS(home, HouseholdsTS);
        // A brother's household that could not be read is not read again.
        const OldRead homeRead = known && !households.IsBlank(home)
                                     ? household.ReadOrNote(source, home, name + ": the household was left empty")
                                     : OldRead::Unreadable;
        if (homeRead == OldRead::NoFile)
            return false;

        scout2006.Init();
        Apply(ScoutRows, scout2006.Bytes(), scout.Bytes());
        ParsePhoneInto(scout2006, 424, scout.Text(690, 20));
        ParsePhoneInto(scout2006, 510, scout.Text(740, 20));

        advancement2006.Init();
        if (!ConvertAdvancement(advancement2006, advancement, scout2006.Text(AwardDateOfScout, 9))) {
            advancement2006.Init();
            NoteUnreadable(BuildPath(FileNameTS(FileTS::Advancement), source, FileSet), number,
                           name + ": the advancement was left empty");
        }

        fund2006.Init();
        Apply(FundRows(), fund2006.Bytes(), fund.Bytes());
        if (homeRead == OldRead::Done) {
            household2006.Init();
            Apply(HouseholdRows(), household2006.Bytes(), household.Bytes());
            for (const auto& [to, from] : HouseholdVehicles)
                ConvertVehicle(household2006.Bytes(to), household.Bytes(from));
            households.Read(home, ListedBrothers(household, AtTS::HouseholdScoutCount, AtTS::HouseholdScouts));
            if (!household2006.Write(target, home))
                return false;
            householdIndex.SetInt(4 * home, 1);
        } else if (known) {
            households.Blank(home, number);
        } else {
            // His household is looked for once every household is known.
            scout2006.SetInt(At2006::ScoutHousehold, -1);
            homeless.push_back(number);
        }
        if (!scout2006.Write(target, number) || !advancement2006.Write(target, number) ||
            !fund2006.Write(target, number))
            return false;
    }
    for (const int number : homeless) {
        const std::optional<int> home = households.Find(number);
        if (!home || !scout2006.Read(target, number))
            return false;
        if (households.IsBlank(*home))
            NoteUnreadable(BuildPath(FileNameTS(FileTS::ScoutData), source, FileSet), number,
                           NameInIndexTS(index, ScoutNamesTS, number) + ": the household was left empty");
        scout2006.SetInt(At2006::ScoutHousehold, *home);
        if (!scout2006.Write(target, number))
            return false;
    }
    const bool blanks = households.WriteBlank([&](int home, const std::vector<int>& brothers) {
        household2006.Init();
        household2006.SetInt(2572, int(brothers.size()));
        for (std::size_t brother = 0; brother < brothers.size(); ++brother)
            household2006.SetInt(2576 + 4 * brother, brothers[brother]);
        household2006.SetInt(2616, home);
        householdIndex.SetInt(4 * home, 1);
        return household2006.Write(target, home);
    });
    if (!blanks)
        return false;
    GapRecords(usedScouts, {&scout2006, &advancement2006, &fund2006});
    GapRecords(households.used, {&household2006});
    return newIndex.Write(target) && householdIndex.Write(target);
}

bool ConvertAdults(const QString& source)
{
    RecordTS index(FileTS::AdultIndex);
    if (!index.Read(source))
        return false;
    const auto adults = ListedNumbers(index, AtTS::IndexCount, AtTS::IndexOrder, 0, AdultsTS, true);
    if (!adults)
        return false;
    Record2006 newIndex(File2006::AdultIndex);
    Apply(IndexRows(AdultsTS, {Texts(4012, AtTS::AdultIndexLast, 20, AdultsTS),
                               Texts(14012, AtTS::AdultIndexNick, 16, AdultsTS)}),
          newIndex.Bytes(), index.Bytes());

    const QString target = FileDir[FileSet];
    const Record2006& lists = Current().userList;
    TrainingErrors errors;
    std::vector<bool> used(AdultsTS);
    RecordTS adult(FileTS::AdultData);
    Record2006 adult2006(File2006::AdultData), fund2006(File2006::AdultFund);
    bool converted = true;
    for (const int number : *adults) {
        if (!ReadMemberTS(adult, source, index, AdultNamesTS, number)) {
            converted = false;
            break;
        }
        used[number] = true;
        adult2006.Init();
        fund2006.Init();
        Apply(AdultRows, adult2006.Bytes(), adult.Bytes());
        ConvertVehicle(adult2006.Bytes(588), adult.Bytes(660));
        ConvertVehicle(adult2006.Bytes(664), adult.Bytes(716));
        ParsePhoneInto(adult2006, 8248, adult.Text(5766, 20));
        ParsePhoneInto(adult2006, 8334, adult.Text(5816, 20));
        ConvertPositions(adult2006, adult, lists);
        ConvertAdultLists(adult2006, adult, lists, FormatAdultName2006(newIndex, number), errors);
        if (!adult2006.Write(target, number) || !fund2006.Write(target, number)) {
            converted = false;
            break;
        }
    }
    // What was found before a failure is still told.
    errors.Tell();
    if (!converted)
        return false;
    GapRecords(used, {&adult2006, &fund2006});
    return newIndex.Write(target);
}

bool ConvertPOCs(const QString& source)
{
    RecordTS index(FileTS::POCIndex);
    if (!index.Read(source))
        return false;
    const auto contacts = ListedNumbers(index, AtTS::IndexCount, AtTS::IndexOrder, 0, POCsTS, true);
    if (!contacts)
        return false;
    Record2006 newIndex(File2006::POCIndex);
    Apply(
        IndexRows(POCsTS, {Texts(6012, AtTS::POCIndexLast, 20, POCsTS), Texts(16012, AtTS::POCIndexNick, 16, POCsTS)}),
        newIndex.Bytes(), index.Bytes());
    static const std::vector<Mapping> rows =
        FieldRows<POC_DATA_2006, POC_DATA_TS>([](auto& to, auto& from, auto& copy) {
            copy(to.name, from.name);
            copy(to.spouse, from.spouse);
            copy(to.address, from.address);
            copy(to.phones, from.phones);
            copy(to.email, from.email);
            copy(to.position, from.organisation);
            copy(to.occupation, from.occupation);
            copy(to.employer, from.employer);
            copy(to.remarks, from.notes);
            copy(to.skills, from.skills);
            copy(to.householdLink, from.householdLink);
            copy(to.adultLink, from.adultLink);
        });
    const QString target = FileDir[FileSet];
    std::vector<bool> used(POCsTS);
    RecordTS contact(FileTS::POCData);
    Record2006 contact2006(File2006::POCData);
    for (const int number : *contacts) {
        if (!ReadMemberTS(contact, source, index, POCNamesTS, number))
            return false;
        used[number] = true;
        contact2006.Init();
        Apply(rows, contact2006.Bytes(), contact.Bytes());
        contact2006.As<POC_DATA_2006>().kindIndex = contact.As<POC_DATA_TS>().category - 1;
        if (!contact2006.Write(target, number))
            return false;
    }
    GapRecords(used, {&contact2006});
    return newIndex.Write(target);
}

} // namespace AreasTS
