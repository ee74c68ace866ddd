#include "convertln/conversion_notes.h"
#include "convertln/edition_2006/advancement_layouts.h"
#include "convertln/edition_2006/definitions.h"
#include "convertln/edition_2006/lists.h"
#include "convertln/edition_2006/member_layouts.h"
#include "convertln/edition_2006/operations.h"
#include "convertln/edition_2006/unit_layouts.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/areas.h"
#include "convertln/edition_ts/definitions.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/listing.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/shell_open.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/parse.h"
#include "kvl/foundation/text/text_lists.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/paths.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/rules/leadership_positions.h"

namespace {

using namespace AreasTS;

// The medical fields, whose phones edition TS kept as texts.
template <class Copy>
void CopyMedical(const MEDICAL_2006& to, const MEDICAL_TS& from, Copy& copy)
{
    copy(to.emergencyContacts[0], from.emergencyContact);
    copy(to.doctor, from.doctor);
    copy(to.insuranceCompany, from.insuranceCompany);
    copy(to.policyNumber, from.policyNumber);
    copy(to.allergies, from.allergies);
    copy(to.otherMedical, from.shortNote);
    copy(to.healthForms, from.healthForms);
    copy(to.specialNeeds, from.longNote);
    copy(to.healthFormOnFile, from.healthFormOnFile);
    copy(to.specialNeedsIndex, from.longNoteLines);
}

template <class Copy, class From>
void CopyOtherFields(const OTHER_FIELDS_2006& to, const From& from, Copy& copy)
{
    copy(to.texts, from.otherTexts);
    copy(to.checks, from.otherChecks);
}

// What a scout and an adult keep alike.
template <class Copy, class To, class From>
void CopyMember(const To& to, const From& from, Copy& copy)
{
    copy(to.name, from.name);
    copy(to.bsaId, from.bsaId);
    copy(to.phones, from.phones);
    copy(to.email, from.email);
    copy(to.birthDate, from.birthDate);
    copy(to.ssn, from.ssn);
    copy(to.joinedUnit, from.joinedUnit);
    copy(to.boysLife, from.boysLife);
    copy(to.photoKind, from.photoKind);
    copy(to.charterStatus, from.charterStatus);
    CopyMedical(to.medical, from.medical, copy);
    CopyOtherFields(to.otherFields, from, copy);
    copy(to.remarks, from.otherInformation);
}

PHONE_NUMBER ParsedPhone(const QString& text)
{
    PHONE_NUMBER phone;
    ParsePhone(text, phone);
    return phone;
}

void ConvertPhones(MEDICAL_2006& to, const RecordTS& record, const MEDICAL_TS& from)
{
    to.emergencyPhones[0] = ParsedPhone(record.Text(from.emergencyPhone));
    to.doctorPhone = ParsedPhone(record.Text(from.doctorPhone));
}

void ConvertScout(Record2006& to, const RecordTS& from)
{
    static const std::vector<Mapping> rows =
        FieldRows<SCOUT_DATA_2006, SCOUT_DATA_TS>([](auto& to, auto& from, auto& copy) {
            CopyMember(to, from, copy);
            copy(to.grade, from.grade);
            copy(to.school, from.school);
            copy(to.eligibleWebelos, from.eligibleWebelos);
            copy(to.becameTiger, from.becameTiger);
            copy(to.becameCub, from.becameCub);
            copy(to.becameWebelos, from.becameWebelos);
            copy(to.becameBoyScout, from.becameBoyScout);
            copy(to.serviceStarDate, from.serviceStarDate);
            copy(to.household, from.household);
        });
    Apply(rows, to.Bytes(), from.Bytes());
    ConvertPhones(to.As<SCOUT_DATA_2006>().medical, from, from.As<SCOUT_DATA_TS>().medical);
}

template <class Copy>
void CopyPerson(const PERSON_2006& to, const PERSON_TS& from, const DateText& birthDate, Copy& copy)
{
    copy(to.name, from.name);
    copy(to.phones, from.phones);
    copy(to.email, from.email);
    copy(to.ssn, from.ssn);
    copy(to.birthDate, birthDate);
    copy(to.driversLicense, from.driversLicense);
    copy(to.licenseState, from.licenseState);
    copy(to.occupation, from.occupation);
    copy(to.employer, from.employer);
    copy(to.relation, from.relation);
    copy(to.guardian, from.guardian);
    copy(to.sex, from.sex);
    copy(to.occupationCode, from.occupationCode);
    copy(to.scoutnetComplete, from.scoutnetComplete);
    copy(to.adultLink, from.adultLink);
    copy(to.pocLink, from.pocLink);
    copy(to.tigerAdult, from.tigerAdult);
}

void ConvertHousehold(Record2006& record, const RecordTS& household)
{
    static const std::vector<Mapping> rows =
        FieldRows<PARENT_DATA_2006, PARENT_DATA_TS>([](auto& to, auto& from, auto& copy) {
            copy(to.homePhone, from.householdPhone);
            copy(to.homeAddress, from.homeAddress);
            copy(to.mailingAddress, from.mailingAddress);
            copy(to.altHomePhone, from.altHomePhone);
            copy(to.altSpouse, from.altSpouse);
            copy(to.altRemarks, from.altRemarks);
            copy(to.altHomeAddress, from.altHomeAddress);
            copy(to.altMailingAddress, from.altMailingAddress);
            copy(to.scoutCount, from.scoutCount);
            copy(to.scouts, from.scouts);
            copy(to.recordNumber, from.recordNumber);
            CopyPerson(to.parent1, from.parent1, from.birthDates[0], copy);
            CopyPerson(to.parent2, from.parent2, from.birthDates[1], copy);
            CopyPerson(to.altRelative, from.altRelative, from.birthDates[2], copy);
        });
    Apply(rows, record.Bytes(), household.Bytes());
    PARENT_DATA_2006& to = record.As<PARENT_DATA_2006>();
    const PARENT_DATA_TS& from = household.As<PARENT_DATA_TS>();
    ConvertVehicle(to.vehicles[0], from.vehicles[0]);
    ConvertVehicle(to.vehicles[1], from.vehicles[1]);
    ConvertVehicle(to.altVehicle, from.altVehicle);
}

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

template <class Index>
QString NameInIndexTS(const RecordTS& index, int number)
{
    const Index& names = index.As<Index>();
    return Format("%s, %s", names.lastNames[number].Text(), names.nicknames[number].Text());
}

// Reads a member's record; one that cannot be read becomes a new one that holds the name that the index knows.
// False when the file cannot be opened at all.
template <class Index, class Member>
bool ReadMemberTS(RecordTS& record, const QString& source, const RecordTS& index, int number)
{
    const OldRead read =
        record.ReadOrNote(source, number, NameInIndexTS<Index>(index, number) + ": only the name was kept");
    if (read == OldRead::Unreadable) {
        NAME_TS& name = record.As<Member>().name;
        name.first = index.As<Index>().nicknames[number].Text();
        name.last = index.As<Index>().lastNames[number].Text();
    }
    return read != OldRead::NoFile;
}

// The count, the order from position 0 up to the capacity, so that a full index keeps its last member, and the names.
template <class To, class From>
const std::vector<Mapping>& IndexRows()
{
    static const std::vector<Mapping> rows = FieldRows<To, From>([](auto& to, auto& from, auto& copy) {
        copy(to.count, from.count);
        copy(to.order, from.order);
        copy(to.lastNames, from.lastNames);
        copy(to.firstNames, from.nicknames);
    });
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

void ConvertAdultFields(Record2006& to, const RecordTS& from)
{
    static const std::vector<Mapping> rows =
        FieldRows<ADULT_DATA_2006, ADULT_DATA_TS>([](auto& to, auto& from, auto& copy) {
            CopyMember(to, from, copy);
            copy(to.spouse, from.spouse);
            copy(to.homeAddress, from.homeAddress);
            copy(to.mailingAddress, from.mailingAddress);
            copy(to.becameLeader, from.becameLeader);
            copy(to.driversLicense, from.driversLicense);
            copy(to.licenseState, from.licenseState);
            copy(to.occupation, from.occupation);
            copy(to.employer, from.employer);
            copy(to.sex, from.sex);
            copy(to.occupationCode, from.occupationCode);
            copy(to.householdLink, from.householdLink);
            copy(to.pocLink, from.pocLink);
            copy(to.leader, from.leader);
            copy(to.serviceFrom, from.serviceFrom);
            copy(to.serviceTo, from.serviceTo);
            copy(to.serviceUnits, from.serviceUnits);
            copy(to.serviceLevels, from.serviceLevels);
            copy(to.serviceCouncils, from.serviceCouncils);
        });
    Apply(rows, to.Bytes(), from.Bytes());
    ADULT_DATA_2006& adult = to.As<ADULT_DATA_2006>();
    const ADULT_DATA_TS& old = from.As<ADULT_DATA_TS>();
    ConvertVehicle(adult.vehicles[0], old.vehicles[0]);
    ConvertVehicle(adult.vehicles[1], old.vehicles[1]);
    ConvertPhones(adult.medical, from, old.medical);
}

void ConvertPositions(Record2006& record, const RecordTS& from, const Record2006& lists)
{
    const auto& positions = lists.As<USER_LIST_2006>().positionNames;
    std::array<QString, Positions2006> names;
    std::ranges::copy(positions, names.begin());
    POSITIONS_2006& to = record.As<ADULT_DATA_2006>().positions;
    const POSITIONS_TS& old = from.As<ADULT_DATA_TS>().positions;
    for (std::size_t k = 0; k < old.title.size(); ++k) {
        const QString title = old.title[k];
        std::int32_t code = old.number[k];
        const int den = Den2006(old.den[k]);
        if (const int found = StringIndex(names, title, 0); found != 0) {
            to.index[k] = found;
            to.title[k] = title;
        } else if (IsDenPosition(code)) {
            to.title[k] = BuildDenPositionTitle(code, den);
            to.index[k] = code;
        } else {
            continue;
        }
        to.den[k] = den;
        to.date[k] = old.date[k].Text();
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

void ConvertAdultLists(Record2006& to, const RecordTS& record, const Record2006& lists, const QString& name,
                       TrainingErrors& errors)
{
    const ADULT_DATA_TS& from = record.As<ADULT_DATA_TS>();
    for (std::size_t k = 0; k < from.historyTitles.size(); ++k) {
        if (const QString title = from.historyTitles[k]; !title.isEmpty())
            AddLeadershipHistory2006(to, title, from.historyFrom[k], from.historyTo[k], false);
    }
    for (std::size_t k = 0; k < from.awards.size(); ++k) {
        if (const QString award = from.awards[k]; !award.isEmpty())
            AddSpecialAward2006(to, award, from.awardDates[k], from.awardsPresented[k]);
    }
    const USER_LIST_2006& userList = lists.As<USER_LIST_2006>();
    std::array<QString, std::tuple_size_v<decltype(userList.trainingNames)>> courses;
    std::ranges::copy(userList.trainingNames, courses.begin());
    bool named = false;
    for (std::size_t k = 0; k < from.courses.size(); ++k) {
        const QString course = from.courses[k];
        const QString date = from.courseDates[k];
        if (course.isEmpty())
            continue;
        QString code;
        if (const auto old = std::ranges::find_if(
                CoursesTS,
                [&](const CourseTS& known) { return course.compare(known.title, Qt::CaseInsensitive) == 0; });
            old != CoursesTS.end())
            code = old->code;
        else if (const int found = StringIndex(courses, course); found >= 0)
            code = userList.trainingCodes[std::size_t(found)];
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
    const SCOUT_INDEX_TS& names = index.As<SCOUT_INDEX_TS>();
    const auto scouts = ListedNumbers(names.count, names.order, 0, ScoutsTS, true);
    if (!scouts || !UpgradeTSAdvancement(source, *scouts))
        return false;
    Record2006& newIndex = Current().scoutIndex;
    newIndex.Init();
    Apply(IndexRows<SCOUT_INDEX_2006, SCOUT_INDEX_TS>(), newIndex.Bytes(), index.Bytes());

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
        const QString name = NameInIndexTS<SCOUT_INDEX_TS>(index, number);
        if (!ReadMemberTS<SCOUT_INDEX_TS, SCOUT_DATA_TS>(scout, source, index, number) ||
            advancement.ReadOrNote(source, number, name + ": the advancement was left empty") == OldRead::NoFile ||
            fund.ReadOrNote(source, number, name + ": the fundraiser sales were left empty") == OldRead::NoFile)
            return false;
        fund.As<FUND_DATA_TS>().kind = 0;
        usedScouts[number] = true;
        const int home = scout.As<SCOUT_DATA_TS>().household;
        const bool known = InRangeTS(home, HouseholdsTS);
        // A brother's household that could not be read is not read again.
        const OldRead homeRead = known && !households.IsBlank(home)
                                     ? household.ReadOrNote(source, home, name + ": the household was left empty")
                                     : OldRead::Unreadable;
        if (homeRead == OldRead::NoFile)
            return false;

        scout2006.Init();
        ConvertScout(scout2006, scout);

        advancement2006.Init();
        if (!ConvertAdvancement(advancement2006, advancement, scout2006.As<SCOUT_DATA_2006>().becameWebelos)) {
            advancement2006.Init();
            NoteUnreadable(BuildPath(FileNameTS(FileTS::Advancement), source, FileSet), number,
                           name + ": the advancement was left empty");
        }

        fund2006.Init();
        Apply(FundRows(), fund2006.Bytes(), fund.Bytes());
        if (homeRead == OldRead::Done) {
            household2006.Init();
            ConvertHousehold(household2006, household);
            const PARENT_DATA_TS& home2006 = household.As<PARENT_DATA_TS>();
            households.Read(home, ListedBrothers(home2006.scoutCount, home2006.scouts));
            if (!household2006.Write(target, home))
                return false;
            householdIndex.As<PARENT_INDEX_2006>().used[home] = 1;
        } else if (known) {
            households.Blank(home, number);
        } else {
            // His household is looked for once every household is known.
            scout2006.As<SCOUT_DATA_2006>().household = -1;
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
                           NameInIndexTS<SCOUT_INDEX_TS>(index, number) + ": the household was left empty");
        scout2006.As<SCOUT_DATA_2006>().household = *home;
        if (!scout2006.Write(target, number))
            return false;
    }
    const bool blanks = households.WriteBlank([&](int home, const std::vector<int>& brothers) {
        household2006.Init();
        PARENT_DATA_2006& blank = household2006.As<PARENT_DATA_2006>();
        blank.scoutCount = int(brothers.size());
        for (std::size_t brother = 0; brother < brothers.size(); ++brother)
            blank.scouts[brother] = brothers[brother];
        blank.recordNumber = home;
        householdIndex.As<PARENT_INDEX_2006>().used[home] = 1;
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
    const ADULT_INDEX_TS& names = index.As<ADULT_INDEX_TS>();
    const auto adults = ListedNumbers(names.count, names.order, 0, AdultsTS, true);
    if (!adults)
        return false;
    Record2006 newIndex(File2006::AdultIndex);
    Apply(IndexRows<ADULT_INDEX_2006, ADULT_INDEX_TS>(), newIndex.Bytes(), index.Bytes());

    const QString target = FileDir[FileSet];
    const Record2006& lists = Current().userList;
    TrainingErrors errors;
    std::vector<bool> used(AdultsTS);
    RecordTS adult(FileTS::AdultData);
    Record2006 adult2006(File2006::AdultData), fund2006(File2006::AdultFund);
    bool converted = true;
    for (const int number : *adults) {
        if (!ReadMemberTS<ADULT_INDEX_TS, ADULT_DATA_TS>(adult, source, index, number)) {
            converted = false;
            break;
        }
        used[number] = true;
        adult2006.Init();
        fund2006.Init();
        ConvertAdultFields(adult2006, adult);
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
    const POC_INDEX_TS& names = index.As<POC_INDEX_TS>();
    const auto contacts = ListedNumbers(names.count, names.order, 0, POCsTS, true);
    if (!contacts)
        return false;
    Record2006 newIndex(File2006::POCIndex);
    Apply(IndexRows<POC_INDEX_2006, POC_INDEX_TS>(), newIndex.Bytes(), index.Bytes());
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
        if (!ReadMemberTS<POC_INDEX_TS, POC_DATA_TS>(contact, source, index, number))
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
