#include "convertln/conversion_notes.h"
#include "convertln/edition_2000/advancement_layouts.h"
#include "convertln/edition_2000/areas.h"
#include "convertln/edition_2000/codes.h"
#include "convertln/edition_2000/convert.h"
#include "convertln/edition_2000/member_layouts.h"
#include "convertln/edition_2000/records.h"
#include "convertln/edition_2000/unit_layouts.h"
#include "convertln/edition_ts/advancement_layouts.h"
#include "convertln/edition_ts/definitions.h"
#include "convertln/edition_ts/member_layouts.h"
#include "convertln/edition_ts/operations.h"
#include "convertln/edition_ts/unit_layouts.h"
#include "convertln/mapping.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/text/format.h"
#include "kvl/platform/paths.h"

#include <vector>

namespace {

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
template <class Index>
void CopyOrder(RecordTS& record, const std::vector<int>& listed)
{
    Index& index = record.As<Index>();
    const int capacity = int(index.order.size()) - 1;
    std::vector<bool> taken(capacity);
    int position = 1;
    for (const int number : listed) {
        index.order[position++] = number;
        taken[number] = true;
    }
    for (int number = 0; number < capacity; ++number) {
        if (!taken[number])
            index.order[position++] = number;
    }
    index.position = 1;
}

// The notes of edition 2000: a long one when it has more than a line, else the first 149 characters of it.
template <class To, class From>
void ConvertNotes(To& to, const Record2000& record, const From& from)
{
    const QString notes = record.Text(from.longNote, sizeof(to.longNote));
    if (const int count = from.longNoteLines; count > 1) {
        to.longNote = notes;
        to.longNoteLines = count - 1;
    } else {
        to.shortNote = notes;
    }
}

// Lines of a label, two blanks and a value, for each of the four extra fields that has a value. The labels are the
// definitions' four for such fields.
template <std::size_t N>
void ConvertOtherFields(FixedText<400>& to, const Record2000& from, const std::array<FixedText<N>, 4>& values,
                        const Record2000& definitions, const std::array<FixedText<10>, 4>& labels)
{
    QStringList lines;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const QString text = from.Text(values[k]);
        if (!text.isEmpty())
            lines << Format("%s  %s", definitions.Text(labels[k]), text);
    }
    to = lines.join("\r\n");
}

// Scouts --------------------------------------------------------------------------------------------------------------

void ConvertScoutFields(RecordTS& record, const Record2000& general, const Record2000& personal)
{
    static const std::vector<Row2000> rows =
        FieldRows2000<SCOUT_DATA_TS, SCOUT_GENERAL_2000>([](auto& to, auto& from, auto& copy) {
            copy(to.name.first, from.first);
            copy(to.name.initial, from.initial);
            copy(to.name.suffix, from.suffix);
            copy(to.birthDate, from.birthDate);
            copy(to.ssn, from.ssn);
            copy(to.grade, from.grade);
            copy(to.boysLife, from.boysLife);
            copy(to.unread388, from.unread388);
            copy(to.eligibleWebelos, from.eligibleWebelos);
            copy(to.becameTiger, from.becameTiger);
            copy(to.becameCub, from.becameCub);
            copy(to.becameWebelos, from.becameWebelos);
            copy(to.becameBoyScout, from.becameBoyScout);
            copy(to.medical.healthForms[0], from.healthForm);
        });
    static const std::vector<Row2000> personalRows =
        FieldRows2000<SCOUT_DATA_TS, SCOUT_PERSONAL_2000>([](auto& to, auto& from, auto& copy) {
            copy(to.name.last, from.last);
            copy(to.name.nickname, from.first);
            copy(to.email, from.email, 49);
            copy(to.joinedUnit, from.joinedUnit);
        });
    Apply2000(rows, record.Bytes(), general);
    Apply2000(personalRows, record.Bytes(), personal);
}

// The earliest of the dates that edition 2000 kept in these fields; an empty one never replaces another.
QString EarliestDate(const Record2000& general, const Record2000& personal)
{
    const SCOUT_GENERAL_2000& scout = general.As<SCOUT_GENERAL_2000>();
    QString date = general.Text(scout.serviceStarDate);
    if (date.isEmpty())
        date = personal.Text(personal.As<SCOUT_PERSONAL_2000>().joinedUnit, 9);
    for (const FixedText<10>* other : {&scout.becameTiger, &scout.becameCub}) {
        const QString candidate = general.Text(*other, 9);
        if (date.isEmpty() || (!candidate.isEmpty() && candidate < date))
            date = candidate;
    }
    return date;
}

// A household person of edition TS, from where edition 2000 kept each of its fields.
struct Person2000 {
    const Record2000& names; // the record of the two names
    const FixedText<16>& last;
    const QString first;
    const PHONE_EXT_2000& phone1;
    const PHONE_2000& phone2;
    const PHONE_2000& phone3;
    const PERSON_WORDS_2000& words;
};

void ConvertPerson(PERSON_TS& to, const Person2000& person, const Record2000& scout)
{
    CopyText2000(to.name.last, person.names, person.last);
    to.name.first = person.first;
    to.name.nickname = person.first;
    static_cast<void>(ConvertPhone2000(to.phones[0], 8, scout, person.phone1));
    static_cast<void>(ConvertPhone2000(to.phones[1], person.words.phone2Kind, scout, person.phone2));
    static_cast<void>(ConvertPhone2000(to.phones[2], person.words.phone3Kind, scout, person.phone3));
    to.relation = RelationTS(person.words.relation);
    to.guardian = person.words.guardian;
    to.sex = person.words.sex;
    to.occupationCode = (person.words.occupationCode - 9) / 2;
    to.scoutnetComplete = person.words.scoutnetComplete;
}

template <class Texts>
void ConvertPersonTexts(PERSON_TS& to, const Record2000& from, const Texts& texts)
{
    CopyText2000(to.ssn, from, texts.ssn);
    CopyText2000(to.driversLicense, from, texts.driversLicense);
    CopyText2000(to.licenseState, from, texts.licenseState);
    CopyText2000(to.occupation, from, texts.occupation);
    CopyText2000(to.employer, from, texts.employer);
}

// The alternate relative's texts, which are not kept together as the parents' are.
struct AltTexts2000 {
    const FixedText<21>& ssn;
    const FixedText<20>& driversLicense;
    const FixedText<3>& licenseState;
    const FixedText<30>& occupation;
    const FixedText<30>& employer;
};

void ConvertHousehold(RecordTS& record, const Record2000& general, const Record2000& personal)
{
    static const std::vector<Row2000> rows =
        FieldRows2000<PARENT_DATA_TS, SCOUT_GENERAL_2000>([](auto& to, auto& from, auto& copy) {
            copy(to.altRelative.email, from.altEmail, 49);
            copy(to.altRemarks, from.altRemarks);
            copy(to.altHomeAddress, from.altHomeAddress);
            copy(to.mailingAddress, from.mailingAddress);
        });
    static const std::vector<Row2000> personalRows = FieldRows2000<PARENT_DATA_TS, SCOUT_PERSONAL_2000>(
        [](auto& to, auto& from, auto& copy) { copy.Lines(to.homeAddress, from); });
    PARENT_DATA_TS& home = record.As<PARENT_DATA_TS>();
    const SCOUT_GENERAL_2000& scout = general.As<SCOUT_GENERAL_2000>();
    const SCOUT_PERSONAL_2000& names = personal.As<SCOUT_PERSONAL_2000>();
    const auto first = [](const Record2000& from, const auto& field) { return from.Text(field, 16); };
    ConvertPerson(home.parent1,
                  {personal, names.parent1Last, first(personal, names.parent1First), scout.parent1Phone1,
                   scout.parent1Phone2, scout.parent1Phone3, scout.persons[0]},
                  general);
    ConvertPerson(home.parent2,
                  {personal, names.parent2Last, first(personal, names.parent2First), scout.parent2Phone1,
                   scout.parent2Phone2, scout.parent2Phone3, scout.persons[1]},
                  general);
    ConvertPerson(home.altRelative,
                  {general, scout.altLast, first(general, scout.altFirst), scout.altPhone1, scout.altPhone2,
                   scout.altPhone3, scout.persons[2]},
                  general);
    ConvertPersonTexts(home.parent1, general, scout.parent1);
    ConvertPersonTexts(home.parent2, general, scout.parent2);
    ConvertPersonTexts(home.altRelative, general,
                       AltTexts2000{scout.altSsn, scout.altDriversLicense, scout.altLicenseState, scout.altOccupation,
                                    scout.altEmployer});
    Apply2000(rows, record.Bytes(), general);
    Apply2000(personalRows, record.Bytes(), personal);
    static_cast<void>(ConvertPhone2000(home.altHomePhone, 7, general, scout.altHomePhone));
    static_cast<void>(ConvertPhone2000(home.householdPhone, 7, general, scout.householdPhone));
    for (int k = 0; k < 3; ++k) {
        VEHICLE_TS& vehicle = k < 2 ? home.vehicles[k] : home.altVehicle;
        ConvertVehicle2000(vehicle, general, scout.vehicles, scout.vehicleYears[k], scout.insurance, k);
    }
}

void ConvertScout(RecordTS& record, const Record2000& general, const Record2000& personal,
                  const Record2000& definitions)
{
    ConvertScoutFields(record, general, personal);
    SCOUT_DATA_TS& to = record.As<SCOUT_DATA_TS>();
    const SCOUT_GENERAL_2000& scout = general.As<SCOUT_GENERAL_2000>();
    if (const std::optional<QString> text = ConvertPhone2000(to.phones[0], scout.phoneKind, general, scout.phone))
        to.medical.emergencyPhone = *text;
    to.serviceStarDate = EarliestDate(general, personal);
    ConvertNotes(to.medical, general, scout);
    ConvertOtherFields(to.otherInformation, general, scout.otherValues, definitions,
                       definitions.As<DEFINITIONS_2000>().scoutLabels);
}

// Advancement ---------------------------------------------------------------------------------------------------------

// The dates that go to the date list as they are, entry by entry.
const std::vector<Row2000>& AdvancementRows()
{
    static const std::vector<Row2000> rows =
        FieldRows2000<ADVANCEMENT_TS_OLD, ADVANCEMENT_2000>([](auto& to, auto& from, auto& copy) {
            copy(to.movedUpFromTiger, from.movedUpFromTiger);
            copy(to.wolfElectiveCredits, from.wolfElectiveCredits);
            copy(to.bearAchievementCredits, from.bearAchievementCredits);
            copy(to.bearElectiveCredits, from.bearElectiveCredits);
            const auto dates = [&](std::size_t entry, const auto& list) {
                for (const DateEntry2000& date : list)
                    copy(to.dateList[entry++], date.date);
            };
            dates(30, from.wolfDates);
            dates(43, from.bearDates);
            dates(68, from.webelosDates);
            dates(76, from.arrowOfLightDates);
            copy(to.dateList[82], from.arrowOfLightTwice.date);
            copy(to.dateList[83], from.arrowOfLightTwice.date);
            dates(84, from.arrowOfLightLastDates);
            copy(to.dateList[147], from.graduation.date);
            for (std::size_t k = 0; k < from.dennerStart.size(); ++k) {
                copy(to.dennerStart[k], from.dennerStart[k].date);
                copy(to.dennerEnd[k], from.dennerEnd[k].date);
            }
        });
    return rows;
}

// False when a badge number cannot be one of edition TS's twenty.
bool ConvertBadges(RecordTS& record, const Record2000& fromRecord)
{
    auto& advancement = record.As<ADVANCEMENT_TS_OLD>();
    const auto& from = fromRecord.As<ADVANCEMENT_2000>();
    for (std::size_t k = 0; k < from.badgeNumbers.size(); ++k) {
        const int badge = from.badgeNumbers[k];
        if (badge == 0)
            continue;
        if (badge < 1 || badge > BadgeSlotsTS) {
            Error(Format("The advancement of the scout holds the activity badge %d, which cannot be.", badge));
            return false;
        }
        advancement.badgeNumbers[k] = badge - 1;
        advancement.badgeTexts[k] = fromRecord.Text(from.badgeTexts[k]);
        const QString date = fromRecord.Text(from.badgeDates[k]);
        advancement.badgeFirstDates[k] = date;
        advancement.badgeSecondDates[k] = date;
    }
    return true;
}

// Dated items of edition 2000 into the date list from its entry on, with their flags A and B set for each date that
// there is.
template <std::size_t N, std::size_t Count>
void ConvertFlaggedDates(std::span<DateText> entries, DateFlagsTS<N>& flags, const Record2000& record,
                         const std::array<DateEntry2000, Count>& dates)
{
    for (std::size_t k = 0; k < Count; ++k) {
        const QString date = record.Text(dates[k].date);
        entries[k] = date;
        if (date.isEmpty())
            continue;
        flags.a[k] = 1;
        flags.b[k] = 1;
    }
}

void ConvertRankDates(RecordTS& record, const Record2000& fromRecord)
{
    Apply2000(AdvancementRows(), record.Bytes(), fromRecord);
    auto& advancement = record.As<ADVANCEMENT_TS_OLD>();
    const auto& from = fromRecord.As<ADVANCEMENT_2000>();
    auto& dates = advancement.dateList;
    if (const QString bobcat = fromRecord.Text(from.bobcatBadge.date); !bobcat.isEmpty()) {
        const auto [first, last] = SectionOf(RankTS::Bobcat);
        for (int entry = first; entry < last; ++entry)
            dates[entry] = "Complete";
        dates[last] = bobcat;
    }
    if (!dates[86].IsEmpty())
        dates[81] = "Complete";
    const std::span entries(dates);
    ConvertFlaggedDates(entries.subspan(99), advancement.arrowPointFlags[0], fromRecord, from.wolfArrowPoints);
    ConvertFlaggedDates(entries.subspan(111), advancement.arrowPointFlags[1], fromRecord, from.bearArrowPoints);
    ConvertFlaggedDates(entries.subspan(123), advancement.badgeFlags, fromRecord, from.activityBadgeDates);
    ConvertFlaggedDates(entries.subspan(143), advancement.compassFlags, fromRecord, from.compassPoints);
    QStringList texts;
    for (const auto& text : from.remarks) {
        if (const QString line = fromRecord.Text(text); !line.isEmpty())
            texts << line;
    }
    advancement.remarks = texts.join("\r\n");
    for (int rank = 1; rank <= 7; ++rank) {
        if (dates[rank == 7 ? 86 : SectionsTS[rank].last].IsEmpty())
            continue;
        advancement.rankFlags.a[rank] = 1;
        advancement.rankFlags.b[rank] = 1;
    }
}

bool ConvertAwards(RecordTS& record, const Record2000& specialRecord, const Record2000& sportsRecord,
                   const Record2000& tigerRecord)
{
    auto& advancement = record.As<ADVANCEMENT_TS_OLD>();
    const auto& special = specialRecord.As<SPECIAL_AWARDS_2000>();
    const auto& sports = sportsRecord.As<ACADEMIC_SPORTS_AWARDS_2000>();
    const auto& tiger = tigerRecord.As<TIGER_2000>();
    for (std::size_t k = 0; k < special.names.size(); ++k) {
        advancement.specialAwardNames[k] = specialRecord.Text(special.names[k]);
        advancement.specialAwardDates[k] = specialRecord.Text(special.dates[k].date);
        const QString name = sportsRecord.Text(sports.names[k]);
        advancement.academicSportsAwardNames[k] = name;
        advancement.academicSportsAwardDates[k] = sportsRecord.Text(sports.dates[k].date);
        advancement.academicSportsAwardPresent[k] = !name.isEmpty();
        advancement.academicSportsAwardMarkers[k] = sports.kinds[k] == 'S';
        if (name.contains("Pin"))
            advancement.pinFlag = 1;
    }
    for (const auto& [award, date] :
         {std::pair{"Tiger Certificate", &tiger.certificate.date}, std::pair{"Tiger Emblem", &tiger.emblem}}) {
        if (const QString when = tigerRecord.Text(*date); !when.isEmpty() && !AddSpecialAwardTS(record, award, when))
            return false;
    }
    for (std::size_t k = 0; k < advancement.specialAwardNames.size(); ++k)
        advancement.specialAwardPresent[k] = !advancement.specialAwardNames[k].IsEmpty();
    return true;
}

// Adults --------------------------------------------------------------------------------------------------------------

void ConvertAdultFields(RecordTS& record, const Record2000& general, const Record2000& personal)
{
    static const std::vector<Row2000> rows =
        FieldRows2000<ADULT_DATA_TS, ADULT_GENERAL_2000>([](auto& to, auto& from, auto& copy) {
            copy(to.name.first, from.first);
            copy(to.name.initial, from.initial);
            copy(to.birthDate, from.birthDate);
            copy(to.ssn, from.ssn);
            copy(to.becameLeader, from.becameLeader);
            copy(to.driversLicense, from.driversLicense);
            copy(to.licenseState, from.licenseState);
            copy(to.sex, from.sex);
            copy(to.boysLife, from.boysLife);
            copy(to.unread796, from.unread796);
            copy(to.serviceFrom, from.serviceFrom);
            copy(to.serviceTo, from.serviceTo);
        });
    static const std::vector<Row2000> personalRows =
        FieldRows2000<ADULT_DATA_TS, ADULT_PERSONAL_2000>([](auto& to, auto& from, auto& copy) {
            copy(to.name.last, from.last);
            copy(to.name.nickname, from.first);
            copy(to.spouse, from.spouse);
            copy(to.email, from.email, 49);
            copy(to.joinedUnit, from.joinedUnit);
            copy(to.leader, from.leader);
            copy.Lines(to.homeAddress, from);
        });
    Apply2000(rows, record.Bytes(), general);
    Apply2000(personalRows, record.Bytes(), personal);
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

void ConvertPositions2000(POSITIONS_TS& positions, const Record2000& general, RecordTS& list)
{
    const ADULT_GENERAL_2000& from = general.As<ADULT_GENERAL_2000>();
    for (std::size_t k = 0; k < positions.title.size(); ++k) {
        const PositionTS code = PositionCodeTS(from.positionCodes[k]);
        int number = 0;
        if (code.kind == PositionTS::Kind::Fixed)
            number = code.number;
        else if (const QString title = general.Text(from.positionTitles[k]);
                 code.kind == PositionTS::Kind::ByTitle && !title.isEmpty())
            number = AddPositionTS(list, title, false);
        const QString title = number > 0 ? PositionTitleTS(list, number) : QString();
        positions.title[k] = title;
        if (title.isEmpty())
            continue;
        positions.number[k] = number;
        if (IsDenPositionTS(number))
            positions.den[k] = DenTS(from.positionDens[k]);
    }
}

void ConvertAdult(RecordTS& record, const Record2000& general, const Record2000& personal,
                  const Record2000& definitions, RecordTS& list)
{
    ConvertAdultFields(record, general, personal);
    ADULT_DATA_TS& adult = record.As<ADULT_DATA_TS>();
    const ADULT_GENERAL_2000& from = general.As<ADULT_GENERAL_2000>();
    static_cast<void>(ConvertPhone2000(adult.phones[0], 7, general, from.phone1));
    static_cast<void>(ConvertPhone2000(adult.phones[1], 8, general, from.phone2));
    for (const auto& [phone, kind, old] : {std::tuple{&adult.phones[2], from.phone3Kind, &from.phone3},
                                           std::tuple{&adult.phones[3], from.phone4Kind, &from.phone4}}) {
        if (const std::optional<QString> text = ConvertPhone2000(*phone, kind, general, *old))
            adult.medical.emergencyPhone = *text;
    }
    for (int k = 0; k < 2; ++k)
        ConvertVehicle2000(adult.vehicles[k], general, from.vehicles, from.vehicleYears[k], from.insurance, k);
    ConvertPositions2000(adult.positions, general, list);
    for (std::size_t k = 0; k < from.courses.size(); ++k) {
        adult.courses[k] = TrainingCourseTS(general.Text(from.courses[k]));
        CopyText2000(adult.courseDates[k], general, from.courseDates[k]);
        const QString award = general.Text(from.awards[k]);
        adult.awards[k] = award;
        CopyText2000(adult.awardDates[k], general, from.awardDates[k]);
        adult.awardsPresented[k] = !award.isEmpty();
    }
    ConvertNotes(adult.medical, general, from);
    ConvertOtherFields(adult.otherInformation, general, from.otherValues, definitions,
                       definitions.As<DEFINITIONS_2000>().adultLabels);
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
            copy.Lines(to.address, old);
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
    std::array<std::int32_t, HouseholdsTS>& used = index.As<PARENT_INDEX_TS>().used;
    for (int household = 0; household < HouseholdsTS; ++household) {
        if (used[household] == 0) {
            used[household] = 1;
            return household;
        }
    }
    return -1;
}

// By the names of the member's record.
template <class Index, class Member>
bool AddToIndex(RecordTS& index, const RecordTS& record, int number)
{
    const NAME_TS& name = record.As<Member>().name;
    const int position = AddToIndexTS(index, name.last, name.nickname, false, number);
    index.As<Index>().position = position;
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
        const QString name = Format("%s, %s", personal.Text(personal.As<SCOUT_PERSONAL_2000>().last, 20),
                                    scout.Text(scout.As<SCOUT_GENERAL_2000>().first));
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
        if (!AddToIndex<SCOUT_INDEX_TS, SCOUT_DATA_TS>(ts.scoutIndex, ts.scout, n))
            return false;
        // Edition 2000 kept no households: each scout has one of his own.
        const int household = AllocateHousehold(ts.parentIndex);
        if (household < 0)
            return false;
        ts.household.As<PARENT_DATA_TS>().recordNumber = household;
        ts.scout.As<SCOUT_DATA_TS>().household = household;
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
        if (ts.parentIndex.As<PARENT_INDEX_TS>().used[i] == 0)
            static_cast<void>(ts.household.Write({}, i));
    }
    CopyOrder<SCOUT_INDEX_TS>(ts.scoutIndex, kept);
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
        if (!AddToIndex<ADULT_INDEX_TS, ADULT_DATA_TS>(ts.adultIndex, ts.adult, n) || !ts.adult.Write({}, n) ||
            !ts.adultFund.Write({}, n))
            return false;
    }
    ts.adult.Init();
    ts.adultFund.Init();
    for (int i = 0; i <= used.highest; ++i) {
        static_cast<void>(ts.adultFund.Write({}, i));
        if (!used.marks[i])
            static_cast<void>(ts.adult.Write({}, i));
    }
    CopyOrder<ADULT_INDEX_TS>(ts.adultIndex, kept);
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
        if (!AddToIndex<POC_INDEX_TS, POC_DATA_TS>(ts.pocIndex, ts.poc, n) || !ts.poc.Write({}, n))
            return false;
        ts.pocIndex.As<POC_INDEX_TS>().categories[n] = ts.poc.As<POC_DATA_TS>().category;
    }
    ts.poc.Init();
    for (int i = 0; i <= used.highest; ++i) {
        if (!used.marks[i])
            static_cast<void>(ts.poc.Write({}, i));
    }
    CopyOrder<POC_INDEX_TS>(ts.pocIndex, kept);
    return ts.pocIndex.Write({});
}
