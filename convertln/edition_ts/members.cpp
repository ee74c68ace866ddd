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

void ConvertVehicleTS(VEHICLE& to, const VEHICLE_TS& from)
{
    ConvertVehicle(std::as_writable_bytes(std::span(&to, 1)), std::as_bytes(std::span(&from, 1)));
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
    ConvertVehicleTS(to.vehicles[0], from.vehicles[0]);
    ConvertVehicleTS(to.vehicles[1], from.vehicles[1]);
    ConvertVehicleTS(to.altVehicle, from.altVehicle);
}

constexpr Mapping FundRows[] = {Dates(0, 0, 50), Words(7252, 452, 50)};

constexpr Mapping AdvancementRows[] = {
    Words(4, 0),
    Words(12, 3784),
    Words(16, 3780),
    Words(44, 3816),
    Words(48, 3812),
    Words(20, 3788, 4),
    Words(52, 3820, 4),
    Words(31352, 13884),
    Words(31356, 14112),
    Dates(12834, 5686, 20),
    Dates(797, 4750, 9),
    Dates(878, 4597, 17),
    Dates(1031, 4831, 13),
    Dates(1148, 4948, 25),
    Dates(1373, 5173, 8),
    Dates(1445, 5254, 13),
    // The Webelos and Arrow of Light requirements that edition 2006 numbered anew.
    Dates(1427, 5236),
    Dates(1436, 5245),
    Dates(1499, 5317),
    Dates(1508, 5326),
    Dates(1517, 5335),
    Dates(1526, 5344),
    Dates(1535, 5344),
    Dates(1544, 5344),
    Dates(1553, 5353),
    Dates(4962, 5362, 12),
    Dates(5070, 5470, 12),
    Dates(5178, 5578, 12),
    Words(264, 4028, 72),
    // Requirement marks, kept as 16-bit numbers.
    {5286, 4, Copy::Half, 2, 50, 2, 4},
    {5386, 204, Copy::Half, 2, 23, 2, 4},
    {5486, 296, Copy::Half, 2, 24, 2, 4},
    {5534, 392, Copy::Half, 2, 25, 2, 4},
    Dates(13814, 5866, 4),
    Words(232, 3996, 4),
    Words(248, 4012, 4),
    Dates(13850, 5902),
    Texts(13859, 5911, 400),
    Block(14259, 6311, 36),
    Block(14295, 6347, 36),
};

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

// The regions of academics and sports, before the scout's date and on or after it.
constexpr std::size_t AcademicsBefore = 18632;
constexpr std::size_t SportsBefore = 21812;
constexpr std::size_t AcademicsAfter = 24992;
constexpr std::size_t SportsAfter = 28172;

void ConvertBeltLoopsAndPins(Record2006& to, const RecordTS& from, const QString& scoutDate)
{
    for (int k = 0; k < 100; ++k) {
        QString name = from.Text(10084 + 25 * k, 25);
        if (name.isEmpty())
            continue;
        const bool pin = name.contains(" Pin");
        name.chop(pin ? 4 : 5);
        for (const auto& [old, renamed] : AwardNames) {
            if (name == old)
                name = renamed;
        }
        const bool sports = from.Int(13484 + 4 * k) != 0;
        const int i = sports ? StringIndex(Sports2006, name) : StringIndex(Academics2006, name);
        if (i < 0)
            continue;
        const QString date = from.Text(12584 + 9 * k, 9);
        const bool before = scoutDate.isEmpty() || date < scoutDate;
        const std::size_t region =
            before ? (sports ? SportsBefore : AcademicsBefore) : (sports ? SportsAfter : AcademicsAfter);
        to.SetText(region + 18 * i + 9 * pin, 9, date);
        to.SetInt(region + 2940 + 8 * i + 4 * pin, from.Int(9684 + 4 * k));
    }
}

// False for a badge number that edition TS never had.
bool ConvertAdvancement(Record2006& to, const RecordTS& from, const QString& scoutDate)
{
    Apply(AdvancementRows, to.Bytes(), from.Bytes());
    for (int k = 0; k < BadgeSlotsTS; ++k) {
        if (from.Text(5686 + 9 * k, 9).isEmpty())
            continue;
        to.SetInt(72 + 4 * k, from.Int(3836 + 4 * k));
        to.SetInt(152 + 4 * k, from.Int(3916 + 4 * k));
    }
    for (int slot = 0; slot < BadgeSlotsTS; ++slot) {
        const int badge = from.Int(AtTS::BadgeNumbers + 4 * slot);
        if (badge < 0)
            continue;
        if (badge >= int(ActivityBadges2006.size()))
            return false;
        for (int j = 0; j < BadgeMarksTS; ++j)
            to.Bytes(13014 + 40 * badge + j, 1)[0] =
                std::byte(from.Int(AtTS::BadgeMarks + 4 * (BadgeMarksTS * slot + j)) != 0);
    }
    ConvertBeltLoopsAndPins(to, from, scoutDate);
    for (int k = 0; k < 100; ++k) {
        if (const QString name = from.Text(6784 + 20 * k, 20); !name.isEmpty())
            AddSpecialAward2006(to, name, from.Text(8784 + 9 * k, 9), from.Int(6384 + 4 * k));
    }
    if (const QString totem = from.Text(4588, 9); !totem.isEmpty())
        AddSpecialAward2006(to, "Tiger Totem", totem, from.Int(3808));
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
        if (advancement.Int(AtTS::AdvancementLayout) >= 1)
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
    ConvertVehicleTS(adult.vehicles[0], old.vehicles[0]);
    ConvertVehicleTS(adult.vehicles[1], old.vehicles[1]);
    ConvertPhones(adult.medical, from, old.medical);
}

void ConvertPositions(Record2006& record, const RecordTS& from, const Record2006& lists)
{
    std::array<QString, 100> names;
    for (std::size_t position = 0; position < names.size(); ++position)
        names[position] = lists.Text(22900 + 20 * position, 20);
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
    std::array<QString, 300> courses;
    for (std::size_t course = 0; course < courses.size(); ++course)
        courses[course] = lists.Text(6700 + 40 * course, 40);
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
    const SCOUT_INDEX_TS& names = index.As<SCOUT_INDEX_TS>();
    const auto scouts = ListedInOrder(names.count, names.order, ScoutsTS, true);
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
        fund.SetInt(AtTS::FundKind, 0);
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
        Apply(FundRows, fund2006.Bytes(), fund.Bytes());
        for (std::size_t m = 0; m < 10; ++m) {
            const Mapping products[] = {Words(8252 + 96 * m, 652 + 48 * m, 12),
                                        Words(13052 + 96 * m, 1132 + 48 * m, 12)};
            Apply(products, fund2006.Bytes(), fund.Bytes());
        }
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
    const auto adults = ListedInOrder(names.count, names.order, AdultsTS, true);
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
    const auto contacts = ListedInOrder(names.count, names.order, POCsTS, true);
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
