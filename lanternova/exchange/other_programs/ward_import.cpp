/*
 * Replaces the pack's scouts with the boys of a ward's membership list. MISRows or MLSRows turns
 * the lines into rows of one common shape, Families groups these by their key into households with
 * boys of 6 to 10, and StoreFamilies removes the old members and adds the new ones.
 * CImportFromMIS::Save runs these steps in that order, so an unreadable or unsuitable file is
 * turned down while the stored members are still there. The rows' keys also serve as a tally:
 * Families empties the key of each row that it has used.
 */
#include "lanternova/exchange/other_programs/ward_import.h"

#include "kvl/foundation/dialogs/locations.h"
#include "kvl/foundation/dialogs/messages.h"
#include "kvl/foundation/dialogs/notices.h"
#include "kvl/foundation/text/date8.h"
#include "kvl/foundation/text/format.h"
#include "kvl/foundation/text/parse.h"
#include "kvl/foundation/widgets/layout.h"
#include "kvl/platform/code_page.h"
#include "lanternova/data/records/indexes.h"
#include "lanternova/data/rules/replaced_letters.h"
#include "lanternova/data/store/pack_replacement.h"
#include "lanternova/exchange/other_programs/member_intake.h"

#include <QDate>

namespace {

// One person of the list, in the same shape from either export. Positions 1 and 2 are taken as the
// parents, 3 and above as children; an empty key keeps the row out of any family.
struct WardRow {
    QString key;
    int position = 0;
    QString last;
    QString first;
    QString line1;
    QString line2;
    QString line3;
    QString zip;
    QString birthDate;
    QString sex;
    QString phone;
    QString email;
};

// A family as it will be stored: the household, and its boys in file order.
struct WardFamily {
    PARENT_DATA household;
    std::vector<SCOUT_DATA> scouts;
    ReplacedLetters replacedLetters; // the persons whose texts took the nearest letters or question marks
};

// Without a comma the whole text becomes the last name and the first name stays empty.
void SplitName(WardRow& row, const QString& name)
{
    const QStringList parts = ParseString(name, ",", {.keepEmpty = true, .maxCount = 2});
    row.last = parts.value(0).trimmed();
    row.first = parts.value(1).trimmed();
}

std::vector<WardRow> MISRows(const QStringList& lines)
{
    std::vector<WardRow> rows;
    // The first line of fewer than 349 characters ends the reading, and the lines after it are not
    // looked at. A file that starts with such a line gives no rows at all.
    for (const QString& line : lines) {
        // The line end counts towards the 350 characters of a whole line.
        if (line.size() + 1 < 350)
            break;
        const auto field = [&](int start, int width) { return line.mid(start, width).trimmed(); };
        WardRow row;
        // Columns count from 0: the key is characters 13 to 17. The fields have to be cut from the
        // untrimmed line, or they would all shift.
        row.key = field(13, 5);
        // A text that is no number gives 0, which is neither a parent nor a child, so the row is
        // passed over later.
        row.position = field(18, 2).toInt();
        SplitName(row, field(20, 40));
        row.line1 = field(145, 40);
        row.line2 = field(185, 40);
        row.line3 = field(225, 40);
        row.zip = field(305, 10);
        row.birthDate = field(318, 8);
        row.sex = field(342, 1);
        // A line of 349 characters passes the test above but ends before column 350; mid then
        // gives an empty phone.
        row.phone = field(350, 20);
        rows.push_back(row);
    }
    return rows;
}

std::vector<WardRow> MLSRows(const QStringList& lines)
{
    std::vector<WardRow> rows;
    // The first line is skipped and never becomes a row.
    for (QString line : lines.mid(1)) {
        // The quotes around the first and the last value.
        if (line.startsWith('"'))
            line.remove(0, 1);
        if (line.endsWith('"'))
            line.chop(1);
        // The longer separators go first, so that no quote is left behind. Smith","Ann",7,"UT
        // loses "," first, then ", after Ann, then ," before UT, and four values remain between
        // tabs. A plain comma comes last, after the one with a space.
        for (const char* separator : {"\",\"", "\",", ",\"", ", ", ","})
            line.replace(separator, "\t");
        // Empty values are kept because the columns below are found by their number. On a short
        // line, value() gives an empty text for those that are not there.
        const QStringList piece = ParseString(line, "\t", {.keepEmpty = true, .maxCount = 50, .maxLength = 99});
        WardRow row;
        row.last = piece.value(3).trimmed();
        row.first = piece.value(4).trimmed();
        row.key = piece.value(6);
        row.position = piece.value(8).toInt();
        row.phone = piece.value(9);
        row.email = piece.value(11);
        row.line1 = piece.value(12);
        row.line2 = piece.value(13);
        row.zip = piece.value(16);
        // Puts the address into the form that TakeParent hands to ParseAddress, such as "Provo UT
        // 84601". When all three parts are empty, two spaces remain, which is why TakeParent trims
        // before it tests the line.
        row.line3 = Format("%s %s %s", piece.value(15), GetStateCode(piece.value(17)), row.zip);
        row.sex = piece.value(28);
        row.birthDate = ConvertMLSDate(piece.value(29));
        rows.push_back(row);
    }
    return rows;
}

// Whole years as of today, from a date written yyyyMMdd. A text that is no such date gives 0,
// which Families turns down as too young.
int AgeToday(const QString& birthDate)
{
    const QDate born = QDate::fromString(birthDate, "yyyyMMdd");
    if (!born.isValid())
        return 0;
    const QDate today = QDate::currentDate();
    // One year comes off while this year's birthday is still ahead: born 20 May 1990, he is 9 on
    // 10 May 2000 and 10 from 20 May on.
    return today.year() - born.year() - (today < born.addYears(today.year() - born.year()) ? 1 : 0);
}

// Puts a parent's row into the household. The name and e-mail go to the person's own place, but
// address and home phone are shared, so when both parents are listed the later row writes over the
// earlier.
void TakeParent(PARENT_DATA& household, const WardRow& row)
{
    FamilyMember& person = household.Person(row.position == 1 ? Parent1 : Parent2);
    person.name.last = row.last;
    person.name.first = person.name.nickname = row.first.left(15);
    person.email[0] = row.email;
    ADDRESS& home = household.homeAddress;
    home.line1 = row.line1;
    if (!row.line3.trimmed().isEmpty()) {
        home.line2 = row.line2;
        ParseAddress(row.line3, home);
    } else {
        ParseAddress(row.line2, home);
    }
    // Comes after ParseAddress, so that the list's own zip column wins over what was found in the
    // address line.
    if (!row.zip.isEmpty())
        home.zip = row.zip;
    ParseAreaCode(row.phone, household.homePhone);
    household.homePhone.type = PhoneType::Home;
}

// Gathers each family at the first row that bears its key, with its parents and boys wherever they
// stand further down. Rows that fit neither, such as girls or boys of 11, keep their key and start
// a pass of their own later; it finds no boys and adds no family.
std::vector<WardFamily> Families(std::vector<WardRow>& rows)
{
    std::vector<WardFamily> families;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A copy, not a reference: the loops below empty the keys of the rows they use, this row's
        // among them, and the comparison would then find nobody else.
        const QString key = rows[i].key;
        if (key.isEmpty())
            continue;
        WardFamily family;
        const auto ofFamily = [&](WardRow& row) { return !row.key.isEmpty() && row.key == key; };
        for (std::size_t j = i; j < rows.size(); ++j)
            if (ofFamily(rows[j]) && (rows[j].position == 1 || rows[j].position == 2)) {
                // Set up before the texts are stored and read afterwards, so that replaced letters
                // are noted under this person's name.
                const NearestLetterWatch letters;
                TakeParent(family.household, rows[j]);
                family.replacedLetters.Add(
                    letters, NoteName(family.household.Person(rows[j].position == 1 ? Parent1 : Parent2).name));
                rows[j].key.clear();
            }
        for (std::size_t j = i; j < rows.size(); ++j) {
            WardRow& row = rows[j];
            const int age = AgeToday(row.birthDate);
            // Both ends of the range count: a boy of 6 and a boy of 10 are taken. The sex may be a
            // letter or a word, as long as it begins with M in either case.
            if (!ofFamily(row) || row.position < 3 || !row.sex.startsWith('M', Qt::CaseInsensitive) || age < 6 ||
                age > 10)
                continue;
            row.key.clear();
            const NearestLetterWatch letters;
            SCOUT_DATA scout;
            scout.name.last = row.last;
            scout.name.first = scout.name.nickname = row.first.left(15);
            scout.birthDate = row.birthDate;
            scout.email[0] = row.email;
            family.replacedLetters.Add(letters, NoteName(scout.name));
            family.scouts.push_back(scout);
        }
        // A household holds ten scouts; further brothers get a copy of it.
        for (std::size_t first = 0; first < family.scouts.size(); first += PARENT_DATA::MaxBrothers) {
            // Twelve boys become a household of ten and a second of two. Without boys the loop
            // does not run, so parents alone are not imported, and each family handed on has at
            // least one scout.
            const auto brothers = std::span(family.scouts).subspan(first);
            // The replaced letters go with the first part alone, or the closing note would name
            // the same persons twice.
            families.push_back({family.household,
                                {brothers.begin(),
                                 brothers.begin() + std::min<std::size_t>(brothers.size(), PARENT_DATA::MaxBrothers)},
                                first == 0 ? family.replacedLetters : ReplacedLetters()});
        }
    }
    return families;
}

// The families were read whole; the pack's scouts go only now.
bool StoreFamilies(const std::vector<WardFamily>& families)
{
    if (!RemoveAllMembers(false))
        return false;
    for (const WardFamily& family : families) {
        // front() needs a scout in the family, which Families sees to.
        const int first = AddImportedScout(family.scouts.front(), family.household);
        // A full scout index counts as success: the boys who fitted stay and the import is
        // reported as complete. Any other refusal is a failure, though the families added before
        // it are not taken out again here.
        if (first == NoRecord)
            return ScoutIndex.count == SCOUT_INDEX::Capacity;
        // The household got its number when it was stored, and the scout in hand does not know it.
        // His stored record is read back to find it for the brothers.
        SCOUT_DATA stored;
        if (!stored.Read(first))
            return false;
        for (const SCOUT_DATA& brother : std::span(family.scouts).subspan(1))
            if (AddImportedBrother(brother, stored.household) == NoRecord)
                return ScoutIndex.count == SCOUT_INDEX::Capacity;
    }
    return true;
}

} // namespace

QString GetStateCode(const QString& name)
{
    static const std::vector<std::pair<QString, QString>> States{
        {"Alaska", "AK"},         {"Alabama", "AL"},        {"Arkansas", "AR"},      {"Arizona", "AZ"},
        {"California", "CA"},     {"Colorado", "CO"},       {"Connecticut", "CT"},   {"Washington DC", "DC"},
        {"Delaware", "DE"},       {"Florida", "FL"},        {"Georgia", "GA"},       {"Hawaii", "HI"},
        {"Iowa", "IA"},           {"Idaho", "ID"},          {"Illinois", "IL"},      {"Indiana", "IN"},
        {"Kansas", "KS"},         {"Kentucky", "KY"},       {"Louisiana", "LA"},     {"Massachusetts", "MA"},
        {"Maryland", "MD"},       {"Maine", "ME"},          {"Michigan", "MI"},      {"Minnesota", "MN"},
        {"Missouri", "MO"},       {"Mississippi", "MS"},    {"Montana", "MT"},       {"North Carolina", "NC"},
        {"North Dakota", "ND"},   {"Nebraska", "NE"},       {"New Hampshire", "NH"}, {"New Jersey", "NJ"},
        {"New Mexico", "NM"},     {"Nevada", "NV"},         {"New York", "NY"},      {"Ohio", "OH"},
        {"Oklahoma", "OK"},       {"Oregon", "OR"},         {"Pennsylvania", "PA"},  {"Rhode Island", "RI"},
        {"South Carolina", "SC"}, {"South Dakota", "SD"},   {"Tennessee", "TN"},     {"Texas", "TX"},
        {"Utah", "UT"},           {"Virginia", "VA"},       {"Vermont", "VT"},       {"Washington", "WA"},
        {"Wisconsin", "WI"},      {"West Virginia", "WV"},  {"Wyoming", "WY"},       {"Guam", "GU"},
        {"Puerto Rico", "PR"},    {"Virgin Islands", "VI"},
    };
    // The name has to match in full and in case: "Utah" gives "UT", "utah" gives nothing. A text
    // of two letters is passed on without a look at the table.
    const auto state = std::ranges::find(States, name, &std::pair<QString, QString>::first);
    return state != States.end() ? state->second : name.size() == 2 ? name : QString();
}

QString ConvertMLSDate(const QString& text)
{
    static const QStringList Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Day, month and year in that order. For "05-Mar-1998" the month is found at index 2 and
    // becomes 3, and "3/5/1998" goes to Validate.
    const QStringList parts = ParseString(text, "-", {.maxCount = 3, .maxLength = 19});
    const auto found = std::ranges::find_if(Months, [&](const QString& month) {
        return month.compare(parts.value(1).trimmed(), Qt::CaseInsensitive) == 0;
    });
    const int month = found == Months.end() ? 0 : int(found - Months.begin()) + 1;
    // An unknown or absent month ends it here, before the day and year are looked at.
    if (month == 0)
        return {};
    const auto date =
        CDate8::Validate(Format("%d/%d/%d", month, parts.value(0).toInt(), parts.value(2).toInt()), {.past = true});
    return date ? date->GetDate() : QString();
}

CImportFromMIS::CImportFromMIS() : FormDialog("Import From MIS System", "03.08")
{
    SetContent(Stack{
        Label("This option will allow you to import data from an MIS/MLS export file. It is designed to provide a one "
              "time transfer of data for units associated with the LDS church. Before importing, you must first "
              "obtain a copy of the export file from your ward.")
            .Wrap(70),
        Label("WARNING: This function will OVERWRITE any existing scout/parent data in your database. If you have "
              "already entered data on your scouts and parents, you should NOT use this feature.")
            .Wrap(70),
        Radio("Import From", {{"MIS Export", int(WardExport::MIS)}, {"MLS Export", int(WardExport::MLS)}}, kind)
            .Across(),
    });
    SetButtons("Continue >>", "Cancel");
    NeverAskToSave();
}

// Runs the whole import when the leader continues. Until StoreFamilies is called, each way out
// returns false with the stored members untouched.
bool CImportFromMIS::Save()
{
    QString path = WorkingDir;
    if (!SelectFile(path))
        return false;
    const std::optional<QByteArray> content = ReadInputFile(path);
    if (!content)
        return false;
    // An MIS line is of fixed columns, an MLS line of values between commas.
    const std::optional<InputText> read =
        kind == WardExport::MIS ? InputLines(path, *content) : InputLines(path, *content, CommaValues);
    if (!read)
        return false;
    const QStringList& lines = read->lines;
    std::vector<WardRow> rows = kind == WardExport::MIS ? MISRows(lines) : MLSRows(lines);
    const std::vector<WardFamily> families = Families(rows);
    // Reached when no boy of the right age was found, often because the other kind was chosen: MLS
    // lines read as MIS are mostly too short to give rows. So the message names the kind that was
    // not chosen.
    if (families.empty()) {
        Message(Format("Unable to import data - This file may either be an %s export or is not a valid file.",
                       kind == WardExport::MIS ? "MLS" : "MIS"));
        return false;
    }
    // Asked after the file has proved usable, and left out when there are no scouts to lose.
    if (ScoutIndex.count > 0 &&
        !YesNo("Importing this file will erase any existing scouts/parents in your unit database.\n\nDo you wish to "
               "continue?",
               "Warning"))
        return false;
    {
        const WaitCursor wait;
        // Each file is flushed once, after the families are stored, however that ends.
        if (!WithHeldFileWrites([&] { return StoreFamilies(families); }))
            return false;
    }
    // Gathers the notes of all families, so that the leader reads them once, in the closing
    // message.
    ReplacedLetters replaced;
    for (const WardFamily& family : families) {
        replaced.nearer << family.replacedLetters.nearer;
        replaced.lost << family.replacedLetters.lost;
    }
    // The old scouts were removed first, so the index now counts the imported ones. Parents are
    // not in this number.
    Success(Format("Import complete - (%d record%s imported)", ScoutIndex.count, ScoutIndex.count == 1 ? "" : "s") +
                replaced.Note() + read->MarksNote(),
            "Info");
    return true;
}
