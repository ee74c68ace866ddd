/*
 * Builds a file of numbered, comma-separated records for one unit in memory and writes it to disk
 * at the end. Public Write methods open a record with Begin, append columns through Field and its
 * helpers, and end the line on the last column. WriteHeader has to come first because it restarts
 * the numbering, and WriteTrailer last because it states the total; Finish then stores the bytes.
 * Most values come from global records such as RecharterInfo, UnitInfo, ScoutData and ParentData,
 * so the caller must have the right member loaded. Columns are known by position alone, so each
 * branch has to keep their number.
 */
#include "lanternova/exchange/recharter/scoutnet_file.h"

#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/unit_formats.h"
#include "kvl/platform/code_page.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/common/report_contact.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/advancement_defs.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/current_rank.h"
#include "lanternova/exchange/recharter/scoutnet_text.h"

#include <QRegularExpression>

namespace {

// Indexed by the numeric value of Rank, both in RankCode and in WriteYouth, so the order here must
// follow that enum.
constexpr const char* RankCodes[] = {"", "RC", "RI", "RW", "RB", "RR", "RA"};

QString Digits(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    return digits;
}

QString YesNo(int flag)
{
    return flag ? "Y" : "N";
}

QString Month(const QString& date)
{
    return date.left(6);
}

// Reads only digits at the start, after optional blanks: "57A" gives 57, while "A57" and an empty
// text give 0.
int LeadingNumber(const QString& text)
{
    static const QRegularExpression digits("^\\s*(\\d+)");
    return digits.match(text).captured(1).toInt();
}

} // namespace

QString CharterLetter(int status)
{
    // The index is the numeric value of a CharterCode: 1 gives "P", 3 gives "M", and 0 or a value
    // outside the table gives an empty text.
    constexpr const char* Letters[] = {"", "P", "T", "M", "N"};
    return status >= 0 && status < std::ssize(Letters) ? Letters[status] : "";
}

QString SpecialNeedsLetter(int code)
{
    // Code 0 yields a single blank, not an empty text; 1 yields "D" and 8 yields "V". The 9 in the
    // test is the number of letters and must grow with them.
    constexpr char Letters[] = " DEHLMOUV";
    return code >= 0 && code < 9 ? QString(QChar(Letters[code])) : QString();
}

int RelationNumber(int relation)
{
    // The position is our relation and the value is the council's number, so relation 3 goes out
    // as 5 and relation 5 as 3. A new relation needs its entry at the matching position.
    constexpr int Numbers[] = {0, 1, 2, 5, 6, 3, 4, 17, 18, 9, 10, 19};
    return relation >= 0 && relation < std::ssize(Numbers) ? Numbers[relation] : 0;
}

QString RankCode(const QString& award)
{
    QString code;
    for (const Rank rank : AllRanks) {
        if (award.compare(AdvancementDefs.RankName(rank), Qt::CaseInsensitive) == 0)
            code = RankCodes[int(rank)];
    }
    return code;
}

QString ScoutNETSSN(const QString& ssn)
{
    const QString digits = Digits(ssn);
    // The length test comes first, so digits[0] is never taken from an empty text. Numbers of
    // another length pass with their digits as they are.
    const bool placeholder = digits == "123456789" || (digits.size() == 9 && digits.count(digits[0]) == 9);
    return placeholder ? QString() : digits;
}

std::pair<QString, QString> SplitPhoneNumber(const QString& number)
{
    static const QRegularExpression separators("[-./ ]");
    // At most seven groups of at most 14 characters each are used. "555-12.34" splits into 555, 12
    // and 34, giving the exchange "555" and the line "1234"; a number without separators goes
    // entirely into the exchange.
    QStringList groups = number.split(separators, Qt::SkipEmptyParts).mid(0, 7);
    for (QString& group : groups)
        group.truncate(14);
    if (groups.isEmpty())
        return {};
    // Braces evaluate their elements from left to right, so the exchange is already taken out of
    // the list when the rest is joined.
    return {groups.takeFirst(), groups.join("")};
}

ScoutNETFile::ScoutNETFile(ScoutNETKind kind, const QString& unitNumber)
    : kind(kind), unitNumber(unitNumber), date(GetTodaysDate()), time(GetCurTime(true))
{
}

QString ScoutNETFile::Name() const
{
    // The number is padded to four digits: unit "57" gives ADRC0057.CSV for an enrollment and
    // ADVC0057.CSV for advancement. Letters after the number do not reach the name.
    const int unit = LeadingNumber(unitNumber);
    if (kind == ScoutNETKind::Advancement)
        return Format("ADV%c%04d.CSV", 'C', unit);
    return Format("%sC%04d.CSV", kind == ScoutNETKind::Enrollment ? "ADR" : "CHT", unit);
}

void ScoutNETFile::Begin(const char* code)
{
    // Counting before writing makes the record's own number its second column, starting with 1 for
    // the header.
    ++records;
    Field(code);
    Int(records);
}

void ScoutNETFile::Field(const QString& text, bool endLine)
{
    // Text is cut to 999 characters, then cleaned before the separator is added. A comma left
    // inside would split the value in two and shift every later column of the line.
    QString clean = text.left(999);
    for (QChar& c : clean) {
        if (c == ',' || c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    }
    bytes += ToCodePage(clean);
    bytes += ',';
    if (endLine)
        bytes += "\r\n";
}

void ScoutNETFile::Empty(int count)
{
    // These fields never end a line; a record whose last column is empty closes with Field({},
    // true) instead.
    for (int i = 0; i < count; ++i)
        Field({});
}

void ScoutNETFile::Name(const FULL_NAME& name)
{
    for (const QString& part :
         {name.first.Text(), name.middle.Text(), name.last.Text(), name.suffix.Text(), name.nickname.Text()})
        Field(part);
    Empty(2);
}

void ScoutNETFile::SSN(const QString& ssn, bool endLine)
{
    Field(ScoutNETSSN(ssn), endLine);
}

void ScoutNETFile::Zip(const QString& zip, bool endLine)
{
    Field(Digits(zip), endLine);
}

void ScoutNETFile::Phone(const PHONE_NUMBER& phone, bool endLine)
{
    if (Enrollment())
        Field("H");
    const auto [exchange, line] = SplitPhoneNumber(phone.number);
    // Both layouts take eight columns: four empty ones before the number, or four after it when
    // USTroop is set. The line end therefore moves to whichever field comes last. An enrollment
    // has the "H" column in front, making nine.
    if (!USTroop)
        Empty(4);
    Field(phone.areaCode);
    Field(exchange);
    Field(line);
    Field(phone.extension, endLine && !USTroop);
    if (USTroop) {
        Empty(3);
        Field({}, endLine);
    }
}

void ScoutNETFile::WriteHeader()
{
    records = 0;
    Begin("001");
    Field(kind == ScoutNETKind::Renewal ? "R" : "A");
    Field(date);
    // The copy is needed because remove changes the string in place, and Time() must still give
    // the colons. 14:05:09 goes out as 140509.
    Field(QString(time).remove(':'));
    Field("Lanternova TS");
    Field("02.00", true);
}

void ScoutNETFile::WriteTrailer()
{
    // Begin is not used because it leaves the line open, while here the number is the last column.
    // The trailer counts itself: a header, a unit and a trailer give 3.
    ++records;
    Field("900");
    Int(records, true);
}

void ScoutNETFile::WriteUnit()
{
    const RECHARTER_INFO& charter = RecharterInfo;
    const UNIT_INFO& unit = UnitInfo;
    Begin("010");
    Field(charter.unitType == 0 ? "Pack" : "");
    Field(unitNumber);
    Field(Month(charter.oldExpireDate));
    Field(unit.district);
    // In an enrollment this is the last column, so the line ends here and the return below skips
    // the rest.
    Field(unit.organization, Enrollment());
    if (Enrollment())
        return;
    const ADDRESS& organization = unit.organizationAddress;
    Field(organization.line1);
    Field(organization.line2);
    Empty(2);
    Field(organization.city);
    Field(organization.state);
    Zip(organization.zip);
    Field(organization.country);
    Phone(unit.organizationPhone, false);
    Field(charter.unitTerm);
    Field(Month(charter.newExpireDate));
    Field(SpecialNeedsLetter(unit.specialNeeds));
    Field(unit.specialNeedsDescription);
    Field(YesNo(charter.bulkDelivery));
    Field(YesNo(charter.leaderTrained));
    Field(YesNo(charter.hundredPercentBoysLife));
    Field(YesNo(charter.qualityUnit));
    const int frequency = unit.meetingFrequency;
    // Stored from 0 but sent from 1, so 0 goes out as 1 and 15 as 16; a value out of range leaves
    // the column empty. The meeting day works the same way.
    Field(frequency >= 0 && frequency < 16 ? QString::number(frequency + 1) : QString());
    const int day = unit.meetingDay;
    Field(day >= 0 && day < 7 ? QString::number(day + 1) : QString());
    Field(unit.meetingTime);
    Field(unit.meetingPlace.Text().left(35));
    const ADDRESS& meeting = unit.meetingAddress;
    Field(meeting.line1);
    Field(meeting.line2);
    Empty(2);
    Field(meeting.city);
    Field(meeting.state);
    Zip(meeting.zip);
    Field(meeting.country);
    Phone(unit.meetingPhone, false);
    // The order of this list and of the fees after it is the order of the columns.
    for (const int count : {charter.adultsPaid, charter.adultsTransfer, charter.adultsMultiple,
                            charter.adultsNonRegistering, charter.youthPaid, charter.youthTransfer,
                            charter.youthMultiple, charter.adultSubscriptions, charter.youthSubscriptions})
        Int(count);
    for (const int fee :
         {charter.PaidAdultFees(), charter.TransferAdultFees(), charter.PaidYouthFees(), charter.TransferYouthFees(),
          charter.AdultMagazineFees(), charter.YouthMagazineFees(), charter.CharterFee()})
        Int(fee);
    Int(charter.TotalFees(), true);
}

void ScoutNETFile::WriteAdult(int adult, const ADULT_DATA& record, int slot)
{
    const bool partner = slot < 0;
    // A partner's slot is negative, so it must not be used as an index; he goes as Multiple,
    // without a stored position.
    const int status = partner ? int(CharterCode::Multiple) : int(RecharterInfo.adultCode[adult][slot]);
    const int position = partner ? 0 : record.positions.index[slot];
    const bool registering = status != int(CharterCode::NonRegistering);
    Begin("011");
    Field(CharterLetter(status));
    SSN(record.ssn);
    Field(record.driversLicense);
    Field(record.licenseState);
    if (Enrollment())
        Empty(1);
    Empty(1);
    Name(record.name);
    Field(record.birthDate);
    Field(record.sex == Sex::Female ? "F" : "M");
    Field(SpecialNeedsLetter(record.medical.specialNeeds));
    Field(record.medical.specialNeedsDescription);
    // A partner has the fixed code "AP", and someone who is not registering has no position code,
    // though his committee code below is still looked up.
    Field(partner ? QString("AP") : registering ? UserList.PositionCode(position) : QString());
    Field(partner || position <= 0 || position >= MaxPositions ? QString() : UserList.committeeCodes[position].Text());
    Empty(2);
    // A renewal's line ends with this column. An enrollment adds three more, about the prior unit,
    // and ends there in either branch.
    Field(YesNo(RecharterInfo.adultBoysLife[adult]), !Enrollment());
    if (Enrollment()) {
        // The unit that he comes from, when he left it less than a year ago.
        const PriorService& prior = record.priorService;
        int latest = -1;
        for (int row = 0; row < PriorService::Capacity; ++row) {
            // Finds the row with the latest end date by comparing the dates as text. Rows without
            // an end date are passed over, and of two equal dates the first row stays.
            if (!prior.to[row].IsEmpty() && (latest < 0 || prior.to[row].Text() > prior.to[latest].Text()))
                latest = row;
        }
        if (status == int(CharterCode::Transfer) && latest >= 0 &&
            CDate8(prior.to[latest]).ComputeYears(CDate8::Today()) < 1) {
            Field("Pack");
            Field(prior.unitNumber[latest]);
            Field(prior.councilNumber[latest], true);
        } else {
            Empty(2);
            Field({}, true);
        }
    }
    WriteAddresses(record.homeAddress, record.mailingAddress, record.phones[0], false);
}

bool ScoutNETFile::WriteYouth(int scout)
{
    // Only the advancement is read by number; ScoutData and ParentData must already hold this
    // scout and his household. Reading before Begin means that a failure leaves no half-written
    // record and no gap in the numbering.
    ADVANCEMENT advancement;
    if (!advancement.Read(scout))
        return false;
    const SCOUT_DATA& record = ScoutData;
    Begin("011");
    Field(CharterLetter(int(RecharterInfo.scoutCode[scout])));
    SSN(record.ssn);
    // Stands for the licence and other columns that WriteAdult fills, so that the name falls in
    // the same column for youths and adults.
    Empty(Enrollment() ? 4 : 3);
    Name(record.name);
    Field(record.birthDate);
    Field("M");
    Field(SpecialNeedsLetter(record.medical.specialNeeds));
    Field(record.medical.specialNeedsDescription);
    Field("M");
    Empty(1);
    Field(RankCodes[int(CurrentRank(advancement))]);
    // A grade such as "5th" goes out as 5, and one without a leading number as 0.
    Int(LeadingNumber(record.grade));
    Field(YesNo(RecharterInfo.scoutBoysLife[scout]), !Enrollment());
    if (Enrollment()) {
        Empty(2);
        Field({}, true);
    }
    PARENT_DATA& household = ParentData;
    WriteAddresses(household.homeAddress, household.mailingAddress, household.homePhone, false);
    for (const int person : {Parent1, Parent2, AltRelative})
        WriteParent(household.Person(person), household.HomeAddressOf(person), household.MailingAddressOf(person),
                    household.HomePhoneOf(person), int(record.relation[person]), record.guardian[person] != 0);
    return true;
}

void ScoutNETFile::WriteParent(const FamilyMember& person, const ADDRESS& home, const ADDRESS& mailing,
                               const PHONE_NUMBER& phone, int relation, bool guardian)
{
    // Returning before Begin leaves out the person's addresses too and uses up no record number.
    if (person.scoutnetComplete != 1)
        return;
    Begin("015");
    Int(RelationNumber(relation));
    Field(YesNo(guardian));
    SSN(person.ssn);
    Field(person.driversLicense);
    Field(person.licenseState);
    Empty(Enrollment() ? 2 : 1);
    Name(person.name);
    // The birth date goes out only for a person linked to an adult record.
    Field(person.adultLink >= 0 ? person.birthDate.Text() : QString());
    Field(person.sex == Sex::Female ? "F" : "M");
    Int(person.occupationCode);
    Field(person.employer, true);
    WriteAddresses(home, mailing, phone, true);
}

void ScoutNETFile::WriteAddresses(const ADDRESS& home, const ADDRESS& mailing, const PHONE_NUMBER& phone,
                                  bool household)
{
    for (const auto& [address, isHome] : {std::pair{&home, true}, std::pair{&mailing, false}}) {
        // Only the street lines decide; an address with just a city is skipped. When both
        // addresses are present, each becomes a numbered record of its own with the same phone.
        if (address->line1.IsEmpty() && address->line2.IsEmpty())
            continue;
        Begin(household ? "016" : "012");
        Int(isHome ? 2 : 4);
        Field(isHome ? "Y" : "N");
        Field(address->line1);
        Field(address->line2);
        Empty(2);
        Field(address->city);
        Field(address->state);
        Zip(address->zip);
        Field(address->country);
        Phone(phone, true);
    }
}

void ScoutNETFile::WritePack(const QString& awardsNeeded, const QString& boardOfReview)
{
    // Without a Cubmaster the contact stays empty, rather than being whoever was read last.
    ADULT_DATA cubmaster;
    if (SetReportContact(false))
        cubmaster = AdultData;
    const UNIT_INFO& unit = UnitInfo;
    Begin("020");
    Field("Pack");
    Field(unitNumber);
    Field(Month(unit.charterExpiration));
    Field(unit.district);
    Field(unit.organizationAddress.city);
    Field(unit.organizationAddress.state);
    Zip(unit.organizationAddress.zip);
    Field(unit.organization);
    Field(cubmaster.name.first);
    Field(cubmaster.name.middle);
    Field(cubmaster.name.last);
    const ADDRESS& home = cubmaster.homeAddress;
    Field(home.line1);
    Field(home.line2);
    Empty(2);
    Field(home.city);
    Field(home.state);
    Zip(home.zip);
    Field(home.country);
    Phone(cubmaster.phones[0], false);
    Field(GetTodaysDate());
    Field(awardsNeeded);
    Field(boardOfReview, true);
}

void ScoutNETFile::WriteAdvancement(const QString& award, const QString& awardDate)
{
    // An award that is no rank stops here, before Begin, so the numbering stays continuous.
    const QString code = RankCode(award.trimmed());
    if (code.isEmpty())
        return;
    // Works on a copy, so the tidied name goes into the file while ScoutData keeps the name as it
    // was entered.
    FULL_NAME name = ScoutData.name;
    NormalizeNameFields(name);
    Begin("021");
    Field(name.first);
    Field(name.middle);
    Field(name.last);
    Field(ScoutData.birthDate);
    SSN(ScoutData.ssn);
    Field(awardDate);
    Field(code, true);
}

bool ScoutNETFile::Finish(const QString& failure)
{
    // The name depends only on the kind and the unit number, so a later run for the same unit and
    // kind replaces the earlier file. After a failure the bytes are still held in memory.
    if (ReplaceFile(JoinPath(FileDir[DataSet::Program], Name()), bytes))
        return true;
    Error(failure);
    return false;
}
