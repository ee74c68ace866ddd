/*
 * Writes the pack's unit information, scouts and adults as three files of fixed layout and packs
 * them into one transfer file. WriteDistrictTransfer has each file built in memory, writes it to a
 * temporary folder and zips the three into the target folder. The builders return no value when a
 * record cannot be read, which ends the chain without a transfer file. The dialog shows the
 * members, takes the pack number and a date, and calls WriteDistrictTransfer for the folder the
 * user picks. The offsets in the Put calls are the format itself: a changed width moves nothing
 * that follows and may overwrite the next field.
 */
#include "lanternova/exchange/other_programs/district_files.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/files/folders.h"
#include "kvl/foundation/text/clock.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/statistics.h"
#include "kvl/foundation/widgets/layout.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/activity.h"
#include "lanternova/data/records/adult_data.h"
#include "lanternova/data/records/advancement.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/parent_data.h"
#include "lanternova/data/records/recharter_info.h"
#include "lanternova/data/records/scout_data.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/records/user_list.h"
#include "lanternova/data/rules/protected_fields.h"
#include "lanternova/data/store/packed_files.h"
#include "lanternova/exchange/other_programs/fixed_records.h"
#include "lanternova/exchange/other_programs/member_intake.h"

namespace {

constexpr int UnitSize = 11764;
// A reader finds a scout by his number times this size: record 2 begins at byte 17592.
constexpr int ScoutSize = 8796;
constexpr int AdultSize = 9164;
// The order counts: WriteDistrictTransfer writes the unit, the scouts and the adults by index 0, 1
// and 2.
const QStringList FileNames{"UnitInfoTransfer.xfr", "ScoutDataTransfer.xfr", "AdultDataTransfer.xfr"};

// An address takes 97 bytes, 94 + 3 for the country at its end. Thus a scout's first address at 84
// is followed by the second at 181.
void PutAddress(FixedRecord& record, int offset, const ADDRESS& address)
{
    record.putText(offset, 30, address.line1);
    record.putText(offset + 30, 30, address.line2);
    record.putText(offset + 60, 20, address.city);
    record.putText(offset + 80, 3, address.state);
    record.putText(offset + 83, 11, address.zip);
    record.putText(offset + 94, 3, address.country);
}

// A phone takes 28 bytes, 21 + 7 for the extension, with its type as a number in the first two.
// Callers place phones in a row at that distance, such as 278 and 306.
void PutPhone(FixedRecord& record, int offset, const PHONE_NUMBER& phone)
{
    record.putInt(offset, qint32(phone.type), 2);
    record.putText(offset + 2, 5, phone.areaCode);
    record.putText(offset + 7, 14, phone.number);
    record.putText(offset + 21, 7, phone.extension);
}

// A name takes 64 bytes, or 48 without the nickname. ScoutTransfer still places the household's
// names 64 bytes apart and leaves the last 16 of each unwritten.
void PutName(FixedRecord& record, int offset, const FULL_NAME& name, bool withNickname = true)
{
    record.putText(offset, 5, name.title);
    record.putText(offset + 5, 16, name.first);
    record.putText(offset + 21, 2, name.initial);
    record.putText(offset + 23, 20, name.last);
    record.putText(offset + 43, 5, name.suffix);
    if (withNickname)
        record.putText(offset + 48, 16, name.nickname);
}

// The mailing address when it has a first line.
const ADDRESS& PostalAddress(const ADDRESS& home, const ADDRESS& mailing)
{
    // Only the first line decides: a mailing address with nothing but a city is passed over. The
    // result refers to one of the two arguments and lasts no longer than they do.
    return mailing.line1.IsEmpty() ? home : mailing;
}

// Byte 1751 + m - 1 says whether scouts went camping in month m, from January 1 of the export's year to its date.
std::optional<QByteArray> CampingMonths(const QString& date)
{
    QByteArray months(12, '\0');
    ACTIVITY activities;
    if (!activities.Read())
        return {};
    // For 20240615 the start is 20240101.
    const QString start = date.left(4) + "0101";
    for (const int activity : activities.Records()) {
        const QString on = activities.date[activity].Text();
        // Dates written as year, month and day sort as texts in the order of time. An activity
        // without a date sorts before the start and is left out, so the month can be cut from the
        // text below.
        if (on < start || on > date || activities.type[activity].Text().compare("camping", Qt::CaseInsensitive) != 0)
            continue;
        ATTEND attendance;
        // An attendance that cannot be read stops the export, as the month would otherwise be
        // marked as one without camping.
        if (!attendance.Read(activity))
            return {};
        // One scout of the present index who attended is enough. An activity of 20240615 has month
        // 6 and sets entry 5, counted from 0.
        if (std::ranges::any_of(ScoutIndex.Records(),
                                [&](int scout) { return MemberAttended(attendance.scouts[scout]); }))
            months[on.mid(4, 2).toInt() - 1] = 1;
    }
    return months;
}

std::optional<QByteArray> UnitTransfer(const QString& unitNumber, const QString& date)
{
    const std::optional<QByteArray> months = CampingMonths(date);
    if (!months)
        return {};
    FixedRecord record(UnitSize);
    record.putText(0, 9, date);
    record.putInt(12, UnitInfo.specialNeeds);
    record.putInt(16, UnitInfo.meetingDay);
    record.putInt(20, UnitInfo.ldsUnit);
    record.putText(24, 6, "Pack");
    record.putText(30, 6, unitNumber);
    record.putText(36, 40, UnitInfo.meetingPlace);
    PutAddress(record, 76, UnitInfo.meetingAddress);
    PutPhone(record, 174, UnitInfo.meetingPhone);
    record.putText(202, 10, UnitInfo.meetingTime);
    record.putText(212, 30, UnitInfo.mailRecipient);
    PutAddress(record, 242, UnitInfo.mailAddress);
    // The mail address ends at 242 + 97 = 339, so bytes 339 to 388 are not filled here. The same
    // goes for 662 to 750, before the special needs description.
    record.putText(389, 80, UnitInfo.website);
    record.putText(469, 50, UnitInfo.organization);
    PutAddress(record, 519, UnitInfo.organizationAddress);
    PutPhone(record, 616, UnitInfo.organizationPhone);
    record.putText(644, 9, UnitInfo.originalCharterDate);
    record.putText(653, 9, UnitInfo.charterExpiration);
    record.putText(751, 1000, UnitInfo.specialNeedsDescription);
    QByteArray bytes = record.Bytes();
    // The months are bare bytes of 0 and 1, not text, and go in right after the description, 751 +
    // 1000 = 1751. Twelve bytes replace twelve, so the record keeps its size.
    bytes.replace(1751, 12, *months);
    return bytes;
}

QByteArray ScoutTransfer(const SCOUT_DATA& scout, const PARENT_DATA& household, const ADVANCEMENT& advancement)
{
    FixedRecord record(ScoutSize);
    PutName(record, 0, scout.name);
    record.putText(64, 20, scout.bsaId);
    PutAddress(record, 84, PostalAddress(household.homeAddress, household.mailingAddress));
    PutAddress(record, 181, PostalAddress(household.altHomeAddress, household.altMailingAddress));
    PutPhone(record, 278, household.homePhone);
    PutPhone(record, 306, household.altHomePhone);
    record.putText(334, 50, scout.email[0]);
    record.putText(384, 50, household.altRelative.email[0]);
    // The birth date and the SSN go through DisplayProtectedField for the Export audience, here
    // and in AdultTransfer. Writing the stored fields directly would bypass the rules for
    // protected fields.
    record.putText(434, 9, DisplayProtectedField(ProtectedField::DOB, scout.birthDate, Audience::Export));
    record.putText(443, 12, DisplayProtectedField(ProtectedField::SSN, scout.ssn, Audience::Export));
    record.putText(455, 9, scout.grade);
    // Ranks count from 1, hence the subtraction: rank 1 has its date at 464 and rank 2 at 473.
    for (const Rank rank : AllRanks)
        record.putText(464 + 9 * (int(rank) - 1), 9, advancement.RankDate(rank));
    // The person's number is also his place in three lists, whose offsets leave room for three
    // people: 3580 + 3 * 4 = 3592 for the relations and 3592 + 3 * 4 = 3604 for the guardian
    // marks.
    for (const int person : {Parent1, Parent2, AltRelative}) {
        record.putInt(3580 + 4 * person, qint32(scout.relation[person]));
        record.putInt(3592 + 4 * person, scout.guardian[person]);
        PutName(record, 3604 + 64 * person, household.Person(person).name, false);
    }
    return record.Bytes();
}

// Gives a QString, so that a stored code and a literal can be the two sides of one conditional
// expression.
QString CodeOf(const FixedText<3>& code)
{
    return code.Text();
}

QByteArray AdultTransfer(const ADULT_DATA& adult)
{
    FixedRecord record(AdultSize);
    PutName(record, 0, adult.name);
    record.putText(64, 20, adult.bsaId);
    record.putText(84, 16, adult.spouse);
    PutAddress(record, 100, PostalAddress(adult.homeAddress, adult.mailingAddress));
    // The four phones keep their order at 198, 226, 254 and 282 and end at 310, where the e-mail
    // address begins.
    for (int phone = 0; phone < 4; ++phone)
        PutPhone(record, 198 + 28 * phone, adult.phones[phone]);
    record.putText(310, 50, adult.email[0]);
    record.putText(360, 9, DisplayProtectedField(ProtectedField::DOB, adult.birthDate, Audience::Export));
    record.putText(369, 21, DisplayProtectedField(ProtectedField::SSN, adult.ssn, Audience::Export));
    record.putText(390, 30, adult.employer);
    record.putText(420, 32, adult.occupation);
    record.putInt(452, qint32(adult.sex));
    record.putInt(456, adult.occupationCode);
    const CurrentPositions& positions = adult.positions;
    // The positions are stored as four lists, not as one block for each position: titles at 584,
    // codes at 704, committee codes at 716, dates at 728. Each has room for four, as in 584 + 4 *
    // 30 = 704, so a larger Capacity would run into the next list.
    for (int slot = 0; slot < CurrentPositions::Capacity; ++slot) {
        record.putText(584 + 30 * slot, 30, positions.title[slot]);
        record.putText(728 + 9 * slot, 9, positions.date[slot]);
        const int position = positions.index[slot];
        // Position 0 and numbers outside the list have no code to look up. Title and date are
        // written by then, and the two codes are left out.
        if (positions.title[slot].IsEmpty() || position <= 0 || position >= int(UserList.positionNames.size()))
            continue;
        const QString first = UserList.positionCodes[position].Text();
        QString second = UserList.committeeCodes[position].Text();
        // A committee position without a code of its own gets 00, unless its title is plainly that
        // of a committee member, whose second code stays empty.
        if (first == "MC" && second.isEmpty() &&
            positions.title[slot].Text().compare("committee member", Qt::CaseInsensitive) != 0)
            second = "00";
        record.putText(704 + 3 * slot, 3, first);
        record.putText(716 + 3 * slot, 3, second);
    }
    const LeadershipHistory& history = adult.history;
    // Five lists again, with room for 15 entries each: 764 + 15 * 30 = 1214, and 1304 + 15 * 9 =
    // 1439. Capacity must not go beyond that.
    for (int entry = 0; entry < LeadershipHistory::Capacity; ++entry) {
        record.putText(764 + 30 * entry, 30, history.title[entry]);
        record.putText(1304 + 9 * entry, 9, history.from[entry]);
        record.putText(1439 + 9 * entry, 9, history.to[entry]);
        // Used for the search only; the record keeps the title as it was entered. Den Chm is
        // looked up as Den Chr, and Committee Chairman as Committee Chair.
        const QString title = history.title[entry].Text().replace("Chm", "Chr").replace("Chairman", "Chair");
        // Unused positions have empty names, and without the first test an entry with no title
        // would match one of them.
        const auto found = std::ranges::find_if(UserList.positionNames, [&](const FixedText<20>& name) {
            return !name.IsEmpty() && name.Text().compare(title, Qt::CaseInsensitive) == 0;
        });
        // When nothing matches, this is the size of the list and no valid index, so known has to
        // be tested before it is used. Entries that are not known, empty ones among them, get MC
        // and 00.
        const int position = int(found - UserList.positionNames.begin());
        const bool known = found != UserList.positionNames.end() && position > 0;
        record.putText(1214 + 3 * entry, 3, known ? CodeOf(UserList.positionCodes[position]) : "MC");
        record.putText(1259 + 3 * entry, 3, known ? CodeOf(UserList.committeeCodes[position]) : "00");
    }
    // A course keeps its place in the list, and one without a code leaves a gap there. The codes
    // end at 1574 + 50 * 10 = 2074, where the dates begin.
    for (int course = 0; course < 50; ++course) {
        if (adult.training.code[course].IsEmpty())
            continue;
        record.putText(1574 + 10 * course, 10, adult.training.code[course]);
        record.putText(2074 + 9 * course, 9, adult.training.date[course]);
    }
    for (int award = 0; award < 50; ++award) {
        record.putText(2524 + 20 * award, 19, adult.specialAwards.name[award]);
        record.putText(3524 + 9 * award, 9, adult.specialAwards.date[award]);
    }
    // Two marks of one byte each: whether the adult has a title in his first position, and whether
    // his first charter status is other than code 0.
    record.putInt(4159, positions.title[0].IsEmpty() ? 0 : 1, 1);
    record.putInt(4160, adult.charterStatus[0] != CharterCode(0) ? 1 : 0, 1);
    return record.Bytes();
}

// Record 0 is empty; the scout at name position p is record p.
std::optional<QByteArray> ScoutTransfers()
{
    // Three scouts make four records, 35184 bytes, and a pack without scouts still gives one empty
    // record.
    QByteArray file(ScoutSize, '\0');
    for (const int number : ScoutIndex.Records()) {
        SCOUT_DATA scout;
        PARENT_DATA household;
        ADVANCEMENT advancement;
        if (!ReadScoutWhole(number, scout, household, &advancement))
            return {};
        file += ScoutTransfer(scout, household, advancement);
    }
    return file;
}

// The adult at name position p is record p - 1; an empty pack still has one empty record.
std::optional<QByteArray> AdultTransfers()
{
    const std::optional<QByteArray> file =
        JoinRecords<ADULT_DATA>(AdultIndex, [](const ADULT_DATA& adult, int) { return AdultTransfer(adult); });
    // A failed read has no value and passes through to the end, so it is not mistaken for a pack
    // without adults.
    if (file && file->isEmpty())
        return QByteArray(AdultSize, '\0');
    return file;
}

// The content is built before the call, so a failed read leaves the file untouched. That case
// returns false without a message from here.
bool WriteFileIn(const QString& folder, const QString& name, const std::optional<QByteArray>& content)
{
    const QString path = JoinPath(folder, name);
    if (!content)
        return false;
    if (ReplaceFile(path, *content))
        return true;
    Error(path, "Unable to write file");
    return false;
}

} // namespace

bool WriteDistrictTransfer(const QString& unitNumber, const QString& date, const QString& folder)
{
    const QString work = TempFolder();
    if (!MakeDirectory(folder) || !MakeDirectory(work))
        return false;
    // Each step runs only when the one before succeeded, so a pack whose scouts cannot be read
    // gets no adult file and no transfer file. The result is kept in a variable because the
    // temporary folder has to be erased in either case.
    const bool written = WriteFileIn(work, FileNames[0], UnitTransfer(unitNumber, date)) &&
                         WriteFileIn(work, FileNames[1], ScoutTransfers()) &&
                         WriteFileIn(work, FileNames[2], AdultTransfers()) &&
                         ZipFileList("District Transfer V1.01", work, FileNames, folder,
                                     CleanFileName(Format("Pack %s Transfer.xfr", unitNumber)));
    EraseTempFolder();
    return written;
}

// The pack number comes from the recharter information when it has one, otherwise from the unit
// information, and the user can change it.
CExportDistrictFiles::CExportDistrictFiles()
    : FormDialog("Export District Files", "03.07"),
      unitNumber(RecharterInfo.unitNumber.IsEmpty() ? UnitInfo.unitNumber.Text() : RecharterInfo.unitNumber.Text()),
      date(GetTodaysDate())
{
    Entries scouts;
    for (const int scout : ScoutIndex.Records())
        scouts.push_back({ScoutIndex.FormatName(scout), scout});
    Entries adults;
    for (const int number : AdultIndex.Records())
        if (ADULT_DATA adult; adult.Read(number) && !adult.positions.title[0].IsEmpty())
            adults.push_back({AdultIndex.FormatName(number), number});
    const auto list = [](const QString& caption, const Entries& entries) {
        List members(Format(caption, int(entries.size())));
        members.Sorted().Rows(12).MinChars(30);
        members->SetEntries(entries);
        return members;
    };
    // Hidden until OnDate swaps it for the ask control.
    day.SetVisible(false);
    SetContent(Stack{
        Row{Text("Pack Number:", unitNumber).Digits().Chars(8).Required("Unit Number"), Gap(12), ask, day, Stretch()},
        Row{Stack{list("Scouts to export: %d", scouts)}, Gap(8), Stack{list("Adults to export: %d", adults)}},
    });
    NeverAskToSave();
}

void CExportDistrictFiles::OnDate()
{
    // Save uses the date in the field only when this is set.
    datedAsked = true;
    ask.SetVisible(false);
    day.SetVisible(true);
    day.Focus();
}

bool CExportDistrictFiles::Save()
{
    // A copy, so that WorkingDir changes only after a successful export and not when the user
    // cancels.
    QString folder = WorkingDir;
    if (!GetPath(folder, "Select Export Location", "Select location to create district export."))
        return false;
    {
        const WaitCursor wait;
        // Today's date is taken again at this point, unless the user asked for the date field and
        // left something in it. A dialog left open past midnight thus still exports with the right
        // day.
        if (!WriteDistrictTransfer(unitNumber, !datedAsked || date.isEmpty() ? GetTodaysDate() : date, folder))
            return false;
    }
    Success("District Files Created", "Info");
    WorkingDir = folder;
    return true;
}
