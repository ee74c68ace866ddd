/*
 * Lays out the pack's members as records of 512 bytes and takes them back from such records. For
 * an export ScoutRecord and AdultRecord fill one record for each member, the records are joined in
 * memory, and WriteFile pads and writes the result. For an import ReadRecords checks the size of a
 * file and each record through Fault, then ScoutOf and AdultOf turn the kept records into members
 * that AddMembers stores. The offsets stand in the writers, in the slot tables and in the readers,
 * and have to agree in all three. Both record files must pass their checks before AddMembers runs,
 * because its first step removes the present members.
 */
#include "lanternova/exchange/other_programs/coinroster.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/files/file_sets.h"
#include "kvl/foundation/files/file_tools.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/parse.h"
#include "kvl/foundation/widgets/layout.h"
#include "kvl/foundation/widgets/path_field.h"
#include "kvl/platform/safe_file.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/records/preferences.h"
#include "lanternova/data/records/unit_info.h"
#include "lanternova/data/store/pack_replacement.h"
#include "lanternova/exchange/other_programs/fixed_records.h"
#include "lanternova/exchange/other_programs/member_intake.h"

#include <span>

namespace {

constexpr int RecordSize = 512;
// An export with fewer records is filled up to this number, 200 * 512 = 102400 bytes. ReadRecords
// also accepts this many records when the pack's own capacity is smaller, since most of them may
// be padding.
constexpr int PaddedRecords = 200;
// The two bytes 212 and 213, between the fax number's slot (198 + 14 = 212) and the city at 214.
constexpr int LeaderFlag = 212; // in an adult's record

// A scout and his household.
struct ScoutEntry {
    SCOUT_DATA scout;
    PARENT_DATA household;
};

// The area code is written only with U.S. formats and only when there is one, so no text begins
// with a bare hyphen. Area code 212 and number 555-0100 give 212-555-0100, 12 characters, within
// the 13 that the record writers allow.
QString PhoneText(const PHONE_NUMBER& phone)
{
    if (UnitInfo.usFormats != 0 && !phone.areaCode.IsEmpty())
        return phone.areaCode.Text() + "-" + phone.number.Text();
    return phone.number.Text();
}

// Takes the first phone of the type when there are several, and gives an empty text when there is
// none.
QString PhoneOfType(std::span<const PHONE_NUMBER> phones, PhoneType type)
{
    const auto phone = std::ranges::find(phones, type, &PHONE_NUMBER::type);
    return phone == phones.end() ? QString() : PhoneText(*phone);
}

// Each width is at least one byte less than the slot in ScoutSlots, so a text that fills its width
// still has a NUL after it: the last name takes bytes 0 to 14 and byte 15 stays free. Widening one
// up to its slot would make Fault refuse the file as having a text without an end. People go out
// under their nicknames, which ScoutOf takes back as first names.
QByteArray ScoutRecord(const SCOUT_DATA& scout, const PARENT_DATA& household, int den)
{
    FixedRecord record(RecordSize);
    record.putText(0, 15, scout.name.last);
    record.putText(16, 11, scout.name.nickname);
    record.putText(28, 26, household.homeAddress.line1);
    record.putText(56, 26, household.homeAddress.line2);
    record.putText(84, 13, PhoneText(household.homePhone));
    record.putText(98, 13, PhoneOfType(scout.phones, PhoneType::Cellular));
    record.putText(112, 37, scout.email[0]);
    record.putText(150, 8, scout.joinedUnit);
    // The den goes out as its display name. ScoutOf does not read this slot, so an import brings
    // no den back.
    record.putText(160, 29, DenDisplayName(den));
    record.putText(190, 15, household.parent1.name.last);
    record.putText(206, 11, household.parent1.name.nickname);
    record.putText(226, 15, household.parent2.name.last);
    record.putText(242, 11, household.parent2.name.nickname);
    record.putText(254, 17, household.homeAddress.city);
    record.putText(272, 2, household.homeAddress.state);
    record.putText(275, 10, household.homeAddress.zip);
    return record.Bytes();
}

// The first phone goes to the slot that AdultOf reads as the home phone, whatever its type; the
// cellular, work and fax numbers are looked up by type.
QByteArray AdultRecord(const ADULT_DATA& adult, int leader)
{
    FixedRecord record(RecordSize);
    record.putText(0, 15, adult.name.last);
    record.putText(16, 11, adult.name.nickname);
    record.putText(34, 26, adult.homeAddress.line1);
    record.putText(62, 26, adult.homeAddress.line2);
    record.putText(90, 13, PhoneText(adult.phones[0]));
    record.putText(104, 13, PhoneOfType(adult.phones, PhoneType::Cellular));
    record.putText(118, 37, adult.email[0]);
    record.putText(156, 8, adult.joinedUnit);
    record.putText(166, 11, adult.spouse);
    // The phone itself is needed here, not just its text as from PhoneOfType, because the
    // extension must come from the same entry as the number.
    const auto work = std::ranges::find(adult.phones, PhoneType::Work, &PHONE_NUMBER::type);
    if (work != adult.phones.end()) {
        record.putText(178, 13, PhoneText(*work));
        record.putText(192, 5, work->extension);
    }
    record.putText(198, 13, PhoneOfType(adult.phones, PhoneType::Fax));
    // Every value but zero becomes 1, since Fault accepts no other flag than 0 or 1.
    record.putInt(LeaderFlag, leader != 0 ? 1 : 0, 2);
    record.putText(214, 17, adult.homeAddress.city);
    record.putText(232, 2, adult.homeAddress.state);
    record.putText(235, 10, adult.homeAddress.zip);
    return record.Bytes();
}

// Whole files, so that a failed read leaves the folder as it was.
std::optional<QByteArray> ScoutFile()
{
    QByteArray file;
    for (const int number : ScoutIndex.Records()) {
        SCOUT_DATA scout;
        PARENT_DATA household;
        // No value stands for a failed read and stops the export. A pack without scouts gives an
        // empty array instead, which WriteFile pads into a file of empty records.
        if (!ReadScoutWhole(number, scout, household))
            return {};
        file += ScoutRecord(scout, household, UnitInfo.scoutDen[number]);
    }
    return file;
}

// The leader mark comes from the index entry of the record number, not from the adult's own data.
std::optional<QByteArray> AdultFile()
{
    return JoinRecords<ADULT_DATA>(
        AdultIndex, [](const ADULT_DATA& adult, int number) { return AdultRecord(adult, AdultIndex.leader[number]); });
}

// Missing content is passed on as false without a message from here; a failed write is told. The
// version file is written with padded false, as it is plain text and has no records.
bool WriteFile(const QString& path, std::optional<QByteArray> content, bool padded = true)
{
    if (!content)
        return false;
    // Three members make 1536 bytes, which grow to 102400 with zeros. A file of more than 200
    // records is written at its own length.
    if (padded && content->size() < PaddedRecords * RecordSize)
        content->resize(PaddedRecords * RecordSize, '\0');
    if (ReplaceFile(path, *content))
        return true;
    Error(path, "Unable to write file");
    return false;
}

// The text slots of a record, where the reader takes a text up to its NUL.
struct Slot {
    int offset;
    int width;
};
// The slots follow one another without a gap, as in 272 + 3 = 275, and end at 275 + 11 = 286, the
// used size in ScoutFileLayout. A changed slot has to keep that, or Fault would leave bytes
// unchecked or test them twice.
constexpr Slot ScoutSlots[] = {{0, 16},   {16, 12},  {28, 28},  {56, 28},  {84, 14},  {98, 14},  {112, 38}, {150, 10},
                               {160, 30}, {190, 16}, {206, 20}, {226, 16}, {242, 12}, {254, 18}, {272, 3},  {275, 11}};
// The one gap is bytes 212 and 213, the leader flag, which Fault tests as a number. The last slot
// ends at 235 + 11 = 246, the used size in AdultFileLayout.
constexpr Slot AdultSlots[] = {{0, 16},   {16, 18},  {34, 28}, {62, 28},  {90, 14},  {104, 14}, {118, 38}, {156, 10},
                               {166, 12}, {178, 14}, {192, 6}, {198, 14}, {214, 18}, {232, 3},  {235, 11}};

// The layout of one of the two record files, and what a pack can take of it.
struct MemberFile {
    const char* name;
    // The plural noun for the message about a file that is too large.
    const char* members;
    int capacity; // a file holds 200 records, or one for each member when there are more
    std::span<const Slot> fields;
    Slot joined;  // the date the member joined the unit
    int used;     // the bytes after the last field are zero
    bool flagged; // whether the record holds the leader flag
};
// The joined slot repeats one of the slots in the table: Fault checks it first as a text like the
// others and then as a date.
constexpr MemberFile ScoutFileLayout{"CPERW.DAT", "scouts", SCOUT_INDEX::Capacity, ScoutSlots, {150, 10}, 286, false};
constexpr MemberFile AdultFileLayout{"APERW.DAT", "adults", ADULT_INDEX::Capacity, AdultSlots, {156, 10}, 246, true};

bool IsZero(QByteArrayView bytes)
{
    return std::ranges::all_of(bytes, [](char c) { return c == '\0'; });
}

// What is wrong with a record, as both programs write them: each text ends with a NUL within its field and is padded
// with NULs to the next, a date is a date or empty, the flag is 0 or 1, and what no field covers is zero. Another
// file under this name fails at once; noise of printable characters has no NUL where a text must end.
QString Fault(QByteArrayView record, const MemberFile& layout)
{
    // The texts returned here are the middle of a sentence that ReadRecords completes: "Record 3
    // of this file has a text that runs past the end of its field, so ...". An empty text means
    // that nothing was found.
    for (const Slot& slot : layout.fields) {
        const QByteArrayView field = record.sliced(slot.offset, slot.width);
        const qsizetype end = field.indexOf('\0');
        // The cast matters where char is signed: letters from 0x80 up would be negative there,
        // count as less than 0x20 and be refused. Without a NUL the whole field is searched, so
        // control characters are reported before the missing end.
        if (std::ranges::any_of(field.first(end < 0 ? field.size() : end),
                                [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7f; }))
            return "holds characters that are not text";
        if (end < 0)
            return "has a text that runs past the end of its field";
        if (!IsZero(field.sliced(end)))
            return "has more in a field after the end of its text";
    }
    const FixedRecord fields(RecordSize, record);
    const QString joined = fields.Text(layout.joined.offset, layout.joined.width);
    // An empty date passes. Otherwise there must be eight digits before CDate8 is asked: 2024-1-5
    // also has eight characters but fails at the hyphens, while 20240230 gets as far as CDate8.
    if (!joined.isEmpty() && (joined.size() != 8 || !std::ranges::all_of(joined, [](QChar c) { return c.isDigit(); }) ||
                              !CDate8(joined).IsDate()))
        return "has a date joined that is not a date";
    // Tested for adults alone, because bytes 212 and 213 of a scout's record lie inside the text
    // slot from 206 to 225.
    if (layout.flagged && fields.Int(LeaderFlag, 2) != 0 && fields.Int(LeaderFlag, 2) != 1)
        return "has a leader mark that is neither yes nor no";
    if (!IsZero(record.sliced(layout.used)))
        return "holds more after its last field";
    return {};
}

// The records that name somebody, or nothing after a message. Nothing is taken from a file that is not wholly sound.
std::optional<std::vector<FixedRecord>> ReadRecords(const QString& folder, const MemberFile& layout)
{
    const QString path = JoinPath(folder, layout.name);
    const std::optional<QByteArray> content = ReadInputFile(path);
    if (!content)
        return {};
    // Catches the empty file too, which would pass the test for stray bytes below, as 0 % 512 is
    // 0, and count as a file without members.
    if (content->size() < RecordSize) {
        Error(path, "Unable to Read File");
        return {};
    }
    // A padded file has 200 records however few members a pack can hold, so the limit is the
    // larger of the two numbers. The division below drops a partial last record, which the next
    // test reports.
    const qsizetype largest = std::max(layout.capacity, PaddedRecords);
    if (content->size() / RecordSize > largest) {
        Error(Format("%s\n\nThis file is too large to be a Coinroster file: it has room for %d records, and a pack "
                     "holds at most %d %s. Nothing has been imported.",
                     path, content->size() / RecordSize, layout.capacity, layout.members),
              "Unable to Read File");
        return {};
    }
    // A file of 102500 bytes has 200 whole records and 102500 - 102400 = 100 stray bytes.
    if (const qsizetype stray = content->size() % RecordSize; stray != 0) {
        Error(Format("%s\n\nThis file ends with %d bytes that are not a whole record, so it is not a Coinroster file, "
                     "or it was cut short. Nothing has been imported.",
                     path, stray),
              "Unable to Read File");
        return {};
    }
    std::vector<FixedRecord> records;
    for (qsizetype at = 0; at < content->size(); at += RecordSize) {
        const QByteArrayView bytes = QByteArrayView(*content).sliced(at, RecordSize);
        if (const QString fault = Fault(bytes, layout); !fault.isEmpty()) {
            // Records are counted from 1 for the user: the one at byte 1024 is number 3.
            Error(Format("%s\n\nRecord %d of this file %s, so it is not a Coinroster file. Nothing has been imported.",
                         path, at / RecordSize + 1, fault),
                  "Unable to Read File");
            return {};
        }
        FixedRecord record(RecordSize, bytes);
        // Drops the padding records, which are sound but empty, and members without a last or
        // first name. The second slot is 18 bytes wide for adults, but its text starts at byte 16
        // as well, so 12 bytes are enough to see whether it is empty.
        if (!record.Text(0, 16).isEmpty() && !record.Text(16, 12).isEmpty())
            records.push_back(std::move(record));
    }
    return records;
}

// Blank text gives a phone as first constructed, without the type, so an empty slot does not turn
// into a typed phone without a number.
PHONE_NUMBER ParsedPhone(const QString& text, PhoneType type)
{
    PHONE_NUMBER phone;
    if (text.trimmed().isEmpty())
        return phone;
    ParseAreaCode(text, phone);
    phone.type = type;
    return phone;
}

// The two lines, city, state and ZIP code at their offsets; the country is the pack's.
void ReadAddress(const FixedRecord& record, ADDRESS& address, std::array<int, 5> at)
{
    address.line1 = record.Text(at[0], 28);
    address.line2 = record.Text(at[1], 28);
    address.city = record.Text(at[2], 18);
    address.state = record.Text(at[3], 3);
    address.zip = record.Text(at[4], 11);
    address.country = UnitInfo.defaultCountry;
}

ScoutEntry ScoutOf(const FixedRecord& record)
{
    ScoutEntry entry;
    SCOUT_DATA& scout = entry.scout;
    PARENT_DATA& household = entry.household;
    scout.name.last = record.Text(0, 16);
    // The record has one slot for the given name, so it serves as first name and nickname alike.
    scout.name.first = scout.name.nickname = record.Text(16, 12);
    scout.email[0] = record.Text(112, 38);
    scout.joinedUnit = record.Text(150, 10);
    scout.phones[0] = ParsedPhone(record.Text(98, 14), PhoneType::Cellular);
    const QString last1 = record.Text(190, 16);
    const QString last2 = record.Text(226, 16);
    // A parent without a last name in the record gets the scout's: with the scout Miller and an
    // empty slot at 190, the first parent becomes Miller.
    household.parent1.name.last = last1.isEmpty() ? scout.name.last.Text() : last1;
    household.parent1.name.first = record.Text(206, 20);
    household.parent2.name.last = last2.isEmpty() ? scout.name.last.Text() : last2;
    household.parent2.name.first = record.Text(242, 12);
    ReadAddress(record, household.homeAddress, {28, 56, 254, 272, 275});
    household.homePhone = ParsedPhone(record.Text(84, 14), PhoneType::Home);
    return entry;
}

// The place of each phone is fixed here: home, work, cellular, fax in entries 0 to 3. An empty
// slot leaves its entry blank and does not move the others up.
ADULT_DATA AdultOf(const FixedRecord& record)
{
    ADULT_DATA adult;
    adult.name.last = record.Text(0, 16);
    adult.name.first = adult.name.nickname = record.Text(16, 18);
    adult.spouse = record.Text(166, 12);
    ReadAddress(record, adult.homeAddress, {34, 62, 214, 232, 235});
    adult.email[0] = record.Text(118, 38);
    adult.joinedUnit = record.Text(156, 10);
    adult.leader = record.Int(LeaderFlag, 2);
    adult.phones[0] = ParsedPhone(record.Text(90, 14), PhoneType::Home);
    adult.phones[1] = ParsedPhone(record.Text(178, 14), PhoneType::Work);
    // Has to follow the line above, which assigns the whole phone and would wipe an extension set
    // earlier.
    adult.phones[1].extension = record.Text(192, 6);
    adult.phones[2] = ParsedPhone(record.Text(104, 14), PhoneType::Cellular);
    adult.phones[3] = ParsedPhone(record.Text(198, 14), PhoneType::Fax);
    return adult;
}

// A full index ends the list quietly, once its own message has been seen.
template <class Index>
bool Admitted(int number, const Index& index)
{
    // Both callers ask only after an add gave NoRecord, so the answer there is whether the index
    // is full. If it is not, the add failed for another reason and the import stops.
    return number != NoRecord || index.count == Index::Capacity;
}

// Replaces the pack's members by those of the files; false when that stopped, which has been told.
bool AddMembers(const std::vector<FixedRecord>& scoutRecords, const std::vector<FixedRecord>& adultRecords)
{
    // From here on the old members are being removed, so whatever can be found wrong with the
    // files has to be found before this call.
    if (!RemoveAllMembers(true))
        return false;
    for (const FixedRecord& record : scoutRecords) {
        const ScoutEntry entry = ScoutOf(record);
        if (const int scout = AddImportedScout(entry.scout, entry.household); scout == NoRecord) {
            if (!Admitted(scout, ScoutIndex))
                return false;
            // Ends the scouts only; the adults have an index of their own and are still added.
            break;
        }
    }
    for (const FixedRecord& record : adultRecords) {
        if (const int adult = AddImportedAdult(AdultOf(record)); adult == NoRecord) {
            if (!Admitted(adult, AdultIndex))
                return false;
            break;
        }
    }
    return true;
}

} // namespace

// Starts in the folder of the last successful export, or in the program folder before there was
// one.
CCreateCoinrosterFiles::CCreateCoinrosterFiles()
    : FormDialog("Create Coinroster Import Files", "03.07"),
      location(Preferences.exportFolder.IsEmpty() ? FileDir[DataSet::Program] : Preferences.exportFolder.Text())
{
    SetContent(Stack{
        Label("This option will allow you to create a set of data files that can be imported into Coinroster. You "
              "will need to create these data files in a folder of their own before they can be imported.")
            .Wrap(70),
        FolderField("&Location:", location, "Select Target Folder").Required("Location"),
    });
    NeverAskToSave();
}

bool CCreateCoinrosterFiles::Save()
{
    if (!MakeDirectory(location))
        return false;
    {
        const WaitCursor wait;
        // Stops at the first file that fails, and the record files are not even built when the one
        // before was not written. Files already written stay in the folder.
        if (!WriteFile(JoinPath(location, "PVERSION.DAT"), QByteArray("LNW 2.0\r\nPACK\r\n"), false) ||
            !WriteFile(JoinPath(location, "CPERW.DAT"), ScoutFile()) ||
            !WriteFile(JoinPath(location, "APERW.DAT"), AdultFile()))
            return false;
    }
    Message("Files successfully created");
    // Remembered only now, so that a failed export does not change the folder offered next time.
    Preferences.exportFolder = location;
    Preferences.Write();
    return true;
}

CImportFromCoinroster::CImportFromCoinroster() : FormDialog("Import From Coinroster", "03.12"), location(WorkingDir)
{
    SetContent(Stack{
        Label("This option will allow you to import data from Coinroster. It is designed to provide a one time "
              "transfer of data for packs which purchased Coinroster first. Before importing, you must first start "
              "Coinroster and use the 'File>Transfer' option.")
            .Wrap(70),
        Label("WARNING: This function will OVERWRITE any existing scout/adult data in your database. If you have "
              "already entered data on your scouts and adults, you should NOT use this feature.")
            .Wrap(70),
        FolderField("&Location:", location, "Select Import Folder").Required("Location"),
    });
    SetButtons("&Import", "Cancel");
    NeverAskToSave();
}

bool CImportFromCoinroster::Save()
{
    // Both files are read and checked whole before the pack is touched.
    const auto scoutRecords = ReadRecords(location, ScoutFileLayout);
    // ReadRecords returns no value on failure, which differs from an empty list: a sound file of
    // padding alone gives an empty list and goes on.
    if (!scoutRecords)
        return false;
    const auto adultRecords = ReadRecords(location, AdultFileLayout);
    if (!adultRecords)
        return false;
    // Without this test two sound but empty files would erase the pack's members and add none. One
    // empty file is accepted as long as the other names somebody.
    if (scoutRecords->empty() && adultRecords->empty()) {
        Message("These files hold no scouts or adults. Nothing has been imported.");
        return false;
    }
    // A pack without members has nothing to lose and is not asked.
    if ((ScoutIndex.count > 0 || AdultIndex.count > 0) &&
        !YesNo("Importing from Coinroster will erase any existing scouts or adult leaders in your unit "
               "database.\n\nDo you wish to continue?",
               "Warning"))
        return false;
    {
        const WaitCursor wait;
        // Each file is flushed once, after the members are added, however that ends.
        if (!WithHeldFileWrites([&] { return AddMembers(*scoutRecords, *adultRecords); }))
            return false;
    }
    Message("Files successfully imported");
    return true;
}
